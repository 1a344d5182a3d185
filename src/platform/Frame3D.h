// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"

#include <QRect>

class QPainter;

// A frame of the given width just inside rect, its top and left edges in
// one colour and its bottom and right edges in the other; rect shrinks by
// the width.
void frame3D(QPainter& painter, QRect& rect, TColor topLeft, TColor bottomRight, int width);
