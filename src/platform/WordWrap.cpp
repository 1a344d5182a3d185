// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/WordWrap.h"

#include <QTextLayout>
#include <algorithm>
#include <array>

namespace {

// How near to a decision's edge the sums may come before Qt's layout of
// the line decides instead: they add up the very advances Qt adds, so
// this only covers shaping that reaches across a space.
constexpr qreal Edge = 0.25;

// So many words are kept with their widths before they are measured anew.
constexpr qsizetype KeptWords = 32768;

// Characters between which Qt's line breaking finds no place to break, in
// any order, and after which it finds one only past spaces. '!' and '?'
// let a line break after them before a letter, and are plain only where
// closing punctuation, a quote or a space follows.
constexpr std::array<bool, 256> plainTable()
{
    std::array<bool, 256> t{};
    for (int c = 'a'; c <= 'z'; ++c)
        t[std::size_t(c)] = t[std::size_t(c - 'a' + 'A')] = true;
    for (int c = '0'; c <= '9'; ++c)
        t[std::size_t(c)] = true;
    for (char c : {' ', '.', ',', ';', ':', '\'', '"', '&', '*', '@', '#', '_', '^', '`', '!', '?'})
        t[std::size_t(c)] = true;
    for (int c = 0xC0; c <= 0xFF; ++c)
        t[std::size_t(c)] = c != 0xD7 && c != 0xF7;
    return t;
}
constexpr std::array<bool, 256> Plain = plainTable();

bool exclaims(char16_t c) { return c == u'!' || c == u'?'; }
bool separates(char16_t c) { return c == u'.' || c == u',' || c == u';' || c == u':'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isLetter(char16_t c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z' ? true : c >= 0xC0; }
bool closesAfterExclaiming(char16_t c)
{
    return c == u' ' || c == u'!' || c == u'?' || c == u'.' || c == u',' || c == u';' || c == u':' || c == u'\''
        || c == u'"';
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
    const qsizetype n = text.size();
    char16_t lastNonSpace = 0;
    for (qsizetype i = 0; i < n; lastNonSpace = text[i] == u' ' ? lastNonSpace : text[i].unicode(), ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0xFF || !Plain[c])
            return false;
        if (exclaims(c) && i + 1 < n && !closesAfterExclaiming(text[i + 1].unicode()))
            return false;
        // Qt's line breaking lets a number begin a line after these, but
        // not where a digit before them makes them part of the number
        // (which it does not see at a paragraph's first character)...
        if (separates(c) && i + 1 < n && isDigit(text[i + 1].unicode()) && (i < 2 || !isDigit(text[i - 1].unicode())))
            return false;
        // ...and after spaces it breaks before a number only where a
        // letter came before them, and never before these.
        if (i > 0 && text[i - 1] == u' ' && isDigit(c) && lastNonSpace && !isLetter(lastNonSpace))
            return false;
        if (i > 0 && text[i - 1] == u' ' && (exclaims(c) || separates(c)))
            return false;
    }
    return true;
}

const WordWrap::Word& WordWrap::word(QStringView text)
{
    const QString key = QString::fromRawData(text.data(), text.size());
    if (const auto it = m_words.constFind(key); it != m_words.constEnd())
        return *it;
    if (m_words.size() >= KeptWords)
        m_words.clear();
    // Measured with the spaces around it, so that the kerning with them
    // counts where Qt's layout counts it.
    const QString bare = text.toString();
    const QString spaced = QLatin1Char(' ') + bare + QLatin1Char(' ');
    Word w;
    w.afterSpace = m_metrics.horizontalAdvance(spaced) - m_space;
    w.alone = m_metrics.horizontalAdvance(spaced.sliced(1)) - m_space;
    w.kernToSpace = w.alone - m_metrics.horizontalAdvance(bare);
    w.overhang = mayEndInLigature(text) ? -1 : std::max<qreal>(0, -m_metrics.rightBearing(text.back()));
    return *m_words.insert(bare, w);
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
            if (lineWidth + m_anyOverhang + Edge >= m_width)
                return std::nullopt;
            lineEmpty = false;
            continue;
        }
        const qreal next = lineWidth + wide;
        // As Qt decides: past the edge the word goes to the next line, and
        // near it the last glyph's overhang counts, measured only where
        // the font's largest overhang could reach past the edge.
        bool fits;
        if (next > m_width + Edge)
            fits = false;
        else if (next >= m_width - Edge)
            fits = fitsByLayout(text, lineStart, i);
        else if (next + m_anyOverhang <= m_width - Edge)
            fits = true;
        else if (next + m_anyOverhang < m_width + Edge)
            fits = fitsByLayout(text, lineStart, i);
        else if (w.overhang < 0 || (next + w.overhang >= m_width - Edge && next + w.overhang <= m_width + Edge))
            fits = fitsByLayout(text, lineStart, i);
        else
            fits = next + w.overhang < m_width;
        if (fits) {
            lineWidth = next;
            continue;
        }
        starts.push_back(int(wordStart));
        lineStart = wordStart;
        lineWidth = alone;
        if (lineWidth + m_anyOverhang + Edge >= m_width)
            return std::nullopt;
    }
    return starts;
}
