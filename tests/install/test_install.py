# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""`cmake --install` into a temporary DESTDIR: the program, a desktop entry
and metainfo that their validators accept, the icon in every size, the
manual page, the Info and Authors dialogs' pictures and laugh; the
installed program answers --version."""

import gzip
import os
import struct
import subprocess
import sys
import tempfile

cmake, build = sys.argv[1], sys.argv[2]
APP_ID = "org.pinnote.PinNote"


def run(*args, **kw):
    r = subprocess.run(args, capture_output=True, text=True, timeout=60, **kw)
    assert r.returncode == 0, f"{args}: {r.stdout}{r.stderr}"
    return r.stdout


with tempfile.TemporaryDirectory() as dest:
    run(cmake, "--install", build, "--prefix", "/usr", env=dict(os.environ, DESTDIR=dest))
    usr = os.path.join(dest, "usr")
    share = os.path.join(usr, "share")

    program = os.path.join(usr, "bin", "pinnote")
    assert os.access(program, os.X_OK), program
    with tempfile.TemporaryDirectory() as empty:
        assert run(program, "--version", cwd=empty).startswith("pinnote ")
        assert os.listdir(empty) == []

    entry = os.path.join(share, "applications", f"{APP_ID}.desktop")
    run("desktop-file-validate", entry)
    with open(entry) as f:
        lines = f.read().splitlines()
    assert "Exec=pinnote --user-notes" in lines, lines
    assert f"Icon={APP_ID}" in lines, lines

    metainfo = os.path.join(share, "metainfo", f"{APP_ID}.metainfo.xml")
    run("appstreamcli", "validate", "--no-net", metainfo)

    icons = os.path.join(share, "icons", "hicolor")
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        png = os.path.join(icons, f"{size}x{size}", "apps", f"{APP_ID}.png")
        with open(png, "rb") as f:
            head = f.read(24)
        assert head[:8] == b"\x89PNG\r\n\x1a\n", png
        assert struct.unpack(">II", head[16:24]) == (size, size), (png, head[16:24])
    with open(os.path.join(icons, "scalable", "apps", f"{APP_ID}.svg")) as f:
        assert f.read().startswith("<svg "), "scalable icon"

    with gzip.open(os.path.join(share, "man", "man1", "pinnote.1.gz"), "rt") as f:
        text = f.read()
    r = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z"], input=text, capture_output=True, text=True)
    assert r.returncode == 0 and r.stderr == "", r.stderr
    assert "@PROJECT_VERSION@" not in text and r"\-\-user\-notes" in text

    # Where the program looks beside itself: ../share/pinnote.
    data = os.path.join(share, "pinnote")
    for name, magic in (("INFO.BMP", b"BM"), ("AUTHORS.BMP", b"BM"), ("CHUCKLE.WAV", b"RIFF")):
        with open(os.path.join(data, name), "rb") as f:
            assert f.read(len(magic)) == magic, name
print("ok")
