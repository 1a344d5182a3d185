// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "prefs/core/StrBlock.h"

#include <QTest>

// Checks how short strings are stored in and read from a stream: a flag byte, a two-byte key if
// the flag is 1, a two-byte class, then the text block. The write test round-trips plain blocks,
// while the other two build their bytes by hand to cover damaged, cut-off and scrambled input.
// Small helpers assemble those bytes independently of the code under test. The module is
// initialised once before any of this runs.
class tst_StrBlock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void classFollowsLength_data();
    void classFollowsLength();
    void readsOddBlocks_data();
    void readsOddBlocks();
    void unscramblesWithKeyLowByte_data();
    void unscramblesWithKeyLowByte();
};

namespace {
// Puts the count in element 0 and the characters from element 1 on, leaving the rest zero. The
// count has one byte, so callers pass at most 255 characters.
ShortString shortString(const QByteArray& chars)
{
    ShortString s{};
    s[0] = std::uint8_t(chars.size());
    std::copy(chars.begin(), chars.end(), s.begin() + 1);
    return s;
}

// Trusts the length byte rather than a terminator, so zero characters inside the text would
// survive.
QByteArray chars(const ShortString& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.data()) + 1, s[0]);
}

// Stores the low byte first: 256 becomes 00 01, and 0xABCD becomes CD AB.
QByteArray word(int w)
{
    QByteArray b;
    b.append(char(w & 0xFF)).append(char(w >> 8 & 0xFF));
    return b;
}

// A text block: the length byte, the characters, zero filler up to size.
QByteArray textBlock(int length, const QByteArray& characters, int size)
{
    // The length is given apart from the characters so that a block can claim more than it holds,
    // such as 200 with ten letters.
    QByteArray b = char(length) + characters;
    b.resize(size, '\0');
    return b;
}

QByteArray letters(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += char('a' + i % 26);
    return b;
}
} // namespace

void tst_StrBlock::initTestCase() { initStringBlockModule(); }

void tst_StrBlock::classFollowsLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("blockClass");
    QTest::addColumn<int>("blockSize");
    // The class is the smallest of 10, 15 and 20 that holds the length, otherwise 256. The block
    // adds one byte for the length, except in class 256, which already counts it: 11 characters
    // give class 15 and 16 bytes.
    QTest::newRow("empty") << 0 << 10 << 11;
    QTest::newRow("10") << 10 << 10 << 11;
    QTest::newRow("11") << 11 << 15 << 16;
    QTest::newRow("15") << 15 << 15 << 16;
    QTest::newRow("16") << 16 << 20 << 21;
    QTest::newRow("20") << 20 << 20 << 21;
    QTest::newRow("21") << 21 << 256 << 256;
    QTest::newRow("255") << 255 << 256 << 256;
}

// The plain form: flag 0, the class, the text block; and it reads back to
// the last byte.
void tst_StrBlock::classFollowsLength()
{
    QFETCH(int, length);
    QFETCH(int, blockClass);
    QFETCH(int, blockSize);
    const QByteArray text = letters(length);
    TMemoryStream out;
    WriteNameBlock(out, shortString(text));
    QCOMPARE(out.bytes(), '\0' + word(blockClass) + textBlock(length, text, blockSize));

    // The extra bytes show that reading stops at the end of its own block.
    TMemoryStream in(out.bytes() + "next");
    ShortString back = shortString("stale");
    QVERIFY(ReadNameBlock(in, back, MaxShortStringLength));
    QCOMPARE(chars(back), text);
    QCOMPARE(in.position(), out.bytes().size());
}

// The column "whole" is the expected return value and "consumed" the stream position afterwards,
// which decides where the next field would be read.
void tst_StrBlock::readsOddBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("consumed");
    const QByteArray plain10 = '\0' + word(10);

    QTest::newRow("unknown class 0: next field follows the class")
        << '\0' + word(0) + "Arial" << 255 << QByteArray() << true << 3;
    QTest::newRow("unknown class 11 after a key")
        << '\1' + word(7) + word(11) + "Arial" << 255 << QByteArray() << true << 5;
    QTest::newRow("unknown class 257") << '\0' + word(257) << 255 << QByteArray() << true << 3;
    QTest::newRow("flag 2 is plain")
        << '\2' + word(10) + textBlock(2, "ok", 11) << 255 << QByteArray("ok") << true << 14;
    QTest::newRow("length beyond class 10 is cut to it")
        << plain10 + textBlock(200, letters(10), 11) + "xyz" << 255 << letters(10) << true << 14;
    QTest::newRow("length 255 in class 15")
        << '\0' + word(15) + textBlock(255, letters(15), 16) << 255 << letters(15) << true << 19;
    // Capacity 100 means 101 bytes are read, not 256: 3 for flag and class plus 101 gives 104, and
    // "after" stays unread.
    QTest::newRow("class 256 reads capacity + 1")
        << '\0' + word(256) + textBlock(30, letters(30), 101) + "after" << 100 << letters(30)
        << true << 104;
    // Only 4 of the 8 characters are kept, yet all 11 bytes of the block are passed over: 3 + 11 =
    // 14.
    QTest::newRow("capacity below the class keeps the stream in step")
        << plain10 + textBlock(8, letters(8), 11) << 4 << letters(4) << true << 14;
    QTest::newRow("no data") << QByteArray() << 255 << QByteArray() << false << 0;
    QTest::newRow("flag only") << QByteArray(1, '\0') << 255 << QByteArray() << false << 1;
    QTest::newRow("half a key") << QByteArray("\1\5") << 255 << QByteArray() << false << 2;
    // Built from a count because a string literal would end at its first zero.
    QTest::newRow("half a class") << QByteArray(2, '\0') << 255 << QByteArray() << false << 2;
    QTest::newRow("ends before the length byte") << plain10 << 255 << QByteArray() << false << 3;
    // The length promises 8 characters but 3 arrive, so the read fails and still hands over those
    // 3.
    QTest::newRow("ends inside the characters")
        << plain10 + char(8) + "abc" << 255 << QByteArray("abc") << false << 7;
    // All 3 promised characters are there; missing filler alone does not make the read fail.
    QTest::newRow("ends inside the filler")
        << plain10 + char(3) + "abcde" << 255 << QByteArray("abc") << true << 9;
    QTest::newRow("ends inside class 256, length beyond the data")
        << '\0' + word(256) + char(255) + letters(40) << 255 << letters(40) << false << 44;
}

void tst_StrBlock::readsOddBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, capacity);
    TMemoryStream in(bytes);
    // Old text must vanish even when the read fails, as the "no data" row expects an empty result.
    ShortString text = shortString("stale text");
    QTEST(ReadNameBlock(in, text, capacity), "whole");
    QTEST(chars(text), "text");
    QTEST(int(in.position()), "consumed");
}

void tst_StrBlock::unscramblesWithKeyLowByte_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("blockClass");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("key 0") << 0x0000 << 10 << QByteArray("Arial");
    QTest::newRow("key 0x0100 is key 0") << 0x0100 << 10 << QByteArray("Arial");
    QTest::newRow("key 0xABCD counts 0xCD") << 0xABCD << 15 << QByteArray("Courier New");
    // 0xF0 plus 0xFF already exceeds a byte, so the sums wrap modulo 256; 255 characters fill the
    // whole block.
    QTest::newRow("every position, wrapping") << 0x00FF << 256 << QByteArray(255, '\xF0');
}

void tst_StrBlock::unscramblesWithKeyLowByte()
{
    QFETCH(int, key);
    QFETCH(int, blockClass);
    QFETCH(QByteArray, text);
    QByteArray stored = text;
    // Scrambles the way the reader must undo: p counts from 1, so the first character takes addend
    // 1 and the fifth addend 0, and only the low byte of the key is added. The length byte and the
    // filler stay plain.
    for (int p = 1; p <= text.size(); ++p)
        stored[p - 1] = char(text[p - 1] + NameScrambleAddends[p % 5] + (key & 0xFF));
    const int size = blockClass == 256 ? 256 : blockClass + 1;
    TMemoryStream in('\1' + word(key) + word(blockClass) + textBlock(text.size(), stored, size));
    ShortString back{};
    QVERIFY(ReadNameBlock(in, back, MaxShortStringLength));
    QCOMPARE(chars(back), text);
    // For "Courier New" this is 1 + 2 + 2 + 16 = 21 bytes: flag, key, class and block.
    QCOMPARE(in.position(), in.bytes().size());
}

QTEST_GUILESS_MAIN(tst_StrBlock)
#include "tst_strblock.moc"
