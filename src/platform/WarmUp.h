// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <functional>
#include <thread>

// A piece of start-up's set-up done on a second thread while the main
// thread waits on the display server or builds the window, so that the
// first picture comes sooner. Each piece fills a library's own cache,
// which the main thread then finds filled; wait() must come before the
// main thread would fill it itself, or the work is done twice. On one core,
// or where no thread can be made, nothing is done here and the start is
// what it was.
class WarmUp {
public:
    // The system's font configuration (its files and caches, a third of a
    // start's CPU): before the application connects to the display, and
    // waited for before anything asks for a font.
    static WarmUp fontConfiguration();
    // What the pointer's first cursor asks of the display server (its
    // RENDER and XFIXES versions, the cursor theme and size): one round trip
    // after another while the window shows. After the application
    // connected, waited for before the first window shows.
    static WarmUp pointerCursor();

    // Any other task, on a core of its own: off the one the calling
    // thread runs on.
    explicit WarmUp(std::function<void()> task);
    WarmUp() = default;
    WarmUp(WarmUp&&) = default;
    WarmUp& operator=(WarmUp&&) = delete;
    ~WarmUp();

    void wait();

private:
    std::thread m_thread;
};
