// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/FontConfigWarmUp.h"

#include <csignal>
#include <dlfcn.h>
#include <pthread.h>
#include <system_error>

FontConfigWarmUp::FontConfigWarmUp()
{
    if (std::thread::hardware_concurrency() < 2)
        return;
    // Taken from the fontconfig library that Qt's GUI library brought in,
    // if it did: linked to the program itself, it would be one more
    // library that each of start-up's symbol lookups passes.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return;
    try {
        m_thread = std::thread([init] {
            // No signal of the program's is handled here.
            sigset_t all;
            sigfillset(&all);
            pthread_sigmask(SIG_BLOCK, &all, nullptr);
            init();
        });
    } catch (const std::system_error&) {
    }
}

FontConfigWarmUp::~FontConfigWarmUp() { wait(); }

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
