# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Centred windows and the Confirm dialog's keys in the real program: the
main window and the Confirm dialog lie with their frames at the centre of
the screen (within a pixel); in the Confirm dialog, with the focus on a
button, "n" answers No and keeps the page, "y" answers Yes and clears it."""

import sys

from desktop import pinnote_session

pinnote = sys.argv[1]
WIDTH, HEIGHT = 1024, 768

with pinnote_session(pinnote, files={"MEMO1.TXT": b"keep me\r\n"}, width=WIDTH, height=HEIGHT,
                     activate=False) as (d, notes, p, win):
    d.wait(lambda: d.frame_centred(win), "the main window's frame centred")
    d.activate(win)
    cx, cy = d.client_origin(win)

    def ask():
        d.click(cx + 193, cy + 25)  # the clear button
        confirm = d.find_window("Confirm", p.pid)
        d.wait(lambda: d.frame_centred(confirm), "the Confirm dialog's frame centred")
        d.activate(confirm)
        return confirm

    def answered():
        d.wait(lambda: d.run("xdotool", "getactivewindow").strip() == win, "the question gone")

    ask()
    d.key("n")
    answered()
    # Leaving for tab " 2" and back: "n" kept the page.
    d.click_tab(win, 1)
    d.click_tab(win, 0)
    d.key("ctrl+a", "ctrl+c")
    d.wait(lambda: d.clipboard() == "keep me\n", "the page kept")
    assert notes.read("MEMO1.TXT") == b"keep me\r\n", notes.read("MEMO1.TXT")

    ask()
    d.key("y")
    answered()
    d.click_tab(win, 1)
    d.wait(lambda: notes.read("MEMO1.TXT") == b"", "MEMO1.TXT cleared by \"y\"")
print("ok")
