// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/BufferedPaint.h"

#include "platform/core/Errors.h"
#include "platform/core/TBitmap.h"

void paintBuffered(TCanvas& target, int width, int height,
                   const std::function<void(TCanvas&)>& draw)
{
    try {
        TBitmap bitmap;
        // At the target's resolution, so that the copy is pixel for pixel.
        bitmap.setScale(target.scale());
        bitmap.setHeight(height);
        bitmap.setWidth(width);
        draw(bitmap.Canvas());
        target.Draw(0, 0, bitmap);
    } catch (const EOutOfResources&) {
        draw(target);
    }
}
