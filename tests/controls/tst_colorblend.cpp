// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/core/ColorBlend.h"

#include <QScopeGuard>
#include <QTest>

// The LED controls' colour arithmetic: plain integers, no window.
class tst_ColorBlend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a slot once for each row its _data slot adds; the last slot has no table and
    // runs once.
    void blendHalfway_data();
    void blendHalfway();
    void blendChannel_data();
    void blendChannel();
    void interpolate_data();
    void interpolate();
    void systemColoursResolveWhenBlended();
};

void tst_ColorBlend::blendHalfway_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<TColor>("highlight");
    QTest::addColumn<TColor>("shadow");
    // At 50 a channel moves half way to 255, at -50 half way to 0, in whole numbers: 0 + 255 * 50
    // / 100 = 127, and 255 - 127 = 128.
    QTest::newRow("red") << clRed << rgbToColor(255, 127, 127) << rgbToColor(128, 0, 0);
    QTest::newRow("maroon") << clMaroon << rgbToColor(191, 127, 127) << rgbToColor(64, 0, 0);
    QTest::newRow("gray") << clGray << rgbToColor(191, 191, 191) << rgbToColor(64, 64, 64);
    QTest::newRow("lime") << clLime << rgbToColor(127, 255, 127) << rgbToColor(0, 128, 0);
    QTest::newRow("yellow") << clYellow << rgbToColor(255, 255, 127) << rgbToColor(128, 128, 0);
    QTest::newRow("black") << clBlack << rgbToColor(127, 127, 127) << clBlack;
    QTest::newRow("white") << clWhite << clWhite << rgbToColor(128, 128, 128);
    QTest::newRow("grayed default LED") << rgbToColor(192, 0, 0) << rgbToColor(223, 127, 127)
                                        << rgbToColor(96, 0, 0);
    // The low byte, 0x80, is the red channel, so the results expected are those of the maroon row.
    QTest::newRow("top byte dropped") << TColor(0x01000080) << rgbToColor(191, 127, 127)
                                      << rgbToColor(64, 0, 0);
}

void tst_ColorBlend::blendHalfway()
{
    QFETCH(TColor, color);
    QTEST(BlendColor(color, 50), "highlight");
    QTEST(BlendColor(color, -50), "shadow");
    // A blend by 0 hands the colour back. Both sides are masked to 24 bits, or the row with a top
    // byte set could not compare equal.
    QCOMPARE(BlendRGB(color & 0xFFFFFF, 0), color & 0xFFFFFF);
}

void tst_ColorBlend::blendChannel_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("result");
    // (B - A) * P / 100 truncates toward zero in both directions.
    QTest::newRow("up, truncated") << 1 << 255 << 50 << 128;
    QTest::newRow("down, truncated toward zero") << 255 << 0 << 50 << 128;
    // -1 * 50 / 100 is 0 in integers, so the channel stays at 1.
    QTest::newRow("down from 1") << 1 << 0 << 50 << 1;
    QTest::newRow("all the way") << 10 << 255 << 100 << 255;
    // 255 * 128 = 32640 still fits a signed 16-bit number, and the 326 shows that the result is
    // not clamped to 255. One percent more makes 32895, which wraps to -32641 and gives -326.
    QTest::newRow("largest safe percent") << 0 << 255 << 128 << 326;
    // Past 128 % the 16-bit product wraps, as it did.
    QTest::newRow("16-bit product wraps") << 0 << 255 << 129 << -326;
}

void tst_ColorBlend::blendChannel()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, p);
    QTEST(BlendChannel(a, b, p), "result");
}

void tst_ColorBlend::interpolate_data()
{
    QTest::addColumn<TColor>("from");
    QTest::addColumn<TColor>("to");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("i");
    QTest::addColumn<TColor>("result");
    QTest::newRow("maroon to red") << clMaroon << clRed << 100 << 50 << rgbToColor(192, 0, 0);
    // The divisor is n - 1, here 99: red gains 127 * 50 / 99 = 64.1, so 128 + 64 = 192, and the
    // others lose 128 * 50 / 99 = 64.6, so 128 - 65 = 63.
    QTest::newRow("gray to red") << clGray << clRed << 100 << 50 << rgbToColor(192, 63, 63);
    QTest::newRow("black to white") << clBlack << clWhite << 100 << 50 << rgbToColor(129, 129, 129);
    // 50 * -127 / 99 = -64.14: MulDiv rounds to -64, not toward zero.
    QTest::newRow("downward rounds to nearest") << clRed << clMaroon << 100 << 50
                                                << rgbToColor(191, 0, 0);
    // 1 * 1 / 2 = 0.5 rounds up, 1 * -1 / 2 = -0.5 rounds down.
    QTest::newRow("halves away from zero") << rgbToColor(0, 1, 0) << rgbToColor(1, 0, 0) << 3
                                           << 1 << rgbToColor(1, 0, 0);
    // With n = 2 the divisor is 1, so step 1 lands exactly on the target colour.
    QTest::newRow("step 0 and last step") << clGray << clYellow << 2 << 1 << clYellow;
}

void tst_ColorBlend::interpolate()
{
    QFETCH(TColor, from);
    QFETCH(TColor, to);
    QFETCH(int, n);
    QFETCH(int, i);
    QTEST(InterpolateRGB(from, to, n, i), "result");
    QCOMPARE(InterpolateRGB(from, to, n, 0), from);
}

void tst_ColorBlend::systemColoursResolveWhenBlended()
{
    // A failing QCOMPARE returns at once; the guard still puts the system colours back for
    // whatever runs next.
    const auto restoreColours = qScopeGuard([] { resetSysColors(); });
    setSysColor(5, qRgb(0, 255, 0)); // clWindow
    QCOMPARE(BlendColor(clWindow, 50), rgbToColor(127, 255, 127));
    QCOMPARE(ColorToRGB(clWindow), clLime);
    // The same constant must now blend as yellow, so its value is looked up at each call and not
    // kept from the first.
    setSysColor(5, qRgb(255, 255, 0));
    QCOMPARE(BlendColor(clWindow, -50), rgbToColor(128, 128, 0));
}

QTEST_APPLESS_MAIN(tst_ColorBlend)
#include "tst_colorblend.moc"
