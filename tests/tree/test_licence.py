# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Every file git tracks names its licence and copyright holder in SPDX
lines within its first three lines, and the licence it names is the one
debian/copyright gives the file; files that cannot carry a comment are
covered by debian/copyright alone. The metainfo's licences agree with it."""

import fnmatch
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

root = Path(sys.argv[1])
HOLDER = "2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>"
METAINFO = "dist/org.pinnote.PinNote.metainfo.xml"

# Pictures, sounds, the licence text, the README, fuzzing seeds whose bytes
# are the test, Debian files whose formats allow no comment, and the
# catalogues, which lupdate writes anew without the comments.
NO_COMMENT = ["LICENSE", "README.md", "*.png", "*.svg", "*.BMP", "*.WAV", "tests/fuzz/corpus/*",
              "translations/*.ts",
              "debian/changelog", "debian/copyright", "debian/source/format"]

r = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], capture_output=True)
if r.returncode != 0:
    print("not a git checkout: skipped")
    sys.exit(77)
files = [f for f in r.stdout.decode().split("\0") if f and (root / f).is_file()]


def copyright_stanzas():
    """(patterns, licence) of debian/copyright's Files paragraphs, in order."""
    stanzas = []
    for paragraph in (root / "debian/copyright").read_text().split("\n\n"):
        fields = dict(re.findall(r"^(Files|License): *(.*)$", paragraph, re.M))
        if "Files" in fields:
            stanzas.append((fields["Files"].split(), fields["License"]))
    return stanzas


def licence_of(path, stanzas):
    # The last paragraph that matches wins; a DEP-5 `*` matches `/` too.
    found = None
    for patterns, licence in stanzas:
        if any(fnmatch.fnmatchcase(path, p) for p in patterns):
            found = licence
    return found


stanzas = copyright_stanzas()
assert stanzas and stanzas[0] == (["*"], "GPL-3.0-or-later"), stanzas
faults = []
for path in files:
    licence = licence_of(path, stanzas)
    if any(fnmatch.fnmatchcase(path, p) for p in NO_COMMENT):
        continue
    with open(root / path, "rb") as f:
        head = f.read(4096).decode("utf-8", "replace").splitlines()[:3]
    ids = [m.group(1) for line in head for m in [re.search(r"SPDX-License-Identifier: (\S+)", line)] if m]
    holders = [line for line in head if f"SPDX-FileCopyrightText: {HOLDER}" in line]
    if ids != [licence] or len(holders) != 1:
        faults.append(f"{path}: {ids or 'no licence line'} (debian/copyright: {licence}), "
                      f"{'copyright line' if holders else 'no copyright line'}")
assert not faults, "files without their SPDX lines:\n" + "\n".join(faults)

component = ET.parse(root / METAINFO).getroot()
assert component.findtext("project_license") == "GPL-3.0-or-later", component.findtext("project_license")
assert component.findtext("metadata_license") == licence_of(METAINFO, stanzas)
assert (root / "LICENSE").read_text().split()[:5] == ["GNU", "GENERAL", "PUBLIC", "LICENSE", "Version"]
print(f"ok: {len(files)} files")
