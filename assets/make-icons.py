#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Draws PinNote's icon, the note pad window itself, as an SVG and as the
PNGs of the hicolor icon theme (16 to 256 pixels).

The drawing is a list of rectangles on a 64 x 64 grid, later ones above
earlier ones. The PNGs are rasterised here, each pixel taking the share of
its area that a rectangle covers, so no drawing program is needed and the
output is the same on every machine. Run it after changing the drawing:

    assets/make-icons.py
"""

import os
import struct
import zlib

APP_ID = "org.pinnote.PinNote"
GRID = 64
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

FRAME = "#3c3c3c"
CAPTION = "#2b5fb4"  # the title bar and the tab strip
NOTE = "#ffff00"  # the note's own yellow
TEXT = "#3a3a3a"
BUTTON = "#c8c8c8"
UNSELECTED = "#d8d8d8"
GREEN = "#00b000"
WHITE = "#ffffff"

# (left, top, right, bottom, colour); right and bottom edges excluded.
DRAWING = [
    (2, 6, 62, 58, FRAME),  # the window's border
    (4, 8, 60, 18, CAPTION),  # title bar
    (6, 10, 12, 16, WHITE),  # its system menu box
    (4, 18, 52, 46, NOTE),  # the note
    (8, 23, 42, 26, TEXT),  # three lines of text
    (8, 30, 46, 33, TEXT),
    (8, 37, 30, 40, TEXT),
    (52, 18, 60, 46, BUTTON),  # the clear button with its diamond
    (55, 26, 57, 28, NOTE),
    (53, 28, 55, 30, GREEN),
    (57, 28, 59, 30, GREEN),
    (55, 30, 57, 32, NOTE),
    (4, 46, 60, 56, CAPTION),  # the tab strip
    (4, 46, 60, 47, FRAME),
    (21, 47, 29, 54, UNSELECTED),  # tabs " 2" to " 4"
    (30, 47, 38, 54, UNSELECTED),
    (39, 47, 47, 54, UNSELECTED),
    (10, 46, 20, 54, NOTE),  # tab " 1", open to its note
]


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def svg():
    rects = "\n".join(
        f'  <rect x="{l}" y="{t}" width="{r - l}" height="{b - t}" fill="{c}"/>'
        for l, t, r, b, c in DRAWING)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID}" height="{GRID}" '
            f'viewBox="0 0 {GRID} {GRID}" shape-rendering="crispEdges">\n{rects}\n</svg>\n')


def overlap(a0, a1, b0, b1):
    return max(0.0, min(a1, b1) - max(a0, b0))


def raster(size):
    """Premultiplied RGBA, composited rectangle by rectangle ("over")."""
    scale = size / GRID
    pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    for l, t, r, b, c in DRAWING:
        l, t, r, b = l * scale, t * scale, r * scale, b * scale
        red, green, blue = (v / 255 for v in rgb(c))
        for y in range(int(t), min(size, int(b) + 1)):
            cy = overlap(y, y + 1, t, b)
            if cy == 0:
                continue
            row = pixels[y]
            for x in range(int(l), min(size, int(r) + 1)):
                a = overlap(x, x + 1, l, r) * cy
                if a == 0:
                    continue
                pr, pg, pb, pa = row[x]
                row[x] = (red * a + pr * (1 - a), green * a + pg * (1 - a),
                          blue * a + pb * (1 - a), a + pa * (1 - a))
    return pixels


def png(pixels):
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            if a == 0:
                raw += b"\0\0\0\0"
            else:
                raw += bytes(round(min(1.0, v / a) * 255) for v in (r, g, b)) + bytes([round(a * 255)])

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    size = len(pixels)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, f"{APP_ID}.svg"), "w") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(out, f"{APP_ID}-{size}.png"), "wb") as f:
            f.write(png(raster(size)))


if __name__ == "__main__":
    main()
