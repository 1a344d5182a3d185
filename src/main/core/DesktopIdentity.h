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
