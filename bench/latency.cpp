// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// latency WINDOW key COUNT | latency WINDOW click X Y | latency WINDOW first
// | latency WINDOW switch N: sends input through XTEST and prints, for each
// input, the milliseconds from its sending to the first change of the
// window's pixels, seen through the X DAMAGE extension. Keys are the letter
// "a", each sent once the window has been quiet for a while, so that every
// change seen is that key's; the click is at root coordinates X, Y. "first"
// sends one key as soon as the window has the keyboard and its pixels have
// been quiet for 50 ms, with no time for work that draws nothing; "switch"
// presses Alt+N, and as soon as the page it shows is drawn (its pixels
// quiet for 50 ms) one key: it prints both times.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace {
using Clock = std::chrono::steady_clock;

xcb_connection_t* c;
uint8_t damageEvent;
xcb_damage_damage_t damage;

// Waits up to ms for a change of the window; returns whether one came.
bool waitForDamage(int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool hit = (e->response_type & 0x7F) == damageEvent;
            std::free(e);
            if (hit) {
                xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
                xcb_flush(c);
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, int(left));
    }
}

// Lets the window settle: no change for quietMs.
void settle(int quietMs)
{
    while (waitForDamage(quietMs)) {
    }
}

xcb_keycode_t keycodeOf(xcb_keysym_t sym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count * reply->keysyms_per_keycode && !found; ++i)
        if (syms[i] == sym)
            found = xcb_keycode_t(setup->min_keycode + i / reply->keysyms_per_keycode);
    std::free(reply);
    return found;
}

double measure(void (*send)(int, int), int a, int b)
{
    const auto start = Clock::now();
    send(a, b);
    xcb_flush(c);
    if (!waitForDamage(5000))
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void sendKey(int code, int)
{
    xcb_test_fake_input(c, XCB_KEY_PRESS, uint8_t(code), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, uint8_t(code), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void sendAltKey(int alt, int code)
{
    xcb_test_fake_input(c, XCB_KEY_PRESS, uint8_t(alt), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sendKey(code, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, uint8_t(alt), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

// Whether the window, or a window inside it, has the keyboard.
bool focused(xcb_window_t window)
{
    auto* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!focus)
        return false;
    xcb_window_t w = focus->focus;
    std::free(focus);
    while (w != XCB_NONE && w != window) {
        auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree)
            return false;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            return false;
        w = parent;
    }
    return w == window;
}

void sendClick(int x, int y)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root, int16_t(x), int16_t(y), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}
} // namespace

int main(int argc, char** argv)
{
    const bool key = argc == 4 && std::strcmp(argv[2], "key") == 0;
    const bool click = argc == 5 && std::strcmp(argv[2], "click") == 0;
    const bool first = argc == 3 && std::strcmp(argv[2], "first") == 0;
    const bool toPage = argc == 4 && std::strcmp(argv[2], "switch") == 0;
    if (!key && !click && !first && !toPage) {
        std::fprintf(stderr, "usage: latency WINDOW key COUNT | latency WINDOW click X Y | latency WINDOW first"
                             " | latency WINDOW switch N\n");
        return 2;
    }
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "latency: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present || !xcb_get_extension_data(c, &xcb_test_id)->present) {
        std::fprintf(stderr, "latency: no DAMAGE or XTEST extension\n");
        return 1;
    }
    damageEvent = uint8_t(ext->first_event + XCB_DAMAGE_NOTIFY);
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(c);
    if (first || toPage) {
        for (int i = 0; i < 400 && !focused(window); ++i)
            poll(nullptr, 0, 5);
        // The pixels quiet for 50 ms: what the program draws by itself is
        // drawn. Work it does without drawing goes on meanwhile.
        settle(50);
        const xcb_keycode_t code = keycodeOf('a');
        if (toPage) {
            const xcb_keycode_t alt = keycodeOf(0xffe9); // Alt_L
            const xcb_keycode_t digit = keycodeOf(xcb_keysym_t('0' + std::atoi(argv[3])));
            const auto start = Clock::now();
            sendAltKey(alt, digit);
            xcb_flush(c);
            // Shown: the last change before the pixels are quiet for 50 ms.
            auto last = start;
            if (waitForDamage(10000)) {
                last = Clock::now();
                while (waitForDamage(50))
                    last = Clock::now();
            }
            std::printf("%.2f ", std::chrono::duration<double, std::milli>(last - start).count());
        }
        std::printf("%.2f\n", measure(sendKey, code, 0));
        xcb_disconnect(c);
        return 0;
    }
    settle(300);
    if (click) {
        std::printf("%.2f\n", measure(sendClick, std::atoi(argv[3]), std::atoi(argv[4])));
    } else {
        const xcb_keycode_t code = keycodeOf('a');
        for (int i = 0, n = std::atoi(argv[3]); i < n; ++i) {
            std::printf("%.2f\n", measure(sendKey, code, 0));
            std::fflush(stdout);
            settle(120);
        }
    }
    xcb_disconnect(c);
    return 0;
}
