// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TCanvas.h"
#include "platform/core/TColor.h"
#include "platform/core/TRect.h"

#include <QString>
#include <cstdint>

enum TLEDShape : std::uint8_t { shCircle = 0, shSquare = 1 };

// What the drawing needs to know of an LED control.
struct LEDToggleView {
    int Width = 0;
    int Height = 0;
    QString Caption;
    bool Focused = false;
    bool Enabled = true;
};

// The LED's box in a control of the given height: 13 x 13 pixels at x = 1,
// vertically centred (a control lower than 12 pixels clips it at the top).
constexpr TRect ledBox(int height)
{
    const int top = height / 2 - 6;
    return {1, top, 14, top + 13};
}

// The whole control onto the canvas: the background in the canvas brush,
// the caption from x = 18 on, wrapped and vertically centred, in the canvas
// font (lightened by half while disabled, unless ignoreEnabled), the focus
// rectangle around it, and the LED in ledColor with its raised rim.
void DrawLEDToggle(TLEDShape shape, const LEDToggleView& control, TCanvas& canvas,
                   bool ignoreEnabled, TColor ledColor);

// The two-tone rim in the box with the canvas pen: the lower-right half (the
// right and bottom edge of a square) in shadow, the upper-left in highlight.
void DrawLEDBevel(TLEDShape shape, TCanvas& canvas, const TRect& box, TColor highlight,
                  TColor shadow);
