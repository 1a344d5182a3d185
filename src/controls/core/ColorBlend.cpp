// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/core/ColorBlend.h"

#include "platform/core/MulDiv.h"

#include <cstdint>
#include <cstdlib>

namespace {

int channel(TColor c, int byte) { return (c >> (8 * byte)) & 0xFF; }

TColor pack(int r, int g, int b) { return rgbToColor(r & 0xFF, g & 0xFF, b & 0xFF); }

} // namespace

TColor ColorToRGB(TColor color)
{
    const QRgb rgb = colorToRgb(color);
    return rgbToColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

int BlendChannel(int a, int b, int p)
{
    // Within the stated ranges the product stays between -25500 and 25500 and fits 16 bits. From
    // 200 toward 255 at 50 %, 2750 / 100 adds 27 and gives 227.
    const auto product = std::int16_t((b - a) * p);
    return a + product / 100;
}

TColor BlendRGB(TColor rgb, int percent)
{
    const int target = percent > 0 ? 255 : 0;
    const int p = std::abs(percent);
    return pack(BlendChannel(channel(rgb, 0), target, p), BlendChannel(channel(rgb, 1), target, p),
                BlendChannel(channel(rgb, 2), target, p));
}

TColor BlendColor(TColor color, int percent) { return BlendRGB(ColorToRGB(color), percent); }

TColor InterpolateRGB(TColor a, TColor b, int n, int i)
{
    auto step = [&](int byte) {
        const int from = channel(a, byte);
        // Step 0 gives a and step n - 1 gives b, so n = 1 would leave a zero divisor. From 0 to
        // 255 with n = 3, step 1 is 127.5, rounded to 128.
        return from + MulDiv(i, channel(b, byte) - from, n - 1);
    };
    return pack(step(0), step(1), step(2));
}
