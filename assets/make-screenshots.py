#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Takes the README's screenshots of the real program under Xvfb with
openbox, into docs/: the window on a note page, the " ***" page, the
Options dialog, a balloon hint, and the Info and Authors dialogs, each

  NAME.png        at scale 1 in Qt's own palette,
  NAME-2x.png     at QT_SCALE_FACTOR=2,
  NAME-dark.png   under qt6ct's dark "darker" colour scheme.

Usage: assets/make-screenshots.py BUILD/src/pinnote
Needs what the end-to-end tests need, and qt6ct; the rest is Python's
standard library. Only the clock's hands differ from one run to the next.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DOCS = os.path.join(HERE, "..", "docs")
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from desktop import Desktop, NotesDir  # noqa: E402

NOTE = b"Dentist Tuesday 9:30\r\nBirthday card!\r\nBuy stamps\r\n"


def save_png(path, shot, x, y, w, h):
    rows = []
    for yy in range(y, y + h):
        row = bytearray(b"\0")
        for xx in range(x, x + w):
            row += bytes(shot.pixel(xx, yy))
        rows.append(bytes(row))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def framed(d, window):
    """The window with the window manager's frame: x, y, width, height."""
    info = d.run("xwininfo", "-id", window)
    w = int(info.split("Width:")[1].split()[0])
    h = int(info.split("Height:")[1].split()[0])
    extents = d.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    x, y = d.frame_origin(window)
    return x, y, w + left + right, h + top + bottom


def settle(d):
    d.run("xdotool", "mousemove", "0", "0")
    time.sleep(0.8)


def take(d, name, rect):
    path = os.path.join(DOCS, name + ".png")
    save_png(path, d.screenshot(), *rect)
    print(path)


def dialog(d, pid, title):
    w = d.find_window(title, pid)
    d.activate(w)
    settle(d)
    return w


def shots(pinnote, suffix, env):
    notes = NotesDir()
    k = int(float(env.get("QT_SCALE_FACTOR", "1")))
    try:
        with open(os.path.join(notes.path, "MEMO1.TXT"), "wb") as f:
            f.write(NOTE)
        # Room for the Info dialog at twice its size.
        with Desktop(1024 * k, 768 * k) as d:
            d.env.update(env)
            p = d.start([pinnote], notes.path)
            win = d.find_window("PinNote", p.pid)
            d.activate(win)
            cx, cy = d.client_origin(win)
            settle(d)
            take(d, "main" + suffix, framed(d, win))

            # A balloon: the pointer at rest on tab " 3".
            px, py = cx + 60 * k, cy + 58 * k
            d.run("xdotool", "mousemove", str(px - 2), str(py), "mousemove", str(px), str(py))
            time.sleep(2.5)
            fx, fy, fw, fh = framed(d, win)
            left = min(fx, px - 280 * k)
            take(d, "balloon-hint" + suffix, (left, fy, fx + fw - left, py + 110 * k - fy))
            d.run("xdotool", "click", "1")

            d.click(cx + (6 + 150) * k, cy + 58 * k)  # tab " ***"
            settle(d)
            take(d, "star-page" + suffix, framed(d, win))

            for button, title, name in (((37, 10), "PinNote Options", "options"),
                                        ((101, 10), "Information PinNote ", "info-dialog"),
                                        ((70, 32), "Authors", "authors-dialog")):
                d.click(cx + button[0] * k, cy + button[1] * k)
                w = dialog(d, p.pid, title)
                take(d, name + suffix, framed(d, w))
                d.key("alt+F4")
                d.wait(lambda: d.run("xdotool", "getactivewindow").strip() == win, "the dialog closed")
            p.terminate()
            p.wait(10)
    finally:
        notes.cleanup()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pinnote = os.path.abspath(sys.argv[1])
    config = tempfile.mkdtemp(prefix="pinnote-qt6ct-")
    try:
        os.makedirs(os.path.join(config, "qt6ct"))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
            f.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                    "custom_palette=true\nstyle=Fusion\n")
        shots(pinnote, "", {})
        shots(pinnote, "-2x", {"QT_SCALE_FACTOR": "2"})
        shots(pinnote, "-dark", {"XDG_CONFIG_HOME": config, "QT_QPA_PLATFORMTHEME": "qt6ct"})
    finally:
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    main()
