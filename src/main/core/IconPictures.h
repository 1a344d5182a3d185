// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QImage>

// One picture of the window's icon, kept as runs of palette colours. The
// pictures are made from assets/icons when the program is built
// (tools/iconruns), so that start-up needs no image decoder: decoding the
// PNG files brought in libpng and zlib and kept the decoded pictures, about
// half a megabyte resident.
struct IconPicture {
    int size;                   // width and height
    const QRgb* palette;        // unpremultiplied ARGB
    int colours;
    const unsigned char* runs;  // pairs of (length - 1, palette index)
    int runBytes;
};

extern const IconPicture WindowIconPictures[];
extern const int WindowIconPictureCount;

// The picture as an ARGB32 image; a null image if its runs do not fill it
// exactly or name a colour its palette lacks.
QImage iconImage(const IconPicture& picture);
