// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileSizeLimit.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/TStream.h"
#include "prefs/core/StrBlock.h"
#include "prefs/core/USetFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>


// Each test sets its own records and directories, and the ones that touch the working directory or
// MemoColor put them back, so their order does not matter.
class tst_SetFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void defaultsGiveTheListedBytes();
    void styleCodes_data();
    void styleCodes();
    void readerUsesLowBits_data();
    void readerUsesLowBits();
    void roundTrip_data();
    void roundTrip();
    void truncatedFile_data();
    void truncatedFile();
    void unknownNameClassInRecord();
    void savesAndLoadsInWorkingDirectory();
    void missingFileLeavesRecord();
    void uncreatableFileIsReported();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void registersItsClass();
};

namespace {
// Laid out by field: scheme, three flags, colour, name, size, style, two flags, two words and a
// flag, with numbers low byte first. The name is a zero byte, class 10 in two bytes, a length
// byte, five letters and five bytes of filler. fromHex() skips the spaces.
const QByteArray defaultBytes = QByteArray::fromHex("0000 00 00 01"
                                                    "00000000"
                                                    "00 0a00 05 417269616c 0000000000"
                                                    "08000000"
                                                    "01000000"
                                                    "01 01 0000 0000 01");
// 5 bytes of scheme and flags, 4 of colour, 3 before the text, 1 + 5 of text and 5 of filler make
// 23; the style follows 4 bytes later. Both hold only for a name stored in a block of this class.
constexpr int sizeOffset = 23; // in defaultBytes
constexpr int styleOffset = 27;

QByteArray recordBytes(const TSettings& s)
{
    TMemoryStream out;
    s.WriteToStream(out);
    return out.bytes();
}

QByteArray le32(std::uint32_t v)
{
    QByteArray b;
    // The multiplication binds before the shift, so the bytes go out lowest first: 0x0001000C
    // becomes 0C 00 01 00.
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> 8 * i));
    return b;
}

// The fields that differ, by name; empty when the records are equal.
QStringList differences(const TSettings& a, const TSettings& b)
{
    // Collecting names instead of stopping at the first difference makes a failed comparison show
    // every field that went wrong. A field added to the record needs a line here too.
    QStringList d;
    auto check = [&d](bool same, const char* name) {
        if (!same)
            d << QString::fromLatin1(name);
    };
    check(a.ColorScheme == b.ColorScheme, "ColorScheme");
    check(a.ShowDigitalClock == b.ShowDigitalClock, "ShowDigitalClock");
    check(a.CenterText == b.CenterText, "CenterText");
    check(a.ShowHints == b.ShowHints, "ShowHints");
    check(a.MemoFont.color() == b.MemoFont.color(), "MemoFont.color");
    check(a.MemoFont.name() == b.MemoFont.name(), "MemoFont.name");
    check(a.MemoFont.height() == b.MemoFont.height(), "MemoFont.height");
    check(a.MemoFont.style() == b.MemoFont.style(), "MemoFont.style");
    check(a.MemoFont.pitch() == b.MemoFont.pitch(), "MemoFont.pitch");
    check(a.ConfirmClear == b.ConfirmClear, "ConfirmClear");
    check(a.StayOnTop == b.StayOnTop, "StayOnTop");
    check(a.ExtraWord1 == b.ExtraWord1, "ExtraWord1");
    check(a.ExtraWord2 == b.ExtraWord2, "ExtraWord2");
    check(a.ExtraFlag == b.ExtraFlag, "ExtraFlag");
    return d;
}

// A record whose every field differs from the defaults and from
// otherRecord(), bytes included.
void fillRecord(TSettings& s, int base, const QString& name)
{
    s.ColorScheme = std::int16_t(0x0302 + base);
    // Flags get values other than 0 and 1, for instance 2, 3 and 4 for base 1. A reader or writer
    // that reduced them to plain true or false would be noticed.
    s.ShowDigitalClock = ByteBool(base + 1);
    s.CenterText = ByteBool(base + 2);
    s.ShowHints = ByteBool(base + 3);
    s.MemoFont.setColor(TColor(0x00112233 + base));
    s.MemoFont.setName(name);
    s.MemoFont.setSize(10 + base);
    s.MemoFont.setStyle(TFontStyles(fsBold | fsUnderline));
    s.ConfirmClear = ByteBool(base + 4);
    s.StayOnTop = ByteBool(base + 5);
    s.ExtraWord1 = std::int16_t(0x0706 + base);
    s.ExtraWord2 = std::int16_t(0x0908 + base);
    s.ExtraFlag = ByteBool(base + 6);
}

void fillOtherRecord(TSettings& s)
{
    // The content records hold before a read. Any of it found afterwards belongs to a field that
    // the read did not reach.
    s.ColorScheme = 0x5040;
    s.ShowDigitalClock = 0x41;
    s.CenterText = 0x42;
    s.ShowHints = 0x43;
    s.MemoFont.setColor(0x00445566);
    s.MemoFont.setName(QStringLiteral("Other"));
    s.MemoFont.setSize(30);
    s.MemoFont.setStyle(fsItalic);
    s.ConfirmClear = 0x44;
    s.StayOnTop = 0x45;
    s.ExtraWord1 = 0x7060;
    s.ExtraWord2 = 0x1080;
    s.ExtraFlag = 0x46;
}

// Runs in a directory for the working-directory file, and back after.
class WorkingDirectory {
public:
    // The old path is taken in the initialiser, before the change. If the change fails the run is
    // aborted, so no test writes its file in the wrong directory.
    explicit WorkingDirectory(const QString& path) : m_old(QDir::currentPath())
    {
        if (!QDir::setCurrent(path))
            qFatal("cannot enter %s", qPrintable(path));
    }
    ~WorkingDirectory() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    // The marker keeps a missing file apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFileBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(name));
}
} // namespace

void tst_SetFile::initTestCase() { initStringBlockModule(); }

void tst_SetFile::defaultsGiveTheListedBytes()
{
    // Checked on its own first, since the offsets and the lengths in other tests are counted in
    // these 38 bytes.
    QCOMPARE(defaultBytes.size(), 38);
    QCOMPARE(recordBytes(TSettings()), defaultBytes);
}

void tst_SetFile::styleCodes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("code");
    // Four flags give 16 combinations, and each has its own code from 1 to 16. The codes are no
    // bit mask: bold is 2, bold with italic 4, and underline alone 14.
    const int B = fsBold, I = fsItalic, U = fsUnderline, S = fsStrikeOut;
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("B") << B << 2;
    QTest::newRow("I") << I << 3;
    QTest::newRow("BI") << (B | I) << 4;
    QTest::newRow("BU") << (B | U) << 5;
    QTest::newRow("BS") << (B | S) << 6;
    QTest::newRow("BUS") << (B | U | S) << 7;
    QTest::newRow("IU") << (I | U) << 8;
    QTest::newRow("IS") << (I | S) << 9;
    QTest::newRow("IUS") << (I | U | S) << 10;
    QTest::newRow("BIU") << (B | I | U) << 11;
    QTest::newRow("BIS") << (B | I | S) << 12;
    QTest::newRow("BIUS") << (B | I | U | S) << 13;
    QTest::newRow("U") << U << 14;
    QTest::newRow("S") << S << 15;
    QTest::newRow("US") << (U | S) << 16;
}

void tst_SetFile::styleCodes()
{
    QFETCH(int, style);
    QFETCH(int, code);
    TSettings s;
    s.MemoFont.setStyle(TFontStyles(style));
    const QByteArray bytes = recordBytes(s);
    QCOMPARE(bytes.mid(styleOffset, 4), le32(std::uint32_t(code)));

    TSettings back;
    // Begins with exactly the flags the record lacks, so a read that left the style alone could
    // not pass. For bold that is italic, underline and strikeout.
    back.MemoFont.setStyle(TFontStyles(~style & 0x0F));
    TMemoryStream in(bytes);
    back.ReadFromStream(in);
    QCOMPARE(int(back.MemoFont.style()), style);
}

void tst_SetFile::readerUsesLowBits_data()
{
    QTest::addColumn<quint32>("sizeField");
    QTest::addColumn<quint32>("styleField");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("style");
    QTest::newRow("code 1: no style") << 8u << 1u << 8 << 0;
    // Codes run from 1 to 16, and anything outside gives no style instead of an error.
    QTest::newRow("code 17: no style") << 8u << 17u << 8 << 0;
    QTest::newRow("code 0: no style") << 8u << 0u << 8 << 0;
    QTest::newRow("code -1: no style") << 8u << 0xFFFFFFFFu << 8 << 0;
    QTest::newRow("high bits, low 2: bold") << 8u << 0xFFFF0002u << 8 << int(fsBold);
    // The lower half is 0x0010 = 16, underline with strikeout; the 1 in the upper half is ignored.
    QTest::newRow("high bits, low 16") << 8u << 0x00010010u << 8 << (fsUnderline | fsStrikeOut);
    QTest::newRow("size 12, high bits 1") << 0x0001000Cu << 2u << 12 << int(fsBold);
    QTest::newRow("size 12, high bits all") << 0xFFFF000Cu << 2u << 12 << int(fsBold);
    // 0xFFF4 is 65524, and as a signed 16-bit number 65524 - 65536 = -12.
    QTest::newRow("size low 16 bits are signed") << 0x0000FFF4u << 2u << -12 << int(fsBold);
}

void tst_SetFile::readerUsesLowBits()
{
    QFETCH(quint32, sizeField);
    QFETCH(quint32, styleField);
    QByteArray bytes = defaultBytes;
    // Four bytes replace four, so the record keeps its length and the fields behind stay in place.
    bytes.replace(sizeOffset, 4, le32(sizeField));
    bytes.replace(styleOffset, 4, le32(styleField));
    TSettings s;
    // Size and style start at values that no row expects, so each must really be read.
    s.MemoFont.setSize(20);
    s.MemoFont.setStyle(TFontStyles(fsItalic | fsUnderline));
    TMemoryStream in(bytes);
    s.ReadFromStream(in);
    QTEST(s.MemoFont.size(), "size");
    QTEST(int(s.MemoFont.style()), "style");
}

void tst_SetFile::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("size");
    QTest::addColumn<TColor>("color");
    QTest::newRow("Arial, scheme 5") << QStringLiteral("Arial") << 5 << 12 << clRed;
    // This name has 22 letters and spaces, too many for the ten of the block that Arial uses.
    QTest::newRow("class 256 name, scheme -1")
        << QStringLiteral("Liberation Sans Narrow") << -1 << 72 << clBtnFace;
    QTest::newRow("empty name, scheme 300") << QString() << 300 << -12 << TColor(0x00123456);
    QTest::newRow("accented name") << QString::fromUtf8("Café Gothique") << 6 << 1 << clWhite;
    // 255 is the most that a one-byte length can state. The scheme and the size are the ends of
    // the signed 16-bit range, and the colour has all its bits set.
    QTest::newRow("255-byte name") << QString(255, 'W') << -32768 << 32767 << TColor(-1);
}

void tst_SetFile::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, scheme);
    QFETCH(int, size);
    QFETCH(TColor, color);
    TSettings written;
    fillRecord(written, 1, name);
    written.ColorScheme = std::int16_t(scheme); // without UpdateMemoColor
    written.MemoFont.setSize(size);
    written.MemoFont.setColor(color);
    const QByteArray bytes = recordBytes(written);

    TSettings read;
    fillOtherRecord(read);
    // A failed QCOMPARE returns from the function early; the guard gives MemoColor back on that
    // way out as well.
    const auto restoreColor = qScopeGuard([old = MemoColor] { MemoColor = old; });
    MemoColor = 0x00ABCDEF;
    TMemoryStream in(bytes);
    read.ReadFromStream(in);
    QCOMPARE(differences(read, written), QStringList());
    // differences() compares the height, so the size is checked by itself.
    QCOMPARE(read.MemoFont.size(), size);
    // The reader must stop exactly at the end of the record, filler included.
    QCOMPARE(in.position(), bytes.size());
    QCOMPARE(MemoColor, TColor(0x00ABCDEF)); // not derived from the scheme read
}

void tst_SetFile::truncatedFile_data()
{
    QTest::addColumn<int>("length");
    // Every length short of the full 38 bytes, so each field is cut off before, at and, where it
    // has several bytes, inside its own range.
    for (int k = 0; k < 38; ++k)
        QTest::addRow("%d bytes", k) << k;
}

// Fields whose bytes all came are the written ones, the others keep their
// values; a plain field cut in two takes the bytes that came. Font
// attributes change only whole; the filler after the name does not count.
void tst_SetFile::truncatedFile()
{
    QFETCH(int, length);
    TSettings written;
    // The name has to be Arial, because the offsets below are those of defaultBytes.
    fillRecord(written, 1, QStringLiteral("Arial"));
    const QByteArray bytes = recordBytes(written);
    QCOMPARE(bytes.size(), 38);
    // One copy stays as it was for comparison, while its twin is read into.
    TSettings before;
    fillOtherRecord(before);
    TSettings read;
    fillOtherRecord(read);
    TMemoryStream in(bytes.left(length));
    read.ReadFromStream(in);

    auto whole = [length](int offset, int size) { return length >= offset + size; };
    // Gives the value expected for a plain field at this offset. With length 1 the scheme has its
    // low byte from 0x0303 and its high byte from 0x5040, which makes 0x5003.
    auto pick = [&](int offset, int size, auto a, auto b) {
        if (whole(offset, size))
            return a;
        if (length <= offset || size == 1)
            return b;
        return decltype(a)((b & 0xFF00) | (a & 0x00FF)); // the low byte came
    };
    QCOMPARE(read.ColorScheme, pick(0, 2, written.ColorScheme, before.ColorScheme));
    QCOMPARE(read.ShowDigitalClock, pick(2, 1, written.ShowDigitalClock, before.ShowDigitalClock));
    QCOMPARE(read.CenterText, pick(3, 1, written.CenterText, before.CenterText));
    QCOMPARE(read.ShowHints, pick(4, 1, written.ShowHints, before.ShowHints));
    const TFont& w = written.MemoFont;
    const TFont& b = before.MemoFont;
    QCOMPARE(read.MemoFont.color(), whole(5, 4) ? w.color() : b.color());
    // The name counts as read once the 3 bytes before the text, the length byte and the 5 letters
    // are there, so from a length of 18 on.
    QCOMPARE(read.MemoFont.name(), whole(9, 3 + 1 + 5) ? w.name() : b.name());
    QCOMPARE(read.MemoFont.size(), whole(23, 4) ? w.size() : b.size());
    QCOMPARE(read.MemoFont.style(), whole(27, 4) ? w.style() : b.style());
    QCOMPARE(read.ConfirmClear, pick(31, 1, written.ConfirmClear, before.ConfirmClear));
    QCOMPARE(read.StayOnTop, pick(32, 1, written.StayOnTop, before.StayOnTop));
    QCOMPARE(read.ExtraWord1, pick(33, 2, written.ExtraWord1, before.ExtraWord1));
    QCOMPARE(read.ExtraWord2, pick(35, 2, written.ExtraWord2, before.ExtraWord2));
    QCOMPARE(read.ExtraFlag, pick(37, 1, written.ExtraFlag, before.ExtraFlag));
}

void tst_SetFile::unknownNameClassInRecord()
{
    // Without a text block the size follows at offset 12 instead of 23. The right values behind it
    // show that the reader skipped nothing, and style 4 is bold italic.
    const QByteArray bytes = QByteArray::fromHex("0300 01 01 00"
                                                 "ff000000"
                                                 "00 0000" // class 0, no text block
                                                 "0c000000"
                                                 "04000000"
                                                 "00 00 0100 0200 00");
    TSettings s;
    TMemoryStream in(bytes);
    s.ReadFromStream(in);
    QCOMPARE(s.ColorScheme, 3);
    QCOMPARE(s.MemoFont.color(), clRed);
    QCOMPARE(s.MemoFont.name(), QString());
    QCOMPARE(s.MemoFont.size(), 12);
    QCOMPARE(int(s.MemoFont.style()), fsBold | fsItalic);
    QCOMPARE(s.ConfirmClear, ByteBool(0));
    QCOMPARE(s.StayOnTop, ByteBool(0));
    QCOMPARE(s.ExtraWord1, 1);
    QCOMPARE(s.ExtraWord2, 2);
    QCOMPARE(s.ExtraFlag, ByteBool(0));
}

void tst_SetFile::savesAndLoadsInWorkingDirectory()
{
    QTemporaryDir dir;
    // Declared after the temporary directory and so destroyed before it: the process has left the
    // directory by the time it is removed.
    WorkingDirectory in(dir.path());
    // Old content that must be replaced completely. The comparison below would show anything left
    // of it.
    writeFileBytes("PINNOTE.SET", QByteArray(300, 'x'));
    TSettings written;
    fillRecord(written, 1, QStringLiteral("Liberation Serif"));
    written.SaveToFile();
    // The save names no path, and reading the result by its full path proves that it went to the
    // working directory.
    QCOMPARE(fileBytes(dir.filePath("PINNOTE.SET")), recordBytes(written));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"PINNOTE.SET"});

    TSettings read;
    fillOtherRecord(read);
    read.LoadFromFile();
    QCOMPARE(differences(read, written), QStringList());
}

void tst_SetFile::missingFileLeavesRecord()
{
    QTemporaryDir dir;
    WorkingDirectory in(dir.path());
    TSettings s;
    fillOtherRecord(s);
    const QByteArray before = recordBytes(s);
    try {
        s.LoadFromFile();
        // QFAIL only returns and throws nothing, so the handler below does not take it for the
        // expected error.
        QFAIL("loaded a missing file");
    } catch (const EFOpenError& e) {
        QCOMPARE(e.message(), QStringLiteral("Cannot open file %1: No such file or directory").arg(dir.filePath("PINNOTE.SET")));
    }
    // A load that fails at opening must not have touched a single field.
    QCOMPARE(recordBytes(s), before);
}

void tst_SetFile::uncreatableFileIsReported()
{
    QTemporaryDir dir;
    WorkingDirectory in(dir.path());
    // A directory of the file's name stands in the way, which stops the save whatever rights the
    // user has.
    QVERIFY(QDir(dir.path()).mkdir("PINNOTE.SET"));
    try {
        TSettings().SaveToFile();
        QFAIL("saved over a directory");
    } catch (const EFCreateError& e) {
        // Only the beginning is compared, as the reason after the colon comes from the system.
        QVERIFY2(e.message().startsWith(QStringLiteral("Cannot create file %1: ").arg(dir.filePath("PINNOTE.SET"))), qPrintable(e.message()));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void tst_SetFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing written") << 0;
    QTest::newRow("a few bytes written") << 4;
    // The record with the name Arial is 38 bytes long, so 37 fails on the last one.
    QTest::newRow("one byte short") << 37;
}

void tst_SetFile::failedWriteKeepsOldFile()
{
    QFETCH(int, limit);
    QTemporaryDir dir;
    WorkingDirectory in(dir.path());
    TSettings old;
    // Puts the default record on disk before the limit applies; this is the file that must
    // survive.
    old.SaveToFile();

    // Stays empty if the save does not fail, and the comparison below then reports it.
    QString message;
    {
        // The limit object lives for this block only, so the checks after it are made once it is
        // gone.
        FileSizeLimit small{rlim_t(limit)};
        try {
            TSettings changed;
            fillRecord(changed, 1, QStringLiteral("Arial"));
            changed.SaveToFile();
        } catch (const EWriteError& e) {
            message = e.message();
        }
    }
    QCOMPARE(message, QStringLiteral("Stream write error: %1: File too large").arg(dir.filePath("PINNOTE.SET")));
    // The old file must be whole, not emptied or half overwritten, and the line below finds no
    // leftover beside it.
    QCOMPARE(fileBytes(dir.filePath("PINNOTE.SET")), defaultBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"PINNOTE.SET"});
}

void tst_SetFile::registersItsClass()
{
    // Called here because the class can be found by name only after its module has registered it.
    initSetFileModule();
    const std::type_info* found = FindClass("TSettings");
    QVERIFY(found);
    // Compares the type_info objects and not their addresses, as one type may have more than one
    // such object in a program.
    QVERIFY(*found == typeid(TSettings));
}

// Runs without a GUI application, so nothing added here may need widgets or a screen.
QTEST_GUILESS_MAIN(tst_SetFile)
#include "tst_setfile.moc"
