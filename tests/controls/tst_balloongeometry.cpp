// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/core/BalloonGeometry.h"
#include "platform/core/Region.h"
#include "platform/core/TBitmap.h"
#include "platform/core/TCanvas.h"

#include <QTest>

// The balloon's size, shape and placement as plain arithmetic, and its
// picture drawn over a known background.
class tst_BalloonGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedExample();
    void minimumWidth();
    void widthLimit_data();
    void widthLimit();
    void placement_data();
    void placement();
    void shadePattern();
    void outlinePixels();
    void squareBody();
    void shadedPicture();
    void solidShadow();
    void noShadow();
    void trueShape();
};

namespace QTest {
// Lets QCOMPARE and QTEST print both rectangles when they differ. The string comes from qstrdup
// because Qt Test frees it with delete[], and the specialization has to stand before its first use
// in a comparison.
template <> char* toString(const TRect& r)
{
    return qstrdup(QByteArray::number(r.Left) + ", " + QByteArray::number(r.Top) + ", "
                   + QByteArray::number(r.Right) + ", " + QByteArray::number(r.Bottom));
}
} // namespace QTest

namespace {
constexpr TRect Screen640{0, 0, 640, 480};
constexpr QRgb Ground = 0xFF3366CC; // the captured screen
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Maroon = 0xFF800000;
constexpr QRgb Black = 0xFF000000;

QImage ground(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Ground);
    return image;
}

BalloonLook mainWindowLook()
{
    BalloonLook look;
    look.Position = bpBelowLeft;
    look.ShadowDepth = 4;
    look.Fill = clYellow;
    look.Frame = clMaroon;
    look.Font.setName(QStringLiteral("Arial"));
    look.Font.setHeight(-11);
    look.Font.setColor(clBlack);
    return look;
}
} // namespace

// Follows one balloon through the calls in the order they build on each other: limit, text width,
// window size, placement, geometry inside the window. The geometry takes placed.Position, not the
// wanted position, because placement may flip the balloon and the stem has to follow.
void tst_BalloonGeometry::workedExample()
{
    // The main window's balloon on a 640 x 480 screen, pointer at (300, 200).
    const std::int16_t limit = effectiveMaxWidth(storedMaxWidth(-4, 640), 640);
    // A negative maximum is a share of the screen: -4 gives 640 / 4 = 160.
    QCOMPARE(limit, 160);
    // The limit is for the whole window: 18 pixels go to the margins, 15 to the stem and 4 to the
    // shadow, so 160 - 37 = 123 are left for the text. The pointer has 340 pixels on its wider
    // side, so the screen does not limit it further.
    QCOMPARE(balloonTextWidth(limit, 300, Screen640, 4), 123);
    // Width is 100 + 18 + 15 + 4 = 137, made up as above. Height is 26 + 38 + 4 = 68, where the 38
    // include 19 rows for the stem.
    const QSize size = balloonSize({100, 26}, 4);
    QCOMPARE(size, QSize(137, 68));

    const BalloonPlacement placed = PlaceAtPoint({300, 200}, size, bpBelowLeft, Screen640);
    QCOMPARE(placed.Rect, Rect(163, 200, 300, 268));
    QCOMPARE(placed.Position, bpBelowLeft);

    const BalloonGeometry g = CalcGeometry(placed.Position, 4, 137, 68);
    // Coordinates from here on are relative to the window. At the right the body leaves room for
    // shadow and stem, 137 - 4 - 15 = 118, at the top for the stem's 19 rows, and at the bottom
    // for the shadow, 68 - 4 = 64.
    QCOMPARE(g.Body, Rect(0, 19, 118, 64));
    QCOMPARE(g.Stem[0], QPoint(133, 0));
    QCOMPARE(g.Stem[1], QPoint(112, 19));
    QCOMPARE(g.Stem[2], QPoint(92, 19));
    QCOMPARE(g.Text, Rect(9, 28, 109, 55));
    // The shadow takes the window's last 4 columns, so on screen the tip is 4 pixels left of the
    // pointer: 163 + 133 = 296.
    QCOMPARE(g.Stem[0] + QPoint(placed.Rect.Left, placed.Rect.Top), QPoint(296, 200));

    // The shadow outline is the same shape four pixels down and right.
    const QRegion balloon = CreateBalloonRegion(bsRoundRect, g, 0);
    QCOMPARE(CreateBalloonRegion(bsRoundRect, g, 4), balloon.translated(4, 4));
}

void tst_BalloonGeometry::minimumWidth()
{
    // The window is at least 59 wide, shadow included. Text 15 wide with a shadow needs only 15 +
    // 33 + 4 = 52 and is widened; 26 without a shadow needs exactly 59, and 27 is the first width
    // to go past it.
    QCOMPARE(balloonSize({15, 13}, 4), QSize(59, 55));
    QCOMPARE(balloonSize({26, 13}, 0), QSize(59, 51));
    QCOMPARE(balloonSize({27, 13}, 0), QSize(60, 51));
    // The text starts at the text rectangle's left edge all the same.
    QCOMPARE(CalcGeometry(bpAboveRight, 4, 59, 55).Text.Left, 24);
}

// Each row holds the two intermediate results beside the final one, so a failure shows which of
// the three functions went wrong. The text width is the smaller of the limit and the pointer's
// wider side, less 37 for margins, stem and shadow.
void tst_BalloonGeometry::widthLimit_data()
{
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("pointerX");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("textWidth"); // shadow depth 4

    QTest::newRow("a quarter of 640") << -4 << 640 << 300 << -4 << 160 << 123;
    QTest::newRow("a quarter of 800") << -4 << 800 << 400 << -4 << 200 << 163;
    QTest::newRow("a quarter of 1024") << -4 << 1024 << 500 << -4 << 256 << 219;
    QTest::newRow("900 on 800 stores 800") << 900 << 800 << 400 << 800 << 800 << 363;
    QTest::newRow("-1: the whole screen, the wider side limits") << -1 << 640 << 10 << -1 << 640 << 593;
    QTest::newRow("pointer at x = 10: the limit alone") << -4 << 640 << 10 << -4 << 160 << 123;
    QTest::newRow("near the right edge: the room to the left") << 600 << 640 << 630 << 600 << 600 << 563;
    // Zero stays zero and the text width is not clamped, 0 - 37 = -37, so a caller has to expect a
    // negative result.
    QTest::newRow("0: no room at all") << 0 << 640 << 300 << 0 << 0 << -37;
}

void tst_BalloonGeometry::widthLimit()
{
    QFETCH(int, maxWidth);
    QFETCH(int, screenWidth);
    QFETCH(int, pointerX);
    const std::int16_t stored = storedMaxWidth(maxWidth, screenWidth);
    QTEST(int(stored), "stored");
    const std::int16_t limit = effectiveMaxWidth(stored, screenWidth);
    QTEST(int(limit), "limit");
    QTEST(balloonTextWidth(limit, pointerX, {0, 0, screenWidth, 480}, 4), "textWidth");
}

// Vertical and horizontal overflow are handled apart, each flipping its own side. Below right sits
// one pixel right of and below the pointer; the other three positions have a corner exactly on it.
void tst_BalloonGeometry::placement_data()
{
    QTest::addColumn<TBalloonPosition>("wanted");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<TBalloonPosition>("position");
    QTest::addColumn<TRect>("rect");

    const QSize s(137, 68);
    QTest::newRow("above left, room") << bpAboveLeft << QPoint(300, 200) << s << bpAboveLeft
                                      << Rect(163, 132, 300, 200);
    QTest::newRow("above right, room") << bpAboveRight << QPoint(300, 200) << s << bpAboveRight
                                       << Rect(300, 132, 437, 200);
    QTest::newRow("below right, one pixel off the point")
        << bpBelowRight << QPoint(300, 200) << s << bpBelowRight << Rect(301, 201, 438, 269);
    QTest::newRow("below left overflows the bottom: above")
        << bpBelowLeft << QPoint(300, 450) << s << bpAboveLeft << Rect(163, 382, 300, 450);
    QTest::newRow("above left overflows the top: below")
        << bpAboveLeft << QPoint(300, 30) << s << bpBelowLeft << Rect(163, 30, 300, 98);
    // The left edge would be 100 - 137 = -37. After the flip the one-pixel offset of below right
    // applies, hence 101 and 201.
    QTest::newRow("below left overflows the left: right")
        << bpBelowLeft << QPoint(100, 200) << s << bpBelowRight << Rect(101, 201, 238, 269);
    QTest::newRow("above right overflows the right: left")
        << bpAboveRight << QPoint(600, 200) << s << bpAboveLeft << Rect(463, 132, 600, 200);
    QTest::newRow("below right at (620, 460): above left, corner on the pointer")
        << bpBelowRight << QPoint(620, 460) << s << bpAboveLeft << Rect(483, 392, 620, 460);
    // The bottom would be -10 + 500 = 490, past 480, but the top is off the screen as well, and
    // the balloon stays below.
    QTest::newRow("overflows the bottom and starts above the top: below")
        << bpBelowLeft << QPoint(300, -10) << QSize(137, 500) << bpBelowLeft << Rect(163, -10, 300, 490);
    QTest::newRow("flipped placement not tested again")
        << bpAboveLeft << QPoint(50, 200) << s << bpAboveRight << Rect(50, 132, 187, 200);
    QTest::newRow("exactly at the bottom edge: no flip")
        << bpBelowLeft << QPoint(300, 412) << s << bpBelowLeft << Rect(163, 412, 300, 480);
    // Each edge of the screen exactly, then one pixel over it.
    QTest::newRow("one past the bottom edge: above")
        << bpBelowLeft << QPoint(300, 413) << s << bpAboveLeft << Rect(163, 345, 300, 413);
    QTest::newRow("exactly at the top edge: no flip")
        << bpAboveLeft << QPoint(300, 68) << s << bpAboveLeft << Rect(163, 0, 300, 68);
    QTest::newRow("one above the top edge: below")
        << bpAboveLeft << QPoint(300, 67) << s << bpBelowLeft << Rect(163, 67, 300, 135);
    QTest::newRow("exactly at the left edge: no flip")
        << bpAboveLeft << QPoint(137, 200) << s << bpAboveLeft << Rect(0, 132, 137, 200);
    QTest::newRow("one left of the left edge: right")
        << bpAboveLeft << QPoint(136, 200) << s << bpAboveRight << Rect(136, 132, 273, 200);
    // The screen's right edge is exclusive: 503 + 137 = 640 still fits, while 504 gives 641 and
    // flips.
    QTest::newRow("exactly at the right edge: no flip")
        << bpAboveRight << QPoint(503, 200) << s << bpAboveRight << Rect(503, 132, 640, 200);
    QTest::newRow("one past the right edge: left")
        << bpAboveRight << QPoint(504, 200) << s << bpAboveLeft << Rect(367, 132, 504, 200);
}

void tst_BalloonGeometry::placement()
{
    QFETCH(TBalloonPosition, wanted);
    QFETCH(QPoint, pointer);
    QFETCH(QSize, size);
    const BalloonPlacement placed = PlaceAtPoint(pointer, size, wanted, Screen640);
    QTEST(placed.Position, "position");
    QTEST(placed.Rect, "rect");
}

// The phase matters as much as the size: black is where x + y is even. The painted shadow and the
// dotted shape are tested against the same rule further down, so all three have to change
// together.
void tst_BalloonGeometry::shadePattern()
{
    TBitmap pattern;
    buildShadePattern(pattern);
    QCOMPARE(pattern.Width(), 8);
    QCOMPARE(pattern.Height(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            QCOMPARE(pattern.image().pixel(x, y), (x + y) % 2 == 0 ? Black : 0xFFFFFFFFu);
}

void tst_BalloonGeometry::outlinePixels()
{
    // bpBelowRight: stem tip at the window's top left, body from (15, 19).
    const BalloonGeometry g = CalcGeometry(bpBelowRight, 0, 80, 60);
    QCOMPARE(g.Body, Rect(15, 19, 80, 60));
    const QRegion r = CreateBalloonRegion(bsRoundRect, g, 0);
    // Rounded corners: the body's corner pixels are out, the middle of each
    // edge in; the last column and row of the body rectangle are out.
    QVERIFY(!r.contains(QPoint(78, 20)));
    QVERIFY(!r.contains(QPoint(15, 58)));
    QVERIFY(!r.contains(QPoint(78, 58)));
    QVERIFY(r.contains(QPoint(21, 19)));  // top edge from 6 pixels in
    // The rounded region stops one pixel short of what its rectangle covers: Right is 80, so
    // column 79 would be the last, but 78 is.
    QVERIFY(r.contains(QPoint(78, 40)));
    QVERIFY(!r.contains(QPoint(79, 40)));
    QVERIFY(r.contains(QPoint(45, 58)));
    QVERIFY(!r.contains(QPoint(45, 59)));
    QVERIFY(r.contains(QPoint(15, 40)));
    // The stem: its tip and the column down from it.
    QVERIFY(r.contains(QPoint(2, 1)));
    QVERIFY(r.contains(QPoint(20, 12)));
    QVERIFY(!r.contains(QPoint(10, 12)));
    QVERIFY(!r.contains(QPoint(30, 12)));
    QVERIFY(!r.contains(QPoint(50, 18)));
}

void tst_BalloonGeometry::squareBody()
{
    const BalloonGeometry g = CalcGeometry(bpAboveLeft, 0, 80, 60);
    const QRegion round = CreateBalloonRegion(bsRoundRect, g, 0);
    const QRegion square = CreateBalloonRegion(bsRectangle, g, 0);
    QVERIFY(!round.contains(QPoint(0, 0)));
    QVERIFY(square.contains(QPoint(0, 0)));
    // The square body fills its rectangle up to column 64 and row 40, without the pixel the
    // rounded body leaves out at the right and bottom.
    QVERIFY(square.contains(QPoint(64, 40)));
    QVERIFY(!square.contains(QPoint(65, 40)));
    // The stem is the same in both.
    const QRegion stem = square.subtracted(CreateRectRgn(0, 0, 65, 41));
    // Taking the full 65 x 41 body rectangle from both shapes removes their differences in corners
    // and last pixels, so only the stem is compared.
    QCOMPARE(round.subtracted(CreateRectRgn(0, 0, 65, 41)), stem);
    QVERIFY(stem.contains(QPoint(75, 56)));
}

void tst_BalloonGeometry::shadedPicture()
{
    TBitmap pattern;
    buildShadePattern(pattern);
    const BalloonLook look = mainWindowLook();
    const QSize size = balloonSize({100, 26}, 4);
    const QImage image = paintBalloon(ground(size), QStringLiteral("Hi"), look, pattern);
    const BalloonGeometry g = CalcGeometry(bpBelowLeft, 4, size.width(), size.height());
    const QRegion balloon = CreateBalloonRegion(bsRoundRect, g, 0);
    const QRegion shadow = CreateBalloonRegion(bsRoundRect, g, 4).subtracted(balloon);
    // A pixel belongs here when it and its four direct neighbours are in the balloon. What the
    // balloon has beyond that is the one-pixel frame.
    const QRegion inner = balloon.intersected(balloon.translated(1, 0))
                              .intersected(balloon.translated(-1, 0))
                              .intersected(balloon.translated(0, 1))
                              .intersected(balloon.translated(0, -1));
    // Pixels inside the frame are passed over, since fill and text mix there and are looked at
    // afterwards. The light dots of the shadow must show the ground, not the pattern's white.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QPoint p(x, y);
            const QRgb px = image.pixel(p);
            if (shadow.contains(p))
                QCOMPARE(px, (x + y) % 2 == 0 ? Black : Ground);
            else if (!balloon.contains(p))
                QCOMPARE(px, Ground);
            else if (!inner.contains(p))
                QCOMPARE(px, Maroon);
        }
    }
    // Body: yellow, the text black from the text rectangle's top left on.
    QCOMPARE(image.pixel(60, 58), Yellow);
    bool text = false;
    for (int y = g.Text.Top; y < g.Text.Top + 13; ++y)
        for (int x = g.Text.Left; x < g.Text.Left + 14; ++x)
            text = text || image.pixel(x, y) == Black;
    QVERIFY(text);
    for (int x = g.Body.Left + 1; x < g.Text.Left; ++x)
        QCOMPARE(image.pixel(x, g.Text.Top + 5), Yellow);
}

void tst_BalloonGeometry::solidShadow()
{
    TBitmap pattern;
    buildShadePattern(pattern);
    BalloonLook look = mainWindowLook();
    look.ShadowStyle = ssSolid;
    // The text is empty, yet the body ends where 137 x 68 puts it: the balloon is fitted to the
    // image, not to the string.
    const QImage image = paintBalloon(ground({137, 68}), QString(), look, pattern);
    // The body's region ends at column 116 and row 62; the shadow four on.
    QCOMPARE(image.pixel(116, 40), Maroon);
    QCOMPARE(image.pixel(117, 40), Black);
    QCOMPARE(image.pixel(120, 40), Black);
    QCOMPARE(image.pixel(121, 40), Ground);
    QCOMPARE(image.pixel(60, 62), Maroon);
    QCOMPARE(image.pixel(60, 63), Black);
    QCOMPARE(image.pixel(60, 66), Black);
    QCOMPARE(image.pixel(60, 67), Ground);
    QCOMPARE(image.pixel(136, 0), Ground);
}

void tst_BalloonGeometry::noShadow()
{
    TBitmap pattern;
    buildShadePattern(pattern);
    BalloonLook look = mainWindowLook();
    look.ShadowDepth = 0;
    const QSize size = balloonSize({100, 26}, 0);
    // Only the 4 pixels for the shadow are gone; body and tip keep the coordinates they have with
    // a depth of 4. The tip's x of 133 now equals the width, one past the last pixel column, so
    // the stem is looked at slightly inside, at (131, 1).
    QCOMPARE(size, QSize(133, 64));
    const BalloonGeometry g = CalcGeometry(bpBelowLeft, 0, 133, 64);
    QCOMPARE(g.Body, Rect(0, 19, 118, 64));
    QCOMPARE(g.Stem[0], QPoint(133, 0));
    const QImage image = paintBalloon(ground(size), QString(), look, pattern);
    // The body reaches the last row; nothing darkens outside the balloon.
    QCOMPARE(image.pixel(60, 62), Maroon);
    QCOMPARE(image.pixel(60, 61), Yellow);
    QCOMPARE(image.pixel(131, 1), Maroon); // the stem near its tip
    QCOMPARE(image.pixel(132, 63), Ground);
    QCOMPARE(image.pixel(2, 18), Ground);
    // Without a shadow there is nothing to dot, so the flag makes no difference and the shape is
    // the outline alone.
    QCOMPARE(balloonShape(look, size, true), CreateBalloonRegion(bsRoundRect, g, 0));
}

void tst_BalloonGeometry::trueShape()
{
    const BalloonLook look = mainWindowLook();
    const QSize size(137, 68);
    const BalloonGeometry g = CalcGeometry(bpBelowLeft, 4, 137, 68);
    const QRegion balloon = CreateBalloonRegion(bsRoundRect, g, 0);
    const QRegion shadow = CreateBalloonRegion(bsRoundRect, g, 4);
    QCOMPARE(balloonShape(look, size, false), balloon.united(shadow));
    // Dotted: of the shadow only the dark dots, the balloon whole.
    const QRegion dotted = balloonShape(look, size, true);
    // The dots must not eat into the balloon: its pixels with an odd x + y have to stay.
    QCOMPARE(dotted.intersected(balloon), balloon);
    QVERIFY(dotted.contains(QPoint(120, 40)));  // x + y even
    QVERIFY(!dotted.contains(QPoint(119, 40)));
    QVERIFY(dotted.contains(QPoint(119, 41)));
    QVERIFY(!dotted.contains(QPoint(124, 40))); // past the shadow
    // No dot may lie outside the two outlines. The point (124, 40) has an even sum, so the pattern
    // alone would let it in and only the shadow's edge keeps it out.
    QCOMPARE(QRegion(dotted).subtracted(balloon.united(shadow)), QRegion());
}

QTEST_MAIN(tst_BalloonGeometry)
#include "tst_balloongeometry.moc"
