#include "shell/launcher.h"

#include "programs/zte.h"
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
    {2, &open<ZTE>},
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
