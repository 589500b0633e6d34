#include "games/zemlor_games2_level1.h"

#include "shell/zms.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

const FontSpec ButtonFont{"MS Sans Serif", 13.5, false, true};
const FontSpec BigFont{"MS Sans Serif", 24, false, true};

// Every line of the game is solid and 20 pixels thick.
constexpr int LineWidth = 20;

// The four enemies: the design place of the image, and the fixed lower end of its beam.
struct EnemyRow {
    double left;
    double top;
    double beamBottom;
};
constexpr std::array<EnemyRow, 4> Enemies{{
    {720, 120, 12000},
    {4560, 120, 12000},
    {9000, 0, 11880},
    {11760, 0, 11880},
}};
constexpr double EnemyWidth = 2895;
constexpr double EnemyHeight = 2535;

// An enemy's beam hangs at its Left + 1320, from its Top + 2520 (just above the image's bottom
// edge) down.
constexpr double BeamOffsetX = 1320;
constexpr double BeamOffsetY = 2520;

// The launcher Image2 and the laser Line1 at launcher Left + 2400, from the top of the screen
// down to the launcher's top edge.
const Rect Launcher{6360, 8400, 4875, 2610};
constexpr double LaserOffset = 2400;
constexpr double LaserTop = 0;
constexpr double LaserBottom = 8400;
// The laser hits the enemy whose Left lies this far right of the launcher's.
constexpr double FiringOffset = 1080;

constexpr double LauncherStep = 120;
constexpr double DescentStep = 150;

constexpr double MagneticRocketCost = 44000;
constexpr double BurstCost = 100;
constexpr double BeamDrain = 2;
const QString BurstLength = QStringLiteral("3");

// Places and sizes are single-precision numbers: a computed one is kept at that precision.
double single(double twips) {
    return static_cast<float>(twips);
}

void subtractFrom(ui::Label& label, double amount) {
    label.setCaption(ui::numberText(ui::leadingNumber(label.caption()) - amount));
}

} // namespace

ZemlorGames2Level1::ZemlorGames2Level1()
    : ui::Screen(QStringLiteral("ZemlorGames2Level1"), QStringLiteral("Form1"),
                 ui::WindowKind::FullScreen, {0, 0, 19200, 12000}) {
    buildLayout();
    m_commands[1]->onClick = [this] { command1Click(); };
    m_commands[2]->onClick = [this] { command2Click(); };
    m_commands[3]->onClick = [this] { command3Click(); };
    m_commands[4]->onClick = [this] { command4Click(); };
    m_commands[5]->onClick = [this] { command5Click(); };
    m_timers[1]->onTick = [this] { timer1Tick(); };
    m_timers[2]->onTick = [this] { timer2Tick(); };
    m_timers[3]->onTick = [this] { timer3Tick(); };
    m_timers[4]->onTick = [this] { timer4Tick(); };
    m_timers[5]->onTick = [this] { timer5Tick(); };
    m_timers[6]->onTick = [this] { timer6Tick(); };
    m_timers[7]->onTick = [this] { timer7Tick(); };
    m_timers[8]->onTick = [this] { timer8Tick(); };
}

void ZemlorGames2Level1::buildLayout() {
    const auto dress = [](ui::Control& control) { control.setBackColor(ui::palette::DarkGray); };

    const auto button = [this, &dress](int number, double left, double width,
                                       const QString& caption) {
        auto& made = add<ui::CommandButton>(QStringLiteral("Command%1").arg(number),
                                            Rect{left, 11040, width, 855}, caption);
        dress(made);
        made.setFont(ButtonFont);
        m_commands.at(number) = &made;
    };
    button(3, 1920, 1335, QStringLiteral("<"));
    button(1, 3240, 2655, QStringLiteral("Лазерная пушка"));
    button(2, 5880, 2655, QStringLiteral("Запуск магнитной ракеты"));
    button(4, 8520, 1335, QStringLiteral(">"));
    button(5, 9840, 1695, QStringLiteral("Выход"));

    // The frame and its options keep the platform's control font.
    m_frame1 = &add<ui::Frame>(QStringLiteral("Frame1"), Rect{11520, 11040, 2535, 855},
                               QStringLiteral("Поражение магнитной ракеты:"));
    dress(*m_frame1);
    const auto option = [this, &dress](int number, double left, double top) {
        auto& made = m_frame1->add<ui::OptionButton>(QStringLiteral("Option%1").arg(number),
                                                     Rect{left, top, 1215, 255},
                                                     QStringLiteral("Цель %1").arg(number));
        dress(made);
        m_options.at(number) = &made;
    };
    option(1, 120, 240);
    option(2, 120, 480);
    option(3, 1200, 240);
    option(4, 1200, 480);

    const auto endText = [this](int number, double width, const QString& text) {
        auto& made = add<ui::TextBox>(QStringLiteral("Text%1").arg(number),
                                      Rect{0, 3840, width, 4695}, text, ui::TextBox::Lines::Multi);
        made.setBackColor(ui::palette::Black);
        made.setForeColor(ui::palette::DarkGray);
        made.setFont(BigFont);
        made.setAlignment(ui::TextBox::Align::Centre);
        made.setVisible(false);
        m_texts.at(number) = &made;
    };
    endText(1, 19200, QStringLiteral("Врагов убито:4. Level 1 Complete.\n"));
    endText(2, 19335, QStringLiteral("GAME OVER\n"));

    // Front to back: the enemy beams pass in front of the enemies and the launcher, the laser
    // behind them, and all of these in front of the labels and the background.
    for (int k = 4; k >= 1; --k) {
        const EnemyRow& row = Enemies.at(k - 1);
        const double x = row.left + BeamOffsetX;
        auto& beam = add<ui::Line>(QStringLiteral("Line%1").arg(k + 1), x, row.top + BeamOffsetY, x,
                                   row.beamBottom, ui::palette::LightGray, LineWidth);
        beam.setVisible(false);
        m_lines.at(k + 1) = &beam;
    }
    const ui::Picture enemyPicture =
        ui::Picture::fromResource(QStringLiteral(":/rocket/enemy.bmp"));
    for (int k = 4; k >= 1; --k) {
        const EnemyRow& row = Enemies.at(k - 1);
        m_images.at(k + 2) =
            &add<ui::Image>(QStringLiteral("Image%1").arg(k + 2),
                            Rect{row.left, row.top, EnemyWidth, EnemyHeight}, enemyPicture, true);
    }
    m_images[2] =
        &add<ui::Image>(QStringLiteral("Image2"), Launcher,
                        ui::Picture::fromResource(QStringLiteral(":/rocket/launcher.bmp")), true);
    const double laserX = Launcher.left + LaserOffset;
    m_lines[1] = &add<ui::Line>(QStringLiteral("Line1"), laserX, LaserTop, laserX, LaserBottom,
                                ui::palette::LightBlue, LineWidth);

    const auto label = [this, &dress](int number, const Rect& place, const QString& caption) {
        auto& made = add<ui::Label>(QStringLiteral("Label%1").arg(number), place, caption);
        dress(made);
        made.setFont(BigFont);
        made.setAlignment(ui::Label::Align::Centre);
        m_labels.at(number) = &made;
    };
    label(1, Rect{0, 11040, 1935, 855}, QStringLiteral("14000"));
    label(2, Rect{0, 10200, 1935, 855}, BurstLength);
    m_labels[2]->setVisible(false);
    label(3, Rect{14040, 11040, 1815, 855}, QStringLiteral("45000"));

    m_images[1] =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{0, 0, 19200, 12000},
                        ui::Picture::fromResource(QStringLiteral(":/rocket/background.bmp")), true);

    m_timers[1] = &addTimer(QStringLiteral("Timer1"), 1000, true);
    m_timers[2] = &addTimer(QStringLiteral("Timer2"), 1, true);
    m_timers[3] = &addTimer(QStringLiteral("Timer3"), 1000, true);
    for (int number = 4; number <= 8; ++number)
        m_timers.at(number) = &addTimer(QStringLiteral("Timer%1").arg(number), 1, true);

    setTabOrder({m_commands[5], m_commands[4], m_commands[3], m_commands[2], m_commands[1],
                 m_texts[1], m_texts[2], m_options[1], m_options[2], m_options[3], m_options[4]});
}

// The laser shows; a press during a burst neither lengthens nor restarts it.
void ZemlorGames2Level1::command1Click() {
    m_lines[1]->setVisible(true);
}

// The magnetic rocket costs its energy whether or not it finds a live target.
void ZemlorGames2Level1::command2Click() {
    subtractFrom(*m_labels[3], MagneticRocketCost);
    for (int k = 1; k <= 4; ++k) {
        if (m_options.at(k)->value() && alive(k))
            enemy(k).setVisible(false);
    }
}

void ZemlorGames2Level1::command3Click() {
    moveLauncher(-LauncherStep);
}

void ZemlorGames2Level1::command4Click() {
    moveLauncher(LauncherStep);
}

// The launcher has no bounds; the laser moves with it.
void ZemlorGames2Level1::moveLauncher(double step) {
    ui::Image& launcher = *m_images[2];
    launcher.setLeft(single(launcher.left() + step));
    ui::Line& laser = *m_lines[1];
    laser.setPoints(single(laser.x1() + step), laser.y1(), single(laser.x2() + step), laser.y2());
}

// "Выход" keeps everything: the next visit finds the game as the timers left it.
void ZemlorGames2Level1::command5Click() {
    returnToMainScreen();
}

// The burst clock: each second of a burst costs 100 of the laser's charge, and the third ends
// it.
void ZemlorGames2Level1::timer1Tick() {
    if (m_lines[1]->visible()) {
        subtractFrom(*m_labels[1], BurstCost);
        subtractFrom(*m_labels[2], 1);
    }
    if (ui::strictNumber(m_labels[2]->caption()) == 0) {
        m_labels[2]->setCaption(BurstLength);
        m_lines[1]->setVisible(false);
    }
}

// The laser destroys the enemy whose Left lies exactly 1080 right of the launcher's.
void ZemlorGames2Level1::timer2Tick() {
    if (!m_lines[1]->visible())
        return;
    const float launcherLeft = static_cast<float>(m_images[2]->left());
    for (int k = 1; k <= 4; ++k) {
        if (launcherLeft == static_cast<float>(enemy(k).left() - FiringOffset))
            enemy(k).setVisible(false);
    }
}

// The descent: every enemy sinks, alive or not, with no bound.
void ZemlorGames2Level1::timer3Tick() {
    for (int k = 1; k <= 4; ++k)
        enemy(k).setTop(single(enemy(k).top() + DescentStep));
}

// The end texts; nothing hides them again.
void ZemlorGames2Level1::timer4Tick() {
    if (allEnemiesDestroyed())
        m_texts[1]->setVisible(true);
    const double launcherTop = m_images[2]->top();
    for (int k = 1; k <= 4; ++k) {
        if (launcherTop == enemy(k).top() && alive(k))
            m_texts[2]->setVisible(true);
    }
}

void ZemlorGames2Level1::timer5Tick() {
    const double x = single(m_images[2]->left() + LaserOffset);
    ui::Line& laser = *m_lines[1];
    laser.setPoints(x, laser.y1(), x, laser.y2());
}

// The enemy beams: a beam lowers when the laser stands on its line under a live enemy, drains
// the energy while the laser stays there, and goes with its enemy.
void ZemlorGames2Level1::timer6Tick() {
    const double laserX = m_lines[1]->x1();
    for (int k = 1; k <= 4; ++k) {
        ui::Line& beam = enemyBeam(k);
        const bool underBeam = laserX == beam.x2();
        if (underBeam && alive(k))
            beam.setVisible(true);
        if (underBeam && beam.visible())
            subtractFrom(*m_labels[3], BeamDrain);
        if (!alive(k))
            beam.setVisible(false);
    }
}

// The win takes the player back to the main screen once, while the game is on show; a win that
// falls while the game is hidden does so at its next showing. From then on the game shows what
// the timers left (no enemies, the win text) until "Выход", instead of sending every later visit
// straight back and pulling the main screen in front of whatever program is in use.
void ZemlorGames2Level1::timer7Tick() {
    if (m_winReturned || !visible() || !allEnemiesDestroyed())
        return;
    m_winReturned = true;
    returnToMainScreen();
}

// The beams' upper ends follow their enemies down; the lower ends stay.
void ZemlorGames2Level1::timer8Tick() {
    for (int k = 1; k <= 4; ++k)
        enemyBeam(k).setY1(single(enemy(k).top() + BeamOffsetY));
}

bool ZemlorGames2Level1::allEnemiesDestroyed() const {
    for (int k = 1; k <= 4; ++k) {
        if (alive(k))
            return false;
    }
    return true;
}

void ZemlorGames2Level1::returnToMainScreen() {
    hide();
    ui::screen<ZMS>().show();
}
