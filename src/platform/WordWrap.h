// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringView>
#include <QTextOption>
#include <optional>
#include <vector>

// Where a paragraph of plain words breaks under Qt's word wrap, found
// without laying it out: a tenth of the cost for most text. Plain words are
// Latin letters, digits and punctuation that gives no place to break at,
// apart by spaces, so that a line can break only after spaces. Each word is
// shaped once, by Qt, and kept with its width; a line is then the sum of
// its words, decided as Qt's layout decides. Where the sum comes within a
// fraction of a pixel of a decision's edge, Qt's layout of that one line
// decides. A paragraph with anything else, or a word that may not fit on a
// line of its own, is left to Qt's layout of the whole paragraph.
class WordWrap {
public:
    WordWrap(const QFont& font, const QTextOption& option, qreal width);

    // Whether the font and options are ones the sums follow.
    bool usable() const { return m_usable; }
    // Where the paragraph's lines begin past its first, as QTextLayout
    // lays it out by the font, the option and the width; nothing where
    // only Qt's layout can tell.
    std::optional<std::vector<int>> breaksOf(QStringView text);
    // Whether the characters are all plain: the paragraph can break only
    // after a run of spaces.
    static bool plain(QStringView text);

private:
    struct Word {
        qreal alone;      // as the first of a line, with the kerning to the space after it
        qreal afterSpace; // with the space before it
        qreal kernToSpace; // what a space after it adds to its last advance
        qreal overhang;   // how far its last glyph reaches past its advance; -1: not known
    };
    const Word& word(QStringView text);
    bool fitsByLayout(QStringView text, qsizetype lineStart, qsizetype wordEnd) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    QTextOption m_option;
    qreal m_width;
    qreal m_space = 0;
    qreal m_anyOverhang = 0;
    bool m_usable = false;
    struct Slot {
        std::size_t hash = 0;
        qsizetype at = -1; // in m_chars; -1: free
        qsizetype length = 0;
        Word word{};
    };
    std::vector<Slot> m_slots;
    QString m_chars;
    qsizetype m_words = 0;
};
