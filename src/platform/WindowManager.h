// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QString>

class QWidget;

// The name the desktop's window manager gives itself (_NET_WM_NAME of its
// _NET_SUPPORTING_WM_CHECK window); empty without an X11 window manager.
QString windowManagerName();

// Asks the window manager for no minimise box and no minimising for a top-
// level window, before it is first shown. Qt's window flags say so in the
// Motif hints, which most window managers follow. Openbox takes the box and
// the action away only by the window's type: there the window is given a
// type that it never minimises, which changes nothing else of what it draws
// (its title bar, close box and window menu stay, and it is still a
// transient of its owner).
void refuseMinimise(QWidget* window);
