// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "main/core/PageFile.h"
#include "platform/core/LineDiff.h"

// A three-way merge of a page, line by line: what the user changed (mine)
// and what another program changed (theirs), each against the text both
// started from (base).
//
// Changes to different lines are both taken, also on neighbouring lines.
// Where both sides only added lines at the same place, both additions are
// kept, the other program's first; lines both added are kept once. Where
// both changed or removed the same lines, differently, the user's version
// of them stands and the merge is a conflict.
struct PageMerge {
    TStringList lines;     // the merged page
    LineEdits edits;       // how mine becomes lines
    bool conflict = false; // some of theirs could not be taken
};
PageMerge mergePages(const TStringList& base, const TStringList& mine, const TStringList& theirs);
