// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TRect.h"

#include <QPoint>
#include <QRegion>
#include <vector>

// Pixel sets of the shapes whose pixels the old platform fixes and Qt draws
// otherwise (Qt's small ellipses come out shifted and asymmetric).

// Pixels First..Last, both inside, of row Y.
struct RowSpan {
    int Y;
    int First;
    int Last;
};
// One span per row, rows consecutive and increasing.
using Spans = std::vector<RowSpan>;

// The ellipse in a box (right and bottom outside), outline and inside. Its
// curve runs through the box's outermost pixel rows and columns; a pixel
// belongs when the curve passes within half a pixel of it along its row or
// its column, as a midpoint ellipse plots it, or when it lies inside:
//
//   4 x 4   .##.     3 x 3   .#.
//           ####             ###
//           ####             .#.
//           .##.
Spans ellipseSpans(const TRect& box);
Spans rectSpans(const TRect& box);

// The pixels of a shape whose four neighbours all belong to it: what is
// left inside a one-pixel outline.
Spans erodeSpans(const Spans& shape);

QRegion toRegion(const Spans& shape);

// The pixels of a line, the end point left out, so that lines joined end to
// start touch each pixel once. Each step on the longer axis takes one pixel;
// the other coordinate is rounded, halves toward the end point.
std::vector<QPoint> linePoints(QPoint from, QPoint to);
