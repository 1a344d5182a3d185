// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "prefs/core/USetFile.h"

#include <QTest>

// Checks a fresh TSettings, the colours UpdateMemoColor derives from a scheme number, and the font
// sizes usableFont lets through. Each slot ending in _data fills a table, and the slot of the same
// name runs once per row. MemoColor is a global that outlives each TSettings, so tests that read
// it first set it or run an update.
class tst_Settings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void schemes_data();
    void schemes();
    void schemeOutOfRangeKeepsColour_data();
    void schemeOutOfRangeKeepsColour();
    void pickedTextColourLastsUntilNextUpdate();
    void usableFontSizes_data();
    void usableFontSizes();
};

void tst_Settings::defaults()
{
    // Starts from a value other than yellow, so the check below passes only if constructing
    // TSettings sets the global itself.
    MemoColor = 0;
    TSettings s;
    QCOMPARE(s.ColorScheme, 0);
    QCOMPARE(MemoColor, clYellow);
    QCOMPARE(s.ShowDigitalClock, ByteBool(0));
    QCOMPARE(s.CenterText, ByteBool(0));
    QCOMPARE(s.ShowHints, ByteBool(1));
    QCOMPARE(s.ConfirmClear, ByteBool(1));
    QCOMPARE(s.StayOnTop, ByteBool(1));
    QCOMPARE(s.ExtraWord1, 0);
    QCOMPARE(s.ExtraWord2, 0);
    QCOMPARE(s.ExtraFlag, ByteBool(1));
    QCOMPARE(s.MemoFont.name(), QStringLiteral("Arial"));
    QCOMPARE(s.MemoFont.size(), 8);
    // Size and height describe one font at 96 dpi: 8 * 96 / 72 is 10.67, rounded to 11, and the
    // minus sign marks a character height.
    QCOMPARE(s.MemoFont.height(), -11);
    QCOMPARE(s.MemoFont.color(), clBlack);
    QCOMPARE(s.MemoFont.style(), TFontStyles(0));
    QCOMPARE(s.MemoFont.pitch(), fpDefault);
}

void tst_Settings::schemes_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<TColor>("memoColor");
    QTest::addColumn<TColor>("textColor");
    // TColor keeps red in the lowest byte, so 0x0000FFFF is red plus green, which makes yellow.
    QTest::newRow("0 yellow") << 0 << TColor(0x0000FFFF) << clBlack;
    QTest::newRow("1 aqua") << 1 << TColor(0x00FFFF00) << clBlack;
    QTest::newRow("2 fuchsia") << 2 << TColor(0x00FF00FF) << clBlack;
    QTest::newRow("3 lime") << 3 << TColor(0x0000FF00) << clBlack;
    QTest::newRow("4 red") << 4 << TColor(0x000000FF) << clBlack;
    QTest::newRow("5 teal, white text") << 5 << TColor(0x00808000) << clWhite;
    QTest::newRow("6 white") << 6 << TColor(0x00FFFFFF) << clBlack;
}

void tst_Settings::schemes()
{
    QFETCH(int, scheme);
    TSettings s;
    s.ColorScheme = std::int16_t(scheme);
    UpdateMemoColor(&s);
    QTEST(MemoColor, "memoColor");
    QTEST(s.MemoFont.color(), "textColor");
}

void tst_Settings::schemeOutOfRangeKeepsColour_data()
{
    QTest::addColumn<int>("scheme");
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
    // The lowest value a 16-bit scheme can hold, so the cast in the test leaves it unchanged.
    QTest::newRow("-32768") << -32768;
}

void tst_Settings::schemeOutOfRangeKeepsColour()
{
    QFETCH(int, scheme);
    TSettings s;
    // Scheme 5 gives teal with white text, both unlike the defaults, so what the second update
    // keeps or changes can be told apart.
    s.ColorScheme = 5;
    UpdateMemoColor(&s);
    s.ColorScheme = std::int16_t(scheme);
    UpdateMemoColor(&s);
    QCOMPARE(MemoColor, clTeal);
    // Only the memo colour survives a bad scheme; the white text of scheme 5 goes back to black.
    QCOMPARE(s.MemoFont.color(), clBlack);
}

void tst_Settings::pickedTextColourLastsUntilNextUpdate()
{
    TSettings s;
    s.MemoFont.setColor(clRed);
    QCOMPARE(s.MemoFont.color(), clRed);
    UpdateMemoColor(&s);
    QCOMPARE(s.MemoFont.color(), clBlack);
}

// The editor takes a font of 4 to 144 points as it is; one outside, which
// only a damaged file holds, becomes 8 points and keeps its other looks.
void tst_Settings::usableFontSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("shown");
    QTest::newRow("3: too small, 8") << 3 << 8;
    QTest::newRow("4: the smallest kept") << 4 << 4;
    QTest::newRow("144: the largest kept") << 144 << 144;
    QTest::newRow("145: too large, 8") << 145 << 8;
}

void tst_Settings::usableFontSizes()
{
    QFETCH(int, size);
    TFont font = arialFont(-11, clRed);
    font.setStyle(fsBold);
    // Replaces the size that came from height -11; red and bold stay, so the checks below can tell
    // whether usableFont carries them over.
    font.setSize(size);
    QCOMPARE(font.size(), size);
    const TFont usable = usableFont(font);
    QTEST(usable.size(), "shown");
    QCOMPARE(usable.name(), QStringLiteral("Arial"));
    QCOMPARE(usable.color(), clRed);
    QCOMPARE(usable.style(), TFontStyles(fsBold));
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
