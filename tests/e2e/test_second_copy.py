# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""A second PinNote started in the same notes folder brings the first
one's window to the front, also from the task bar, and ends with status 0
without touching a file. While the first one hangs, a second one waits
about a second, says so on the error output and in a box, naming the
folder and the first one's process, and ends with status 1 without
touching a file. A copy killed with SIGKILL does not keep the next one
from starting."""

import os
import signal
import sys
import time

from desktop import pinnote_session

pinnote = sys.argv[1]


def snapshot():
    return {name: (s.st_ino, s.st_size, s.st_mtime_ns)
            for name in os.listdir(notes.path)
            for s in [os.lstat(os.path.join(notes.path, name))]}


with pinnote_session(pinnote) as (d, notes, first, win):
    d.type("typed in the first")
    other = d.start(["xmessage", "-geometry", "+0+0", "another program"], notes.path)
    d.activate(d.find_window("xmessage"))
    d.wait(lambda: notes.read("MEMO1.TXT") == b"typed in the first\r\n", "the first copy's save")

    for how in ("behind another window", "minimised"):
        if how == "minimised":
            d.run("xdotool", "windowminimize", "--sync", win)
        before = snapshot()
        second = d.start([pinnote], notes.path)
        second.wait(10)
        assert second.returncode == 0, (how, second.returncode, second.stderr.read())
        d.wait(lambda: d.run("xdotool", "getactivewindow", check=False).strip() == win,
               f"the first copy's window at the front when {how}")
        assert snapshot() == before, f"files touched ({how})"
        assert first.poll() is None
        d.activate(d.find_window("xmessage"))

    # Hung: stopped, it holds the folder and answers nobody.
    first.send_signal(signal.SIGSTOP)
    before = snapshot()
    started = time.monotonic()
    hung = d.start([pinnote], notes.path)
    told = hung.stderr.readline().decode()
    waited = time.monotonic() - started
    expected = (f"PinNote: Another PinNote (process {first.pid}) holds the notes folder {notes.path} "
                "but does not answer. This one ends and touches no file.\n")
    assert told == expected, told
    # About a second: the wait for the answer, and the start of the
    # program before it, on a loaded machine.
    assert 0.9 < waited < 3.0, waited
    box = d.find_window("PinNote", hung.pid)
    d.activate(box)
    d.key("Return")
    hung.wait(10)
    assert hung.returncode == 1, hung.returncode
    assert snapshot() == before, "files touched by the copy that found the first hung"
    print(f"the copy that found the first hung told so after {waited:.2f} s")
    first.send_signal(signal.SIGCONT)

    first.send_signal(signal.SIGKILL)
    first.wait(10)
    d.start_pinnote([pinnote], notes.path)
    d.key("ctrl+a", "ctrl+c")
    d.wait(lambda: d.clipboard() == "typed in the first\n", "the note in the copy after the kill")
print("ok")
