#include "ui/window_manager.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace ui {
namespace {

// The window that a property of `window` names, or XCB_NONE.
xcb_window_t windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, name, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_NONE;
    xcb_window_t value = XCB_NONE;
    if (reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
        xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        value = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

} // namespace

bool windowManagerRuns() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* connection = x11->connection();
    const QByteArray atomName("_NET_SUPPORTING_WM_CHECK");
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(atomName.size()),
                        atomName.constData()),
        nullptr);
    if (!atom)
        return false;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_NONE)
        return false;
    // A running window manager names a window of its own on the root window, and that window
    // names itself: a property left behind by a window manager that has gone names nothing.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t own = windowProperty(connection, root, check);
    return own != XCB_NONE && windowProperty(connection, own, check) == own;
}

} // namespace ui
