// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// The X library is taken from Qt's xcb platform, which has it loaded
// whenever there is an X connection, rather than linked: a library the
// program names itself is searched in every symbol lookup of the start,
// which cost more than all the rest of this file ever runs.
struct Xcb {
    decltype(&::xcb_get_setup) get_setup = nullptr;
    decltype(&::xcb_setup_roots_iterator) setup_roots_iterator = nullptr;
    decltype(&::xcb_intern_atom) intern_atom = nullptr;
    decltype(&::xcb_intern_atom_reply) intern_atom_reply = nullptr;
    decltype(&::xcb_get_property) get_property = nullptr;
    decltype(&::xcb_get_property_reply) get_property_reply = nullptr;
    decltype(&::xcb_get_property_value) get_property_value = nullptr;
    decltype(&::xcb_get_property_value_length) get_property_value_length = nullptr;
};

const Xcb* xcb()
{
    static const Xcb* const loaded = []() -> const Xcb* {
        void* lib = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
        if (!lib)
            return nullptr;
        static Xcb x;
        bool all = true;
        const auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib, name));
            all = all && fn;
        };
        get(x.get_setup, "xcb_get_setup");
        get(x.setup_roots_iterator, "xcb_setup_roots_iterator");
        get(x.intern_atom, "xcb_intern_atom");
        get(x.intern_atom_reply, "xcb_intern_atom_reply");
        get(x.get_property, "xcb_get_property");
        get(x.get_property_reply, "xcb_get_property_reply");
        get(x.get_property_value, "xcb_get_property_value");
        get(x.get_property_value_length, "xcb_get_property_value_length");
        return all ? &x : nullptr;
    }();
    return loaded;
}

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

// A property read, its error (a window that has gone) dropped here rather
// than reported on the connection.
Reply<xcb_get_property_reply_t> property(const Xcb& x, xcb_connection_t* c, xcb_window_t window,
                                         xcb_atom_t name, xcb_atom_t type, std::uint32_t length)
{
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(
        x.get_property_reply(c, x.get_property(c, 0, window, name, type, 0, length), &error));
    std::free(error);
    return reply;
}

// Qt's xcb platform reads this property of a window whenever it sets the
// window's flags, and puts the types it names before its own in
// _NET_WM_WINDOW_TYPE. 0x8 is _NET_WM_WINDOW_TYPE_TOOLBAR.
constexpr const char* WindowTypeProperty = "_q_xcb_wm_window_type";
constexpr int ToolbarType = 0x8;

} // namespace

QString windowManagerName()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return {};
    const Xcb* x = xcb();
    if (!x)
        return {};
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = x->setup_roots_iterator(x->get_setup(c)).data;
    if (!screen)
        return {};

    const std::array<const char*, 3> names{"_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING"};
    std::array<xcb_intern_atom_cookie_t, 3> cookies;
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = x->intern_atom(c, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, 3> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        Reply<xcb_intern_atom_reply_t> r(x->intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    const auto owner = property(*x, c, screen->root, atoms[0], XCB_ATOM_WINDOW, 1);
    if (!owner || owner->format != 32 || x->get_property_value_length(owner.get()) != 4)
        return {};
    const xcb_window_t wm = *static_cast<const xcb_window_t*>(x->get_property_value(owner.get()));
    const auto name = property(*x, c, wm, atoms[1], atoms[2], 64);
    if (!name || name->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char*>(x->get_property_value(name.get())),
                             x->get_property_value_length(name.get()));
}

void refuseMinimise(QWidget* window)
{
    // Openbox (3.6) leaves out the minimise box and refuses to minimise only
    // for its toolbar and menu types; it ignores the Motif hints' minimise.
    if (windowManagerName() != QLatin1String("Openbox"))
        return;
    // Made native before it is shown, the window has its QWindow before its
    // X window, which reads the property when it is made. Its owner's other
    // windows stay as they are: by default Qt would make every control of
    // the owner a native window too.
    if (!window->windowHandle()) {
        const bool siblings = QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        window->setAttribute(Qt::WA_NativeWindow);
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, siblings);
    }
    if (QWindow* handle = window->windowHandle())
        handle->setProperty(WindowTypeProperty, ToolbarType);
}
