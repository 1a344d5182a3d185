// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/LocalTime.h"
#include "platform/core/MulDiv.h"
#include "platform/core/TColor.h"
#include "platform/core/TFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QScopeGuard>
#include <QTest>

// Tests the platform helpers for integer scaling, colours, fonts and local time, mostly with
// tables whose rows pair an input with its exact result. The system colours and the time source
// are program-wide state that outlives a test. Tests that depend on the colours therefore reset
// them first or load a palette, and those that change either state put it back. Font heights and
// point sizes are tied by the same 96/72 scaling that the first table checks.
class tst_CorePlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mulDiv_data();
    void mulDiv();
    void colours_data();
    void colours();
    void systemColoursFollowThePalette();
    void readableText_data();
    void readableText();
    void fontHeightAndSize_data();
    void fontHeightAndSize();
    void fontDrawsAtItsPixelHeight();
    void longTime_data();
    void longTime();
    void timeFormatFromLocale_data();
    void timeFormatFromLocale();
    void timeSourceCanBeSet();
};

void tst_CorePlatform::mulDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    // 8 * 96 / 72 is 10.67, which rounds to 11; cutting off the fraction would give 10.
    QTest::newRow("8 pt to pixels") << 8 << 96 << 72 << 11;
    QTest::newRow("-11 px to points") << -11 << 72 << 96 << -8;
    QTest::newRow("half rounds away from zero") << 3 << 1 << 2 << 2;
    QTest::newRow("negative half") << -3 << 1 << 2 << -2;
    // 10 / -4 is -2.5, so a half also rounds away from zero when the sign comes from the divisor.
    QTest::newRow("negative divisor") << 10 << 1 << -4 << -3;
    // The product is 10,000,000,000, beyond 32 bits, though the quotient fits: the multiplication
    // needs a wider type.
    QTest::newRow("no 32-bit overflow") << 100000 << 100000 << 100000 << 100000;
    // A zero divisor gives -1 instead of a trap, so a caller can't tell it from a true result of
    // -1.
    QTest::newRow("divide by zero") << 1 << 1 << 0 << -1;
}

void tst_CorePlatform::mulDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QTEST(MulDiv(a, b, c), "result");
}

void tst_CorePlatform::colours_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QRgb>("rgb");
    QTest::newRow("yellow") << clYellow << qRgb(255, 255, 0);
    QTest::newRow("maroon") << clMaroon << qRgb(128, 0, 0);
    QTest::newRow("teal") << clTeal << qRgb(0, 128, 128);
    // Red sits in the lowest byte of a TColor, the reverse of QRgb, so 0xFF here is full red; the
    // 0x02 on top is dropped.
    QTest::newRow("high byte ignored") << TColor(0x020000FF) << qRgb(255, 0, 0);
    QTest::newRow("active caption") << clActiveCaption << qRgb(0, 0, 128);
    QTest::newRow("inactive border") << clInactiveBorder << qRgb(192, 192, 192);
    QTest::newRow("window frame") << clWindowFrame << qRgb(0, 0, 0);
    QTest::newRow("unknown system colour") << TColor(-1000) << qRgb(0, 0, 0);
    // INT32_MIN has no positive counterpart in an int, so a table index must not be got by simply
    // negating it.
    QTest::newRow("most negative value") << TColor(INT32_MIN) << qRgb(0, 0, 0);
}

void tst_CorePlatform::colours()
{
    QFETCH(TColor, color);
    // The rows for system colours expect the classic values, which a palette taken by another test
    // would replace.
    resetSysColors();
    QTEST(colorToRgb(color), "rgb");
}

void tst_CorePlatform::systemColoursFollowThePalette()
{
    QPalette p;
    // Each role gets different numbers, so that a colour taken from the wrong role shows up in the
    // comparisons.
    p.setColor(QPalette::Base, QColor(1, 2, 3));
    p.setColor(QPalette::Button, QColor(4, 5, 6));
    p.setColor(QPalette::Highlight, QColor(7, 8, 9));
    p.setColor(QPalette::HighlightedText, QColor(10, 11, 12));
    takeSysColorsFromPalette(p);
    QCOMPARE(colorToRgb(clWindow), qRgb(1, 2, 3));
    QCOMPARE(colorToRgb(clBtnFace), qRgb(4, 5, 6));
    // Title bars and borders, which the palette lacks, take its nearest roles.
    QCOMPARE(colorToRgb(clActiveCaption), qRgb(7, 8, 9));
    QCOMPARE(colorToRgb(clCaptionText), qRgb(10, 11, 12));
    QCOMPARE(colorToRgb(clInactiveBorder), qRgb(4, 5, 6));
    // The desktop's own colour has no role: it stays the classic one.
    QCOMPARE(colorToRgb(clBackground), qRgb(0, 128, 128));
    resetSysColors();
    QCOMPARE(colorToRgb(clWindow), qRgb(255, 255, 255));
}

void tst_CorePlatform::readableText_data()
{
    // On the classic colours, or on a dark palette: faces #424245, window
    // and button text #d3d3d3.
    QTest::addColumn<bool>("dark");
    QTest::addColumn<TColor>("ink");
    QTest::addColumn<TColor>("background");
    QTest::addColumn<TColor>("drawn");
    QTest::newRow("black on a light face stays") << false << clBlack << clBtnFace << clBlack;
    QTest::newRow("black on a dark face takes the button text") << true << clBlack << clBtnFace << clBtnText;
    // Black on navy has a contrast of only about 1.3 to 1, so the ink gives way to the text colour
    // that belongs to that background.
    QTest::newRow("black on the navy caption takes the caption text")
        << false << clBlack << clActiveCaption << clCaptionText;
    // #d3d3d3 on yellow reaches only about 1.4 to 1. Yellow is a fixed colour with no text colour
    // of its own, and black is the readable choice.
    QTest::newRow("light window text on fixed yellow turns black") << true << clWindowText << clYellow << clBlack;
    QTest::newRow("window text on a dark window stays") << true << clWindowText << clWindow << clWindowText;
    QTest::newRow("two fixed colours stay as designed") << true << clRed << clWhite << clRed;
}

void tst_CorePlatform::readableText()
{
    QFETCH(bool, dark);
    QFETCH(TColor, ink);
    QFETCH(TColor, background);
    resetSysColors();
    // A failed check returns from the function at once; the guard still runs then, so the dark
    // palette can't leak into the next row.
    const auto restore = qScopeGuard([] { resetSysColors(); });
    if (dark) {
        QPalette p(QColor(0x42, 0x42, 0x45));
        // The constructor derives the roles from one colour; these loops then pin the ones the
        // rows rely on to exact values.
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(role, QColor(0x42, 0x42, 0x45));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, QColor(0xd3, 0xd3, 0xd3));
        takeSysColorsFromPalette(p);
    }
    const TColor drawn = readableTextColor(ink, background);
    QTEST(drawn, "drawn");
    // System colours are the negative TColor values. Two fixed colours are left as they are
    // whatever their contrast, so the minimum is asked for only when at least one is a system
    // colour.
    if (ink < 0 || background < 0)
        QVERIFY(contrastRatio(colorToRgb(drawn), colorToRgb(background)) >= MinTextContrast);
    // The ratio is (1 + 0.05) / (0 + 0.05) = 21, the largest there can be.
    QCOMPARE(contrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0);
}

void tst_CorePlatform::fontHeightAndSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("height");
    // A negative height is the em height in pixels at 96 dpi: 8 * 96 / 72 rounds to 11, stored as
    // -11. Back again, 11 * 72 / 96 = 8.25 rounds to 8.
    QTest::newRow("8 pt") << 8 << -11;
    QTest::newRow("10 pt") << 10 << -13;
    QTest::newRow("12 pt") << 12 << -16;
    QTest::newRow("36 pt") << 36 << -48;
}

void tst_CorePlatform::fontHeightAndSize()
{
    QFETCH(int, size);
    QFETCH(int, height);
    TFont f;
    f.setSize(size);
    QCOMPARE(f.height(), height);
    // Setting the height afresh tests the way back by itself, and the rounding on both ways must
    // meet at the same size.
    f.setHeight(height);
    QCOMPARE(f.size(), size);
}

void tst_CorePlatform::fontDrawsAtItsPixelHeight()
{
    TFont f;
    f.setName("Arial");
    f.setHeight(-11);
    f.setStyle(fsBold | fsUnderline);
    const QFont q = f.toQFont();
    QCOMPARE(q.pixelSize(), 11);
    QVERIFY(q.bold());
    QVERIFY(q.underline());
    QVERIFY(!q.italic());
    f.setHeight(14); // a cell height: the em is smaller
    QVERIFY(f.toQFont().pixelSize() < 14);
}

void tst_CorePlatform::longTime_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<QString>("text");
    QTest::newRow("24h, leading zero") << QTime(9, 5, 33) << false << true << "09:05:33";
    QTest::newRow("24h, no zero") << QTime(9, 5, 33) << false << false << "9:05:33";
    QTest::newRow("12h evening") << QTime(21, 5, 33) << true << false << "9:05:33 pm";
    QTest::newRow("12h ten at night") << QTime(22, 5, 33) << true << false << "10:05:33 pm";
    // Hour 0 is shown as 12 am and hour 12 stays 12 pm, so taking the hour modulo 12 is not
    // enough.
    QTest::newRow("12h midnight") << QTime(0, 0, 0) << true << false << "12:00:00 am";
    QTest::newRow("12h noon") << QTime(12, 30, 0) << true << true << "12:30:00 pm";
}

void tst_CorePlatform::longTime()
{
    QFETCH(QTime, time);
    // The separator keeps its default, the colon that the expected texts contain.
    LongTimeFormat f;
    QFETCH(bool, twelveHour);
    QFETCH(bool, leadingZero);
    f.twelveHour = twelveHour;
    f.leadingZero = leadingZero;
    QTEST(formatLongTime(time, f), "text");
}

void tst_CorePlatform::timeFormatFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<QString>("separator");
    QTest::newRow("C") << "C" << false << true << ":";
    QTest::newRow("en_US") << "en_US" << true << false << ":";
    QTest::newRow("de_DE") << "de_DE" << false << true << ":";
    // Finnish differs from the other rows in two ways at once: no leading zero on a 24-hour clock,
    // and a dot as separator.
    QTest::newRow("fi_FI") << "fi_FI" << false << false << ".";
}

void tst_CorePlatform::timeFormatFromLocale()
{
    QFETCH(QString, locale);
    const LongTimeFormat f = LongTimeFormat::fromLocale(QLocale(locale));
    QTEST(f.twelveHour, "twelveHour");
    QTEST(f.leadingZero, "leadingZero");
    QTEST(QString(f.separator), "separator");
}

void tst_CorePlatform::timeSourceCanBeSet()
{
    {
        // An empty function brings the real clock back. The guard does this at the end of the
        // block, before the last check reads the time.
        const auto realClock = qScopeGuard([] { setLocalTimeSource({}); });
        setLocalTimeSource([] { return QTime(10, 10, 30); });
        QCOMPARE(currentLocalTime(), QTime(10, 10, 30));
    }
    // The two clock readings are taken one after the other and may straddle a second, hence the
    // tolerance of 1.
    QVERIFY(qAbs(currentLocalTime().secsTo(QTime::currentTime())) <= 1);
}

QTEST_MAIN(tst_CorePlatform)
#include "tst_core_platform.moc"
