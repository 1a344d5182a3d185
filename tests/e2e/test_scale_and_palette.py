# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""At QT_SCALE_FACTOR=2 the window's client area is 402 x 134 and the
Options dialog draws its check boxes' captions smoothed, as Qt draws its
own text; under qt6ct's dark "darker" scheme those captions read on the
dark face."""

import os
import shutil
import sys
import tempfile

from desktop import Desktop, NotesDir

pinnote = sys.argv[1]
OPTIONS_BUTTON = (37, 10)
# "Memo Colour", right of its LED, in the dialog's logical pixels.
CAPTION = (36, 8, 75, 20)


def luminance(rgb):
    def channel(v):
        s = v / 255
        return s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def size_of(d, window):
    out = d.run("xwininfo", "-id", window)
    return int(out.split("Width:")[1].split()[0]), int(out.split("Height:")[1].split()[0])


def open_options(d, win, scale):
    x, y = d.client_origin(win)
    # The " ***" tab, then Options.
    d.click(x + scale * (6 + 149), y + scale * (49 + 9))
    d.click(x + scale * OPTIONS_BUTTON[0], y + scale * OPTIONS_BUTTON[1])
    dialog = d.find_window("PinNote Options")
    d.activate(dialog)
    d.run("xdotool", "mousemove", "0", "0")
    return dialog


def caption_pixels(d, dialog, scale):
    x, y = d.client_origin(dialog)
    cx, cy, cw, ch = (scale * v for v in CAPTION)
    shot = d.screenshot()
    pixels = [shot.pixel(x + cx + i, y + cy + j) for j in range(ch) for i in range(cw)]
    background = max(set(pixels), key=pixels.count)
    return set(pixels), background


notes = NotesDir()
config = tempfile.mkdtemp(prefix="pinnote-e2e-qt6ct-")
try:
    with Desktop() as d:
        d.env["QT_SCALE_FACTOR"] = "2"
        p = d.start([pinnote], notes.path)
        win = d.find_window("PinNote", p.pid)
        d.activate(win)
        assert size_of(d, win) == (402, 134), size_of(d, win)
        dialog = open_options(d, win, 2)
        assert size_of(d, dialog) == (522, 404), size_of(d, dialog)
        colours, background = d.wait(lambda: (lambda c: c if len(c[0]) > 2 else None)(caption_pixels(d, dialog, 2)),
                                     "the caption drawn")
        # Ink, background and the levels between of smoothed edges.
        grey_levels = {c for c in colours if c != background and max(c) - min(c) < 8 and 0 < c[0] < 255}
        assert len(grey_levels) >= 3, colours
        d.key("Escape")
        d.wait(lambda: p.poll() is None and d.run("xdotool", "search", "--onlyvisible", "--name",
                                                  "^PinNote Options$", check=False).strip() == "",
               "the dialog closed")
        p.terminate()
        p.wait(10)

        # qt6ct's dark scheme, as a dark desktop sets it.
        os.makedirs(os.path.join(config, "qt6ct"))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
            f.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                    "custom_palette=true\nstyle=Fusion\n")
        d.env.update(XDG_CONFIG_HOME=config, QT_QPA_PLATFORMTHEME="qt6ct", QT_SCALE_FACTOR="1")
        p = d.start([pinnote], notes.path)
        win = d.find_window("PinNote", p.pid)
        d.activate(win)
        dialog = open_options(d, win, 1)
        colours, background = caption_pixels(d, dialog, 1)
        assert luminance(background) < 0.1, background  # a dark face
        best = max(contrast(c, background) for c in colours)
        assert best >= 4.5, (best, background, colours)
    print("ok")
finally:
    notes.cleanup()
    shutil.rmtree(config, ignore_errors=True)
