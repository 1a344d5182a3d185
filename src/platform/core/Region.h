// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/DeviceScale.h"

#include <QPoint>
#include <QRegion>
#include <span>

// Regions with the old platform's pixels: right and bottom edges outside.
// They are values; nothing needs deleting. Coordinates are logical; with a
// device scale the region is made of the device pixels of a surface at that
// scale, its curves and slants at the device's resolution.

QRegion CreateRectRgn(int left, int top, int right, int bottom, const DeviceScale& ds = {});

// A rectangle whose corners are the quarters of a width x height ellipse
// set into each corner, with the pixels Ellipse gives that ellipse (Qt's
// own rounded corners differ at small sizes). Like the same shape filled
// without a pen, it leaves out the box's last column and row. A corner
// larger than the rectangle is cut to its size.
QRegion CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height,
                           const DeviceScale& ds = {});

// Alternate (even-odd) filling: a pixel belongs when its centre lies
// inside, pixels on the right and bottom edges don't.
QRegion CreatePolygonRgn(std::span<const QPoint> points, const DeviceScale& ds = {});
