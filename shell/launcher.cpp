#include "shell/launcher.h"

#include "shell/zempar.h"
#include "shell/zla.h"
#include "shell/zot.h"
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
    {14, &open<ZOT>},
    {37, &open<ZLA>},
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
