// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "ModalHelper.h"
#include "PinNoteFixture.h"

#include "main/FSpdBar.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"
#include "platform/TSpinButton.h"
#include "platform/TTabSet.h"
#include "prefs/core/USetFile.h"

#include <QTest>

class tst_Keyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabKeys_data();
    void tabKeys();
    void focusMarkOnTheStrip();
    void characterTypedOnTheStripGoesToTheNote();
    void contextKeysOpenTheBarAndEscapeClosesIt_data();
    void contextKeysOpenTheBarAndEscapeClosesIt();
    void undoBringsBackAClearedPage();
    void undoDoesNotReachAnotherPage();
};

namespace {
// Returns null if the window does not become active in time, so callers check the result before
// they send keys. The explicit move is needed because the conditional expression would otherwise
// copy the unique_ptr, which cannot be copied.
std::unique_ptr<TPinNoteForm> shownForm(PinNoteFixture& fx)
{
    auto f = fx.form();
    f->show();
    f->activateWindow();
    return QTest::qWaitForWindowActive(f.get()) ? std::move(f) : nullptr;
}
} // namespace

// From and to are page indexes: Alt+5 leads to 4. The paging keys go round through all eight
// pages, from 7 to 0 and from 0 to 7.
void tst_Keyboard::tabKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("onStrip"); // pressed with the focus on the tab strip
    QTest::addColumn<int>("to");
    // Keys and modifiers are stored as plain int, and the test converts them back to Qt's types.
    const int ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    QTest::newRow("Ctrl+PgDn: 1 to 2") << 0 << int(Qt::Key_PageDown) << ctrl << false << 1;
    QTest::newRow("Ctrl+PgDn on the strip") << 2 << int(Qt::Key_PageDown) << ctrl << true << 3;
    QTest::newRow("Ctrl+PgDn: 7 to ***") << 6 << int(Qt::Key_PageDown) << ctrl << false << 7;
    QTest::newRow("Ctrl+PgDn: *** round to 1") << 7 << int(Qt::Key_PageDown) << ctrl << false << 0;
    QTest::newRow("Ctrl+PgUp: 3 to 2") << 2 << int(Qt::Key_PageUp) << ctrl << false << 1;
    QTest::newRow("Ctrl+PgUp: 1 round to ***") << 0 << int(Qt::Key_PageUp) << ctrl << false << 7;
    QTest::newRow("Alt+1 from ***") << 7 << int(Qt::Key_1) << alt << false << 0;
    QTest::newRow("Alt+5") << 0 << int(Qt::Key_5) << alt << false << 4;
    QTest::newRow("Alt+7 on the strip") << 1 << int(Qt::Key_7) << alt << true << 6;
    QTest::newRow("Alt+8: ***") << 3 << int(Qt::Key_8) << alt << false << 7;
}

void tst_Keyboard::tabKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, onStrip);
    QFETCH(int, to);
    PinNoteFixture fx;
    // Each page gets a text of its own, so the lines shown later tell which file was loaded.
    for (int i = 1; i <= 7; ++i)
        fx.write(QStringLiteral("MEMO%1.TXT").arg(i), "page " + QByteArray::number(i) + "\r\n");
    auto f = shownForm(fx);
    QVERIFY(f);
    f->TabSet->setTabIndex(from);
    // Leaves an unsaved change on the page, which the key has to save. The " ***" page hides the
    // memo, so nothing is typed there.
    if (from < 7)
        QTest::keyClicks(f->Memo, "x");
    // Without onStrip the key goes to whatever has the focus after the change of page, which need
    // not be the memo when the start is index 7.
    QWidget* target = onStrip ? static_cast<QWidget*>(f->TabSet) : QApplication::focusWidget();
    if (onStrip)
        f->TabSet->setFocus();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f->TabSet->TabIndex(), to);
    QCOMPARE(f->currentPage(), to);
    QCOMPARE(f->Memo->isHidden(), to == 7);
    if (to < 7)
        QCOMPARE(f->Memo->lines(), QStringList{QStringLiteral("page %1").arg(to + 1)});
    // The page left was saved, as by a click on the tab.
    if (from < 7)
        QCOMPARE(fx.read(QStringLiteral("MEMO%1.TXT").arg(from + 1)),
                 "xpage " + QByteArray::number(from + 1) + "\r\n");
    // Saving must clear the mark of a change, and loading the next page must not set it again.
    QVERIFY(!f->isModified());
}

// Grabs the strip twice, with the same tab selected and only the focus different, so each pixel
// that differs belongs to the focus mark.
void tst_Keyboard::focusMarkOnTheStrip()
{
    PinNoteFixture fx;
    auto f = shownForm(fx);
    QVERIFY(f);
    f->TabSet->setTabIndex(2);
    f->Memo->setFocus();
    const QImage unfocused = f->TabSet->grab().toImage();
    f->TabSet->setFocus();
    QVERIFY(f->TabSet->hasFocus());
    const QImage focused = f->TabSet->grab().toImage();
    // The mark lies inside the selected tab alone, and is drawn in black.
    QRect changed;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                // Grows a rectangle around the differing pixels, starting from an empty one.
                changed |= QRect(x, y, 1, 1);
                QCOMPARE(QColor(focused.pixel(x, y)), QColor(Qt::black));
            }
    // Without this a mark that is not drawn at all would go unnoticed, as the loop would have
    // nothing to check.
    QVERIFY(!changed.isEmpty());
    // tabRight() is the last column that belongs to the tab, hence the + 1. The rectangle leaves
    // out the top row of the strip and its two lowest ones.
    const QRect tab(f->TabSet->tabLeft(2), 1, f->TabSet->tabRight(2) - f->TabSet->tabLeft(2) + 1,
                    f->TabSet->height() - 3);
    QVERIFY2(tab.contains(changed), qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                                   .arg(changed.x()).arg(changed.y())
                                                   .arg(changed.width()).arg(changed.height())));
}

void tst_Keyboard::characterTypedOnTheStripGoesToTheNote()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "note\r\n");
    auto f = shownForm(fx);
    QVERIFY(f);
    f->TabSet->setFocus();
    // The first letter moves the focus to the memo, but keyClicks goes on sending to the strip, so
    // the later characters must be passed on too. They land at the start of the text, giving "ab
    // note".
    QTest::keyClicks(f->TabSet, "ab ");
    QVERIFY(f->Memo->hasFocus());
    QCOMPARE(f->Memo->lines(), QStringList{"ab note"});
    QVERIFY(f->isModified());
    // The arrows still move along the tabs; on " ***" a letter goes nowhere.
    f->TabSet->setFocus();
    QTest::keyClick(f->TabSet, Qt::Key_Right);
    QCOMPARE(f->currentPage(), 1);
    f->TabSet->setTabIndex(7);
    f->TabSet->setFocus();
    QTest::keyClicks(f->TabSet, "c");
    // With no note to write to, the letter must not move the focus either.
    QVERIFY(f->TabSet->hasFocus());
    f->TabSet->setTabIndex(0);
    // Page 1 has been left and loaded again: the earlier typing was kept and the "c" did not get
    // in.
    QCOMPARE(f->Memo->lines(), QStringList{"ab note"});
}

void tst_Keyboard::contextKeysOpenTheBarAndEscapeClosesIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

void tst_Keyboard::contextKeysOpenTheBarAndEscapeClosesIt()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "one two\r\n");
    auto f = shownForm(fx);
    QVERIFY(f);
    // Selects "one", from position 0 to 3. The selection is what makes Cut available in the bar.
    QTextCursor c = f->Memo->textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    f->Memo->setTextCursor(c);
    // Starts from a value other than 0, so that the 0 awaited below can only come from the bar's
    // run.
    ClipboardAction = 9;
    bool cutEnabled = false;
    bool closedByEscape = false;
    // Set up before the key is sent, since it has to act inside the bar's own modal loop. It only
    // notes its findings; they are checked after the bar has closed.
    whenModal<TSpeedBar>([&](TSpeedBar* bar) {
        cutEnabled = bar->CutBtn->isEnabled();
        QTest::keyClick(bar, Qt::Key_Escape);
        closedByEscape = !bar->isVisible();
        // If Escape did not work, the bar is closed here, so that the test fails at a check and
        // does not hang in the modal loop.
        if (!closedByEscape)
            bar->close();
    });
    QTest::keyClick(f->Memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(ClipboardAction, 0);
    QVERIFY(closedByEscape);
    QVERIFY(cutEnabled); // the bar of a right click on this selection
    // Closing by Escape must change nothing: the text, the selection and the unmodified state are
    // as before.
    QCOMPARE(f->Memo->toPlainText(), QStringLiteral("one two\n"));
    QCOMPARE(f->Memo->selStart(), 0);
    QCOMPARE(f->Memo->selEnd(), 3);
    QVERIFY(!f->isModified());
}

void tst_Keyboard::undoBringsBackAClearedPage()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "one\r\ntwo\r\nthree\r\nfour\r\n");
    auto f = shownForm(fx);
    QVERIFY(f);
    // Otherwise the click would open the confirmation dialog, which waits for an answer.
    Settings->ConfirmClear = false;
    QTest::keyClicks(f->Memo, "x");
    f->ClearButton->click();
    QCOMPARE(f->Memo->lineCount(), 0);
    // An empty note has nothing to scroll, so the spin control is hidden; it must come back along
    // with the text.
    QVERIFY(f->SpinBtn->isHidden());
    QTest::keyClick(f->Memo, Qt::Key_Z, Qt::ControlModifier);
    // One step: the whole text as it was just before the clear.
    QCOMPARE(f->Memo->lines(), (QStringList{"xone", "two", "three", "four"}));
    QVERIFY(f->isModified());
    QVERIFY(!f->SpinBtn->isHidden());
    // The next save point saves what the page then holds.
    f->TabSet->setTabIndex(1);
    // The file holds the restored text, with the "x" typed before the clear.
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("xone\r\ntwo\r\nthree\r\nfour\r\n"));
    f->TabSet->setTabIndex(0);
    QCOMPARE(f->Memo->lines(), (QStringList{"xone", "two", "three", "four"}));
}

// Clears page 1 and tries undo after each change of page. On page 2 it must not bring in "one",
// and back on page 1 it must not revive it, as the undo history ends when a page is left.
void tst_Keyboard::undoDoesNotReachAnotherPage()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "one\r\n");
    fx.write("MEMO2.TXT", "two\r\n");
    auto f = shownForm(fx);
    QVERIFY(f);
    Settings->ConfirmClear = false;
    f->ClearButton->click();
    f->TabSet->setTabIndex(1);
    QTest::keyClick(f->Memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Memo->lines(), QStringList{"two"});
    f->TabSet->setTabIndex(0);
    QTest::keyClick(f->Memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Memo->lineCount(), 0);
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray());
}

// Creates the QApplication that widgets, focus and key events need.
QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
