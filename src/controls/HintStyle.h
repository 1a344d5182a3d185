// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"
#include "platform/core/TFont.h"

#include <cstdint>
#include <optional>

// Which font and colours a balloon hint takes (see Balloon.h).
enum THintStyle : std::uint8_t { hsDefault, hsCustom, hsSystem };

// Module start, before any window exists: finds out which of the
// desktop's services the hints can use and builds the default hint font.
void initHintStyleModule();

// "MS Sans Serif", 8 pt; the font's other attributes are the defaults.
const TFont& DefaultHintFont();

// hsSystem and boUseRegions fall back to hsDefault and boDefault without
// these.
bool SystemHintStyleAvailable();
bool WindowShapesAvailable();
// Tests try shaped windows on a platform that has none.
void setWindowShapesAvailable(bool available);

// The desktop's tool-tip look; its font rescaled for a screen of
// pixelsPerInch (a cell height: -11 at 96 becomes 14).
struct SystemHintStyle {
    std::optional<TFont> Font; // none: keep the font there is
    TColor InfoText = clBlack;
    TColor InfoBk = clWhite;
};
SystemHintStyle GetSystemHintStyle(int pixelsPerInch);
