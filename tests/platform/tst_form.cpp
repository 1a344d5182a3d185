// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TForm.h"
#include "platform/FirstPaint.h"
#include "platform/TApplication.h"

#include <QApplication>
#include <QScopeGuard>

#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

class tst_Form : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void acceleratorWithoutAlt_data();
    void acceleratorWithoutAlt();
    void showModalSurvivesTheFormDestroyedInItsLoop();
    void showModalRefusesASecondRunInsideTheFirst();
    void minimised_data();
    void minimised();
    void afterFirstPaintRunsOnce_data();
    void afterFirstPaintRunsOnce();
    void followsADesktopPaletteChange();
};

namespace {
// A dialog with Yes and No, buttons that show a literal "&" ("T&&C" has no
// accelerator, "R&&&D" has D), a disabled "&Later" before an enabled
// "&Load", a text field and a control that takes the focus but no typing.
struct Dialog {
    TForm form;
    QPushButton* yes = button("&Yes");
    QPushButton* no = button("&No");
    QPushButton* literal = button("T&&C");
    QPushButton* afterLiteral = button("R&&&D");
    QPushButton* later = button("&Later");
    QPushButton* load = button("&Load");
    QLineEdit* edit = new QLineEdit(&form);
    QWidget* other = new QWidget(&form);
    QStringList clicked;

    Dialog()
    {
        later->setEnabled(false);
        other->setFocusPolicy(Qt::StrongFocus);
        form.setClientSize(200, 80);
        form.show();
    }
    QPushButton* button(const char* caption)
    {
        auto* b = new QPushButton(QString::fromLatin1(caption), &form);
        QObject::connect(b, &QPushButton::clicked, &form, [this, b] { clicked << b->text(); });
        return b;
    }
};
} // namespace

void tst_Form::acceleratorWithoutAlt_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("clicked");
    const Qt::KeyboardModifiers none;
    QTest::newRow("y on Yes") << "&Yes" << "y" << none << QStringList{"&Yes"};
    QTest::newRow("n on Yes") << "&Yes" << "n" << none << QStringList{"&No"};
    QTest::newRow("N with Shift") << "&Yes" << "N" << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << QStringList{"&No"};
    QTest::newRow("n with Ctrl") << "&Yes" << "n" << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << QStringList{};
    QTest::newRow("letter of no button") << "&Yes" << "x" << none << QStringList{};
    QTest::newRow("a doubled & is no accelerator") << "&Yes" << "c" << none << QStringList{};
    QTest::newRow("the accelerator after a doubled &") << "&Yes" << "d" << none << QStringList{"R&&&D"};
    QTest::newRow("a disabled button is passed over") << "&Yes" << "l" << none << QStringList{"&Load"};
    QTest::newRow("typing in a text field") << "edit" << "n" << none << QStringList{};
    QTest::newRow("focus on a control that is no button") << "other" << "n" << none << QStringList{};
}

void tst_Form::acceleratorWithoutAlt()
{
    QFETCH(QString, focus);
    QFETCH(QString, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Dialog d;
    QWidget* target = focus == "edit" ? d.edit : focus == "other" ? d.other : static_cast<QWidget*>(d.yes);
    target->setFocus();
    QCOMPARE(d.form.focusWidget(), target);
    QTest::keyClick(target, key.at(0).toLatin1(), modifiers);
    QTEST(d.clicked, "clicked");
    if (focus == "edit")
        QCOMPARE(d.edit->text(), key);
}

void tst_Form::showModalSurvivesTheFormDestroyedInItsLoop()
{
    auto* form = new TForm;
    form->setClientSize(40, 30);
    QTimer::singleShot(10, qApp, [&form] {
        delete form;
        form = nullptr;
    });
    QCOMPARE(form->ShowModal(), mrCancel);
    QCOMPARE(form, nullptr);
}

void tst_Form::showModalRefusesASecondRunInsideTheFirst()
{
    TForm form;
    form.setClientSize(40, 30);
    int inner = -1;
    QTimer::singleShot(10, &form, [&] {
        inner = form.ShowModal();
        form.setModalResult(mrOk);
    });
    // Should a second loop start, this ends every loop at once: its end
    // would leave the first one without a way out.
    QTimer::singleShot(500, &form, [] { QCoreApplication::exit(1); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already showing modally"));
    QCOMPARE(form.ShowModal(), mrOk);
    QCOMPARE(inner, mrNone);
    QVERIFY(form.isHidden());
}

// A window manager may minimise a modal form all the same (one that ignores
// the hints, or takes the form along with the window it belongs to): the
// program would be left without a window to answer, so the form comes back
// at once. A form shown without a modal loop stays minimised.
void tst_Form::minimised_data()
{
    QTest::addColumn<bool>("modal");
    QTest::newRow("modal: back at once") << true;
    QTest::newRow("not modal: stays minimised") << false;
}

void tst_Form::minimised()
{
    QFETCH(bool, modal);
    TForm form;
    form.setClientSize(40, 30);
    if (!modal) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents(); // what a modal form would have done by now
        QVERIFY(form.isMinimized());
        return;
    }
    bool minimised = false;
    QTimer::singleShot(10, &form, [&] {
        const auto end = qScopeGuard([&] { form.setModalResult(mrOk); });
        form.setWindowState(Qt::WindowMinimized);
        minimised = form.isMinimized();
        QTRY_VERIFY(!form.isMinimized());
        QVERIFY(form.isVisible());
    });
    QCOMPARE(form.ShowModal(), mrOk);
    QVERIFY(minimised);
}

// After the first expose has been handled; a window that is made but never
// exposed gets the work done late; one never made, at once. Never twice.
void tst_Form::afterFirstPaintRunsOnce_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("shown") << "shown" << false;
    QTest::newRow("made, never exposed") << "made" << false;
    QTest::newRow("never made") << "none" << true;
}

void tst_Form::afterFirstPaintRunsOnce()
{
    QFETCH(QString, window);
    QFETCH(bool, atOnce);
    QWidget w;
    w.resize(40, 30);
    if (window == "shown")
        w.show();
    else if (window == "made")
        w.winId();
    int runs = 0;
    bool exposedFirst = false;
    afterFirstPaint(&w, [&] {
        ++runs;
        exposedFirst = w.windowHandle() && w.windowHandle()->isExposed();
    });
    QCOMPARE(runs, atOnce ? 1 : 0);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5 * FirstPaintLatestMs);
    if (window == "shown")
        QVERIFY(exposedFirst);
    if (!atOnce) {
        QTest::qWait(FirstPaintLatestMs + 200);
        QCOMPARE(runs, 1);
    }
}

void tst_Form::followsADesktopPaletteChange()
{
    // A dialog on the button face with black text, as designed; then the
    // desktop turns dark while it is open.
    Application();
    TForm form;
    form.setColor(clBtnFace);
    form.setFormFont(arialFont(-11, clBlack));
    QCOMPARE(form.palette().color(QPalette::WindowText), QColor(Qt::black));
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([before] { QApplication::setPalette(before); });
    QPalette dark(QColor(0x42, 0x42, 0x45));
    dark.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    QCOMPARE(colorToRgb(clBtnFace), qRgb(0x42, 0x42, 0x45));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0x42, 0x42, 0x45));
    QCOMPARE(form.palette().color(QPalette::WindowText), QColor(0xee, 0xee, 0xee));
    QCOMPARE(form.palette().color(QPalette::ButtonText), QColor(0xee, 0xee, 0xee));
    QCOMPARE(form.fontColor(), clBlack);
}

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
