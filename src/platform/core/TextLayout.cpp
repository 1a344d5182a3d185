// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/TextLayout.h"

// Prepares text for drawing: one function takes the '&' markers out of a caption and notes which
// characters they underline, the other cuts text into measured lines. layoutLines splits at line
// ends and hands each non-empty paragraph to breakParagraph when wrapping is on; both append to
// the same vector, in text order. Lines are stored as offsets into the text passed in, and widths
// come from the caller's widthOf.
PrefixedText stripPrefixes(const QString& caption)
{
    PrefixedText out;
    out.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            ++i;
            // A single '&' at the very end marks nothing and is dropped; the check must come
            // before the at(i) below.
            if (i == caption.size())
                break;
            // Positions count in the stripped text: "Save &As" gives "Save As" with 5 noted, while
            // "A&&B" gives "A&B" with none.
            if (caption.at(i) != QLatin1Char('&'))
                out.underlined.push_back(out.text.size());
        }
        out.text.append(caption.at(i));
    }
    return out;
}

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

void breakParagraph(QStringView text, qsizetype begin, qsizetype end,
                    const std::function<int(QStringView)>& widthOf, int maxWidth,
                    std::vector<TextLine>& lines)
{
    auto skipBlanks = [&](qsizetype i) {
        while (i < end && isBlank(text[i]))
            ++i;
        return i;
    };
    auto skipWord = [&](qsizetype i) {
        while (i < end && !isBlank(text[i]))
            ++i;
        return i;
    };
    qsizetype pos = begin;
    do {
        const qsizetype lineStart = pos;
        // The first word is taken without measuring, so a word wider than maxWidth gets a line of
        // its own and the loop still advances.
        qsizetype lineEnd = skipWord(skipBlanks(pos));
        for (;;) {
            const qsizetype wordStart = skipBlanks(lineEnd);
            if (wordStart == end)
                break;
            const qsizetype wordEnd = skipWord(wordStart);
            // Measures the whole line so far, inner blanks included. At one unit a character and
            // maxWidth 7, "aa bb cccc" breaks into "aa bb" and "cccc".
            if (widthOf(text.sliced(lineStart, wordEnd - lineStart)) > maxWidth)
                break;
            lineEnd = wordEnd;
        }
        const QStringView line = text.sliced(lineStart, lineEnd - lineStart);
        lines.push_back({lineStart, line.size(), widthOf(line)});
        // Blanks at a break belong to neither line.
        pos = skipBlanks(lineEnd);
    } while (pos < end);
}

} // namespace

std::vector<TextLine> layoutLines(QStringView text, const std::function<int(QStringView)>& widthOf,
                                  int maxWidth, bool wordBreak)
{
    std::vector<TextLine> lines;
    qsizetype begin = 0;
    for (;;) {
        qsizetype end = begin;
        while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
            ++end;
        // An empty paragraph takes the other branch and still yields a line of length 0, so blank
        // lines keep their place.
        if (wordBreak && end > begin) {
            breakParagraph(text, begin, end, widthOf, maxWidth, lines);
        } else {
            const QStringView line = text.sliced(begin, end - begin);
            lines.push_back({begin, line.size(), widthOf(line)});
        }
        // Tested before stepping over the line end, so "a\n" gives two lines, the second empty,
        // and empty text gives one.
        if (end == text.size())
            break;
        begin = end + 1;
        // "\r\n" counts as one line end, but "\n\r" as two.
        if (text[end] == QLatin1Char('\r') && begin < text.size() && text[begin] == QLatin1Char('\n'))
            ++begin;
    }
    return lines;
}
