// The slide show: one wallpaper a second on every wallpaper target, and its switch on the
// personalization screen.
#include "shell/wallpaper.h"
#include "shell/zemlorp.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

// Only the slide show moves on through the pictures; a chosen wallpaper leaves slideIndex alone.
void ZMS::timer2Tick() {
    shell::applyWallpaper(slideIndex);
    slideIndex = slideIndex + 1;
    if (slideIndex == 7)
        slideIndex = 0;
}

// "Включить": the slide show runs, and no wallpaper stays chosen. The current picture stays
// until the next tick.
void ZemlorP::option1Click() {
    ui::screen<ZMS>().timer2().setEnabled(true);
    for (int number = FirstWallpaperOption; number <= LastWallpaperOption; ++number)
        option(number).setValue(false);
}

// "Выключить": the slide show stops on the picture it shows; a tick that was due already does
// not come.
void ZemlorP::option2Click() {
    ui::screen<ZMS>().timer2().setEnabled(false);
}
