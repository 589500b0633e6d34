#include "shell/launcher.h"

#include "shell/zemlorp.h"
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
    {6, &open<ZemlorP>},
    {20, &open<ZemPar>},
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
