// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

class QPalette;

// 0x00BBGGRR, red in the low byte. A negative value v names system colour
// number -v - 1, resolved to RGB only when something is drawn.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clMaroon = 0x00000080;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clOlive = 0x00008080;
constexpr TColor clNavy = 0x00800000;
constexpr TColor clPurple = 0x00800080;
constexpr TColor clTeal = 0x00808000;
constexpr TColor clGray = 0x00808080;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clLime = 0x0000FF00;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clFuchsia = 0x00FF00FF;
constexpr TColor clAqua = 0x00FFFF00;
constexpr TColor clWhite = 0x00FFFFFF;

// System colours: -(index + 1).
constexpr TColor clScrollBar = -1;
constexpr TColor clBackground = -2;
constexpr TColor clActiveCaption = -3;
constexpr TColor clInactiveCaption = -4;
constexpr TColor clMenu = -5;
constexpr TColor clWindow = -6;
constexpr TColor clWindowFrame = -7;
constexpr TColor clMenuText = -8;
constexpr TColor clWindowText = -9;
constexpr TColor clCaptionText = -10;
constexpr TColor clActiveBorder = -11;
constexpr TColor clInactiveBorder = -12;
constexpr TColor clAppWorkSpace = -13;
constexpr TColor clHighlight = -14;
constexpr TColor clHighlightText = -15;
constexpr TColor clBtnFace = -16;
constexpr TColor clBtnShadow = -17;
constexpr TColor clGrayText = -18;
constexpr TColor clBtnText = -19;
constexpr TColor clInactiveCaptionText = -20;
constexpr TColor clBtnHighlight = -21;
constexpr TColor cl3DDkShadow = -22;
constexpr TColor cl3DLight = -23;
constexpr TColor clInfoText = -24;
constexpr TColor clInfoBk = -25;

constexpr int SysColorCount = 25;

// The RGB value of a colour: system colours through the table below.
// Out-of-range system colour numbers resolve to black.
QRgb colorToRgb(TColor color);
QColor toQColor(TColor color);
constexpr TColor rgbToColor(int r, int g, int b)
{
    return TColor((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

// The system colour table. It starts from the classic desktop colours; the
// roles that the desktop's palette also has (window, button, highlight,
// tool tip, ...) follow that palette once it is given.
QRgb sysColor(int index);
void setSysColor(int index, QRgb rgb);
void resetSysColors();
void takeSysColorsFromPalette(const QPalette& palette);

// Legibility of text. The contrast ratio of two colours as the web's
// accessibility guidelines measure it, from 1 (the same) to 21 (black on
// white); text needs MinTextContrast.
constexpr double MinTextContrast = 4.5;
double contrastRatio(QRgb a, QRgb b);

// The system text colour made for a system background colour (button text
// on a button face, highlighted text on highlight, caption text on the
// active caption ...); clWindowText for any other colour.
TColor matchingTextColor(TColor background);

// The colour to draw text of colour ink in on background. A pair of fixed
// colours stays as designed. Where either follows the palette: ink itself
// where it reads there; otherwise the background's matching text colour,
// or the palette's window or button text, whichever reads first; otherwise
// black or white, whichever reads better (one of them always does).
TColor readableTextColor(TColor ink, TColor background);
