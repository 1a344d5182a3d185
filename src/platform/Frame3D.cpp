// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/Frame3D.h"

#include <QPainter>

void frame3D(QPainter& p, QRect& r, TColor topLeft, TColor bottomRight, int width)
{
    for (int i = 0; i < width; ++i) {
        // QRect's right() and bottom() are the last pixels inside, hence the + 1 below: left 0 and
        // right 9 give a strip 10 wide.
        const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
        p.fillRect(QRect(l, t, rt - l + 1, 1), toQColor(topLeft));
        p.fillRect(QRect(l, t, 1, b - t + 1), toQColor(topLeft));
        // Painted after the top and left edges, so the top-right and bottom-left corner pixels
        // take bottomRight.
        p.fillRect(QRect(l, b, rt - l + 1, 1), toQColor(bottomRight));
        p.fillRect(QRect(rt, t, 1, b - t + 1), toQColor(bottomRight));
        r.adjust(1, 1, -1, -1);
    }
}
