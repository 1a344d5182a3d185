# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Resting the pointer on the tab strip shows its hint as a balloon below
and left of the pointer, above the main window and without taking the
focus or a place in the window list; a click hides it."""

import sys

from desktop import pinnote_session

YELLOW = (255, 255, 0)
MAROON = (128, 0, 0)

pinnote = sys.argv[1]
with pinnote_session(pinnote) as (d, notes, p, win):
    cx, cy = d.client_origin(win)
    clients = d.run("xprop", "-root", "_NET_CLIENT_LIST")

    # On tab " 3"; the stem's tip is 4 pixels left of the pointer, the
    # body 19 rows below it and its right edge 19 columns left of it.
    px, py = cx + 60, cy + 58
    body = (px - 60, py + 22)
    outline = (px - 60, py + 19)
    stem_over_tab_2 = (px - 18, py + 8)
    d.run("xdotool", "mousemove", str(px - 2), str(py))
    d.run("xdotool", "mousemove", str(px), str(py))
    d.wait(lambda: d.pixel(*body) == YELLOW, "the balloon's body")
    assert d.pixel(*outline) == MAROON, "the outline"
    assert d.pixel(outline[0], outline[1] - 1) != YELLOW, "nothing of the balloon above its body"
    assert d.pixel(*stem_over_tab_2) == YELLOW, "the stem above the main window"
    assert d.run("xdotool", "getactivewindow").strip() == win, "the balloon took the focus"
    assert d.run("xprop", "-root", "_NET_CLIENT_LIST") == clients, "the balloon in the window list"

    d.run("xdotool", "click", "1")
    d.wait(lambda: d.pixel(*body) != YELLOW, "the balloon hidden by the click")
print("ok")
