#pragma once

#include <functional>

// Calls the handler on the GUI thread when the session ends: SIGTERM,
// SIGHUP or SIGINT (after which the application quits), or the desktop
// session asking its programs to save their data.
void installSessionEndHandler(std::function<void()> handler);
