#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Every text of the sources is in each catalogue and translated there:
lupdate runs over the sources into a copy of each .ts file, as the
update_translations target would, and the copy must hold every text,
finished, and nothing the sources no longer have."""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

lupdate, lrelease, sources, *catalogues = sys.argv[1:]


def messages(path):
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            t = m.find("translation")
            out[(name, m.findtext("source"))] = (t.get("type"), t.text or "")
    return out


problems = []
with tempfile.TemporaryDirectory() as tmp:
    for ts in catalogues:
        copy = os.path.join(tmp, os.path.basename(ts))
        shutil.copy(ts, copy)
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", sources, "-ts", copy],
                       check=True, capture_output=True)
        kept, now = messages(ts), messages(copy)
        for key, (kind, text) in now.items():
            if key not in kept:
                problems.append(f"{ts}: not in the catalogue: {key}")
            elif kind is not None or not text:
                problems.append(f"{ts}: not translated ({kind or 'empty'}): {key}")
        for key in kept.keys() - now.keys():
            problems.append(f"{ts}: no longer in the sources: {key}")
        release = subprocess.run([lrelease, copy, "-qm", os.path.join(tmp, "check.qm")],
                                 check=True, capture_output=True, text=True).stdout
        if " 0 unfinished" not in release:
            problems.append(f"{ts}: lrelease says {release.strip()}")

if problems:
    print("\n".join(problems))
    print("Update with: cmake --build build --target update_translations, then translate what is new.")
    sys.exit(1)
print("ok")
