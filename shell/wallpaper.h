#pragma once
#include <vector>

namespace ui {
class Image;
}

namespace shell {

// Puts wallpaper k (0 to 6, entry k of the main screen's wallpaper pictures) on the wallpaper
// targets, in their fixed order, reaching (and so creating, hidden) each target's screen just
// before writing it.
void applyWallpaper(int k);

// The wallpaper targets of this build in their fixed order, each screen reached (created) on
// the way.
std::vector<ui::Image*> wallpaperTargets();

} // namespace shell
