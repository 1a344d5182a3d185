// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/Toggler.h"
#include "platform/TForm.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

// The toggle controls' state rules and input, driven as a user and as a
// program would; the LED look is tested elsewhere.
using Action = std::function<void(TRadioCheckBase&)>;
// Lets a callable or a check state travel as a column of a test table: addColumn, QFETCH and QTEST
// need a type that the meta-type system knows.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(TCheckBoxState)

namespace {

// A shown, active window with one control of each kind, and a log of the
// events they raise: "click", "down", "up", "keydown <key>", "keyup <key>".
struct Window {
    // Declared ahead of the two controls because members initialise in order of declaration, and
    // both controls take its address as their parent.
    TForm form;
    TLEDCheckBox* box = new TLEDCheckBox(&form);
    TLEDRadioButton* radio = new TLEDRadioButton(&form);
    // One log serves both controls, so an entry tells what happened and in which order, but not
    // which control raised it.
    QStringList log;

    // The box covers x 0 to 112 and the radio button x 120 to 232, so both fit in the 240 pixel
    // client width without overlapping. The recording starts before the form is shown, so an event
    // raised by showing would be in the log too.
    Window()
    {
        form.setClientSize(240, 60);
        box->setGeometry(0, 0, 113, 17);
        radio->setGeometry(120, 0, 113, 17);
        for (TRadioCheckBase* c : {static_cast<TRadioCheckBase*>(box), static_cast<TRadioCheckBase*>(radio)})
            record(c);
        form.show();
        // A widget reports the keyboard focus only in the active window, which the accelerator
        // test depends on.
        QApplication::setActiveWindow(&form);
    }

    // The handlers capture this and append to its log, so a Window has to stay where it was built:
    // a copy or a moved one would leave them writing to the old object.
    void record(TTogglerBase* c)
    {
        QObject::connect(c, &TTogglerBase::OnClick, [this] { log << "click"; });
        QObject::connect(c, &TTogglerBase::OnMouseDown, [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { log << "down"; });
        QObject::connect(c, &TTogglerBase::OnMouseUp, [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { log << "up"; });
        // Keys are logged as decimal numbers: Qt::Key_Space is 32, so pressing it gives "keydown
        // 32".
        QObject::connect(c, &TTogglerBase::OnKeyDown, [this](int key, Qt::KeyboardModifiers) { log << QString("keydown %1").arg(key); });
        QObject::connect(c, &TTogglerBase::OnKeyUp, [this](int key, Qt::KeyboardModifiers) { log << QString("keyup %1").arg(key); });
    }

    // Hands out either control as the common base, so one table row format can drive both kinds.
    TRadioCheckBase* control(bool isRadio) const
    {
        return isRadio ? static_cast<TRadioCheckBase*>(radio) : static_cast<TRadioCheckBase*>(box);
    }
};

// Sends one key event straight to the widget and returns when it has been handled. Unlike a
// complete key click it can send half of a keystroke, or mark the event as an auto-repeat, which
// the space bar tests need.
void key(QWidget* w, QEvent::Type type, int k, bool repeat = false)
{
    QKeyEvent event(type, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString(), repeat);
    QApplication::sendEvent(w, &event);
}

// In the control's own coordinates: row 8 is the middle of the 17 pixel height.
const QPoint inside(5, 8);
// Only x leaves the control: 130 is past its width of 113, while y stays within its height.
const QPoint outside(130, 8);

} // namespace

// Qt Test runs each private slot as a test, and runs the one with the suffix _data first to fill
// the table for its namesake. The class has no fields: every test builds its own controls, so none
// depends on the order of the slots.
class tst_Toggler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void construction();
    void checkBoxStates_data();
    void checkBoxStates();
    void mouse_data();
    void mouse();
    void spaceBar_data();
    void spaceBar();
    void keyUpsOtherThanSpaceReachOnKeyUp();
    void radioGroups();
    void radioWithoutParent();
    void groupIndexChange();
    void tabStopFollowsChecked();
    void accelerator_data();
    void accelerator();
    void acceleratorNeedsAControlThatCanTakeTheFocus();
    void arrowKeysCheckTheButtonTheyFocus();
    void nestedOnClick();
    void accessibility();
};

void tst_Toggler::construction()
{
    Window w;
    // Measured on fresh controls without a parent, since the ones in the Window have had their
    // size set explicitly and would hide a wrong default.
    QCOMPARE(TLEDCheckBox().size(), QSize(113, 17));
    QCOMPARE(TLEDRadioButton().size(), QSize(113, 17));
    for (bool isRadio : {false, true}) {
        TRadioCheckBase* c = w.control(isRadio);
        // The attribute promises Qt that the control paints all of its area, so Qt does not clear
        // the background before a paint.
        QVERIFY(c->testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(c->TabStop());
        QVERIFY(!c->GetChecked());
        QVERIFY(!c->Pressed());
    }
    QCOMPARE(w.box->State(), cbUnchecked);
    QCOMPARE(w.radio->GroupIndex(), 0);
    // Connecting, showing and activating must not look like user input: the handlers have been in
    // place since before the form was shown.
    QVERIFY(w.log.isEmpty());
}

// The rule behind the table is that a real change of state raises one click, whoever causes it,
// and that setting the state already held raises none.
void tst_Toggler::checkBoxStates_data()
{
    QTest::addColumn<TCheckBoxState>("from");
    QTest::addColumn<Action>("action");
    QTest::addColumn<TCheckBoxState>("to");
    QTest::addColumn<int>("clicks");
    const Action toggle = [](TRadioCheckBase& c) { c.Toggle(); };
    const Action checkOn = [](TRadioCheckBase& c) { c.SetChecked(true); };
    const Action checkOff = [](TRadioCheckBase& c) { c.SetChecked(false); };
    // The downcast holds because checkBoxStates runs these actions on the check box alone; a radio
    // button has no such state to set.
    const Action gray = [](TRadioCheckBase& c) { static_cast<TCheckBoxBase&>(c).SetState(cbGrayed); };
    const Action same = [](TRadioCheckBase& c) {
        auto& box = static_cast<TCheckBoxBase&>(c);
        box.SetState(box.State());
    };
    QTest::newRow("unchecked, toggle") << cbUnchecked << toggle << cbChecked << 1;
    QTest::newRow("unchecked, on") << cbUnchecked << checkOn << cbChecked << 1;
    QTest::newRow("unchecked, off") << cbUnchecked << checkOff << cbUnchecked << 0;
    QTest::newRow("checked, toggle") << cbChecked << toggle << cbUnchecked << 1;
    QTest::newRow("checked, on") << cbChecked << checkOn << cbChecked << 0;
    QTest::newRow("checked, off") << cbChecked << checkOff << cbUnchecked << 1;
    QTest::newRow("checked, grayed") << cbChecked << gray << cbGrayed << 1;
    QTest::newRow("grayed, toggle") << cbGrayed << toggle << cbChecked << 1;
    QTest::newRow("grayed, on") << cbGrayed << checkOn << cbChecked << 1;
    // GetChecked is false both before and after, yet the state changes and a click is due. A
    // control that compared just the checked flag would stay grayed here.
    QTest::newRow("grayed, off") << cbGrayed << checkOff << cbUnchecked << 1;
    QTest::newRow("grayed, same state") << cbGrayed << same << cbGrayed << 0;
}

void tst_Toggler::checkBoxStates()
{
    QFETCH(TCheckBoxState, from);
    QFETCH(Action, action);
    Window w;
    w.box->SetState(from);
    // Grayed reads as not checked: only cbChecked makes GetChecked true.
    QCOMPARE(w.box->GetChecked(), from == cbChecked);
    // Setting the start state may itself raise a click, as it does for checked and grayed. Without
    // the clear, the row "checked, off" would count 2 clicks instead of 1.
    w.log.clear();
    action(*w.box);
    QTEST(w.box->State(), "to");
    QTEST(int(w.log.count("click")), "clicks");
}

// Each row names a control, its start state, a gesture, and the end state and full event log that
// the gesture must give.
void tst_Toggler::mouse_data()
{
    QTest::addColumn<bool>("isRadio");
    QTest::addColumn<bool>("startChecked");
    QTest::addColumn<Action>("gesture");
    QTest::addColumn<bool>("endChecked");
    QTest::addColumn<QStringList>("log");
    const Action click = [](TRadioCheckBase& c) { QTest::mouseClick(&c, Qt::LeftButton, {}, inside); };
    // As the window system delivers it: press and release, then the
    // second press as a double click only, and its release.
    const Action doubleClick = [](TRadioCheckBase& c) {
        QTest::mouseClick(&c, Qt::LeftButton, {}, inside);
        QTest::mouseDClick(&c, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(&c, Qt::LeftButton, {}, inside);
    };
    // Pressed follows the pointer while the button is held, and the release counts as a click only
    // if it comes inside. A failing QVERIFY in a gesture leaves just the lambda; mouse() still
    // goes on to its own checks.
    const Action dragOut = [](TRadioCheckBase& c) {
        QTest::mousePress(&c, Qt::LeftButton, {}, inside);
        QVERIFY(c.Pressed());
        QTest::mouseMove(&c, outside);
        QVERIFY(!c.Pressed());
        QTest::mouseRelease(&c, Qt::LeftButton, {}, outside);
        QVERIFY(!c.Pressed());
    };
    // Leaving the control does not end the gesture: coming back with the button still held presses
    // it again, and the release then clicks.
    const Action dragOutAndBack = [](TRadioCheckBase& c) {
        QTest::mousePress(&c, Qt::LeftButton, {}, inside);
        QTest::mouseMove(&c, outside);
        QTest::mouseMove(&c, inside);
        QVERIFY(c.Pressed());
        QTest::mouseRelease(&c, Qt::LeftButton, {}, inside);
    };
    const Action rightClick = [](TRadioCheckBase& c) { QTest::mouseClick(&c, Qt::RightButton, {}, inside); };
    // The click comes between the two mouse events, so a handler of OnMouseUp already sees the new
    // state.
    const QStringList clicked{"down", "click", "up"};
    const QStringList unclicked{"down", "up"};
    QTest::newRow("box click") << false << false << click << true << clicked;
    QTest::newRow("box click off") << false << true << click << false << clicked;
    // The second press must count although it arrives as a double click. The box goes from
    // unchecked to checked and back, and the log holds down, click, up twice.
    QTest::newRow("box double click toggles twice")
        << false << false << doubleClick << false << (clicked + clicked);
    QTest::newRow("radio click") << true << false << click << true << clicked;
    QTest::newRow("radio click on checked") << true << true << click << true << unclicked;
    // The second press finds the button checked already, so the log is down, click, up, down, up.
    // A click on a radio button never turns it off.
    QTest::newRow("radio double click checks once")
        << true << false << doubleClick << true << (clicked + unclicked);
    QTest::newRow("box released outside") << false << false << dragOut << false << unclicked;
    QTest::newRow("radio released outside") << true << false << dragOut << false << unclicked;
    QTest::newRow("box dragged back in") << false << false << dragOutAndBack << true << clicked;
    // Other buttons are still reported through OnMouseDown and OnMouseUp, but change no state.
    QTest::newRow("box right click") << false << false << rightClick << false << unclicked;
    QTest::newRow("radio right click") << true << false << rightClick << false << unclicked;
}

void tst_Toggler::mouse()
{
    QFETCH(bool, isRadio);
    QFETCH(bool, startChecked);
    QFETCH(Action, gesture);
    Window w;
    TRadioCheckBase* c = w.control(isRadio);
    // Checking the control raises a click of its own, which is why the log is emptied before the
    // gesture.
    c->SetChecked(startChecked);
    w.log.clear();
    gesture(*c);
    QTEST(c->GetChecked(), "endChecked");
    // Compares the whole list, so a wrong order or an extra event fails as well as a missing one.
    QTEST(w.log, "log");
    QVERIFY(!c->Pressed());
}

void tst_Toggler::spaceBar_data()
{
    QTest::addColumn<bool>("isRadio");
    QTest::addColumn<Action>("keys");
    QTest::addColumn<int>("clicks");
    // The press of the space bar only shows the control as pressed; the state changes on the
    // release.
    const Action tap = [](TRadioCheckBase& c) {
        key(&c, QEvent::KeyPress, Qt::Key_Space);
        QVERIFY(c.Pressed());
        key(&c, QEvent::KeyRelease, Qt::Key_Space);
    };
    // Held down, the window system repeats both press and release; only
    // the last release is the key's.
    const Action held = [](TRadioCheckBase& c) {
        key(&c, QEvent::KeyPress, Qt::Key_Space);
        // None of the three repeated releases may click. Were they taken for real ones, the box
        // would log 4 clicks with the last release, not 1.
        for (int i = 0; i < 3; ++i) {
            key(&c, QEvent::KeyRelease, Qt::Key_Space, true);
            key(&c, QEvent::KeyPress, Qt::Key_Space, true);
        }
        QCOMPARE(c.GetChecked(), false);
        key(&c, QEvent::KeyRelease, Qt::Key_Space);
    };
    // Pressing a second key drops the pending press, so the later release of the space bar finds
    // nothing to complete.
    const Action cancelled = [](TRadioCheckBase& c) {
        key(&c, QEvent::KeyPress, Qt::Key_Space);
        key(&c, QEvent::KeyPress, Qt::Key_A);
        QVERIFY(!c.Pressed());
        key(&c, QEvent::KeyRelease, Qt::Key_A);
        key(&c, QEvent::KeyRelease, Qt::Key_Space);
    };
    // This happens when the space bar went down in another control and the focus moved before it
    // came up.
    const Action releaseOnly = [](TRadioCheckBase& c) { key(&c, QEvent::KeyRelease, Qt::Key_Space); };
    for (bool isRadio : {false, true}) {
        const char* kind = isRadio ? "radio" : "box";
        QTest::addRow("%s space", kind) << isRadio << tap << 1;
        QTest::addRow("%s space held", kind) << isRadio << held << 1;
        QTest::addRow("%s space, another key", kind) << isRadio << cancelled << 0;
        QTest::addRow("%s release without press", kind) << isRadio << releaseOnly << 0;
    }
}

void tst_Toggler::spaceBar()
{
    QFETCH(bool, isRadio);
    QFETCH(Action, keys);
    Window w;
    TRadioCheckBase* c = w.control(isRadio);
    keys(*c);
    QTEST(int(w.log.count("click")), "clicks");
    // Every row starts unchecked and clicks at most once, so the control ends checked exactly when
    // a click was logged.
    QCOMPARE(c->GetChecked(), w.log.contains("click"));
    QVERIFY(!c->Pressed());
}

void tst_Toggler::keyUpsOtherThanSpaceReachOnKeyUp()
{
    Window w;
    key(w.box, QEvent::KeyPress, Qt::Key_Space);
    key(w.box, QEvent::KeyRelease, Qt::Key_Space);
    key(w.box, QEvent::KeyPress, Qt::Key_B);
    key(w.box, QEvent::KeyRelease, Qt::Key_B);
    // The release of the space bar shows up as "click" and not as "keyup 32", whereas the B key,
    // 66, gives both its keydown and its keyup.
    QCOMPARE(w.log, QStringList({QString("keydown %1").arg(Qt::Key_Space), "click",
                                 QString("keydown %1").arg(Qt::Key_B),
                                 QString("keyup %1").arg(Qt::Key_B)}));
}

// Buttons exclude each other only if they share both the parent and the group index. Here first
// and second do; third differs by index and elsewhere by parent.
void tst_Toggler::radioGroups()
{
    QWidget parent;
    QWidget otherParent;
    auto* first = new TLEDRadioButton(&parent);
    auto* second = new TLEDRadioButton(&parent);
    auto* third = new TLEDRadioButton(&parent);
    auto* elsewhere = new TLEDRadioButton(&otherParent);
    third->SetGroupIndex(1);
    second->SetChecked(true);
    third->SetChecked(true);
    elsewhere->SetChecked(true);
    QStringList clicks;
    // Connected after the three buttons were checked, so those clicks are not collected.
    for (auto* b : {first, second, third, elsewhere})
        connect(b, &TTogglerBase::OnClick, [&clicks, b] { clicks << b->objectName(); });
    // The others keep an empty name. A click from second as it is turned off would add an empty
    // entry and fail the comparison below.
    first->setObjectName("first");
    first->SetChecked(true);
    QVERIFY(first->GetChecked());
    QVERIFY(!second->GetChecked());
    QVERIFY(third->GetChecked());
    QVERIFY(elsewhere->GetChecked());
    QCOMPARE(clicks, QStringList{"first"});
    // Turning a button off touches no other button and raises nothing.
    first->SetChecked(false);
    QVERIFY(!second->GetChecked());
    QCOMPARE(clicks, QStringList{"first"});
}

// With no parent there are no siblings to turn off, and checking must still work. The second call
// changes nothing and so raises no click.
void tst_Toggler::radioWithoutParent()
{
    TLEDRadioButton lone;
    int clicks = 0;
    connect(&lone, &TTogglerBase::OnClick, [&] { ++clicks; });
    lone.SetChecked(true);
    lone.SetChecked(true);
    QVERIFY(lone.GetChecked());
    QCOMPARE(clicks, 1);
}

void tst_Toggler::groupIndexChange()
{
    QWidget parent;
    auto* a = new TLEDRadioButton(&parent);
    auto* b = new TLEDRadioButton(&parent);
    auto* c = new TLEDRadioButton(&parent);
    // Three separate groups, 0, 1 and 2, allow a and b to be checked together before any button
    // moves.
    b->SetGroupIndex(1);
    c->SetGroupIndex(2);
    a->SetChecked(true);
    b->SetChecked(true);
    // An unchecked button changes no state by moving.
    c->SetGroupIndex(1);
    QVERIFY(a->GetChecked() && b->GetChecked() && !c->GetChecked());
    // A checked one turns off the checked button of its new group.
    a->SetGroupIndex(1);
    QVERIFY(a->GetChecked());
    QVERIFY(!b->GetChecked());
}

void tst_Toggler::tabStopFollowsChecked()
{
    QWidget parent;
    auto* a = new TLEDRadioButton(&parent);
    auto* b = new TLEDRadioButton(&parent);
    auto* untouched = new TLEDRadioButton(&parent);
    // Alone in its group, it must keep the tab stop it was built with while the checks move
    // between a and b in group 0.
    untouched->SetGroupIndex(5);
    a->SetChecked(true);
    QVERIFY(a->TabStop());
    b->SetChecked(true);
    QVERIFY(b->TabStop());
    QVERIFY(!a->TabStop());
    QVERIFY(untouched->TabStop());
    // Without a tab stop the button still takes the focus by a click.
    QCOMPARE(a->focusPolicy(), Qt::ClickFocus);
}

void tst_Toggler::accelerator_data()
{
    QTest::addColumn<bool>("isRadio");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("box, letter") << false << "&Hints" << int(Qt::Key_H) << 1;
    QTest::newRow("box, inner letter") << false << "Stay on &Top" << int(Qt::Key_T) << 1;
    QTest::newRow("radio, letter") << true << "&Digital" << int(Qt::Key_D) << 1;
    QTest::newRow("other letter") << false << "&Hints" << int(Qt::Key_I) << 0;
    QTest::newRow("no ampersand") << false << "Hints" << int(Qt::Key_H) << 0;
    // A doubled ampersand stands for a literal one, so the B after it is plain text.
    QTest::newRow("doubled ampersand marks nothing") << false << "A&&B" << int(Qt::Key_B) << 0;
}

void tst_Toggler::accelerator()
{
    QFETCH(bool, isRadio);
    QFETCH(QString, caption);
    QFETCH(int, key);
    Window w;
    TRadioCheckBase* c = w.control(isRadio);
    // The focus starts on the other control, so it can be on this one at the end only if the
    // accelerator brought it there.
    w.control(!isRadio)->setFocus();
    c->setCaption(caption);
    // Sent to the form and not to the control: the form has to find the control whose caption
    // marks the key.
    QTest::keyClick(&w.form, Qt::Key(key), Qt::AltModifier);
    QTEST(int(w.log.count("click")), "clicks");
    QFETCH(int, clicks);
    QCOMPARE(c->hasFocus(), clicks == 1);
}

void tst_Toggler::acceleratorNeedsAControlThatCanTakeTheFocus()
{
    Window w;
    w.box->setCaption("&Hints");
    QVERIFY(w.box->CanFocus());
    // The lower case h matches the capital in the caption, and the result tells that the control
    // took the character.
    QVERIFY(w.box->DialogChar('h'));
    QCOMPARE(w.log, QStringList{"click"});

    auto* panel = new QWidget(&w.form);
    auto* hidden = new TLEDCheckBox(panel);
    hidden->setCaption("&Hints");
    // Hides the parent and not the check box itself, so CanFocus has to take the ancestors into
    // account.
    panel->hide();
    QVERIFY(!hidden->CanFocus());
    QVERIFY(!hidden->DialogChar('H'));
    w.box->setEnabled(false);
    QVERIFY(!w.box->DialogChar('H'));
    QVERIFY(!hidden->GetChecked());
    // Still checked from the first DialogChar: the refused one on the disabled box did not toggle
    // it back.
    QVERIFY(w.box->GetChecked());

    // Visible and enabled, but a top-level widget outside any form, which is enough for CanFocus
    // to refuse.
    TLEDCheckBox orphan;
    orphan.setCaption("&Hints");
    orphan.show();
    QVERIFY(!orphan.CanFocus());
}

void tst_Toggler::arrowKeysCheckTheButtonTheyFocus()
{
    TForm form;
    form.setClientSize(100, 100);
    auto* box = new TLEDCheckBox(&form);
    auto* a = new TLEDRadioButton(&form);
    auto* b = new TLEDRadioButton(&form);
    a->move(0, 20);
    b->move(0, 40);
    a->SetChecked(true);
    form.show();
    QApplication::setActiveWindow(&form);
    box->setFocus();
    QVERIFY(box->hasFocus());
    // The Tab key focuses the radio button and checks nothing.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(a->hasFocus());
    QTest::keyClick(a, Qt::Key_Down);
    QVERIFY(b->hasFocus());
    QVERIFY(b->GetChecked());
    QVERIFY(!a->GetChecked());
    // Round from the last control of the parent to the first, then on.
    QTest::keyClick(b, Qt::Key_Down);
    QVERIFY(box->hasFocus());
    // An arrow key checks a radio button that it reaches, but a check box just receives the focus.
    QVERIFY(!box->GetChecked());
    QTest::keyClick(box, Qt::Key_Up);
    QVERIFY(b->hasFocus());
    // Left steps backwards as Up does. Reaching a checks it, and its group then turns b off.
    QTest::keyClick(b, Qt::Key_Left);
    QVERIFY(a->hasFocus());
    QVERIFY(a->GetChecked());
    QVERIFY(!b->GetChecked());
}

void tst_Toggler::nestedOnClick()
{
    Window w;
    // Checked before the handler is connected, so this change is not among the runs counted.
    w.box->SetChecked(true);
    int depth = 0;
    int deepest = 0;
    int runs = 0;
    connect(w.box, &TTogglerBase::OnClick, [&] {
        ++runs;
        ++depth;
        deepest = std::max(deepest, depth);
        // The mouse click unchecks the box and starts run 1 at depth 1. Checking it again here
        // changes the state and starts run 2 at depth 2, where the same call finds the box checked
        // and raises nothing. That ends the recursion with 2 runs and the box checked.
        w.box->SetChecked(true);
        --depth;
    });
    QTest::mouseClick(w.box, Qt::LeftButton, {}, inside);
    QVERIFY(w.box->GetChecked());
    QCOMPARE(runs, 2);
    QCOMPARE(deepest, 2);
}

void tst_Toggler::accessibility()
{
    Window w;
    w.box->setCaption("Memo &Colour");
    w.radio->setCaption("Digital");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.box);
    QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(w.radio);
    QVERIFY(box && radio);
    QCOMPARE(box->role(), QAccessible::CheckBox);
    QCOMPARE(radio->role(), QAccessible::RadioButton);
    // Assistive tools get the caption without its accelerator mark.
    QCOMPARE(box->text(QAccessible::Name), QString("Memo Colour"));
    QCOMPARE(radio->text(QAccessible::Name), QString("Digital"));
    QVERIFY(box->state().checkable);
    QVERIFY(!box->state().checked);
    w.box->SetState(cbGrayed);
    QVERIFY(!box->state().checked);
    // Grayed is reported as mixed and not as checked, so the two flags are never set together
    // here.
    QVERIFY(box->state().checkStateMixed);
    w.box->SetState(cbChecked);
    QVERIFY(box->state().checked);
    QVERIFY(!box->state().checkStateMixed);
    QVERIFY(!radio->state().checked);
    // Toggles through the accessibility interface as a screen reader would, without mouse or key
    // events.
    radio->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(w.radio->GetChecked());
    QVERIFY(radio->state().checked);
}

QTEST_MAIN(tst_Toggler)
#include "tst_toggler.moc"
