// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

// The name of the desktop entry, the metainfo and the icon.
inline constexpr char AppId[] = "org.pinnote.PinNote";

// Ties the program's windows to their desktop entry; before the first
// window is made. Needs the application object.
void applyDesktopIdentity();

// Gives every window, those open and those to come, the icon that is linked
// into the program. The window system is sent all its pictures, once for
// each open window.
void applyWindowIcon();
