# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Pasting never ends the program: Ctrl+V, Shift+Insert and the clipboard
bar's Paste with an empty clipboard and with one whose owner has quit, and
Ctrl+V with an owner that hangs; a middle click in the note changes
nothing, even with a primary selection to paste. What was typed is saved at
the next save point, a real paste still pastes, and a selection is still
offered as the primary one."""

import signal
import subprocess
import sys

from desktop import pinnote_session

pinnote = sys.argv[1]
with pinnote_session(pinnote) as (d, notes, p, win):
    cx, cy = d.client_origin(win)
    fx, fy = d.frame_origin(win)
    d.type("kept")

    def alive(what):
        try:
            d.activate(win)  # a round trip: the paste has been handled
        except RuntimeError:
            p.wait(5)  # the window is gone
        assert p.poll() is None, f"ended after {what}: {p.stderr.read()}"

    def bar_paste():
        d.click(cx + 100, cy + 40, button=3)
        d.wait(lambda: d.run("xdotool", "getactivewindow").strip() != win, "the clipboard bar")
        d.click(fx + 3 + 53 + 12, fy + 3 + 13)  # "Paste from Clipboard"
        d.wait(lambda: d.run("xdotool", "getactivewindow").strip() == win, "the bar gone")

    def paste_every_way(what):
        d.key("ctrl+v")
        alive(f"Ctrl+V, {what}")
        d.key("shift+Insert")
        alive(f"Shift+Insert, {what}")
        bar_paste()
        alive(f"the bar's Paste, {what}")

    paste_every_way("empty clipboard")

    # An owner that quits leaves the clipboard without one.
    owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], env=d.env,
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    owner.stdin.write(b"gone")
    owner.stdin.close()
    d.wait(lambda: d.clipboard() == "gone", "the clipboard owned")
    owner.kill()
    owner.wait()
    paste_every_way("owner gone")

    # An owner that hangs: the paste gives up after the clipboard's
    # timeout and pastes nothing.
    hung = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], env=d.env,
                            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    hung.stdin.write(b"hung")
    hung.stdin.close()
    d.wait(lambda: d.clipboard() == "hung", "the clipboard owned")
    hung.send_signal(signal.SIGSTOP)
    d.key("ctrl+v")
    alive("Ctrl+V, owner hangs")
    hung.kill()
    hung.wait()

    # A primary selection owned by another program is not pasted.
    primary = subprocess.run(["xclip", "-selection", "primary"], input=b"PRIMARY", env=d.env,
                             timeout=10)
    assert primary.returncode == 0
    d.click(cx + 60, cy + 20, button=2)
    alive("a middle click")

    other = d.start(["xmessage", "-geometry", "+0+0", "another program"], notes.path)
    d.activate(d.find_window("xmessage"))
    d.wait(lambda: notes.read("MEMO1.TXT") == b"kept\r\n", "MEMO1.TXT unchanged but for the typing")
    other.terminate()

    subprocess.run(["xclip", "-selection", "clipboard"], input=b" and pasted", env=d.env,
                   timeout=10, check=True)
    d.activate(win)
    d.key("ctrl+End", "ctrl+v", "ctrl+a", "ctrl+c")
    d.wait(lambda: d.clipboard() == "kept and pasted", "a real paste")
    # The selection is still offered to other programs.
    d.wait(lambda: d.run("xclip", "-o", "-selection", "primary", check=False) == "kept and pasted",
           "the selection as the primary selection")
    assert p.poll() is None
print("ok")
