// The slide show's switch on the personalization screen (the main screen's Timer2 shows one
// wallpaper a second on every wallpaper target).
#include "shell/zemlorp.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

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
