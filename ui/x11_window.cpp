#include "ui/x11_window.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ui::x11 {
namespace {

xcb_connection_t* connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, cookie, nullptr);
    xcb_atom_t result = XCB_ATOM_NONE;
    if (reply)
        result = reply->atom;
    std::free(reply);
    return result;
}

bool holds(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property, xcb_atom_t value) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(x, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
    bool found = false;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count && !found; ++i)
            found = atoms[i] == value;
    }
    std::free(reply);
    return found;
}

} // namespace

void skipTaskbar(QWindow& window) {
    xcb_connection_t* x = connection();
    if (!x)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = atom(x, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(x, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE || holds(x, id, state, skip))
        return;
    xcb_change_property(x, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(x);
}

void emptyTitle(QWindow& window) {
    xcb_connection_t* x = connection();
    if (!x)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
    if (const xcb_atom_t name = atom(x, "_NET_WM_NAME"); name != XCB_ATOM_NONE)
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, nullptr);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(x);
}

} // namespace ui::x11
