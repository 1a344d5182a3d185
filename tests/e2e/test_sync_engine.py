# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Notes that travel between two desktops: two real Syncthing instances
keep two notes folders in sync, a PinNote runs on each in an X server of
its own, and the user types on both.

1. Both edit the same note within a second: afterwards both texts are in
   the note on both machines, and no box came up.
2. Ten fast rounds of edits, each machine one every 2.5 s, faster than
   the sync: all 20 tokens are in the note on both, each on a line of
   its own.
3. Paced rounds, each edit after the other's has arrived: no .BAK at all.
   Prints the time from the last key on one machine to the text on the
   other's screen, each round on a note of its own so that the new line is
   in view."""

import os
import sys
import time

from desktop import Desktop
from syncpair import SyncPair

DEADLINE = time.monotonic() + 105  # the whole test, well under ctest's limit
pinnote = sys.argv[1]


def wait(condition, what, timeout):
    return Desktop.wait(condition, what, min(timeout, DEADLINE - time.monotonic()))


def read(folder, name):
    try:
        with open(os.path.join(folder, name), "rb") as f:
            return f.read().decode()
    except FileNotFoundError:
        return None


def lines(folder, name):
    text = read(folder, name)
    return None if text is None else text.splitlines()


def stray(folder):
    """What a sync left that PinNote should have taken in or kept aside."""
    return sorted(n for n in os.listdir(folder) if "conflict" in n or ".BAK" in n)


class Machine:
    def __init__(self, folder):
        self.folder = folder
        self.desktop = Desktop(640, 400)
        self.process, self.window = self.desktop.start_pinnote([pinnote], folder)
        self.origin = self.desktop.client_origin(self.window)

    def append(self, text):
        """A line of its own at the note's end; returns when the last key
        is sent."""
        self.desktop.key("ctrl+End")
        self.desktop.type(text)
        self.desktop.key("Return")
        return time.monotonic()

    def screen_text(self):
        """What the note shows, as the user would take it: all of it,
        copied."""
        self.desktop.key("ctrl+a", "ctrl+c")
        text = self.desktop.clipboard()
        self.desktop.key("ctrl+End")
        return text

    def editor_pixels(self):
        """The note's pixels on the screen."""
        shot = self.desktop.screenshot()
        x, y = self.origin[0] + 3, self.origin[1]
        return [shot.pixel(x + k, row) for row in range(y, y + 49) for k in range(183)]

    def boxes(self):
        """Windows titled PinNote besides the main one: message boxes."""
        out = self.desktop.run("xdotool", "search", "--onlyvisible", "--all", "--pid", str(self.process.pid),
                               "--name", "^PinNote$", check=False)
        return [w for w in out.split() if w != self.window]

    def close(self):
        self.desktop.close()
        return self.process.stderr.read().decode() if self.process.stderr else ""


def converged(pair, name, want):
    """The note's file is the same on both sides, holds every wanted line,
    and no sync leftover waits beside it."""
    a, b = lines(pair.folders[0], name), lines(pair.folders[1], name)
    return a is not None and a == b and all(w in a for w in want) and not stray(pair.folders[0]) \
        and not stray(pair.folders[1])


with SyncPair() as pair:
    machines = []
    try:
        for n in range(1, 8):
            text = {1: "start\r\n", 2: "fast\r\n"}.get(n, "paced\r\n")
            with open(os.path.join(pair.folders[0], f"MEMO{n}.TXT"), "w", newline="") as f:
                f.write(text)
        pair.wait_connected()
        wait(lambda: all(read(pair.folders[1], f"MEMO{n}.TXT") == read(pair.folders[0], f"MEMO{n}.TXT")
                         for n in range(1, 8)), "the notes on the second machine", 30)
        a, b = Machine(pair.folders[0]), Machine(pair.folders[1])
        machines = [a, b]

        # 1. Both edit the same note within a second.
        a.append("alpha")
        time.sleep(0.5)
        b.append("beta")
        wait(lambda: converged(pair, "MEMO1.TXT", ["alpha", "beta"]), "both texts on both sides", 30)
        for m in machines:
            shown = m.screen_text().splitlines()
            assert "alpha" in shown and "beta" in shown, shown
            assert not m.boxes(), "a box came up"

        # 2. Ten fast rounds: each machine edits every 2.5 s.
        for m in machines:
            m.desktop.click_tab(m.window, 1)
        tokens = []
        start = time.monotonic()
        for k in range(1, 11):
            for side, m in enumerate(machines):
                token = f"{'ab'[side]}{k:02}"
                tokens.append(token)
                time.sleep(max(0.0, start + 2.5 * (k - 1) + 1.25 * side - time.monotonic()))
                m.append(token)
        wait(lambda: converged(pair, "MEMO2.TXT", tokens), "all 20 tokens on both sides", 30)
        for m in machines:
            shown = [line for line in m.screen_text().splitlines() if line]
            assert sorted(shown) == sorted(["fast"] + tokens), shown
            assert not m.boxes(), "a box came up"

        # 3. Paced rounds: each edit once the other's is on its screen.
        times = []
        for page in range(3, 7):
            writer, reader = machines[page % 2 == 0], machines[page % 2 == 1]
            for m in machines:
                m.desktop.click_tab(m.window, page - 1)
            time.sleep(0.3)  # the switch drawn
            token = f"p{page}"
            before = reader.editor_pixels()
            last_key = writer.append(token)
            # More pixels than the caret's blink changes: the new line.
            wait(lambda: sum(p != q for p, q in zip(reader.editor_pixels(), before)) > 20,
                 f"{token} on the other screen", 20)
            times.append(time.monotonic() - last_key)
            assert token in reader.screen_text().splitlines(), token
            wait(lambda: converged(pair, f"MEMO{page}.TXT", ["paced", token]), "the paced note", 20)
        for folder in pair.folders:
            assert not [n for n in os.listdir(folder) if ".BAK" in n], os.listdir(folder)
        print("from the last key to the other screen: " + ", ".join(f"{t:.2f} s" for t in times))
    finally:
        said = [m.close() for m in machines]
    for text in said:
        assert "changed by another program" not in text and "stays where it is" not in text, text
    print("ok")
