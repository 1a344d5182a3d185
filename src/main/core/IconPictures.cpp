// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/IconPictures.h"

#include <algorithm>

QImage iconImage(const IconPicture& picture)
{
    QImage image(picture.size, picture.size, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    // ARGB32 rows are whole words, so the pixels lie end to end; filling
    // them through one pointer keeps Qt's per-row detach check out of the
    // loop, which start-up pays for twice per picture.
    QRgb* const pixelsAt = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype pixels = qsizetype(picture.size) * picture.size;
    qsizetype at = 0;
    for (int i = 0; i + 1 < picture.runBytes; i += 2) {
        const int length = picture.runs[i] + 1;
        const int colour = picture.runs[i + 1];
        if (colour >= picture.colours || at + length > pixels)
            return {};
        std::fill_n(pixelsAt + at, length, picture.palette[colour]);
        at += length;
    }
    return at == pixels && picture.runBytes % 2 == 0 ? image : QImage();
}
