// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

// What DrawText shows of a caption: an ampersand marks the next character
// as the accelerator (drawn underlined, the ampersand not drawn), and a
// doubled ampersand shows one.
struct PrefixedText {
    QString text;
    std::vector<qsizetype> underlined; // indices into text
};
PrefixedText stripPrefixes(const QString& caption);

struct TextLine {
    qsizetype start = 0;
    qsizetype length = 0;
    int width = 0;
};

// The lines of a text: a new line after each line break (CR LF, LF or CR),
// and with wordBreak also before a word that would end past maxWidth. The
// blanks at a break are dropped; a line always keeps its first word, even
// one wider than maxWidth. widthOf measures a piece of the text.
std::vector<TextLine> layoutLines(QStringView text, const std::function<int(QStringView)>& widthOf,
                                  int maxWidth, bool wordBreak);
