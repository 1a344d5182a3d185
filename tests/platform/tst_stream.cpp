// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/Errors.h"
#include "platform/core/TStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks that memory and file streams read alike, and that a file being created appears under its
// name only once committed. The read test runs one table of cases over both stream kinds through
// the TStream interface, reading twice so that the position carried between reads shows as well.
// The file tests put their fixtures in a temporary folder and look at the result after the stream
// is destroyed, since commit or its absence decides what is left there.
class tst_Stream : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shortReadKeepsRestOfBuffer_data();
    void shortReadKeepsRestOfBuffer();
    void memoryWriteOverwritesAndGrows();
    void fileStreamOpensOrFails();
    void uncommittedFileLeavesOldFile();
};

namespace {
QByteArray writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    // A fixture that cannot be written ends the whole run, as the checks that follow would mean
    // nothing.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(name));
    return bytes;
}

QByteArray readFile(const QString& name)
{
    QFile f(name);
    // The marker tells a missing file from an empty one, which would also give no bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

void tst_Stream::shortReadKeepsRestOfBuffer_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("got");
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QByteArray>("again"); // a second read of the same count
    for (const bool file : {false, true}) {
        const char* kind = file ? "file" : "memory";
        QTest::addRow("%s: whole read", kind) << file << QByteArray("abcde") << 5 << 5
                                              << QByteArray("abcde") << QByteArray("abcde");
        // Only three of the five bytes asked for exist, so the last two places keep their X. The
        // second read starts at the end and changes nothing.
        QTest::addRow("%s: short read", kind) << file << QByteArray("abc") << 5 << 3
                                              << QByteArray("abcXX") << QByteArray("abcXX");
        // The first read takes "ab". The second finds only "c" and puts it at the start of the
        // buffer, so the "b" from before stays: "cbXXX".
        QTest::addRow("%s: part then short", kind) << file << QByteArray("abc") << 2 << 2
                                                   << QByteArray("abXXX") << QByteArray("cbXXX");
        QTest::addRow("%s: empty", kind) << file << QByteArray() << 4 << 0
                                         << QByteArray("XXXXX") << QByteArray("XXXXX");
        // A negative count reads nothing and returns 0, rather than being taken as a huge size.
        QTest::addRow("%s: negative count", kind) << file << QByteArray("abc") << -1 << 0
                                                  << QByteArray("XXXXX") << QByteArray("XXXXX");
    }
}

void tst_Stream::shortReadKeepsRestOfBuffer()
{
    QFETCH(bool, file);
    QFETCH(QByteArray, data);
    QFETCH(int, count);
    QTemporaryDir dir;
    std::unique_ptr<TStream> stream;
    if (file) {
        const QString name = dir.filePath("data.bin");
        writeFile(name, data);
        stream = std::make_unique<TFileStream>(name, TFileStream::fmOpenRead);
    } else {
        stream = std::make_unique<TMemoryStream>(data);
    }
    // Filled with a byte that no row has in its data, so each place a read leaves alone can be
    // seen.
    QByteArray buffer(5, 'X');
    QTEST(stream->read(buffer.data(), count), "got");
    QTEST(buffer, "buffer");
    stream->read(buffer.data(), count);
    QTEST(buffer, "again");
}

void tst_Stream::memoryWriteOverwritesAndGrows()
{
    TMemoryStream s(QByteArray("abcdef"));
    // From position 4, "XYZ" replaces "ef" and adds one byte, so the stream grows from 6 to 7
    // bytes.
    s.setPosition(4);
    QCOMPARE(s.write("XYZ", 3), 3);
    QCOMPARE(s.bytes(), QByteArray("abcdXYZ"));
    QCOMPARE(s.position(), 7);
    QCOMPARE(s.write("", 0), 0);
    // A position past the end is cut back to the size, 7, and a read from there gives 0 and leaves
    // the target as it was.
    s.setPosition(100);
    QCOMPARE(s.position(), 7);
    char c = '-';
    QCOMPARE(s.read(&c, 1), 0);
    QCOMPARE(c, '-');
}

void tst_Stream::fileStreamOpensOrFails()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("none.bin");
    try {
        TFileStream s(missing, TFileStream::fmOpenRead);
        QFAIL("opened a missing file");
    } catch (const EFOpenError& e) {
        QCOMPARE(e.message(), QStringLiteral("Cannot open file %1: No such file or directory").arg(missing));
    }
    // The parent folder is missing too, so creation already fails in the constructor, with its own
    // exception type.
    const QString nowhere = dir.filePath("no/such/dir.bin");
    try {
        TFileStream s(nowhere, TFileStream::fmCreate);
        QFAIL("created a file in a missing directory");
    } catch (const EFCreateError& e) {
        QCOMPARE(e.message(), QStringLiteral("Cannot create file %1: No such file or directory").arg(nowhere));
    }

    const QString name = dir.filePath("new.bin");
    {
        TFileStream s(name, TFileStream::fmCreate);
        QCOMPARE(s.write("hello", 5), 5);
        // Without this call the new contents would not take the name, as the next test shows.
        s.commit();
    }
    QCOMPARE(readFile(name), QByteArray("hello"));
    // The listing shows that no working file is left beside the finished one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"new.bin"});
}

void tst_Stream::uncommittedFileLeavesOldFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("old.bin");
    writeFile(name, "old contents");
    {
        TFileStream s(name, TFileStream::fmCreate);
        // The stream is destroyed without a commit, so the three bytes written must be dropped and
        // the old file kept whole.
        s.write("new", 3);
    }
    QCOMPARE(readFile(name), QByteArray("old contents"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.bin"});
}

QTEST_GUILESS_MAIN(tst_Stream)
#include "tst_stream.moc"
