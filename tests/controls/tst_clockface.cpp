// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/core/ClockFace.h"
#include "platform/core/TBitmap.h"

#include <QGuiApplication>
#include <QTest>
#include <cmath>
#include <numbers>

// The clock's geometry and face drawing, without a widget.
Q_DECLARE_METATYPE(std::vector<QPoint>)

namespace {

const QPoint center60(30, 30); // of the 60 x 60 clock

// Turns the five fixed points into a vector, the type of the data columns, so that a row may list
// fewer points.
std::vector<QPoint> polygon(const std::array<QPoint, 5>& p) { return {p.begin(), p.end()}; }

// Five different colours, so that a pixel's colour tells which part of the clock it belongs to.
const ClockColors testColors{clWhite, clAqua, clRed, clBlue, clBlack};

// Hour 0 is midnight and a valid time, so a negative hour is what leaves the hands out. They are
// drawn after the face and lie on top of it.
QImage drawnFace(int w, int h, int hour = -1, int minute = 0)
{
    TBitmap bitmap(w, h);
    const ClockFaceGeometry g = faceGeometry(w, h);
    drawClockFace(bitmap.Canvas(), g, w, h, csCircle, testColors);
    if (hour >= 0)
        drawClockHands(bitmap.Canvas(), g, hour, minute, testColors.hands);
    return bitmap.image();
}

// '#' tick colour (black), 'f' face (aqua), 'b' outline (blue).
QStringList sketch(const QImage& image, const QRect& area)
{
    QStringList rows;
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QString row;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Any other colour, such as the background or a hand, becomes '?' and cannot match an
            // expected sketch.
            row += p == qRgb(0, 0, 0) ? '#' : p == qRgb(0, 255, 255) ? 'f' : p == qRgb(0, 0, 255) ? 'b' : '?';
        }
        rows << row;
    }
    return rows;
}

} // namespace

class tst_ClockFace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void angleStepHasFortyBitsOfPrecision();
    void geometry_data();
    void geometry();
    void tickPoints_data();
    void tickPoints();
    void hands_data();
    void hands();
    void hourHandRunsOnTwelveHours();
    void tickMarks();
    void faceIsCentredBetweenBackground();
};

void tst_ClockFace::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("just below a half") << 13.499999999999 << 13;
    QTest::newRow("just above a half") << -13.500000000001 << -14;
    QTest::newRow("1.6") << 1.6 << 2;
}

void tst_ClockFace::roundsHalvesToEven()
{
    QFETCH(double, value);
    QTEST(roundHalfEven(value), "rounded");
}

void tst_ClockFace::angleStepHasFortyBitsOfPrecision()
{
    // pi / 30 rounded to a 40-bit mantissa; between 1/16 and 1/8 that is a
    // multiple of 2^-43. It is less than pi / 30, which decides ties.
    const double fortyBits = std::ldexp(std::round(std::ldexp(std::numbers::pi / 30, 43)), -43);
    QCOMPARE(AngleStep, fortyBits);
    // QCOMPARE allows doubles a tiny relative difference, so the side on which the step lies needs
    // a strict comparison of its own.
    QVERIFY(AngleStep < std::numbers::pi / 30);
}

void tst_ClockFace::geometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("faceSize");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("center");
    QTest::addColumn<int>("radius");
    QTest::newRow("60 x 60") << QSize(60, 60) << 60 << QPoint(0, 0) << QPoint(30, 30) << 27;
    // The face is the largest square that fits, 45, and the 8 spare columns are split into 4 on
    // each side. The centre is at 4 + 45 / 2 = 26 across and 22 down, with halves dropped.
    QTest::newRow("53 x 45, the main window's")
        << QSize(53, 45) << 45 << QPoint(4, 0) << QPoint(26, 22) << 20;
    QTest::newRow("45 x 53, upright") << QSize(45, 53) << 45 << QPoint(0, 4) << QPoint(22, 26) << 20;
    QTest::newRow("odd size") << QSize(61, 61) << 61 << QPoint(0, 0) << QPoint(30, 30) << 27;
    // No width means no face, so size and radius are 0, but the 10 spare rows are still halved,
    // which puts origin and centre at y = 5.
    QTest::newRow("nothing") << QSize(0, 10) << 0 << QPoint(0, 5) << QPoint(0, 5) << 0;
}

void tst_ClockFace::geometry()
{
    QFETCH(QSize, size);
    const ClockFaceGeometry g = faceGeometry(size.width(), size.height());
    QTEST(g.faceSize, "faceSize");
    QTEST(QPoint(g.left, g.top), "origin");
    QTEST(QPoint(g.centerX, g.centerY), "center");
    QTEST(g.radius, "radius");
}

void tst_ClockFace::tickPoints_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("0, three o'clock") << 0 << QPoint(57, 30);
    // Across, 27 * cos 30 degrees = 23.4 gives 30 + 23 = 53. Down, an exact 13.5 would round to
    // the even 14; the slightly short AngleStep keeps it below the tie, so y is 30 + 13 = 43.
    QTest::newRow("5: sin * 27 just below 13.5") << 5 << QPoint(53, 43);
    QTest::newRow("15, six o'clock") << 15 << QPoint(30, 57);
    QTest::newRow("30, nine o'clock") << 30 << QPoint(3, 30);
    QTest::newRow("45, twelve o'clock") << 45 << QPoint(30, 3);
}

void tst_ClockFace::tickPoints()
{
    QFETCH(int, position);
    QTEST(positionPoint(center60, position, 27), "point");
}

void tst_ClockFace::hands_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<std::vector<QPoint>>("minuteHand");
    QTest::addColumn<std::vector<QPoint>>("hourHand");
    // Position 45 points straight up, so the tips are at 30 - 24 = 6 and 30 - 16 = 14. The three
    // back points lie 2 pixels from the centre for the minute hand and 1 for the hour hand, and
    // the last point repeats the tip to close the outline.
    QTest::newRow("12:00") << 12 << 0
                           << std::vector<QPoint>{{30, 6}, {32, 30}, {30, 32}, {28, 30}, {30, 6}}
                           << std::vector<QPoint>{{30, 14}, {31, 30}, {30, 31}, {29, 30}, {30, 14}};
    // Only the tips are worked out for 10:10; the back points follow.
    QTest::newRow("10:10") << 10 << 10 << std::vector<QPoint>{{51, 18}}
                           << std::vector<QPoint>{{16, 22}};
}

void tst_ClockFace::hands()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(std::vector<QPoint>, minuteHand);
    QFETCH(std::vector<QPoint>, hourHand);
    QCOMPARE(minuteHandLength(27), 24);
    QCOMPARE(hourHandLength(27), 16);
    auto minuteAt = polygon(handPolygon(center60, minutePosition(minute), 24));
    auto hourAt = polygon(handPolygon(center60, hourPosition(hour, minute), 16));
    // Cuts the result to the points the row lists: all five for 12:00, the tip alone for 10:10.
    minuteAt.resize(minuteHand.size());
    hourAt.resize(hourHand.size());
    QCOMPARE(minuteAt, minuteHand);
    QCOMPARE(hourAt, hourHand);
}

void tst_ClockFace::hourHandRunsOnTwelveHours()
{
    for (int minute : {0, 11, 12, 59}) {
        // Midnight and noon both start at 45, and the integer division adds one position for each
        // full 12 minutes: 11 adds 0, 12 adds 1 and 59 adds 4.
        QCOMPARE(hourPosition(0, minute), 45 + minute / 12);
        QCOMPARE(hourPosition(12, minute), 45 + minute / 12);
        for (int hour = 13; hour <= 23; ++hour)
            QCOMPARE(hourPosition(hour, minute), hourPosition(hour - 12, minute));
    }
    QCOMPARE(hourPosition(3, 0), 0);
    // Two hours are 10 positions and 59 minutes add 4, so 45 + 14 = 59. The next step is 3:00 at
    // position 0, where the count wraps.
    QCOMPARE(hourPosition(2, 59), 59); // one position every 12 minutes
    QCOMPARE(drawnFace(60, 60, 0, 30), drawnFace(60, 60, 12, 30));
    QCOMPARE(drawnFace(60, 60, 17, 40), drawnFace(60, 60, 5, 40));
}

void tst_ClockFace::tickMarks()
{
    QCOMPARE(tickBox(0, {57, 30}), (TRect{55, 28, 59, 32}));
    // Right and bottom are exclusive: columns 52 to 54 are centred on the point's 53, but rows 41
    // to 43 on 42, one above its 43.
    QCOMPARE(tickBox(5, {53, 43}), (TRect{52, 41, 55, 44}));
    QVERIFY(!tickBox(1, {56, 33}));

    // At three o'clock a 4 x 4 mark on the outline; at position 5 a
    // 3 x 3 one, which lies a row above its point.
    const QImage face = drawnFace(60, 60);
    // Shows columns 54 to 59 and rows 27 to 32. The corners of the 4 x 4 box keep the face colour
    // because the mark is round.
    QCOMPARE(sketch(face, QRect(54, 27, 6, 6)), (QStringList{
                                                    "fffffb",
                                                    "ff##fb",
                                                    "f####b",
                                                    "f####b",
                                                    "ff##fb",
                                                    "fffffb",
                                                }));
    QCOMPARE(sketch(face, QRect(51, 40, 5, 5)), (QStringList{
                                                    "fffff",
                                                    "ff#ff",
                                                    "f###f",
                                                    "ff#ff",
                                                    "ffffb",
                                                }));
}

void tst_ClockFace::faceIsCentredBetweenBackground()
{
    const QImage face = drawnFace(53, 45, 10, 10);
    const QRgb back = qRgb(255, 255, 255);
    for (int y = 0; y < 45; ++y) {
        // The face takes columns 4 to 48, so these four on each side must stay background over the
        // full height.
        for (int x : {0, 1, 2, 3, 49, 50, 51, 52})
            QCOMPARE(face.pixel(x, y), back);
    }
    QCOMPARE(face.pixel(4, 24), qRgb(0, 0, 255)); // the outline's left edge
    QCOMPARE(face.pixel(48, 24), qRgb(0, 0, 255)); // and right edge
    QCOMPARE(face.pixel(22, 0), qRgb(0, 0, 255));
    QCOMPARE(face.pixel(26, 44), qRgb(0, 0, 255));
    QCOMPARE(face.pixel(26, 22), qRgb(255, 0, 0)); // the hands meet at the centre
}

QTEST_MAIN(tst_ClockFace)
#include "tst_clockface.moc"
