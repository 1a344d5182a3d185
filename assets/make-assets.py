#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Makes the project's own picture and sound files for the Info and Authors
dialogs:

  INFO.BMP     250 x 240, the real PinNote window (a note page, the " ***"
               page and the clipboard bar), taken under Xvfb, with lines
               running out to the texts around the picture
  AUTHORS.BMP  278 x 221, the PinNote window pinned on a cork board among
               notes in its seven colours
  CHUCKLE.WAV  a short synthesised laugh, under a second

and INFO@2x.BMP and AUTHORS@2x.BMP, the same pictures at twice the pixels
from the window at QT_SCALE_FACTOR=2, for screens of that density.

Usage: assets/make-assets.py BUILD/src/pinnote
Needs what the end-to-end tests need (Xvfb, openbox, xdotool, x11-apps);
the rest is Python's standard library. Only the clock's hands differ from
one run to the next.
"""

import math
import os
import random
import struct
import subprocess
import sys
import time
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from desktop import Desktop, NotesDir  # noqa: E402

WHITE = (255, 255, 255)
MAROON = (128, 0, 0)


class Picture:
    def __init__(self, width, height, fill=WHITE):
        self.width, self.height = width, height
        self.rows = [[fill] * width for _ in range(height)]

    def set(self, x, y, rgb):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = rgb

    def get(self, x, y):
        return self.rows[y][x]

    def fill(self, x, y, w, h, rgb):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, rgb)

    def paste(self, other, x, y):
        for yy in range(other.height):
            for xx in range(other.width):
                self.set(x + xx, y + yy, other.get(xx, yy))

    def shade(self, x, y, w, h, factor):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                if 0 <= xx < self.width and 0 <= yy < self.height:
                    r, g, b = self.rows[yy][xx]
                    self.rows[yy][xx] = (int(r * factor), int(g * factor), int(b * factor))

    def line(self, x0, y0, x1, y1, rgb, width=1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.fill(x0, y0, width, width, rgb)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, rgb):
        for yy in range(cy - r, cy + r + 1):
            for xx in range(cx - r, cx + r + 1):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                    self.set(xx, yy, rgb)

    def save_bmp(self, path):
        """An uncompressed 24-bit Windows bitmap, bottom row first."""
        stride = (self.width * 3 + 3) // 4 * 4
        pixels = bytearray()
        for row in reversed(self.rows):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            pixels += line + bytes(stride - len(line))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(pixels),
                           3780, 3780, 0, 0)
        with open(path, "wb") as f:
            f.write(header + info + pixels)


def grab(d, x, y, w, h):
    """A piece of the screen, from an XWD dump of the root window."""
    data = subprocess.run(["xwd", "-root", "-silent"], env=d.env, capture_output=True,
                          timeout=30, check=True).stdout
    header_size = struct.unpack(">I", data[0:4])[0]
    fields = struct.unpack(">25I", data[0:100])
    bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
    stride = bits_per_pixel // 8
    base = header_size + ncolors * 12
    p = Picture(w, h)
    for yy in range(h):
        row = base + (y + yy) * bytes_per_line
        for xx in range(w):
            o = row + (x + xx) * stride
            p.rows[yy][xx] = (data[o + 2], data[o + 1], data[o])
    return p


def frame_size(d, window):
    info = d.run("xwininfo", "-id", window)
    w = int(info.split("Width:")[1].split()[0])
    h = int(info.split("Height:")[1].split()[0])
    extents = d.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    return w + left + right, h + top + bottom, w, h


def settle(d):
    """The pointer out of the way and the screen quiet for a moment."""
    d.run("xdotool", "mousemove", "0", "0")
    time.sleep(0.6)


def screenshots(pinnote, k):
    """The window, its clipboard bar and its " ***" page at scale k."""
    notes = NotesDir()
    try:
        with open(os.path.join(notes.path, "MEMO1.TXT"), "wb") as f:
            f.write(b"Dentist Tuesday 9:30\r\nBirthday card!\r\nBuy stamps\r\n")
        with Desktop() as d:
            d.env["QT_SCALE_FACTOR"] = str(k)
            p = d.start([pinnote], notes.path)
            win = d.find_window("PinNote", p.pid)
            d.activate(win)
            cx, cy = d.client_origin(win)
            fx, fy = d.frame_origin(win)
            fw, fh, cw, ch = frame_size(d, win)
            settle(d)
            page = grab(d, fx, fy, fw, fh)

            # The clipboard bar, from a right click in the note, with text
            # selected so that every button is enabled.
            d.key("ctrl+a")
            d.click(cx + 100 * k, cy + 20 * k, button=3)
            bar = d.wait(lambda: (lambda a: a if a != win else None)(
                d.run("xdotool", "getactivewindow").strip()), "the clipboard bar")
            bx, by = d.client_origin(bar)
            info = d.run("xwininfo", "-id", bar)
            bw = int(info.split("Width:")[1].split()[0])
            bh = int(info.split("Height:")[1].split()[0])
            settle(d)
            clipboard_bar = grab(d, bx, by, bw, bh)
            d.click(bx + (105 + 12) * k, by + (1 + 12) * k)  # its return button
            d.wait(lambda: d.run("xdotool", "getactivewindow").strip() == win, "the bar gone")

            d.click(cx + (6 + 150) * k, cy + 58 * k)  # tab " ***"
            settle(d)
            star = grab(d, cx, cy, cw, ch)
            return page, (cx - fx, cy - fy), clipboard_bar, star
    finally:
        notes.cleanup()


def info_picture(page, client_at, clipboard_bar, star, k):
    """At scale k: every length k times, the window's pictures taken at k."""
    pic = Picture(250 * k, 240 * k)
    # The dialog's labels left of the picture cover its first 16 columns in
    # places: everything lies right of them.
    px, py = 22 * k, 6 * k
    pic.paste(page, px, py)
    ox, oy = px + client_at[0], py + client_at[1]  # the note page's client area
    sx, sy = 22 * k, 128 * k
    pic.paste(star, sx, sy)
    bx, by = 250 * k - clipboard_bar.width - 6 * k, 240 * k - clipboard_bar.height - 6 * k
    pic.paste(clipboard_bar, bx, by)

    def callout(x0, y0, x1, y1):
        pic.line(x0 * k, y0 * k, x1 * k, y1 * k, MAROON, width=k)
        pic.disc(x0 * k, y0 * k, 2 * k, MAROON)

    # In the picture's logical pixels from here on.
    ox, oy, sx, sy, bx, by = (v // k for v in (ox, oy, sx, sy, bx, by))
    bar_w = clipboard_bar.width // k
    # To "Use this button to clear a Memo." on the right, level with its
    # first line: from the clear button (x 186 to 201 of the window).
    callout(ox + 193, oy + 24, 249, 29)
    # To the tabs' text on the right: from the tab strip's right end.
    callout(ox + 180, oy + 60, 249, 98)
    # To the Options button's text on the left: from the button (panel at
    # 3, -3; button at 5, 4, 58 x 19).
    callout(sx + 3 + 5 + 4, sy - 3 + 4 + 9, 0, sy + 12)
    # To the clipboard's text on the right: from the bar.
    callout(bx + bar_w - 4, by + 4, 249, 214)
    return pic


def authors_picture(page, k):
    pic = Picture(278 * k, 221 * k)
    rng = random.Random(1)
    # Cork: warm brown with darker and lighter specks.
    for y in range(221 * k):
        for x in range(278 * k):
            v = rng.randint(-18, 18)
            pic.rows[y][x] = (max(0, min(255, 176 + v)), max(0, min(255, 126 + v)), max(0, min(255, 78 + v)))
    # Small notes in the seven colour schemes, each with its shadow and pin.
    schemes = [(255, 255, 0), (0, 255, 255), (255, 0, 255), (0, 255, 0), (255, 0, 0), (0, 128, 128),
               (255, 255, 255)]
    spots = [(10, 8), (78, 4), (150, 10), (214, 6), (12, 160), (110, 168), (206, 158)]
    for (x, y), rgb in zip(spots, schemes):
        w, h = 54, 44
        pic.shade((x + 3) * k, (y + 3) * k, w * k, h * k, 0.55)
        pic.fill(x * k, y * k, w * k, h * k, rgb)
        ink = (255, 255, 255) if rgb == (0, 128, 128) else (0, 0, 0)
        for n in range(3):
            pic.fill((x + 6) * k, (y + 14 + 9 * n) * k, (w - 12 - 8 * (n % 2)) * k, 2 * k, ink)
        pin(pic, (x + w // 2) * k, (y + 5) * k, k)
    # The real window in the middle, pinned at both upper corners.
    x = (278 * k - page.width) // 2
    y = (221 * k - page.height) // 2 + 2 * k
    pic.shade(x + 4 * k, y + 4 * k, page.width, page.height, 0.5)
    pic.paste(page, x, y)
    pin(pic, x + 8 * k, y + 4 * k, k)
    pin(pic, x + page.width - 9 * k, y + 4 * k, k)
    return pic


def pin(pic, cx, cy, k):
    pic.disc(cx + k, cy + 2 * k, 4 * k, (60, 40, 25))  # its shadow
    pic.disc(cx, cy, 4 * k, (200, 0, 0))
    pic.disc(cx - k, cy - k, k, (255, 160, 160))


def chuckle(path):
    """Five "ha"s falling in pitch and loudness: a pulse train through the
    formants of an open vowel, each syllable opened by a breath of noise."""
    rate = 22050
    rng = random.Random(7)
    out = []
    formants = [(800, 80), (1150, 90), (2500, 120)]  # centre Hz, bandwidth Hz

    def resonator(freq, bw):
        r = math.exp(-math.pi * bw / rate)
        return 2 * r * math.cos(2 * math.pi * freq / rate), -r * r

    coeffs = [resonator(f, b) for f, b in formants]
    for k in range(5):
        voiced = int(rate * 0.105)
        breath = int(rate * 0.022)
        gap = int(rate * 0.048)
        f0 = 290 - 18 * k
        loud = 0.9 - 0.12 * k
        state = [[0.0, 0.0] for _ in coeffs]
        phase = 0.0
        for n in range(breath + voiced):
            t = n / rate
            if n < breath:
                src = rng.uniform(-1, 1) * 0.35 * (n / breath)
            else:
                m = n - breath
                f = f0 * (1 - 0.12 * m / voiced)
                phase += f / rate
                if phase >= 1:
                    phase -= 1
                src = (1 - 2 * phase) * 0.8 + rng.uniform(-1, 1) * 0.08
            y = 0.0
            for (a1, a2), s in zip(coeffs, state):
                v = src + a1 * s[0] + a2 * s[1]
                s[1], s[0] = s[0], v
                y += v
            if n < breath:
                env = 1.0
            else:
                m = (n - breath) / voiced
                env = min(1.0, m * 12) * (1 - m) ** 1.5
            out.append(y * env * loud * t ** 0)
        out.extend([0.0] * gap)
    out.extend([0.0] * int(rate * 0.03))
    peak = max(abs(v) for v in out) or 1.0
    frames = b"".join(struct.pack("<h", int(v / peak * 24000)) for v in out)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)
    return len(out) / rate


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for k, suffix in ((1, ""), (2, "@2x")):
        page, client_at, clipboard_bar, star = screenshots(os.path.abspath(sys.argv[1]), k)
        info_picture(page, client_at, clipboard_bar, star, k).save_bmp(os.path.join(HERE, f"INFO{suffix}.BMP"))
        authors_picture(page, k).save_bmp(os.path.join(HERE, f"AUTHORS{suffix}.BMP"))
    seconds = chuckle(os.path.join(HERE, "CHUCKLE.WAV"))
    print(f"INFO.BMP, AUTHORS.BMP, their @2x copies and CHUCKLE.WAV ({seconds:.2f} s) written to {HERE}")


if __name__ == "__main__":
    main()
