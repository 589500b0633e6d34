#include "shell/wallpaper.h"

#include "shell/zempar.h"
#include "shell/zla.h"
#include "shell/zms.h"
#include "shell/zot.h"
#include "ui/screen_registry.h"

namespace shell {
namespace {

using Target = ui::Image& (*)();

// The wallpaper targets, in the order they are written. Reaching a target creates its screen.
constexpr Target Targets[] = {
    []() -> ui::Image& { return ui::screen<ZMS>().image2(); },
    []() -> ui::Image& { return ui::screen<ZemPar>().image1(); },
    []() -> ui::Image& { return ui::screen<ZOT>().image1(); },
    []() -> ui::Image& { return ui::screen<ZLA>().image1(); },
};

} // namespace

void applyWallpaper(int k) {
    const ui::Picture picture = ui::screen<ZMS>().image1()(k).picture();
    for (const Target target : Targets)
        target().setPicture(picture);
}

} // namespace shell
