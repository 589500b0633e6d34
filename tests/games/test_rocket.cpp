#include "testing.h"

#include "games/zemlor_games2_level1.h"
#include "shell/zempar.h"
#include "shell/zla.h"
#include "shell/zms.h"
#include "ui/activity.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

#include <array>
#include <cstdlib>
#include <initializer_list>

namespace {

using Game = ZemlorGames2Level1;

// The launcher's Left where the laser stands under enemy k (enemy Left - 1080), and the number
// of ">" presses (negative: "<") that bring it there from the start.
constexpr std::array<double, 5> FiringColumn{0, -360, 3480, 7920, 10680};
constexpr std::array<int, 5> PressesToColumn{0, -56, -24, 13, 36};

Game& game() {
    return ui::screen<Game>();
}

Game& shownGame() {
    Game& g = game();
    g.show();
    return g;
}

// Logs in on the main screen and opens the game from its tile "Zemlor Games 2".
Game& openFromTile() {
    ZMS& zms = ui::screen<ZMS>();
    if (!zms.desktopUnlocked())
        testing::unlockedMainScreen();
    zms.show();
    zms.command(19).click();
    return game();
}

// One round of the six watchers, in the order the shared watcher clock ticks them.
void watcherRound(Game& g, int rounds = 1) {
    for (int round = 0; round < rounds; ++round) {
        for (const int number : {2, 4, 5, 6, 7, 8})
            g.timer(number).tick();
    }
}

void press(ui::CommandButton& button, int times = 1) {
    for (int i = 0; i < times; ++i)
        button.click();
}

// ">" for a positive count, "<" for a negative one; no watcher tick falls between the presses.
void moveBy(Game& g, int presses) {
    press(presses > 0 ? g.command(4) : g.command(3), std::abs(presses));
}

// The opening burst runs out: three ticks of the burst clock.
void endBurst(Game& g) {
    testing::tick(g.timer(1), 3);
}

// Seconds of descent, with the watchers looking after each one.
void descend(Game& g, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        g.timer(3).tick();
        watcherRound(g);
    }
}

// The magnetic rocket at a target, chosen by a click on its option.
void rocketAt(Game& g, int k) {
    g.option(k).click();
    g.command(2).click();
}

QString energy(const Game& g) {
    return g.label(3).caption();
}

int enemiesAlive(const Game& g) {
    int alive = 0;
    for (int k = 1; k <= 4; ++k)
        alive += g.enemy(k).visible() ? 1 : 0;
    return alive;
}

QImage shotOf(const Game& g) {
    return g.window()->grab().toImage();
}

QPoint pixelAt(double x, double y) {
    return QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15));
}

QRect pixelsOf(const ui::Control& control) {
    return control.rect().pixels();
}

// The pixels of a rectangle that show something grey and not dark: the enemy's tubes.
int greyPixels(const QImage& shot, const QRect& area) {
    int grey = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 60 && std::abs(c.red() - c.green()) < 16 &&
                std::abs(c.red() - c.blue()) < 16)
                ++grey;
        }
    }
    return grey;
}

void clickAtPixel(QWidget* window, const QPoint& at) {
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
}

} // namespace

class TestRocket : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    void designState() {
        Game& g = game();
        QCOMPARE(g.name(), QStringLiteral("ZemlorGames2Level1"));
        QCOMPARE(g.caption(), QStringLiteral("Form1"));
        QCOMPARE(g.windowKind(), ui::WindowKind::FullScreen);
        QVERIFY(!g.visible());

        struct LabelRow {
            int number;
            const char* caption;
            ui::Rect rect;
            bool shown;
        };
        for (const LabelRow& row : {LabelRow{1, "14000", {0, 11040, 1935, 855}, true},
                                    LabelRow{2, "3", {0, 10200, 1935, 855}, false},
                                    LabelRow{3, "45000", {14040, 11040, 1815, 855}, true}}) {
            const ui::Label& label = g.label(row.number);
            QCOMPARE(label.name(), QStringLiteral("Label%1").arg(row.number));
            QCOMPARE(label.caption(), QString::fromUtf8(row.caption));
            QCOMPARE(label.rect(), row.rect);
            QCOMPARE(label.visible(), row.shown);
            QCOMPARE(label.alignment(), ui::Label::Align::Centre);
            QCOMPARE(label.font(), (ui::FontSpec{"MS Sans Serif", 24, false, true}));
            QCOMPARE(label.backColor(), ui::palette::DarkGray);
            QVERIFY(!label.hasForeColor());
        }

        struct ButtonRow {
            int number;
            const char* caption;
            double left;
            double width;
        };
        for (const ButtonRow& row :
             {ButtonRow{3, "<", 1920, 1335}, ButtonRow{1, "Лазерная пушка", 3240, 2655},
              ButtonRow{2, "Запуск магнитной ракеты", 5880, 2655}, ButtonRow{4, ">", 8520, 1335},
              ButtonRow{5, "Выход", 9840, 1695}}) {
            const ui::CommandButton& button = g.command(row.number);
            QCOMPARE(button.name(), QStringLiteral("Command%1").arg(row.number));
            QCOMPARE(button.caption(), QString::fromUtf8(row.caption));
            QCOMPARE(button.rect(), (ui::Rect{row.left, 11040, row.width, 855}));
            QCOMPARE(button.font(), (ui::FontSpec{"MS Sans Serif", 13.5, false, true}));
            QCOMPARE(button.backColor(), ui::palette::DarkGray);
            QVERIFY(!button.hasForeColor());
            QVERIFY(button.visible());
            QVERIFY(button.enabled());
        }

        QCOMPARE(g.frame1().caption(), QStringLiteral("Поражение магнитной ракеты:"));
        QCOMPARE(g.frame1().rect(), (ui::Rect{11520, 11040, 2535, 855}));
        QCOMPARE(g.frame1().backColor(), ui::palette::DarkGray);
        QCOMPARE(g.frame1().font(), ui::FontSpec{});
        const ui::Rect optionPlaces[] = {{},
                                         {120, 240, 1215, 255},
                                         {120, 480, 1215, 255},
                                         {1200, 240, 1215, 255},
                                         {1200, 480, 1215, 255}};
        for (int k = 1; k <= 4; ++k) {
            const ui::OptionButton& option = g.option(k);
            QCOMPARE(option.caption(), QStringLiteral("Цель %1").arg(k));
            QCOMPARE(&option.parent(), static_cast<ui::Container*>(&g.frame1()));
            QCOMPARE(option.rect(), optionPlaces[k]);
            QVERIFY(!option.value());
            QCOMPARE(option.backColor(), ui::palette::DarkGray);
            QCOMPARE(option.font(), ui::FontSpec{});
        }

        const QString endTexts[] = {{},
                                    QStringLiteral("Врагов убито:4. Level 1 Complete.\n"),
                                    QStringLiteral("GAME OVER\n")};
        for (int number = 1; number <= 2; ++number) {
            const ui::TextBox& text = g.text(number);
            QCOMPARE(text.text(), endTexts[number]);
            QCOMPARE(text.rect(), (ui::Rect{0, 3840, number == 1 ? 19200.0 : 19335.0, 4695}));
            QVERIFY(text.multiLine());
            QVERIFY(!text.visible());
            QCOMPARE(text.backColor(), ui::palette::Black);
            QCOMPARE(text.foreColor(), ui::palette::DarkGray);
            QCOMPARE(text.font(), (ui::FontSpec{"MS Sans Serif", 24, false, true}));
        }

        const ui::Rect enemyPlaces[] = {{720, 120, 2895, 2535},
                                        {4560, 120, 2895, 2535},
                                        {9000, 0, 2895, 2535},
                                        {11760, 0, 2895, 2535}};
        const double beamX[] = {2040, 5880, 10320, 13080};
        const double beamY1[] = {2640, 2640, 2520, 2520};
        const double beamY2[] = {12000, 12000, 11880, 11880};
        for (int k = 1; k <= 4; ++k) {
            const ui::Image& enemy = g.enemy(k);
            QCOMPARE(&enemy, &g.image(k + 2));
            QCOMPARE(enemy.name(), QStringLiteral("Image%1").arg(k + 2));
            QCOMPARE(enemy.rect(), enemyPlaces[k - 1]);
            QVERIFY(enemy.stretch());
            QVERIFY(enemy.visible());
            QCOMPARE(enemy.picture().path(), QStringLiteral(":/rocket/enemy.bmp"));
            QCOMPARE(enemy.picture(), g.enemy(1).picture());
            const ui::Line& beam = g.enemyBeam(k);
            QCOMPARE(beam.name(), QStringLiteral("Line%1").arg(k + 1));
            QCOMPARE(beam.x1(), beamX[k - 1]);
            QCOMPARE(beam.x2(), beamX[k - 1]);
            QCOMPARE(beam.y1(), beamY1[k - 1]);
            QCOMPARE(beam.y2(), beamY2[k - 1]);
            QCOMPARE(beam.borderColor(), ui::palette::LightGray);
            QCOMPARE(beam.borderWidth(), 20);
            QVERIFY(!beam.visible());
        }
        QCOMPARE(g.image(2).rect(), (ui::Rect{6360, 8400, 4875, 2610}));
        QVERIFY(g.image(2).stretch());
        QCOMPARE(g.image(2).picture().path(), QStringLiteral(":/rocket/launcher.bmp"));
        QCOMPARE(g.image(1).rect(), (ui::Rect{0, 0, 19200, 12000}));
        QVERIFY(g.image(1).stretch());
        QCOMPARE(g.image(1).picture().path(), QStringLiteral(":/rocket/background.bmp"));

        const ui::Line& laser = g.line(1);
        QCOMPARE(laser.x1(), 8760.0);
        QCOMPARE(laser.x2(), 8760.0);
        QCOMPARE(laser.y1(), 0.0);
        QCOMPARE(laser.y2(), 8400.0);
        QCOMPARE(laser.borderColor(), ui::palette::LightBlue);
        QCOMPARE(laser.borderWidth(), 20);
        QVERIFY(laser.visible());

        // Two timers of a second and six watchers, all running from the creation on.
        QCOMPARE(g.timers().size(), std::size_t(8));
        for (int number = 1; number <= 8; ++number) {
            const ui::Timer& timer = g.timer(number);
            QCOMPARE(timer.name(), QStringLiteral("Timer%1").arg(number));
            QCOMPARE(timer.interval(), number == 1 || number == 3 ? 1000 : 1);
            QVERIFY(timer.enabled());
        }
    }

    void tabOrderAndFirstFocus() {
        Game& g = openFromTile();
        QStringList order;
        for (const ui::Control* control : g.tabOrder())
            order << control->name();
        QCOMPARE(order.join(u' '), QStringLiteral("Command5 Command4 Command3 Command2 Command1 "
                                                  "Text1 Text2 Option1 Option2 Option3 Option4"));
        QCOMPARE(g.focusedControl(), &g.command(5));
        QVERIFY(g.command(5).hasFocus());
        // Tab walks the buttons right to left, passes the hidden end texts and reaches the
        // first target, which the focus selects.
        const char* walk[] = {"Command4", "Command3", "Command2", "Command1", "Option1"};
        for (const char* name : walk) {
            QTest::keyClick(g.window()->focusWidget(), Qt::Key_Tab);
            QCOMPARE(g.focusedControl()->name(), QString::fromLatin1(name));
        }
        QVERIFY(g.option(1).value());
        QCOMPARE(energy(g), QStringLiteral("45000"));
        g.command(2).click();
        QVERIFY(!g.enemy(1).visible());
        QCOMPARE(enemiesAlive(g), 3);
    }

    // The first showing focuses "Выход": Space or Enter at once leaves the game.
    void firstKeyLeaves_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void firstKeyLeaves() {
        QFETCH(int, key);
        Game& g = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        QCOMPARE(g.window()->focusWidget(), g.command(5).widget());
        QTest::keyClick(g.window()->focusWidget(), Qt::Key(key));
        QVERIFY(!g.visible());
        QVERIFY(zms.visible());
        // The next visit gives the focus back to "Выход".
        zms.command(19).click();
        QVERIFY(g.visible());
        QCOMPARE(g.focusedControl(), &g.command(5));
    }

    void openingBurst() {
        Game& g = openFromTile();
        QVERIFY(g.line(1).visible());
        QCOMPARE(g.line(1).x1(), 8760.0);
        QCOMPARE(g.label(1).caption(), QStringLiteral("14000"));
        QCOMPARE(g.label(2).caption(), QStringLiteral("3"));
        const char* charge[] = {"13900", "13800", "13700"};
        const char* clock[] = {"2", "1", "3"};
        for (int second = 0; second < 3; ++second) {
            g.timer(1).tick();
            watcherRound(g);
            QCOMPARE(g.label(1).caption(), QString::fromLatin1(charge[second]));
            QCOMPARE(g.label(2).caption(), QString::fromLatin1(clock[second]));
            QCOMPARE(g.line(1).visible(), second < 2);
        }
        QVERIFY(!g.label(2).visible());
        // With the laser off the burst clock stands still.
        testing::tick(g.timer(1), 5);
        QCOMPARE(g.label(1).caption(), QStringLiteral("13700"));
        QCOMPARE(g.label(2).caption(), QStringLiteral("3"));
        QCOMPARE(enemiesAlive(g), 4);
    }

    // A press during a burst neither lengthens nor restarts it.
    void laserPresses() {
        Game& g = shownGame();
        endBurst(g);
        g.command(1).click();
        QVERIFY(g.line(1).visible());
        g.timer(1).tick();
        press(g.command(1), 3);
        g.timer(1).tick();
        QVERIFY(g.line(1).visible());
        g.timer(1).tick();
        QVERIFY(!g.line(1).visible());
        QCOMPARE(g.label(1).caption(), QStringLiteral("13400"));
        QCOMPARE(g.label(2).caption(), QStringLiteral("3"));
        // Nothing tests the charge: the laser fires at any value, below 0 too.
        for (int burst = 0; burst < 50; ++burst) {
            g.command(1).click();
            endBurst(g);
        }
        QCOMPARE(g.label(1).caption(), QStringLiteral("-1600"));
        g.command(1).click();
        QVERIFY(g.line(1).visible());
    }

    void launcherMoves() {
        Game& g = shownGame();
        g.command(4).click();
        QCOMPARE(g.image(2).left(), 6480.0);
        QCOMPARE(g.line(1).x1(), 8880.0);
        QCOMPARE(g.line(1).x2(), 8880.0);
        press(g.command(3), 3);
        QCOMPARE(g.image(2).left(), 6120.0);
        QCOMPARE(g.line(1).x1(), 8520.0);
        QCOMPARE(g.image(2).top(), 8400.0);
        QCOMPARE(g.line(1).y1(), 0.0);
        QCOMPARE(g.line(1).y2(), 8400.0);
        // No bounds on either side; the laser keeps following.
        press(g.command(3), 300);
        watcherRound(g);
        QCOMPARE(g.image(2).left(), 6120.0 - 36000);
        QCOMPARE(g.line(1).x1(), 8520.0 - 36000);
        press(g.command(4), 600);
        watcherRound(g);
        QCOMPARE(g.image(2).left(), 6120.0 + 36000);
        QCOMPARE(g.line(1).x2(), 8520.0 + 36000);
        QCOMPARE(g.image(2).width(), 4875.0);
    }

    // The laser follows the launcher even where something moved it apart.
    void laserFollowsTheLauncher() {
        Game& g = shownGame();
        g.line(1).setPoints(100, 0, 100, 8400);
        g.timer(5).tick();
        QCOMPARE(g.line(1).x1(), 8760.0);
        QCOMPARE(g.line(1).x2(), 8760.0);
        QCOMPARE(g.line(1).y1(), 0.0);
        QCOMPARE(g.line(1).y2(), 8400.0);
    }

    // In the column of enemy k a shown laser destroys enemy k; a hidden one brings down its
    // beam, which drains 2 at every watcher tick.
    void columns_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("laserShown");
        for (int k = 1; k <= 4; ++k) {
            QTest::addRow("enemy %d, laser shown", k) << k << true;
            QTest::addRow("enemy %d, laser hidden", k) << k << false;
        }
    }
    void columns() {
        QFETCH(int, k);
        QFETCH(bool, laserShown);
        Game& g = shownGame();
        if (!laserShown)
            endBurst(g);
        moveBy(g, PressesToColumn[k]);
        QCOMPARE(g.image(2).left(), FiringColumn[k]);
        QCOMPARE(g.line(1).x1(), g.enemyBeam(k).x2());
        watcherRound(g);
        for (int j = 1; j <= 4; ++j) {
            QCOMPARE(g.enemy(j).visible(), !(laserShown && j == k));
            QCOMPARE(g.enemyBeam(j).visible(), !laserShown && j == k);
        }
        watcherRound(g, 4);
        QCOMPARE(energy(g), laserShown ? QStringLiteral("45000") : QStringLiteral("44990"));
    }

    // One step beside a column hits nothing and lowers no beam.
    void besideAColumn_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("laserShown");
        QTest::newRow("12 >, laser shown") << 12 << true;
        QTest::newRow("14 >, laser shown") << 14 << true;
        QTest::newRow("12 >, laser hidden") << 12 << false;
        QTest::newRow("14 >, laser hidden") << 14 << false;
        QTest::newRow("55 <, laser shown") << -55 << true;
        QTest::newRow("57 <, laser hidden") << -57 << false;
    }
    void besideAColumn() {
        QFETCH(int, presses);
        QFETCH(bool, laserShown);
        Game& g = shownGame();
        if (!laserShown)
            endBurst(g);
        moveBy(g, presses);
        watcherRound(g, 3);
        QCOMPARE(enemiesAlive(g), 4);
        for (int k = 1; k <= 4; ++k)
            QVERIFY(!g.enemyBeam(k).visible());
        QCOMPARE(energy(g), QStringLiteral("45000"));
    }

    // Thirteen ">" with the laser hidden: the beam of enemy 3 comes down and drains while the
    // launcher stands under it, stays after it moves on, and goes with its enemy.
    void beamOfEnemy3() {
        Game& g = shownGame();
        endBurst(g);
        press(g.command(4), 13);
        QCOMPARE(g.image(2).left(), 7920.0);
        QCOMPARE(g.line(1).x1(), 10320.0);
        watcherRound(g);
        QVERIFY(g.enemyBeam(3).visible());
        QCOMPARE(energy(g), QStringLiteral("44998"));
        watcherRound(g, 4);
        QCOMPARE(energy(g), QStringLiteral("44990"));

        g.command(4).click();
        watcherRound(g, 5);
        QCOMPARE(energy(g), QStringLiteral("44990"));
        QVERIFY(g.enemyBeam(3).visible());
        // The beam follows its enemy down; its lower end stays.
        descend(g, 4);
        QCOMPARE(g.enemyBeam(3).y1(), 3120.0);
        QCOMPARE(g.enemyBeam(3).y2(), 11880.0);
        QCOMPARE(g.enemyBeam(3).x1(), 10320.0);
        QCOMPARE(energy(g), QStringLiteral("44990"));

        g.command(3).click();
        watcherRound(g);
        QCOMPARE(energy(g), QStringLiteral("44988"));
        // The laser's kill: the round that destroys enemy 3 still drains once before its beam
        // goes.
        g.command(1).click();
        watcherRound(g);
        QVERIFY(!g.enemy(3).visible());
        QVERIFY(!g.enemyBeam(3).visible());
        QCOMPARE(energy(g), QStringLiteral("44986"));
        watcherRound(g, 10);
        QCOMPARE(energy(g), QStringLiteral("44986"));
        QCOMPARE(enemiesAlive(g), 3);
        // Nothing tests the energy: it drains below 0 under another beam.
        endBurst(g);
        moveBy(g, 36 - 13);
        watcherRound(g, 22494);
        QCOMPARE(energy(g), QStringLiteral("-2"));
        QVERIFY(g.enemy(4).visible());
    }

    // With the watchers ticking between the presses, a laser swept to the left destroys every
    // enemy whose column it passes.
    void sweepingLaser() {
        Game& g = shownGame();
        for (int i = 0; i < 56; ++i) {
            g.command(3).click();
            watcherRound(g);
        }
        QVERIFY(g.enemy(3).visible());
        QVERIFY(g.enemy(4).visible());
        QVERIFY(!g.enemy(2).visible());
        QVERIFY(!g.enemy(1).visible());
        QCOMPARE(energy(g), QStringLiteral("45000"));
    }

    void magneticRocketWithoutTarget_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("decimal point") << "en";
        QTest::newRow("decimal comma") << "ru";
    }
    void magneticRocketWithoutTarget() {
        QFETCH(QString, locale);
        testing::useLocale(locale);
        Game& g = shownGame();
        g.command(2).click();
        QCOMPARE(energy(g), QStringLiteral("1000"));
        QCOMPARE(enemiesAlive(g), 4);
        g.command(2).click();
        QCOMPARE(energy(g), QStringLiteral("-43000"));
        QCOMPARE(enemiesAlive(g), 4);
        // A beam drains on from there.
        endBurst(g);
        moveBy(g, 13);
        watcherRound(g, 3);
        QCOMPARE(energy(g), QStringLiteral("-43006"));
    }

    // The rocket always costs 44000 first, then destroys the chosen enemy if it lives.
    void magneticRocketAtTarget() {
        Game& g = shownGame();
        rocketAt(g, 2);
        QVERIFY(g.option(2).value());
        QVERIFY(!g.enemy(2).visible());
        QCOMPARE(energy(g), QStringLiteral("1000"));
        QCOMPARE(enemiesAlive(g), 3);
        g.command(2).click();
        QCOMPARE(energy(g), QStringLiteral("-43000"));
        QCOMPARE(enemiesAlive(g), 3);
        QVERIFY(g.option(2).value());
        // Another target: the choice moves, the old one clears.
        rocketAt(g, 4);
        QVERIFY(!g.option(2).value());
        QVERIFY(!g.enemy(4).visible());
        QCOMPARE(energy(g), QStringLiteral("-87000"));
        // An enemy that the laser destroyed costs the rocket all the same.
        press(g.command(4), 13);
        watcherRound(g);
        QVERIFY(!g.enemy(3).visible());
        rocketAt(g, 3);
        QCOMPARE(energy(g), QStringLiteral("-131000"));
        QCOMPARE(enemiesAlive(g), 1);
        QVERIFY(g.enemy(1).visible());
    }

    // The descent: every enemy sinks by 150 a second, alive or not, past the bottom of the
    // screen; the beams' upper ends follow.
    void descent() {
        Game& g = shownGame();
        rocketAt(g, 1);
        descend(g, 100);
        const double tops[] = {120 + 15000, 120 + 15000, 15000, 15000};
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(g.enemy(k).top(), tops[k - 1]);
            QCOMPARE(g.enemyBeam(k).y1(), tops[k - 1] + 2520);
        }
        QCOMPARE(g.enemy(3).left(), 9000.0);
        QVERIFY(!g.enemy(1).visible());
        // A beam whose upper end lies below its lower end still comes down.
        endBurst(g);
        moveBy(g, 13);
        watcherRound(g);
        QVERIFY(g.enemyBeam(3).visible());
        QCOMPARE(g.enemyBeam(3).y1(), 17520.0);
        QCOMPARE(g.enemyBeam(3).y2(), 11880.0);
        QCOMPARE(energy(g), QStringLiteral("998"));
    }

    // "GAME OVER" shows when a live enemy's Top equals the launcher's 8400 exactly: enemies 3
    // and 4 (Top 0) at the 56th second, enemies 1 and 2 (Top 120) never.
    void gameOver_data() {
        QTest::addColumn<QList<int>>("alive");
        QTest::addColumn<bool>("shows");
        QTest::newRow("all four alive") << QList<int>{1, 2, 3, 4} << true;
        QTest::newRow("enemies 1 and 2 alive") << QList<int>{1, 2} << false;
        QTest::newRow("enemy 3 alive") << QList<int>{3} << true;
        QTest::newRow("enemy 4 alive") << QList<int>{1, 4} << true;
        QTest::newRow("enemy 2 alive") << QList<int>{2} << false;
    }
    void gameOver() {
        QFETCH(QList<int>, alive);
        QFETCH(bool, shows);
        Game& g = openFromTile();
        for (int k = 1; k <= 4; ++k) {
            if (!alive.contains(k))
                rocketAt(g, k);
        }
        descend(g, 55);
        QVERIFY(!g.text(2).visible());
        QCOMPARE(g.enemy(1).top(), 8370.0);
        QCOMPARE(g.enemy(3).top(), 8250.0);
        descend(g, 1);
        QCOMPARE(g.enemy(1).top(), 8520.0);
        QCOMPARE(g.enemy(3).top(), 8400.0);
        QCOMPARE(g.text(2).visible(), shows);
        // Nothing hides it, and the game goes on.
        descend(g, 100);
        QCOMPARE(g.text(2).visible(), shows);
        QVERIFY(!g.text(1).visible());
        QVERIFY(g.visible());
        QCOMPARE(g.enemy(3).top(), 23400.0);
        QCOMPARE(enemiesAlive(g), int(alive.size()));
    }

    // A live enemy that reaches the launcher's height while the game is hidden shows
    // "GAME OVER" unseen; a destroyed one does not.
    void gameOverWhileHidden() {
        Game& g = openFromTile();
        rocketAt(g, 3);
        g.command(5).click();
        QVERIFY(!g.visible());
        descend(g, 56);
        QVERIFY(g.text(2).visible());
        ui::screen<ZMS>().command(19).click();
        QVERIFY(g.visible());
        QVERIFY(g.text(2).visible());
    }

    // The enemy that reaches the height was destroyed a moment before: no "GAME OVER".
    void noGameOverForADestroyedEnemy() {
        Game& g = shownGame();
        rocketAt(g, 1);
        rocketAt(g, 2);
        descend(g, 55);
        rocketAt(g, 3);
        rocketAt(g, 4);
        g.timer(3).tick();
        watcherRound(g);
        QVERIFY(!g.text(2).visible());
        QVERIFY(g.text(1).visible());
    }

    void winAfterGameOver() {
        Game& g = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        descend(g, 56);
        QVERIFY(g.text(2).visible());
        rocketAt(g, 1);
        rocketAt(g, 2);
        rocketAt(g, 3);
        QVERIFY(g.visible());
        watcherRound(g, 3);
        QVERIFY(g.visible());
        QVERIFY(!g.text(1).visible());
        // The last one with the laser.
        g.command(1).click();
        moveBy(g, 36);
        watcherRound(g);
        QCOMPARE(enemiesAlive(g), 0);
        QVERIFY(g.text(1).visible());
        QVERIFY(g.text(2).visible());
        QVERIFY(!g.visible());
        QVERIFY(zms.visible());
    }

    // The win returns to the main screen once; later visits show the game as the timers left
    // it until "Выход", and the main screen never comes in front of another program.
    void winReturnsOnce() {
        Game& g = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        for (int k = 1; k <= 4; ++k)
            rocketAt(g, k);
        QVERIFY(g.visible());
        watcherRound(g);
        QVERIFY(g.text(1).visible());
        QVERIFY(!g.visible());
        QVERIFY(zms.visible());

        zms.command(20).click();
        ZemPar& zempar = ui::screen<ZemPar>();
        QVERIFY(zempar.visible());
        watcherRound(g, 50);
        descend(g, 10);
        QVERIFY(zempar.visible());
        QVERIFY(!zms.visible());
        QVERIFY(!g.visible());
        zempar.hide();
        zms.show();

        zms.command(19).click();
        QVERIFY(g.visible());
        watcherRound(g, 50);
        descend(g, 10);
        QVERIFY(g.visible());
        QVERIFY(!zms.visible());
        QVERIFY(g.text(1).visible());
        QCOMPARE(enemiesAlive(g), 0);
        // The game goes on as a game without enemies: the buttons still work.
        g.command(4).click();
        g.command(2).click();
        watcherRound(g);
        QCOMPARE(g.image(2).left(), 6480.0);
        QCOMPARE(energy(g), QStringLiteral("-175000"));
        QVERIFY(g.visible());

        g.command(5).click();
        QVERIFY(!g.visible());
        QVERIFY(zms.visible());
        zms.command(19).click();
        watcherRound(g, 5);
        QVERIFY(g.visible());
    }

    // A win that falls while the game is hidden (the laser's watcher finds the last enemy
    // after "Выход") returns to the main screen at the next showing.
    void winWhileHidden() {
        Game& g = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        rocketAt(g, 1);
        rocketAt(g, 2);
        rocketAt(g, 4);
        press(g.command(4), 13);
        g.command(5).click();
        QVERIFY(zms.visible());
        watcherRound(g);
        QCOMPARE(enemiesAlive(g), 0);
        QVERIFY(g.text(1).visible());
        watcherRound(g, 10);
        QVERIFY(zms.visible());
        QVERIFY(!g.visible());

        zms.command(19).click();
        QVERIFY(g.visible());
        watcherRound(g);
        QVERIFY(!g.visible());
        QVERIFY(zms.visible());
        zms.command(19).click();
        watcherRound(g, 10);
        QVERIFY(g.visible());
    }

    // "Выход" resets nothing, and the timers go on while the game is hidden.
    void exitAndReturn() {
        Game& g = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        endBurst(g);
        press(g.command(4), 5);
        g.option(4).click();
        descend(g, 3);
        g.command(1).click();
        g.command(5).click();
        QVERIFY(!g.visible());
        QVERIFY(zms.visible());
        QVERIFY(g.line(1).visible());

        testing::tick(g.timer(1), 3);
        descend(g, 4);
        zms.command(19).click();
        QVERIFY(g.visible());
        QVERIFY(!zms.visible());
        QCOMPARE(g.image(2).left(), 6960.0);
        QCOMPARE(g.line(1).x1(), 9360.0);
        QVERIFY(!g.line(1).visible());
        QCOMPARE(g.label(1).caption(), QStringLiteral("13400"));
        QCOMPARE(g.label(2).caption(), QStringLiteral("3"));
        QCOMPARE(energy(g), QStringLiteral("45000"));
        QCOMPARE(g.enemy(1).top(), 120.0 + 7 * 150);
        QCOMPARE(g.enemy(4).top(), 7.0 * 150);
        QCOMPARE(g.enemyBeam(4).y1(), 7.0 * 150 + 2520);
        QVERIFY(g.option(4).value());
        QCOMPARE(enemiesAlive(g), 4);
        g.command(2).click();
        QVERIFY(!g.enemy(4).visible());
    }

    // The governed tile: while the limits block "Zemlor Games 2" it opens nothing.
    void tileUnderTheLimits() {
        ZMS& zms = testing::unlockedMainScreen();
        ZLA& zla = ui::screen<ZLA>();
        zla.check(2).setValue(1);
        zla.text(3).setText(QStringLiteral("2"));
        zla.text(4).setText(QStringLiteral("30"));
        zms.label(3).setCaption(QStringLiteral(" 1"));
        zms.label(2).setCaption(QStringLiteral(" 15"));
        zla.timer1().tick();
        QVERIFY(!zms.command(19).enabled());
        testing::clickAt(zms.command(19));
        QVERIFY(zms.visible());
        QVERIFY(!ui::screens().exists<Game>());
        zla.check(2).setValue(0);
        zla.timer1().tick();
        testing::clickAt(zms.command(19));
        QVERIFY(game().visible());
        QVERIFY(!zms.visible());
    }

    // The watchers only re-apply what holds: once the state has settled a round changes
    // nothing, so the shared watcher clock may rest. Only a launcher under a shown beam keeps
    // changing something (the drain).
    void settledWatchersChangeNothing_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("quiet");
        QTest::newRow("first showing, burst on") << "start" << true;
        QTest::newRow("burst over") << "burst over" << true;
        QTest::newRow("laser kill") << "laser kill" << true;
        QTest::newRow("beam shown, launcher moved on") << "beam left" << true;
        QTest::newRow("under a shown beam") << "under beam" << false;
        QTest::newRow("game over") << "game over" << true;
        QTest::newRow("won, back on the main screen") << "won" << true;
        QTest::newRow("won, game shown again") << "won and shown" << true;
    }
    void settledWatchersChangeNothing() {
        QFETCH(QString, state);
        QFETCH(bool, quiet);
        Game& g = openFromTile();
        if (state != QLatin1String("start"))
            endBurst(g);
        if (state == QLatin1String("laser kill")) {
            g.command(1).click();
            moveBy(g, 13);
        } else if (state == QLatin1String("beam left")) {
            moveBy(g, 13);
            watcherRound(g);
            g.command(4).click();
        } else if (state == QLatin1String("under beam")) {
            moveBy(g, 13);
        } else if (state == QLatin1String("game over")) {
            descend(g, 56);
        } else if (state.startsWith(QLatin1String("won"))) {
            for (int k = 1; k <= 4; ++k)
                rocketAt(g, k);
            watcherRound(g);
            if (state == QLatin1String("won and shown"))
                ui::screen<ZMS>().command(19).click();
        }
        watcherRound(g);
        const QString energyBefore = energy(g);
        const std::uint64_t before = ui::changeCount();
        watcherRound(g, 20);
        QCOMPARE(ui::changeCount() == before, quiet);
        QCOMPARE(energy(g) == energyBefore, quiet);
    }

    // On the real clock: with the game open and nothing to do, the watchers rest after a
    // round or two; a click wakes them, and they keep ticking only while a beam drains.
    void watcherClockRests() {
        ui::Timer::setDrivenByHand(false);
        Game& g = shownGame();
        // Only the watchers run on the clock: the seconds are held.
        g.timer(1).setEnabled(false);
        g.timer(3).setEnabled(false);
        int rounds = 0;
        const auto counted = g.timer(2).onTick;
        g.timer(2).onTick = [&rounds, counted] {
            ++rounds;
            counted();
        };
        QTest::qWait(300);
        const int resting = rounds;
        // The burst runs out with the launcher in the column of enemy 3: its beam drains on
        // every round.
        g.line(1).setVisible(false);
        press(g.command(4), 13);
        QTest::qWait(300);
        const int draining = rounds - resting;
        const double drained = 45000 - ui::leadingNumber(energy(g));
        // The launcher moves on: the beam stays and the watchers rest again.
        g.command(4).click();
        QTest::qWait(100);
        const int afterMove = rounds;
        const QString energyAfterMove = energy(g);
        QTest::qWait(300);
        const int restingAgain = rounds - afterMove;
        ui::Timer::setDrivenByHand(true);
        QVERIFY2(resting <= 4, qPrintable(QString::number(resting)));
        QVERIFY2(draining >= 5, qPrintable(QString::number(draining)));
        QCOMPARE(drained, 2.0 * draining);
        QVERIFY(g.enemyBeam(3).visible());
        QCOMPARE(energy(g), energyAfterMove);
        QVERIFY2(restingAgain <= 2, qPrintable(QString::number(restingAgain)));
    }

    // Front to back: the enemy beams, the enemies, the launcher, the laser, the labels, the
    // background; the buttons, the frame and the texts above them all.
    void drawingOrder() {
        Game& g = shownGame();
        const QImage start = shotOf(g);
        QCOMPARE(start.size(), QSize(1280, 800));
        // The laser at X 8760 lies in front of the background and behind the launcher.
        const QPoint laserAbove = pixelAt(8760, 6000);
        const QPoint laserOnLauncher = pixelAt(8760, 8400 + 60);
        QCOMPARE(start.pixelColor(laserAbove), ui::palette::LightBlue);
        endBurst(g);
        const QImage noLaser = shotOf(g);
        QVERIFY(noLaser.pixelColor(laserAbove) != ui::palette::LightBlue);
        QCOMPARE(start.pixelColor(laserOnLauncher), noLaser.pixelColor(laserOnLauncher));

        // The beam of enemy 3 in front of the enemy's lower edge and of the launcher.
        moveBy(g, 13);
        watcherRound(g);
        QVERIFY(g.enemyBeam(3).visible());
        const QImage beam = shotOf(g);
        const QPoint beamOnEnemy = pixelAt(10320, 2535 - 60);
        const QPoint beamOnLauncher = pixelAt(10320, 9600);
        const QPoint enemyMiddle = pixelAt(10320, 1200);
        QCOMPARE(beam.pixelColor(beamOnEnemy), ui::palette::LightGray);
        QCOMPARE(beam.pixelColor(beamOnLauncher), ui::palette::LightGray);
        QVERIFY(beam.pixelColor(enemyMiddle) != ui::palette::LightGray);

        // The laser fired into the same column lies behind enemy 3 and behind its beam.
        g.command(1).click();
        const QImage laserUnderEnemy = shotOf(g);
        QCOMPARE(laserUnderEnemy.pixelColor(enemyMiddle), beam.pixelColor(enemyMiddle));
        QCOMPARE(laserUnderEnemy.pixelColor(beamOnEnemy), ui::palette::LightGray);

        // The hit: enemy 3 and its beam vanish, the laser shows where the enemy was.
        QRect enemy3 = pixelsOf(g.enemy(3));
        enemy3.setRight(pixelsOf(g.enemy(4)).left() - 1);
        const QRect leftOfLaser(enemy3.left(), enemy3.top(), 678 - 5 - enemy3.left(),
                                enemy3.height());
        const QRect rightOfLaser(698 + 5, enemy3.top(), enemy3.right() - 703 + 1, enemy3.height());
        QVERIFY(greyPixels(laserUnderEnemy, leftOfLaser) > 1000);
        QVERIFY(greyPixels(laserUnderEnemy, rightOfLaser) > 1000);
        watcherRound(g);
        QVERIFY(!g.enemy(3).visible());
        const QImage hit = shotOf(g);
        QCOMPARE(greyPixels(hit, leftOfLaser), 0);
        QCOMPARE(greyPixels(hit, rightOfLaser), 0);
        QCOMPARE(hit.pixelColor(enemyMiddle), ui::palette::LightBlue);
        QVERIFY(hit.pixelColor(beamOnLauncher) != ui::palette::LightGray);
        QVERIFY(greyPixels(hit, pixelsOf(g.enemy(4))) > 1000);
    }

    // The beam of enemy 4 passes over the frame: the frame and its options lie in front of it,
    // and a click there selects the option under it.
    void beamBehindTheFrame() {
        Game& g = shownGame();
        endBurst(g);
        moveBy(g, 36);
        watcherRound(g);
        moveBy(g, -36);
        watcherRound(g);
        QVERIFY(g.enemyBeam(4).visible());
        QCOMPARE(energy(g), QStringLiteral("44998"));
        const QImage shot = shotOf(g);
        QCOMPARE(shot.pixelColor(pixelAt(13080, 10800)), ui::palette::LightGray);
        const QPoint onOption4 = pixelAt(13080, 11040 + 480 + 120);
        QVERIFY(
            pixelsOf(g.option(4)).translated(pixelsOf(g.frame1()).topLeft()).contains(onOption4));
        QVERIFY(shot.pixelColor(onOption4) != ui::palette::LightGray);
        QVERIFY(shot.pixelColor(pixelAt(13080, 11040 + 60)) != ui::palette::LightGray);
        clickAtPixel(g.window(), onOption4);
        QVERIFY(g.option(4).value());
        g.command(2).click();
        QVERIFY(!g.enemy(4).visible());
    }

    // Enemies sunk onto the bottom row lie in front of the labels and behind the buttons and
    // the frame; clicks at the buttons and options reach them, and clicks at an image or a
    // line reach no control.
    void bottomRowUnderTheEnemies() {
        Game& g = shownGame();
        const QImage before = shotOf(g);
        descend(g, 70);
        QCOMPARE(g.enemy(4).top(), 10500.0);
        const QImage after = shotOf(g);
        const QRect frame = pixelsOf(g.frame1());
        QCOMPARE(after.copy(frame), before.copy(frame));
        const QRect command5 = pixelsOf(g.command(5));
        QCOMPARE(after.copy(command5), before.copy(command5));
        // The part of EnergyReserve that enemy 4 covers.
        const QRect label3 = pixelsOf(g.label(3)).intersected(pixelsOf(g.enemy(4)));
        QVERIFY(!label3.isEmpty());
        QVERIFY(after.copy(label3) != before.copy(label3));

        QWidget* window = g.window();
        const QPoint onEnemy = pixelsOf(g.enemy(1)).topLeft() + QPoint(96, 10);
        const QPoint onLauncher = pixelsOf(g.image(2)).center();
        const QPoint onLaser = pixelAt(8760, 3000);
        for (const QPoint& at : {onEnemy, onLauncher, onLaser}) {
            QCOMPARE(window->childAt(at), nullptr);
            clickAtPixel(window, at);
        }
        QVERIFY(g.visible());
        QCOMPARE(energy(g), QStringLiteral("45000"));

        // Option3 lies under enemy 4 and takes the click; a real click on the rocket button
        // under enemy 2 then destroys enemy 3.
        testing::clickAt(g.option(3));
        QVERIFY(g.option(3).value());
        testing::clickAt(g.command(2));
        QVERIFY(!g.enemy(3).visible());
        QCOMPARE(energy(g), QStringLiteral("1000"));
        testing::clickAt(g.command(5));
        QVERIFY(!g.visible());
        QVERIFY(ui::screen<ZMS>().visible());
    }

    // The win text lies in front of "GAME OVER" where both show.
    void winTextInFrontOfGameOver() {
        Game& g = shownGame();
        descend(g, 56);
        QVERIFY(g.text(2).visible());
        const QImage gameOver = shotOf(g);
        const QRect texts = pixelsOf(g.text(1));
        g.text(2).setVisible(false);
        g.text(1).setVisible(true);
        const QImage winOnly = shotOf(g);
        QVERIFY(winOnly.copy(texts) != gameOver.copy(texts));
        g.text(2).setVisible(true);
        QCOMPARE(shotOf(g).copy(texts), winOnly.copy(texts));
    }

    // The end texts are plain black boxes with their centred text: no scroll bars, whichever
    // shows.
    void endTextsHaveNoScrollBars_data() {
        QTest::addColumn<bool>("won");
        QTest::newRow("GAME OVER") << false;
        QTest::newRow("the win text") << true;
    }
    void endTextsHaveNoScrollBars() {
        QFETCH(bool, won);
        Game& g = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        if (won) {
            for (int k = 1; k <= 4; ++k)
                rocketAt(g, k);
            watcherRound(g);
            zms.command(19).click();
        } else {
            descend(g, 56);
        }
        ui::TextBox& shown = g.text(won ? 1 : 2);
        QVERIFY(shown.visible());
        QVERIFY(g.visible());
        const auto* area = static_cast<QAbstractScrollArea*>(shown.widget());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        // The strips along the right and the bottom edge, where scroll bars would stand, show
        // the box's black.
        const QImage shot = shotOf(g);
        const QRect box = pixelsOf(shown).intersected(QRect(0, 0, 1280, 800));
        for (int y = box.top() + 4; y <= box.bottom() - 4; y += 7) {
            for (int x = box.right() - 20; x <= box.right() - 3; ++x)
                QCOMPARE(shot.pixelColor(x, y), ui::palette::Black);
        }
        for (int x = box.left() + 4; x <= box.right() - 4; x += 7) {
            for (int y = box.bottom() - 20; y <= box.bottom() - 3; ++y)
                QCOMPARE(shot.pixelColor(x, y), ui::palette::Black);
        }
    }
};

ZEMLOR_TEST_MAIN(TestRocket)
#include "test_rocket.moc"
