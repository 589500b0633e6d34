#include "shell/launcher.h"

#include "games/tank_level.h"
#include "learning/biologia_test.h"
#include "learning/fizika_book.h"
#include "learning/fizika_test.h"
#include "learning/history_page.h"
#include "programs/zc.h"
#include "programs/zte.h"
#include "shell/zemlorp.h"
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
    // clang-format off
    {20, &open<ZemPar>},
    {14, &open<ZOT>},
    {6, &open<ZemlorP>},
    {37, &open<ZLA>},
    {12, &open<ZemlorGames1Level1>},
    {13, &open<FizikaTest>},
    {16, &open<FizikaBook>},
    {33, &open<BiologiaTest>},
    {35, &open<Form1>},
    {7, &open<ZC>},
    {2, &open<ZTE>},
    // clang-format on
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
