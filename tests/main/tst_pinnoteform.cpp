// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileSizeLimit.h"
#include "PinNoteFixture.h"

#include "controls/AnaClock.h"
#include "controls/Balloon.h"
#include "platform/Hints.h"
#include "platform/core/LocalTime.h"
#include "platform/Stacking.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TSpinButton.h"
#include "platform/TTabSet.h"
#include "prefs/core/USetFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>


// Checks the note window as a whole: what it looks like when built, how pages travel between
// files, memory and editor, and when clocks and hints are active. The tests put files into the
// fixture's directory before the form is built, since the form loads them then, and read them back
// after a save point such as a deactivation, a tab switch or a close. Much of it turns on display
// lines, meaning lines as the editor wraps them, because both the modified state and the saved
// text are based on those. Settings exists only as long as the form does.
class tst_PinNoteForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsInEmptyDirectory();
    void controlsLieWhereDesigned_data();
    void controlsLieWhereDesigned();
    void loadsPagesAndShowsPageOne();
    void spinControlFollowsLineCount_data();
    void spinControlFollowsLineCount();
    void modifiedFollowsItsStateTable();
    void firstChangeComparesDisplayLines_data();
    void firstChangeComparesDisplayLines();
    void deactivationSavesOnlyAChangedPage();
    void wrappedParagraphIsSavedAsDisplayLines();
    void textRoundTripsThroughFiles();
    void failedSaveKeepsOldFileAndModified();
    void unreadableFileIsReportedAndKept();
    void closeSavesAndFreesThePages();
    void clockTextAndKind();
    void unseenClocksRest();
    void everyHintIsTheWindowsBalloon();
    void hintsWaitOneAndAHalfSeconds();
};

// Takes stock of a form built without any files and with default preferences. The window is not
// shown, so the checks use isHidden(), which tells whether a control itself was hidden.
// isVisible() would be false for all of them.
void tst_PinNoteForm::startsInEmptyDirectory()
{
    PinNoteFixture fx;
    auto f = fx.form();
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(fx.read(QStringLiteral("MEMO%1.TXT").arg(i)), QByteArray());
    QVERIFY(fx.errors.isEmpty());
    QCOMPARE(f->windowTitle(), QStringLiteral("PinNote"));
    QCOMPARE(f->size(), QSize(201, 67));
    QCOMPARE(f->TabSet->TabIndex(), 0);
    QCOMPARE(f->currentPage(), 0);
    QVERIFY(!f->isModified());
    QCOMPARE(f->Memo->lineCount(), 0);
    // Asks the form for its own focus control, which is known even while the window is not active.
    QCOMPARE(f->focusWidget(), f->Memo);
    QVERIFY(!f->OptionsButton->isEnabled());
    QVERIFY(!f->InfoButton->isEnabled());
    QVERIFY(!f->AuthorsButton->isEnabled());
    QVERIFY(f->ClearButton->isEnabled());
    QVERIFY(f->SpinBtn->isHidden());
    QCOMPARE(f->Timer1->interval(), 30000);
    // The timer runs in a window that has not been shown yet. Once a note page is on screen it
    // rests, see unseenClocksRest.
    QVERIFY(f->Timer1->isActive());
    // Default preferences: yellow, Arial 8 pt, left-justified, on top.
    QCOMPARE(f->color(), clYellow);
    QCOMPARE(f->Memo->color(), clYellow);
    QCOMPARE(f->TabSet->SelectedColor(), clYellow);
    QCOMPARE(f->Memo->memoFont(), Settings->MemoFont);
    QCOMPARE(f->Memo->alignment(), Qt::AlignLeft);
    QVERIFY(isTopmost(f.get()));
    QVERIFY(!f->Memo->hideSelection());
    QVERIFY(!f->AnalogClock->isHidden());
    QVERIFY(f->DigitalClock->isHidden());
    // Hints: on for the tab strip, clear and Options buttons only.
    QVERIFY(showsHint(f->TabSet));
    QVERIFY(showsHint(f->ClearButton));
    QVERIFY(showsHint(f->OptionsButton));
    // This button has a hint text but is not set to show it, so its effective hint comes out
    // empty.
    QVERIFY(!showsHint(f->InfoButton));
    QCOMPARE(hintOf(f->InfoButton), QStringLiteral("Information and Instructions"));
    QVERIFY(effectiveHint(f->InfoButton).isEmpty());
    QVERIFY(!showsHint(f->Memo));
    QCOMPARE(effectiveHint(f->TabSet),
             QStringLiteral("Use mouse to select Memo,           *** for Options, Info, Authors"));
}

// Positions are relative to each control's parent, not to the window. Captions are compared for
// push buttons only, so an empty one says nothing about other controls.
void tst_PinNoteForm::controlsLieWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Panel1") << "Panel1" << QRect(3, -3, 203, 73) << "";
    QTest::newRow("TabSet") << "TabSet" << QRect(3, 52, 185, 18) << "";
    QTest::newRow("OptionsButton") << "OptionsButton" << QRect(5, 4, 58, 19) << "&Options";
    QTest::newRow("AnalogClock") << "AnalogClock" << QRect(128, 4, 53, 45) << "";
    // The leading blank is part of the caption and is compared with it.
    QTest::newRow("AuthorsButton") << "AuthorsButton" << QRect(38, 26, 58, 19) << " &Authors";
    QTest::newRow("DigitalClock") << "DigitalClock" << QRect(132, 15, 46, 25) << "";
    QTest::newRow("InfoButton") << "InfoButton" << QRect(69, 4, 58, 19) << "&Info";
    QTest::newRow("ClearButton") << "ClearButton" << QRect(183, 2, 16, 52) << "";
    QTest::newRow("SpinBtn") << "SpinBtn" << QRect(168, 54, 15, 16) << "";
    QTest::newRow("Memo") << "Memo" << QRect(3, 0, 183, 49) << "";
    QTest::newRow("Panel2") << "Panel2" << QRect(0, 49, 10, 21) << "";
    QTest::newRow("Panel3") << "Panel3" << QRect(0, 0, 12, 2) << "";
}

void tst_PinNoteForm::controlsLieWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    PinNoteFixture fx;
    auto f = fx.form();
    // Found by object name, so the names in the table must match those the form gives its
    // controls.
    auto* w = f->findChild<QWidget*>(name);
    QVERIFY(w);
    QTEST(w->geometry(), "geometry");
    if (auto* b = qobject_cast<QPushButton*>(w))
        QCOMPARE(b->text(), caption);
}

// A line break ends a line and does not begin another: "a\r\n\r\n" is the two lines "a" and "",
// with no third empty one.
void tst_PinNoteForm::loadsPagesAndShowsPageOne()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "first\r\nsecond\r\n");
    fx.write("MEMO3.TXT", "a\r\n\r\n");
    auto f = fx.form();
    QCOMPARE(f->page(0), (QStringList{"first", "second"}));
    QCOMPARE(f->page(2), (QStringList{"a", ""}));
    QCOMPARE(f->Memo->lines(), (QStringList{"first", "second"}));
    // Filling the editor from a file goes through the same widget as typing, yet must not count as
    // a change.
    QVERIFY(!f->isModified());
    // Files that were there are left as they were.
    QCOMPARE(fx.read("MEMO3.TXT"), QByteArray("a\r\n\r\n"));
}

// The control appears when font height times (lines + 1) exceeds the editor's height of 49.
// Exactly 49 still fits, so 6 lines at height 7 show none and 7 lines do. What counts is display
// lines, so one long paragraph can be enough.
void tst_PinNoteForm::spinControlFollowsLineCount_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("shown");
    QTest::newRow("empty") << QByteArray() << -11 << false;
    QTest::newRow("3 lines: 11 x 4 = 44") << QByteArray("1\r\n2\r\n3\r\n") << -11 << false;
    QTest::newRow("4 lines: 11 x 5 = 55") << QByteArray("1\r\n2\r\n3\r\n4\r\n") << -11 << true;
    QTest::newRow("one paragraph on 4 display lines")
        << QByteArray("the quick brown fox jumps over the lazy dog and then it runs away over "
                      "the hills and far beyond the next valley, where it sleeps\r\n")
        << -11 << true;
    QTest::newRow("6 lines: 7 x 7 = 49, the editor's height") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n")
                                                              << -7 << false;
    QTest::newRow("7 lines: 7 x 8 = 56") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n") << -7
                                         << true;
}

void tst_PinNoteForm::spinControlFollowsLineCount()
{
    QFETCH(QByteArray, file);
    QFETCH(int, fontHeight);
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", file);
    auto f = fx.form();
    // The file is loaded with the default font, so rows with another height change it afterwards.
    // The control is then updated by hand, as the test does not rely on the font change doing so.
    if (fontHeight != f->Memo->memoFont().height()) {
        TFont font = f->Memo->memoFont();
        font.setHeight(fontHeight);
        f->Memo->setMemoFont(font);
        f->UpdateSpinBtn();
    }
    QTEST(!f->SpinBtn->isHidden(), "shown");
    // The same before and after the window is shown.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // Asked again once the window is on screen, since wrapping and line count must not depend on
    // the editor having been shown.
    f->UpdateSpinBtn();
    QTEST(!f->SpinBtn->isHidden(), "shown");
}

// Goes through the transitions in order: clean after loading, modified by typing, still modified
// when the old text is back, clean after a save, clean after a switch.
void tst_PinNoteForm::modifiedFollowsItsStateTable()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "1\r\n2\r\n3\r\n");
    auto f = fx.form();
    QVERIFY(!f->isModified());
    QVERIFY(f->SpinBtn->isHidden());
    // A line break and a character on a fourth line bring the spin control.
    f->Memo->moveCursor(QTextCursor::End);
    // The editor keeps the last line break, so its end lies on a fourth line that counts only once
    // it holds a character. Four lines then need 11 x 5 = 55, more than the 49 available.
    QTest::keyClicks(f->Memo, "4");
    QVERIFY(f->isModified());
    QVERIFY(!f->SpinBtn->isHidden());
    // Restoring the old text leaves the page modified.
    QTest::keyClick(f->Memo, Qt::Key_Backspace);
    // Editor and stored page are equal again, but the state does not go back by itself. Only the
    // first change is compared with the page.
    QCOMPARE(f->Memo->lines(), f->page(0));
    QVERIFY(f->isModified());
    // A save point writes the same content and makes the page clean.
    f->FormDeactivate();
    QVERIFY(!f->isModified());
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("1\r\n2\r\n3\r\n"));
    // A note page put into the editor by the program is clean.
    f->Memo->setLines({"other"});
    QVERIFY(f->isModified());
    // The switch first saves "other" as page 1, then loads page 2. The state afterwards belongs to
    // the newly loaded page.
    f->TabSet->setTabIndex(1);
    QVERIFY(!f->isModified());
}

// Positions count a line break as one character, so in "1\r\n2\r\n3\r\n" the "2" is at 2.
void tst_PinNoteForm::firstChangeComparesDisplayLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("typed"); // empty: the Delete key
    QTest::addColumn<bool>("modified");
    const QByteArray shortLines = "1\r\n2\r\n3\r\n";
    // The editor wraps the joined paragraph exactly where this page breaks.
    const QByteArray wrapped = "one two three four five six seven \r\neight nine\r\n";
    const QByteArray wraps = "one two three four five six seven eight nine\r\n";
    QTest::newRow("the same character over itself") << shortLines << 2 << 1 << "2" << false;
    QTest::newRow("another character") << shortLines << 2 << 1 << "x" << true;
    // The first line is 34 characters long with its trailing blank, so Delete at 34 removes the
    // break itself. The joined paragraph wraps at the same place and gives the same display lines
    // as before.
    QTest::newRow("joining where the editor wraps") << wrapped << 34 << 0 << "" << false;
    // Position 33 is the blank before the break. Deleting it changes the first line, so the page
    // no longer matches.
    QTest::newRow("joining elsewhere") << wrapped << 33 << 0 << "" << true;
    // The page itself differs from what the editor shows.
    QTest::newRow("a page line the editor wraps") << wraps << 0 << 1 << "o" << true;
}

// Makes a single edit and checks how it is judged: the editor's display lines are compared with
// the stored page's lines, not the raw texts. An edit that leaves both lists equal does not mark
// the page.
void tst_PinNoteForm::firstChangeComparesDisplayLines()
{
    QFETCH(QByteArray, file);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, typed);
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", file);
    auto f = fx.form();
    QVERIFY(!f->isModified());
    QTextCursor c = f->Memo->textCursor();
    c.setPosition(from);
    // With length 0 nothing is selected, and Delete takes the character after the cursor.
    c.setPosition(from + length, QTextCursor::KeepAnchor);
    f->Memo->setTextCursor(c);
    if (typed.isEmpty())
        QTest::keyClick(f->Memo, Qt::Key_Delete);
    else
        QTest::keyClicks(f->Memo, typed);
    QTEST(f->isModified(), "modified");
}

// The file starts with a bare LF, which a save would turn into CRLF. That makes even a needless
// rewrite of the same text visible.
void tst_PinNoteForm::deactivationSavesOnlyAChangedPage()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "old\n");
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // Unchanged: another window of the program becoming active writes nothing.
    TForm other;
    other.setClientSize(50, 50);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("old\n"));
    other.hide();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // Typing goes on only once the editor has the focus back, so that the window has settled after
    // its reactivation.
    QTRY_VERIFY(f->Memo->hasFocus());

    QTest::keyClicks(f->Memo, "new ");
    QVERIFY(f->isModified());
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Retried, as the form hears of its deactivation through events that may arrive after the
    // other window is active.
    QTRY_COMPARE(fx.read("MEMO1.TXT"), QByteArray("new old\r\n"));
    QVERIFY(!f->isModified());

    // The application losing activation to another program is a save point too.
    QTest::keyClicks(f->Memo, "x");
    QVERIFY(f->isModified());
    // Emitted by hand in place of a real switch to another program. The slots run during the emit,
    // so the result can be checked at once.
    Q_EMIT Application()->OnDeactivate();
    QVERIFY(!f->isModified());
    // The cursor stayed behind "new " through the save and the change of windows, so "x" lands
    // there.
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("new xold\r\n"));

    // A form that is gone hears nothing more of it.
    QTest::keyClicks(f->Memo, "y");
    // Destroying the form without closing it does not save, so "y" is dropped. The signal that
    // follows must no longer reach the destroyed form.
    f.reset();
    Q_EMIT Application()->OnDeactivate();
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("new xold\r\n"));
}

// Saving writes the wrapped lines, not the paragraph. A soft wrap becomes a real line break in the
// file and therefore in the page when it is loaded again.
void tst_PinNoteForm::wrappedParagraphIsSavedAsDisplayLines()
{
    PinNoteFixture fx;
    auto f = fx.form();
    const QString text = QStringLiteral("one two three four five six seven eight nine ten eleven");
    QTest::keyClicks(f->Memo, text);
    const QStringList lines = f->Memo->lines();
    QCOMPARE(lines.size(), 2);
    // Joining without a separator gives back the text exactly, so the blank at the wrap stays at
    // the end of the first line and nothing is lost.
    QCOMPARE(lines.join(QString()), text);
    // The lines can also be worked out for a list that is not in the editor: each entry wraps on
    // its own, and "x" stays a line by itself.
    QCOMPARE(f->Memo->displayLinesOf({text, "x"}), lines + QStringList{"x"});
    f->FormDeactivate();
    QCOMPARE(fx.read("MEMO1.TXT"), (lines.join("\r\n") + "\r\n").toUtf8());
    // Hidden, the editor counts the same lines.
    f->Memo->hide();
    QCOMPARE(f->Memo->lines(), lines);
}

// Mixes umlauts, CJK, a tab and an emoji that needs two UTF-16 units. Files are written as UTF-8,
// but older ones in another encoding must still load.
void tst_PinNoteForm::textRoundTripsThroughFiles()
{
    PinNoteFixture fx;
    const QString text = QString::fromUtf8("Grüße, €5 — 日本 😀\ttab");
    {
        auto f = fx.form();
        // Typed as one key event: QTest's key clicks know only Latin-1.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(f->Memo, &press);
        QCOMPARE(f->Memo->toPlainText(), text);
        f->close();
        // Closing has saved and released the pages while the form object still exists.
        QVERIFY(!f->hasPages());
    }
    QCOMPARE(fx.read("MEMO1.TXT"), (text + "\r\n").toUtf8());
    auto again = fx.form();
    QCOMPARE(again->Memo->lines(), QStringList{text});
    // A file from the old program in Windows-1252 keeps its accents.
    fx.write("MEMO2.TXT", "caf\xE9 \x80\r\n");
    auto third = fx.form();
    // These bytes are not valid UTF-8, so the loader has to fall back to Windows-1252, where 0xE9
    // is é and 0x80 is €.
    QCOMPARE(third->page(1), QStringList{QString::fromUtf8("café €")});
}

// A save that fails must cost nothing: the old file stays whole, the new text stays in memory, and
// the page stays modified so that the next save point tries again.
void tst_PinNoteForm::failedSaveKeepsOldFileAndModified()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "keep\r\n");
    auto f = fx.form();
    QTest::keyClicks(f->Memo, "a much longer text ");

    {
        // The new text is 25 bytes with its CRLF, so it cannot be written within a limit of 8. The
        // limit ends with the block.
        FileSizeLimit small{8};
        // The slot is called directly here, so guard() has to take the failure and report it. That
        // is how the message gets into fx.errors.
        TApplication::guard([&] { f->FormDeactivate(); });
    }

    QCOMPARE(fx.errors, QStringList{"PinNote: Stream write error: " + fx.dir.filePath("MEMO1.TXT") + ": File too large"});
    QVERIFY(f->isModified());
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("keep\r\n"));
    // The stored page already has the new text although the write failed, so memory is ahead of
    // the disk.
    QCOMPARE(f->page(0), f->Memo->lines());
    // The pattern would also match a partly written helper file next to the note, and none may be
    // left behind.
    QCOMPARE(QDir(fx.dir.path()).entryList({"MEMO1*"}, QDir::Files), QStringList{"MEMO1.TXT"});
    // The next save point writes again.
    f->FormDeactivate();
    QVERIFY(!f->isModified());
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("a much longer text keep\r\n"));
}

// A file the form cannot load shows as an empty page. Writing that page would destroy the user's
// text, so the first write must first set the old content aside as a .BAK copy.
void tst_PinNoteForm::unreadableFileIsReportedAndKept()
{
    PinNoteFixture fx;
    // A single line of 5000 characters without any break, which the loader refuses as too long.
    const QByteArray unreadable(5000, 'x');
    fx.write("MEMO2.TXT", unreadable);
    auto f = fx.form();
    QCOMPARE(fx.errors, QStringList{"PinNote: Line too long: " + fx.dir.filePath("MEMO2.TXT")});
    QVERIFY(f->page(1).isEmpty());
    for (int i : {1, 3, 4, 5, 6, 7})
        QCOMPARE(fx.read(QStringLiteral("MEMO%1.TXT").arg(i)), QByteArray());

    f->TabSet->setTabIndex(1);
    QTest::keyClicks(f->Memo, "fresh");
    // Loading and reporting alone make no copy. It is the save caused by this switch that keeps
    // the old file and then writes "fresh".
    f->TabSet->setTabIndex(0);
    QCOMPARE(fx.read("MEMO2.TXT"), QByteArray("fresh\r\n"));
    QCOMPARE(fx.read("MEMO2.TXT.BAK"), unreadable);
    // Only the first write keeps a copy.
    f->TabSet->setTabIndex(1);
    QTest::keyClicks(f->Memo, "!");
    f->TabSet->setTabIndex(0);
    QCOMPARE(fx.read("MEMO2.TXT.BAK"), unreadable);
    QVERIFY(!QFile::exists(fx.dir.filePath("MEMO2.TXT.BAK.1")));

    // An older copy is never overwritten.
    fx.write("MEMO5.TXT", unreadable + "\n" + unreadable);
    // The second form adds to the same list of errors. MEMO2.TXT is readable by now, so only
    // MEMO5.TXT may be reported.
    fx.errors.clear();
    auto g = fx.form();
    QCOMPARE(fx.errors, QStringList{"PinNote: Line too long: " + fx.dir.filePath("MEMO5.TXT")});
    // Put there after loading but before the first write, so the free name has to be looked for
    // when the copy is made. With .BAK taken, the copy goes to .BAK.1.
    fx.write("MEMO5.TXT.BAK", "older");
    g->TabSet->setTabIndex(4);
    QTest::keyClicks(g->Memo, "y");
    g->FormDeactivate();
    QCOMPARE(fx.read("MEMO5.TXT.BAK"), QByteArray("older"));
    QCOMPARE(fx.read("MEMO5.TXT.BAK.1"), unreadable + "\n" + unreadable);
}

// Follows the end of a window in its order: close saves and frees the pages, and destroying the
// object then releases Settings.
void tst_PinNoteForm::closeSavesAndFreesThePages()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QTest::keyClicks(f->Memo, "bye");
    QVERIFY(f->close());
    QVERIFY(!f->hasPages());
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("bye\r\n"));
    QVERIFY(fx.errors.isEmpty());
    // Settings lives as long as the window, its one owner.
    QVERIFY(Settings);
    // A deactivation after the close finds nothing to save.
    f->FormDeactivate();
    f.reset();
    QVERIFY(!Settings);
}

// The time comes from a replaceable source, so the digits are predictable. The guard sets an empty
// source, which brings the real clock back for the tests that follow.
void tst_PinNoteForm::clockTextAndKind()
{
    PinNoteFixture fx;
    const auto realClock = qScopeGuard([] { setLocalTimeSource({}); });
    setLocalTimeSource([] { return QTime(9, 5, 33); });
    // Built after the time source is set, because the caption is already filled in during
    // construction, before any tick.
    auto f = fx.form();
    QCOMPARE(f->DigitalClock->caption(), QStringLiteral("09:05"));
    setLocalTimeSource([] { return QTime(21, 47, 2); });
    // Called directly instead of waiting 30 seconds for the timer. The caption shows hours and
    // minutes on a 24-hour clock and drops the seconds.
    f->Timer1Timer();
    QCOMPARE(f->DigitalClock->caption(), QStringLiteral("21:47"));

    Settings->ShowDigitalClock = true;
    f->ApplyClockKind();
    QVERIFY(f->AnalogClock->isHidden());
    QVERIFY(!f->DigitalClock->isHidden());
}

// Only the clock that can be seen may run. The timer serves the digital clock and pausing serves
// the analog one, so on the "***" page exactly one of them is active, and on a note page neither
// is.
void tst_PinNoteForm::unseenClocksRest()
{
    PinNoteFixture fx;
    const auto realClock = qScopeGuard([] { setLocalTimeSource({}); });
    setLocalTimeSource([] { return QTime(9, 5, 33); });
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // The editor covers both clocks on a note page.
    QVERIFY(!f->Timer1->isActive());
    QVERIFY(f->AnalogClock->isPaused());

    f->TabSet->setTabIndex(7);
    QVERIFY(!f->AnalogClock->isPaused());
    QVERIFY(!f->Timer1->isActive());

    setLocalTimeSource([] { return QTime(11, 22, 0); });
    Settings->ShowDigitalClock = true;
    // Changing the kind while the clocks are visible has to stop one and start the other, and fill
    // in the time without waiting for a tick.
    f->ApplyClockKind();
    QVERIFY(f->AnalogClock->isPaused());
    QVERIFY(f->Timer1->isActive());
    QCOMPARE(f->Timer1->interval(), 30000);
    QCOMPARE(f->DigitalClock->caption(), QStringLiteral("11:22")); // at once

    f->TabSet->setTabIndex(2);
    QVERIFY(!f->Timer1->isActive());
    QVERIFY(f->AnalogClock->isPaused());
    // Time moves on while the clock is covered. Its caption is out of date then, so returning to
    // the page must refresh it before the first tick.
    setLocalTimeSource([] { return QTime(12, 1, 0); });
    f->TabSet->setTabIndex(7);
    QCOMPARE(f->DigitalClock->caption(), QStringLiteral("12:01"));
    QVERIFY(f->Timer1->isActive());
}

// The hint window belongs to the application, while its look comes from a component of the form.
// The form installs the balloon kind and has to take it out again when it goes.
void tst_PinNoteForm::everyHintIsTheWindowsBalloon()
{
    PinNoteFixture fx;
    auto f = fx.form();
    const TBalloonHint* b = f->BalloonHint1;
    QCOMPARE(b->BorderColor(), clMaroon);
    QCOMPARE(b->Color(), clYellow);
    QCOMPARE(b->Font().name(), QStringLiteral("Arial"));
    QCOMPARE(b->Font().height(), -11);
    QCOMPARE(b->Font().color(), clBlack);
    QCOMPARE(b->MaxWidth(), -4);
    QCOMPARE(b->Operation(), boDefault);
    QCOMPARE(b->Position(), bpBelowLeft);
    QCOMPARE(b->ShadowDepth(), 4);
    QCOMPARE(b->ShadowStyle(), ssShaded);
    QCOMPARE(b->Shape(), bsRoundRect);
    QCOMPARE(b->Style(), hsCustom);
    QVERIFY(b->Active());
    auto* window = dynamic_cast<TBalloonHintWindow*>(Application()->hintWindow());
    QVERIFY(window);
    // The window refers to the form's own component and not to a copy, so later changes to the
    // component apply to the hints as well.
    QCOMPARE(window->BalloonProps.data(), b);
    // Closing the window brings back the rectangular hint window.
    f.reset();
    QVERIFY(Application()->hintWindow());
    QVERIFY(!dynamic_cast<TBalloonHintWindow*>(Application()->hintWindow()));
}

// The pause the program sets at start; tests set their own afterwards.
void tst_PinNoteForm::hintsWaitOneAndAHalfSeconds()
{
    // The application object is shared by all tests in this program, so the pause found here is
    // put back at the end.
    const int before = Application()->HintPause();
    prepareApplication();
    QCOMPARE(Application()->HintPause(), 1500);
    QCOMPARE(Application()->Title(), QStringLiteral("PinNote"));
    Application()->setHintPause(before);
}

QTEST_MAIN(tst_PinNoteForm)
#include "tst_pinnoteform.moc"
