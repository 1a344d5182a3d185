# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""The keyboard in the real program: Ctrl+Page Down from page 1 shows page 2
and saves page 1; Alt+8 shows the " ***" page and Alt+1 brings page 1 back;
Shift+F10 opens the clipboard bar and Escape closes it with no action."""

import sys

from desktop import pinnote_session

pinnote = sys.argv[1]
with pinnote_session(pinnote, files={"MEMO2.TXT": b"second page\r\n"}) as (d, notes, p, win):
    cx, cy = d.client_origin(win)
    active = lambda: d.run("xdotool", "getactivewindow", check=False).strip()

    d.type("first")
    d.key("ctrl+Next")
    d.wait(lambda: notes.read("MEMO1.TXT") == b"first\r\n", "page 1 saved")
    d.key("ctrl+a", "ctrl+c")
    d.wait(lambda: d.clipboard() == "second page\n", "page 2 shown")

    # Where the note lies on a note page, the " ***" page shows its ground.
    yellow = (255, 255, 0)
    assert d.pixel(cx + 20, cy + 40) == yellow
    d.key("alt+8")
    d.wait(lambda: d.pixel(cx + 20, cy + 40) != yellow, "the \" ***\" page")
    d.key("alt+1")
    d.wait(lambda: d.pixel(cx + 20, cy + 40) == yellow, "page 1 again")

    d.key("ctrl+a", "shift+F10")
    d.wait(lambda: active() not in ("", win), "the clipboard bar")
    d.key("Escape")
    d.wait(lambda: active() == win, "the bar closed")
    d.key("ctrl+c")
    d.wait(lambda: d.clipboard() == "first\n", "page 1 as it was, still all selected")
print("ok")
