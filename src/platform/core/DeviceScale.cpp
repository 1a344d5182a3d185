// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/DeviceScale.h"

#include <QList>

// Unites the logical cover of each device rectangle, found from its first and last pixels.
QRegion DeviceScale::covering(const QRegion& device) const
{
    if (isIdentity())
        return device;
    QRegion out;
    for (const QRect& r : device) {
        const int left = logical(r.left());
        const int top = logical(r.top());
        // Both ends are inclusive, hence the + 1: at scale 2, device 3 to 4 gives logical 1 to 2,
        // width 2.
        out += QRect(left, top, logical(r.right()) - left + 1, logical(r.bottom()) - top + 1);
    }
    return out;
}
