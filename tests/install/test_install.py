# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""`cmake --install` into a temporary DESTDIR: the program, a desktop entry
and metainfo that their validators accept, the icon in every size, a
manual page that groff takes without a warning and that names the paths of
the prefix it went to, the Info and Authors dialogs' pictures and laugh; the
installed program answers --version. Installing again over it, as an
upgrade does, leaves the same files and does not touch a user's notes,
preferences and recovery files."""

import gzip
import hashlib
import os
import re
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


def install(dest, prefix):
    run(cmake, "--install", build, "--prefix", prefix, env=dict(os.environ, DESTDIR=dest))
    with open(os.path.join(build, "install_manifest.txt")) as f:
        return f.read().split()


def manual(dest, prefix):
    with gzip.open(os.path.join(dest + prefix, "share", "man", "man1", "pinnote.1.gz"), "rt") as f:
        return f.read()


def tree(root, times=False):
    """Every path under root with its kind and mode, its bytes, and with
    times its modification time."""
    seen = {}
    for parent, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(parent, name)
            st = os.lstat(path)
            digest = None
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as f:
                    digest = hashlib.sha256(f.read()).hexdigest()
            seen[os.path.relpath(path, root)] = (st.st_mode, digest, st.st_mtime_ns if times else None)
    return seen


# The manual is made for the prefix given at install time, not the one
# configured: each names its own paths and no other.
for prefix, other in (("/usr", "/opt/pinnote"), ("/opt/pinnote", "/usr/share")):
    with tempfile.TemporaryDirectory() as dest:
        install(dest, prefix)
        text = manual(dest, prefix)
        for path in (f"{prefix}/share/pinnote", f"{prefix}/bin/pinnote",
                     f"{prefix}/share/applications/{APP_ID}.desktop"):
            assert path in text, (prefix, path)
        assert other not in text and not re.search(r"@[A-Z_]+@", text), (prefix, other)

with tempfile.TemporaryDirectory() as dest:
    installed = install(dest, "/usr")
    # Nothing goes outside the prefix, where a user's files are.
    assert installed and all(p.startswith("/usr/") and os.path.isfile(dest + p) for p in installed), installed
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
    # The menu shows the name and summary in the user's language.
    assert any(line.startswith("Name[de]=") for line in lines), lines
    assert any(line.startswith("Comment[de]=") for line in lines), lines

    metainfo = os.path.join(share, "metainfo", f"{APP_ID}.metainfo.xml")
    run("appstreamcli", "validate", "--no-net", metainfo)
    with open(metainfo, encoding="utf-8") as f:
        info = f.read()
    assert '<name xml:lang="de">' in info and '<summary xml:lang="de">' in info, info

    icons = os.path.join(share, "icons", "hicolor")
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        png = os.path.join(icons, f"{size}x{size}", "apps", f"{APP_ID}.png")
        with open(png, "rb") as f:
            head = f.read(24)
        assert head[:8] == b"\x89PNG\r\n\x1a\n", png
        assert struct.unpack(">II", head[16:24]) == (size, size), (png, head[16:24])
    with open(os.path.join(icons, "scalable", "apps", f"{APP_ID}.svg")) as f:
        assert f.read().startswith("<svg "), "scalable icon"

    text = manual(dest, "/usr")
    r = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z"], input=text, capture_output=True, text=True)
    assert r.returncode == 0 and r.stderr == "", r.stderr
    assert "@PROJECT_VERSION@" not in text and r"\-\-user\-notes" in text

    # Where the program looks beside itself: ../share/pinnote.
    data = os.path.join(share, "pinnote")
    for name, magic in (("INFO.BMP", b"BM"), ("AUTHORS.BMP", b"BM"), ("CHUCKLE.WAV", b"RIFF")):
        with open(os.path.join(data, name), "rb") as f:
            assert f.read(len(magic)) == magic, name

    # A user's files beside the installation, then the same install again.
    home = os.path.join(dest, "home", "ann")
    user_files = {
        ".local/share/pinnote/MEMO1.TXT": b"kept\r\n",
        ".local/share/pinnote/MEMO2.TXT.BAK": b"\xff\xfeo\x00l\x00d\x00",
        ".local/share/pinnote/PINNOTE.SET": bytes(range(64)),
        ".local/state/pinnote/MEMO3_home_ann_notes_20261222-061502.TXT": b"rescued\r\n",
    }
    for name, data in user_files.items():
        os.makedirs(os.path.dirname(os.path.join(home, name)), exist_ok=True)
        with open(os.path.join(home, name), "wb") as f:
            f.write(data)
    before, before_home = tree(usr), tree(home, times=True)
    assert install(dest, "/usr") == installed
    after = tree(usr)
    assert after == before, set(after.items()) ^ set(before.items())
    assert tree(home, times=True) == before_home, "the user's files changed"
print("ok")
