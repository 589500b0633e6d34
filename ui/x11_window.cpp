/*
 * Talks to the X server through xcb: it looks up atoms, reads window properties and writes a few
 * of them. The atom and property readers work on a connection that the caller passes, while the
 * functions that answer or change something for the application fetch the toolkit's connection
 * themselves and return false or do nothing where there is none. A property is named by an atom,
 * so the atom lookup comes first, and XCB_ATOM_NONE from it ends the path early in most callers.
 * Replies belong to the caller of xcb, so each one is copied from and then freed here.
 */
#include "ui/x11_window.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ui::x11 {
namespace {

// The toolkit's own connection, or none on another platform.
xcb_connection_t* connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window that a property of `window` names, or XCB_NONE.
xcb_window_t windowProperty(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
    const std::optional<Property> value = property(x, window, name);
    // The size test also keeps front() from running on an empty list, as a missing property gives.
    return value && value->type == XCB_ATOM_WINDOW && value->values.size() == 1
               ? value->values.front()
               : XCB_NONE;
}

bool holds(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t value) {
    const std::optional<Property> atoms = property(x, window, name);
    return atoms && atoms->type == XCB_ATOM_ATOM &&
           std::ranges::find(atoms->values, value) != atoms->values.end();
}

} // namespace

// XCB_ATOM_NONE means that the request failed or, with onlyIfExists, that no client has named the
// atom yet; without onlyIfExists the server creates it.
xcb_atom_t atom(xcb_connection_t* connection, const char* name, bool onlyIfExists) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, onlyIfExists ? 1 : 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// Empty only when the request fails, for example because the window is gone; a property that is
// not set gives a result of type XCB_NONE without values. At most 4096 units of 32 bits (16 KiB)
// are read, and the server erases a property only when the read reaches its end.
std::optional<Property> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                 bool erase) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, erase ? 1 : 0, window, name, XCB_ATOM_ANY, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    Property result{reply->type, {}};
    // Values of 8 or 16 bits are not unpacked: the caller gets their type and an empty list.
    if (reply->format == 32) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(std::uint32_t));
        result.values.assign(values, values + count);
    }
    std::free(reply);
    return result;
}

std::optional<Data> propertyData(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                 bool erase) {
    // Read in pieces of a megabyte: the server deletes the property with the last one.
    constexpr std::uint32_t PieceLongs = 1 << 18;
    Data result;
    std::uint32_t offset = 0;
    while (true) {
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            connection, erase ? 1 : 0, window, name, XCB_ATOM_ANY, offset, PieceLongs);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
        if (!reply)
            return std::nullopt;
        result.type = reply->type;
        result.format = reply->format;
        const int length = xcb_get_property_value_length(reply);
        result.bytes.append(static_cast<const char*>(xcb_get_property_value(reply)), length);
        const std::uint32_t after = reply->bytes_after;
        std::free(reply);
        // A missing property ends here at once with no bytes. The length test stops a loop whose
        // offset would no longer move.
        if (after == 0 || length <= 0 || result.type == XCB_NONE)
            return result;
        // The offset counts units of 4 bytes: after a full piece of 1048576 bytes it grows by
        // 262144.
        offset += static_cast<std::uint32_t>(length) / 4;
    }
}

bool ownWindow(xcb_window_t window) {
    xcb_connection_t* x = connection();
    if (!x)
        return false;
    // The server gives each connection its own range of ids.
    const xcb_setup_t* setup = xcb_get_setup(x);
    // With base 0x04a00000 and mask 0x001fffff, window 0x04a00007 is ours and 0x04c00007 is not.
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

bool windowManagerRuns() {
    xcb_connection_t* x = connection();
    if (!x)
        return false;
    // Only a window manager that ran on this display has named the atom.
    const xcb_atom_t check = atom(x, "_NET_SUPPORTING_WM_CHECK", true);
    if (check == XCB_ATOM_NONE)
        return false;
    // A running window manager names a window of its own on the root window, and that window
    // names itself: a property left behind by a window manager that has gone names nothing.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_window_t own = windowProperty(x, root, check);
    // If the named window is gone, the second read fails and gives XCB_NONE, which differs from
    // `own`.
    return own != XCB_NONE && windowProperty(x, own, check) == own;
}

void skipTaskbar(QWindow& window) {
    xcb_connection_t* x = connection();
    if (!x)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = atom(x, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(x, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE || holds(x, id, state, skip))
        return;
    // Appending keeps the states already in the list, and the test above keeps a repeated call
    // from adding the atom twice.
    xcb_change_property(x, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    // xcb only queues the change; the flush sends it now.
    xcb_flush(x);
}

// Sets both title properties to zero length instead of deleting them, since window managers may
// read either one.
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
