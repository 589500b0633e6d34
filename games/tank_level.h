#pragma once
#include "ui/image.h"
#include "ui/label.h"
#include "ui/screen.h"
#include "ui/timer.h"

#include <array>

// What sets the two levels of the tank game apart; everything else is one design and one
// behaviour (TankLevel).
struct TankLevelTable {
    const char* name;
    // The design caption of LblSnariad, restored by every reset.
    int shellCount;
    // The design caption of LblAFire and the number of hits that loses the level.
    int armour;
    // The player's tank Image2: design place and size.
    ui::Rect tank;
    // The Lefts of the targets Image3 to Image8, in that order (Top 0 for all), and their size.
    std::array<double, 6> targetLefts;
    double targetWidth;
    double targetHeight;
    // True where the reset and the exit put the tank back at its design place.
    bool parksTank;
    // How far the label row lies left of the first level's row.
    double labelShift;
    const char* tankPicture;
    const char* targetPicture;
    const char* backgroundPicture;
    // Shows the screen that a win opens.
    void (*showOnWin)();
};

// One level of the tank game: the tank moves left and right under six targets, a shot downs the
// target whose Left equals the tank's, and the enemies hit the tank once a second while it
// stands under a live target. All six down wins; a shot with no shells left or the last point
// of armour loses.
class TankLevel : public ui::Screen {
public:
    explicit TankLevel(const TankLevelTable& level);

    const TankLevelTable& level() const { return m_level; }

    ui::Label& lblExit() const { return *m_lblExit; }
    ui::Label& lblSnariad() const { return *m_lblSnariad; }
    ui::Label& lblDoubleVlevo() const { return *m_lblDoubleVlevo; }
    ui::Label& lblVlevo() const { return *m_lblVlevo; }
    ui::Label& lblFire() const { return *m_lblFire; }
    ui::Label& lblVpravo() const { return *m_lblVpravo; }
    ui::Label& label1() const { return *m_label1; }
    ui::Label& lblAFire() const { return *m_lblAFire; }
    ui::Timer& timer1() const { return *m_timer1; }
    ui::Image& image1() const { return *m_image1; }
    ui::Image& image2() const { return *m_image2; }
    // Image3 to Image8 by their number.
    ui::Image& image(int number) const { return *m_targets.at(number - 3); }

    // Handlers.
    void lblDoubleVlevoClick();
    void lblVlevoClick();
    void lblVpravoClick();
    void label1Click();
    void lblFireClick();
    void lblExitClick();
    void timer1Tick();

private:
    void moveTank(double step);
    void levelReset();
    void raiseTargets();
    void parkTank();
    void returnToMainScreen();

    const TankLevelTable& m_level;
    ui::Label* m_lblExit = nullptr;
    ui::Label* m_lblSnariad = nullptr;
    ui::Label* m_lblDoubleVlevo = nullptr;
    ui::Label* m_lblVlevo = nullptr;
    ui::Label* m_lblFire = nullptr;
    ui::Label* m_lblVpravo = nullptr;
    ui::Label* m_label1 = nullptr;
    ui::Label* m_lblAFire = nullptr;
    ui::Timer* m_timer1 = nullptr;
    ui::Image* m_image2 = nullptr;
    std::array<ui::Image*, 6> m_targets{};
    ui::Image* m_image1 = nullptr;

    // The hits taken since the last reset or exit.
    int m_hitsTaken = 0;
};

// Level 1 of the tank game, opened by the tile "Zemlor Games 1"; a win opens level 2.
class ZemlorGames1Level1 : public TankLevel {
public:
    ZemlorGames1Level1();
};

// Level 2 of the tank game, opened by a win on level 1; a win returns to the main screen.
class ZemlorGames1Level2 : public TankLevel {
public:
    ZemlorGames1Level2();
};
