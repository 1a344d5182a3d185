// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileSizeLimit.h"
#include "main/core/PageFile.h"
#include "platform/core/Errors.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks how page lines and file bytes are turned into each other, and how pages are loaded from
// and saved to disk. Most rules are tested in memory with tables of bytes: readPageLines splits,
// decodes and caps them, and pageFileBytes goes the other way. A few tests then go through real
// files with savePageFile and loadPageFile, where limits and errors of the system come in. The
// class has no fields, and each test that touches the disk makes its own temporary folder, so the
// tests don't depend on each other or on their order.
class tst_PageFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileNames();
    // Qt Test pairs the slots by name: the one ending in _data fills the table, and the other then
    // runs once for each row.
    void readsLines_data();
    void readsLines();
    void tellsWhetherReadingKeepsTheText_data();
    void tellsWhetherReadingKeepsTheText();
    void readsAtMostALimit();
    void rejectsLongRunsWithoutLf_data();
    void rejectsLongRunsWithoutLf();
    void writesCrLf();
    void roundTripsBytes_data();
    void roundTripsBytes();
    void decodesUtf8OrWindows1252_data();
    void decodesUtf8OrWindows1252();
    void capsAtCodePoints();
    void comparesAndCopies();
    void savesAtomically();
    void failedSaveKeepsOldFile();
    void missingFileCannotBeOpened();
    void digestIsTheBytesBlake2b_data();
    void digestIsTheBytesBlake2b();
};

// Page indexes start at 0 and the numbers in file names at 1, so index 6 gives MEMO7.TXT.
void tst_PageFile::fileNames()
{
    QCOMPARE(PageFileName(0), QStringLiteral("MEMO1.TXT"));
    QCOMPARE(PageFileName(6), QStringLiteral("MEMO7.TXT"));
}

void tst_PageFile::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("a CR LF CR LF") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("LF only") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("CR only") << QByteArray("one\rtwo\r") << QStringList{"one", "two"};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // Only a CR directly followed by an LF is one break. After d comes a lone CR and then a CR LF,
    // which leaves one empty line between d and e; the two LFs after e leave another.
    QTest::newRow("every kind of break mixed")
        << QByteArray("a\rb\nc\r\nd\r\r\ne\n\nf") << QStringList{"a", "b", "c", "d", "", "e", "", "f"};
    QTest::newRow("text after last break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // The length is given because a QByteArray made from the literal alone would stop at the NUL,
    // and the row would not test what follows it.
    QTest::newRow("NUL ends the text") << QByteArray("ab\0cd\r\nef", 9) << QStringList{"ab"};
    // The literal is split because C++ would take the c and d as further hex digits of the \x1A
    // escape.
    QTest::newRow("Ctrl-Z ends the text") << QByteArray("ab\r\n\x1A" "cd\r\n") << QStringList{"ab"};
    QTest::newRow("tab stays in the line") << QByteArray("a\tb\r\n") << QStringList{"a\tb"};
    // What goes beyond 255 characters is dropped, not wrapped into a new line: the next line is y.
    QTest::newRow("300 characters keep 255")
        << QByteArray(300, 'x') + "\r\ny" << QStringList{QString(255, 'x'), "y"};
}

void tst_PageFile::readsLines()
{
    QFETCH(QByteArray, bytes);
    QTEST(readPageLines(bytes), "lines");
}

void tst_PageFile::tellsWhetherReadingKeepsTheText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << true;
    QTest::newRow("LF and CR alone") << QByteArray("a\nb\rc") << true;
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n") << true;
    QTest::newRow("255 characters") << QByteArray(255, 'x') << true;
    // These are 510 bytes in UTF-8, yet nothing is lost, because the cap counts characters and not
    // bytes.
    QTest::newRow("255 two-byte characters") << QString(255, QChar(0xE9)).toUtf8() << true;
    QTest::newRow("Ctrl-Z that ends the file") << QByteArray("a\r\n\x1A") << true;
    QTest::newRow("256 characters") << QByteArray(256, 'x') << false;
    QTest::newRow("300 characters then more") << QByteArray(300, 'x') + "\r\ny\r\n" << false;
    QTest::newRow("text after a NUL") << QByteArray("ab\0cd", 5) << false;
    // A NUL counts as lost text even as the last byte, unlike the Ctrl-Z that ends a file above.
    QTest::newRow("NUL at the end") << QByteArray("ab\0", 3) << false;
    QTest::newRow("text after a Ctrl-Z") << QByteArray("ab\x1A" "cd") << false;
    // The high byte of the letter H is a NUL, so reading ends there and the rest of the file is
    // lost.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFEH\0i\0\r\0\n\0", 10) << false;
}

void tst_PageFile::tellsWhetherReadingKeepsTheText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    // Starts as the wrong answer, so a call that never sets it fails in every row.
    bool told = !whole;
    readPageLines(bytes, &told);
    QCOMPARE(told, whole);
}

void tst_PageFile::readsAtMostALimit()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    QByteArray line(99, 'x');
    line += '\n';
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Goes just past the limit. With a limit of 250, it would write at 0, 100 and 200, making 300
    // bytes, and the count expected below would be 250 / 100 + 1 = 3 lines. That is also the
    // number written, so it is the whole flag that tells that something was cut.
    for (qsizetype n = 0; n <= MaxPageFileBytes; n += line.size())
        f.write(line);
    // Closing writes out what QFile still buffers; without it the load could see a shorter file.
    f.close();
    const LoadedPage page = loadPageFile(name);
    QCOMPARE(page.lines.size(), MaxPageFileBytes / line.size() + 1);
    QVERIFY(!page.whole);
    QCOMPARE(page.stamp, fileStamp(name));
}

void tst_PageFile::rejectsLongRunsWithoutLf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fails");
    QTest::newRow("4095 bytes") << QByteArray(4095, 'x') << false;
    QTest::newRow("4096 bytes") << QByteArray(4096, 'x') << true;
    QTest::newRow("4095 then LF") << QByteArray(4095, 'x') + "\n" << false;
    QTest::newRow("4096 after an LF") << "ab\n" + QByteArray(4096, 'x') << true;
    // Only an LF starts the count anew. These CRs would each end a line, but they still make a run
    // of 4096 bytes without an LF.
    QTest::newRow("4096 CR-only") << QByteArray(4096, '\r') << true;
    QTest::newRow("long run after Ctrl-Z is ignored") << "a\x1A" + QByteArray(5000, 'x') << false;
}

void tst_PageFile::rejectsLongRunsWithoutLf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fails);
    bool threw = false;
    try {
        readPageLines(bytes);
    } catch (const EStringListError& e) {
        threw = true;
        // The message has no file name, as readPageLines is given only bytes.
        QCOMPARE(e.message(), QStringLiteral("Line too long"));
    }
    QCOMPARE(threw, fails);
}

void tst_PageFile::writesCrLf()
{
    // No lines give no bytes, while one empty line gives a CR LF, so the two stay distinct in the
    // file.
    QCOMPARE(pageFileBytes({}), QByteArray());
    QCOMPARE(pageFileBytes({""}), QByteArray("\r\n"));
    QCOMPARE(pageFileBytes({"a", ""}), QByteArray("a\r\n\r\n"));
}

// Each row ends in CR LF because writing puts one after the last line too: "a\r\nb" would come
// back two bytes longer. NUL and Ctrl-Z are left out, since they end the text.
void tst_PageFile::roundTripsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a CR LF CR LF") << QByteArray("a\r\n\r\n");
    QTest::newRow("UTF-8 accents and emoji") << QByteArray("caf\xC3\xA9 \xF0\x9F\x98\x80\r\n");
    QTest::newRow("BOM kept") << QByteArray("\xEF\xBB\xBFx\r\n");
    QTest::newRow("control characters") << QByteArray("\x01\x7F\x1B\r\n");
}

void tst_PageFile::roundTripsBytes()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(pageFileBytes(readPageLines(bytes)), bytes);
}

void tst_PageFile::decodesUtf8OrWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("\xC3\xA9t\xC3\xA9") << QString::fromUtf8("été");
    QTest::newRow("Windows-1252") << QByteArray("\xE9t\xE9 \x80") << QString::fromUtf8("été €");
    // Windows-1252 assigns no character to 0x81, so the byte becomes the code point of the same
    // value and isn't lost.
    QTest::newRow("unassigned 1252 byte") << QByteArray("\x81") << QString(QChar(0x81));
    QTest::newRow("overlong is not UTF-8") << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯");
    QTest::newRow("surrogate is not UTF-8") << QByteArray("\xED\xA0\x80")
                                            << QString::fromUtf8("í\xC2\xA0€");
    // Past the first eight plain bytes, read a word at a time.
    QTest::newRow("UTF-8 after plain words") << QByteArray("plain text \xC3\xA9t\xC3\xA9")
                                             << QString::fromUtf8("plain text été");
    // The 16 plain bytes fill two words of eight, so the byte that is not UTF-8 is the first after
    // them.
    QTest::newRow("1252 after plain words") << QByteArray("plain text 12345\xE9t\xE9")
                                            << QString::fromUtf8("plain text 12345été");
    QTest::newRow("truncated sequence") << QByteArray("a\xE2\x82") << QString::fromUtf8("aâ‚");
}

void tst_PageFile::decodesUtf8OrWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(readPageLines(bytes), QStringList{text});
}

void tst_PageFile::capsAtCodePoints()
{
    // 254 letters and an emoji (two UTF-16 units) fit; the next one is cut.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // This is 256 code points in 258 UTF-16 units, and 255 code points in 256 units are kept. A
    // cap at 255 units would split the first emoji between its surrogates.
    const QString line = QString(254, 'x') + emoji + emoji;
    QCOMPARE(capLine(line), QString(254, 'x') + emoji);
}

void tst_PageFile::comparesAndCopies()
{
    QVERIFY(LinesEqual({}, {}));
    QVERIFY(LinesEqual({"a", ""}, {"a", ""}));
    QVERIFY(!LinesEqual({"a"}, {"A"}));
    QVERIFY(!LinesEqual({"a"}, {"a "}));
    QVERIFY(!LinesEqual({"a"}, {"a", ""}));
    // The line already there must stay: CopyLines appends and does not replace.
    TStringList dest{"x"};
    CopyLines(dest, {"a", "b"});
    QCOMPARE(dest, (QStringList{"x", "a", "b"}));
}

void tst_PageFile::savesAtomically()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    savePageFile({"a", ""}, name);
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("a\r\n\r\n"));
    // A save may leave no second file, such as a temporary one, listed beside the page.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"MEMO1.TXT"});
    QCOMPARE(loadPageFile(name).lines, (QStringList{"a", ""}));
}

void tst_PageFile::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("MEMO1.TXT");
    savePageFile({"keep me"}, name);

    // Declared outside the block so that it can be compared once the limit's scope has ended. It
    // stays empty if nothing is thrown, and the comparison then fails.
    QString message;
    {
        FileSizeLimit small{4};
        try {
            savePageFile({"a longer new text"}, name);
        } catch (const EWriteError& e) {
            message = e.message();
        }
    }
    // The error names the page the caller asked for, not any temporary file.
    QCOMPARE(message, QStringLiteral("Stream write error: %1: File too large").arg(name));

    QCOMPARE(loadPageFile(name).lines, QStringList{"keep me"});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"MEMO1.TXT"});

    // The folder does not exist and saving does not make it, so the failure is one of creating the
    // file, with its own exception type, and not of writing.
    const QString nowhere = dir.filePath("missing/MEMO1.TXT");
    try {
        savePageFile({}, nowhere);
        QFAIL("no error");
    } catch (const EFCreateError& e) {
        QCOMPARE(e.message(), QStringLiteral("Cannot create file %1: No such file or directory").arg(nowhere));
    }
}

// A missing page is an error for the caller and isn't read as an empty one.
void tst_PageFile::missingFileCannotBeOpened()
{
    QTemporaryDir dir;
    QVERIFY_THROWS_EXCEPTION(EFOpenError, loadPageFile(dir.filePath("MEMO9.TXT")));
}

// No window system is needed, so the tests run with a QCoreApplication. The macro needs only the
// class declaration, so test definitions may follow it.
QTEST_GUILESS_MAIN(tst_PageFile)
// The empty page's digest is written out, not computed.
void tst_PageFile::digestIsTheBytesBlake2b_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one line") << QByteArray("a\r\n");
    // A NUL ends the text when lines are read, but the digest covers the raw bytes, so this file
    // must not pass for an empty one.
    QTest::newRow("one NUL") << QByteArray(1, '\0');
}

void tst_PageFile::digestIsTheBytesBlake2b()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(pageDigest(bytes), QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256));
}

#include "tst_pagefile.moc"
