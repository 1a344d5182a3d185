# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""A note typed and left alone for 3 s is on disk, whole, when the program
is then killed with SIGKILL: nothing else but the pause saved it."""

import signal
import sys
import time

from desktop import pinnote_session

pinnote = sys.argv[1]
with pinnote_session(pinnote) as (d, notes, p, win):
    d.type("left alone")
    d.key("Return")
    d.type("for a while")
    time.sleep(3)  # the user's pause, not a wait for the program
    assert d.run("xdotool", "getactivewindow").strip() == win, "the window lost the focus"
    p.send_signal(signal.SIGKILL)
    p.wait(10)
    assert notes.read("MEMO1.TXT") == b"left alone\r\nfor a while\r\n", notes.read("MEMO1.TXT")
print("ok")
