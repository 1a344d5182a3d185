# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Nothing typed is lost on the way out. SIGTERM, SIGHUP and SIGINT in a
read-only folder each end the program within 5 s, and the words are in a
recovery file and on the error output; closing with a read-only page file puts the words into a
recovery file, shows one box, and the program ends once it is answered;
when the X server goes away, the page is saved before the process is
gone. SIGTERM with the Confirm dialog, or the clipboard bar and an error
box, open ends the program at once."""

import glob
import os
import signal
import subprocess
import sys
import tempfile
import time

from desktop import Desktop, NotesDir

pinnote = sys.argv[1]
# Root writes into read-only folders; without these capabilities it obeys
# file permissions like everyone else.
command = [pinnote]
if os.geteuid() == 0:
    command = ["setpriv", "--bounding-set", "-dac_override,-dac_read_search,-fowner", "--", pinnote]


def recovery_files(state):
    return sorted(glob.glob(os.path.join(state, "pinnote", "*")))


def ended(p, limit):
    """Waits for the program to end; the error output tells why not."""
    try:
        p.wait(limit)
    except subprocess.TimeoutExpired:
        p.kill()
        raise AssertionError(f"still running after {limit} s; its error output: {p.stderr.read().decode()}")


def start(d, notes, state):
    d.env["XDG_STATE_HOME"] = state
    return d.start_pinnote(command, notes.path)


notes = NotesDir()
state = tempfile.mkdtemp(prefix="pinnote-state-")
try:
    # The session's end with a page that can't be saved.
    for i in range(1, 8):
        open(os.path.join(notes.path, f"MEMO{i}.TXT"), "wb").close()
    os.chmod(notes.path, 0o555)
    rescued = []
    with Desktop() as d:
        for signo in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            p, win = start(d, notes, state)
            words = f"words to keep from {signo.name}"
            d.type(words)
            p.send_signal(signo)
            began = time.monotonic()
            ended(p, 10)
            assert time.monotonic() - began < 5, f"{signo.name}: took 5 s or more to end"
            errors = p.stderr.read().decode()
            assert words in errors, errors
            assert "Permission denied" in errors, errors
            new = [f for f in recovery_files(state) if f not in rescued]
            assert len(new) == 1, new
            with open(new[0], "rb") as f:
                assert f.read() == words.encode() + b"\r\n"
            rescued += new
            assert notes.read("MEMO1.TXT") == b""
    os.chmod(notes.path, 0o755)

    # Closing with a read-only page file.
    os.chmod(os.path.join(notes.path, "MEMO1.TXT"), 0o444)
    with Desktop() as d:
        p, win = start(d, notes, state)
        d.type("closing words")
        d.key("alt+F4")
        d.wait(lambda: d.run("xdotool", "getactivewindow", check=False).strip() not in ("", win),
               "the error box")
        assert p.poll() is None
        # The box tells why and where the text went (its words are checked
        # by the widget tests); the file is there before it is answered.
        rescued = [f for f in recovery_files(state) if f not in rescued]
        assert len(rescued) == 1, rescued
        with open(rescued[0], "rb") as f:
            assert f.read() == b"closing words\r\n"
        d.key("Return")
        ended(p, 10)
        assert p.returncode == 0, p.returncode
        assert notes.read("MEMO1.TXT") == b""
    os.chmod(os.path.join(notes.path, "MEMO1.TXT"), 0o644)

    # SIGTERM while a dialog is open: the Confirm dialog in a folder that
    # takes the save; the clipboard bar, with the error box of the failed
    # save above it, in one that does not.
    with Desktop() as d:
        p, win = start(d, notes, state)
        cx, cy = d.client_origin(win)
        d.type("asked")
        d.click(cx + 193, cy + 25)  # the clear button
        d.find_window("Confirm", p.pid)
        p.send_signal(signal.SIGTERM)
        ended(p, 5)
        assert p.returncode == 0, p.returncode
        assert notes.read("MEMO1.TXT") == b"asked\r\n"
    before = recovery_files(state)
    os.chmod(notes.path, 0o555)
    with Desktop() as d:
        p, win = start(d, notes, state)
        cx, cy = d.client_origin(win)
        d.key("ctrl+End")
        d.type("barred")
        d.click(cx + 100, cy + 40, button=3)
        d.wait(lambda: len(d.run("xdotool", "search", "--onlyvisible", "--pid", str(p.pid), "--name", "^PinNote$",
                                 check=False).split()) > 1, "the error box over the bar")
        p.send_signal(signal.SIGTERM)
        ended(p, 5)
        assert p.returncode == 0, p.returncode
        rescued = [f for f in recovery_files(state) if f not in before]
        assert len(rescued) == 1, rescued
        with open(rescued[0], "rb") as f:
            assert f.read() == b"asked\r\nbarred\r\n"
    os.chmod(notes.path, 0o755)

    # The X server goes away.
    with Desktop() as d:
        p, win = start(d, notes, state)
        d.key("ctrl+End")
        d.type("before the end")
        d.xvfb.kill()
        ended(p, 10)
        assert notes.read("MEMO1.TXT") == b"asked\r\nbefore the end\r\n", notes.read("MEMO1.TXT")
    print("ok")
finally:
    os.chmod(notes.path, 0o755)
    notes.cleanup()
    import shutil
    shutil.rmtree(state, ignore_errors=True)
