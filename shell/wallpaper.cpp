#include "shell/wallpaper.h"

#include "learning/fizika_test.h"
#include "programs/zc.h"
#include "programs/zp.h"
#include "programs/zta.h"
#include "programs/ztoc.h"
#include "shell/zemlorp.h"
#include "shell/zempar.h"
#include "shell/zla.h"
#include "shell/zms.h"
#include "shell/zot.h"
#include "ui/screen_registry.h"

namespace shell {
namespace {

using Target = ui::Image& (*)();

// The wallpaper targets, in the order they are written: ZMS, FizikaTest, ZemPar, ZemlorP, ZC,
// ZOT, ZP, ZTA, ZTOC, ZLA, one line per screen of this build. Reaching a target creates its
// screen.
constexpr Target Targets[] = {
    []() -> ui::Image& { return ui::screen<ZMS>().image2(); },
    []() -> ui::Image& { return ui::screen<FizikaTest>().image1(); },
    []() -> ui::Image& { return ui::screen<ZemPar>().image1(); },
    []() -> ui::Image& { return ui::screen<ZemlorP>().image1(); },
    []() -> ui::Image& { return ui::screen<ZC>().image1(); },
    []() -> ui::Image& { return ui::screen<ZOT>().image1(); },
    []() -> ui::Image& { return ui::screen<ZP>().image1(); },
    []() -> ui::Image& { return ui::screen<ZTA>().image1(); },
    []() -> ui::Image& { return ui::screen<ZTOC>().image1(); },
    []() -> ui::Image& { return ui::screen<ZLA>().image1(); },
};

} // namespace

// Every target shares the one decoded picture; writing the picture a target shows already
// costs nothing.
void applyWallpaper(int k) {
    const ui::Picture picture = ui::screen<ZMS>().image1()(k).picture();
    for (const Target target : Targets)
        target().setPicture(picture);
}

std::vector<ui::Image*> wallpaperTargets() {
    std::vector<ui::Image*> targets;
    for (const Target target : Targets)
        targets.push_back(&target());
    return targets;
}

} // namespace shell
