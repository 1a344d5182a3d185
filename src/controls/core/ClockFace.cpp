// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/core/ClockFace.h"

#include <algorithm>
#include <cmath>

int roundHalfEven(double value)
{
    // Rounding down first makes negative halves work too: -2.5 gives -3 and a fraction of 0.5, and
    // as -3 is odd the result is -2.
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        return int(below) + 1;
    return int(below);
}

ClockFaceGeometry faceGeometry(int width, int height)
{
    // The divisions drop the remainder: 101 x 60 gives a face of 60 at left 20, top 0, with its
    // centre at (50, 30) and radius 27.
    ClockFaceGeometry g;
    g.faceSize = std::min(width, height);
    g.left = (width - g.faceSize) / 2;
    g.top = (height - g.faceSize) / 2;
    g.centerX = g.left + g.faceSize / 2;
    g.centerY = g.top + g.faceSize / 2;
    g.radius = roundHalfEven((g.faceSize / 2) * 0.9);
    return g;
}

QPoint positionPoint(QPoint center, int position, double distance)
{
    // Screen y grows downward, so a growing angle runs clockwise. Position 5 at distance 27 comes
    // out just under 13.5 down and rounds to 13.
    const double angle = position * AngleStep;
    return {center.x() + roundHalfEven(std::cos(angle) * distance),
            center.y() + roundHalfEven(std::sin(angle) * distance)};
}

int minuteHandLength(int radius) { return roundHalfEven(radius * 0.9); }
int hourHandLength(int radius) { return roundHalfEven(radius * 0.6); }

std::array<QPoint, 5> handPolygon(QPoint center, int position, int length)
{
    const double back = length * 0.0625;
    const QPoint tip = positionPoint(center, position, length);
    // Fifteen positions are a quarter turn, so the back points lie to both sides of the centre and
    // behind it. The modulo wraps past 59: a hand at 50 has them at 5, 20 and 35.
    return {tip, positionPoint(center, (position + 15) % 60, back),
            positionPoint(center, (position + 30) % 60, back),
            positionPoint(center, (position + 45) % 60, back), tip};
}

std::optional<TRect> tickBox(int position, QPoint p)
{
    // Tested first, because the quarters are multiples of 5 as well and would get the smaller box.
    if (position % 15 == 0)
        return TRect{p.x() - 2, p.y() - 2, p.x() + 2, p.y() + 2};
    if (position % 5 == 0)
        return TRect{p.x() - 1, p.y() - 2, p.x() + 2, p.y() + 1};
    return std::nullopt;
}

void drawClockFace(TCanvas& canvas, const ClockFaceGeometry& g, int width, int height,
                   TAnalogClockShape shape, const ClockColors& colors)
{
    // Fills the whole control, since a circular face leaves the corners uncovered.
    canvas.Brush.Color = colors.back;
    canvas.FillRect({0, 0, width, height});

    canvas.Brush.Color = colors.face;
    canvas.Pen.Color = colors.outline;
    canvas.Pen.Mode = pmCopy;
    const int right = g.left + g.faceSize;
    const int bottom = g.top + g.faceSize;
    if (shape == csSquare)
        canvas.Rectangle(g.left, g.top, right, bottom);
    else if (shape == csCircle)
        canvas.Ellipse(g.left, g.top, right, bottom);

    canvas.Pen.Color = colors.tick;
    canvas.Brush.Color = colors.tick;
    const QPoint center(g.centerX, g.centerY);
    for (int i = 0; i < 60; ++i) {
        if (const auto box = tickBox(i, positionPoint(center, i, g.radius)))
            canvas.Ellipse(box->Left, box->Top, box->Right, box->Bottom);
    }
}

void drawClockHands(TCanvas& canvas, const ClockFaceGeometry& g, int hour, int minute,
                    TColor handsColor)
{
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = handsColor;
    canvas.Pen.Mode = pmCopy;
    const QPoint center(g.centerX, g.centerY);
    canvas.Polygon(handPolygon(center, minutePosition(minute), minuteHandLength(g.radius)));
    // The hour hand moves one position every 12 minutes: 3:30 gives 15 + 2 + 45 = 62, which wraps
    // to position 2.
    canvas.Polygon(handPolygon(center, hourPosition(hour, minute), hourHandLength(g.radius)));
}
