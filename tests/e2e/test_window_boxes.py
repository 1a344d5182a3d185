# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""The boxes and actions each window offers under openbox. The main window
can be minimised and closed, and neither maximised nor resized; its
minimise box works. The Options, Confirm, Info and Authors dialogs offer
the close box alone, and the clipboard bar no frame at all; none of them
can be minimised, and minimising the main window while one is open leaves
both on the screen, the dialog active."""

import collections
import sys

from desktop import pinnote_session

pinnote = sys.argv[1]

MINIMISE = "_NET_WM_ACTION_MINIMIZE"
NOT_SIZED = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE",
             "_NET_WM_ACTION_FULLSCREEN")


def allowed(d, win):
    return d.run("xprop", "-id", win, "_NET_WM_ALLOWED_ACTIONS").split("=")[1].replace(",", " ").split()


def extents(d, win):
    return [int(v) for v in d.run("xprop", "-id", win, "_NET_FRAME_EXTENTS").split("=")[1].split(",")]


def size(d, win):
    out = d.run("xwininfo", "-id", win)
    return int(out.split("Width:")[1].split()[0]), int(out.split("Height:")[1].split()[0])


def title_boxes(d, win):
    """The boxes at the right end of the window's title bar, left to right,
    each as its screen columns and its pixels. The bar's ground changes only
    from row to row, so the column most often met is plain ground and a
    column of a box is not; boxes lie a few pixels apart, the title's text
    further left."""
    left, right, top, _ = extents(d, win)
    x, y = d.frame_origin(win)
    width = size(d, win)[0] + left + right
    shot = d.screenshot()
    columns = [tuple(shot.pixel(x + c, y + 1 + r) for r in range(top - 2)) for c in range(width)]
    plain = collections.Counter(columns).most_common(1)[0][0]
    c = width - 1
    while c > 0 and columns[c] != plain:  # the border and the bar's edge
        c -= 1
    boxes = []
    while c > 0:
        gap = 0
        while c > 0 and columns[c] == plain:
            c, gap = c - 1, gap + 1
        end = c
        while c > 0 and columns[c] != plain:
            c -= 1
        if boxes and gap > 6 or end - c > 20:
            break
        boxes.insert(0, (range(x + c + 1, x + end + 1), columns[c + 1:end + 1]))
    return boxes


def child_windows(d, win):
    return d.run("xwininfo", "-children", "-id", win).count("\n     0x")


def state(d, win):
    return d.run("xprop", "-id", win, "WM_STATE").split("window state:")[1].split()[0]


def active(d):
    return d.run("xdotool", "getactivewindow", check=False).strip()


with pinnote_session(pinnote, files={"MEMO1.TXT": b"a line\r\n"}) as (d, notes, p, win):
    cx, cy = d.client_origin(win)

    def back(window, origin, what):
        """Waits for the window to be shown at its place again, with the
        focus: openbox draws it growing back to there first."""
        d.wait(lambda: state(d, window) == "Normal" and active(d) == window and d.client_origin(window) == origin,
               what)

    # The main window: minimise and close boxes. Openbox keeps a box in the
    # maximise box's place between the two (its title layout does so for a
    # box further out), but the window can't be maximised or resized (full
    # screen openbox offers every normal window).
    actions = allowed(d, win)
    assert MINIMISE in actions and "_NET_WM_ACTION_CLOSE" in actions, actions
    assert not set(NOT_SIZED[:3]) & set(actions), actions
    boxes = title_boxes(d, win)
    assert len(boxes) == 3, len(boxes)
    close_box = boxes[-1][1]
    placeholder = boxes[1][0]
    before = d.frame_origin(win), size(d, win)
    d.click(placeholder[len(placeholder) // 2], d.frame_origin(win)[1] + extents(d, win)[2] // 2)
    d.window_manager_round_trip()
    assert (d.frame_origin(win), size(d, win)) == before, "the maximise box's place maximised"
    assert "_NET_WM_STATE_MAXIMIZED" not in d.window_state(win), d.window_state(win)
    minimise = boxes[0][0]
    d.click(minimise[len(minimise) // 2], d.frame_origin(win)[1] + extents(d, win)[2] // 2)
    d.wait(lambda: state(d, win) == "Iconic", "the main window minimised by its box")
    d.run("xdotool", "windowactivate", win)
    back(win, (cx, cy), "the main window back")

    def star_button(at):
        return cx + 3 + at[0] + 29, cy - 3 + at[1] + 9

    # Each modal window, how it opens and whether it has a frame; Escape
    # closes each. The " ***" page's buttons lie in the panel at (3, -3).
    windows = [
        ("Confirm", lambda: d.click(cx + 193, cy + 25), True),
        ("the clipboard bar", lambda: d.click(cx + 100, cy + 40, button=3), False),
        ("PinNote Options", lambda: (d.click_tab(win, 7), d.click(*star_button((5, 4)))), True),
        ("Information PinNote ", lambda: d.click(*star_button((69, 4))), True),
        ("Authors", lambda: d.click(*star_button((38, 26))), True),
    ]
    for title, open_it, framed in windows:
        open_it()
        d.wait(lambda: active(d) not in ("", win), f"{title!r} active")
        dialog = active(d)
        if framed:
            assert dialog == d.find_window(title, p.pid), title
            d.wait(lambda: d.frame_centred(dialog), f"{title!r} in its place")
        origin = d.client_origin(dialog)
        # The main window's controls are drawn in it, not made windows of
        # their own along with the dialog.
        assert child_windows(d, win) == 0, title

        actions = allowed(d, dialog)
        assert MINIMISE not in actions, (title, actions)
        assert not set(NOT_SIZED) & set(actions), (title, actions)
        if framed:
            assert "_NET_WM_ACTION_CLOSE" in actions, (title, actions)
            boxes = title_boxes(d, dialog)
            assert len(boxes) == 1, (title, len(boxes))
            assert boxes[0][1] == close_box, f"{title!r}: its one box is not the close box"
        else:
            assert extents(d, dialog) == [0, 0, 0, 0], (title, extents(d, dialog))
            assert d.frame_origin(dialog) == d.client_origin(dialog), title

        # Minimising the dialog is refused.
        d.run("xdotool", "windowminimize", dialog)
        d.window_manager_round_trip()
        assert state(d, dialog) == "Normal" and state(d, win) == "Normal", title
        # Minimising the main window, which takes the dialog along, leaves
        # both on the screen.
        d.run("xdotool", "windowminimize", win)
        d.window_manager_round_trip()
        back(dialog, origin, f"{title!r} back")
        d.wait(lambda: state(d, win) == "Normal" and d.client_origin(win) == (cx, cy), "the main window back")

        d.key("Escape")
        d.wait(lambda: active(d) == win, f"{title!r} closed")
    assert p.poll() is None, "the program ended"
print("ok")
