// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileKind.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/TStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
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

// Makes a name that is no regular file: a FIFO, a socket, a directory, a
// link to a device or to a FIFO. Kept inside dir, so that a fault writes
// nothing outside it.
void makeSpecial(const QString& kind, const QString& name, const QString& dir)
{
    const QByteArray path = QFile::encodeName(name);
    if (kind == "fifo") {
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
    void readsAtMostTheLimit();
    void stampChangesWithAnotherWrite();
    void keepsRegularFileWithoutReadingIt();
    void keepsNextFreeNumber();
    void keepsLinkedFileAsItsText();
    void movesOtherKindsAside_data();
    void movesOtherKindsAside();
    void saveNeverWritesThroughToOtherKinds();
    void saveKeepsModeAndOwner();
};

void tst_Files::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("directory") << "dir";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero";
    QTest::newRow("link to a FIFO") << "link to a fifo";
}

// A FIFO opened for reading waits for a writer, and /dev/zero never ends:
// either would hang the test here.
void tst_Files::readsOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    makeSpecial(kind, name, dir.path());
    QVERIFY_THROWS_EXCEPTION(EFOpenError, readRegularFile(name, 1 << 20));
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

void tst_Files::keepsNextFreeNumber()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    writeFile(name + ".BAK", "older");
    QVERIFY(QFile::link("nowhere", name + ".BAK.1")); // a dangling link takes a name too
    writeFile(name, "now");
    QCOMPARE(keepAside(name), name + ".BAK.2");
    QCOMPARE(readFile(name + ".BAK"), QByteArray("older"));
    QCOMPARE(readFile(name + ".BAK.2"), QByteArray("now"));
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
}

void tst_Files::movesOtherKindsAside()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    makeSpecial(kind, name, dir.path());
    QCOMPARE(keepAside(name), name + ".BAK");
    QTEST(kindOf(name + ".BAK"), "keptAs");
    QCOMPARE(kindOf(name), "none");
}

void tst_Files::saveNeverWritesThroughToOtherKinds()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    makeSpecial("link to a fifo", name, dir.path());
    QVERIFY_THROWS_EXCEPTION(EFCreateError, TFileStream(name, TFileStream::fmCreate));
    QCOMPARE(kindOf(dir.filePath("fifo")), "fifo");
    QCOMPARE(kindOf(name), "link");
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

QTEST_GUILESS_MAIN(tst_Files)
#include "tst_files.moc"
