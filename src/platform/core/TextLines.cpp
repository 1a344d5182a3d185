// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/TextLines.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>

QString capLine(const QString& line)
{
    // size() counts UTF-16 units, and a line never has more characters than units, so 255 units or
    // fewer need no walk.
    if (line.size() <= MaxLineLength)
        return line;
    // Turns a count of characters into a count of units. A surrogate pair adds 2 and a lone
    // surrogate 1, so 255 pairs keep 510 units.
    qsizetype units = 0;
    for (int chars = 0; chars < MaxLineLength && units < line.size(); ++chars)
        units += (line.at(units).isHighSurrogate() && units + 1 < line.size()
                  && line.at(units + 1).isLowSurrogate())
                     ? 2
                     : 1;
    return line.left(units);
}

bool isValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Eight plain ASCII bytes at a time: most notes are nothing else.
        if (n - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, sizeof word);
            // The mask tests the top bit of each of the eight bytes at once. It is the same for
            // every byte, so byte order does not matter.
            if ((word & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned char lo = 0x80, hi = 0xBF; // bounds of the second byte
        // C0 and C1 could only start overlong forms, 80 to BF only continue a character, and F5
        // upwards would pass U+10FFFF. They all fall to the last branch.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0; // no overlong forms
            else if (c == 0xED)
                hi = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F; // nothing above U+10FFFF
        } else {
            return false;
        }
        // The character needs extra + 1 bytes. With E2 as the last byte but one, 2 <= 2 refuses it
        // before p[i + 2] is touched.
        if (n - i <= extra)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= extra; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    // 0x80..0x9F; the five unassigned bytes keep their own code points.
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    QString s;
    s.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Outside the table a byte is its own code point: 0xE9 gives U+00E9, while 0x80 takes
        // high[0], U+20AC. The cast above matters because a signed char would make 0x80 negative.
        s.append(QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b)));
    }
    return s;
}
