#pragma once

class QWindow;

namespace ui::x11 {

// The few window-manager hints that Qt's X platform gives no way to set. Each writes to a native
// window that is not mapped yet, and does nothing on another platform.

// No task-bar entry (_NET_WM_STATE_SKIP_TASKBAR, which Qt keeps when it adds its own states).
void skipTaskbar(QWindow& window);
// An empty title: for an empty caption Qt's X platform writes the program's name instead.
void emptyTitle(QWindow& window);

} // namespace ui::x11
