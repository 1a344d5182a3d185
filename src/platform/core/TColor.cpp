// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/TColor.h"

#include <QPalette>
#include <array>

namespace {

constexpr std::array<QRgb, SysColorCount> classicColors = {
    qRgb(192, 192, 192), // scroll bar
    qRgb(0, 128, 128),   // desktop
    qRgb(0, 0, 128),     // active caption
    qRgb(128, 128, 128), // inactive caption
    qRgb(192, 192, 192), // menu
    qRgb(255, 255, 255), // window
    qRgb(0, 0, 0),       // window frame
    qRgb(0, 0, 0),       // menu text
    qRgb(0, 0, 0),       // window text
    qRgb(255, 255, 255), // caption text
    qRgb(192, 192, 192), // active border
    qRgb(192, 192, 192), // inactive border
    qRgb(128, 128, 128), // application work space
    qRgb(0, 0, 128),     // highlight
    qRgb(255, 255, 255), // highlight text
    qRgb(192, 192, 192), // button face
    qRgb(128, 128, 128), // button shadow
    qRgb(128, 128, 128), // grey text
    qRgb(0, 0, 0),       // button text
    qRgb(192, 192, 192), // inactive caption text
    qRgb(255, 255, 255), // button highlight
    qRgb(0, 0, 0),       // 3D dark shadow
    qRgb(223, 223, 223), // 3D light
    qRgb(0, 0, 0),       // info text
    qRgb(255, 255, 225), // info background
};

std::array<QRgb, SysColorCount> table = classicColors;

// -(c + 1) rather than -c - 1: the latter overflows for the most negative value.
int indexOf(TColor c) { return -(c + 1); }

} // namespace

QRgb sysColor(int index)
{
    if (index < 0 || index >= SysColorCount)
        return qRgb(0, 0, 0);
    return table[std::size_t(index)];
}

void setSysColor(int index, QRgb rgb)
{
    if (index >= 0 && index < SysColorCount)
        table[std::size_t(index)] = rgb | 0xFF000000u;
}

void resetSysColors() { table = classicColors; }

void takeSysColorsFromPalette(const QPalette& p)
{
    resetSysColors();
    auto set = [](TColor c, const QColor& q) { setSysColor(indexOf(c), q.rgb()); };
    set(clWindow, p.color(QPalette::Active, QPalette::Base));
    set(clWindowText, p.color(QPalette::Active, QPalette::Text));
    set(clBtnFace, p.color(QPalette::Active, QPalette::Button));
    set(clBtnText, p.color(QPalette::Active, QPalette::ButtonText));
    set(clBtnShadow, p.color(QPalette::Active, QPalette::Dark));
    set(clBtnHighlight, p.color(QPalette::Active, QPalette::Light));
    set(cl3DDkShadow, p.color(QPalette::Active, QPalette::Shadow));
    set(cl3DLight, p.color(QPalette::Active, QPalette::Midlight));
    set(clHighlight, p.color(QPalette::Active, QPalette::Highlight));
    set(clHighlightText, p.color(QPalette::Active, QPalette::HighlightedText));
    set(clGrayText, p.color(QPalette::Disabled, QPalette::Text));
    set(clInfoText, p.color(QPalette::Active, QPalette::ToolTipText));
    set(clInfoBk, p.color(QPalette::Active, QPalette::ToolTipBase));
}

QRgb colorToRgb(TColor color)
{
    if (color < 0)
        return sysColor(indexOf(color));
    const auto c = std::uint32_t(color);
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QColor toQColor(TColor color) { return QColor::fromRgb(colorToRgb(color)); }
