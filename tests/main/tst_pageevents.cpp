// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileKind.h"
#include "ObeyPermissions.h"

#include "main/core/PageKeeping.h"
#include "platform/core/Errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The page keeping driven by sequences of events, as the window and the
// world around it send them, and judged by the files they leave and by
// what is said.
//
// Steps, separated by "; " (N is a page number, 1 to 7):
//   file N TEXT     before the start, MEMO<N>.TXT holds TEXT, written long
//                   ago
//   open            the start
//   type TEXT       the user makes the page shown hold TEXT
//   other N TEXT    another program puts a new MEMO<N>.TXT holding TEXT
//   touch N         MEMO<N>.TXT gets a new time stamp and mode and keeps its
//                   bytes, as a sync tool does after it put the file in
//                   place: the watch is not told
//   lost            the watch lost events: any file may have changed
//   copy NAME TEXT  a sync tool puts a conflict copy holding TEXT beside a
//                   page, written after every version PinNote knows of
//   old-copy NAME TEXT
//                   the same, written before any of them
//   lose N NAME     a sync tool makes the last save of MEMO<N>.TXT its
//                   conflict copy NAME (another version comes in its place)
//   settle          the sync has settled: conflict copies are merged
//   dir N, fifo N   a directory or a FIFO takes MEMO<N>.TXT's place
//   remove NAME     a file of the folder goes
//   pause, save, deactivate, close, end
//                   a save point: the idle save, a switch of page, another
//                   window active, the window closing, the session ending
//   show N          page N is shown (after a save point)
//   seen            the notice shown was clicked away
//   read-only, writable
//                   the folder can't be written / can again
//   tick MS         the clock moves on
//   rescues K       K recovery files were made so far
// TEXT holds lines split by "|"; "<long>" stands for 5,000 letters without
// a line break, which no page can read. A page shows the lines of the
// editor, which take in what a merge gives them.
class tst_PageEvents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void sequences_data();
    void sequences();
    void idleSaveSchedule_data();
    void idleSaveSchedule();

private:
    void run(const QString& steps);
    void savePoint(PageKeeping::SaveFailedAt where, const QString& how);
    QString files() const;

    std::optional<QTemporaryDir> m_dir;
    std::optional<QTemporaryDir> m_state;
    std::optional<PageKeeping> m_keeping;
    std::optional<ObeyPermissions> m_obey;
    QString m_previous;
    QByteArray m_previousState;
    TStringList m_editor;
    QStringList m_said;
    QString m_output;
    qint64 m_now = 0;
};

namespace {
const QByteArray LongLine(5000, 'x');

QByteArray lineBytes(const QString& text)
{
    return text == QLatin1String("<long>") ? LongLine : pageFileBytes(text.split(QLatin1Char('|')));
}

void setTime(const QString& name, std::int64_t ns)
{
    const timespec times[2] = {{time_t(ns / 1000000000), long(ns % 1000000000)},
                               {time_t(ns / 1000000000), long(ns % 1000000000)}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, 0), 0);
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString page(int n) { return PageFileName(n - 1); }

// Rows give %1 for the notes folder, %2 for the recovery folder, and a
// trailing * for any rest.
bool sameSaid(const QStringList& said, const QStringList& expected, const QString& folder, const QString& state)
{
    if (said.size() != expected.size())
        return false;
    for (qsizetype k = 0; k < said.size(); ++k) {
        QString e = expected.at(k);
        e.replace(QLatin1String("%1"), folder).replace(QLatin1String("%2"), state);
        if (e.endsWith(QLatin1Char('*')) ? !said.at(k).startsWith(e.chopped(1)) : said.at(k) != e)
            return false;
    }
    return true;
}
} // namespace

void tst_PageEvents::init()
{
    m_dir.emplace();
    m_state.emplace();
    m_previous = QDir::currentPath();
    m_previousState = qgetenv("XDG_STATE_HOME");
    QDir::setCurrent(m_dir->path());
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state->path()));
    // Root writes into read-only folders; the keeping must meet them.
    m_obey.emplace();
    m_keeping.emplace();
    m_keeping->setClock([this] { return m_now; });
    m_keeping->setErrorOutput([this](const QString& text) { m_output += text; });
    connect(&*m_keeping, &PageKeeping::notice, this,
            [this](int, const QString& text) { m_said.append(QStringLiteral("notice: ") + text); });
    // The editor: what the user typed, and what a merge makes of it.
    m_keeping->setShownLines([this] { return m_editor; });
    connect(&*m_keeping, &PageKeeping::pageMerged, this,
            [this](int, const TStringList& lines, const LineEdits&) { m_editor = lines; });
    connect(&*m_keeping, &PageKeeping::pageReread, this, [this](int i) {
        if (i == m_keeping->shownPage())
            m_editor = m_keeping->Pages[std::size_t(i)];
    });
    // A save that comes due at once is the idle save.
    connect(&*m_keeping, &PageKeeping::saveDue, this, [this] { savePoint(PageKeeping::SaveFailedAt::Pause, QString()); });
    m_editor.clear();
    m_said.clear();
    m_output.clear();
    m_now = 0;
}

void tst_PageEvents::cleanup()
{
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_keeping.reset();
    m_obey.reset();
    QDir::setCurrent(m_previous);
    qputenv("XDG_STATE_HOME", m_previousState);
    m_state.reset();
    m_dir.reset();
}

// Every name of the folder with what it holds, but for the pages that are
// still the empty files the start made.
QString tst_PageEvents::files() const
{
    QStringList out;
    const QDir dir(m_dir->path());
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        const QString kind = kindOf(path);
        if (kind != QLatin1String("file")) {
            out.append(name + QStringLiteral("=<") + kind + QLatin1Char('>'));
            continue;
        }
        QFile f(path);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
        if (bytes.isEmpty() && name != page(1) && name != page(2))
            continue;
        QString text = bytes == LongLine ? QStringLiteral("<long>") : QString::fromUtf8(bytes);
        if (text.endsWith(QLatin1String("\r\n")))
            text.chop(2);
        text.replace(QLatin1String("\r\n"), QLatin1String("|"));
        out.append(name + QLatin1Char('=') + text);
    }
    return out.join(QStringLiteral("; "));
}

// A save point of the window: the editor's lines into the page, and the
// page to its file; a failure is said by its rule.
void tst_PageEvents::savePoint(PageKeeping::SaveFailedAt where, const QString& how)
{
    PageKeeping& k = *m_keeping;
    if (!k.Modified)
        return;
    const int shown = k.shownPage();
    k.Pages[std::size_t(shown)] = m_editor;
    try {
        k.write(shown, false);
    } catch (const std::exception& e) {
        const auto report = k.saveFailed(where, messageOf(e));
        // A pause tells through the notice.
        if (report.tell && !how.isEmpty())
            m_said.append((report.refuseClose ? QStringLiteral("refused: ") : how) + report.message);
    }
}

void tst_PageEvents::run(const QString& steps)
{
    PageKeeping& k = *m_keeping;
    const auto savePoint = [this](PageKeeping::SaveFailedAt where, const QString& how) { this->savePoint(where, how); };
    for (const QString& step : steps.split(QStringLiteral("; "))) {
        const QString command = step.section(QLatin1Char(' '), 0, 0);
        const QString arg = step.section(QLatin1Char(' '), 1);
        const int n = arg.section(QLatin1Char(' '), 0, 0).toInt();
        const QString text = arg.section(QLatin1Char(' '), 1);
        if (command == QLatin1String("file")) {
            writeFile(page(n), lineBytes(text));
            setTime(page(n), std::int64_t(QDateTime::currentSecsSinceEpoch() - 100) * 1000000000);
        } else if (command == QLatin1String("open")) {
            QCOMPARE(k.open(), QStringList());
            k.pageShown(0);
            m_editor = k.Pages[0];
        } else if (command == QLatin1String("type")) {
            m_editor = arg.split(QLatin1Char('|'));
            if (!k.Modified && m_editor != k.Pages[std::size_t(k.shownPage())])
                k.Modified = true;
            if (k.Modified)
                k.changedByUser();
        } else if (command == QLatin1String("other")) {
            // As editors and sync tools save: a new file renamed over it.
            writeFile(page(n) + QStringLiteral(".new"), lineBytes(text));
            QCOMPARE(::rename(QFile::encodeName(page(n) + QStringLiteral(".new")).constData(),
                              QFile::encodeName(page(n)).constData()),
                     0);
            k.changedOnDisk(page(n));
        } else if (command == QLatin1String("touch")) {
            setTime(page(n), std::int64_t(QDateTime::currentSecsSinceEpoch() + 100) * 1000000000);
            QVERIFY(QFile::setPermissions(page(n), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        } else if (command == QLatin1String("lost")) {
            k.changedOnDisk(QString());
        } else if (command == QLatin1String("copy") || command == QLatin1String("old-copy")) {
            // Names may hold blanks; the text is the last word.
            const QString name = arg.section(QLatin1Char(' '), 0, -2);
            writeFile(name, lineBytes(arg.section(QLatin1Char(' '), -1)));
            const auto& versions = k.versions(conflictCopyOf(name));
            setTime(name, command == QLatin1String("copy") ? versions.back().sinceNs + 1000000000
                                                            : versions.front().sinceNs - 1000000000);
            k.changedOnDisk(name);
        } else if (command == QLatin1String("lose")) {
            QCOMPARE(::rename(QFile::encodeName(page(n)).constData(), QFile::encodeName(text).constData()), 0);
            k.changedOnDisk(text);
        } else if (command == QLatin1String("settle")) {
            k.mergeConflictCopies();
        } else if (command == QLatin1String("dir") || command == QLatin1String("fifo")) {
            QFile::remove(page(n));
            if (command == QLatin1String("dir"))
                QVERIFY(QDir().mkdir(page(n)));
            else
                QCOMPARE(::mkfifo(QFile::encodeName(page(n)).constData(), 0600), 0);
            k.changedOnDisk(page(n));
        } else if (command == QLatin1String("remove")) {
            QVERIFY(QFile::remove(arg));
        } else if (command == QLatin1String("pause")) {
            savePoint(PageKeeping::SaveFailedAt::Pause, QString());
        } else if (command == QLatin1String("save")) {
            savePoint(PageKeeping::SaveFailedAt::Leaving, QStringLiteral("box: "));
        } else if (command == QLatin1String("deactivate")) {
            savePoint(PageKeeping::SaveFailedAt::Deactivation, QStringLiteral("box: "));
        } else if (command == QLatin1String("close")) {
            savePoint(PageKeeping::SaveFailedAt::Closing, QStringLiteral("box: "));
        } else if (command == QLatin1String("end")) {
            k.sessionEnds();
            savePoint(PageKeeping::SaveFailedAt::SessionEnds, QStringLiteral("box: "));
        } else if (command == QLatin1String("show")) {
            QVERIFY2(!k.Modified, "a switch saves first");
            k.pageShown(n - 1);
            m_editor = k.Pages[std::size_t(n - 1)];
            if (const QString again = k.takeNotice(n - 1); !again.isEmpty())
                m_said.append(QStringLiteral("again: ") + again);
        } else if (command == QLatin1String("seen")) {
            k.noticeRead(k.shownPage());
        } else if (command == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        } else if (command == QLatin1String("writable")) {
            QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        } else if (command == QLatin1String("tick")) {
            m_now += n;
        } else if (command == QLatin1String("rescues")) {
            QCOMPARE(QDir(m_state->filePath(QStringLiteral("pinnote"))).entryList(QDir::Files).size(), n);
        } else {
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
        }
    }
}

void tst_PageEvents::sequences_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QString>("shown"); // the lines the editor shows at the end
    const QString changed = "notice: %1/MEMO1.TXT was changed by another program. That version is kept as %1/";
    const QString denied = "Cannot create file %1/MEMO1.TXT: Permission denied\nThe note is kept in %2/pinnote/MEMO1_*";

    // Another program writes a page.
    QTest::newRow("unchanged page: the other version is read in")
        << "file 1 old; open; other 1 theirs" << "MEMO1.TXT=theirs; MEMO2.TXT=" << QStringList() << "theirs";
    QTest::newRow("changed here too: the other version is kept and said")
        << "file 1 old; open; type mine; other 1 theirs; save"
        << "MEMO1.TXT=mine; MEMO1.TXT.BAK=theirs; MEMO2.TXT=" << QStringList{changed + "MEMO1.TXT.BAK."} << "mine";
    QTest::newRow("the same line rewritten twice while typed in: both versions kept")
        << "file 1 old; open; type a; other 1 x; pause; type ab; other 1 y; pause"
        << "MEMO1.TXT=ab; MEMO1.TXT.BAK=x; MEMO1.TXT.BAK.1=y; MEMO2.TXT="
        << QStringList{changed + "MEMO1.TXT.BAK.", changed + "MEMO1.TXT.BAK.1."} << "ab";
    // Changed here and there: merged, and kept aside only where both
    // changed the same lines.
    QTest::newRow("other lines: merged at once, nothing kept aside")
        << "file 1 a|b|c; open; type A|b|c; other 1 a|b|C" << "MEMO1.TXT=a|b|C; MEMO2.TXT=" << QStringList()
        << "A|b|C";
    QTest::newRow("other lines: the merge is what the save writes")
        << "file 1 a|b|c; open; type A|b|c; other 1 a|b|C; pause" << "MEMO1.TXT=A|b|C; MEMO2.TXT="
        << QStringList() << "A|b|C";
    QTest::newRow("both appended: both kept, the other program's first")
        << "file 1 a; open; type a|mine; other 1 a|theirs; pause" << "MEMO1.TXT=a|theirs|mine; MEMO2.TXT="
        << QStringList() << "a|theirs|mine";
    QTest::newRow("the same change on both sides: nothing left to save")
        << "file 1 a; open; type a|x; other 1 a|x; pause" << "MEMO1.TXT=a|x; MEMO2.TXT=" << QStringList() << "a|x";
    QTest::newRow("the same line: kept aside and told at once, the rest merged")
        << "file 1 a|b|c; open; type a|B|C; other 1 A|b|c2" << "MEMO1.TXT=A|b|c2; MEMO1.TXT.BAK=A|b|c2; MEMO2.TXT="
        << QStringList{changed + "MEMO1.TXT.BAK."} << "A|B|C";

    // Only other bytes are another version.
    QTest::newRow("a new time stamp and mode: nothing read, kept or said")
        << "file 1 old; open; type mine; touch 1; save" << "MEMO1.TXT=mine; MEMO2.TXT=" << QStringList() << "mine";
    QTest::newRow("a new time stamp, then lost events: nothing kept or said")
        << "file 1 old; open; type mine; touch 1; lost; save" << "MEMO1.TXT=mine; MEMO2.TXT=" << QStringList()
        << "mine";
    QTest::newRow("a new time stamp after PinNote's own save")
        << "open; type a; pause; touch 1; type ab; pause" << "MEMO1.TXT=ab; MEMO2.TXT=" << QStringList() << "ab";

    // A sync tool's conflict copy: merged into its page, which is saved,
    // then moved to the recovery folder; one that can't be merged stays.
    const QString syncthing = "MEMO1.sync-conflict-20260315-101502-ABCDEF7.TXT";
    for (const QString& name : {syncthing, QStringLiteral("MEMO1 (conflicted copy 2026-03-15 101502).TXT"),
                                QStringLiteral("MEMO1 (Ann's conflicted copy 2026-03-15).TXT")})
        QTest::newRow(qPrintable("a copy merged and moved: " + name))
            << "file 1 a; open; copy " + name + " a|theirs; settle; rescues 1" << "MEMO1.TXT=a|theirs; MEMO2.TXT="
            << QStringList() << "a|theirs";
    QTest::newRow("a copy waits for the sync to settle")
        << "file 1 a; open; copy " + syncthing + " a|theirs" << syncthing + "=a|theirs; MEMO1.TXT=a; MEMO2.TXT="
        << QStringList() << "a";
    QTest::newRow("a copy merged with what is typed")
        << "file 1 a|b; open; type A|b; copy " + syncthing + " a|B; settle; rescues 1"
        << "MEMO1.TXT=A|B; MEMO2.TXT=" << QStringList() << "A|B";
    QTest::newRow("PinNote's own save lost: merged against the text before it")
        << "file 1 a; open; type a|mine; save; lose 1 " + syncthing + "; other 1 a|theirs; settle; rescues 1"
        << "MEMO1.TXT=a|mine|theirs; MEMO2.TXT=" << QStringList() << "a|mine|theirs";
    QTest::newRow("a copy of a page not shown") << "file 2 a; open; copy MEMO2 (conflicted copy 2026-03-15 101502).TXT a|t; "
                                                   "settle; rescues 1"
                                                << "MEMO1.TXT=; MEMO2.TXT=a|t" << QStringList() << "";
    const QString copyStays = "notice: %1/" + syncthing + " is another version of %1/MEMO1.TXT from a sync, ";
    QTest::newRow("a copy that changed the same lines stays, and is told")
        << "file 1 a|b; open; type a|X; copy " + syncthing + " a|B; settle; pause; rescues 0"
        << syncthing + "=a|B; MEMO1.TXT=a|X; MEMO2.TXT="
        << QStringList{copyStays + "which changed the same lines. It stays where it is."} << "a|X";
    QTest::newRow("a copy older than what was read stays, and is told")
        << "file 1 a; open; old-copy " + syncthing + " b; settle; rescues 0"
        << syncthing + "=b; MEMO1.TXT=a; MEMO2.TXT="
        << QStringList{copyStays + "older than what PinNote read of it. It stays where it is."} << "a";

    QTest::newRow("unreadable version on a page not shown: kept when the page is saved")
        << "file 2 two; open; other 2 <long>; show 2; type mine; save"
        << "MEMO1.TXT=; MEMO2.TXT=mine; MEMO2.TXT.BAK=<long>"
        << QStringList{"notice: %1/MEMO2.TXT was changed by another program: Line too long: %1/MEMO2.TXT. That "
                       "version is kept as %1/MEMO2.TXT.BAK."}
        << "mine";
    QTest::newRow("unreadable version: the page keeps its text")
        << "file 2 two; open; other 2 <long>; show 2" << "MEMO1.TXT=; MEMO2.TXT=<long>" << QStringList() << "two";

    // What takes a page's name while PinNote runs is moved aside at the
    // next save point, and the page is a file again.
    const QString noFile = "notice: %1/MEMO1.TXT was not a regular file. It is kept as %1/MEMO1.TXT.BAK.";
    QTest::newRow("a directory, at a pause")
        << "open; type a; dir 1; pause" << "MEMO1.TXT=a; MEMO1.TXT.BAK=<dir>; MEMO2.TXT=" << QStringList{noFile}
        << "a";
    QTest::newRow("a FIFO, at a switch")
        << "open; type a; fifo 1; save" << "MEMO1.TXT=a; MEMO1.TXT.BAK=<fifo>; MEMO2.TXT=" << QStringList{noFile}
        << "a";
    QTest::newRow("a directory under a page not shown, when it is saved")
        << "open; dir 2; show 2; type b; save" << "MEMO1.TXT=; MEMO2.TXT=b; MEMO2.TXT.BAK=<dir>"
        << QStringList{"notice: %1/MEMO2.TXT was not a regular file. It is kept as %1/MEMO2.TXT.BAK."} << "b";

    // A save that fails: the text goes to a recovery file, and each save
    // point says so by its own rule.
    QTest::newRow("pause: said once, in a notice, until a save works")
        << "open; read-only; type a; pause; type ab; pause; rescues 1; writable; type abc; pause; read-only; "
           "type abcd; pause"
        << "MEMO1.TXT=abc; MEMO2.TXT=" << QStringList{"notice: " + denied, "notice: " + denied} << "abcd";
    QTest::newRow("pause: unnoticed failures keep the text at most once a minute")
        << "open; read-only; type a; pause; rescues 1; tick 59999; type ab; pause; rescues 1; tick 2; type abc; "
           "pause; rescues 2; type abcd; pause; rescues 2"
        << "MEMO1.TXT=; MEMO2.TXT=" << QStringList{"notice: " + denied} << "abcd";
    QTest::newRow("switch: a box each time, the same text kept once")
        << "open; read-only; type a; save; save; rescues 1; type ab; save; rescues 2"
        << "MEMO1.TXT=; MEMO2.TXT=" << QStringList{"box: " + denied, "box: " + denied, "box: " + denied} << "ab";
    QTest::newRow("deactivation: a box once for each failure and change")
        << "open; read-only; type a; deactivate; deactivate; type ab; deactivate; rescues 2"
        << "MEMO1.TXT=; MEMO2.TXT=" << QStringList{"box: " + denied, "box: " + denied} << "ab";
    QTest::newRow("closing: the window closes, and says where the note is")
        << "open; read-only; type a; close; close; rescues 1" << "MEMO1.TXT=; MEMO2.TXT=" << QStringList{"box: " + denied}
        << "a";
    QTest::newRow("session end: nobody is asked")
        << "open; read-only; type a; end; rescues 1" << "MEMO1.TXT=; MEMO2.TXT=" << QStringList() << "a";

    // A notice is said again when its page is next shown, if it still holds.
    QTest::newRow("notice again when the page is next shown, once")
        << "file 1 old; open; type mine; other 1 theirs; save; show 2; show 1; show 2; show 1"
        << "MEMO1.TXT=mine; MEMO1.TXT.BAK=theirs; MEMO2.TXT="
        << QStringList{changed + "MEMO1.TXT.BAK.", "again: " + changed.mid(8) + "MEMO1.TXT.BAK."} << "mine";
    QTest::newRow("not again once clicked away")
        << "file 1 old; open; type mine; other 1 theirs; save; seen; show 2; show 1"
        << "MEMO1.TXT=mine; MEMO1.TXT.BAK=theirs; MEMO2.TXT=" << QStringList{changed + "MEMO1.TXT.BAK."} << "mine";
    QTest::newRow("not again once the kept version is gone")
        << "file 1 old; open; type mine; other 1 theirs; save; remove MEMO1.TXT.BAK; show 2; show 1"
        << "MEMO1.TXT=mine; MEMO2.TXT=" << QStringList{changed + "MEMO1.TXT.BAK."} << "mine";
}

void tst_PageEvents::sequences()
{
    QFETCH(QString, steps);
    QFETCH(QString, files);
    QFETCH(QStringList, said);
    QFETCH(QString, shown);
    run(steps);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(this->files(), files);
    QVERIFY2(sameSaid(m_said, said, m_dir->path(), m_state->path()), qPrintable(m_said.join(QLatin1String(" || "))));
    // What a notice said went to the error output as well.
    for (const QString& s : std::as_const(m_said))
        if (!s.startsWith(QLatin1String("box: ")))
            QVERIFY2(m_output.contains(s.section(QStringLiteral(": "), 1, -1)), qPrintable(m_output));
    QCOMPARE(m_editor.join(QLatin1Char('|')), shown);
}

void tst_PageEvents::idleSaveSchedule_data()
{
    // The times of the user's changes; -1 is a save point between them.
    QTest::addColumn<QList<int>>("changes");
    QTest::addColumn<int>("due"); // -1: nothing
    // Whether the save may wait a moment for the editor: not at the bound.
    QTest::addColumn<bool>("canWait");
    QTest::newRow("nothing changed") << QList<int>{} << -1 << false;
    QTest::newRow("one change: 2 s after it") << QList<int>{0} << 2000 << true;
    QTest::newRow("a burst of keys: 2 s after the last") << QList<int>{0, 300, 600} << 2600 << true;
    QTest::newRow("steady keys: 5 s after the first") << QList<int>{0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500}
                                                      << 5000 << false;
    QTest::newRow("a key after the bound: at once") << QList<int>{0, 1900, 3800, 5700} << 5000 << false;
    QTest::newRow("after a save, from the next change")
        << QList<int>{0, 1000, 1500, -1, 3000, 4000, 5000, 6000, 7000} << 8000 << false;
    QTest::newRow("a save point with no change since: nothing") << QList<int>{0, -1} << -1 << false;
}

void tst_PageEvents::idleSaveSchedule()
{
    QFETCH(QList<int>, changes);
    QFETCH(int, due);
    PageKeeping& k = *m_keeping;
    k.open();
    auto* timer = k.findChild<QTimer*>(QStringLiteral("IdleSave"));
    QVERIFY(timer);
    for (const int at : changes) {
        if (at < 0) {
            k.Pages[0] = TStringList{QStringLiteral("saved at %1").arg(m_now)};
            k.write(0, false);
            continue;
        }
        m_now = at;
        k.Modified = true;
        k.changedByUser();
    }
    QCOMPARE(k.saveDueAt(), qint64(due));
    QCOMPARE(timer->isActive(), due >= 0);
    // The real timer runs from the last change to that moment.
    if (due < 0)
        return;
    QCOMPARE(timer->interval(), std::max(0, due - changes.last()));
    QFETCH(bool, canWait);
    QSignalSpy saves(&k, &PageKeeping::saveDue);
    m_now = std::max(due, changes.last());
    timer->start(0);
    QTRY_COMPARE(saves.size(), 1);
    QCOMPARE(saves.at(0).at(0).toBool(), canWait);
}

QTEST_MAIN(tst_PageEvents)
#include "tst_pageevents.moc"
