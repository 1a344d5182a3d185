# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""The clipboard bar and the clear button in the real program: a right
click, "Select all text" and "Copy selected text" put the page on the
desktop's clipboard; the clear button asks, empties the page, and its file
is 0 bytes after the next save point. The window stays above the others."""

import sys

from desktop import pinnote_session

pinnote = sys.argv[1]
with pinnote_session(pinnote, files={"MEMO1.TXT": b"first line\r\nsecond line\r\n"}) as (d, notes, p, win):
    assert "_NET_WM_STATE_ABOVE" in d.window_state(win), d.window_state(win)
    cx, cy = d.client_origin(win)
    fx, fy = d.frame_origin(win)

    # The bar lies 3 pixels inside the frame's top-left corner; its
    # buttons are 25 x 25 at x 1, 27, 53, 79, 105 and y 1.
    def bar_button(left):
        return fx + 3 + left + 12, fy + 3 + 13

    d.click(cx + 100, cy + 40, button=3)
    d.wait(lambda: d.run("xdotool", "getactivewindow").strip() != win, "the clipboard bar")
    d.click(*bar_button(79))  # "Select all text"
    d.wait(lambda: d.run("xdotool", "getactivewindow").strip() == win, "the bar gone")
    d.click(cx + 100, cy + 40, button=3)
    d.wait(lambda: d.run("xdotool", "getactivewindow").strip() != win, "the clipboard bar")
    d.click(*bar_button(27))  # "Copy selected text"
    d.wait(lambda: d.clipboard() == "first line\nsecond line\n", "the page on the clipboard")

    # The clear button (x 186 to 201 of the window) asks first.
    d.click(cx + 193, cy + 25)
    confirm = d.find_window("Confirm", p.pid)
    d.activate(confirm)
    d.key("Return")  # Yes
    d.wait(lambda: d.run("xdotool", "getactivewindow").strip() == win, "the question gone")
    # Leaving for tab " 2" is the next save point.
    d.click_tab(win, 1)
    d.wait(lambda: notes.read("MEMO1.TXT") == b"", "MEMO1.TXT of 0 bytes")
    d.click_tab(win, 0)
    d.type("Z")
    d.key("ctrl+a", "ctrl+c")
    d.wait(lambda: d.clipboard() == "Z", "page 1 empty but for what was typed since")
print("ok")
