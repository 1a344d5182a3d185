// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileKind.h"
#include "OtherUser.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/TStream.h"
#include "main/core/PageFile.h"
#include "main/core/Recovery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

int modeOf(const QString& name)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(name).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// What the other user plants: "planted" in a shared folder of dir, a link
// to the user's private file dir/secret, then moved (its owner kept) to
// name.
void plantForeignLink(const QString& name, const QString& dir)
{
    const QString secret = dir + QStringLiteral("/secret");
    writeFile(secret, "secret");
    QVERIFY(QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(openToOthers(dir));
    QVERIFY(makeSharedFolder(dir + QStringLiteral("/shared")));
    const QString planted = dir + QStringLiteral("/shared/planted");
    QVERIFY(linkAsOtherUser(secret, planted));
    QCOMPARE(::rename(QFile::encodeName(planted).constData(), QFile::encodeName(name).constData()), 0);
    QCOMPARE(ownerOf(name), OtherUid);
}

// Makes a name that is no regular file: a FIFO, a socket, a directory, a
// link to a device or to a FIFO, another user's link to a file. Kept
// inside dir, so that a fault writes nothing outside it.
void makeSpecial(const QString& kind, const QString& name, const QString& dir)
{
    const QByteArray path = QFile::encodeName(name);
    if (kind == "another user's link") {
        plantForeignLink(name, dir);
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == "dir") {
        QVERIFY(QDir().mkdir(name));
    } else if (kind == "socket") {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        QCOMPARE(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(s);
    } else if (kind == "link to a fifo") {
        const QString fifo = dir + QStringLiteral("/fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, name));
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
    }
}
} // namespace

class tst_Files : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void followsOnlyTrustedLinks_data();
    void followsOnlyTrustedLinks();
    void readsAtMostTheLimit();
    void stampChangesWithAnotherWrite();
    void keepsRegularFileWithoutReadingIt();
    void keepsNextFreeNumber_data();
    void keepsNextFreeNumber();
    void keepsLinkedFileAsItsText();
    void movesOtherKindsAside_data();
    void movesOtherKindsAside();
    void saveNeverWritesThroughToOtherKinds_data();
    void saveNeverWritesThroughToOtherKinds();
    void saveKeepsModeAndOwner();
    void everyCopyIsPrivateUntilItHasTheOriginalsMode_data();
    void everyCopyIsPrivateUntilItHasTheOriginalsMode();
};

void tst_Files::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("directory") << "dir";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero";
    QTest::newRow("link to a FIFO") << "link to a fifo";
    QTest::newRow("another user's link to a file") << "another user's link";
}

// A FIFO opened for reading waits for a writer, and /dev/zero never ends:
// either would hang the test here.
void tst_Files::readsOnlyRegularFiles()
{
    QFETCH(QString, kind);
    if (kind == "another user's link" && !canActAsOtherUser())
        QSKIP("needs root, to act as another user");
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    makeSpecial(kind, name, dir.path());
    QVERIFY_THROWS_EXCEPTION(EFOpenError, readRegularFile(name, 1 << 20));
    QVERIFY_THROWS_EXCEPTION(EFOpenError, TFileStream(name, TFileStream::fmOpenRead));
    QVERIFY(!fileStamp(name).regular);
}

void tst_Files::followsOnlyTrustedLinks_data()
{
    QTest::addColumn<QString>("link");  // who made it, and in which folder
    QTest::addColumn<bool>("asOther"); // the program runs as the other user
    QTest::addColumn<bool>("followed");
    QTest::newRow("the user's own, in a shared folder") << "own, shared" << false << true;
    QTest::newRow("another user's, in a shared folder") << "other's, shared" << false << false;
    QTest::newRow("another user's, in a folder of root's") << "other's, root's folder" << false << false;
    QTest::newRow("the user's own, to another user's") << "own to other's" << false << false;
    QTest::newRow("root's, in a folder only root can write") << "root's, root's folder" << true << true;
    QTest::newRow("root's, in a shared folder") << "root's, shared" << true << false;
}

// Whoever runs it, a link is followed only when that user or root (in a
// folder only root can write) made it; it is then read and written as
// the file it leads to. Any other is no file: not read, not written
// through, not stamped as regular.
void tst_Files::followsOnlyTrustedLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, asOther);
    QFETCH(bool, followed);
    if (!canActAsOtherUser())
        QSKIP("needs root, to act as another user");
    QTemporaryDir dir;
    QVERIFY(openToOthers(dir.path()));
    const QString target = dir.filePath("target");
    writeFile(target, "text");
    const QString shared = dir.filePath("shared");
    const QString rootOnly = dir.filePath("root");
    QVERIFY(makeSharedFolder(shared));
    QVERIFY(QDir().mkdir(rootOnly));
    QVERIFY(openToOthers(rootOnly));
    const QString folder = link.endsWith("shared") ? shared : rootOnly;
    const QString name = folder + "/MEMO1.TXT";
    if (link.startsWith("own") || link.startsWith("root's")) {
        const QString to = link == "own to other's" ? shared + "/theirs" : target;
        if (link == "own to other's")
            QVERIFY(linkAsOtherUser(target, to));
        QVERIFY(QFile::link(to, name));
    } else {
        QVERIFY(linkAsOtherUser(target, shared + "/planted"));
        QVERIFY(QFile::rename(shared + "/planted", name));
    }

    QString readError, createError;
    QByteArray read;
    bool regular = false;
    {
        std::optional<AsOtherUser> other;
        if (asOther) {
            other.emplace();
            QVERIFY(other->ok());
        }
        regular = fileStamp(name).regular;
        try {
            read = readRegularFile(name, 100).bytes;
        } catch (const Exception& e) {
            readError = e.message();
        }
        try {
            TFileStream save(name, TFileStream::fmCreate); // never committed
        } catch (const Exception& e) {
            createError = e.message();
        }
    }
    QCOMPARE(regular, followed);
    if (followed) {
        QCOMPARE(read, QByteArray("text"));
        QVERIFY2(!createError.contains(foreignLinkReason()), qPrintable(createError));
    } else {
        QCOMPARE(readError, "Cannot open file " + name + ": Is a link owned by another user");
        QCOMPARE(createError, "Cannot create file " + name + ": Is a link owned by another user");
    }
    QCOMPARE(readFile(target), QByteArray("text"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"target"});
}

void tst_Files::readsAtMostTheLimit()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("big");
    writeFile(name, QByteArray(10000, 'x'));
    const FileContents head = readRegularFile(name, 4096);
    QCOMPARE(head.bytes, QByteArray(4096, 'x'));
    QVERIFY(!head.complete);
    const FileContents all = readRegularFile(name, 10000);
    QCOMPARE(all.bytes.size(), 10000);
    QVERIFY(all.complete);
    QCOMPARE(all.stamp, fileStamp(name));
}

void tst_Files::stampChangesWithAnotherWrite()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    QVERIFY(!fileStamp(name).exists);
    writeFile(name, "one");
    const FileStamp first = fileStamp(name);
    QVERIFY(first.exists && first.regular);
    // Keeping a copy is no change.
    keepAside(name);
    QCOMPARE(fileStamp(name), first);
    // Same size, written in place: the time tells.
    QTest::qWait(20);
    writeFile(name, "two");
    QVERIFY(fileStamp(name) != first);
    // Replaced by a rename: the file is another one.
    TFileStream replace(name, TFileStream::fmCreate);
    const FileStamp written = replace.commit();
    QCOMPARE(written, fileStamp(name));
}

// Keeping a file is a second name for it: nothing is read, so a file the
// user may write but not read is kept all the same.
void tst_Files::keepsRegularFileWithoutReadingIt()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    writeFile(name, "secret");
    QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));
    const QString kept = keepAside(name);
    QCOMPARE(kept, name + ".BAK");
    struct stat original {}, copy {};
    QCOMPARE(::stat(QFile::encodeName(name).constData(), &original), 0);
    QCOMPARE(::stat(QFile::encodeName(kept).constData(), &copy), 0);
    QCOMPARE(copy.st_ino, original.st_ino);
    // The save puts a new file in the name's place; the old one stays.
    TFileStream save(name, TFileStream::fmCreate);
    save.write("new", 3);
    save.commit();
    QVERIFY(QFile::setPermissions(kept, QFileDevice::ReadOwner));
    QCOMPARE(readFile(kept), QByteArray("secret"));
    QCOMPARE(readFile(name), QByteArray("new"));
}

void tst_Files::keepsNextFreeNumber_data()
{
    QTest::addColumn<QStringList>("taken"); // "file" or "link" for .BAK, .BAK.1, ...
    QTest::addColumn<QString>("kept");
    QTest::newRow("none taken") << QStringList() << ".BAK";
    QTest::newRow("first free is .BAK.1") << QStringList{"file"} << ".BAK.1";
    QTest::newRow("a dangling link takes a name") << QStringList{"link"} << ".BAK.1";
    QTest::newRow("and so does one after it") << QStringList{"file", "link"} << ".BAK.2";
}

void tst_Files::keepsNextFreeNumber()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, kept);
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    for (qsizetype n = 0; n < taken.size(); ++n) {
        const QString backup = name + (n == 0 ? QString(".BAK") : QString(".BAK.%1").arg(n));
        if (taken.at(n) == "file")
            writeFile(backup, "older");
        else
            QVERIFY(QFile::link("nowhere", backup));
    }
    writeFile(name, "now");
    QCOMPARE(keepAside(name), name + kept);
    QCOMPARE(readFile(name + kept), QByteArray("now"));
    for (qsizetype n = 0; n < taken.size(); ++n)
        if (taken.at(n) == "file")
            QCOMPARE(readFile(name + (n == 0 ? QString(".BAK") : QString(".BAK.%1").arg(n))), QByteArray("older"));
    QCOMPARE(keepAside(dir.filePath("missing")), QString());
}

// A page file that is a link to a file elsewhere is written through the
// link; what is kept is that file's text, not a second link to it.
void tst_Files::keepsLinkedFileAsItsText()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("elsewhere.txt");
    const QString name = dir.filePath("MEMO1.TXT");
    writeFile(target, "old");
    QVERIFY(QFile::link(target, name));
    const QString kept = keepAside(name);
    QCOMPARE(kindOf(kept), "file");
    TFileStream save(name, TFileStream::fmCreate);
    save.write("new", 3);
    save.commit();
    QCOMPARE(kindOf(name), "link");
    QCOMPARE(readFile(target), QByteArray("new"));
    QCOMPARE(readFile(kept), QByteArray("old"));
}

void tst_Files::movesOtherKindsAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keptAs");
    QTest::newRow("FIFO") << "fifo" << "fifo";
    QTest::newRow("socket") << "socket" << "socket";
    QTest::newRow("directory") << "dir" << "dir";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << "link";
    QTest::newRow("link to a FIFO") << "link to a fifo" << "link";
    QTest::newRow("another user's link to a file") << "another user's link" << "link";
}

void tst_Files::movesOtherKindsAside()
{
    QFETCH(QString, kind);
    if (kind == "another user's link" && !canActAsOtherUser())
        QSKIP("needs root, to act as another user");
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    makeSpecial(kind, name, dir.path());
    QCOMPARE(keepAside(name), name + ".BAK");
    QTEST(kindOf(name + ".BAK"), "keptAs");
    QCOMPARE(kindOf(name), "none");
}

void tst_Files::saveNeverWritesThroughToOtherKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a FIFO") << "link to a fifo";
    QTest::newRow("another user's link to a file") << "another user's link";
}

void tst_Files::saveNeverWritesThroughToOtherKinds()
{
    QFETCH(QString, kind);
    if (kind == "another user's link" && !canActAsOtherUser())
        QSKIP("needs root, to act as another user");
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    makeSpecial(kind, name, dir.path());
    QVERIFY_THROWS_EXCEPTION(EFCreateError, TFileStream(name, TFileStream::fmCreate));
    QVERIFY_THROWS_EXCEPTION(EFCreateError, createEmptyPageFile(name));
    QCOMPARE(kindOf(name), "link");
    if (kind == "another user's link") {
        QCOMPARE(readFile(dir.filePath("secret")), QByteArray("secret"));
        QCOMPARE(modeOf(dir.filePath("secret")), 0600);
    } else {
        QCOMPARE(kindOf(dir.filePath("fifo")), "fifo");
    }
}

void tst_Files::saveKeepsModeAndOwner()
{
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.filePath("MEMO1.TXT"));
    writeFile(QFile::decodeName(name), "old");
    QCOMPARE(::chmod(name.constData(), 0440), 0);
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::chown(name.constData(), 1234, 5678), 0);
    if (root || ::access(name.constData(), W_OK) == 0) {
        TFileStream save(QFile::decodeName(name), TFileStream::fmCreate);
        save.write("new", 3);
        save.commit();
    } else {
        // Read-only to its owner: the save is refused and the file stays.
        QVERIFY_THROWS_EXCEPTION(EFCreateError, TFileStream(QFile::decodeName(name), TFileStream::fmCreate));
    }
    struct stat st {};
    QCOMPARE(::stat(name.constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 0440u);
    if (root) {
        QCOMPARE(st.st_uid, 1234u);
        QCOMPARE(st.st_gid, 5678u);
        QCOMPARE(readFile(QFile::decodeName(name)), QByteArray("new"));
    }
}

void tst_Files::everyCopyIsPrivateUntilItHasTheOriginalsMode_data()
{
    QTest::addColumn<QString>("copy");
    QTest::addColumn<bool>("asOther"); // the program runs as the other user
    QTest::addColumn<int>("mode");     // the copy's at the end
    QTest::newRow("a save's temporary file") << "save" << false << 0640;
    QTest::newRow("a copy kept where no hard link can be made") << "kept" << false << 0640;
    // Outside the file's group, the copy is in the user's own group, whose
    // members could not read the file.
    QTest::newRow("a copy kept by a user outside the file's group") << "kept" << true << 0600;
    QTest::newRow("a recovery file") << "rescue" << false << 0600;
}

// Each new file is 0600 from the moment it exists, so nobody else can open
// it while it is written (an open descriptor outlives a later chmod), and
// at the end has the mode of the file it copies or replaces, never a wider
// one, and, where the process may, its owner.
void tst_Files::everyCopyIsPrivateUntilItHasTheOriginalsMode()
{
    QFETCH(QString, copy);
    QFETCH(bool, asOther);
    QFETCH(int, mode);
    const bool root = ::geteuid() == 0;
    if (asOther && !root)
        QSKIP("needs root, to act as another user");
    QTemporaryDir dir;
    // Another file system: a hard link to a file there can't be made.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/pinnote-test-XXXXXX"));
    if (copy == "kept" && (!elsewhere.isValid() || fileStamp(elsewhere.path()).device == fileStamp(dir.path()).device))
        QSKIP("needs /dev/shm on another file system than the temporary folder");
    QVERIFY(openToOthers(dir.path()));
    if (elsewhere.isValid())
        QVERIFY(openToOthers(elsewhere.path()));
    const QString notes = dir.filePath("notes");
    QVERIFY(makeSharedFolder(notes));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
    const QString name = notes + "/MEMO1.TXT";
    const QString original = copy == "kept" ? elsewhere.filePath("original") : name;
    writeFile(original, "old text");
    QCOMPARE(::chmod(QFile::encodeName(original).constData(), 0640), 0);
    const uid_t uid = asOther ? OtherUid : root ? 1234 : ::geteuid();
    const gid_t gid = asOther ? 0 : root ? 5678 : ::getegid();
    if (root)
        QCOMPARE(::chown(QFile::encodeName(original).constData(), uid, gid), 0);

    QList<int> created;
    setPrivateFileObserver([&](const QByteArray& path) { created.append(modeOf(QFile::decodeName(path))); });
    QString made;
    {
        std::optional<AsOtherUser> other;
        if (asOther) {
            other.emplace();
            QVERIFY(other->ok());
        }
        if (copy == "save") {
            TFileStream save(name, TFileStream::fmCreate);
            save.write("new", 3);
            save.commit();
            made = name;
        } else if (copy == "kept") {
            // The user's own link to the file on the other file system.
            QVERIFY(QFile::link(original, name));
            made = keepAside(name);
        } else {
            made = writeRecoveryFile(QByteArray("rescued"), name);
        }
    }
    setPrivateFileObserver({});
    qunsetenv("XDG_STATE_HOME");

    QCOMPARE(created, QList<int>{0600});
    QCOMPARE(kindOf(made), "file");
    QCOMPARE(modeOf(made), mode);
    if (copy == "kept") {
        QCOMPARE(readFile(made), QByteArray("old text"));
        QVERIFY(fileStamp(made).inode != fileStamp(original).inode);
        QCOMPARE(ownerOf(made), uid);
    }
    if (copy == "save" && root)
        QCOMPARE(ownerOf(made), uid);
}

QTEST_GUILESS_MAIN(tst_Files)
#include "tst_files.moc"
