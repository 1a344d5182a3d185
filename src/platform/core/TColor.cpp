// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/TColor.h"

#include <QPalette>
#include <array>
#include <cmath>

namespace {

// Turns TColor values into RGB and chooses text colours that can be read on a given background. A
// negative colour goes through indexOf to an entry of one table shared by the whole process, and
// any other colour is unpacked from its bytes. The setters change that table, so the same TColor
// can give another RGB, and another answer about legibility, after a palette change. The rows here
// stand in index order, row i serving colour -(i + 1), so they can't be reordered on their own.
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

// The working copy that lookups read; classicColors itself stays unchanged so that a reset has
// something to restore.
std::array<QRgb, SysColorCount> table = classicColors;

// -(c + 1) rather than -c - 1: the latter overflows for the most negative value.
int indexOf(TColor c) { return -(c + 1); }

} // namespace

QRgb sysColor(int index)
{
    // The first number past the system colours, -26, arrives here as index 25 and gives black
    // instead of a read beyond the table.
    if (index < 0 || index >= SysColorCount)
        return qRgb(0, 0, 0);
    return table[std::size_t(index)];
}

void setSysColor(int index, QRgb rgb)
{
    // An index outside the table is ignored. The alpha byte is forced to opaque, as qRgb does for
    // the classic rows.
    if (index >= 0 && index < SysColorCount)
        table[std::size_t(index)] = rgb | 0xFF000000u;
}

void resetSysColors() { table = classicColors; }

void takeSysColorsFromPalette(const QPalette& p)
{
    // clBackground gets no value from the palette below, so without the reset it would keep
    // whatever an earlier setSysColor left there.
    resetSysColors();
    auto set = [](TColor c, const QColor& q) { setSysColor(indexOf(c), q.rgb()); };
    // The palette has no title bars, borders or menus: the active title
    // bar takes the highlight, as desktops colour it, and borders, menus
    // and work space the nearest faces.
    set(clActiveCaption, p.color(QPalette::Active, QPalette::Highlight));
    set(clCaptionText, p.color(QPalette::Active, QPalette::HighlightedText));
    set(clInactiveCaption, p.color(QPalette::Active, QPalette::Mid));
    set(clInactiveCaptionText, p.color(QPalette::Active, QPalette::Button));
    set(clActiveBorder, p.color(QPalette::Active, QPalette::Button));
    set(clInactiveBorder, p.color(QPalette::Active, QPalette::Button));
    set(clScrollBar, p.color(QPalette::Active, QPalette::Button));
    set(clMenu, p.color(QPalette::Active, QPalette::Window));
    set(clMenuText, p.color(QPalette::Active, QPalette::WindowText));
    set(clAppWorkSpace, p.color(QPalette::Active, QPalette::Dark));
    set(clWindowFrame, p.color(QPalette::Active, QPalette::Shadow));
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
    // Red is the low byte here but the third byte of a QRgb, so the channels are swapped: clNavy,
    // 0x00800000, becomes blue 128. Bits above the third byte are dropped.
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QColor toQColor(TColor color) { return QColor::fromRgb(colorToRgb(color)); }

namespace {

double luminance(QRgb c)
{
    // Undoes the sRGB gamma, since luminance adds up linear light: a channel at 128 counts for
    // about 0.22, not 0.5.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so the result runs from 0 for black to 1 for white.
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

bool reads(TColor ink, TColor background)
{
    return contrastRatio(colorToRgb(ink), colorToRgb(background)) >= MinTextContrast;
}

} // namespace

double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter. The 0.05 keeps
    // the divisor above zero for black and gives 1.05 / 0.05 = 21 for black and white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor matchingTextColor(TColor background)
{
    // Matches the colour's number, not its RGB: clSilver gets clWindowText even while clBtnFace
    // has the same grey.
    switch (background) {
    case clBtnFace:
    case clBtnHighlight:
    case cl3DLight:
    case clScrollBar:
    case clActiveBorder:
    case clInactiveBorder: return clBtnText;
    case clActiveCaption: return clCaptionText;
    case clInactiveCaption: return clInactiveCaptionText;
    case clHighlight: return clHighlightText;
    case clMenu: return clMenuText;
    case clInfoBk: return clInfoText;
    default: return clWindowText;
    }
}

TColor readableTextColor(TColor ink, TColor background)
{
    if ((ink >= 0 && background >= 0) || reads(ink, background))
        return ink;
    // With the classic table, clGrayText on clBtnFace has a ratio of about 2.2 and fails, so
    // clBtnText is tried and returned at about 11.5.
    for (const TColor text : {matchingTextColor(background), clWindowText, clBtnText})
        if (reads(text, background))
            return text;
    // The two ratios multiply to 21, so the larger is at least about 4.58, just above
    // MinTextContrast. Raising that constant past this would break the guarantee. A tie goes to
    // black.
    const QRgb back = colorToRgb(background);
    return contrastRatio(qRgb(0, 0, 0), back) >= contrastRatio(qRgb(255, 255, 255), back) ? clBlack : clWhite;
}
