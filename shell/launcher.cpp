#include "shell/launcher.h"

#include "games/tank_level.h"
#include "shell/zempar.h"
#include "ui/screen_registry.h"

namespace shell {
namespace {

template <class T> void open() {
    ui::screen<T>().show();
}

struct Entry {
    int tile;
    ProgramOpener open;
};

// Each tile of the main screen and the screen it opens.
constexpr Entry Programs[] = {
    {20, &open<ZemPar>},
    {12, &open<ZemlorGames1Level1>},
};

} // namespace

ProgramOpener programOfTile(int number) {
    for (const Entry& entry : Programs) {
        if (entry.tile == number)
            return entry.open;
    }
    return nullptr;
}

} // namespace shell
