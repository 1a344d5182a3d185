# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""A long paste costs nothing typed before it: words typed, a 300 KB line
pasted at once, and SIGKILL as soon as the clipboard has handed it over,
well before a pause could have saved anything. The words are on disk."""

import signal
import subprocess
import sys
import time

from desktop import pinnote_session

pinnote = sys.argv[1]
with pinnote_session(pinnote) as (d, notes, p, win):
    # Serves one request, the paste's, then ends.
    owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-loops", "1", "-quiet"], env=d.env,
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    owner.stdin.write(b"x" * 300 * 1024)
    owner.stdin.close()
    ready = owner.stderr.readline()  # it owns the clipboard now
    assert b"Waiting" in ready, ready
    d.type("typed before the paste")
    typed = time.monotonic()
    d.key("ctrl+v")
    owner.wait(10)
    time.sleep(0.2)
    assert p.poll() is None, p.stderr.read()
    p.send_signal(signal.SIGKILL)
    killed = time.monotonic()
    p.wait(10)
    # A pause of 2 s after the last key would have saved it anyway.
    assert killed - typed < 1.9, f"too slow to tell: {killed - typed:.2f} s from the last key to the kill"
    assert notes.read("MEMO1.TXT") == b"typed before the paste\r\n", notes.read("MEMO1.TXT")[:100]
print("ok")
