// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileKind.h"
#include "FileSizeLimit.h"
#include "OtherUser.h"
#include "PinNoteFixture.h"

#include "controls/Balloon.h"
#include "main/core/PageKeeping.h"
#include "platform/TMemo.h"
#include "platform/TTabSet.h"

#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <sys/stat.h>

namespace {
// Another program saving the way editors do: a new file renamed over it.
void replaceFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name + ".other");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QVERIFY(::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(name).constData()) == 0);
}

void typeAtEnd(TMemo* memo, const QString& text)
{
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, text);
}
} // namespace

// Nothing a page file held is lost: by reading it, by a pause in typing,
// or by another program writing it meanwhile.
class tst_PageKeeping : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsFileThatWouldNotComeBack_data();
    void keepsFileThatWouldNotComeBack();
    void keepsWhatIsNoFile_data();
    void keepsWhatIsNoFile();
    void anotherUsersLinkIsKeptAsideAndNeverWrittenThrough_data();
    void anotherUsersLinkIsKeptAsideAndNeverWrittenThrough();
    void savesByItselfAfterAPause();
    void failingIdleSaveIsReportedOnce();
    void failedSwitchLeavesNoIdleSavePending();
    void readsPageWrittenByAnotherProgram();
    void keepsOtherVersionWhenChangedHereToo();
    void noticeTakesNoKeys();
    void caretStaysWithTheText_data();
    void caretStaysWithTheText();
    void firstLineShownStaysWithTheText();
    void mergeKeepsParagraphsItDoesNotTouch();
    void largePasteSavesWhatWasTypedFirst_data();
    void largePasteSavesWhatWasTypedFirst();
    void versionsShareUnchangedLines_data();
    void versionsShareUnchangedLines();
};

void tst_PageKeeping::keepsFileThatWouldNotComeBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("kept");
    QTest::newRow("300-character line") << QByteArray(300, 'x') + "\r\nend\r\n" << true;
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEH\0i\0\r\0\n\0", 10) << true;
    QTest::newRow("text after Ctrl-Z") << QByteArray("a\r\n\x1A" "b") << true;
    QTest::newRow("line the editor wraps") << "https://example.org/" + QByteArray(100, 'a') + "\r\n" << true;
    QTest::newRow("LF and CR alone") << QByteArray("a\nb\rc") << false;
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n") << false;
}

void tst_PageKeeping::keepsFileThatWouldNotComeBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, kept);
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", bytes);
    auto f = fx.form();
    QVERIFY(fx.errors.isEmpty());
    QCOMPARE(fx.read("MEMO1.TXT"), bytes); // reading alone writes nothing
    typeAtEnd(f->Memo, "!");
    f->FormDeactivate();
    QCOMPARE(fx.read("MEMO1.TXT"), pageFileBytes(f->Memo->lines()));
    QCOMPARE(fx.read("MEMO1.TXT.BAK"), kept ? bytes : QByteArray("<missing>"));
    // Only the file as read is kept, not what PinNote wrote since.
    typeAtEnd(f->Memo, "?");
    f->FormDeactivate();
    QCOMPARE(QDir(fx.dir.path()).entryList({"MEMO1*"}, QDir::Files | QDir::System).size(), kept ? 2 : 1);
}

void tst_PageKeeping::keepsWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("keptAs");
    QTest::newRow("FIFO") << "fifo" << "Is a FIFO, not a file" << "fifo";
    QTest::newRow("directory") << "dir" << "Is a directory" << "dir";
    // Never written to in the test: a fault would write to /dev/zero.
    QTest::newRow("link to /dev/zero") << "zero" << "Is a device, not a file" << "";
}

// Neither hangs the start nor is read without end: each is reported as
// unreadable, and kept when its page is first written.
void tst_PageKeeping::keepsWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, keptAs);
    PinNoteFixture fx;
    const QString name = fx.dir.filePath("MEMO2.TXT");
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else if (kind == "dir")
        QVERIFY(QDir().mkdir(name));
    else
        QVERIFY(QFile::link("/dev/zero", name));
    auto f = fx.form();
    QCOMPARE(fx.errors, QStringList{"PinNote: Cannot open file " + name + ": " + reason});
    QVERIFY(f->page(1).isEmpty());
    if (keptAs.isEmpty())
        return;
    f->TabSet->setTabIndex(1);
    QTest::keyClicks(f->Memo, "note");
    f->TabSet->setTabIndex(0);
    QCOMPARE(fx.read("MEMO2.TXT"), QByteArray("note\r\n"));
    QCOMPARE(kindOf(name + ".BAK"), keptAs);
}

void tst_PageKeeping::anotherUsersLinkIsKeptAsideAndNeverWrittenThrough_data()
{
    QTest::addColumn<bool>("toAFile"); // else it leads nowhere
    QTest::newRow("to the user's private file") << true;
    QTest::newRow("leading nowhere") << false;
}

// The notes in a shared folder, where the other user has made a page's name
// a link to a private file of the user's. The page starts empty and says
// why; its save keeps the link aside and writes a file of its own. The
// private file is never written, and its text is nowhere else.
void tst_PageKeeping::anotherUsersLinkIsKeptAsideAndNeverWrittenThrough()
{
    QFETCH(bool, toAFile);
    if (!canActAsOtherUser())
        QSKIP("needs root, to act as another user");
    PinNoteFixture fx;
    QVERIFY(makeSharedFolder(fx.dir.path()));
    QTemporaryDir privateDir;
    const QString secret = privateDir.filePath("secret.txt");
    if (toAFile) {
        QFile f(secret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("my secret\n");
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    const FileStamp before = fileStamp(secret);
    const QString name = fx.dir.filePath("MEMO1.TXT");
    QVERIFY(linkAsOtherUser(secret, name));

    auto f = fx.form();
    QCOMPARE(fx.errors, QStringList{"PinNote: Cannot open file " + name + ": Is a link owned by another user"});
    QVERIFY(f->page(0).isEmpty());
    QTest::keyClicks(f->Memo, "note");
    f->FormDeactivate();

    QCOMPARE(kindOf(name), "file");
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("note\r\n"));
    QCOMPARE(kindOf(name + ".BAK"), "link");
    QCOMPARE(ownerOf(name + ".BAK"), OtherUid);
    QCOMPARE(fileStamp(secret), before);
    QCOMPARE(QFileInfo(secret).permissions() & ~QFileDevice::ReadUser & ~QFileDevice::WriteUser,
             toAFile ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : QFileDevice::Permissions());
    for (const QString& folder : {fx.dir.path(), fx.stateHome.path()}) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (kindOf(it.next()) != "file")
                continue;
            QFile copy(it.filePath());
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QVERIFY2(!copy.readAll().contains("my secret"), qPrintable(copy.fileName()));
        }
    }
}

void tst_PageKeeping::savesByItselfAfterAPause()
{
    PinNoteFixture fx;
    auto f = fx.form();
    auto* idle = f->keeping().findChild<QTimer*>("IdleSave");
    QVERIFY(idle);
    QVERIFY(idle->isSingleShot());
    QVERIFY(!idle->isActive()); // an unchanged window never wakes for it
    QTest::keyClicks(f->Memo, "a");
    QCOMPARE(idle->interval(), 2000);
    PinNoteFixture::quickIdleSave(*f);
    QSignalSpy fired(idle, &QTimer::timeout);

    QTest::keyClicks(f->Memo, "typed");
    QVERIFY(idle->isActive());
    QTRY_COMPARE(fx.read("MEMO1.TXT"), QByteArray("atyped\r\n"));
    QVERIFY(!f->isModified());
    QCOMPARE(fired.size(), 1); // one save for the whole burst of keys
    QVERIFY(!idle->isActive());
}

void tst_PageKeeping::failingIdleSaveIsReportedOnce()
{
    PinNoteFixture fx;
    auto f = fx.form();
    auto* idle = PinNoteFixture::quickIdleSave(*f);
    QSignalSpy fired(idle, &QTimer::timeout);
    {
        FileSizeLimit small{4};
        QTest::keyClicks(f->Memo, "too long to save");
        QTRY_COMPARE(fired.size(), 1);
        QCOMPARE(fx.notices, QStringList{"Stream write error: " + fx.dir.filePath("MEMO1.TXT") + ": File too large"});
        QVERIFY(!idle->isActive()); // no retry every interval
        QTest::keyClicks(f->Memo, "!");
        QTRY_COMPARE(fired.size(), 2);
        QCOMPARE(fx.notices.size(), 1);
        QVERIFY(f->isModified());
        QCOMPARE(fx.read("MEMO1.TXT"), QByteArray());
    }
    // The next change tries again.
    QTest::keyClicks(f->Memo, "?");
    QTRY_COMPARE(fx.read("MEMO1.TXT"), QByteArray("too long to save!?\r\n"));
    QCOMPARE(fx.notices.size(), 1);
    QCOMPARE(fx.errors, QStringList()); // no box
}

// A switch of page whose save fails is the attempt the idle save would have
// made: it is reported once, and the idle save does not report it again.
void tst_PageKeeping::failedSwitchLeavesNoIdleSavePending()
{
    PinNoteFixture fx;
    auto f = fx.form();
    auto* idle = PinNoteFixture::quickIdleSave(*f);
    QSignalSpy fired(idle, &QTimer::timeout);
    FileSizeLimit small{4};
    QTest::keyClicks(f->Memo, "too long to save");
    QVERIFY(idle->isActive());
    f->TabSet->setTabIndex(1);
    QCOMPARE(fx.errors.size(), 1);
    QVERIFY(!idle->isActive());
    QTest::qWait(50);
    QCOMPARE(fired.size(), 0);
    QCOMPARE(fx.errors.size(), 1);
    QVERIFY(f->isModified());
}

void tst_PageKeeping::readsPageWrittenByAnotherProgram()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "one\r\n");
    fx.write("MEMO2.TXT", "two\r\n");
    auto f = fx.form();
    replaceFile(fx.dir.filePath("MEMO2.TXT"), "two, edited elsewhere\n");
    QTRY_COMPARE(f->page(1), QStringList{"two, edited elsewhere"});
    // The page shown, unchanged here: the editor shows the new text.
    fx.write("MEMO1.TXT", "one, written in place\r\n");
    QTRY_COMPARE(f->Memo->lines(), QStringList{"one, written in place"});
    QVERIFY(!f->isModified());
    f->TabSet->setTabIndex(1);
    QCOMPARE(f->Memo->lines(), QStringList{"two, edited elsewhere"});
    QVERIFY(fx.errors.isEmpty());
    QCOMPARE(QDir(fx.dir.path()).entryList({"*.BAK*"}, QDir::Files), QStringList());
}

void tst_PageKeeping::keepsOtherVersionWhenChangedHereToo()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "old\r\n");
    auto f = fx.form();
    QTest::keyClicks(f->Memo, "mine ");
    replaceFile(fx.dir.filePath("MEMO1.TXT"), "theirs\r\n");
    // Noticed, but the text typed here stays.
    QTest::qWait(50);
    QCOMPARE(f->Memo->lines(), QStringList{"mine old"});
    QVERIFY(f->isModified());

    f->FormDeactivate();
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("mine old\r\n"));
    QCOMPARE(fx.read("MEMO1.TXT.BAK"), QByteArray("theirs\r\n"));
    const QString told = QStringLiteral("%1 was changed by another program. That version is kept as %2.")
                             .arg(fx.dir.filePath("MEMO1.TXT"), fx.dir.filePath("MEMO1.TXT.BAK"));
    QCOMPARE(fx.notices, QStringList{told});
    QCOMPARE(fx.output, "PinNote: " + told + "\n");
    // Told once: PinNote's own saves since are no change by another program.
    QTest::keyClicks(f->Memo, "!");
    f->FormDeactivate();
    QTest::qWait(50);
    QCOMPARE(fx.notices.size(), 1);
    QCOMPARE(fx.errors, QStringList()); // no box
    QVERIFY(!QFile::exists(fx.dir.filePath("MEMO1.TXT.BAK.1")));
}

// Another program writes the page while the user types: what PinNote says
// comes in a balloon at the page's tab, and every key goes on into the note.
void tst_PageKeeping::noticeTakesNoKeys()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    PinNoteFixture::quickIdleSave(*f);
    QTest::keyClicks(f->Memo, "mine");
    QTRY_COMPARE(fx.read("MEMO1.TXT"), QByteArray("mine\r\n"));
    replaceFile(fx.dir.filePath("MEMO1.TXT"), "theirs\r\n");
    typeAtEnd(f->Memo, " and more");
    QTRY_COMPARE(fx.read("MEMO1.TXT.BAK"), QByteArray("theirs\r\n"));
    TBalloonNotice* notice = f->noticeBalloon();
    QVERIFY(notice && notice->isVisible());
    const QString told = QStringLiteral("%1 was changed by another program. That version is kept as %2.")
                             .arg(fx.dir.filePath("MEMO1.TXT"), fx.dir.filePath("MEMO1.TXT.BAK"));
    QCOMPARE(notice->Caption(), told);
    // Below the tab of page 1.
    const QPoint tab = f->TabSet->mapToGlobal(QPoint(18, f->TabSet->height()));
    QCOMPARE(notice->geometry().topLeft(), tab + QPoint(1, 1));
    typeAtEnd(f->Memo, "!");
    QCOMPARE(QApplication::focusWidget(), f->Memo);
    QCOMPARE(f->Memo->lines(), QStringList{"mine and more!"});
    QVERIFY(notice->isVisible());
    QCOMPARE(fx.errors, QStringList()); // no box

    // Gone by itself, it is shown again with its page; clicked away, it
    // stays away.
    notice->setQuietMs(10);
    typeAtEnd(f->Memo, "?");
    QTRY_VERIFY(!notice->isVisible());
    notice->setQuietMs(TBalloonNotice::QuietMs);
    f->TabSet->setTabIndex(1);
    QVERIFY(!notice->isVisible());
    f->TabSet->setTabIndex(0);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->Caption(), told);
    QTest::mouseClick(notice->windowHandle(), Qt::LeftButton, {}, {30, 30});
    f->TabSet->setTabIndex(1);
    f->TabSet->setTabIndex(0);
    QVERIFY(!notice->isVisible());
    QCOMPARE(fx.notices, QStringList{told});
}

namespace {
// The editor's text with "|" where the caret is.
QString withCaret(TMemo* memo)
{
    QString text = memo->toPlainText();
    return text.insert(memo->textCursor().position(), QLatin1Char('|'));
}

// Keys for the text, a line break as Return.
void typeKeys(TMemo* memo, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (k > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, parts.at(k));
    }
}

void placeCaret(TMemo* memo, const QString& marked)
{
    QTextCursor c = memo->textCursor();
    c.setPosition(int(marked.indexOf(QLatin1Char('|'))));
    memo->setTextCursor(c);
}
} // namespace

// Another program's version comes in while the caret is somewhere in the
// note: the caret stays at its place in the user's text, whatever moved
// before it. "|" marks the caret.
void tst_PageKeeping::caretStaysWithTheText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("before"); // the editor with the caret, after typed
    QTest::addColumn<QString>("typed");  // typed at the caret; none: a reload
    QTest::addColumn<QByteArray>("theirs");
    QTest::addColumn<QString>("after");

    QTest::newRow("reload: a line inserted above") << QByteArray("a\r\nb\r\nc\r\n") << "a\nb\n|c\n" << ""
                                                  << QByteArray("new\r\na\r\nb\r\nc\r\n") << "new\na\nb\n|c\n";
    QTest::newRow("reload: the caret's line removed") << QByteArray("a\r\nbb\r\nc\r\n") << "a\nb|b\nc\n" << ""
                                                     << QByteArray("a\r\nc\r\n") << "a\n|c\n";
    QTest::newRow("merge: a line inserted above the line typed in")
        << QByteArray("a\r\nb\r\n") << "a\nb|\n" << "X" << QByteArray("new\r\na\r\nb\r\n") << "new\na\nbX|\n";
    QTest::newRow("merge: an insertion at the caret")
        << QByteArray("one\r\ntwo\r\n") << "one\n|two\n" << "X" << QByteArray("one\r\nnew\r\ntwo\r\n")
        << "one\nnew\nX|two\n";
    QTest::newRow("merge: a line removed above") << QByteArray("a\r\nb\r\nc\r\n") << "a\nb\nc|\n" << "X"
                                                << QByteArray("b\r\nc\r\n") << "b\ncX|\n";
    QTest::newRow("merge: both appended, the caret at the end")
        << QByteArray("a\r\n") << "a\n|" << "mine\n" << QByteArray("a\r\ntheirs\r\n") << "a\ntheirs\nmine\n|";
    QTest::newRow("merge: the same line, the user's stays with the caret")
        << QByteArray("a\r\nb\r\n") << "a\nb|\n" << "X" << QByteArray("a\r\nB\r\n") << "a\nbX|\n";
}

void tst_PageKeeping::caretStaysWithTheText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QByteArray, theirs);
    QFETCH(QString, after);
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", file);
    auto f = fx.form();
    placeCaret(f->Memo, before);
    typeKeys(f->Memo, typed);
    QCOMPARE(f->isModified(), !typed.isEmpty());
    replaceFile(fx.dir.filePath("MEMO1.TXT"), theirs);
    QTRY_COMPARE(withCaret(f->Memo), after);
}

// The line at the top of the note stays there when lines come in above.
void tst_PageKeeping::firstLineShownStaysWithTheText()
{
    PinNoteFixture fx;
    QByteArray file;
    for (int k = 1; k <= 12; ++k)
        file += "line " + QByteArray::number(k) + "\r\n";
    fx.write("MEMO1.TXT", file);
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->Memo->scrollLines(5);
    QCOMPARE(f->Memo->topLine(), 5); // "line 6"
    replaceFile(fx.dir.filePath("MEMO1.TXT"), "new 1\r\nnew 2\r\n" + file);
    QTRY_COMPARE(f->Memo->lines().size(), 14);
    QCOMPARE(f->Memo->topLine(), 7);
    QCOMPARE(f->Memo->lines().at(f->Memo->topLine()), "line 6");
}

// Only the lines a merge changes are touched: a paragraph the user typed,
// which the editor wraps, stays one paragraph and goes on wrapping.
void tst_PageKeeping::mergeKeepsParagraphsItDoesNotTouch()
{
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "top\r\n");
    auto f = fx.form();
    typeAtEnd(f->Memo, "a paragraph long enough to wrap over several lines of the note, typed on and on, word after word, until it fills the window");
    const QStringList typed = f->Memo->lines();
    QVERIFY(typed.size() > 3);
    replaceFile(fx.dir.filePath("MEMO1.TXT"), "TOP\r\n");
    QTRY_COMPARE(f->Memo->lines().first(), "TOP");
    QCOMPARE(f->Memo->lines().mid(1), typed.mid(1));
    QCOMPARE(f->Memo->document()->blockCount(), 2);
    QVERIFY(f->isModified());
    QCOMPARE(fx.errors, QStringList());
    QCOMPARE(fx.notices, QStringList());
}

void tst_PageKeeping::largePasteSavesWhatWasTypedFirst_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("more than 64 KB: saved first") << 64 * 1024 + 1 << QByteArray("typed\r\n");
    QTest::newRow("64 KB: left to the pause") << 64 * 1024 << QByteArray();
}

void tst_PageKeeping::largePasteSavesWhatWasTypedFirst()
{
    QFETCH(int, length);
    QFETCH(QByteArray, saved);
    PinNoteFixture fx;
    auto f = fx.form();
    QTest::keyClicks(f->Memo, "typed");
    QGuiApplication::clipboard()->setText(QString(length, QLatin1Char('p')));
    f->Memo->pasteFromClipboard();
    QCOMPARE(fx.read("MEMO1.TXT"), saved);
    // The paste itself is a change like any other.
    QVERIFY(f->isModified());
    QCOMPARE(f->Memo->toPlainText().size(), 5 + length);
}

QTEST_MAIN(tst_PageKeeping)
#include "tst_pagekeeping.moc"

void tst_PageKeeping::versionsShareUnchangedLines_data()
{
    QTest::addColumn<int>("changed"); // the line typed into, or a new one
    QTest::addColumn<bool>("inserted");
    QTest::newRow("a line in the middle changed") << 1000 << false;
    QTest::newRow("the first line changed") << 0 << false;
    QTest::newRow("the last line changed") << 1999 << false;
    QTest::newRow("a line inserted") << 700 << true;
}

// Every save keeps a version of the page to merge a sync's copies against;
// the lines that did not change are held once, not once per version.
void tst_PageKeeping::versionsShareUnchangedLines()
{
    QFETCH(int, changed);
    QFETCH(bool, inserted);
    PinNoteFixture fx;
    PageKeeping keeping;
    QVERIFY(keeping.open().isEmpty());
    // Made anew for each save, as the editor's lines are.
    const auto page = [] {
        TStringList lines;
        for (int k = 0; k < 2000; ++k)
            lines.append(QStringLiteral("line %1 of a long note, as typed").arg(k));
        return lines;
    };
    keeping.Pages[0] = page();
    keeping.write(0, false);
    const TStringList before = keeping.Pages[0];
    TStringList next = page();
    if (inserted)
        next.insert(changed, QStringLiteral("a new line"));
    else
        next[changed] += QStringLiteral(" and more");
    keeping.Pages[0] = next;
    keeping.write(0, false);

    QCOMPARE(keeping.Pages[0], next);
    QCOMPARE(fx.read(QStringLiteral("MEMO1.TXT")), (next.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    for (qsizetype k = 0; k < next.size(); ++k) {
        if (k == changed) {
            QVERIFY(!keeping.Pages[0].at(k).isSharedWith(before.at(k)));
            continue;
        }
        const qsizetype was = inserted && k > changed ? k - 1 : k;
        QVERIFY2(keeping.Pages[0].at(k).isSharedWith(before.at(was)), qPrintable(QString::number(k)));
    }
}
