// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "PinNoteFixture.h"

#include "controls/AnaClock.h"
#include "controls/Toggler.h"
#include "platform/Accessibility.h"
#include "dialogs/Finfo.h"
#include "main/FConfDlg.h"
#include "main/FSpdBar.h"
#include "platform/TBitBtn.h"
#include "platform/TGroupBox.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TSpinButton.h"
#include "platform/TTabSet.h"
#include "platform/core/LocalTime.h"
#include "prefs/FOptions.h"
#include "prefs/core/USetFile.h"

#include <QAccessible>
#include <QLocale>
#include <QPushButton>
#include <QTest>

// Checks what assistive tools are told about the main form, its dialogs and its drawn controls, by
// asking Qt's accessibility interfaces of live widgets and not the widgets' own properties. Each
// test but the one on clock ticks builds a PinNoteFixture and a form from it, gets an interface
// through iface() and compares role, name, description, text or children. A slot ending in _data
// fills a table, and Qt Test runs the slot of the same name once per row, with a new fixture each
// time. The clock tests replace the shared local time source, which has to be reset between tests.
class tst_Accessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test and each data row, also when a failed check has returned
    // early. Without it a source that captured a test's local variable would still be installed
    // once that variable is gone.
    void cleanup() { setLocalTimeSource({}); }
    void tabStripExposesItsTabsAndTheSelectedOne();
    void pressingATabIsAClickOnIt();
    void controlNames_data();
    void controlNames();
    void spinControlHalvesScroll();
    void clocksGiveTheTimeShown();
    void clockChangeIsToldOncePerMinute();
    void windowsAreFramesAndDialogsNamedByCaption_data();
    void windowsAreFramesAndDialogsNamedByCaption();
    void editorAndPanelAreNamedAfterThePage();
    void optionsControlsAsAReaderSaysThem_data();
    void optionsControlsAsAReaderSaysThem();
    void colourBoxIsAButtonThatTellsTheColour();
    void decorationsStayOutOfTheTree();
};

namespace {
// Qt caches the interface and owns it, so callers must not delete it. It is of use only while the
// widget lives.
QAccessibleInterface* iface(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// The widget must have an accessible interface, as the result is used unchecked. A marker text is
// returned when it offers no text interface, so that this case differs from a control whose text
// is empty.
QString shownText(QWidget* w)
{
    QAccessibleTextInterface* text = iface(w)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}


// Goes through the direct children only, in index order. A child without a name adds an empty
// string, so the list is as long as the child count and can be compared exactly.
QStringList childNames(QAccessibleInterface* parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

// Gives a list and not one name, so that comparing it with a single entry also fails when no tab
// or more than one is marked as selected.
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
        // Index and child must be inverse to each other: a tab fetched as child i has to be found
        // again at i, under the same parent.
        QCOMPARE(strip->indexOfChild(tab), i);
        QVERIFY(tab->state().selectable);
        names << tab->text(QAccessible::Name);
    }
    // There are eight tabs, with indexes 0 to 7: note n is at n - 1, and the last one, index 7, is
    // the options page.
    QCOMPARE(names, (QStringList{"Note 1", "Note 2", "Note 3", "Note 4", "Note 5", "Note 6", "Note 7",
                                 "Options page"}));
    QCOMPARE(selectedTabs(strip), QStringList{"Note 1"});
    f->TabSet->setTabIndex(7);
    QCOMPARE(selectedTabs(strip), QStringList{"Options page"});
    f->show();
    // Widgets have the keyboard focus only in an active window, so the focus checks below need
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // Being selected is not being focused: the options tab is selected already, but no child may
    // claim the focus until the strip itself has it.
    QCOMPARE(strip->focusChild(), nullptr);
    f->TabSet->setFocus();
    QCOMPARE(strip->focusChild(), strip->child(7));
    QVERIFY(strip->child(7)->state().focused);
    // Each tab lies where the strip draws it.
    const QRect third = strip->child(2)->rect();
    // Accessible rectangles are in screen coordinates while tabLeft() counts from the strip's
    // edge, hence the mapping.
    QCOMPARE(third.left(), f->TabSet->mapToGlobal(QPoint(f->TabSet->tabLeft(2), 0)).x());
    QCOMPARE(third.width(), 18);
    // The reverse lookup, from a point on the screen to the tab, must end at the same child.
    QCOMPARE(strip->childAt(third.center().x(), third.center().y()), strip->child(2));
}

// Page 1 is edited first, so that the press has something to save. The action must do all that a
// change of page does: store the page being left and load the new one.
void tst_Accessibility::pressingATabIsAClickOnIt()
{
    PinNoteFixture fx;
    fx.write("MEMO5.TXT", "five\r\n");
    auto f = fx.form();
    QTest::keyClicks(f->Memo, "changed");
    // Child 4 is the fifth tab, so the text expected below is that of MEMO5.TXT.
    QAccessibleInterface* tab = iface(f->TabSet)->child(4);
    QVERIFY(tab->actionInterface());
    QCOMPARE(tab->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f->currentPage(), 4);
    QCOMPARE(f->Memo->lines(), QStringList{"five"});
    // The typed text had no line end; the saved file has one, as CR LF.
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("changed\r\n"));
}

// The control column holds the object name that the test looks up, and the other three hold what
// its interface must answer. An empty description means that there is nothing to tell beyond the
// name.
void tst_Accessibility::controlNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("clear button, its hint") << "ClearButton" << QAccessible::Button << "Clear note"
                                            << "Click this button to clear Memo";
    QTest::newRow("tab strip, its hint without the blanks")
        << "TabSet" << QAccessible::PageTabList << "Pages"
        << "Use mouse to select Memo, *** for Options, Info, Authors";
    QTest::newRow("spin control") << "SpinBtn" << QAccessible::Grouping << "Scroll note" << "";
    QTest::newRow("analog clock") << "AnalogClock" << QAccessible::StaticText << "Clock" << "";
    QTest::newRow("digital clock") << "DigitalClock" << QAccessible::StaticText << "Clock" << "";
    // The name depends on the page, and a new form starts on the first one.
    QTest::newRow("note, by its page") << "Memo" << QAccessible::EditableText << "Note 1" << "";
    QTest::newRow("Options button, by its caption")
        << "OptionsButton" << QAccessible::Button << "Options" << "Set your own preferences";
    QTest::newRow("Authors button, without the caption's blank")
        << "AuthorsButton" << QAccessible::Button << "Authors" << "";
}

void tst_Accessibility::controlNames()
{
    QFETCH(QString, control);
    PinNoteFixture fx;
    auto f = fx.form();
    // Searches the whole form by object name, at any depth. A renamed control gives null, and the
    // check that follows stops the row before it is used.
    auto* w = f->findChild<QWidget*>(control);
    QVERIFY(w);
    QAccessibleInterface* i = iface(w);
    QVERIFY(i);
    QTEST(i->role(), "role");
    QTEST(i->text(QAccessible::Name), "name");
    QTEST(i->text(QAccessible::Description), "description");
}

// The control is one widget that stands for two buttons, so its halves are children without
// widgets of their own: index 0 scrolls up, index 1 down.
void tst_Accessibility::spinControlHalvesScroll()
{
    PinNoteFixture fx;
    // Twelve lines give the memo something to scroll. A press on the lower half puts topLine() at
    // 3, and one on the upper half puts it back at 0.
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

// Read as text, in hours and minutes as the hands show them (the C
// locale's own short format has seconds).
void tst_Accessibility::clocksGiveTheTimeShown()
{
    // Set before the form is built, because the first texts are read without any tick in between.
    // The 33 seconds must not show up, and the hour is padded: 9:05:33 reads "09:05".
    setLocalTimeSource([] { return QTime(9, 5, 33); });
    PinNoteFixture fx;
    auto f = fx.form();
    QCOMPARE(iface(f->AnalogClock)->role(), QAccessible::StaticText);
    QCOMPARE(shownText(f->AnalogClock), QStringLiteral("09:05"));
    QCOMPARE(shownText(f->DigitalClock), QStringLiteral("09:05"));
    // The digital clock is a leaf: its time is its own text, not that of a child.
    QCOMPARE(iface(f->DigitalClock)->childCount(), 0);
    setLocalTimeSource([] { return QTime(21, 40, 2); });
    // The timer's handler is called directly, so the test need not wait for a real tick.
    f->Timer1Timer();
    QCOMPARE(shownText(f->DigitalClock), QStringLiteral("21:40"));
}

// Watches two displays at once: an analog clock that takes its time from the source, and a panel
// whose caption is set by hand. Both are to report a change of the minute and stay silent about
// seconds.
void tst_Accessibility::clockChangeIsToldOncePerMinute()
{
    // The source captures this by reference, so each assignment in the loop moves the time. It is
    // declared before the clock and therefore outlives it.
    QTime now(10, 9, 58);
    setLocalTimeSource([&now] { return now; });
    TAnalogClock clock;
    clock.resize(53, 45);
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    TPanel digital;
    digital.setCaption(QStringLiteral("10:09"));
    QStringList told; // "before -> after"
    // Installed only after the clock is shown and the first caption set, so that neither is
    // recorded. The callback's own now is the new text and hides the time of that name.
    watchShownText([&told](QWidget*, const QString& before, const QString& now) {
        told << before + QStringLiteral(" -> ") + now;
    });
    // Ticks within the minute tell nothing; the next minute is told once.
    for (int second : {59, 0, 1, 2}) {
        // Steps through 10:09:59, 10:10:00, 10:10:01 and 10:10:02. Only the second step changes
        // the minute.
        now = QTime(10, second >= 58 ? 9 : 10, second);
        clock.TimerTick();
        // Runs queued events before the next step, so that a change told through the event loop is
        // counted too.
        QCoreApplication::processEvents();
        digital.setCaption(now.toString(QStringLiteral("HH:mm")));
    }
    // Takes the callback away before the checks, since it holds a reference to the local list and
    // a failed check would return at once.
    watchShownText({});
    // Two equal entries are right: one comes from the clock and one from the panel.
    QCOMPARE(told, (QStringList{"10:09 -> 10:10", "10:09 -> 10:10"}));
    QCOMPARE(shownText(&clock), QStringLiteral("10:10"));
}

// The window column is a key from which the test picks what to build; the names expected are the
// captions as they should be spoken.
void tst_Accessibility::windowsAreFramesAndDialogsNamedByCaption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("main window") << "" << QAccessible::Window << "PinNote";
    QTest::newRow("Options") << "options" << QAccessible::Dialog << "PinNote Options";
    QTest::newRow("confirmation, an alert") << "confirm" << QAccessible::AlertMessage << "Confirm";
    QTest::newRow("Info, without the caption's blank") << "info" << QAccessible::Dialog << "Information PinNote";
    // With no caption to fall back on, the bar still has to have a name.
    QTest::newRow("clipboard bar, without a caption") << "bar" << QAccessible::Dialog << "Clipboard";
}

void tst_Accessibility::windowsAreFramesAndDialogsNamedByCaption()
{
    QFETCH(QString, window);
    PinNoteFixture fx;
    auto f = fx.form();
    // Declared after the form, so it is destroyed first, while the form it was built on still
    // exists.
    std::unique_ptr<QWidget> dialog;
    if (window == QLatin1String("options"))
        dialog = std::make_unique<TOptionsDialog>(f.get());
    else if (window == QLatin1String("confirm"))
        dialog = std::make_unique<TConfirmDlg>(f.get());
    else if (window == QLatin1String("info"))
        dialog = std::make_unique<TInfoBox>(f.get());
    else if (window == QLatin1String("bar"))
        dialog = std::make_unique<TSpeedBar>(f.get());
    // A key that names none of the four dialogs leaves the pointer null, and the main form is
    // examined.
    QAccessibleInterface* i = iface(dialog ? dialog.get() : f.get());
    QTEST(i->role(), "role");
    QTEST(i->text(QAccessible::Name), "name");
}

// The names must follow the page both ways: index 2 gives "Note 3", index 7 moves the name to the
// panel, and index 6 gives "Note 7" and takes the panel's name away again.
void tst_Accessibility::editorAndPanelAreNamedAfterThePage()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->TabSet->setTabIndex(2);
    QCOMPARE(iface(f->Memo)->text(QAccessible::Name), QStringLiteral("Note 3"));
    QCOMPARE(iface(f->Panel1)->text(QAccessible::Name), QString());
    // On the " ***" page the panel has the focus: it is told as that page.
    f->TabSet->setTabIndex(7);
    QCOMPARE(iface(f->Panel1)->text(QAccessible::Name), QStringLiteral("Options page"));
    f->TabSet->setTabIndex(6);
    QCOMPARE(iface(f->Memo)->text(QAccessible::Name), QStringLiteral("Note 7"));
    QCOMPARE(iface(f->Panel1)->text(QAccessible::Name), QString());
}

// The names expected are free of the blanks and the & that captions carry for layout and
// shortcuts.
void tst_Accessibility::optionsControlsAsAReaderSaysThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("Ok, without its blanks and &") << "OkButton" << QAccessible::Button << "Ok" << "";
    QTest::newRow("Cancel") << "CancelButton" << QAccessible::Button << "Cancel" << "";
    QTest::newRow("a check box and its hint")
        << "ConfirmCheckBox" << QAccessible::CheckBox << "Protect Memo" << "Confirm before clearing Memo";
    QTest::newRow("the clock box, without blanks")
        << "ClockBox" << QAccessible::Grouping << "Clock" << "Choose a nifty clock";
    QTest::newRow("a radio button") << "DigiRadioButton" << QAccessible::RadioButton << "Digital" << "";
    QTest::newRow("Font") << "FontButton" << QAccessible::Button << "Font" << "Select font for Memo";
}

void tst_Accessibility::optionsControlsAsAReaderSaysThem()
{
    QFETCH(QString, control);
    PinNoteFixture fx;
    auto f = fx.form();
    // Lives on the stack and is declared after its form, so it is gone before the form is
    // destroyed.
    TOptionsDialog dialog(f.get());
    auto* w = dialog.findChild<QWidget*>(control);
    QVERIFY(w);
    QTEST(iface(w)->role(), "role");
    QTEST(iface(w)->text(QAccessible::Name), "name");
    QTEST(iface(w)->text(QAccessible::Description), "description");
}

// The member is called a check box, but it has to be told as a plain button: it has no checked
// state, and a press goes on to the next colour.
void tst_Accessibility::colourBoxIsAButtonThatTellsTheColour()
{
    PinNoteFixture fx;
    auto f = fx.form();
    TOptionsDialog dialog(f.get());
    QAccessibleInterface* box = iface(dialog.ColorCheckBox);
    QCOMPARE(box->role(), QAccessible::Button);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Memo Colour"));
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("Yellow. Click to change Memo colour"));
    QVERIFY(!box->state().checkable);
    QCOMPARE(box->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Settings->ColorScheme, 1);
    // The same interface is asked again, so the description has to follow the setting, from
    // "Yellow" to "Aqua".
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("Aqua. Click to change Memo colour"));
}

// Words that a marker lays over a text, an icon beside a question and the
// strip's cover are not read a second time or as empty parts.
void tst_Accessibility::decorationsStayOutOfTheTree()
{
    PinNoteFixture fx;
    auto f = fx.form();
    // An exact list: an extra child, or the same ones in another order, fails as well.
    QCOMPARE(childNames(iface(f.get())), (QStringList{"", "Note 1"}));
    TInfoBox info(f.get());
    const QStringList infoNames = childNames(iface(&info));
    QCOMPARE(infoNames.count(QStringLiteral("NEVER")), 0);
    QCOMPARE(infoNames.count(QStringLiteral("PinNote")), 0);
    // These two texts must be present; without them an empty tree would pass the counts of zero
    // above.
    QVERIFY(infoNames.contains(QStringLiteral("Use this button to clear a Memo.")));
    QVERIFY(infoNames.contains(QStringLiteral("Picture of the PinNote window")));
    TConfirmDlg confirm(f.get());
    QCOMPARE(childNames(iface(&confirm)), (QStringList{"Clear current Memo. Are you sure?", "Yes", "No"}));
}

// Widgets need a QApplication, which this macro creates. The moc file is included after it because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
