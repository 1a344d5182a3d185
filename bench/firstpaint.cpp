// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// firstpaint PROGRAM [ARGS...]: starts the program and prints its pid and
// the milliseconds from launch to the first drawing into one of its
// top-level windows, seen through the X DAMAGE extension. Only a window that
// names the program's pid (_NET_WM_PID) counts: the window manager's frame
// around it, drawn as soon as the window is mapped and before the program
// has painted anything, is a top-level window too. The program keeps
// running. A third figure is the CPU time the program (all its threads)
// had used by then, in milliseconds: steadier than the wall clock on a busy machine.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <fcntl.h>
#include <unistd.h>

// The process's CPU clock counts every thread, also those that have ended
// by now: summing the live threads' figures would leave out a helper that
// finished before the first paint.
static double cpuMs(pid_t pid)
{
    clockid_t clock;
    timespec t {};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0)
        return 0;
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: firstpaint PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "firstpaint: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "firstpaint: no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    xcb_intern_atom_reply_t* pidAtom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr);
    if (!pidAtom) {
        std::fprintf(stderr, "firstpaint: no _NET_WM_PID atom\n");
        return 1;
    }
    const xcb_atom_t netWmPid = pidAtom->atom;
    std::free(pidAtom);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program must not hold our output open once we are done.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const uint8_t type = e->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            auto* cn = reinterpret_cast<xcb_create_notify_event_t*>(e);
            const xcb_damage_damage_t d = xcb_generate_id(c);
            xcb_damage_create(c, d, cn->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
        } else if (type == ext->first_event + XCB_DAMAGE_NOTIFY) {
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            const double cpu = cpuMs(pid);
            auto* dn = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            xcb_get_property_reply_t* owner = xcb_get_property_reply(
                c, xcb_get_property(c, 0, dn->drawable, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            const bool own = owner && owner->format == 32 && xcb_get_property_value_length(owner) == 4
                && *static_cast<const uint32_t*>(xcb_get_property_value(owner)) == uint32_t(pid);
            std::free(owner);
            if (own) {
                std::printf("%d %.1f %.1f\n", int(pid), ms.count(), cpu);
                std::free(e);
                break;
            }
            xcb_damage_destroy(c, dn->damage);
            xcb_flush(c);
        }
        std::free(e);
    }
    xcb_disconnect(c);
    return 0;
}
