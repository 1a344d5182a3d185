# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Types two lines into the real program, switches to another program and
finds them in MEMO1.TXT; a restart shows them again; the session ending
saves a changed note."""

import signal
import sys

from desktop import pinnote_session

pinnote = sys.argv[1]
with pinnote_session(pinnote) as (d, notes, p, win):
    for i in range(1, 8):
        assert notes.read(f"MEMO{i}.TXT") == b"", f"MEMO{i}.TXT not created empty"

    d.type("line one")
    d.key("Return")
    d.type("line two")
    assert notes.read("MEMO1.TXT") == b"", "saved before a save point"

    other = d.start(["xmessage", "-geometry", "+0+0", "another program"], notes.path)
    other_win = d.find_window("xmessage")
    d.activate(other_win)
    d.wait(lambda: notes.read("MEMO1.TXT") == b"line one\r\nline two\r\n",
           "MEMO1.TXT with two CR LF lines")

    # Alt+F4 closes it through the window manager, like the system menu.
    d.activate(win)
    d.key("alt+F4")
    d.wait(lambda: p.poll() is not None, "PinNote to end")
    assert p.returncode == 0, p.stderr.read()

    p, win = d.start_pinnote([pinnote], notes.path)
    d.key("ctrl+a", "ctrl+c")
    d.wait(lambda: d.clipboard() == "line one\nline two\n", "the two lines shown again")

    # The session ending is a save point too.
    d.key("ctrl+End")
    d.type("three")
    p.send_signal(signal.SIGTERM)
    p.wait(10)
    assert notes.read("MEMO1.TXT") == b"line one\r\nline two\r\nthree\r\n", notes.read("MEMO1.TXT")
print("ok")
