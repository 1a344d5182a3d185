// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/WordWrap.h"

#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// How near to a decision's edge the sums may come before Qt's layout of
// the line decides instead. They add up the very advances Qt adds, in
// 64ths of a pixel; this covers how Qt rounds an overhang to them.
constexpr qreal Edge = 1.0 / 16;

// So many words are kept with their widths before they are measured anew.
constexpr qsizetype KeptWords = 32768;

// Characters between which Qt's line breaking finds no place to break, in
// any order, and after which it finds one only past spaces; some of them
// only in the company that the rules in plain() check.
enum Kind : unsigned char { NotPlain, Plain, PlainInCompany };
constexpr std::array<Kind, 256> kindTable()
{
    std::array<Kind, 256> t{};
    for (int c = 'a'; c <= 'z'; ++c)
        t[std::size_t(c)] = t[std::size_t(c - 'a' + 'A')] = Plain;
    for (int c = 0xC0; c <= 0xFF; ++c)
        t[std::size_t(c)] = c != 0xD7 && c != 0xF7 ? Plain : NotPlain;
    for (char c : {' ', '\'', '"', '&', '*', '@', '#', '_', '^', '`'})
        t[std::size_t(c)] = Plain;
    for (char c : {'.', ',', ';', ':', '!', '?', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'})
        t[std::size_t(c)] = PlainInCompany;
    return t;
}
constexpr std::array<Kind, 256> Kinds = kindTable();

bool exclaims(char16_t c) { return c == u'!' || c == u'?'; }
bool separates(char16_t c) { return c == u'.' || c == u',' || c == u';' || c == u':'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isLetter(char16_t c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z' ? true : c >= 0xC0; }
bool closesAfterExclaiming(char16_t c)
{
    return c == u' ' || exclaims(c) || separates(c) || c == u'\'' || c == u'"';
}

// Whether the character at i, one of those plain only in company, keeps
// Qt's line breaking from finding a place to break but after spaces.
bool plainHere(const char16_t* s, qsizetype n, qsizetype i)
{
    const char16_t c = s[i];
    const bool afterSpace = i > 0 && s[i - 1] == u' ';
    // '!' and '?' let a line break after them before a letter.
    if (exclaims(c))
        return !afterSpace && (i + 1 == n || closesAfterExclaiming(s[i + 1]));
    if (separates(c)) {
        // No break before them, spaces or not; and a number may begin a
        // line after them, unless a digit before them makes them part of
        // it (which Qt does not see at a paragraph's first character).
        if (afterSpace)
            return false;
        return i + 1 == n || !isDigit(s[i + 1]) || (i >= 2 && isDigit(s[i - 1]));
    }
    // A digit: after spaces Qt breaks before a number only where a letter
    // came before them.
    if (!afterSpace)
        return true;
    qsizetype k = i - 1;
    while (k > 0 && s[k] == u' ')
        --k;
    return s[k] == u' ' || isLetter(s[k]);
}

// Ligatures at a word's end make its last glyph other than its last
// character's.
bool mayEndInLigature(QStringView word)
{
    if (word.size() < 2)
        return false;
    const QChar a = word.at(word.size() - 2);
    const QChar b = word.back();
    return a == u'f' && (b == u'f' || b == u'i' || b == u'l' || b == u't' || b == u'j');
}

} // namespace

WordWrap::WordWrap(const QFont& font, const QTextOption& option, qreal width)
    : m_font(font), m_metrics(font), m_option(option), m_width(width)
{
    m_option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Options and font features that move glyphs or change what counts of
    // a line are left to Qt's layout.
    m_usable = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere && option.flags() == QTextOption::Flags()
        && !option.useDesignMetrics() && option.textDirection() != Qt::RightToLeft && font.letterSpacing() == 0
        && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase && width > 0;
    m_space = m_metrics.horizontalAdvance(QLatin1Char(' '));
    m_anyOverhang = std::max<qreal>(0, -m_metrics.minRightBearing());
}

bool WordWrap::plain(QStringView text)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c > 0xFF)
            return false;
        const Kind kind = Kinds[c];
        if (kind != Plain && (kind == NotPlain || !plainHere(s, n, i)))
            return false;
    }
    return true;
}

const WordWrap::Word& WordWrap::word(QStringView text)
{
    // Open addressing over one buffer of the words' characters: a page's
    // words are looked up hundreds of thousands of times.
    const std::size_t hash = qHash(text);
    const auto find = [&](std::size_t h, QStringView key) -> Slot& {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t k = h & mask;; k = (k + 1) & mask) {
            Slot& slot = m_slots[k];
            if (slot.at < 0
                || (slot.hash == h && slot.length == key.size()
                    && std::memcmp(m_chars.constData() + slot.at, key.data(), std::size_t(key.size()) * sizeof(QChar)) == 0))
                return slot;
        }
    };
    if (m_slots.empty())
        m_slots.resize(1024);
    if (Slot& slot = find(hash, text); slot.at >= 0)
        return slot.word;
    if (m_words * 2 >= qsizetype(m_slots.size())) {
        if (m_words >= KeptWords) {
            m_slots.assign(m_slots.size(), Slot());
            m_chars.clear();
            m_words = 0;
        } else {
            std::vector<Slot> old(m_slots.size() * 2);
            old.swap(m_slots);
            for (const Slot& o : old)
                if (o.at >= 0)
                    find(o.hash, QStringView(m_chars).sliced(o.at, o.length)) = o;
        }
    }
    // Measured with the spaces around it, so that the kerning with them
    // counts where Qt's layout counts it.
    const QString bare = text.toString();
    const QString spaced = QLatin1Char(' ') + bare + QLatin1Char(' ');
    Word w;
    w.afterSpace = m_metrics.horizontalAdvance(spaced) - m_space;
    w.alone = m_metrics.horizontalAdvance(spaced.sliced(1)) - m_space;
    w.kernToSpace = w.alone - m_metrics.horizontalAdvance(bare);
    w.overhang = mayEndInLigature(text) ? -1 : std::max<qreal>(0, -m_metrics.rightBearing(text.back()));
    Slot& slot = find(hash, text);
    slot = Slot{hash, m_chars.size(), text.size(), w};
    m_chars += text;
    ++m_words;
    return slot.word;
}

// Qt's own decision on one line: laid out from the line's start to the
// word's end and the character after it, the line holds the word or not.
bool WordWrap::fitsByLayout(QStringView text, qsizetype lineStart, qsizetype wordEnd) const
{
    const qsizetype end = std::min(text.size(), wordEnd + 1);
    QTextLayout layout(text.sliced(lineStart, end - lineStart).toString(), m_font);
    layout.setTextOption(m_option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(m_width);
    const qsizetype held = line.textLength();
    layout.endLayout();
    return held >= wordEnd - lineStart;
}

std::optional<std::vector<int>> WordWrap::breaksOf(QStringView text)
{
    if (!m_usable || !plain(text))
        return std::nullopt;
    const qsizetype n = text.size();
    std::vector<int> starts;
    qsizetype i = 0;
    qsizetype lineStart = 0;
    qreal lineWidth = 0; // from the line's start to the end of its last word
    bool lineEmpty = true;
    while (i < n) {
        qsizetype spaces = 0;
        while (i < n && text[i] == u' ') {
            ++i;
            ++spaces;
        }
        if (spaces * m_space > m_width - Edge) // spaces that fall out of the line
            return std::nullopt;
        if (i == n)
            break;
        const qsizetype wordStart = i;
        while (i < n && text[i] != u' ')
            ++i;
        const QStringView piece = text.sliced(wordStart, i - wordStart);
        const Word& w = word(piece);
        // No space follows a paragraph's last word to kern with.
        qreal afterSpace = w.afterSpace;
        qreal alone = w.alone;
        if (i == n) {
            afterSpace -= w.kernToSpace;
            alone -= w.kernToSpace;
        }
        const qreal wide = lineEmpty && spaces == 0 ? alone : (spaces - 1) * m_space + afterSpace;
        if (lineEmpty) {
            // A first word that may not fit sends Qt to breaking anywhere.
            lineWidth = wide;
            if (lineWidth + std::max(w.overhang, m_anyOverhang) + Edge >= m_width)
                return std::nullopt;
            lineEmpty = false;
            continue;
        }
        const qreal next = lineWidth + wide;
        const qreal overhang = w.overhang;
        // As Qt decides: past the edge the word goes to the next line.
        // Near it, Qt takes the overhang of the word's last glyph into
        // account, but measures it only where the font's largest overhang
        // could reach past the edge, and may go by a stale one meanwhile.
        bool fits;
        if (next > m_width + Edge)
            fits = false;
        else if (next >= m_width - Edge)
            fits = fitsByLayout(text, lineStart, i);
        else if (next + m_anyOverhang <= m_width - Edge)
            fits = (overhang >= 0 && overhang <= m_anyOverhang) || fitsByLayout(text, lineStart, i);
        else if (next + m_anyOverhang < m_width + Edge || overhang < 0)
            fits = fitsByLayout(text, lineStart, i);
        else if (next + overhang > m_width + Edge)
            fits = false;
        else if (next + overhang >= m_width - Edge)
            fits = fitsByLayout(text, lineStart, i);
        else
            fits = true;
        if (fits) {
            lineWidth = next;
            continue;
        }
        starts.push_back(int(wordStart));
        lineStart = wordStart;
        lineWidth = alone;
        if (lineWidth + std::max(w.overhang, m_anyOverhang) + Edge >= m_width)
            return std::nullopt;
    }
    return starts;
}
