#include "games/tank_level.h"

#include "shell/zms.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::Rect;

// The label row of the first level: all at Top 10560, 1455 high.
constexpr double LabelTop = 10560;
constexpr double LabelHeight = 1455;

// The moves: "<<" and ">>" by 1200 twips, "<" and ">" by 120.
constexpr double LongStep = 1200;
constexpr double ShortStep = 120;

void showLevel2() {
    ui::screen<ZemlorGames1Level2>().show();
}

void showMainScreen() {
    ui::screen<ZMS>().show();
}

const TankLevelTable Level1{
    .name = "ZemlorGames1Level1",
    .shellCount = 60,
    .armour = 12,
    .tank = {7920, 6840, 2400, 3735},
    .targetLefts = {240, 3600, 6720, 9480, 12120, 14760},
    .targetWidth = 2640,
    .targetHeight = 3795,
    .parksTank = true,
    .labelShift = 0,
    .tankPicture = ":/tank1/player.bmp",
    .targetPicture = ":/tank1/enemy.bmp",
    .backgroundPicture = ":/tank1/background.bmp",
    .showOnWin = &showLevel2,
};

const TankLevelTable Level2{
    .name = "ZemlorGames1Level2",
    .shellCount = 45,
    .armour = 10,
    .tank = {6960, 7200, 2835, 3465},
    .targetLefts = {0, 2880, 6000, 9120, 11760, 14520},
    .targetWidth = 2415,
    .targetHeight = 3405,
    .parksTank = false,
    .labelShift = -360,
    .tankPicture = ":/tank2/player.bmp",
    .targetPicture = ":/tank2/enemy.bmp",
    .backgroundPicture = ":/tank2/background.bmp",
    .showOnWin = &showMainScreen,
};

} // namespace

TankLevel::TankLevel(const TankLevelTable& level)
    : ui::Screen(QString::fromLatin1(level.name), QStringLiteral("Kravost 2012"),
                 ui::WindowKind::FullScreen, {0, 0, 19200, 12000}),
      m_level(level) {
    const auto label = [this](const char* name, double left, double width, const QString& caption) {
        auto& made =
            add<ui::Label>(QString::fromLatin1(name),
                           Rect{left + m_level.labelShift, LabelTop, width, LabelHeight}, caption);
        made.setAlignment(ui::Label::Align::Centre);
        made.setFont(ui::FontSpec{"MS Sans Serif", 24});
        made.setBackColor(ui::palette::InactiveCaptionText);
        return &made;
    };
    m_lblExit = label("LblExit", 240, 3855, QStringLiteral("Выход из игры"));
    m_lblSnariad = label("LblSnariad", 4080, 2175, ui::numberText(level.shellCount));
    m_lblDoubleVlevo = label("LblDoubleVlevo", 6240, 1095, QStringLiteral("<<"));
    m_lblVlevo = label("LblVlevo", 7320, 495, QStringLiteral("<"));
    m_lblFire = label("LblFire", 7800, 2175, QStringLiteral("Огонь!"));
    m_lblVpravo = label("LblVpravo", 9960, 495, QStringLiteral(">"));
    m_label1 = label("Label1", 10440, 1095, QStringLiteral(">>"));
    m_lblAFire = label("LblAFire", 11520, 2175, ui::numberText(level.armour));

    m_timer1 = &addTimer(QStringLiteral("Timer1"), 1000, true);

    m_image2 = &add<ui::Image>(QStringLiteral("Image2"), level.tank,
                               ui::Picture::fromResource(QString::fromLatin1(level.tankPicture)));
    const ui::Picture target = ui::Picture::fromResource(QString::fromLatin1(level.targetPicture));
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        m_targets[i] = &add<ui::Image>(
            QStringLiteral("Image%1").arg(i + 3),
            Rect{level.targetLefts[i], 0, level.targetWidth, level.targetHeight}, target);
    }
    m_image1 = &add<ui::Image>(
        QStringLiteral("Image1"), Rect{0, 0, 19200, 12000},
        ui::Picture::fromResource(QString::fromLatin1(level.backgroundPicture)), true);

    // No control of a level takes the keyboard focus.
    setTabOrder({});

    m_lblDoubleVlevo->onClick = [this] { lblDoubleVlevoClick(); };
    m_lblVlevo->onClick = [this] { lblVlevoClick(); };
    m_lblVpravo->onClick = [this] { lblVpravoClick(); };
    m_label1->onClick = [this] { label1Click(); };
    m_lblFire->onClick = [this] { lblFireClick(); };
    m_lblExit->onClick = [this] { lblExitClick(); };
    m_timer1->onTick = [this] { timer1Tick(); };
}

// The moves change the tank's Left and nothing else; there are no bounds, so the tank may
// leave the screen on either side and come back by the opposite moves.
void TankLevel::moveTank(double step) {
    m_image2->setLeft(m_image2->left() + step);
}

void TankLevel::lblDoubleVlevoClick() {
    moveTank(-LongStep);
}

void TankLevel::lblVlevoClick() {
    moveTank(-ShortStep);
}

void TankLevel::lblVpravoClick() {
    moveTank(ShortStep);
}

void TankLevel::label1Click() {
    moveTank(LongStep);
}

// A shot downs the target whose Left equals the tank's exactly (a target that is down stays
// down). The shot fired while the count shows 0 still hits: it wins if it downs the last
// target and loses the level otherwise.
void TankLevel::lblFireClick() {
    const double shells = ui::leadingNumber(m_lblSnariad->caption());
    m_lblSnariad->setCaption(ui::numberText(shells - 1));

    const double tankLeft = m_image2->left();
    bool allDown = true;
    for (ui::Image* target : m_targets) {
        if (target->left() == tankLeft)
            target->setVisible(false);
        allDown = allDown && !target->visible();
    }

    if (allDown) {
        levelReset();
        hide();
        m_level.showOnWin();
    } else if (shells == 0) {
        levelReset();
        returnToMainScreen();
    }
}

// The enemies fire once a second: standing under a live target costs one point of armour per
// tick, and the last point loses the level. A hidden level takes no fire, so that a level left
// with its tank under a target never brings the main screen in front of another program.
void TankLevel::timer1Tick() {
    if (!visible())
        return;
    const double tankLeft = m_image2->left();
    for (ui::Image* target : m_targets) {
        if (target->left() == tankLeft && target->visible()) {
            ++m_hitsTaken;
            m_lblAFire->setCaption(ui::numberText(m_level.armour - m_hitsTaken));
        }
    }
    if (m_hitsTaken == m_level.armour) {
        levelReset();
        returnToMainScreen();
    }
}

// The exit keeps both counts on show: the next visit goes on with the shells that were left.
void TankLevel::lblExitClick() {
    raiseTargets();
    m_hitsTaken = 0;
    parkTank();
    returnToMainScreen();
}

// A win or a loss: the shells and the targets as at the start. LblAFire keeps its caption until
// the next hit writes it.
void TankLevel::levelReset() {
    m_lblSnariad->setCaption(ui::numberText(m_level.shellCount));
    raiseTargets();
    m_hitsTaken = 0;
    parkTank();
}

void TankLevel::raiseTargets() {
    for (ui::Image* target : m_targets)
        target->setVisible(true);
}

void TankLevel::parkTank() {
    if (m_level.parksTank)
        m_image2->move(m_level.tank.left, m_level.tank.top);
}

void TankLevel::returnToMainScreen() {
    hide();
    showMainScreen();
}

ZemlorGames1Level1::ZemlorGames1Level1() : TankLevel(Level1) {}

ZemlorGames1Level2::ZemlorGames1Level2() : TankLevel(Level2) {}
