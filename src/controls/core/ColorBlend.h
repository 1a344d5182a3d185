// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"

// Integer colour arithmetic of the LED controls: the rim's light and shade,
// the disabled caption and the grayed LED.

// The RGB value of a colour as a TColor: system colours through their
// table at this moment, RGB colours as they are.
TColor ColorToRGB(TColor color);

// A + (B - A) * P / 100, the product taken as a signed 16-bit value and the
// quotient truncated toward zero. A in 0..255, B 0 or 255, P 0..100.
int BlendChannel(int a, int b, int p);

// Each of red, green and blue moved |percent| % of the way toward white for
// a positive percent, toward black otherwise; 0 leaves the colour as it is.
// The top byte of the result is 0.
TColor BlendRGB(TColor rgb, int percent);

// BlendRGB of the colour resolved to RGB (system colours through their
// table at this moment).
TColor BlendColor(TColor color, int percent);

// The colour i steps of n - 1 on the way from a to b, each channel rounded
// through MulDiv (halves away from zero). n is at least 2.
TColor InterpolateRGB(TColor a, TColor b, int n, int i);
