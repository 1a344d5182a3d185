# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""The command line of the real program: --help, --version and an unknown
option touch no file, not even without a display; `pinnote FOLDER` and
`pinnote --user-notes` create their folder and keep the notes there; the
window carries the icon."""

import os
import subprocess
import sys
import tempfile

from desktop import pinnote_session

pinnote = sys.argv[1]
MEMOS = sorted(f"MEMO{i}.TXT" for i in range(1, 8))

with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as cwd:
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "LC_ALL": "C.UTF-8"}
    for args, status, out, err in [
            (["--help"], 0, "Usage: pinnote", ""),
            (["--version"], 0, "pinnote ", ""),
            (["--bogus"], 2, "", "pinnote: unknown option '--bogus'\nUsage: pinnote"),
            (["a", "b"], 2, "", "pinnote: one folder at most"),
    ]:
        r = subprocess.run([pinnote] + args, cwd=cwd, env=env, capture_output=True, text=True, timeout=30)
        assert r.returncode == status, (args, r.returncode, r.stderr)
        assert r.stdout.startswith(out) and (out or not r.stdout), (args, r.stdout)
        assert r.stderr.startswith(err) and (err or not r.stderr), (args, r.stderr)
        assert os.listdir(cwd) == [] and os.listdir(home) == [], (args, os.listdir(cwd), os.listdir(home))

# Started by hand: in a folder of its own, away from the notes folder.
with pinnote_session(pinnote, start=False) as (d, notes, _, _):
    folder = os.path.join(notes.path, "new", "notes")
    elsewhere = os.path.join(notes.path, "elsewhere")
    os.mkdir(elsewhere)
    p, win = d.start_pinnote([pinnote, folder], elsewhere, activate=False)
    d.wait(lambda: os.path.isdir(folder) and sorted(os.listdir(folder)) == MEMOS, "the notes in FOLDER")
    assert os.listdir(elsewhere) == []
    d.wait(lambda: "_NET_WM_ICON(CARDINAL)" in d.run("xprop", "-id", win, "_NET_WM_ICON"), "the window's icon")
    d.activate(win)
    d.type("kept")
    d.click_tab(win, 1)  # tab " 2"
    d.wait(lambda: notes.read("new/notes/MEMO1.TXT") == b"kept\r\n", "page 1 saved in FOLDER")

    d.env["XDG_DATA_HOME"] = os.path.join(notes.path, "data")
    d.start_pinnote([pinnote, "--user-notes"], elsewhere, activate=False)
    user = os.path.join(notes.path, "data", "pinnote")
    d.wait(lambda: os.path.isdir(user) and sorted(os.listdir(user)) == MEMOS, "the user's notes folder")
    assert os.listdir(elsewhere) == []
print("ok")
