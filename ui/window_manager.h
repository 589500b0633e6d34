#pragma once

namespace ui {

// True while a window manager runs on the display. It then places a new ordinary window itself;
// without one (a bare X server, the offscreen platform) the window would stand wherever it was
// made, so the screen places it.
bool windowManagerRuns();

} // namespace ui
