// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/Region.h"

#include "platform/core/Raster.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>

QRegion CreateRectRgn(int left, int top, int right, int bottom, const DeviceScale& ds)
{
    const TRect r{std::min(left, right), std::min(top, bottom), std::max(left, right),
                  std::max(top, bottom)};
    return QRegion(ds.rect(r).toQRect());
}

QRegion CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height,
                           const DeviceScale& ds)
{
    // The pixels a rounded rectangle filled without a pen covers: one column
    // and one row less than the box, as the old platform's regions had it.
    const TRect logical{std::min(left, right), std::min(top, bottom), std::max(left, right) - 1,
                        std::max(top, bottom) - 1};
    if (logical.isEmpty())
        return {};
    const TRect r = ds.rect(logical);
    const int w = std::clamp(ds.isIdentity() ? width : int(std::lround(width * ds.scale)), 1, r.width());
    const int h = std::clamp(ds.isIdentity() ? height : int(std::lround(height * ds.scale)), 1, r.height());
    // The four corner ellipses, joined by the cross between their centres.
    QRegion region = toRegion(ellipseSpans({r.Left, r.Top, r.Left + w, r.Top + h}));
    region += toRegion(ellipseSpans({r.Right - w, r.Top, r.Right, r.Top + h}));
    region += toRegion(ellipseSpans({r.Left, r.Bottom - h, r.Left + w, r.Bottom}));
    region += toRegion(ellipseSpans({r.Right - w, r.Bottom - h, r.Right, r.Bottom}));
    region += TRect{r.Left + w / 2, r.Top, r.Right - w / 2, r.Bottom}.toQRect();
    region += TRect{r.Left, r.Top + h / 2, r.Right, r.Bottom - h / 2}.toQRect();
    return region;
}

QRegion CreatePolygonRgn(std::span<const QPoint> points, const DeviceScale& ds)
{
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const QPoint& p : points)
        polygon.append(ds.edge(p));
    return QRegion(polygon, Qt::OddEvenFill);
}
