// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the given outer size (frame included) lies centred on
// the screen, as the old platform placed it: half the spare room on each
// side, rounded down.
QPoint centredOrigin(const QRect& screen, const QSize& outer);

// Centres a top-level window with its window-manager frame on its screen.
// Call before showing it. The frame is known only once the window manager
// has framed the window: until then the frame last seen on this desktop
// stands in (none at first), and at the first exposure the window moves to
// where its real frame is centred.
void centerOnScreen(QWidget* window);
