// The slide show: one wallpaper a second on every wallpaper target.
#include "shell/wallpaper.h"
#include "shell/zms.h"

void ZMS::timer2Tick() {
    shell::applyWallpaper(slideIndex);
    slideIndex = slideIndex + 1;
    if (slideIndex == 7)
        slideIndex = 0;
}
