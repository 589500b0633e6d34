#pragma once

#include <QByteArray>
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

class QWindow;

namespace ui::x11 {

// What the screens ask of the X server and tell its window manager beside Qt's X platform, on
// the toolkit's own connection. Each does nothing on another platform.

// True while a window manager runs on the display. It then places a new ordinary window itself;
// without one (a bare X server, the offscreen platform) the window would stand wherever it was
// made, so the screen places it.
bool windowManagerRuns();

// The few window-manager hints that Qt's X platform gives no way to set. Each writes to a native
// window that is not mapped yet.

// No task-bar entry (_NET_WM_STATE_SKIP_TASKBAR, which Qt keeps when it adds its own states).
void skipTaskbar(QWindow& window);
// An empty title: for an empty caption Qt's X platform writes the program's name instead.
void emptyTitle(QWindow& window);

// The requests that the layer's X11 code shares, on any connection (the clipboard asks on one
// of its own).

// The atom of a name; XCB_ATOM_NONE when the server does not answer or, with `onlyIfExists`,
// when no client has named it yet.
xcb_atom_t atom(xcb_connection_t* connection, const char* name, bool onlyIfExists = false);

// A window's property as 32-bit values: its type (XCB_NONE where the window has no such
// property) and, in the 32-bit format, its values.
struct Property {
    xcb_atom_t type = XCB_NONE;
    std::vector<std::uint32_t> values;
};
// Reads the property, deleting it afterwards with `erase`; nothing when the server does not
// answer.
std::optional<Property> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                 bool erase = false);

// A window's property whole, as its bytes: its type (XCB_NONE where the window has no such
// property), its format (8, 16 or 32 bits a value) and its values in the server's byte order.
struct Data {
    xcb_atom_t type = XCB_NONE;
    int format = 0;
    QByteArray bytes;
};
// Reads the whole property, however long, deleting it afterwards with `erase`; nothing when the
// server does not answer.
std::optional<Data> propertyData(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                 bool erase = false);

// True when the window was made on the toolkit's own connection, that is by this program.
bool ownWindow(xcb_window_t window);

} // namespace ui::x11
