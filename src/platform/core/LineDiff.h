// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QStringList>

#include <vector>

// One change between two lists of lines: the lines [from, fromEnd) of the
// first become the lines [to, toEnd) of the second. An insertion has
// from == fromEnd, a removal to == toEnd.
struct LineEdit {
    qsizetype from = 0;
    qsizetype fromEnd = 0;
    qsizetype to = 0;
    qsizetype toEnd = 0;

    friend bool operator==(const LineEdit&, const LineEdit&) = default;
};
using LineEdits = std::vector<LineEdit>;

// The shortest way from a to b, line by line, as changes in order: lines
// that stay are in none of them.
LineEdits lineEdits(const QStringList& a, const QStringList& b);

// A place in a list of lines: the line (the count of lines stands for the
// place after the last one) and the column in it.
struct LinePlace {
    qsizetype line = 0;
    qsizetype column = 0;

    friend bool operator==(const LinePlace&, const LinePlace&) = default;
};

// Where a place of the first list lies in the second, b, after the edits
// that lead there: on the same line of text, moved by what was inserted or
// removed before it (lines inserted at its line come before it). A place
// in lines that were replaced goes to the line that took its place, one
// in lines that were removed to the start of the line after them. The
// column is kept as far as the line is long.
LinePlace placeAfterEdits(const LineEdits& edits, const QStringList& b, LinePlace place);
