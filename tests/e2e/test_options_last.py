# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""On the " ***" page: Options, one click on the colour box, Digital, OK.
The digital clock shows at once and page 1 is aqua; after a restart both
are still so, and PINNOTE.SET holds the 38 bytes of the record. A double
click on the colour box then moves two schemes on."""

import sys

from desktop import pinnote_session

pinnote = sys.argv[1]
AQUA = (0, 255, 255)
YELLOW = (255, 255, 0)
OPTIONS_BUTTON = (37, 10)
# Inside the analog clock's face, above the digital clock's panel.
CLOCK_ONLY = (157, 6)
NOTE = (60, 25)


def pixel(d, win, at):
    x, y = d.client_origin(win)
    return d.pixel(x + at[0], y + at[1])


def click(d, win, at):
    x, y = d.client_origin(win)
    d.click(x + at[0], y + at[1])


with pinnote_session(pinnote) as (d, notes, p, win):
    d.click_tab(win, 7)
    def shown_clock():
        colour = pixel(d, win, CLOCK_ONLY)
        return colour if colour != YELLOW else None
    analog = d.wait(shown_clock, "the analog clock in place of the note")
    click(d, win, OPTIONS_BUTTON)
    dialog = d.find_window("PinNote Options", p.pid)
    d.activate(dialog)
    click(d, dialog, (30, 18))    # Memo Colour
    click(d, dialog, (170, 93))   # Digital, in the clock box
    click(d, dialog, (87, 179))   # Ok
    d.wait(lambda: notes.read("PINNOTE.SET") is not None, "PINNOTE.SET written")
    d.wait(lambda: pixel(d, win, CLOCK_ONLY) != analog, "the analog clock gone at once")
    d.click_tab(win, 0)
    d.wait(lambda: pixel(d, win, NOTE) == AQUA, "page 1 in aqua")

    d.activate(win)
    d.key("alt+F4")
    d.wait(lambda: p.poll() is not None, "PinNote to end")
    assert p.returncode == 0, p.stderr.read()
    saved = notes.read("PINNOTE.SET")
    assert len(saved) == 38, saved
    assert saved[0:3] == b"\x01\x00\x01", saved  # scheme 1, digital clock

    p, win = d.start_pinnote([pinnote], notes.path)
    d.wait(lambda: pixel(d, win, NOTE) == AQUA, "page 1 still aqua")
    d.click_tab(win, 7)
    d.wait(lambda: pixel(d, win, CLOCK_ONLY) not in (AQUA, analog), "still the digital clock")
    assert notes.read("PINNOTE.SET") == saved

    # The window system sends the second press as a double click only.
    click(d, win, OPTIONS_BUTTON)
    dialog = d.find_window("PinNote Options", p.pid)
    d.activate(dialog)
    x, y = d.client_origin(dialog)
    d.run("xdotool", "mousemove", str(x + 30), str(y + 18), "click", "--repeat", "2",
          "--delay", "60", "1")
    click(d, dialog, (87, 179))
    d.wait(lambda: notes.read("PINNOTE.SET")[0] == 3, "scheme 3 after a double click")
print("ok")
