# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""The real program as a screen reader hears it, over AT-SPI: the main
window a frame and each dialog a dialog (the confirmation an alert), named
by their captions; every name without an accelerator's '&' or a caption's
padding blanks; the hints as descriptions; the tree in the order Tab goes;
the clock's time as text; and the events of tabbing, switching a page and
toggling an LED, on the main window, the " ***" page, the Options, Info,
Authors and Confirm dialogs and the clipboard bar."""

import re
import sys

from atspi import ScreenReader
from desktop import Desktop, NotesDir

pinnote = sys.argv[1]
notes = NotesDir()
problems = []


def check(ok, what):
    if not ok:
        problems.append(what)


def check_names(sr, window):
    """Names as a reader says them; no unnamed thing takes the focus."""
    for obj in sr.walk(window):
        name = obj.name
        check(name == name.strip() and "  " not in name and "&" not in name,
              f"{obj.getRoleName()} named {name!r} in {window.name!r}")
        if obj.getRoleName() in ("panel", "filler") and sr.has(obj, "focusable"):
            check(name != "", f"an unnamed {obj.getRoleName()} takes the focus in {window.name!r}")


def check_tab_order(sr, d, window, back=False):
    """Tab visits the tab stops of the tree in the tree's order, round."""
    stops = sr.tab_stops(window)
    visited = []
    for _ in stops:
        sr.events.clear()
        d.key("shift+Tab" if back else "Tab")
        visited.append(sr.wait(sr.focused, f"the focus to move in {window.name!r}"))
    check(all(name for _role, name in visited), f"Tab reaches something unnamed in {window.name!r}: {visited}")
    expected = list(reversed(stops)) if back else stops
    check(visited[0] in expected, f"Tab reached {visited[0]} outside the tree of {window.name!r}")
    if visited[0] in expected:
        i = expected.index(visited[0])
        check(visited == expected[i:] + expected[:i],
              f"Tab goes {visited} in {window.name!r}, the tree {stops}")


def gone(sr, obj):
    """Whether a window was closed (hidden, or its object destroyed)."""
    try:
        return not sr.has(obj, "showing")
    except Exception:
        return True


def press(sr, d, keys, what):
    sr.events.clear()
    d.key(*keys)
    return what


try:
    with Desktop() as d:
        sr = ScreenReader(d)
        try:
            p, win = d.start_pinnote([pinnote], notes.path)

            main = sr.window("PinNote")
            check(main.getRoleName() == "frame", f"the main window is a {main.getRoleName()}")
            note = sr.find(main, "text", "Note 1")
            sr.wait(lambda: sr.has(note, "focused"), "the note focused")
            strip = sr.find(main, "page tab list", "Pages")
            check(strip.description == "Use mouse to select Memo, *** for Options, Info, Authors",
                  f"the tab strip is described {strip.description!r}")
            clear = sr.find(main, "push button", "Clear note")
            check(clear.description == "Click this button to clear Memo",
                  f"the clear button is described {clear.description!r}")
            check([t.name for t in strip] == [f"Note {k}" for k in range(1, 8)] + ["Options page"],
                  f"the tabs are {[t.name for t in strip]}")
            check_names(sr, main)
            check_tab_order(sr, d, main)

            # A page switch: the tab is selected, the note named after it.
            sr.events.clear()
            d.key("ctrl+Next")
            sr.wait(lambda: sr.heard("object:state-changed:selected", "page tab", "Note 2", 1), "tab 2 selected")
            sr.wait(lambda: sr.heard("object:property-change:accessible-name", "text", "Note 2"), "the note renamed")
            check(sr.find(main, "text").name == "Note 2", "the note is not named after page 2")

            # The " ***" page: its panel takes the focus, named; the clock
            # reads as the time.
            sr.events.clear()
            d.key("alt+8")
            sr.wait(lambda: sr.focused() == ("panel", "Options page"), "the focus on the \" ***\" page")
            clock = sr.wait(lambda: next((o for o in sr.walk(main) if o.name == "Clock" and sr.has(o, "showing")),
                                         None), "the clock")
            check(clock.getRoleName() == "label", f"the clock is a {clock.getRoleName()}")
            check(re.fullmatch(r"\d{1,2}:\d\d", sr.text(clock)) is not None, f"the clock reads {sr.text(clock)!r}")
            for name, description in (("Options", "Set your own preferences"), ("Info", "Information and Instructions"),
                                      ("Authors", "")):
                button = sr.find(main, "push button", name)
                check(sr.has(button, "enabled"), f"{name} is not enabled on the \" ***\" page")
                check(button.description == description, f"{name} is described {button.description!r}")
            check_names(sr, main)
            check_tab_order(sr, d, main)  # ends on Info

            # The Info dialog, then Authors, opened from the keyboard.
            for name, back in (("Information PinNote", False), ("Authors", True)):
                if back:
                    d.key("shift+Tab")
                    sr.wait(lambda: sr.focused() == ("push button", "Authors"), "the focus on Authors")
                press(sr, d, ["Return"], name)
                dialog = sr.window(name, "dialog")
                sr.wait(lambda: sr.focused() == ("push button", "Ok"), f"the focus on {name!r}'s Ok")
                check(sr.heard("window:activate", "dialog", name), f"{name!r} was not told active")
                check_names(sr, dialog)
                labels = [o.name for o in sr.walk(dialog) if o.getRoleName() == "label"]
                check(len(labels) >= 3 and all(labels), f"{name!r} reads as {labels}")
                check("NEVER" not in labels, f"{name!r} reads a marked word twice")
                d.key("Return")
                sr.wait(lambda: gone(sr, dialog), f"{name!r} closed")
                sr.wait(lambda: sr.focused() is not None and sr.focused()[1] in ("Info", "Authors"),
                        "the focus back in the main window")

            # The Options dialog: its controls, their hints, the order, an
            # LED toggled, the colour told.
            d.key("shift+Tab")
            sr.wait(lambda: sr.focused() == ("push button", "Options"), "the focus on Options")
            press(sr, d, ["Return"], "Options")
            options = sr.window("PinNote Options", "dialog")
            sr.wait(lambda: sr.focused() == ("push button", "Ok"), "the focus on the Options dialog's Ok")
            check_names(sr, options)
            colour = sr.find(options, "push button", "Memo Colour")
            check(colour.description == "Yellow. Click to change Memo colour",
                  f"the colour box is described {colour.description!r}")
            check(not sr.has(colour, "checkable"), "the colour box is told as a check box")
            for role, name, description in (("check box", "Stay on Top", "Makes PinNote always visible"),
                                            ("check box", "Hints", "Hints on/off"),
                                            ("panel", "Clock", "Choose a nifty clock"),
                                            ("push button", "Font", "Select font for Memo")):
                obj = sr.find(options, role, name)
                check(obj.description == description, f"{name} is described {obj.description!r}")
            check_tab_order(sr, d, options)  # ends on Ok
            d.key("Tab", "Tab")
            sr.wait(lambda: sr.focused() == ("check box", "Stay on Top"), "the focus on Stay on Top")
            press(sr, d, ["space"], "toggle")
            sr.wait(lambda: sr.heard("object:state-changed:checked", "check box", "Stay on Top", 0),
                    "Stay on Top told unchecked")
            d.key("Tab", "Tab")
            sr.wait(lambda: sr.focused() == ("radio button", "Digital"), "the focus on Digital")
            press(sr, d, ["space"], "radio")
            sr.wait(lambda: sr.heard("object:state-changed:checked", "radio button", "Digital", 1),
                    "Digital told checked")
            sr.wait(lambda: sr.heard("object:state-changed:checked", "radio button", "Analogue", 0),
                    "Analogue told unchecked")
            d.key("Tab", "Tab")
            sr.wait(lambda: sr.focused() == ("push button", "Memo Colour"), "the focus on Memo Colour")
            press(sr, d, ["space"], "colour")
            sr.wait(lambda: sr.heard("object:property-change:accessible-description", "push button", "Memo Colour"),
                    "the new colour told")
            check(colour.description == "Aqua. Click to change Memo colour",
                  f"the colour box is described {colour.description!r} after a press")
            d.key("Return")  # Ok
            sr.wait(lambda: gone(sr, options), "the Options dialog closed")
            sr.wait(lambda: not sr.has(clock, "showing"), "the analog clock hidden")
            digital = sr.wait(lambda: next((o for o in sr.walk(main) if o.name == "Clock" and sr.has(o, "showing")),
                                           None), "the digital clock")
            check(digital.getRoleName() == "label" and digital.childCount == 0,
                  f"the digital clock is a {digital.getRoleName()} of {digital.childCount} parts")
            check(re.fullmatch(r"\d\d:\d\d", sr.text(digital)) is not None,
                  f"the digital clock reads {sr.text(digital)!r}")

            # The confirmation, an alert, from the clear button.
            d.key("alt+1")
            sr.wait(lambda: sr.focused() == ("text", "Note 1"), "the focus in note 1")
            d.type("x")
            d.key("Tab", "Tab")
            sr.wait(lambda: sr.focused() == ("push button", "Clear note"), "the focus on the clear button")
            press(sr, d, ["space"], "clear")
            confirm = sr.window("Confirm", "alert")
            sr.wait(lambda: sr.focused() == ("push button", "Yes"), "the focus on Yes")
            check([(o.getRoleName(), o.name) for o in confirm] ==
                  [("label", "Clear current Memo. Are you sure?"), ("push button", "Yes"), ("push button", "No")],
                  f"the confirmation reads {[(o.getRoleName(), o.name) for o in confirm]}")
            check_names(sr, confirm)
            d.key("Escape")
            sr.wait(lambda: sr.focused() == ("text", "Note 1"), "the focus back in the note")

            # The clipboard bar: named, its buttons named, their hints told.
            press(sr, d, ["shift+F10"], "bar")
            bar = sr.window("Clipboard", "dialog")
            buttons = [(o.name, o.description, sr.has(o, "enabled")) for o in sr.walk(bar)
                       if o.getRoleName() == "push button"]
            check(buttons == [("Cut", "Cut selected text", False), ("Copy", "Copy selected text", False),
                              ("Paste", "Paste from Clipboard", True), ("Select all", "Select all text", True),
                              ("Back to the note", "Return to Memo", True)],
                  f"the clipboard bar reads {buttons}")
            check_names(sr, bar)
            d.key("Escape")
            sr.wait(lambda: gone(sr, bar), "the bar closed")
            check(p.poll() is None, "the program ended")
        finally:
            sr.close()
    assert not problems, "\n".join(problems)
    print("ok")
finally:
    notes.cleanup()
