// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "PinNoteFixture.h"

#include "controls/AnaClock.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TSpinButton.h"
#include "platform/TTabSet.h"
#include "platform/core/LocalTime.h"

#include <QAccessible>
#include <QLocale>
#include <QPushButton>
#include <QTest>

class tst_Accessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { setLocalTimeSource({}); }
    void tabStripExposesItsTabsAndTheSelectedOne();
    void pressingATabIsAClickOnIt();
    void controlNames_data();
    void controlNames();
    void spinControlHalvesScroll();
    void clocksGiveTheTimeShown();
};

namespace {
QAccessibleInterface* iface(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QStringList selectedTabs(QAccessibleInterface* strip)
{
    QStringList out;
    for (int i = 0; i < strip->childCount(); ++i)
        if (strip->child(i)->state().selected)
            out << strip->child(i)->text(QAccessible::Name);
    return out;
}
} // namespace

void tst_Accessibility::tabStripExposesItsTabsAndTheSelectedOne()
{
    PinNoteFixture fx;
    auto f = fx.form();
    QAccessibleInterface* strip = iface(f->TabSet);
    QVERIFY(strip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Pages"));
    QStringList names;
    for (int i = 0; i < strip->childCount(); ++i) {
        QAccessibleInterface* tab = strip->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->parent(), strip);
        QCOMPARE(strip->indexOfChild(tab), i);
        QVERIFY(tab->state().selectable);
        names << tab->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{"Note 1", "Note 2", "Note 3", "Note 4", "Note 5", "Note 6", "Note 7",
                                 "Options page"}));
    QCOMPARE(selectedTabs(strip), QStringList{"Note 1"});
    f->TabSet->setTabIndex(7);
    QCOMPARE(selectedTabs(strip), QStringList{"Options page"});
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QCOMPARE(strip->focusChild(), nullptr);
    f->TabSet->setFocus();
    QCOMPARE(strip->focusChild(), strip->child(7));
    QVERIFY(strip->child(7)->state().focused);
    // Each tab lies where the strip draws it.
    const QRect third = strip->child(2)->rect();
    QCOMPARE(third.left(), f->TabSet->mapToGlobal(QPoint(f->TabSet->tabLeft(2), 0)).x());
    QCOMPARE(third.width(), 18);
    QCOMPARE(strip->childAt(third.center().x(), third.center().y()), strip->child(2));
}

void tst_Accessibility::pressingATabIsAClickOnIt()
{
    PinNoteFixture fx;
    fx.write("MEMO5.TXT", "five\r\n");
    auto f = fx.form();
    QTest::keyClicks(f->Memo, "changed");
    QAccessibleInterface* tab = iface(f->TabSet)->child(4);
    QVERIFY(tab->actionInterface());
    QCOMPARE(tab->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f->currentPage(), 4);
    QCOMPARE(f->Memo->lines(), QStringList{"five"});
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("changed\r\n"));
}

void tst_Accessibility::controlNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("clear button") << "ClearButton" << QAccessible::Button << "Clear note";
    QTest::newRow("spin control") << "SpinBtn" << QAccessible::Grouping << "Scroll note";
    QTest::newRow("analog clock") << "AnalogClock" << QAccessible::Clock << "Clock";
    QTest::newRow("digital clock") << "DigitalClock" << QAccessible::StaticText << "Clock";
    QTest::newRow("note") << "Memo" << QAccessible::EditableText << "Note";
    QTest::newRow("Options button, by its caption") << "OptionsButton" << QAccessible::Button << "Options";
}

void tst_Accessibility::controlNames()
{
    QFETCH(QString, control);
    PinNoteFixture fx;
    auto f = fx.form();
    auto* w = f->findChild<QWidget*>(control);
    QVERIFY(w);
    QAccessibleInterface* i = iface(w);
    QVERIFY(i);
    QTEST(i->role(), "role");
    QTEST(i->text(QAccessible::Name), "name");
}

void tst_Accessibility::spinControlHalvesScroll()
{
    PinNoteFixture fx;
    QByteArray text;
    for (int i = 1; i <= 12; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    fx.write("MEMO1.TXT", text);
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QAccessibleInterface* spin = iface(f->SpinBtn);
    QCOMPARE(spin->childCount(), 2);
    QCOMPARE(spin->child(0)->text(QAccessible::Name), QStringLiteral("Scroll up"));
    QCOMPARE(spin->child(1)->text(QAccessible::Name), QStringLiteral("Scroll down"));
    QCOMPARE(spin->child(1)->role(), QAccessible::Button);
    spin->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f->Memo->topLine(), 3);
    spin->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f->Memo->topLine(), 0);
}

void tst_Accessibility::clocksGiveTheTimeShown()
{
    setLocalTimeSource([] { return QTime(9, 5, 33); });
    PinNoteFixture fx;
    auto f = fx.form();
    const QString shown = QLocale::system().toString(QTime(9, 5), QLocale::ShortFormat);
    QCOMPARE(iface(f->AnalogClock)->text(QAccessible::Value), shown);
    QCOMPARE(iface(f->DigitalClock)->text(QAccessible::Value), QStringLiteral("09:05"));
    setLocalTimeSource([] { return QTime(21, 40, 2); });
    f->Timer1Timer();
    QCOMPARE(iface(f->DigitalClock)->text(QAccessible::Value), QStringLiteral("21:40"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
