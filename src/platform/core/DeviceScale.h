// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TRect.h"

#include <QPoint>
#include <QRegion>
#include <QSize>
#include <algorithm>
#include <cmath>

// Logical pixels (the program's geometry, as at 96 dpi) and the device
// pixels of a screen with a device pixel ratio. A logical edge at v lies on
// the device edge v * scale rounded, so figures that share an edge at scale
// 1 still share one, and logical pixel X covers the device pixels from
// edge(X) up to edge(X + 1). At scale 1 every mapping is the identity.
struct DeviceScale {
    qreal scale = 1;

    bool isIdentity() const { return scale == 1; }

    int edge(int v) const { return isIdentity() ? v : int(std::floor(v * scale + 0.5)); }
    QPoint edge(QPoint p) const { return {edge(p.x()), edge(p.y())}; }
    TRect rect(const TRect& r) const { return {edge(r.Left), edge(r.Top), edge(r.Right), edge(r.Bottom)}; }
    QSize size(QSize s) const { return {edge(s.width()), edge(s.height())}; }

    // Device pixels across a line or frame that is width logical pixels
    // wide: the same all round, at least one.
    int across(int width) const
    {
        return isIdentity() ? std::max(1, width) : std::max(1, int(std::lround(std::max(1, width) * scale)));
    }

    // The logical pixel that device pixel d belongs to.
    int logical(int d) const { return isIdentity() ? d : int(std::ceil((d + 0.5) / scale)) - 1; }

    // The logical pixels that any device pixel of the region touches.
    QRegion covering(const QRegion& device) const;
};
