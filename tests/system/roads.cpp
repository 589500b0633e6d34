/*
 * Walks from the main screen to any other screen by clicking the buttons a user would click, and
 * logs each click. walkTo() chooses between a single tile, a tile followed by further buttons, and
 * winning a game level; all of them go through press(), which refuses a control that is not
 * visible or reachable. The main screen must therefore already be showing with its tiles usable.
 */
#include "roads.h"

#include "testing.h"
#include "ui/control.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"

#include <cmath>

namespace randomuse {
namespace {

struct Tile {
    const char* screen;
    const char* button; // the tile of the main screen that opens it
};

// The main screen's tiles, read off its design: the program each one opens.
constexpr Tile Tiles[] = {
    {"ZemPar", "Command20"},
    {"ZOT", "Command14"},
    {"ZemlorP", "Command6"},
    {"ZTOC", "Command17"},
    {"ZTA", "Command18"},
    {"ZLA", "Command37"},
    {"ZemlorGames1Level1", "Command12"},
    {"ZemlorGames2Level1", "Command19"},
    {"FizikaTest", "Command13"},
    {"FizikaBook", "Command16"},
    {"ZP", "Command15"},
    {"BiologiaTest", "Command33"},
    {"Form1", "Command35"},
    {"ZC", "Command7"},
    {"ZemlorC", "Command34"},
    {"ZTE", "Command2"},
    {"ZFA1", "Command3"},
    {"ZFA2", "Command4"},
    {"ZFA3", "Command5"},
    {"ZFA4", "Command8"},
    {"ZFA5", "Command9"},
    {"ZFA6", "Command10"},
    {"ZFA7", "Command11"},
};

// One click after the tile; the screen named must be the one the previous click opened.
struct Step {
    const char* screen;
    const char* control;
};

// The screens that no tile opens, and the buttons that lead there after a tile.
struct Road {
    const char* target;
    // Names the screen whose tile starts the road, not a button: "Form1" is looked up in Tiles and
    // leads to Command35.
    const char* tile;
    std::vector<Step> steps;
};

const std::vector<Road>& roads() {
    static const std::vector<Road> table = {
        {"Form2", "Form1", {{"Form1", "Command3"}}},
        {"Form3", "Form1", {{"Form1", "Command3"}, {"Form2", "Command3"}}},
        {"frmBiblioteka", "Form1", {{"Form1", "Command2"}}},
    };
    return table;
}

bool press(const QString& screenName, const QString& controlName, QStringList& log) {
    ui::Screen* screen = ui::screens().byName(screenName);
    ui::Control* control = screen ? screen->control(controlName) : nullptr;
    // Logged before the checks, so when a walk fails the last entry names the click that could not
    // be made.
    log << QStringLiteral("road: click %1.%2").arg(screenName, controlName);
    if (!control || !screen->visible() || !control->reachable())
        return false;
    // True means the click was sent, not that a screen opened; the next press() finds that out by
    // looking for its own screen.
    testing::clickAt(*control);
    return true;
}

const Tile* tileOf(const QString& screen) {
    for (const Tile& tile : Tiles) {
        if (screen == QLatin1String(tile.screen))
            return &tile;
    }
    return nullptr;
}

bool openByTile(const QString& screen, QStringList& log) {
    const Tile* tile = tileOf(screen);
    return tile && press(QStringLiteral("ZMS"), QLatin1String(tile->button), log);
}

// Wins the first tank level by its rules: under each target in turn the tank stops, with the
// long and short moves, and fires once.
bool winFirstTankLevel(QStringList& log) {
    const QString level = QStringLiteral("ZemlorGames1Level1");
    if (!openByTile(level, log))
        return false;
    ui::Screen* screen = ui::screens().byName(level);
    ui::Control* tank = screen ? screen->control(QStringLiteral("Image2")) : nullptr;
    if (!tank)
        return false;
    // Image3 to Image8 are the six targets, taken in order.
    for (int number = 3; number <= 8; ++number) {
        ui::Control* target = screen->control(QStringLiteral("Image%1").arg(number));
        if (!target)
            return false;
        auto moves = [&](double step, const char* label) {
            // Clicks while at least one whole step remains in the step's direction; the product is
            // negative when the target lies the other way, and the loop ends at once.
            while (std::abs(target->left() - tank->left()) >= std::abs(step) &&
                   (target->left() - tank->left()) * step > 0) {
                if (!press(level, QLatin1String(label), log))
                    return false;
            }
            return true;
        };
        // Long moves come first, then short ones. A target 2520 twips to the right takes two moves
        // of 1200 and one of 120; one 1320 to the left takes one of each leftward move.
        if (!moves(1200, "Label1") || !moves(-1200, "LblDoubleVlevo") || !moves(120, "LblVpravo") ||
            !moves(-120, "LblVlevo"))
            return false;
        // The tank must stand exactly under the target. A distance that is no multiple of 120
        // leaves a remainder, and the walk fails without firing.
        if (tank->left() != target->left() || !press(level, QStringLiteral("LblFire"), log))
            return false;
    }
    return true;
}

} // namespace

const QStringList& allScreens() {
    static const QStringList names = [] {
        // Built once, on first use: the main screen, 23 tile screens, 3 road targets and the
        // second tank level, 28 names. The two written out by hand are the ones walkTo() treats
        // separately.
        QStringList list{QStringLiteral("ZMS")};
        for (const Tile& tile : Tiles)
            list << QLatin1String(tile.screen);
        for (const Road& road : roads())
            list << QLatin1String(road.target);
        list << QStringLiteral("ZemlorGames1Level2");
        return list;
    }();
    return names;
}

bool walkTo(const QString& target, QStringList& log) {
    // The walk starts on the main screen, so nothing is clicked or logged.
    if (target == QLatin1String("ZMS"))
        return true;
    if (target == QLatin1String("ZemlorGames1Level2"))
        return winFirstTankLevel(log);
    if (tileOf(target))
        return openByTile(target, log);
    for (const Road& road : roads()) {
        if (target != QLatin1String(road.target))
            continue;
        // A road that breaks off leaves the screens opened so far as they are.
        if (!openByTile(QLatin1String(road.tile), log))
            return false;
        for (const Step& step : road.steps) {
            if (!press(QLatin1String(step.screen), QLatin1String(step.control), log))
                return false;
        }
        return true;
    }
    // An unknown name ends here, with no click made and nothing logged.
    return false;
}

} // namespace randomuse
