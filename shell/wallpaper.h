#pragma once

namespace shell {

// Puts wallpaper k (0 to 6, entry k of the main screen's wallpaper pictures) on the ten
// wallpaper targets, in their fixed order, creating each target's screen (hidden) first.
void applyWallpaper(int k);

} // namespace shell
