// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TCanvas.h"

#include <functional>

// Composes a picture in an off-screen bitmap of width x height and copies
// it onto the target at (0, 0) in one step, so it appears without flicker.
// When the graphics system has no bitmap to give (EOutOfResources, raised
// anywhere on that way) the picture is drawn straight onto the target
// instead. Other failures pass on; the bitmap is freed either way.
void paintBuffered(TCanvas& target, int width, int height,
                   const std::function<void(TCanvas&)>& draw);
