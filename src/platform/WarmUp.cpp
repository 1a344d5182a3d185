// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/WarmUp.h"

#include <QGuiApplication>

#include <csignal>
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <system_error>

namespace {
// A function of a library that Qt has loaded already, if it has: linked to
// the program itself, each library would be one more that every symbol
// lookup at start-up passes. The handle is kept while the task runs.
struct Loaded {
    explicit Loaded(const char* library) : handle(dlopen(library, RTLD_LAZY | RTLD_NOLOAD)) {}
    ~Loaded()
    {
        if (handle)
            dlclose(handle);
    }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    template <typename F> F function(const char* name) const
    {
        return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
    }
    void* handle;
};
} // namespace

WarmUp::WarmUp(std::function<void()> task)
{
    // The cores this process may run on, not the machine's: a program held
    // to one core gains nothing from a second thread but its switches.
    cpu_set_t cores;
    const bool known = sched_getaffinity(0, sizeof cores, &cores) == 0;
    if ((known ? CPU_COUNT(&cores) : int(std::thread::hardware_concurrency())) < 2)
        return;
    // The scheduler tends to start a new thread on its maker's core, where
    // the two then take turns while other cores idle: the main thread lost
    // 4 to 8 ms of start-up that way, waiting to run. The new thread leaves
    // that core out; one other is left at least.
    const int here = sched_getcpu();
    const bool away = known && here >= 0 && here < CPU_SETSIZE;
    if (away)
        CPU_CLR(here, &cores);
    try {
        m_thread = std::thread([task = std::move(task), away, cores] {
            if (away)
                sched_setaffinity(0, sizeof cores, &cores);
            // No signal of the program's is handled here.
            sigset_t all;
            sigfillset(&all);
            pthread_sigmask(SIG_BLOCK, &all, nullptr);
            task();
        });
    } catch (const std::system_error&) {
    }
}

WarmUp::~WarmUp() { wait(); }

void WarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

WarmUp WarmUp::fontConfiguration()
{
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return {};
    return WarmUp([init] { init(); });
}

WarmUp WarmUp::pointerCursor()
{
    // Only on X11, where Qt takes its cursors from libXcursor; the display
    // is Xlib's, made thread-safe by Qt before it opened it.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return {};
    return WarmUp([display] {
        // libXfixes comes with libXcursor: its functions are found through
        // the one handle, and a lookup by name passes every library loaded.
        const Loaded cursors("libXcursor.so.1");
        using DefaultSize = int (*)(Display*);
        using QueryExtension = int (*)(Display*, int*, int*);
        // Both keep what they learn per display, and the cursor's load
        // asks for both.
        if (const auto size = cursors.function<DefaultSize>("XcursorGetDefaultSize"))
            size(display);
        if (const auto query = cursors.function<QueryExtension>("XFixesQueryExtension")) {
            int events = 0;
            int errors = 0;
            query(display, &events, &errors);
        }
    });
}
