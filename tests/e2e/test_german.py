# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""The real program under de_DE.UTF-8: the " ***" page's buttons, the
Options dialog's title and captions, the confirmation's Ja and Nein and
--help are German, and no German caption is cut off: the ink of each
caption on the screen stays inside its control, clear of its edges."""

import os
import subprocess
import sys

from atspi import ScreenReader
from desktop import Desktop, NotesDir

pinnote = sys.argv[1]
notes = NotesDir()
problems = []


def check(ok, what):
    if not ok:
        problems.append(what)


def caption_inside(d, obj, margin):
    """Whether the black ink of a control's caption keeps `margin` pixels
    from the control's left and right edges (text cut off by its box
    reaches them)."""
    x, y, w, h = obj.queryComponent().getExtents(0)  # screen coordinates
    pixel = d.screenshot().pixel
    ink = [cx for cx in range(x, x + w) for cy in range(y + 2, y + h - 2) if max(pixel(cx, cy)) < 60]
    if not ink:
        return False
    return min(ink) >= x + margin and max(ink) <= x + w - 1 - margin


try:
    env = {"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8", "LANGUAGE": ""}
    help_text = subprocess.run([pinnote, "--help"], env=dict(os.environ, **env),
                               capture_output=True, text=True, timeout=30).stdout
    check(help_text.startswith("Aufruf: pinnote [OPTION]... [ORDNER]\n"), f"--help says {help_text[:60]!r}")
    with Desktop() as d:
        d.env.update(env)
        sr = ScreenReader(d)
        try:
            p, win = d.start_pinnote([pinnote], notes.path)
            main = sr.window("PinNote")
            sr.wait(lambda: sr.focused() == ("text", "Notiz 1"), "the focus in note 1")

            d.key("alt+8")
            sr.wait(lambda: sr.focused() == ("panel", "Optionsseite"), "the \" ***\" page")
            for name in ("Optionen", "Info", "Autoren"):
                button = sr.find(main, "push button", name)
                sr.wait(lambda: sr.has(button, "showing"), f"{name} shown")
                check(caption_inside(d, button, 2), f"the caption of {name} is cut off")

            d.key("Tab", "Tab")
            sr.wait(lambda: sr.focused() == ("push button", "Optionen"), "the focus on Optionen")
            d.key("Return")
            d.find_window("PinNote-Optionen", p.pid)
            options = sr.window("PinNote-Optionen", "dialog")
            sr.wait(lambda: sr.focused() == ("push button", "OK"), "the focus on OK")
            captions = {(o.getRoleName(), o.name) for o in sr.walk(options)}
            for role, name in (("push button", "Memofarbe"), ("push button", "Abbruch"), ("check box", "Hinweise"),
                               ("check box", "Zentriert"), ("push button", "OK"), ("check box", "Memo schützen"),
                               ("check box", "Immer oben"), ("panel", "Uhr"), ("radio button", "Analog"),
                               ("radio button", "Digital"), ("push button", "Schrift")):
                check((role, name) in captions, f"no {role} {name!r} in the Options dialog: {sorted(captions)}")
                if (role, name) in captions and role != "panel":
                    obj = sr.find(options, role, name)
                    # The LEDs' captions have no frame around them: their
                    # ink may come up to the last column but one.
                    check(caption_inside(d, obj, 2 if role == "push button" else 1),
                          f"the caption of {name} is cut off")
            d.key("Escape")
            sr.wait(lambda: sr.focused() == ("push button", "Optionen"), "the Options dialog closed")

            d.key("alt+1")
            sr.wait(lambda: sr.focused() == ("text", "Notiz 1"), "the focus in note 1")
            d.type("x")
            d.key("Tab", "Tab", "space")
            confirm = sr.window("Bestätigen", "alert")
            names = [(o.getRoleName(), o.name) for o in confirm]
            check(names == [("label", "Dieses Memo leeren. Sind Sie sicher?"), ("push button", "Ja"),
                            ("push button", "Nein")], f"the confirmation reads {names}")
            for o in confirm:
                check(caption_inside(d, o, 2 if o.getRoleName() == "push button" else 0),
                      f"the caption {o.name!r} is cut off")
            d.key("Escape")
            sr.wait(lambda: sr.focused() == ("text", "Notiz 1"), "the confirmation closed")
            check(p.poll() is None, "the program ended")
        finally:
            sr.close()
    assert not problems, "\n".join(problems)
    print("ok")
finally:
    notes.cleanup()
