# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Steady typing never puts the save off for long: one key every 0.5 s
for 30 s, then SIGKILL, loses at most the keys of the last 5 s. A pause
of 2 s never comes, so only the bound on unsaved typing saves."""

import signal
import sys
import time

from desktop import pinnote_session

KEYS = 60
EVERY = 0.5
BOUND = 5.0
SLACK = 0.3  # between sending a key and its arrival

pinnote = sys.argv[1]
with pinnote_session(pinnote) as (d, notes, p, win):
    letters = ("abcdefghijklmnopqrstuvwxyz" * 3)[:KEYS]
    sent = []
    start = time.monotonic()
    for i, letter in enumerate(letters):
        time.sleep(max(0.0, start + i * EVERY - time.monotonic()))
        d.run("xdotool", "type", letter)
        sent.append(time.monotonic())
    time.sleep(max(0.0, start + KEYS * EVERY - time.monotonic()))
    killed = time.monotonic()
    p.send_signal(signal.SIGKILL)
    p.wait(10)
    # The note's lines are its display lines: the long word wraps.
    on_disk = (notes.read("MEMO1.TXT") or b"").decode().replace("\r\n", "")
    assert letters.startswith(on_disk), on_disk
    needed = sum(1 for t in sent if t < killed - BOUND - SLACK)
    lost = KEYS - len(on_disk)
    print(f"{lost} of {KEYS} keys lost; the oldest lost was sent "
          f"{killed - sent[len(on_disk)]:.2f} s before the kill" if lost else f"no key of {KEYS} lost")
    assert len(on_disk) >= needed, f"{len(on_disk)} keys on disk, {needed} sent more than {BOUND} s before the kill"
print("ok")
