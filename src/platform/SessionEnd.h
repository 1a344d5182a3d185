// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <functional>

// Calls the handler on the GUI thread when the session ends and the program
// with it: SIGTERM, SIGHUP or SIGINT, the session manager's last word (a
// quit that closes every window), and the process ending through exit()
// while the window still exists, as Qt's X11 plugin does when the
// connection breaks. Each time the handler is final: the program ends
// right after it, whatever is still open, and asks no one. The handler is
// also called, not final, when the desktop session asks its programs to
// save before it ends; it returns whether everything was saved, which the
// session manager is told.
void installSessionEndHandler(std::function<bool(bool final)> handler);

// Stops calling the handler (before what it refers to goes).
void removeSessionEndHandler();
