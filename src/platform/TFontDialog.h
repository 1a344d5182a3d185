// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TFont.h"

class QWidget;

// The old library's font chooser: name, size in points, style and colour.
// Qt's chooser has no colour, so a list of the sixteen basic colours is
// added beside its effects; a colour outside the list is kept as "Custom",
// and the sample shows the colour. Another family keeps the style where the
// family has it; sizes outside MinSize..MaxSize can't be chosen.
class TFontDialog {
public:
    TFont Font;

    // The sizes in points that can be chosen.
    static constexpr int MinSize = 4;
    static constexpr int MaxSize = 144;

    // Shows the chooser modally, seeded with Font. True when the user
    // pressed OK; Font then holds the choice.
    bool Execute(QWidget* owner);
};
