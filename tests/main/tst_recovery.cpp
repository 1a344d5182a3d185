// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileSizeLimit.h"
#include "ObeyPermissions.h"
#include "main/core/Recovery.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Checks where rescued notes go, what they are called and how they are written, and what becomes
// of the temporary files an interrupted save leaves beside a page. Around each test, and each row
// of a data-driven one, init points XDG_STATE_HOME at a fresh temporary folder and cleanup puts
// the environment back, so no run sees another's files. The tests pass the fixed time in when,
// which lets them compare whole file names.
class tst_Recovery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void folderFollowsXdgStateHome_data();
    void folderFollowsXdgStateHome();
    void namesTellPageFolderAndTime_data();
    void namesTellPageFolderAndTime();
    void writesPrivateWholeFilesAndNeverReplacesOne();
    void failedRescueLeavesNothing_data();
    void failedRescueLeavesNothing();
    void leftoverSavesAreClearedOrRescued();

private:
    // Owned here: made by init and deleted, with its contents, by cleanup.
    QTemporaryDir* m_state = nullptr;
    QByteArray m_savedState;
    QByteArray m_savedHome;
};

namespace {
// Returns a marker and not an empty array when the file can't be opened, so that a missing file
// and an empty one differ.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
// Returns void because QVERIFY leaves the function with a plain return; on failure it ends this
// helper only, and the calling test runs on, already marked as failed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// Keeps the permission bits and drops the file type; -1, which no mode can equal, means that stat
// failed.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
const QDateTime when(QDate(2026, 12, 22), QTime(6, 15, 2));
} // namespace

void tst_Recovery::init()
{
    m_savedState = qgetenv("XDG_STATE_HOME");
    // HOME is saved too, because folderFollowsXdgStateHome changes it.
    m_savedHome = qgetenv("HOME");
    m_state = new QTemporaryDir;
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state->path()));
}

// QTest calls this after a failed test as well, so a changed variable does not reach the next one.
void tst_Recovery::cleanup()
{
    qputenv("XDG_STATE_HOME", m_savedState);
    qputenv("HOME", m_savedHome);
    delete m_state;
}

void tst_Recovery::folderFollowsXdgStateHome_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("folder");
    QTest::newRow("set") << QByteArray("/var/lib/ann/state") << "/var/lib/ann/state/pinnote";
    QTest::newRow("unset") << QByteArray() << "/home/ann/.local/state/pinnote";
    QTest::newRow("relative, so ignored") << QByteArray("state") << "/home/ann/.local/state/pinnote";
}

void tst_Recovery::folderFollowsXdgStateHome()
{
    QFETCH(QByteArray, state);
    qputenv("HOME", "/home/ann");
    // The empty array of the "unset" row stands for no variable at all.
    if (state.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", state);
    QTEST(recoveryFolder(), "folder");
}

void tst_Recovery::namesTellPageFolderAndTime_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("page in a folder") << "/home/ann/notes/MEMO3.TXT" << "MEMO3_home_ann_notes_20261222-061502.TXT";
    QTest::newRow("page at the root") << "/MEMO1.TXT" << "MEMO1_20261222-061502.TXT";
    // With its slashes as underscores, this folder gives 200 letters and "_end", 204 characters.
    // The name keeps the last 120 of them: 116 letters and the 4 of "_end".
    const QString deep = QStringLiteral("/") + QString(200, QLatin1Char('d')) + QStringLiteral("/end");
    QTest::newRow("a long folder keeps its end")
        << deep + "/MEMO7.TXT" << "MEMO7_" + QString(116, QLatin1Char('d')) + "_end_20261222-061502.TXT";
}

void tst_Recovery::namesTellPageFolderAndTime()
{
    QFETCH(QString, page);
    QTEST(recoveryFileName(page, when), "name");
}

// Covers both overloads: a list of lines is written with a CRLF after each line, while a byte
// array is written as it is.
void tst_Recovery::writesPrivateWholeFilesAndNeverReplacesOne()
{
    const QString page = QStringLiteral("/home/ann/notes/MEMO2.TXT");
    const QString first = writeRecoveryFile(TStringList{"one", "two"}, page, when);
    const QString folder = m_state->filePath("pinnote");
    QCOMPARE(first, folder + "/MEMO2_home_ann_notes_20261222-061502.TXT");
    QCOMPARE(readFile(first), QByteArray("one\r\ntwo\r\n"));
    // The folder did not exist before the first rescue, so this is the mode that writeRecoveryFile
    // gave it.
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(first), 0600);
    // A second rescue in the same second gets a name of its own.
    const QString second = writeRecoveryFile(QByteArray("other"), page, when);
    QCOMPARE(second, folder + "/MEMO2_home_ann_notes_20261222-061502-2.TXT");
    QCOMPARE(readFile(first), QByteArray("one\r\ntwo\r\n"));
    QCOMPARE(readFile(second), QByteArray("other"));
    // Nothing else is left in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The messages are only beginnings, as the rest varies. %1 becomes the state folder in the test,
// since each row has a new one.
void tst_Recovery::failedRescueLeavesNothing_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message");
    QTest::newRow("full disk") << "limit" << "Stream write error: /n/MEMO1.TXT: File too large";
    QTest::newRow("read-only state folder") << "read-only" << "Cannot create file %1/pinnote/.rescue-";
    QTest::newRow("state folder is a file") << "file" << "Cannot create file %1/pinnote: ";
}

void tst_Recovery::failedRescueLeavesNothing()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    message = message.arg(m_state->path());
    const QString folder = m_state->filePath("pinnote");
    if (cause == "file")
        writeFile(folder, "in the way");
    else
        QVERIFY(QDir().mkpath(folder));
    if (cause == "read-only")
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    try {
        // Both objects live only inside the try block, so they are gone before the message is
        // checked and the folder is listed.
        const ObeyPermissions obey;
        // The text has 17 bytes, so a limit of 3 lets the file be created and makes the write fail
        // partway, which is when a partial file could be left behind.
        const FileSizeLimit limit(cause == "limit" ? 3 : RLIM_INFINITY);
        writeRecoveryFile(QByteArray("longer than three"), QStringLiteral("/n/MEMO1.TXT"), when);
        QFAIL("no error");
    } catch (const Exception& e) {
        QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
    }
    // Gives back the write permission, without which the temporary folder could not be emptied.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (cause != "file")
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A leftover is a file named after one of the given pages, with a dot and exactly six letters or
// digits added. If its bytes equal the page's it is removed; if not, they go to a recovery file
// first. The page itself is not changed.
void tst_Recovery::leftoverSavesAreClearedOrRescued()
{
    QTemporaryDir notes;
    const QString page = notes.filePath("MEMO1.TXT");
    writeFile(page, "saved\r\n");
    writeFile(page + ".AbC123", "saved\r\n");  // the save got through
    writeFile(page + ".x1Y2z3", "newer\r\n");  // it did not
    writeFile(page + ".BAK", "kept");           // other names stay
    writeFile(page + ".abc12", "five");
    writeFile(page + ".abc1234", "seven");
    writeFile(page + ".ab-c12", "not a letter or digit");
    writeFile(notes.filePath("MEMO1.TXTxAbC123"), "no dot");
    writeFile(notes.filePath("MEMO2.TXT"), "two\r\n");
    writeFile(notes.filePath("MEMO2.TXT.Qw3Er5"), "two\r\n");  // another page's
    writeFile(notes.filePath("MEMO3.TXT.Qw3Er5"), "not a page of these");
    // The name fits the pattern, but a folder is no leftover and stays.
    QVERIFY(QDir(notes.path()).mkdir("MEMO1.TXT.dir123"));

    const QStringList pages{page, notes.filePath("MEMO2.TXT")};
    const LeftoverSaves done = clearLeftoverSaves(pages, when);
    // The rescued file is gone from the folder too, but is listed under rescued and not here.
    QCOMPARE(done.removed, (QStringList{page + ".AbC123", notes.filePath("MEMO2.TXT.Qw3Er5")}));
    QCOMPARE(done.failures, QStringList());
    QCOMPARE(done.rescued.size(), 1);
    QCOMPARE(readFile(done.rescued.first()), QByteArray("newer\r\n"));
    QVERIFY(done.rescued.first().startsWith(m_state->filePath("pinnote/MEMO1_")));
    QCOMPARE(readFile(page), QByteArray("saved\r\n"));
    QStringList left = QDir(notes.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Sorted so that the comparison doesn't depend on the order of the listing.
    left.sort();
    QCOMPARE(left, (QStringList{"MEMO1.TXT", "MEMO1.TXT.BAK", "MEMO1.TXT.ab-c12", "MEMO1.TXT.abc12",
                                "MEMO1.TXT.abc1234", "MEMO1.TXT.dir123", "MEMO1.TXTxAbC123", "MEMO2.TXT",
                                "MEMO3.TXT.Qw3Er5"}));

    // When no recovery file can be made, the leftover stays where it is.
    writeFile(page + ".Zz9Zz9", "newest\r\n");
    // A plain file takes the place of the recovery folder, so the folder can't be made again and
    // the rescue must fail.
    QVERIFY(QDir(m_state->filePath("pinnote")).removeRecursively());
    writeFile(m_state->filePath("pinnote"), "in the way");
    const LeftoverSaves failed = clearLeftoverSaves(pages, when);
    QCOMPARE(failed.failures.size(), 1);
    // The leftover is the only copy of this text, so it may be removed only once a recovery file
    // holds it.
    QCOMPARE(readFile(page + ".Zz9Zz9"), QByteArray("newest\r\n"));
}

QTEST_GUILESS_MAIN(tst_Recovery)
#include "tst_recovery.moc"
