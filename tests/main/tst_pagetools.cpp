// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileSizeLimit.h"
#include "ModalHelper.h"
#include "PinNoteFixture.h"

#include "main/FConfDlg.h"
#include "main/FSpdBar.h"
#include "platform/Hints.h"
#include "platform/Stacking.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"
#include "platform/TSpinButton.h"
#include "platform/TTabSet.h"
#include "prefs/core/USetFile.h"

#include <QClipboard>
#include <QLabel>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>


// Drives the note window's tab strip, clear button, clipboard bar and scroll buttons against note
// files in a directory the fixture provides. A test writes MEMO files first, then builds the form,
// which loads them, and afterwards checks the editor, the form's page state and the files against
// each other. Tab index 0 to 6 stands for a note page and 7 for the "***" page, so index 1 goes
// with MEMO2.TXT. Dialogs are modal and block the call that opens them, so their handler has to be
// armed with whenModal before that call. Globals such as Settings, MemoColor and ClipboardAction
// are shared with the code under test.
class tst_PageTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void starPageAndNotePageStates();
    void sameTabDoesNothing();
    void leavingSavesOnlyChangedPages();
    void failedSaveUndoesTheSwitch();
    void pointerRanges_data();
    void pointerRanges();
    void pressAndSlideSelectsEachTab();
    void clearButton_data();
    void clearButton();
    void clearButtonOnEmptyEditorOnlyFocuses();
    void clearedPageIsWrittenEmpty();
    void confirmDialogLayout();
    void clipboardBar_data();
    void clipboardBar();
    void clipboardBarCutCopyDisabledWithoutSelection();
    void clipboardBarHints_data();
    void clipboardBarHints();
    void clipboardBarMakesWindowTopmostWhileShown();
    void leftPressShowsNoBar();
    void spinButtonsScrollByLines();
    void spinButtonRepeatsWhileHeld();
};

namespace {
// Builds a page of n numbered lines, each closed by CRLF as the form itself writes them: lines(2)
// gives "1\r\n2\r\n". With n below 1 the result is empty.
QByteArray lines(int n)
{
    QByteArray out;
    for (int i = 1; i <= n; ++i)
        out += QByteArray::number(i) + "\r\n";
    return out;
}
} // namespace

// Walks from a long note page to "***", on to an empty note page and back, checking at each stop
// which controls are enabled, hidden and focused.
void tst_PageTools::starPageAndNotePageStates()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", lines(10));
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // Ten lines bring the spin control up. Without this check its absence on the next page would
    // prove nothing.
    QVERIFY(!f->SpinBtn->isHidden());

    f->TabSet->setTabIndex(7);
    QCOMPARE(f->currentPage(), 7);
    QVERIFY(f->OptionsButton->isEnabled());
    QVERIFY(f->InfoButton->isEnabled());
    QVERIFY(f->AuthorsButton->isEnabled());
    QVERIFY(!f->ClearButton->isEnabled());
    QVERIFY(f->Memo->isHidden());
    QVERIFY(f->SpinBtn->isHidden()); // even after a long page
    QCOMPARE(f->TabSet->SelectedColor(), clActiveCaption);
    QCOMPARE(f->color(), clActiveCaption);
    QCOMPARE(QApplication::focusWidget(), f->Panel1);

    // A colour change reaches strip and window when a note page is shown.
    const auto restoreColor = qScopeGuard([old = MemoColor] { MemoColor = old; });
    // Set while "***" is showing, so nothing but the coming switch to a note page can carry the
    // new colour to strip and window. The guard puts the global back even when a check returns
    // early.
    MemoColor = clAqua;
    f->TabSet->setTabIndex(1);
    QCOMPARE(f->currentPage(), 1);
    QVERIFY(!f->OptionsButton->isEnabled());
    QVERIFY(!f->InfoButton->isEnabled());
    QVERIFY(!f->AuthorsButton->isEnabled());
    QVERIFY(f->ClearButton->isEnabled());
    QVERIFY(!f->Memo->isHidden());
    QVERIFY(f->Memo->hasFocus());
    QVERIFY(f->SpinBtn->isHidden()); // page 2 is empty
    QCOMPARE(f->TabSet->SelectedColor(), clAqua);
    QCOMPARE(f->color(), clAqua);
    QCOMPARE(f->Memo->color(), clYellow); // the editor's own colour stays

    // Page 1 comes back with all its lines, and the spin control is worked out anew for them
    // rather than left as the empty page had it.
    f->TabSet->setTabIndex(0);
    QVERIFY(!f->SpinBtn->isHidden());
    QCOMPARE(f->Memo->lineCount(), 10);
}

// Covers two layers: the strip must not signal a tab that is already selected, and the form's
// handler must do nothing if it is called all the same.
void tst_PageTools::sameTabDoesNothing()
{
    PinNoteFixture fx;
    auto f = fx.form();
    QTest::keyClicks(f->Memo, "typed");
    QSignalSpy clicks(f->TabSet, &TTabSet::OnClick);
    f->TabSet->setTabIndex(0);
    QCOMPARE(clicks.count(), 0);
    // Calling the handler directly gets past the strip's own check. A handler that treated this as
    // leaving the page would save "typed" and clear the modified state, which the next two checks
    // would show.
    f->TabSetClick();
    QVERIFY(f->isModified());
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray());
    QCOMPARE(f->Memo->toPlainText(), QStringLiteral("typed"));
}

// Uses line endings to detect writes. The form saves with CRLF, so a file that still ends in a
// bare LF was not rewritten.
void tst_PageTools::leavingSavesOnlyChangedPages()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "lf only\n");
    fx.write("MEMO2.TXT", "two\n");
    auto f = fx.form();
    f->TabSet->setTabIndex(1); // page 1 unchanged: its LF stays
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("lf only\n"));
    QTest::keyClicks(f->Memo, "2");
    f->TabSet->setTabIndex(7); // leaving a changed page for " ***"
    // The cursor stands at the start of a freshly shown page, hence "2" before "two". The CRLF
    // shows that the whole page was written anew.
    QCOMPARE(fx.read("MEMO2.TXT"), QByteArray("2two\r\n"));
    f->TabSet->setTabIndex(1); // back: from memory, clean
    QVERIFY(!f->isModified());
    QCOMPARE(f->Memo->lines(), QStringList{"2two"});
}

// A switch saves the page being left before the new one is shown. If that save fails, the user has
// to stay on the old page with the typed text, otherwise the text would be lost.
void tst_PageTools::failedSaveUndoesTheSwitch()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "keep\r\n");
    fx.write("MEMO2.TXT", "other\r\n");
    auto f = fx.form();
    QTest::keyClicks(f->Memo, "changed ");
    {
        // The limit lasts only for this block. "changed keep" with its CRLF is 14 bytes, well past
        // 4, so the save cannot succeed.
        FileSizeLimit small{4};
        f->TabSet->setTabIndex(1);
    }

    QCOMPARE(fx.errors, QStringList{"PinNote: Stream write error: " + fx.dir.filePath("MEMO1.TXT") + ": File too large"});
    // The strip had already moved to index 1 when the save failed, so it has to be set back as
    // well. Strip and form would otherwise disagree about the current page.
    QCOMPARE(f->TabSet->TabIndex(), 0);
    QCOMPARE(f->currentPage(), 0);
    QVERIFY(f->isModified());
    QCOMPARE(f->Memo->lines(), QStringList{"changed keep"});
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("keep\r\n"));
    // Once the disk takes it again, the switch goes through.
    f->TabSet->setTabIndex(1);
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("changed keep\r\n"));
    QCOMPARE(f->Memo->lines(), QStringList{"other"});
}

// The note tabs are 18 pixels wide and start at x 10, so the index is (x - 10) / 18 rounded down:
// 27 gives 17 / 18 = 0, 28 gives 1 and 135 gives 125 / 18 = 6. The last range is wider and runs
// from 136 to 163. The rows sit on both sides of the edges.
void tst_PageTools::pointerRanges_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<Qt::KeyboardModifiers>("shift");
    QTest::addColumn<int>("tab"); // 3 where the strip starts: unchanged
    const Qt::MouseButtons left = Qt::LeftButton;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("x 9, left of the first range") << 9 << left << none << 3;
    QTest::newRow("x 10, tab 1") << 10 << left << none << 0;
    QTest::newRow("x 27, tab 1") << 27 << left << none << 0;
    QTest::newRow("x 28, tab 2") << 28 << left << none << 1;
    QTest::newRow("x 117, tab 6") << 117 << left << none << 5;
    QTest::newRow("x 118, tab 7") << 118 << left << none << 6;
    QTest::newRow("x 135, tab 7") << 135 << left << none << 6;
    QTest::newRow("x 136, ***") << 136 << left << none << 7;
    QTest::newRow("x 163, ***") << 163 << left << none << 7;
    QTest::newRow("x 164, right of the last range") << 164 << left << none << 3;
    // From here on x is 28, which picks tab 2 when the left button is held alone. A result of 3
    // therefore comes from the buttons or keys and not from the position.
    QTest::newRow("no button") << 28 << Qt::MouseButtons() << none << 3;
    QTest::newRow("right button") << 28 << Qt::MouseButtons(Qt::RightButton) << none << 3;
    QTest::newRow("left and right") << 28 << (left | Qt::RightButton) << none << 3;
    QTest::newRow("left and middle") << 28 << (left | Qt::MiddleButton) << none << 3;
    QTest::newRow("Shift") << 28 << left << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3;
    QTest::newRow("Ctrl") << 28 << left << Qt::KeyboardModifiers(Qt::ControlModifier) << 3;
    QTest::newRow("Alt") << 28 << left << Qt::KeyboardModifiers(Qt::AltModifier) << 3;
}

void tst_PageTools::pointerRanges()
{
    QFETCH(int, x);
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(Qt::KeyboardModifiers, shift);
    PinNoteFixture fx;
    auto f = fx.form();
    // No row expects index 3 as a hit, so finding 3 afterwards can only mean that the move was
    // ignored.
    f->TabSet->setTabIndex(3);
    f->TabSetMouseMove(buttons, shift, x, 40); // the height does not matter
    // QTEST compares with the named column of the current data row. The check after it makes sure
    // that the form followed the strip.
    QTEST(f->TabSet->TabIndex(), "tab");
    QCOMPARE(f->currentPage(), f->TabSet->TabIndex());
}

// Slides along the strip and back with the button held. Steps of 6 pixels touch a tab of 18 pixels
// about three times, yet it may be reported only once per visit.
void tst_PageTools::pressAndSlideSelectsEachTab()
{
    PinNoteFixture fx;
    for (int i = 1; i <= 7; ++i)
        fx.write(QStringLiteral("MEMO%1.TXT").arg(i), "page " + QByteArray::number(i) + "\r\n");
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QStringList seen;
    // Notes what the editor shows at the moment of the signal. The expected texts are those of the
    // new page, so the form must have finished switching before this slot runs.
    connect(f->TabSet, &TTabSet::OnClick, f.get(),
            [&] { seen << (f->Memo->isHidden() ? QStringLiteral("***") : f->Memo->lines().value(0)); });
    // x 15 lies in tab 1, which is already selected. The press adds nothing, which is why the
    // expected list begins with page 2.
    QTest::mousePress(f->TabSet, Qt::LeftButton, {}, QPoint(15, 9));
    for (int x = 15; x <= 160; x += 6)
        QTest::mouseMove(f->TabSet, QPoint(x, 30)); // below the strip
    for (int x = 160; x >= 12; x -= 6)
        QTest::mouseMove(f->TabSet, QPoint(x, 9));
    QTest::mouseRelease(f->TabSet, Qt::LeftButton, {}, QPoint(12, 9));
    QCOMPARE(seen, (QStringList{"page 2", "page 3", "page 4", "page 5", "page 6", "page 7", "***", "page 7",
                                "page 6", "page 5", "page 4", "page 3", "page 2", "page 1"}));
}

// "answer" says how the dialog is dismissed: a button name, a key name, or a single letter that is
// sent as a plain key press. It is unused when confirmation is off.
void tst_PageTools::clearButton_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("confirmation off") << false << "" << true;
    QTest::newRow("Yes") << true << "Yes" << true;
    QTest::newRow("Enter") << true << "Enter" << true;
    QTest::newRow("y, no Alt") << true << "y" << true;
    QTest::newRow("n, no Alt") << true << "n" << false;
    QTest::newRow("No") << true << "No" << false;
    QTest::newRow("Esc") << true << "Esc" << false;
    QTest::newRow("closed") << true << "Close" << false;
}

// Runs one way of answering the dialog per row, then checks that editor, stored page, spin control
// and modified state agree on whether the page was cleared.
void tst_PageTools::clearButton()
{
    QFETCH(bool, confirm);
    QFETCH(QString, answer);
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", lines(6));
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    Settings->ConfirmClear = confirm;
    // Changed without applying it, so the window is still topmost, as the next check confirms.
    // Only the click that follows can bring the stacking in line with the setting.
    Settings->StayOnTop = false;
    QVERIFY(isTopmost(f.get()));
    // No dialog result checked below is -1, so this value would give away a handler that never got
    // to its end.
    int result = -1;
    if (confirm) {
        // Must be armed before the click, because the click does not return until the dialog is
        // closed.
        whenModal<TConfirmDlg>([&](TConfirmDlg* d) {
            // The dialog may be shown before the window system has activated it.
            QTRY_COMPARE(QApplication::focusWidget(), d->YesBtn);
            if (answer == "Yes")
                d->YesBtn->click();
            else if (answer == "No")
                d->NoBtn->click();
            else if (answer == "Enter")
                QTest::keyClick(d, Qt::Key_Return);
            else if (answer == "Esc")
                QTest::keyClick(d, Qt::Key_Escape);
            else if (answer.size() == 1)
                QTest::keyClick(d->YesBtn, answer.at(0).toLatin1());
            else
                d->close();
            result = d->ModalResult();
        });
    }
    QVERIFY_MODAL(f->ClearButton->click());
    QFETCH(bool, cleared);
    // Closing the dialog gives mrCancel, while No, "n" and Esc give mrNo. Both leave the page
    // alone.
    if (confirm)
        QCOMPARE(result, cleared ? mrYes : answer == "Close" ? mrCancel : mrNo);
    QCOMPARE(f->Memo->lineCount(), cleared ? 0 : 6);
    QCOMPARE(f->page(0).size(), cleared ? 0 : 6);
    QCOMPARE(f->SpinBtn->isHidden(), cleared);
    QVERIFY(f->isModified() == cleared);
    QTRY_VERIFY(f->Memo->hasFocus());
    QVERIFY(!isTopmost(f.get())); // the stacking is applied again
}

// An empty editor has nothing to lose, so the button just gives the focus back. ConfirmClear is
// left at its default here, under which a page with any line at all is asked about.
void tst_PageTools::clearButtonOnEmptyEditorOnlyFocuses()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->ClearButton->setFocus();
    bool asked = false;
    // Armed ahead of the first click, which should open nothing, the handler is still there to
    // close the dialog of the second one.
    whenModal<TConfirmDlg>([&](TConfirmDlg* d) {
        asked = true;
        d->close();
    });
    f->ClearButton->click();
    QVERIFY(f->Memo->hasFocus());
    QVERIFY(!f->isModified());
    // One line break is one empty line: that page is cleared, after asking.
    QTest::keyClick(f->Memo, Qt::Key_Return);
    // A lone line break counts as one line, unlike an editor without any text, which counts as 0.
    QCOMPARE(f->Memo->lineCount(), 1);
    QVERIFY_MODAL(f->ClearButton->click());
    QVERIFY(asked);
}

// Clearing changes the page in memory only. The file follows at the next save point, here the
// switch to another tab.
void tst_PageTools::clearedPageIsWrittenEmpty()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "gone\r\n");
    auto f = fx.form();
    Settings->ConfirmClear = false;
    f->ClearButton->click();
    // The old text is still on disk right after the click.
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("gone\r\n"));
    f->TabSet->setTabIndex(2);
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray());
    f->TabSet->setTabIndex(0);
    // The empty page is a real state that survives the round trip: it returns with 0 lines and
    // unmodified, and the old text does not reappear.
    QCOMPARE(f->Memo->lineCount(), 0);
    QVERIFY(!f->isModified());
    f->TabSet->setTabIndex(7);
    QVERIFY(!f->ClearButton->isEnabled());
}

// The dialog is built but not shown, so the sizes and positions come from its construction alone,
// without any layout pass by the window system.
void tst_PageTools::confirmDialogLayout()
{
    PinNoteFixture fx;
    auto f = fx.form();
    TConfirmDlg d(f.get());
    QCOMPARE(d.windowTitle(), QStringLiteral("Confirm"));
    QCOMPARE(d.size(), QSize(285, 114));
    QVERIFY(isTopmost(&d));
    QCOMPARE(d.Label1->text(), QStringLiteral("Clear current Memo. Are you sure?"));
    QCOMPARE(d.Label1->geometry(), QRect(51, 24, 214, 31));
    QCOMPARE(d.Image1->geometry(), QRect(3, 24, 34, 34));
    QCOMPARE(d.YesBtn->geometry(), QRect(48, 77, 77, 27));
    QCOMPARE(d.NoBtn->geometry(), QRect(144, 77, 77, 27));
    QCOMPARE(d.YesBtn->text(), QStringLiteral("&Yes"));
    QCOMPARE(d.NoBtn->text(), QStringLiteral("&No"));
    QVERIFY(d.YesBtn->glyph(false) != d.YesBtn->glyph(true));
}

// The editor holds "one two three" with "two" selected. Cutting it leaves the blanks on both
// sides, hence the two spaces in "one  three". Closing the bar must leave the same action, 0, as
// its return button.
void tst_PageTools::clipboardBar_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");       // the editor afterwards
    QTest::addColumn<QString>("clipboard");  // afterwards
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("action");
    QTest::newRow("cut") << "CutBtn" << "one  three" << "two" << true << 1;
    QTest::newRow("copy") << "CopyBtn" << "one two three" << "two" << false << 2;
    QTest::newRow("paste") << "PasteBtn" << "one pasted three" << "pasted" << true << 3;
    QTest::newRow("select all") << "SelectAllBtn" << "one two three" << "before" << false << 4;
    QTest::newRow("return to memo") << "CancelBtn" << "one two three" << "before" << false << 0;
    QTest::newRow("closed") << "" << "one two three" << "before" << false << 0;
}

// Opens the bar over a known selection and presses one button, found by its object name, or closes
// the bar when the name is empty.
void tst_PageTools::clipboardBar()
{
    QFETCH(QString, button);
    QFETCH(QString, clipboard);
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "one two three\r\n");
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // The clipboard outlives a single row, so it gets a known text first. "before" remaining
    // afterwards shows that the button did not touch it.
    QGuiApplication::clipboard()->setText(button == "PasteBtn" ? "pasted" : "before");
    QTextCursor c = f->Memo->textCursor();
    // Positions 4 to 7 enclose "two". The second call keeps the anchor, which turns the move into
    // a selection.
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    f->Memo->setTextCursor(c);
    QPoint barAt;
    whenModal<TSpeedBar>([&](TSpeedBar* bar) {
        barAt = bar->pos();
        if (button.isEmpty())
            bar->close();
        else
            bar->findChild<TSpeedButton*>(button)->click();
    });
    QVERIFY_MODAL(f->MemoMouseDown(Qt::RightButton, Qt::ShiftModifier, 5, 5));
    // The bar's place depends on the window's frame and not on the pointer, which was given as 5,
    // 5.
    QCOMPARE(barAt, f->frameGeometry().topLeft() + QPoint(3, 3));
    QTEST(int(ClipboardAction), "action");
    QTEST(f->Memo->toPlainText().trimmed(), "text");
    // Retried, since the window system may deliver clipboard changes late.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QTEST(f->isModified(), "modified");
    // characterCount() includes the document's closing paragraph separator, which cannot be
    // selected, so a full selection is one shorter.
    if (button == "SelectAllBtn")
        QCOMPARE(f->Memo->selEnd() - f->Memo->selStart(), f->Memo->document()->characterCount() - 1);
    if (button == "CancelBtn") {
        QCOMPARE(f->Memo->selStart(), 4);
        QCOMPARE(f->Memo->selEnd(), 7);
    }
}

// Cut and copy depend on a selection, while the other three buttons do not. The state is worked
// out each time the bar opens.
void tst_PageTools::clipboardBarCutCopyDisabledWithoutSelection()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "text\r\n");
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QList<bool> enabled;
    auto look = [&](TSpeedBar* bar) {
        enabled = {bar->CutBtn->isEnabled(), bar->CopyBtn->isEnabled(), bar->PasteBtn->isEnabled(),
                   bar->SelectAllBtn->isEnabled(), bar->CancelBtn->isEnabled()};
    };
    // The states are read before the click, because the click ends the bar.
    whenModal<TSpeedBar>([&](TSpeedBar* bar) {
        look(bar);
        bar->SelectAllBtn->click();
    });
    QVERIFY_MODAL(f->MemoMouseDown(Qt::RightButton, {}, 1, 1));
    QCOMPARE(enabled, (QList<bool>{false, false, true, true, true}));
    // After "Select all" the next bar offers cut and copy.
    whenModal<TSpeedBar>([&](TSpeedBar* bar) {
        look(bar);
        bar->CancelBtn->click();
    });
    QVERIFY_MODAL(f->MemoMouseDown(Qt::RightButton, {}, 1, 1));
    QCOMPARE(enabled, (QList<bool>{true, true, true, true, true}));
}

void tst_PageTools::clipboardBarHints_data()
{
    QTest::addColumn<bool>("showHints");
    QTest::newRow("hints on") << true;
    QTest::newRow("hints off") << false;
}

// The setting is changed before the bar opens, so the bar has to take it over when it comes up.
// Here the form itself is never shown.
void tst_PageTools::clipboardBarHints()
{
    QFETCH(bool, showHints);
    PinNoteFixture fx;
    auto f = fx.form();
    Settings->ShowHints = showHints;
    QStringList hints;
    whenModal<TSpeedBar>([&](TSpeedBar* bar) {
        for (auto* b : {bar->CutBtn, bar->CopyBtn, bar->PasteBtn, bar->SelectAllBtn, bar->CancelBtn})
            hints << effectiveHint(b);
        bar->close();
    });
    QVERIFY_MODAL(f->MemoMouseDown(Qt::RightButton, {}, 1, 1));
    if (showHints)
        QCOMPARE(hints, (QStringList{"Cut selected text", "Copy selected text", "Paste from Clipboard",
                                     "Select all text", "Return to Memo"}));
    else
        QCOMPARE(hints, (QStringList{"", "", "", "", ""}));
}

// A window that is not kept on top is raised together with its bar while the bar is open, and must
// drop back afterwards.
void tst_PageTools::clipboardBarMakesWindowTopmostWhileShown()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    Settings->StayOnTop = false;
    f->ApplyStayOnTop();
    QVERIFY(!isTopmost(f.get()));
    // Turns true only if the handler got as far as looking at both windows, so the later check
    // also covers a handler that was cut short.
    bool topmostWhileShown = false;
    whenModal<TSpeedBar>([&](TSpeedBar* bar) {
        QTRY_VERIFY(bar->isActiveWindow());
        topmostWhileShown = isTopmost(f.get()) && isTopmost(bar);
        bar->CancelBtn->click();
    });
    QVERIFY_MODAL(f->MemoMouseDown(Qt::RightButton, {}, 1, 1));
    QVERIFY(topmostWhileShown);
    QVERIFY(!isTopmost(f.get()));
}

// The bar belongs to the right button alone. Left and middle clicks must not open it or touch the
// recorded action.
void tst_PageTools::leftPressShowsNoBar()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // The bar's buttons record 0 to 4, so 9 shows whether anything wrote to it.
    ClipboardAction = 9;
    QTest::mouseClick(f->Memo->viewport(), Qt::LeftButton);
    QTest::mouseClick(f->Memo->viewport(), Qt::MiddleButton);
    // The bar opens only after the press has been handled, so a wrong one would also come late.
    // Without the wait the check could run too soon.
    QTest::qWait(30);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(ClipboardAction, 9);
    // A real right press opens it, once the press is done.
    whenModal<TSpeedBar>([&](TSpeedBar* bar) { bar->CancelBtn->click(); });
    QTest::mousePress(f->Memo->viewport(), Qt::RightButton);
    // The press returns before the bar is open. Waiting for 0, which the return button records,
    // spans opening and closing.
    QTRY_COMPARE(ClipboardAction, 0);
}

// One click moves three lines here, and scrolling stops at both ends of the text.
void tst_PageTools::spinButtonsScrollByLines()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", lines(20));
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCOMPARE(f->Memo->topLine(), 0);
    f->SpinBtnUpClick(); // at the top: nothing
    QCOMPARE(f->Memo->topLine(), 0);
    f->SpinBtnDownClick();
    QCOMPARE(f->Memo->topLine(), 3);
    f->SpinBtnDownClick();
    QCOMPARE(f->Memo->topLine(), 6);
    f->SpinBtnUpClick();
    QCOMPARE(f->Memo->topLine(), 3);
    for (int i = 0; i < 10; ++i)
        f->SpinBtnDownClick();
    const int bottom = f->Memo->topLine();
    QVERIFY(bottom > 6 && bottom < 20);
    // A font taller than the editor: one line each way.
    TFont big = f->Memo->memoFont();
    // With less than one whole line visible, a step worked out from the visible lines could come
    // to 0. The step must still be one line.
    big.setSize(40);
    f->Memo->setMemoFont(big);
    f->SpinBtnUpClick();
    QCOMPARE(f->Memo->topLine(), bottom - 1);
    f->SpinBtnDownClick();
    QCOMPARE(f->Memo->topLine(), bottom);
}

// The button is 16 pixels high: y 3 falls in the upper half, y 12 in the lower. A short click
// notifies once, a held press repeats after a delay, and a release inside adds one more.
void tst_PageTools::spinButtonRepeatsWhileHeld()
{
    TSpinButton spin;
    spin.resize(15, 16);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    QSignalSpy down(&spin, &TSpinButton::OnDownClick);
    QSignalSpy up(&spin, &TSpinButton::OnUpClick);

    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(7, 3));
    QCOMPARE(up.count(), 1);
    QCOMPARE(down.count(), 0);

    QElapsedTimer clock;
    // Started before the press, so the measured time is never shorter than the button's real
    // delay.
    clock.start();
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(7, 12));
    QCOMPARE(down.count(), 0);
    QVERIFY(down.wait(2000));
    QVERIFY2(clock.elapsed() >= 398, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(down.count() >= 4, 3000);
    // Read right before the release, so the one extra notification can be told apart from the
    // repeats.
    const int held = int(down.count());
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(7, 12));
    QCOMPARE(down.count(), held + 1);
    QTest::qWait(150);
    QCOMPARE(down.count(), held + 1); // no repeats after the release
    // Released elsewhere: no last notification.
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(7, 12));
    // 40, 40 lies outside the 15 x 16 button, so this press counts as abandoned.
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(down.count(), held + 1);
    // A click on the button must not take the focus away from the editor.
    QCOMPARE(spin.focusPolicy(), Qt::NoFocus);
}

// Creates the application object and runs the private slots as tests. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_PageTools)
#include "tst_pagetools.moc"
