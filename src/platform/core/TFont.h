// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"

#include <QFont>
#include <QString>
#include <cstdint>

enum TFontStyle : std::uint8_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};
using TFontStyles = std::uint8_t; // a set of TFontStyle bits

enum TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

// The old library's font object as a value: the height in pixels (negative:
// the character height without internal leading; positive: the cell
// height) and the size in points are two views of one value at 96 dots per
// inch, so setting one sets the other.
class TFont {
public:
    static constexpr int PixelsPerInch = 96;

    TColor color() const { return m_color; }
    void setColor(TColor c) { m_color = c; }

    int height() const { return m_height; }
    void setHeight(int h) { m_height = h; }

    int size() const;
    void setSize(int points);

    QString name() const { return m_name; }
    void setName(const QString& n) { m_name = n; }

    TFontStyles style() const { return m_style; }
    void setStyle(TFontStyles s) { m_style = TFontStyles(s & 0x0F); }

    TFontPitch pitch() const { return m_pitch; }
    void setPitch(TFontPitch p) { m_pitch = p; }

    // The Qt font that draws like this one on a 96 dpi screen.
    QFont toQFont() const;

    bool operator==(const TFont&) const = default;

private:
    TColor m_color = clWindowText;
    int m_height = -13;
    QString m_name = QStringLiteral("System");
    TFontStyles m_style = 0;
    TFontPitch m_pitch = fpDefault;
};

// Arial at a pixel height in a colour: the face the program's windows use.
TFont arialFont(int height, TColor color);
