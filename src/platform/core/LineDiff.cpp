// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/LineDiff.h"

#include <QHash>

#include <algorithm>
#include <dtl/dtl.hpp>

// Finds the line edits that turn one list into another, and carries a place in the first list over
// to the second. The search trims the shared start and end, numbers the lines left between and
// lets dtl compare the numbers; runs of deletions and additions then become one edit each. The
// edits come out in ascending order, and placeAfterEdits relies on that to stop early and to sum
// up the shift of the edits before a place.
LineEdits lineEdits(const QStringList& a, const QStringList& b)
{
    // What the two share at their start and their end needs no search.
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    qsizetype tail = 0;
    // Counting only what the head left over keeps the two from claiming a line twice: for a = [x,
    // x] and b = [x] the head is 1 and the tail stays 0, which gives the removal {1, 2, 1, 1}.
    while (tail < a.size() - head && tail < b.size() - head && a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    const qsizetype aEnd = a.size() - tail;
    const qsizetype bEnd = b.size() - tail;
    LineEdits edits;
    if (head == aEnd && head == bEnd)
        return edits;
    // With nothing left on one side the rest is a pure insertion or removal, so one edit says it
    // all.
    if (head == aEnd || head == bEnd) {
        edits.push_back({head, aEnd, head, bEnd});
        return edits;
    }
    // The lines in between as numbers, equal lines the same number, so that
    // the search compares integers.
    QHash<QString, int> numbers;
    const auto numbered = [&](const QStringList& lines, qsizetype end) {
        std::vector<int> out;
        out.reserve(std::size_t(end - head));
        for (qsizetype k = head; k < end; ++k) {
            auto found = numbers.find(lines.at(k));
            if (found == numbers.end())
                found = numbers.insert(lines.at(k), int(numbers.size()));
            out.push_back(*found);
        }
        return out;
    };
    const std::vector<int> x = numbered(a, aEnd);
    std::vector<int> y;
    y.reserve(std::size_t(bEnd - head));
    for (qsizetype k = head; k < bEnd; ++k) {
        const auto found = numbers.constFind(b.at(k));
        // A line that a doesn't have gets a number above all of a's, made distinct by its
        // position, so it can match nothing in x.
        y.push_back(found == numbers.cend() ? int(numbers.size() + (k - head)) + 1 : *found);
    }

    dtl::Diff<int, std::vector<int>> diff(x, y);
    diff.compose();
    qsizetype i = head;
    qsizetype j = head;
    LineEdit open{-1, -1, -1, -1};
    const auto close = [&] {
        if (open.from >= 0) {
            open.fromEnd = i;
            open.toEnd = j;
            edits.push_back(open);
            open = {-1, -1, -1, -1};
        }
    };
    for (const auto& [element, info] : diff.getSes().getSequence()) {
        (void)element;
        if (info.type == dtl::SES_COMMON) {
            close();
            ++i;
            ++j;
            continue;
        }
        if (open.from < 0)
            open = {i, i, j, j};
        if (info.type == dtl::SES_DELETE)
            ++i;
        else
            ++j;
    }
    // Only a common line closes an edit inside the loop, so one that reaches the end of the script
    // is closed here.
    close();
    return edits;
}

LinePlace placeAfterEdits(const LineEdits& edits, const QStringList& b, LinePlace place)
{
    const auto clamped = [&](qsizetype line, qsizetype column) {
        const qsizetype length = line < b.size() ? b.at(line).size() : 0;
        return LinePlace{line, std::clamp<qsizetype>(column, 0, length)};
    };
    qsizetype shift = 0;
    for (const LineEdit& e : edits) {
        if (place.line < e.from)
            break;
        if (e.from == e.fromEnd || place.line >= e.fromEnd) {
            shift += (e.toEnd - e.to) - (e.fromEnd - e.from);
            continue;
        }
        if (e.to == e.toEnd)
            return {e.to, 0};
        return clamped(e.to + std::min(place.line - e.from, e.toEnd - e.to - 1), place.column);
    }
    return clamped(place.line + shift, place.column);
}
