// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <thread>

// Reads the system's font configuration on a second thread while the
// application connects to the display and sets itself up, which mostly
// waits on the display server: the first text the window lays out would
// otherwise wait for the configuration's files (a third of the CPU of a
// start). Qt then finds the configuration read. wait() must come before
// anything asks for a font: Qt would read the configuration a second time
// alongside. On one core, or where no thread can be made, the start is
// what it was.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void wait();

private:
    std::thread m_thread;
};
