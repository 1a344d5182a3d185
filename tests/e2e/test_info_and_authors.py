# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""The Info and Authors buttons of the " ***" page in the real program: each
opens its dialog at its size, centred with its frame and above the others
(the Authors dialog at once, on a machine without a sound device, and
mouse moves over its photo hold nothing up), Enter closes it, and the main window is on top and
active again afterwards."""

import sys

from desktop import pinnote_session

pinnote = sys.argv[1]
with pinnote_session(pinnote) as (d, notes, p, win):
    cx, cy = d.client_origin(win)
    d.click_tab(win, 7)  # tab " ***"

    # Buttons in the panel at (3, -3): Info at (69, 4), Authors at
    # (38, 26), each 58 x 19.
    for button, title, size in (((69, 4), "Information PinNote ", (560, 428)),
                                ((38, 26), "Authors", (450, 381))):
        d.click(cx + 3 + button[0] + 29, cy - 3 + button[1] + 9)
        dialog = d.find_window(title, p.pid)
        d.wait(lambda: d.run("xdotool", "getactivewindow").strip() == dialog, f"{title!r} active")
        info = d.run("xwininfo", "-id", dialog)
        width = int(info.split("Width:")[1].split()[0])
        height = int(info.split("Height:")[1].split()[0])
        assert (width, height) == size, (title, width, height)
        assert "_NET_WM_STATE_ABOVE" in d.window_state(dialog), d.window_state(dialog)
        d.wait(lambda: d.frame_centred(dialog), f"{title!r} centred with its frame")
        if title == "Authors":
            # Moves over the photo (panel at 8, 11; photo at 14, 14 in
            # it, 278 x 221) laugh, silently here, and hold nothing up.
            ox, oy = d.client_origin(dialog)
            for x in range(40, 280, 40):
                d.run("xdotool", "mousemove", str(ox + 22 + x), str(oy + 25 + x // 2))
        d.key("Return")
        d.wait(lambda: d.run("xdotool", "getactivewindow").strip() == win, f"{title!r} closed")
        gone = d.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", check=False)
        assert gone.strip() == "", f"{title!r} still shown"
        assert "_NET_WM_STATE_ABOVE" in d.window_state(win), d.window_state(win)
    assert p.poll() is None, "the program ended"
print("ok")
