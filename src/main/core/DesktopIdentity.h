#pragma once

// The name of the desktop entry, the metainfo and the icon.
inline constexpr char AppId[] = "org.pinnote.PinNote";

// Ties the program's windows to its desktop entry and gives them the icon
// that is linked into the program. Needs the application object.
void applyDesktopIdentity();
