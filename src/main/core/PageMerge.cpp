// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/PageMerge.h"

#include <algorithm>

namespace {

bool isInsertion(const LineEdit& e) { return e.from == e.fromEnd; }

// Whether a change of one side and one of the other touch the same lines
// of the base. Changes that only meet at a line's edge do not: an
// insertion just before or just after lines the other side replaced goes
// in beside them.
bool interfere(const LineEdit& a, const LineEdit& b)
{
    if (isInsertion(a) && isInsertion(b))
        return a.from == b.from;
    if (isInsertion(a))
        return b.from < a.from && a.from < b.fromEnd;
    if (isInsertion(b))
        return a.from < b.from && b.from < a.fromEnd;
    return a.from < b.fromEnd && b.from < a.fromEnd;
}

// Which change comes first: by place, and an insertion before lines that
// are replaced at the same place.
bool before(const LineEdit& a, const LineEdit& b)
{
    return a.from < b.from || (a.from == b.from && isInsertion(a) && !isInsertion(b));
}

// One side's text of the base lines [from, end), with that side's changes
// in there applied.
TStringList region(const TStringList& base, const TStringList& side, const LineEdits& changes, qsizetype from,
                   qsizetype end)
{
    TStringList out;
    qsizetype b = from;
    for (const LineEdit& e : changes) {
        for (; b < e.from; ++b)
            out.append(base.at(b));
        for (qsizetype k = e.to; k < e.toEnd; ++k)
            out.append(side.at(k));
        b = e.fromEnd;
    }
    for (; b < end; ++b)
        out.append(base.at(b));
    return out;
}

// A change of one side that replaces lines with new ones beginning (or
// ending) with the lines the other side inserted just there is that same
// insertion and the rest: split so, both insertions are seen as one. Two
// machines that saved a line half typed and then whole meet so.
LineEdits splitAtInsertions(const LineEdits& side, const TStringList& lines, const LineEdits& other,
                            const TStringList& otherLines)
{
    const auto insertionAt = [&](qsizetype at) -> const LineEdit* {
        for (const LineEdit& e : other)
            if (isInsertion(e) && e.from == at)
                return &e;
        return nullptr;
    };
    const auto same = [&](qsizetype from, const LineEdit& inserted) {
        for (qsizetype k = 0; k < inserted.toEnd - inserted.to; ++k)
            if (lines.at(from + k) != otherLines.at(inserted.to + k))
                return false;
        return true;
    };
    LineEdits out;
    for (const LineEdit& e : side) {
        const qsizetype added = e.toEnd - e.to;
        if (!isInsertion(e) && added > 0) {
            if (const LineEdit* ins = insertionAt(e.from); ins && ins->toEnd - ins->to <= added && same(e.to, *ins)) {
                const qsizetype n = ins->toEnd - ins->to;
                out.push_back({e.from, e.from, e.to, e.to + n});
                out.push_back({e.from, e.fromEnd, e.to + n, e.toEnd});
                continue;
            }
            if (const LineEdit* ins = insertionAt(e.fromEnd);
                ins && ins->toEnd - ins->to <= added && same(e.toEnd - (ins->toEnd - ins->to), *ins)) {
                const qsizetype n = ins->toEnd - ins->to;
                out.push_back({e.from, e.fromEnd, e.to, e.toEnd - n});
                out.push_back({e.fromEnd, e.fromEnd, e.toEnd - n, e.toEnd});
                continue;
            }
        }
        out.push_back(e);
    }
    return out;
}

// Keeps the longest strictly rising subsequence of the places (-1: none),
// and makes the others -1.
void keepLongestOrderedRun(std::vector<qsizetype>& placed)
{
    std::vector<std::size_t> tails;                     // index of the smallest tail of each length
    std::vector<std::ptrdiff_t> previous(placed.size(), -1); // the entry before each in its run
    for (std::size_t k = 0; k < placed.size(); ++k) {
        if (placed[k] < 0)
            continue;
        const auto slot = std::lower_bound(tails.begin(), tails.end(), placed[k],
                                           [&](std::size_t t, qsizetype v) { return placed[t] < v; });
        if (slot != tails.begin())
            previous[k] = std::ptrdiff_t(*(slot - 1));
        if (slot == tails.end())
            tails.push_back(k);
        else
            *slot = k;
    }
    std::vector<bool> keep(placed.size(), false);
    for (std::ptrdiff_t k = tails.empty() ? -1 : std::ptrdiff_t(tails.back()); k >= 0; k = previous[std::size_t(k)])
        keep[std::size_t(k)] = true;
    for (std::size_t k = 0; k < placed.size(); ++k)
        if (!keep[k])
            placed[k] = -1;
}

} // namespace

PageMerge mergePages(const TStringList& base, const TStringList& mine, const TStringList& theirs)
{
    const LineEdits plainOurs = lineEdits(base, mine);
    const LineEdits plainOthers = lineEdits(base, theirs);
    const LineEdits ours = splitAtInsertions(plainOurs, mine, plainOthers, theirs);
    const LineEdits others = splitAtInsertions(plainOthers, theirs, plainOurs, mine);
    PageMerge merge;
    // Where each of mine's lines went in the merged page; -1: replaced.
    std::vector<qsizetype> placed(std::size_t(mine.size()), -1);
    qsizetype b = 0; // in base
    qsizetype m = 0; // in mine
    const auto takeMine = [&](qsizetype k) {
        placed[std::size_t(k)] = merge.lines.size();
        merge.lines.append(mine.at(k));
    };
    const auto copyBase = [&](qsizetype upTo) {
        for (; b < upTo; ++b, ++m)
            takeMine(m);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < ours.size() || j < others.size()) {
        const bool oursFirst = j >= others.size() || (i < ours.size() && !before(others[j], ours[i]));
        copyBase(oursFirst ? ours[i].from : others[j].from);
        // The changes that touch one another, taken together.
        LineEdits mineGroup;
        LineEdits theirGroup;
        (oursFirst ? mineGroup : theirGroup).push_back(oursFirst ? ours[i++] : others[j++]);
        qsizetype from = 0;
        qsizetype end = 0;
        const auto span = [&] {
            from = base.size();
            end = 0;
            for (const LineEdits* group : {&mineGroup, &theirGroup})
                for (const LineEdit& e : *group) {
                    from = std::min(from, e.from);
                    end = std::max(end, e.fromEnd);
                }
        };
        // A change joins when it touches one of the other side's, or lies
        // within the lines the group covers.
        const auto joins = [&](const LineEdit& e, const LineEdits& other) {
            return e.from < end || std::any_of(other.begin(), other.end(), [&](const LineEdit& o) { return interfere(e, o); });
        };
        for (bool grew = true; grew;) {
            grew = false;
            span();
            if (i < ours.size() && joins(ours[i], theirGroup)) {
                mineGroup.push_back(ours[i++]);
                grew = true;
            }
            if (j < others.size() && joins(others[j], mineGroup)) {
                theirGroup.push_back(others[j++]);
                grew = true;
            }
        }
        span();
        const TStringList mineText = region(base, mine, mineGroup, from, end);
        const TStringList theirText = region(base, theirs, theirGroup, from, end);
        const bool onlyInsertions = std::all_of(mineGroup.begin(), mineGroup.end(), isInsertion)
            && std::all_of(theirGroup.begin(), theirGroup.end(), isInsertion);
        if (theirGroup.empty() || mineText == theirText) {
            for (qsizetype k = 0; k < mineText.size(); ++k)
                takeMine(m + k);
        } else if (mineGroup.empty()) {
            merge.lines += theirText;
        } else if (onlyInsertions) {
            // Both added here: theirs, then what of mine theirs does not
            // hold. Lines both added are kept once, also where the two put
            // them in another order, as two machines that each took the
            // other's additions first do.
            const qsizetype at = merge.lines.size();
            merge.lines += theirText;
            std::vector<bool> matched(std::size_t(theirText.size()), false);
            for (qsizetype k = 0; k < mineText.size(); ++k) {
                qsizetype same = 0;
                while (same < theirText.size() && (matched[std::size_t(same)] || theirText.at(same) != mineText.at(k)))
                    ++same;
                if (same < theirText.size()) {
                    matched[std::size_t(same)] = true;
                    placed[std::size_t(m + k)] = at + same;
                } else {
                    takeMine(m + k);
                }
            }
        } else {
            merge.conflict = true;
            for (qsizetype k = 0; k < mineText.size(); ++k)
                takeMine(m + k);
        }
        b = end;
        m += mineText.size();
    }
    copyBase(base.size());

    // Lines of mine that went to another order count as replaced: the
    // longest run that kept its order stays.
    keepLongestOrderedRun(placed);
    // The edits from mine to the merged page, between the lines of mine
    // that stayed.
    qsizetype fromMine = 0;
    qsizetype fromMerged = 0;
    for (qsizetype k = 0; k <= mine.size(); ++k) {
        const qsizetype at = k < mine.size() ? placed[std::size_t(k)] : merge.lines.size();
        if (at < 0)
            continue;
        if (k > fromMine || at > fromMerged)
            merge.edits.push_back({fromMine, k, fromMerged, at});
        fromMine = k + 1;
        fromMerged = at + 1;
    }
    return merge;
}
