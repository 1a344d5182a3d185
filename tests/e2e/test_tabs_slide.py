# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Presses on tab " 1" and slides right to " ***" and back with the left
button held: the pages come and go in turn, and the changed ones are saved
as they are left."""

import sys

from desktop import pinnote_session

YELLOW = (255, 255, 0)
# The " ***" page, the editor hidden: the active caption, which takes the
# highlight of the palette (Qt's own on this bare desktop).
ACTIVE_CAPTION = (48, 140, 198)

pinnote = sys.argv[1]
pages = {f"MEMO{i}.TXT": f"page {i}\r\n".encode() for i in range(1, 8)}
with pinnote_session(pinnote, files=pages) as (d, notes, p, win):
    cx, cy = d.client_origin(win)
    d.key("ctrl+End")
    d.type("changed")

    # The strip lies at x 6 of the window; its tab k spans x 10 + 18 k
    # to 27 + 18 k of the strip, " ***" 136 to 163.
    def strip(x):
        return cx + 6 + x
    tab_y = cy + 58
    memo = (cx + 120, cy + 35)  # below the Info button, left of the clock
    d.run("xdotool", "mousemove", str(strip(15)), str(tab_y), "mousedown", "1")
    for x in range(15, 164, 6):
        d.run("xdotool", "mousemove", str(strip(x)), str(tab_y + 20))  # below the strip
    d.wait(lambda: d.pixel(*memo) == ACTIVE_CAPTION, "the \" ***\" page while sliding")
    d.wait(lambda: notes.read("MEMO1.TXT") == b"page 1\r\nchanged\r\n", "page 1 saved on leaving")
    for x in range(160, 50, -6):
        d.run("xdotool", "mousemove", str(strip(x)), str(tab_y))
    d.run("xdotool", "mousemove", str(strip(50)), str(tab_y), "mouseup", "1")
    d.wait(lambda: d.pixel(*memo) == YELLOW, "a note page again")
    d.key("ctrl+a", "ctrl+c")
    d.wait(lambda: d.clipboard() == "page 3\n", "page 3 shown after the slide back")
    for i in range(2, 8):
        assert notes.read(f"MEMO{i}.TXT") == f"page {i}\r\n".encode(), f"MEMO{i}.TXT rewritten"

    # Sliding with the right button changes nothing.
    d.run("xdotool", "mousemove", str(strip(52)), str(tab_y), "mousedown", "3")
    for x in range(52, 164, 6):
        d.run("xdotool", "mousemove", str(strip(x)), str(tab_y))
    d.run("xdotool", "mouseup", "3")
    d.key("Escape")
    assert d.pixel(*memo) == YELLOW, "a right-button slide switched pages"
print("ok")
