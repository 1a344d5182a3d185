# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Another program rewrites the note twice while the user types in it.
Every key typed ends up in the note, each of the other program's versions
in a .BAK, what PinNote says about them shows in a balloon below the
window, and the main window keeps the input focus throughout."""

import os
import subprocess
import sys
import threading
import time

from desktop import pinnote_session

YELLOW = (255, 255, 0)

pinnote = sys.argv[1]
with pinnote_session(pinnote) as (d, notes, p, win):
    cx, cy = d.client_origin(win)
    page = os.path.join(notes.path, "MEMO1.TXT")
    words = " ".join(f"w{n:03}" for n in range(1, 81))

    focus = []
    done = threading.Event()

    def watch_focus():
        while not done.is_set():
            focus.append(d.run("xdotool", "getactivewindow", check=False).strip())
            time.sleep(0.1)

    watcher = threading.Thread(target=watch_focus)
    watcher.start()
    typist = subprocess.Popen(["xdotool", "type", "--delay", "100", words], env=d.env)

    def text():
        # The note's lines are its display lines: wrapped, they end in
        # line breaks of their own.
        return (notes.read("MEMO1.TXT") or b"").replace(b"\r\n", b"").decode()

    def typed_so_far():
        return text() != "" and words.startswith(text())

    def rewrite(text):
        # As editors and sync tools save: a new file renamed over it.
        with open(page + ".other", "wb") as f:
            f.write(text)
        os.rename(page + ".other", page)

    theirs = [b"their first version\r\n", b"their second version\r\n"]
    for n, version in enumerate(theirs):
        # PinNote saved what was typed so far; the keys go on meanwhile.
        d.wait(typed_so_far, "a save of the typing", timeout=15)
        time.sleep(1)
        # While the note is changed in PinNote: otherwise it would
        # simply read the new version in.
        assert typist.poll() is None, "the typing was over too soon"
        rewrite(version)
        kept = "MEMO1.TXT.BAK" + ("" if n == 0 else ".1")
        d.wait(lambda: notes.read(kept) == version, kept, timeout=15)
    balloon = (cx + 6 + 18 + 1 + 30, cy + 49 + 18 + 1 + 23)  # its body, under tab " 1"
    d.wait(lambda: d.pixel(*balloon) == YELLOW, "the notice balloon")

    assert typist.wait(30) == 0
    d.wait(lambda: text() == words, "every key in the note")
    done.set()
    watcher.join()
    assert focus and all(w == win for w in focus), f"the focus left the window: {set(focus)}"
    assert notes.read("MEMO1.TXT.BAK.2") is None
    assert not os.listdir(os.path.join(d.state_home)), "a recovery file, though every save worked"
    assert p.poll() is None
print("ok")
