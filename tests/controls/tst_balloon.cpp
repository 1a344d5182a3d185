// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// Mouse events reach the widgets through their windows, as the system's do.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/Balloon.h"
#include "platform/Hints.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <optional>

// The balloon hint component, its hint window and the application's hint
// cycle; the notice balloon. The screen beneath a balloon is a plain colour of the test's own.
class tst_Balloon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void propertiesAfterConstruction();
    void assignmentRules();
    void activeSwitchesHintWindowClass();
    void lastComponentDecides();
    void showsAtPointerOverCapturedScreen();
    void styles_data();
    void styles();
    void systemFontHeight_data();
    void systemFontHeight();
    void windowShape_data();
    void windowShape();
    void noShowWhileButtonDown();
    void tracking_data();
    void tracking();
    void restShowsAfterPause();
    void straightOntoAnotherControl();
    void leavingCancels();
    void propertiesReadAtEveryShowing();
    void noticeTakesNoKeysAndStaysWhileTyping();
    void noticeGoesWhenClickedOrQuiet_data();
    void noticeGoesWhenClickedOrQuiet();
    void noticeBelowOrAboveTheWindow();

private:
    TBalloonHintWindow* balloon() const
    {
        return dynamic_cast<TBalloonHintWindow*>(Application()->hintWindow());
    }
    void mainWindowProperties(TBalloonBase& b) const;
    void moveTo(QPoint global) const
    {
        QCursor::setPos(global);
        QCoreApplication::processEvents();
    }
    // The pointer comes to rest at global and the hint shows.
    void restOn(QPoint global) const
    {
        moveTo({600, 50});
        Application()->setHintPause(1);
        moveTo(global);
        QTRY_VERIFY(balloon() && balloon()->isVisible());
        Application()->setHintPause(100000);
    }

    std::unique_ptr<QWidget> form;
    QWidget* a = nullptr;
    QWidget* b = nullptr;
    QWidget* c = nullptr;
    std::unique_ptr<QWidget> other;
    bool emptyCapture = false;
};

namespace {
constexpr QRgb Ground = 0xFF3366CC;
}

void tst_Balloon::initTestCase()
{
    initHintStyleModule();
    initBalloonModule();
    TBalloonWindow::setScreenGrabber([this](const QRect& r) {
        if (emptyCapture)
            return QImage();
        QImage image(r.size(), QImage::Format_RGB32);
        image.fill(Ground);
        return image;
    });
}

void tst_Balloon::init()
{
    emptyCapture = false;
    setWindowShapesAvailable(false);
    Application()->setHintPause(100000);
    // Three controls side by side: two with hints, one without.
    form = std::make_unique<QWidget>();
    form->setGeometry(100, 100, 300, 60);
    a = new QWidget(form.get());
    a->setGeometry(0, 0, 100, 60);
    setHint(a, QStringLiteral("Hint of A"));
    setShowHint(a, true);
    b = new QWidget(form.get());
    b->setGeometry(100, 0, 100, 60);
    setHint(b, QStringLiteral("Hint of B"));
    setShowHint(b, true);
    c = new QWidget(form.get());
    c->setGeometry(200, 0, 100, 60);
    setHint(c, QStringLiteral("Hint of C, switched off"));
    setShowHint(c, false);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Another window of the program, below the form.
    other = std::make_unique<QWidget>();
    other->setGeometry(100, 300, 400, 200);
    other->show();
    QVERIFY(QTest::qWaitForWindowExposed(other.get()));
    moveTo({600, 50});
}

void tst_Balloon::cleanup()
{
    Application()->CancelHint();
    other.reset();
    form.reset();
    QCOMPARE(balloon(), nullptr); // no component left behind
}

void tst_Balloon::mainWindowProperties(TBalloonBase& h) const
{
    TFont arial;
    arial.setName(QStringLiteral("Arial"));
    arial.setHeight(-11);
    arial.setColor(clBlack);
    h.setBorderColor(clMaroon);
    h.setColor(clYellow);
    h.setFont(arial);
    h.setMaxWidth(-4);
    h.setPosition(bpBelowLeft);
    h.setShadowDepth(4);
    h.setStyle(hsCustom);
}

void tst_Balloon::propertiesAfterConstruction()
{
    TBalloonHint h;
    QCOMPARE(h.BorderColor(), clBlack);
    QCOMPARE(h.Color(), TColor(0x80FFFF));
    QCOMPARE(h.Font(), TFont());
    QCOMPARE(h.MaxWidth(), -4);
    QCOMPARE(h.EffectiveMaxWidth(), QGuiApplication::primaryScreen()->geometry().width() / 4);
    QCOMPARE(h.Operation(), boDefault);
    QCOMPARE(h.Position(), bpAboveRight);
    QCOMPARE(h.ShadowDepth(), 8);
    QCOMPARE(h.ShadowStyle(), ssShaded);
    QCOMPARE(h.Shape(), bsRoundRect);
    QCOMPARE(h.Style(), hsDefault);
    QVERIFY(h.Active());
}

void tst_Balloon::assignmentRules()
{
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    TBalloonHint h;
    h.setMaxWidth(screen + 100);
    QCOMPARE(h.MaxWidth(), screen);
    QCOMPARE(h.EffectiveMaxWidth(), screen);
    h.setMaxWidth(-1);
    QCOMPARE(h.EffectiveMaxWidth(), screen);
    h.setMaxWidth(0);
    QCOMPARE(h.EffectiveMaxWidth(), 0);

    // Without shaped windows regions turn into the default operation.
    h.setOperation(boUseRegions);
    QCOMPARE(h.Operation(), boDefault);
    setWindowShapesAvailable(true);
    h.setOperation(boUseRegions);
    QCOMPARE(h.Operation(), boUseRegions);
    h.setOperation(boNoShowMouseDown);
    QCOMPARE(h.Operation(), boNoShowMouseDown);

    // The desktop's tool-tip look is always there.
    h.setStyle(hsSystem);
    QCOMPARE(h.Style(), hsSystem);
    h.setShadowDepth(40);
    QCOMPARE(h.ShadowDepth(), 16);
}

void tst_Balloon::activeSwitchesHintWindowClass()
{
    QVERIFY(Application()->hintWindow());
    QCOMPARE(balloon(), nullptr);
    {
        TBalloonHint h;
        QVERIFY(balloon());
        QCOMPARE(balloon()->BalloonProps.data(), &h);
        // Every assignment makes a new hint window, an unchanged one too.
        QPointer<THintWindow> first = Application()->hintWindow();
        h.SetActive(true);
        QVERIFY(first.isNull());
        QVERIFY(balloon());
        h.SetActive(false);
        QVERIFY(Application()->hintWindow());
        QCOMPARE(balloon(), nullptr);
        // With the application's hints off no window is made until they
        // come on again.
        Application()->setShowHint(false);
        h.SetActive(true);
        QCOMPARE(Application()->hintWindow(), nullptr);
        Application()->setShowHint(true);
        QVERIFY(balloon());
    }
    // Destroying the component brings back the rectangular hint window.
    QVERIFY(Application()->hintWindow());
    QCOMPARE(balloon(), nullptr);
}

void tst_Balloon::lastComponentDecides()
{
    auto first = std::make_unique<TBalloonHint>();
    TBalloonHint second;
    QCOMPARE(balloon()->BalloonProps.data(), &second);
    first.reset();
    QCOMPARE(balloon(), nullptr);
}

void tst_Balloon::showsAtPointerOverCapturedScreen()
{
    TBalloonHint h;
    mainWindowProperties(h);
    TBalloonHintWindow* w = balloon();
    moveTo({300, 200});
    const QString text = QStringLiteral("Click this button to clear Memo");
    w->ShowHintText(QRect(), text);
    QVERIFY(w->isVisible());
    QCOMPARE(w->Caption(), text);

    // Sized to the text wrapped in a quarter of the screen, less stem,
    // margins and shadow; below and left of the pointer, the tip on it less
    // the shadow.
    const int textWidth = h.EffectiveMaxWidth() - 4 - 33;
    const QSize size = balloonSize(measureBalloonText(text, h.Font(), textWidth), 4);
    QCOMPARE(w->size(), size);
    QCOMPARE(w->CurrentPosition, bpBelowLeft);
    QCOMPARE(w->geometry(), QRect(QPoint(300 - size.width(), 200), size));
    QCOMPARE(w->geometry().topLeft() + w->CalcGeometry().Stem[0], QPoint(296, 200));
    QCOMPARE(w->FillColor, clYellow);
    QCOMPARE(w->FrameColor, clMaroon);
    QCOMPARE(w->Canvas().Font, h.Font());

    // Drawn over what lay beneath, with no shape and tracked by the hook.
    QCOMPARE(w->background().pixel(0, 0), Ground);
    QVERIFY(w->mask().isEmpty());
    QVERIFY(hintHookInstalled());
    QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage beneath(size, QImage::Format_RGB32);
    beneath.fill(Ground);
    QCOMPARE(shown, paintBalloon(beneath, text, w->look(), ShadePattern()));

    Application()->CancelHint();
    QVERIFY(!w->isVisible());
    QVERIFY(!hintHookInstalled());
}

void tst_Balloon::styles_data()
{
    QTest::addColumn<THintStyle>("style");
    QTest::addColumn<TColor>("fill");
    QTest::addColumn<TColor>("frame");
    QTest::addColumn<QString>("font");
    const QPalette tips = QToolTip::palette();
    const QColor base = tips.color(QPalette::Inactive, QPalette::ToolTipBase);
    QTest::newRow("default: the hint colour, the window frame")
        << hsDefault << TColor(0x80FFFF) << clWindowFrame << QStringLiteral("MS Sans Serif");
    QTest::newRow("custom: the component's colours and font")
        << hsCustom << clYellow << clMaroon << QStringLiteral("Arial");
    QTest::newRow("system: the desktop's tool-tip look")
        << hsSystem << rgbToColor(base.red(), base.green(), base.blue()) << clWindowFrame
        << QToolTip::font().family();
}

void tst_Balloon::styles()
{
    QFETCH(THintStyle, style);
    TBalloonHint h;
    mainWindowProperties(h);
    h.setStyle(style);
    moveTo({300, 200});
    balloon()->ShowHintText(QRect(), QStringLiteral("Hint"));
    QTEST(balloon()->FillColor, "fill");
    QTEST(balloon()->FrameColor, "frame");
    QTEST(balloon()->Canvas().Font.name(), "font");
}

// The system style's font: the desktop's tool-tip font as a character
// height at 96 dots per inch, rescaled as (pixels per inch x height) div 72.
void tst_Balloon::systemFontHeight_data()
{
    QTest::addColumn<QFont>("tipFont");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("height");
    QFont pixels11;
    pixels11.setPixelSize(11);
    QFont points8;
    points8.setPointSize(8);
    QFont points9;
    points9.setPointSize(9);
    QTest::newRow("-11 at 96: 14") << pixels11 << 96 << 14;
    QTest::newRow("-11 at 120: 18") << pixels11 << 120 << 18;
    QTest::newRow("-11 at 144: 22") << pixels11 << 144 << 22;
    QTest::newRow("8 points are -11: 14 at 96") << points8 << 96 << 14;
    QTest::newRow("9 points are -12: 16 at 96") << points9 << 96 << 16;
}

void tst_Balloon::systemFontHeight()
{
    QFETCH(QFont, tipFont);
    QFETCH(int, pixelsPerInch);
    const QFont before = QToolTip::font();
    QToolTip::setFont(tipFont);
    const SystemHintStyle style = GetSystemHintStyle(pixelsPerInch);
    QToolTip::setFont(before);
    QVERIFY(style.Font);
    QTEST(style.Font->height(), "height");
}

void tst_Balloon::windowShape_data()
{
    QTest::addColumn<TBalloonOperation>("operation");
    QTest::addColumn<int>("shadowDepth");
    QTest::addColumn<bool>("noCapture");
    QTest::addColumn<int>("shape"); // 0 none, 1 balloon, 2 balloon and shadow, 3 with dots
    QTest::addColumn<bool>("hooked");
    QTest::newRow("default: a rectangle, tracked") << boDefault << 4 << false << 0 << true;
    QTest::newRow("default, no capture: balloon and the shadow's dots")
        << boDefault << 4 << true << 3 << true;
    QTest::newRow("regions: balloon and shadow, untracked") << boUseRegions << 4 << false << 2 << false;
    QTest::newRow("regions without a shadow: the balloon alone")
        << boUseRegions << 0 << false << 1 << false;
}

void tst_Balloon::windowShape()
{
    QFETCH(TBalloonOperation, operation);
    QFETCH(int, shadowDepth);
    QFETCH(int, shape);
    QFETCH(bool, noCapture);
    emptyCapture = noCapture;
    setWindowShapesAvailable(true);
    TBalloonHint h;
    mainWindowProperties(h);
    h.setOperation(operation);
    h.setShadowDepth(shadowDepth);
    moveTo({300, 200});
    TBalloonHintWindow* w = balloon();
    w->ShowHintText(QRect(), QStringLiteral("A hint"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->captureEmpty(), emptyCapture);
    const BalloonGeometry g = w->CalcGeometry();
    const QRegion outline = CreateBalloonRegion(bsRoundRect, g, 0);
    const QRegion shadow = CreateBalloonRegion(bsRoundRect, g, shadowDepth);
    switch (shape) {
    case 0: QVERIFY(w->mask().isEmpty()); break;
    case 1: QCOMPARE(w->mask(), outline); break;
    case 2: QCOMPARE(w->mask(), outline.united(shadow)); break;
    default:
        QCOMPARE(w->mask(), balloonShape(w->look(), w->size(), true));
        QVERIFY(w->mask() != outline.united(shadow));
    }
    QTEST(hintHookInstalled(), "hooked");
}

void tst_Balloon::noShowWhileButtonDown()
{
    TBalloonHint h;
    h.setOperation(boNoShowMouseDown);
    moveTo({150, 130});
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, {50, 30});
    // The pointer slides onto B with the button held: B's hint is pending.
    QTest::mouseMove(form->windowHandle(), {150, 30});
    QCOMPARE(Application()->HintControl(), b);
    balloon()->ShowHintText(QRect(), QStringLiteral("Hint of B"));
    QVERIFY(!balloon()->isVisible());
    QCOMPARE(Application()->HintControl(), nullptr);
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, {150, 30});

    // Without the button the same showing goes ahead.
    balloon()->ShowHintText(QRect(), QStringLiteral("Hint of B"));
    QVERIFY(balloon()->isVisible());
}

void tst_Balloon::tracking_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("the first move") << 0 << false;
    QTest::newRow("the second move, inside the same control") << 1 << true;
    QTest::newRow("a click in a window") << 2 << true;
    QTest::newRow("a right click") << 3 << true;
    QTest::newRow("a click in a title bar") << 4 << true;
    QTest::newRow("a key") << 5 << true;
    QTest::newRow("another window repaints beneath it") << 6 << true;
    QTest::newRow("another window repaints away from it") << 7 << false;
    QTest::newRow("the balloon repaints") << 8 << false;
    QTest::newRow("another window becomes active") << 9 << true;
    QTest::newRow("the caret blinks beneath it") << 10 << false;
    QTest::newRow("the editor beneath it repaints") << 11 << true;
}

void tst_Balloon::tracking()
{
    QFETCH(int, action);
    TBalloonHint h;
    mainWindowProperties(h);
    TBalloonHintWindow* w = balloon();
    restOn({150, 130}); // on A
    // The other window's top left lies beneath the balloon.
    const QRect shown = w->geometry();
    Application()->CancelHint();
    other->setGeometry(shown.left(), shown.top() + 30, 400, 200);
    QTRY_COMPARE(other->windowHandle()->geometry(), other->geometry());
    QCoreApplication::processEvents();
    restOn({150, 130});
    QCOMPARE(w->geometry(), shown);
    QWindow* window = form->windowHandle();

    switch (action) {
    case 1:
        QTest::mouseMove(window, {52, 30});
        Q_FALLTHROUGH();
    case 0:
        QTest::mouseMove(window, {51, 31});
        break;
    case 2: QTest::mouseClick(window, Qt::LeftButton, {}, {50, 30}); break;
    case 3: QTest::mouseClick(window, Qt::RightButton, {}, {50, 30}); break;
    case 4: {
        QMouseEvent press(QEvent::NonClientAreaMouseButtonPress, QPointF(50, -10), QPointF(150, 90),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(form.get(), &press);
        break;
    }
    case 5: QTest::keyClick(window, Qt::Key_A); break;
    case 6: other->repaint(0, 0, 20, 20); break;
    case 7: other->repaint(390, 190, 10, 10); break;
    case 8: w->repaint(); break;
    case 10:
    case 11: {
        // An editor in the other window, its caret under the balloon.
        auto* edit = new QPlainTextEdit(other.get());
        edit->setGeometry(0, 0, 200, 100);
        edit->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other.get()));
        edit->setFocus();
        QCoreApplication::processEvents();
        restOn({150, 130}); // shown again after the activation
        w = balloon();
        const QRect caret = edit->cursorRect();
        QVERIFY(QRect(edit->viewport()->mapToGlobal(caret.topLeft()), caret.size()).intersects(w->geometry()));
        if (action == 10)
            edit->viewport()->repaint(caret.adjusted(-4, 0, 4, 0));
        else
            edit->viewport()->repaint(QRect(0, 0, 100, 20));
        break;
    }
    case 9: {
        QWidget* next = QApplication::activeWindow() == form.get() ? other.get() : form.get();
        next->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(next));
        break;
    }
    }
    QCoreApplication::processEvents();
    QTEST(!w->isVisible(), "hidden");
    QCOMPARE(hintHookInstalled(), w->isVisible());
}

void tst_Balloon::restShowsAfterPause()
{
    TBalloonHint h;
    Application()->setHintPause(50);
    moveTo({150, 130});
    QCOMPARE(Application()->HintControl(), a);
    QTRY_VERIFY(balloon()->isVisible());
    QCOMPARE(balloon()->Caption(), QStringLiteral("Hint of A"));
}

void tst_Balloon::straightOntoAnotherControl()
{
    TBalloonHint h;
    restOn({150, 130});
    // Straight on while shown: at once, with no pause to wait for.
    Application()->setHintPause(100000);
    moveTo({250, 130});
    QVERIFY(balloon()->isVisible());
    QCOMPARE(balloon()->Caption(), QStringLiteral("Hint of B"));
    QCOMPARE(Application()->HintControl(), b);
    QVERIFY(hintHookInstalled());
}

void tst_Balloon::leavingCancels()
{
    TBalloonHint h;
    moveTo({150, 130});
    QCOMPARE(Application()->HintControl(), a);
    // A control whose hints are off has none to show.
    moveTo({350, 130});
    QCOMPARE(Application()->HintControl(), nullptr);
    moveTo({250, 130});
    QCOMPARE(Application()->HintControl(), b);
    moveTo({600, 50}); // off the program's windows
    QCOMPARE(Application()->HintControl(), nullptr);
    QVERIFY(!balloon()->isVisible());
}

void tst_Balloon::propertiesReadAtEveryShowing()
{
    TBalloonHint h;
    mainWindowProperties(h);
    moveTo({300, 200});
    balloon()->ShowHintText(QRect(), QStringLiteral("Hint"));
    QCOMPARE(balloon()->CurrentPosition, bpBelowLeft);
    Application()->CancelHint();
    h.setPosition(bpAboveRight);
    h.setBorderColor(clRed);
    balloon()->ShowHintText(QRect(), QStringLiteral("Hint"));
    QCOMPARE(balloon()->CurrentPosition, bpAboveRight);
    QCOMPARE(balloon()->geometry().bottomLeft(), QPoint(300, 199));
    QCOMPARE(balloon()->FrameColor, clRed);
}

// A notice while the user types in a window: the keys stay there, and
// neither they nor the hint cycle's cancels hide it.
void tst_Balloon::noticeTakesNoKeysAndStaysWhileTyping()
{
    TBalloonHint h;
    mainWindowProperties(h);
    auto* edit = new QPlainTextEdit(other.get());
    edit->setGeometry(0, 0, 300, 60);
    edit->show();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other.get()));
    edit->setFocus();
    TBalloonNotice notice(&h);
    notice.showNotice(QStringLiteral("MEMO1.TXT was changed by another program."), {150, 170}, {150, 90});
    QVERIFY(notice.isVisible());
    QCOMPARE(notice.Caption(), QStringLiteral("MEMO1.TXT was changed by another program."));
    QCOMPARE(notice.FillColor, clYellow);
    QCOMPARE(notice.FrameColor, clMaroon);
    QTest::keyClicks(edit, "typed on");
    Application()->CancelHint();
    QCoreApplication::processEvents();
    QVERIFY(notice.isVisible());
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(QApplication::activeWindow(), other.get());
    QCOMPARE(edit->toPlainText(), QStringLiteral("typed on"));
    QVERIFY(!notice.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(notice.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // A hint shown and cancelled meanwhile leaves it be.
    restOn({150, 130});
    Application()->CancelHint();
    QVERIFY(notice.isVisible());
}

void tst_Balloon::noticeGoesWhenClickedOrQuiet_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("clicked") << true;
    QTest::newRow("no key for its time") << false;
}

void tst_Balloon::noticeGoesWhenClickedOrQuiet()
{
    QFETCH(bool, click);
    TBalloonHint h;
    mainWindowProperties(h);
    TBalloonNotice notice(&h);
    std::optional<bool> gone;
    notice.onGone = [&](bool clicked) { gone = clicked; };
    notice.setQuietMs(click ? 100000 : 300);
    notice.showNotice(QStringLiteral("Told."), {150, 170}, {150, 90});
    QVERIFY(notice.isVisible());
    if (click) {
        QTest::mouseClick(notice.windowHandle(), Qt::LeftButton, {}, {30, 30});
    } else {
        // Keys keep it: each starts its time anew.
        QElapsedTimer typing;
        typing.start();
        while (typing.elapsed() < 600) {
            QTest::keyClick(form->windowHandle(), Qt::Key_A);
            QTest::qWait(50);
            QVERIFY(notice.isVisible());
        }
    }
    QTRY_VERIFY(!notice.isVisible());
    QCOMPARE(gone, std::optional<bool>(click));
}

void tst_Balloon::noticeBelowOrAboveTheWindow()
{
    TBalloonHint h;
    mainWindowProperties(h);
    TBalloonNotice notice(&h);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    notice.showNotice(QStringLiteral("Told."), {150, 170}, {150, 90});
    QCOMPARE(notice.CurrentPosition, bpBelowRight);
    QCOMPARE(notice.geometry().topLeft(), QPoint(151, 171));
    // No room below: above the other point, stem down to it.
    notice.showNotice(QStringLiteral("Told."), {150, screen.bottom() - 10}, {150, 90});
    QCOMPARE(notice.CurrentPosition, bpAboveRight);
    QCOMPARE(notice.geometry().bottomLeft(), QPoint(150, 89));
}

QTEST_MAIN(tst_Balloon)
#include "tst_balloon.moc"
