// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/BufferedPaint.h"
#include "platform/core/DeviceScale.h"
#include "platform/core/Errors.h"
#include "platform/core/Region.h"
#include "platform/core/TBitmap.h"
#include "platform/core/TCanvas.h"
#include "platform/core/TextLayout.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>

// Pixel tests of the drawing surface on small pictures, drawn as sketches:
// '.' white, '#' black, 'r' red, 'b' blue, '?' anything else.
using Drawing = std::function<void(TCanvas&)>;
// Lets a drawing function be a column of a test table and be fetched by QFETCH.
Q_DECLARE_METATYPE(Drawing)

namespace {

QImage whiteImage(int w, int h)
{
    // This format reads back with full alpha, which the colour values in sketch count on.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QStringList sketch(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // The values are alpha, red, green, blue. Only exact colours get their letter, so a
            // blended edge pixel shows up as '?' and fails the comparison.
            switch (image.pixel(x, y)) {
            case 0xFFFFFFFF: row += '.'; break;
            case 0xFF000000: row += '#'; break;
            case 0xFFFF0000: row += 'r'; break;
            case 0xFF0000FF: row += 'b'; break;
            default: row += '?';
            }
        }
        rows << row;
    }
    return rows;
}

// The shading pattern of the balloons: black where x + y is even.
void makeShadePattern(TBitmap& pattern)
{
    // A new bitmap is white, so only the black cells are painted. Each is a one-pixel rectangle,
    // since FillRect leaves its right and bottom edges out.
    pattern.setSize(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if ((x + y) % 2 == 0) {
                pattern.Canvas().Brush.Color = clBlack;
                pattern.Canvas().FillRect({x, y, x + 1, y + 1});
            }
        }
    }
}

// Each character one 5-pixel cell wide.
int cellWidth(QStringView s) { return int(s.size()) * 5; }

QStringList lineTexts(const QString& text, const std::vector<TextLine>& lines)
{
    QStringList out;
    for (const TextLine& l : lines)
        out << text.mid(l.start, l.length);
    return out;
}

TFont arial8()
{
    TFont f;
    f.setName("Arial");
    // A negative height is that of the characters without the leading: 8 points at 96 dots per
    // inch are 8 * 96 / 72 = 10.67, rounded to 11.
    f.setHeight(-11);
    f.setColor(clBlack);
    return f;
}

} // namespace

// Draws through TCanvas into small images and reads the pixels back. The table tests run one
// lambda per row on a fresh white canvas and compare its sketch. The system colours and the
// resource switch are shared by the whole process, so the tests that change them put them back.
class tst_Canvas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shapes_data();
    void shapes();
    void xorTwiceRestores();
    void arcHalvesShareNoPixel();
    void roundRectCorners();
    void polygonRegionFillsAlternately();
    void blits_data();
    void blits();
    void drawCopiesTheWholeBitmapClipped();
    void systemColoursAreResolvedWhenDrawn();
    void outOfResources();
    void textLayout_data();
    void textLayout();
    void prefixes_data();
    void prefixes();
    void drawTextMeasures();
    void acceleratorIsUnderlined();
    void atDeviceScale_data();
    void atDeviceScale();
    void curvesAtDeviceResolution();
    void textSmoothedOnlyAboveScaleOne();
};

// The rows set only what they need. The rest is the canvas's default, such as the black pen one
// pixel wide that draws the outlines.
void tst_Canvas::shapes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<QStringList>("expected");

    // From {1, 1, 4, 3} the columns 1 to 3 and the rows 1 and 2 are painted.
    QTest::newRow("FillRect leaves right and bottom out")
        << 6 << 4 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               c.FillRect({1, 1, 4, 3});
           })
        << QStringList{"......", ".rrr..", ".rrr..", "......"};

    // The box covers columns 1 to 4 and rows 1 to 3. The pen takes the outer ring, which leaves 2
    // x 1 pixels for the brush.
    QTest::newRow("Rectangle: outline inside the box")
        << 6 << 5 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               c.Rectangle(1, 1, 5, 4);
           })
        << QStringList{"......", ".####.", ".#rr#.", ".####.", "......"};

    // The same box as above, but without a pen only 3 x 2 of its 4 x 3 pixels are filled.
    QTest::newRow("Rectangle: clear pen fills one pixel less")
        << 6 << 5 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               c.Pen.Style = psClear;
               c.Rectangle(1, 1, 5, 4);
           })
        << QStringList{"......", ".rrr..", ".rrr..", "......", "......"};

    // The pen's two pixels both go inwards: 6 - 2 - 2 leaves a red square of 2 x 2.
    QTest::newRow("Rectangle: wide pen stays inside")
        << 6 << 6 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               c.Pen.Width = 2;
               c.Rectangle(0, 0, 6, 6);
           })
        << QStringList{"######", "######", "##rr##", "##rr##", "######", "######"};

    QTest::newRow("Ellipse: quarter tick, 4 across")
        << 6 << 6 << Drawing([](TCanvas& c) {
               c.Brush.Color = clBlack;
               c.Ellipse(1, 1, 5, 5);
           })
        << QStringList{"......", "..##..", ".####.", ".####.", "..##..", "......"};

    QTest::newRow("Ellipse: hour tick, 3 across")
        << 5 << 5 << Drawing([](TCanvas& c) {
               c.Brush.Color = clBlack;
               c.Ellipse(1, 1, 4, 4);
           })
        << QStringList{".....", "..#..", ".###.", "..#..", "....."};

    QTest::newRow("Ellipse: outline and inside")
        << 5 << 5 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               c.Ellipse(0, 0, 5, 5);
           })
        << QStringList{".###.", "#rrr#", "#rrr#", "#rrr#", ".###."};

    // A box of 6 loses one pixel and gives the same outer shape as the box of 5 in the row above,
    // here red all over.
    QTest::newRow("Ellipse: clear pen fills one pixel less")
        << 6 << 6 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               c.Pen.Style = psClear;
               c.Ellipse(0, 0, 6, 6);
           })
        << QStringList{".rrr..", "rrrrr.", "rrrrr.", "rrrrr.", ".rrr..", "......"};

    // The first line covers columns 0 to 3. Pixel (4, 0) is black only because the second line
    // starts there, and that one leaves out (4, 2).
    QTest::newRow("LineTo leaves out its end point")
        << 6 << 3 << Drawing([](TCanvas& c) {
               c.MoveTo(0, 0);
               c.LineTo(4, 0);
               c.LineTo(4, 2);
           })
        << QStringList{"#####.", "....#.", "......"};

    // Three steps across and one down: at x = 0, 1, 2 the height is 0, 0.33, 0.67, rounded to 0,
    // 0, 1. The end point (3, 1) stays white.
    QTest::newRow("sloped line")
        << 4 << 2 << Drawing([](TCanvas& c) {
               c.MoveTo(0, 0);
               c.LineTo(3, 1);
           })
        << QStringList{"##..", "..#."};

    QTest::newRow("clear pen draws no line")
        << 3 << 1 << Drawing([](TCanvas& c) {
               c.Pen.Style = psClear;
               c.MoveTo(0, 0);
               c.LineTo(3, 0);
           })
        << QStringList{"..."};

    // The points do not repeat the first one; the canvas closes the shape itself, which gives the
    // black left side.
    QTest::newRow("Polygon: filled, then outlined")
        << 5 << 5 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               const QPoint points[] = {{0, 0}, {4, 0}, {0, 4}};
               c.Polygon(points);
           })
        << QStringList{"#####", "#rr#.", "#r#..", "##...", "#...."};

    // In this frame the dots fall where x + y is even: columns 0, 2 and 4 on the top row, 1 and 3
    // on the bottom row.
    QTest::newRow("focus rectangle: every other frame pixel")
        << 5 << 4 << Drawing([](TCanvas& c) { c.DrawFocusRect({0, 0, 5, 4}); })
        << QStringList{"#.#.#", ".....", "#...#", ".#.#."};

    QTest::newRow("FrameRgn: one pixel inside the region")
        << 7 << 6 << Drawing([](TCanvas& c) {
               c.Brush.Color = clBlack;
               c.FrameRgn(CreateRectRgn(1, 1, 6, 5), 1, 1);
           })
        << QStringList{".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."};

    // Pixel (2, 3) meets the outside only across a corner and stays white; the frame takes pixels
    // with a side on the outside.
    QTest::newRow("FrameRgn: around a union, not along the join")
        << 7 << 6 << Drawing([](TCanvas& c) {
               c.Brush.Color = clBlack;
               c.FrameRgn(CreateRectRgn(0, 0, 3, 5).united(CreateRectRgn(0, 3, 6, 5)), 1, 1);
           })
        << QStringList{"###....", "#.#....", "#.#....", "#..###.", "######.", "......."};

    // The corner points reach to 5 and 4, but the region ends at column 4 and row 3, as a
    // rectangle with the same corners would.
    QTest::newRow("PaintRgn: polygon region, right and bottom out")
        << 6 << 5 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               const QPoint points[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
               c.PaintRgn(CreatePolygonRgn(points));
           })
        << QStringList{"......", ".rrrr.", ".rrrr.", ".rrrr.", "......"};

    QTest::newRow("pattern AND: black at even x + y, from the surface's origin")
        << 7 << 5 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               c.FillRect({0, 0, 7, 5});
               // The brush keeps a pointer to the bitmap, and the canvas lives on after this
               // lambda returns, so the pattern must outlive it.
               static TBitmap pattern;
               makeShadePattern(pattern);
               c.Brush.Bitmap = &pattern;
               // The pattern is combined with what is already there: its white pixels keep the
               // red, its black ones turn it black. Only columns 1 to 5 and rows 1 to 3 are
               // touched.
               QVERIFY(c.PatBlt(1, 1, 5, 3, DPa));
           })
        << QStringList{"rrrrrrr", "r#r#r#r", "rr#r#rr", "r#r#r#r", "rrrrrrr"};
}

void tst_Canvas::shapes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Drawing, draw);
    QImage image = whiteImage(width, height);
    TCanvas canvas(&image);
    draw(canvas);
    // The image is read while the canvas still exists, so a drawing has to reach the pixels at
    // once and not when the canvas goes.
    QTEST(sketch(image), "expected");
}

void tst_Canvas::xorTwiceRestores()
{
    QImage image(12, 10, QImage::Format_RGB32);
    // Nearly every pixel gets its own colour, so a restoring that only works on a plain ground
    // would be noticed.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            image.setPixel(x, y, qRgb(x * 20, y * 25, 90));
    // The copy shares its pixels with the image until the first drawing parts them, so it keeps
    // the old state.
    const QImage before = image;
    TCanvas c(&image);
    c.Pen.Mode = pmXor;
    c.Pen.Color = clTeal;
    c.Brush.Color = clFuchsia;
    const QPoint hand[] = {{6, 0}, {8, 6}, {6, 8}, {4, 6}, {6, 0}};
    // The shapes overlap on purpose. XOR is its own inverse and does not depend on order: a blue
    // of 90 crossed once by teal's 128 becomes 218, and crossed again 90.
    auto drawAll = [&] {
        c.MoveTo(0, 9);
        c.LineTo(11, 2);
        c.LineTo(3, 0);
        c.Rectangle(1, 1, 7, 5);
        c.Ellipse(2, 2, 11, 9);
        c.Polygon(hand);
    };
    drawAll();
    // Without this, a canvas that draws nothing would pass the test.
    QVERIFY(image != before);
    drawAll();
    QCOMPARE(image, before);
}

void tst_Canvas::arcHalvesShareNoPixel()
{
    // The two halves of an LED's rim: XOR-ed together they make the whole
    // outline once, so no pixel belongs to both and none is missing.
    QImage halves = whiteImage(13, 13);
    TCanvas c(&halves);
    c.Pen.Mode = pmXor;
    // White XOR white is black, so on this ground a pixel hit once is black, and one hit twice is
    // white again.
    c.Pen.Color = clWhite;
    c.Pen.Width = 2;
    // The arc runs counterclockwise from the lower left corner to the upper right one. The call
    // below swaps the two points and draws the other half.
    c.Arc(0, 0, 13, 13, 0, 13, 13, 0);
    QCOMPARE(halves.pixel(12, 6), qRgb(0, 0, 0)); // lower right: the first half
    QCOMPARE(halves.pixel(0, 6), qRgb(255, 255, 255));
    c.Arc(0, 0, 13, 13, 13, 0, 0, 13);

    QImage ring = whiteImage(13, 13);
    TCanvas r(&ring);
    r.Pen.Width = 2;
    // An arc has no inside, so the ring it is compared with must not fill its own.
    r.Brush.Style = bsClear;
    r.Ellipse(0, 0, 13, 13);
    QCOMPARE(halves, ring);
}

void tst_Canvas::roundRectCorners()
{
    // The balloon's body: corners of an 18 x 18 ellipse. Like the shape
    // filled without a pen it covers 29 x 23 of the 30 x 24 box: the same
    // corner at all four, the straight edges full.
    const QRegion body = CreateRoundRectRgn(0, 0, 30, 24, 18, 18);
    QCOMPARE(body.boundingRect(), QRect(0, 0, 29, 23));
    QImage image = whiteImage(30, 24);
    TCanvas c(&image);
    c.Brush.Color = clBlack;
    c.PaintRgn(body);
    const QStringList topLeft{
        "......###",
        "....#####",
        "...######",
        "..#######",
        ".########",
        ".########",
        "#########",
    };
    const QStringList rows = sketch(image);
    // The body is 29 wide: columns 0 to 8 are the left corner, 9 to 19 the straight edge and 20 to
    // 28 the right corner, reversed to match the left. Row 22 - y mirrors row y.
    for (int y = 0; y < topLeft.size(); ++y) {
        const QString row = rows[y];
        QCOMPARE(row.left(9), topLeft[y]);
        QString topRight = row.mid(20, 9);
        std::reverse(topRight.begin(), topRight.end());
        QCOMPARE(topRight, topLeft[y]);
        QCOMPARE(rows[22 - y].left(9), topLeft[y]); // bottom left
        QCOMPARE(row.mid(9, 11), QString(11, '#'));
    }
    // From here down to row 15 the body is at its full width; only the last column of the box
    // stays white.
    QCOMPARE(rows[7], QString(29, '#') + '.');
    QCOMPARE(rows[15], QString(29, '#') + '.');
    QCOMPARE(rows[23], QString(30, '.'));
    QVERIFY(body.contains(QPoint(28, 10)));
    QVERIFY(!body.contains(QPoint(29, 10)));
    QVERIFY(body.contains(QPoint(10, 22)));
    QVERIFY(!body.contains(QPoint(10, 23)));
}

void tst_Canvas::polygonRegionFillsAlternately()
{
    // A five-pointed star drawn in one stroke: its centre is inside twice,
    // so alternate filling leaves it out; the points are in.
    const QPoint star[] = {{10, 0}, {16, 20}, {0, 7}, {20, 7}, {4, 20}};
    const QRegion region = CreatePolygonRgn(star);
    // A point inside one arm lies inside the stroke once and belongs to the region.
    QVERIFY(region.contains(QPoint(10, 3)));
    QVERIFY(region.contains(QPoint(3, 8)));
    QVERIFY(!region.contains(QPoint(10, 11)));
}

void tst_Canvas::blits_data()
{
    QTest::addColumn<quint32>("rop");
    QTest::addColumn<QRgb>("result");
    // The ground is 0x0F in each channel. For red that gives 0x12 | 0x0F = 0x1F and 0x12 & 0x0F =
    // 0x02; green and blue follow the same way.
    QTest::newRow("SRCCOPY") << quint32(SRCCOPY) << qRgb(0x12, 0x34, 0x56);
    QTest::newRow("SRCPAINT: source or destination") << quint32(SRCPAINT) << qRgb(0x1F, 0x3F, 0x5F);
    QTest::newRow("SRCAND: source and destination") << quint32(SRCAND) << qRgb(0x02, 0x04, 0x06);
}

void tst_Canvas::blits()
{
    QFETCH(quint32, rop);
    TBitmap source(2, 1);
    source.Canvas().Brush.Color = rgbToColor(0x12, 0x34, 0x56);
    source.Canvas().FillRect({0, 0, 2, 1});
    QImage image(3, 1, QImage::Format_RGB32);
    image.fill(qRgb(0x0F, 0x0F, 0x0F));
    TCanvas c(&image);
    QVERIFY(c.BitBlt(1, 0, 2, 1, source.Canvas(), 0, 0, rop));
    // The copy starts at column 1, so the first pixel has to keep the ground's colour.
    QCOMPARE(image.pixel(0, 0), qRgb(0x0F, 0x0F, 0x0F));
    QTEST(image.pixel(1, 0), "result");
    QTEST(image.pixel(2, 0), "result");
}

void tst_Canvas::drawCopiesTheWholeBitmapClipped()
{
    TBitmap bitmap;
    bitmap.setHeight(2);
    QVERIFY(bitmap.image().isNull()); // no pixels until both sides are set
    bitmap.setWidth(3);
    QCOMPARE(bitmap.image().size(), QSize(3, 2));
    QCOMPARE(bitmap.image().pixel(0, 0), qRgb(255, 255, 255));
    bitmap.Canvas().Brush.Color = clBlue;
    bitmap.Canvas().FillRect({0, 0, 3, 2});
    bitmap.Canvas().Brush.Color = clRed;
    bitmap.Canvas().FillRect({0, 0, 1, 1});

    QImage image = whiteImage(4, 3);
    TCanvas c(&image);
    // At column 2 of a picture 4 wide, only two of the bitmap's three columns find room; the third
    // is cut off without an error.
    c.Draw(2, 1, bitmap);
    QCOMPARE(sketch(image), (QStringList{"....", "..rb", "..bb"}));
}

void tst_Canvas::systemColoursAreResolvedWhenDrawn()
{
    resetSysColors();
    QImage image = whiteImage(2, 1);
    TCanvas c(&image);
    c.Brush.Color = clBtnFace;
    c.FillRect({0, 0, 1, 1});
    // A system colour is a negative number made from its index, and this turns it back: -16 would
    // give index 15. The brush is not set again, so the second fill shows that it kept the name
    // and not the colour.
    setSysColor(-clBtnFace - 1, qRgb(1, 2, 3));
    c.FillRect({1, 0, 2, 1});
    // Put back before the comparisons, since a failing one leaves the function at once.
    resetSysColors();
    QCOMPARE(image.pixel(0, 0), qRgb(192, 192, 192));
    QCOMPARE(image.pixel(1, 0), qRgb(1, 2, 3));
}

void tst_Canvas::outOfResources()
{
    // The switch is static and a failed check returns early; the guard keeps later tests from
    // running without bitmaps.
    const auto restore = qScopeGuard([] { TBitmap::setResourcesExhausted(false); });
    TBitmap::setResourcesExhausted(true);
    TBitmap bitmap;
    QVERIFY_THROWS_EXCEPTION(EOutOfResources, bitmap.setSize(4, 4));
    bitmap.setSize(0, 4); // no pixels needed, no failure

    // The buffered way fails, and the picture is drawn straight onto the target.
    QImage image = whiteImage(3, 1);
    TCanvas target(&image);
    int draws = 0;
    paintBuffered(target, 3, 1, [&](TCanvas& c) {
        ++draws;
        c.Brush.Color = clRed;
        c.FillRect({0, 0, 2, 1});
    });
    TBitmap::setResourcesExhausted(false);
    // The bitmap fails before the drawing function is called, so falling back does not draw the
    // picture twice.
    QCOMPARE(draws, 1);
    QCOMPARE(sketch(image), QStringList{"rr."});

    // With pixels to be had, the same picture comes through the bitmap;
    // other failures pass on.
    image.fill(Qt::white);
    paintBuffered(target, 3, 1, [&](TCanvas& c) {
        // A different canvas shows that the picture really goes through the bitmap this time.
        QVERIFY(&c != &target);
        c.Brush.Color = clRed;
        c.FillRect({0, 0, 2, 1});
    });
    // The third pixel is not painted by the function; it comes out white here too, because a new
    // bitmap starts white.
    QCOMPARE(sketch(image), QStringList{"rr."});
    // Only a lack of resources leads to drawing straight onto the target. An exception from the
    // drawing function itself must reach the caller.
    QVERIFY_THROWS_EXCEPTION(EWriteError,
                             paintBuffered(target, 3, 1, [](TCanvas&) { throw EWriteError(); }));
}

void tst_Canvas::textLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<bool>("wordBreak");
    QTest::addColumn<QStringList>("lines");
    // With cells of 5 the seven characters need 7 * 5 = 35, exactly the width allowed, so a line
    // that just fits is not broken.
    QTest::newRow("fits") << "one two" << 35 << true << QStringList{"one two"};
    QTest::newRow("breaks between words, blanks dropped")
        << "one two  three" << 35 << true << QStringList{"one two", "three"};
    // The long word needs 13 * 5 = 65 pixels where 20 are allowed. It is neither split nor
    // dropped.
    QTest::newRow("a word wider than the line keeps a line")
        << "a extraordinary b" << 20 << true << QStringList{"a", "extraordinary", "b"};
    QTest::newRow("no room at all: a word per line") << "a b" << 0 << true << QStringList{"a", "b"};
    QTest::newRow("leading blank kept") << " Authors" << 100 << true << QStringList{" Authors"};
    // A carriage return with its line feed counts as one break and not as an empty line between.
    QTest::newRow("line breaks") << "a\r\nb\nc" << 100 << true << QStringList{"a", "b", "c"};
    // Without word break the width has no effect, however small it is.
    QTest::newRow("without word break, one line") << "one two three" << 10 << false
                                                  << QStringList{"one two three"};
}

void tst_Canvas::textLayout()
{
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    QFETCH(bool, wordBreak);
    // Measuring with fixed cells makes the breaks independent of the fonts installed.
    const auto lines = layoutLines(text, cellWidth, maxWidth, wordBreak);
    QTEST(lineTexts(text, lines), "lines");
    // A line's width is that of its own characters, without the blanks dropped at the break.
    for (const TextLine& l : lines)
        QCOMPARE(l.width, int(l.length) * 5);
}

void tst_Canvas::prefixes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<qsizetype>>("underlined");
    QTest::newRow("accelerator") << "&Info" << "Info" << QList<qsizetype>{0};
    // The position counts in the text shown, not in the caption: after the blank the A is
    // character 1.
    QTest::newRow("inside") << " &Authors" << " Authors" << QList<qsizetype>{1};
    QTest::newRow("doubled ampersand") << "Salt && pepper" << "Salt & pepper" << QList<qsizetype>{};
    // The first two ampersands make a literal one and the third marks the x, which is character 1
    // of "&x".
    QTest::newRow("literal, then accelerator") << "&&&x" << "&x" << QList<qsizetype>{1};
    // With nothing after it to mark, the ampersand is dropped and no position is recorded.
    QTest::newRow("trailing ampersand") << "a&" << "a" << QList<qsizetype>{};
}

void tst_Canvas::prefixes()
{
    QFETCH(QString, caption);
    const PrefixedText p = stripPrefixes(caption);
    QTEST(p.text, "shown");
    QTEST(QList<qsizetype>(p.underlined.begin(), p.underlined.end()), "underlined");
}

void tst_Canvas::drawTextMeasures()
{
    TCanvas c; // measuring needs no surface
    c.Font = arial8();
    TRect one{18, 0, 200, 0};
    // DT_CALCRECT draws nothing: it sets the right and bottom of the rectangle to fit the text and
    // returns the height. The top is 0, so the bottom equals the height here.
    const int height = c.DrawText("Hints", one, DT_CALCRECT | DT_WORDBREAK);
    QVERIFY(height > 8);
    QCOMPARE(one.Bottom, height);
    QVERIFY(one.width() > 0 && one.width() < 40);

    // There is room for one word and 5 pixels more, too little for the second, so two lines
    // result. The width then shrinks to the longer line, and the left and top stay where they
    // were.
    TRect wrapped{18, 5, 18 + one.width() + 5, 5};
    QCOMPARE(c.DrawText("Hints Hints", wrapped, DT_CALCRECT | DT_WORDBREAK), 2 * height);
    QCOMPARE(wrapped, (TRect{18, 5, 18 + one.width(), 5 + 2 * height}));

    // A word cannot be broken, so a rectangle too narrow for it grows instead.
    TRect narrow{0, 0, 5, 0};
    c.DrawText("Hints", narrow, DT_CALCRECT | DT_WORDBREAK);
    QCOMPARE(narrow.width(), one.width()); // widened to the word

    // Measures on one line, without word break; the 500 given at the start is replaced by the
    // text's own width.
    auto widthOf = [&c](const QString& s, unsigned flags) {
        TRect r{0, 0, 500, 0};
        c.DrawText(s, r, DT_CALCRECT | flags);
        return r.width();
    };
    QCOMPARE(widthOf("&Hints", 0), widthOf("Hints", 0));
    // A doubled ampersand is as wide as a single one taken literally.
    QCOMPARE(widthOf("&&", 0), widthOf("&", DT_NOPREFIX));
    QVERIFY(widthOf("&Hints", DT_NOPREFIX) > widthOf("Hints", 0));
}

void tst_Canvas::acceleratorIsUnderlined()
{
    auto draw = [](const QString& text, unsigned flags) {
        QImage image = whiteImage(40, 16);
        TCanvas c(&image);
        c.Font = arial8();
        // The text leaves its ground unpainted, so the two pictures can differ only by what is
        // drawn for the letters and the line.
        c.Brush.Style = bsClear;
        TRect r{0, 0, 40, 16};
        c.DrawText(text, r, flags);
        return image;
    };
    const QImage plain = draw("Info", 0);
    const QImage accel = draw("&Info", 0);
    QVERIFY(plain != whiteImage(40, 16));
    // The same letters plus a line beneath the first one only.
    int changed = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (plain.pixel(x, y) != accel.pixel(x, y)) {
                ++changed;
                // The line must stay beneath the narrow I, within the first four columns, and may
                // only add black pixels.
                QVERIFY(x < 4);
                QCOMPARE(accel.pixel(x, y), qRgb(0, 0, 0));
            }
        }
    }
    QVERIFY(changed > 0);
    // Taken literally, the ampersand is drawn as a character of its own, so the picture has to
    // differ.
    QVERIFY(draw("&Info", DT_NOPREFIX) != accel);
}

// A white picture of w x h logical pixels at a device pixel ratio.
QImage scaledWhiteImage(int w, int h, qreal scale)
{
    const DeviceScale ds{scale};
    // The size in device pixels is rounded by DeviceScale: 4 x 2 at 1.5 becomes 6 x 3.
    QImage image = whiteImage(ds.edge(w), ds.edge(h));
    image.setDevicePixelRatio(scale);
    return image;
}

void tst_Canvas::atDeviceScale_data()
{
    // The same logical calls on a denser surface: the sketches show device
    // pixels.
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("at 2 a one-pixel outline is two device pixels wide")
        << 2.0 << 4 << 3 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               c.Rectangle(0, 0, 4, 3);
           })
        << QStringList{"########", "########", "##rrrr##", "##rrrr##", "########", "########"};
    // Logical columns 0 to 2 become device columns 0 to 5. The end pixel left out is a whole
    // logical one, two device pixels wide.
    QTest::newRow("at 2 a line still leaves out its end pixel")
        << 2.0 << 4 << 2 << Drawing([](TCanvas& c) {
               c.MoveTo(0, 0);
               c.LineTo(3, 0);
           })
        << QStringList{"######..", "######..", "........", "........"};
    // Going left, the end point is column 0. Logical columns 1 to 3 remain, which are device
    // columns 2 to 7.
    QTest::newRow("at 2 a line backwards covers the same pixels")
        << 2.0 << 4 << 2 << Drawing([](TCanvas& c) {
               c.MoveTo(3, 1);
               c.LineTo(0, 1);
           })
        << QStringList{"........", "........", "..######", "..######"};
    // Each device row moves on by one pixel. The line of scale 1 enlarged would show blocks of 2 x
    // 2 instead.
    QTest::newRow("at 2 a slant steps by device pixels")
        << 2.0 << 4 << 4 << Drawing([](TCanvas& c) {
               c.MoveTo(0, 0);
               c.LineTo(3, 3);
           })
        << QStringList{"##......", "###.....", ".###....", "..###...", "...###..", "....##..", "........",
                       "........"};
    QTest::newRow("at 2 the shading pattern keeps logical pixels")
        << 2.0 << 4 << 2 << Drawing([](TCanvas& c) {
               static TBitmap pattern;
               makeShadePattern(pattern);
               c.Brush.Bitmap = &pattern;
               c.FillRect({0, 0, 4, 2});
           })
        << QStringList{"##..##..", "##..##..", "..##..##", "..##..##"};
    // The dot at logical (3, 1) covers device columns 6 and 7 in rows 2 and 3; the gaps are as
    // large as the dots.
    QTest::newRow("at 2 the focus dots are logical pixels")
        << 2.0 << 4 << 3 << Drawing([](TCanvas& c) { c.DrawFocusRect({0, 0, 4, 3}); })
        << QStringList{"##..##..", "##..##..", "......##", "......##", "##..##..", "##..##.."};
    // Placed at logical column 1, the black pixel fills device columns 2 and 3 and the red one 4
    // and 5.
    QTest::newRow("at 2 a picture of scale 1 is copied in blocks")
        << 2.0 << 4 << 1 << Drawing([](TCanvas& c) {
               static TBitmap picture(2, 1);
               picture.Canvas().Brush.Color = clRed;
               picture.Canvas().FillRect({1, 0, 2, 1});
               picture.Canvas().Brush.Color = clBlack;
               picture.Canvas().FillRect({0, 0, 1, 1});
               c.Draw(1, 0, picture);
           })
        << QStringList{"..##rr..", "..##rr.."};
    // The edges 1 and 3 become 1.5 and 4.5, rounded to 2 and 5, so the red covers columns 2 to 4.
    // The line's lower edge also rounds to 2, which makes it two rows high and leaves no gap to
    // the red below.
    QTest::newRow("at 1.5 edges fall on rounded device pixels")
        << 1.5 << 4 << 2 << Drawing([](TCanvas& c) {
               c.Brush.Color = clRed;
               c.FillRect({1, 1, 3, 2});
               c.MoveTo(0, 0);
               c.LineTo(4, 0);
           })
        << QStringList{"######", "######", "..rrr."};
}

void tst_Canvas::atDeviceScale()
{
    QFETCH(qreal, scale);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Drawing, draw);
    QImage image = scaledWhiteImage(width, height, scale);
    TCanvas canvas(&image);
    // The canvas has to take its scale from the image's device pixel ratio; nothing else tells it.
    QCOMPARE(canvas.scale(), scale);
    draw(canvas);
    QTEST(sketch(image), "expected");
}

void tst_Canvas::curvesAtDeviceResolution()
{
    // An ellipse at 2 is the ellipse of the doubled box, not the small one
    // doubled: some pairs of device rows differ.
    QImage image = scaledWhiteImage(12, 12, 2);
    TCanvas canvas(&image);
    canvas.Brush.Color = clBlack;
    canvas.Pen.Style = psClear;
    // Without a pen one pixel is lost: 13 becomes 12 logical, or 24 device pixels. The reference
    // below gets 25 for the same reason and also fills 24.
    canvas.Ellipse(0, 0, 13, 13);
    QImage big = whiteImage(24, 24);
    TCanvas reference(&big);
    reference.Brush.Color = clBlack;
    reference.Pen.Style = psClear;
    reference.Ellipse(0, 0, 25, 25);
    QCOMPARE(sketch(image), sketch(big));
    bool finer = false;
    // Looks at the two device rows of each logical row. If no pair differed, the curve would
    // merely be the small one doubled.
    for (int y = 0; y + 1 < image.height(); y += 2)
        finer = finer || sketch(image).at(y) != sketch(image).at(y + 1);
    QVERIFY(finer);
    // An XOR line drawn twice leaves nothing, also where its device
    // pixels meet.
    QImage before = image.copy();
    canvas.Pen.Mode = pmXor;
    canvas.Pen.Color = clWhite;
    for (int i = 0; i < 2; ++i) {
        canvas.MoveTo(1, 10);
        canvas.LineTo(11, 3);
    }
    QCOMPARE(image, before);
}

void tst_Canvas::textSmoothedOnlyAboveScaleOne()
{
    // Only black and white at scale 1, as the old platform drew; at 2 the
    // edges have the levels between wherever Qt's own text has them.
    auto levels = [](qreal scale, bool own) {
        // Counts the different colours in a picture of the word, drawn by Qt's painter when own is
        // set and by TCanvas otherwise. Smoothing shows as more than two.
        QImage image = scaledWhiteImage(40, 16, scale);
        if (own) {
            QPainter p(&image);
            p.setFont(arial8().toQFont());
            p.setPen(Qt::black);
            p.drawText(0, 12, QStringLiteral("Hints"));
        } else {
            TCanvas canvas(&image);
            canvas.Font = arial8();
            TRect r{0, 0, 40, 16};
            canvas.DrawText(QStringLiteral("Hints"), r, 0);
        }
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        return colours.size();
    };
    QCOMPARE(levels(1, false), std::size_t(2));
    const std::size_t own = levels(2, true);
    // Whether text is smoothed also depends on the fonts and platform at hand. Where Qt's own text
    // has only two colours, the canvas cannot be asked for more.
    if (own <= 2)
        QSKIP("Qt draws its own text unsmoothed here");
    QVERIFY(levels(2, false) > 2);
}

QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
