// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/Raster.h"

#include <QList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Half the extent of an ellipse with semi-axes a (along) and b (across) at
// distance d from its centre across.
double halfExtent(double a, double b, double d)
{
    // A box one pixel across has no semi-axis to divide by; its single row or column gets the full
    // extent.
    if (b <= 0)
        return a;
    const double t = 1.0 - (d / b) * (d / b);
    return t > 0 ? a * std::sqrt(t) : 0.0;
}

// Halves are in: a box of even size has its curve's extreme exactly half
// a pixel from the two middle pixels.
constexpr double Tolerance = 0.5 + 1e-9;

// Rounds to the nearest integer, for a positive den. Integer division cuts toward zero, so
// negative values are mirrored: 3 / 2 gives 2 and -3 / 2 gives -2.
int divRoundAway(int num, int den)
{
    return num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
}

} // namespace

Spans ellipseSpans(const TRect& box)
{
    Spans spans;
    if (box.isEmpty())
        return spans;
    // Centre and semi-axes are measured between pixel centres: a box from 0 to 4 has its centre at
    // 1.5 and a semi-axis of 1.5, so the curve meets pixels 0 and 3.
    const double cx = (box.Left + box.Right - 1) / 2.0;
    const double cy = (box.Top + box.Bottom - 1) / 2.0;
    const double a = (box.width() - 1) / 2.0;
    const double b = (box.height() - 1) / 2.0;

    // The extent of each column doesn't depend on the row, so it is worked out once for all rows.
    std::vector<double> columnHalf(std::size_t(box.width()));
    for (int x = box.Left; x < box.Right; ++x)
        columnHalf[std::size_t(x - box.Left)] = halfExtent(b, a, x - cx);

    spans.reserve(std::size_t(box.height()));
    for (int y = box.Top; y < box.Bottom; ++y) {
        const double dy = std::abs(y - cy);
        const double rowHalf = halfExtent(a, b, dy);
        int first = INT_MAX;
        int last = INT_MIN;
        for (int x = box.Left; x < box.Right; ++x) {
            const double dx = std::abs(x - cx);
            // Either direction is enough. In the top row of a 4 x 4 box both extents at the corner
            // are 0 and its distance is 1.5, so it stays out; the pixel beside it is 0.5 from the
            // centre column and is in, the tiny excess in the tolerance absorbing rounding errors.
            if (dx <= rowHalf + Tolerance || dy <= columnHalf[std::size_t(x - box.Left)] + Tolerance) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        if (first <= last)
            spans.push_back({y, first, last});
    }
    return spans;
}

Spans rectSpans(const TRect& box)
{
    Spans spans;
    if (box.isEmpty())
        return spans;
    spans.reserve(std::size_t(box.height()));
    for (int y = box.Top; y < box.Bottom; ++y)
        spans.push_back({y, box.Left, box.Right - 1});
    return spans;
}

Spans erodeSpans(const Spans& shape)
{
    Spans inner;
    // The first and last rows lack a neighbour above or below and can't be inside, so fewer than
    // three rows leave nothing. Adding to i rather than subtracting from the size keeps an empty
    // shape from wrapping around.
    for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
        const RowSpan& above = shape[i - 1];
        const RowSpan& row = shape[i];
        const RowSpan& below = shape[i + 1];
        if (above.Y != row.Y - 1 || below.Y != row.Y + 1)
            continue;
        // The row gives up its own two ends and is cut to what the rows above and below cover. In
        // the 4 x 4 ellipse, row 1 spans 0 to 3 under a row spanning 1 to 2, which leaves 1 to 2.
        const int first = std::max({row.First + 1, above.First, below.First});
        const int last = std::min({row.Last - 1, above.Last, below.Last});
        if (first <= last)
            inner.push_back({row.Y, first, last});
    }
    return inner;
}

QRegion toRegion(const Spans& shape)
{
    // setRects wants bands merged: rows of equal extent become one rect.
    QList<QRect> rects;
    rects.reserve(qsizetype(shape.size()));
    for (const RowSpan& s : shape) {
        if (!rects.isEmpty()) {
            QRect& last = rects.last();
            // QRect's bottom and right are inclusive, like the span's ends, so they compare
            // directly.
            if (last.bottom() == s.Y - 1 && last.left() == s.First && last.right() == s.Last) {
                last.setBottom(s.Y);
                continue;
            }
        }
        rects.append(QRect(s.First, s.Y, s.Last - s.First + 1, 1));
    }
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

std::vector<QPoint> linePoints(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    std::vector<QPoint> points;
    points.reserve(std::size_t(steps));
    // Equal end points give no steps, hence no points and no division by zero. From (0, 0) to (4,
    // 2) the points are (0, 0), (1, 1), (2, 1) and (3, 2), the halves 0.5 and 1.5 rounded up.
    for (int i = 0; i < steps; ++i)
        points.emplace_back(from.x() + divRoundAway(i * dx, steps), from.y() + divRoundAway(i * dy, steps));
    return points;
}
