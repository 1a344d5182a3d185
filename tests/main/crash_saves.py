# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Kills a program that saves pages through the main window in a loop
(crash_saver) with SIGKILL at random moments, many times over, and after
each kill checks that every MEMOn.TXT holds its old or its new version,
whole. Two folders are worked at once, one per core.
Usage: crash_saves.py CRASH_SAVER KILLS"""

import atexit
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

PAGES = 7
WORKERS = 2
saver, kills = os.path.abspath(sys.argv[1]), int(sys.argv[2])
seed = int(os.environ.get("CRASH_SEED", time.time_ns() % 1000000))
# Pages cut off by a kill mid-save are rescued at the next start; they go to a
# state folder of the test's own, not the user's.
state_home = tempfile.mkdtemp(prefix="pinnote-crash-state-")
atexit.register(shutil.rmtree, state_home, True)
env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_STATE_HOME=state_home)


def version_bytes(g):
    count = 1 + (g * 37) % 23
    return b"".join(b"p%d v%d l%d\r\n" % (g % PAGES, g, k) for k in range(count))


def page_version(data):
    """The version a page file holds whole (-1: never written), or None."""
    if data == b"":
        return -1
    try:
        g = int(data.split(b" ", 2)[1][1:])
    except (IndexError, ValueError):
        return None
    return g if data == version_bytes(g) else None


def work(worker, rounds, result):
    rng = random.Random(seed * WORKERS + worker)
    folder = tempfile.mkdtemp(prefix="pinnote-crash-")
    committed = [-1] * PAGES  # the version each page holds
    broken, saves, next_g = [], 0, 0
    try:
        for kill in range(rounds):
            # Unbuffered: a buffered readline would swallow what follows.
            p = subprocess.Popen([saver, str(next_g)], cwd=folder, env=env, bufsize=0,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            ready = p.stdout.readline()
            if ready != b"ready\n":
                raise AssertionError(f"no start: {ready!r} {p.communicate()[1]!r}")
            time.sleep(rng.uniform(0, 0.012))
            p.send_signal(signal.SIGKILL)
            out, err = p.communicate(timeout=30)
            if p.returncode != -signal.SIGKILL:
                raise AssertionError(f"ended by itself: {p.returncode} {err!r}")
            done = [int(line) for line in out.split()]
            saves += len(done)
            for g in done:
                committed[g % PAGES] = g
            # The one save that may have been under way.
            in_flight = done[-1] + 1 if done else next_g
            for page in range(PAGES):
                with open(os.path.join(folder, f"MEMO{page + 1}.TXT"), "rb") as f:
                    found = page_version(f.read())
                allowed = {committed[page]} | ({in_flight} if in_flight % PAGES == page else set())
                if found in allowed:
                    committed[page] = found
                else:
                    broken.append((worker, kill, page + 1, found, sorted(allowed)))
            next_g = in_flight
        kept = [n for n in os.listdir(folder) if ".BAK" in n]
        result[worker] = (saves, broken, kept)
    except Exception as e:  # reported by the main thread
        result[worker] = e
    finally:
        shutil.rmtree(folder, ignore_errors=True)


result = [None] * WORKERS
threads = [threading.Thread(target=work, args=(w, kills // WORKERS, result)) for w in range(WORKERS)]
for t in threads:
    t.start()
for t in threads:
    t.join()
for r in result:
    if isinstance(r, Exception):
        raise r
saves = sum(r[0] for r in result)
broken = [b for r in result for b in r[1]]
kept = [k for r in result for k in r[2]]
total = kills // WORKERS * WORKERS
print(f"seed {seed}: {total} kills, {saves} saves completed, {total * PAGES} page checks, "
      f"{len(broken)} pages broken")
assert not broken, broken[:10]
assert not kept, f"copies kept though no other program wrote: {kept}"
