/*
 * Maps the number of a main-screen tile to the screen it opens. A constant table pairs each number
 * with a function pointer; the lookup calls the matching one, which fetches its screen from the
 * registry and shows it.
 */
#include "shell/launcher.h"

#include "games/tank_level.h"
#include "games/zemlor_games2_level1.h"
#include "learning/biologia_test.h"
#include "learning/fizika_book.h"
#include "learning/fizika_test.h"
#include "learning/history_page.h"
#include "programs/zc.h"
#include "programs/zemlorc.h"
#include "programs/zfa.h"
#include "programs/zp.h"
#include "programs/zta.h"
#include "programs/zte.h"
#include "programs/ztoc.h"
#include "shell/zemlorp.h"
#include "shell/zempar.h"
#include "shell/zla.h"
#include "shell/zot.h"
#include "ui/screen_registry.h"

namespace shell {
namespace {

// Each instantiation is a plain function without parameters, so screens of different types fit one
// pointer type in the table. The registry is asked only on the call, not when the table is built.
template <class T> void open() {
    ui::screen<T>().show();
}

struct Entry {
    int tile;
    void (*open)();
};

// Each tile of the main screen and the screen it opens.
constexpr Entry Programs[] = {
    // clang-format off
    {20, &open<ZemPar>},
    {14, &open<ZOT>},
    {6, &open<ZemlorP>},
    {17, &open<ZTOC>},
    {18, &open<ZTA>},
    {37, &open<ZLA>},
    {12, &open<ZemlorGames1Level1>},
    {19, &open<ZemlorGames2Level1>},
    {13, &open<FizikaTest>},
    {16, &open<FizikaBook>},
    {15, &open<ZP>},
    {33, &open<BiologiaTest>},
    {35, &open<Form1>},
    {7, &open<ZC>},
    {34, &open<ZemlorC>},
    {2, &open<ZTE>},
    {3, &open<ZFA1>},
    {4, &open<ZFA2>},
    {5, &open<ZFA3>},
    {8, &open<ZFA4>},
    {9, &open<ZFA5>},
    {10, &open<ZFA6>},
    {11, &open<ZFA7>},
    // clang-format on
};

} // namespace

// A number without an entry, such as 1, falls through the loop and opens nothing.
void showProgramOfTile(int number) {
    for (const Entry& entry : Programs) {
        if (entry.tile == number) {
            entry.open();
            return;
        }
    }
}

} // namespace shell
