/*
 * Tests the two tank levels by clicking their labels and ticking their timer by hand, then reading
 * back captions, picture positions and visibility. The free helpers fetch a level, drive the tank
 * to a Left, fire and count the targets still standing, so the tests are written as short plays.
 * Screens keep their state from one visit to the next within a test, and several tests depend on
 * that: what a win, a loss or an exit resets differs between the levels. The tests that check the
 * way back to the main screen or on to level 2 look at which screen is visible after the final
 * shot, hit or exit.
 */
#include "testing.h"

#include "games/tank_level.h"
#include "shell/zempar.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

#include <QMouseEvent>
#include <algorithm>
#include <array>

// QtTest keeps data columns in QVariants, so ui::Rect has to be a known meta type before
// designState_data can add its "tank" column and designState can fetch it.
Q_DECLARE_METATYPE(ui::Rect)

namespace {

// Index i belongs to image(i + 3), so entry 2 (6720) is the Left of image(5). Each value is a
// whole number of 120 steps from the tank's start at 7920, for example 7920 - 240 = 64 * 120,
// which is what lets driveTo land on it exactly.
constexpr std::array<double, 6> Level1Targets{240, 3600, 6720, 9480, 12120, 14760};
// Same indexing as for level 1, reckoned from this level's start at 6960: 6960 - 0 is 58 steps of
// 120. No value is shared with level 1, so a place that hits on one level misses on the other.
constexpr std::array<double, 6> Level2Targets{0, 2880, 6000, 9120, 11760, 14520};
// A place under no target of either level.
constexpr double Empty = 7920;

// Gives both levels as their common base, so one test body can serve both. Any number other than 1
// means level 2.
TankLevel& levelOf(int number) {
    if (number == 1)
        return ui::screen<ZemlorGames1Level1>();
    return ui::screen<ZemlorGames1Level2>();
}

// Must pick the level by the same rule as levelOf, or a test would aim at the other level's
// places.
const std::array<double, 6>& targetsOf(int number) {
    return number == 1 ? Level1Targets : Level2Targets;
}

// Shows the level directly, without going through the main screen. Tests that check the way in
// from the tile use openFromLauncher instead.
TankLevel& shownLevel(int number) {
    TankLevel& level = levelOf(number);
    level.show();
    return level;
}

// Moves the tank to a Left with the move labels, as a player would.
void driveTo(TankLevel& level, double left) {
    // The guard ends the loop if the place can't be reached. The fine step is 120, so a Left that
    // is not a whole number of steps away would make the tank swing around it; after the last
    // round the function returns without reporting anything, and the caller's own checks must
    // notice.
    for (int guard = 0; guard < 100000; ++guard) {
        // The Left is read again each round, and the long step is used only while at least 1200
        // remain, so it never overshoots. From 7920 to 240 there are 7680 to go: six long steps
        // cover 7200 and four short ones the last 480.
        const double at = level.image2().left();
        if (at - left >= 1200)
            level.lblDoubleVlevo().click();
        else if (left - at >= 1200)
            level.label1().click();
        else if (at > left)
            level.lblVlevo().click();
        else if (at < left)
            level.lblVpravo().click();
        else
            return;
    }
}

// Costs one shell. The tank stays where it fired unless that shot ends the level and the level
// moves it.
void fireAt(TankLevel& level, double left) {
    driveTo(level, left);
    level.lblFire().click();
}

// Judges by visibility alone: a downed target is a hidden image, and a reset level shows all six
// again.
int targetsUp(const TankLevel& level) {
    int up = 0;
    // Images 3 to 8 are the targets; image1 is the background and image2 the tank.
    for (int number = 3; number <= 8; ++number)
        up += level.image(number).visible() ? 1 : 0;
    return up;
}

// Logs in on the main screen and opens level 1 from its tile.
ZemlorGames1Level1& openFromLauncher() {
    ZMS& zms = ui::screen<ZMS>();
    // The login is needed only while the desktop is still locked.
    if (!zms.desktopUnlocked())
        testing::unlockedMainScreen();
    zms.show();
    // Button 12 is the tile of level 1; the click hides the main screen as well as showing the
    // level, which fullWinOfLevel1OpensLevel2 checks.
    zms.command(12).click();
    return ui::screen<ZemlorGames1Level1>();
}

// Sends one bare event to the widget, so a test can choose the exact order of press, release and
// double click instead of taking the sequence QTest makes.
void sendMouse(QWidget* widget, QEvent::Type type) {
    const QPointF at = QRectF(widget->rect()).center();
    // The button that caused the event is the left one throughout, but the set of buttons still
    // held must be empty on a release, because by then the button is up.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Each private slot is a test that QtTest calls by itself, and a slot named with the ending _data
// supplies the rows for the slot of the same name. A failing QVERIFY or QCOMPARE returns from the
// slot at once, so later checks can rely on the earlier ones.
class TestTank : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and again before every data row. The tests need
    // it because they expect design values at the start: shells, armour and tank place would
    // otherwise carry over from the row before.
    void init() { testing::freshRun(); }

    // Holds what differs between the levels. The rects are left, top, width and height, and
    // labelShift is added to the Left of every label in the bottom row.
    void designState_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shells");
        QTest::addColumn<QString>("armour");
        QTest::addColumn<ui::Rect>("tank");
        QTest::addColumn<double>("targetWidth");
        QTest::addColumn<double>("targetHeight");
        QTest::addColumn<double>("labelShift");
        QTest::addColumn<QString>("folder");
        QTest::newRow("level 1") << 1 << "60"
                                 << "12" << ui::Rect{7920, 6840, 2400, 3735} << 2640.0 << 3795.0
                                 << 0.0 << "tank1";
        QTest::newRow("level 2") << 2 << "45"
                                 << "10" << ui::Rect{6960, 7200, 2835, 3465} << 2415.0 << 3405.0
                                 << -360.0 << "tank2";
    }
    void designState() {
        QFETCH(int, number);
        QFETCH(QString, shells);
        QFETCH(QString, armour);
        QFETCH(ui::Rect, tank);
        QFETCH(double, targetWidth);
        QFETCH(double, targetHeight);
        QFETCH(double, labelShift);
        QFETCH(QString, folder);

        // The level is fetched but not shown yet, so the first checks see it as it is before any
        // visit.
        TankLevel& level = levelOf(number);
        QCOMPARE(level.name(), QStringLiteral("ZemlorGames1Level%1").arg(number));
        QVERIFY(!level.visible());
        // The timer is enabled even while the level is hidden. That it does no harm then is
        // checked in hiddenLevelTakesNoFire.
        QVERIFY(level.timer1().enabled());
        QCOMPARE(level.timer1().interval(), 1000);

        struct Expected {
            ui::Label* label;
            const char* caption;
            double left;
            double width;
        };
        // Lefts are those of level 1. On level 2 the shift of -360 applies, so the exit label at
        // 240 is expected at -120. A null caption marks the two counters, whose text depends on
        // the level and is compared after the loop.
        const Expected row[] = {
            {&level.lblExit(), "Выход из игры", 240, 3855},
            {&level.lblSnariad(), nullptr, 4080, 2175},
            {&level.lblDoubleVlevo(), "<<", 6240, 1095},
            {&level.lblVlevo(), "<", 7320, 495},
            {&level.lblFire(), "Огонь!", 7800, 2175},
            {&level.lblVpravo(), ">", 9960, 495},
            {&level.label1(), ">>", 10440, 1095},
            {&level.lblAFire(), nullptr, 11520, 2175},
        };
        for (const Expected& expected : row) {
            const ui::Label& label = *expected.label;
            QCOMPARE(label.rect(),
                     (ui::Rect{expected.left + labelShift, 10560, expected.width, 1455}));
            if (expected.caption)
                QCOMPARE(label.caption(), QString::fromUtf8(expected.caption));
            QCOMPARE(label.alignment(), ui::Label::Align::Centre);
            QCOMPARE(label.font().family, QStringLiteral("MS Sans Serif"));
            QCOMPARE(label.font().points, 24.0);
            QVERIFY(label.visible());
            // With no focus policy a click on a label can't take the focus, which
            // keyboardDoesNothing and the end of mouseClicksOnLabels rely on.
            QCOMPARE(label.widget()->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(level.lblSnariad().caption(), shells);
        QCOMPARE(level.lblAFire().caption(), armour);

        QCOMPARE(level.image2().rect(), tank);
        QVERIFY(!level.image2().stretch());
        QCOMPARE(level.image2().picture().path(), QStringLiteral(":/%1/player.bmp").arg(folder));
        const std::array<double, 6>& lefts = targetsOf(number);
        for (int i = 0; i < 6; ++i) {
            const ui::Image& target = level.image(i + 3);
            QCOMPARE(target.rect(), (ui::Rect{lefts[i], 0, targetWidth, targetHeight}));
            QVERIFY(target.visible());
            QVERIFY(!target.stretch());
            // The targets must share one picture, so checking the path of image(3) after the loop
            // covers all six.
            QCOMPARE(target.picture(), level.image(3).picture());
        }
        QCOMPARE(level.image(3).picture().path(), QStringLiteral(":/%1/enemy.bmp").arg(folder));
        QCOMPARE(level.image1().rect(), (ui::Rect{0, 0, 19200, 12000}));
        QVERIFY(level.image1().stretch());
        QCOMPARE(level.image1().picture().path(),
                 QStringLiteral(":/%1/background.bmp").arg(folder));

        // The start place lies under no target: no hits come until the tank moves.
        level.show();
        QVERIFY(level.visible());
        // 30 ticks are more than either armour (12 and 10), so a start place under a target would
        // not just lower the caption but close the level.
        testing::tick(level.timer1(), 30);
        QCOMPARE(level.lblAFire().caption(), armour);
        QVERIFY(level.visible());
    }

    // Space or Return would cost a shell and the arrows would move the tank if a label could be
    // worked by key, so the unchanged 60 and 7920 prove that none reacts. Tab must not give a
    // control the focus either.
    void keyboardDoesNothing() {
        TankLevel& level = shownLevel(1);
        QCOMPARE(level.focusedControl(), nullptr);
        for (Qt::Key key :
             {Qt::Key_Space, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab})
            QTest::keyClick(level.window(), key);
        QCOMPARE(level.image2().left(), 7920.0);
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("60"));
        QVERIFY(level.visible());
        QCOMPARE(level.focusedControl(), nullptr);
    }

    // Steps are signed changes of the tank's Left: the double arrows move by 1200, the single ones
    // by 120.
    void moves_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("step");
        QTest::newRow("1 <<") << 1 << "LblDoubleVlevo" << -1200.0;
        QTest::newRow("1 <") << 1 << "LblVlevo" << -120.0;
        QTest::newRow("1 >") << 1 << "LblVpravo" << 120.0;
        QTest::newRow("1 >>") << 1 << "Label1" << 1200.0;
        QTest::newRow("2 <<") << 2 << "LblDoubleVlevo" << -1200.0;
        QTest::newRow("2 >") << 2 << "LblVpravo" << 120.0;
    }
    void moves() {
        QFETCH(int, number);
        QFETCH(QString, label);
        QFETCH(double, step);
        TankLevel& level = shownLevel(number);
        const ui::Rect start = level.image2().rect();
        // The label is looked up by name, and the static_cast does not check its type, so each
        // name in the rows must be that of a label.
        auto* control = static_cast<ui::Label*>(level.control(label));
        QVERIFY(control);
        control->click();
        QCOMPARE(level.image2().left(), start.left + step);
        // A second click shows that the step is added to the current place and not to the start.
        control->click();
        QCOMPARE(level.image2().left(), start.left + 2 * step);
        QCOMPARE(level.image2().top(), start.top);
        QCOMPARE(level.image2().width(), start.width);
        // Moving must cost no shell and down no target.
        QCOMPARE(level.lblSnariad().caption(), QString::number(level.level().shellCount));
        QCOMPARE(targetsUp(level), 6);
    }

    // Drives the tank far out on both sides to show that its Left is neither clamped nor wrapped,
    // then comes back and hits, which proves that no step was lost on the way.
    void movesHaveNoBounds() {
        TankLevel& level = shownLevel(1);
        for (int i = 0; i < 500; ++i)
            level.label1().click();
        // 7920 + 600000 = 607920, far to the right of the last target at 14760.
        QCOMPARE(level.image2().left(), 7920.0 + 500 * 1200);
        for (int i = 0; i < 1000; ++i)
            level.lblDoubleVlevo().click();
        // 1000 long steps left from 607920 lead to -592080, as far left of the start as it was
        // right of it before.
        QCOMPARE(level.image2().left(), 7920.0 - 500 * 1200);
        for (int i = 0; i < 3; ++i)
            level.lblVlevo().click();
        // A shot from out here downs nothing but still uses a shell, which the count at the end
        // includes.
        level.lblFire().click();
        QCOMPARE(targetsUp(level), 6);
        for (int i = 0; i < 3; ++i)
            level.lblVpravo().click();
        for (int i = 0; i < 499; ++i)
            level.label1().click();
        // Back exactly one "<<" left of the start, under the third target.
        QCOMPARE(level.image2().left(), 6720.0);
        level.lblFire().click();
        QVERIFY(!level.image(5).visible());
        QCOMPARE(targetsUp(level), 5);
        // Two shots in this test: the miss far left and the hit on image(5), so 60 - 2.
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("58"));
    }

    // A hit needs the tank at the target's own Left: one step of 120 to either side already
    // misses, as the rows 6840 and 6600 around the target at 6720 show. The two rows with a place
    // of the other level make sure the levels don't mix up their targets.
    void shot_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("left");
        QTest::addColumn<int>("downed"); // image number, 0 for none
        QTest::newRow("1 third target") << 1 << 6720.0 << 5;
        QTest::newRow("1 first target") << 1 << 240.0 << 3;
        QTest::newRow("1 last target") << 1 << 14760.0 << 8;
        QTest::newRow("1 one step right") << 1 << 6840.0 << 0;
        QTest::newRow("1 one step left") << 1 << 6600.0 << 0;
        QTest::newRow("1 start place") << 1 << Empty << 0;
        QTest::newRow("1 a level 2 place") << 1 << 6000.0 << 0;
        QTest::newRow("2 first target") << 2 << 0.0 << 3;
        QTest::newRow("2 fourth target") << 2 << 9120.0 << 6;
        QTest::newRow("2 a level 1 place") << 2 << 6720.0 << 0;
    }
    void shot() {
        QFETCH(int, number);
        QFETCH(double, left);
        QFETCH(int, downed);
        TankLevel& level = shownLevel(number);
        // The count comes from the level's own data, so the same checks hold for 60 and 45 shells.
        const int shells = level.level().shellCount;
        fireAt(level, left);
        QCOMPARE(level.lblSnariad().caption(), QString::number(shells - 1));
        // Checks all six images, so a shot that downed a neighbour too would fail. With downed at
        // 0 no image number matches and every target must still stand.
        for (int image = 3; image <= 8; ++image)
            QCOMPARE(level.image(image).visible(), image != downed);
        // A second shot at the same place changes nothing but the count.
        level.lblFire().click();
        QCOMPARE(level.lblSnariad().caption(), QString::number(shells - 2));
        QCOMPARE(targetsUp(level), downed ? 5 : 6);
        QCOMPARE(level.image2().left(), left);
        QVERIFY(level.visible());
    }

    // Plays both levels through from the tile and then wins level 1 once more, to pin down what
    // each win resets and what it leaves alone.
    void fullWinOfLevel1OpensLevel2() {
        ZemlorGames1Level1& level1 = openFromLauncher();
        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(level1.visible());
        QVERIFY(!zms.visible());
        // ui::screen returns a reference whatever happens, so it can't tell whether level 2 is
        // there yet; exists can. Level 2 must not come into being before level 1 is won.
        QVERIFY(!ui::screens().exists<ZemlorGames1Level2>());

        // Some hits on the way: LblAFire keeps them through the win.
        driveTo(level1, Level1Targets[0]);
        // The ticks must come before the first shot, as a downed target fires no more. Two hits
        // take the armour from 12 to 10.
        testing::tick(level1.timer1(), 2);
        QCOMPARE(level1.lblAFire().caption(), QStringLiteral("10"));
        for (int i = 0; i < 5; ++i)
            fireAt(level1, Level1Targets[i]);
        // Five shots, five hits: 60 - 5 shells and one target left, which is not yet a win.
        QCOMPARE(level1.lblSnariad().caption(), QStringLiteral("55"));
        QCOMPARE(targetsUp(level1), 1);
        QVERIFY(level1.visible());
        QVERIFY(!ui::screens().exists<ZemlorGames1Level2>());

        fireAt(level1, Level1Targets[5]);
        ZemlorGames1Level2& level2 = ui::screen<ZemlorGames1Level2>();
        QVERIFY(!level1.visible());
        QVERIFY(level2.visible());
        QVERIFY(!zms.visible());
        // Level 1 is reset, with the tank parked where no target stands.
        QCOMPARE(level1.lblSnariad().caption(), QStringLiteral("60"));
        // This 10 is the damaged 12 of level 1, while the 10 of level 2 below is that level's full
        // armour.
        QCOMPARE(level1.lblAFire().caption(), QStringLiteral("10"));
        QCOMPARE(targetsUp(level1), 6);
        // 7920 is also the design start of level 1. Level 2 has no such move back, which is why
        // its tank is at 0 after its win.
        QCOMPARE(level1.image2().left(), 7920.0);
        QCOMPARE(level1.image2().top(), 6840.0);
        // Level 2 at its first showing.
        QCOMPARE(level2.lblSnariad().caption(), QStringLiteral("45"));
        QCOMPARE(level2.lblAFire().caption(), QStringLiteral("10"));
        QCOMPARE(level2.image2().left(), 6960.0);
        QCOMPARE(targetsUp(level2), 6);

        // The win of level 2 returns to the main screen; the tank stays where it fired.
        for (int i = 5; i >= 0; --i)
            fireAt(level2, Level2Targets[i]);
        QVERIFY(!level2.visible());
        QVERIFY(zms.visible());
        QCOMPARE(level2.lblSnariad().caption(), QStringLiteral("45"));
        QCOMPARE(targetsUp(level2), 6);
        // The targets were shot from the last to the first, so the final shot was fired at
        // Level2Targets[0], which is 0.
        QCOMPARE(level2.image2().left(), 0.0);
        QCOMPARE(level2.image2().top(), 7200.0);

        // The next win on level 1 finds level 2 as it was left.
        zms.command(12).click();
        QVERIFY(level1.visible());
        for (double left : Level1Targets)
            fireAt(level1, left);
        QVERIFY(level2.visible());
        // Opening level 2 again does not put the tank back to 6960: it is still under the first
        // target, which now stands again.
        QCOMPARE(level2.image2().left(), 0.0);
        QCOMPARE(level2.lblSnariad().caption(), QStringLiteral("45"));
    }

    // The shells: the shot that brings the count to 0 lets play go on; the next shot still hits,
    // and it wins if it downs the last target and loses otherwise.
    void lastShot_data() {
        // Each row uses up all shells, then moves to lastShotAt and fires once more. Only the row
        // that has one target left and aims at it wins.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("downedBefore"); // targets shot before the shells run out
        QTest::addColumn<double>("lastShotAt");
        QTest::addColumn<bool>("wins");
        QTest::newRow("1 last target") << 1 << 5 << Level1Targets[5] << true;
        QTest::newRow("1 a live target, not the last") << 1 << 4 << Level1Targets[4] << false;
        QTest::newRow("1 a downed target") << 1 << 5 << Level1Targets[0] << false;
        QTest::newRow("1 no target") << 1 << 0 << Empty << false;
        QTest::newRow("2 no target") << 2 << 3 << Empty << false;
        QTest::newRow("2 a live target, not the last") << 2 << 2 << Level2Targets[3] << false;
    }
    void lastShot() {
        QFETCH(int, number);
        QFETCH(int, downedBefore);
        QFETCH(double, lastShotAt);
        QFETCH(bool, wins);
        TankLevel& level = shownLevel(number);
        const int shells = level.level().shellCount;
        const std::array<double, 6>& lefts = targetsOf(number);
        for (int i = 0; i < downedBefore; ++i)
            fireAt(level, lefts[i]);
        // 8040 lies under no target of either level, so the remaining shells can be spent without
        // downing anything.
        driveTo(level, Empty + 120);
        // Counting starts at downedBefore because each downed target has already cost a shell.
        // With 5 downed on level 1 that leaves 55 misses, 60 shots in all.
        for (int shot = downedBefore; shot < shells; ++shot) {
            QVERIFY(level.visible());
            level.lblFire().click();
        }
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("0"));
        // A count of 0 does not end the level by itself; the loss comes with the shot after it.
        QVERIFY(level.visible());
        QCOMPARE(targetsUp(level), 6 - downedBefore);

        // The tank can still move with no shells left, so the extra shot can be aimed.
        fireAt(level, lastShotAt);
        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(!level.visible());
        // This holds only because the single winning row is on level 1, where a win opens level 2.
        // A win on level 2 goes to the main screen, so a row for it would need another check.
        QCOMPARE(zms.visible(), !wins);
        if (number == 1)
            QCOMPARE(ui::screen<ZemlorGames1Level2>().visible(), wins);
        QCOMPARE(level.lblSnariad().caption(), QString::number(shells));
        QCOMPARE(targetsUp(level), 6);
        // No timer tick happens in this test, so the armour caption is still the full one.
        QCOMPARE(level.lblAFire().caption(), QString::number(level.level().armour));
        // Level 1 parks the tank at 7920 on a loss as on a win; level 2 leaves it where it fired.
        QCOMPARE(level.image2().left(), number == 1 ? 7920.0 : lastShotAt);

        // A fresh visit has the whole count again.
        level.show();
        // With the count at 0 this shot would have closed the level, so staying visible proves
        // that the shells were really refilled and not just shown so.
        level.lblFire().click();
        QVERIFY(level.visible());
        QCOMPARE(level.lblSnariad().caption(), QString::number(shells - 1));
    }

    void lossByArmour_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("left");
        QTest::newRow("level 1") << 1 << Level1Targets[2];
        QTest::newRow("level 2") << 2 << Level2Targets[2];
    }
    // The hit that brings the armour to 0 ends the level at once, unlike the shells, where 0 still
    // lets play go on. On level 1 eleven ticks lower the caption from 12 to 1 and the twelfth
    // closes the level.
    void lossByArmour() {
        QFETCH(int, number);
        QFETCH(double, left);
        TankLevel& level = shownLevel(number);
        const int armour = level.level().armour;
        // Two misses first, so that the full shell count after the loss can only come from a
        // reset.
        fireAt(level, Empty);
        fireAt(level, Empty);
        driveTo(level, left);
        for (int hit = 1; hit < armour; ++hit) {
            level.timer1().tick();
            QCOMPARE(level.lblAFire().caption(), QString::number(armour - hit));
            QVERIFY(level.visible());
        }
        level.timer1().tick();
        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(!level.visible());
        QVERIFY(zms.visible());
        QCOMPARE(level.lblAFire().caption(), QStringLiteral("0"));
        QCOMPARE(level.lblSnariad().caption(), QString::number(level.level().shellCount));
        QCOMPARE(targetsUp(level), 6);

        // The next visit: LblAFire shows 0 until the next hit writes Armour - 1.
        zms.hide();
        level.show();
        // On level 1 the tank is back at 7920 under no target, so this tick hits nothing and the
        // caption keeps its 0. On level 2 the tank still stands under the live target, so the same
        // tick is already the first hit.
        level.timer1().tick();
        if (number == 1) {
            QCOMPARE(level.image2().left(), 7920.0);
            QCOMPARE(level.lblAFire().caption(), QStringLiteral("0"));
            driveTo(level, left);
            level.timer1().tick();
        } else {
            QCOMPARE(level.image2().left(), left);
        }
        // The hits were counted from 0 again: the caption jumps from 0 to 11 on level 1 and to 9
        // on level 2.
        QCOMPARE(level.lblAFire().caption(), QString::number(armour - 1));
        QVERIFY(level.visible());
    }

    void downedTargetFiresNoMore() {
        TankLevel& level = shownLevel(1);
        fireAt(level, Level1Targets[2]);
        // 20 ticks would use up the armour of 12 and close the level if the downed target still
        // fired.
        testing::tick(level.timer1(), 20);
        QCOMPARE(level.lblAFire().caption(), QStringLiteral("12"));
        QVERIFY(level.visible());
        driveTo(level, Level1Targets[3]);
        // The next target still stands and does hit, so the quiet before was due to the downed
        // target and not to a stopped timer.
        level.timer1().tick();
        QCOMPARE(level.lblAFire().caption(), QStringLiteral("11"));
    }

    // Leaving by the exit label resets targets, tank place and hits but keeps the shells, unlike a
    // win or a loss, which refill them.
    void exitAndReEntryOfLevel1() {
        ZemlorGames1Level1& level = openFromLauncher();
        ZMS& zms = ui::screen<ZMS>();
        fireAt(level, Level1Targets[0]);
        fireAt(level, Level1Targets[4]);
        driveTo(level, Level1Targets[1]);
        // The three hits must come before the shots, since the first of the 21 shots downs this
        // target and the other 20 hit nothing. That leaves 60 - 2 - 21 = 37 shells, 12 - 3 = 9
        // armour and three targets.
        testing::tick(level.timer1(), 3);
        for (int i = 0; i < 21; ++i)
            level.lblFire().click();
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("37"));
        QCOMPARE(level.lblAFire().caption(), QStringLiteral("9"));
        QCOMPARE(targetsUp(level), 3);

        level.lblExit().click();
        QVERIFY(!level.visible());
        QVERIFY(zms.visible());
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("37"));
        QCOMPARE(level.lblAFire().caption(), QStringLiteral("9"));
        QCOMPARE(targetsUp(level), 6);
        QCOMPARE(level.image2().left(), 7920.0);
        QCOMPARE(level.image2().top(), 6840.0);

        zms.command(12).click();
        QVERIFY(level.visible());
        QVERIFY(!zms.visible());
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("37"));
        // The hits start again from 0 while the caption goes on showing the old armour.
        driveTo(level, Level1Targets[1]);
        level.timer1().tick();
        // Had the hits been kept, this one would give 8; counted afresh it gives 12 - 1 = 11.
        QCOMPARE(level.lblAFire().caption(), QStringLiteral("11"));
        // The shells left are the ones that count: 37 shots to 0, the next one loses.
        driveTo(level, Empty);
        for (int i = 0; i < 37; ++i)
            level.lblFire().click();
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("0"));
        QVERIFY(level.visible());
        level.lblFire().click();
        QVERIFY(!level.visible());
        QVERIFY(zms.visible());
    }

    // The exit brings back the targets but neither the tank nor the two spent shells, so the next
    // visit would start under a live target with 43 shells.
    void exitOfLevel2KeepsTheTankInPlace() {
        TankLevel& level = shownLevel(2);
        fireAt(level, Level2Targets[0]);
        fireAt(level, Level2Targets[4]);
        level.lblExit().click();
        QVERIFY(!level.visible());
        QVERIFY(ui::screen<ZMS>().visible());
        QCOMPARE(level.image2().left(), Level2Targets[4]);
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("43"));
        QCOMPARE(targetsUp(level), 6);
    }

    // A hidden level takes no enemy fire: level 2, left with its tank under a live target,
    // never brings the main screen in front of the program in use.
    void hiddenLevelTakesNoFire_data() {
        // The caption left by each way out: a win without any hit keeps 10, two hits before the
        // exit give 8, and ten hits use up the armour and show 0.
        QTest::addColumn<QString>("leftBy");
        QTest::addColumn<QString>("armourShown");
        QTest::newRow("win") << "win"
                             << "10";
        QTest::newRow("exit") << "exit"
                              << "8";
        QTest::newRow("loss by armour") << "armour"
                                        << "0";
    }
    void hiddenLevelTakesNoFire() {
        QFETCH(QString, leftBy);
        QFETCH(QString, armourShown);
        ZemlorGames1Level1& level1 = openFromLauncher();
        for (double left : Level1Targets)
            fireAt(level1, left);
        ZemlorGames1Level2& level2 = ui::screen<ZemlorGames1Level2>();
        QVERIFY(level2.visible());
        if (leftBy == QLatin1String("win")) {
            for (double left : Level2Targets)
                fireAt(level2, left);
        } else if (leftBy == QLatin1String("exit")) {
            driveTo(level2, Level2Targets[1]);
            testing::tick(level2.timer1(), 2);
            level2.lblExit().click();
        } else {
            driveTo(level2, Level2Targets[1]);
            testing::tick(level2.timer1(), 10);
        }
        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(!level2.visible());
        QVERIFY(zms.visible());
        QCOMPARE(level2.lblAFire().caption(), armourShown);
        const double tankAt = level2.image2().left();
        // The test makes sense only if the tank was left under a target, so this is checked for
        // each way out; under no target the ticks below would do nothing anyway. The exact
        // comparison works because the places are whole numbers reached in whole steps.
        QVERIFY(std::find(Level2Targets.begin(), Level2Targets.end(), tankAt) !=
                Level2Targets.end());

        // Another program in use.
        zms.command(20).click();
        ZemPar& zempar = ui::screen<ZemPar>();
        QVERIFY(zempar.visible());
        // 35 ticks would be enough to use up an armour of 10 three times over, and each loss would
        // show the main screen over ZemPar.
        testing::tick(level2.timer1(), 35);
        QVERIFY(zempar.visible());
        QVERIFY(!zms.visible());
        QVERIFY(!level2.visible());
        QCOMPARE(level2.lblAFire().caption(), armourShown);
        // No row leaves a spent shell behind: the win refills them, and the other two ways fire
        // none on level 2.
        QCOMPARE(level2.lblSnariad().caption(), QStringLiteral("45"));

        // Once level 2 is shown again, its enemies fire again.
        zempar.hide();
        zms.show();
        zms.command(12).click();
        for (double left : Level1Targets)
            fireAt(level1, left);
        QVERIFY(level2.visible());
        QCOMPARE(level2.image2().left(), tankAt);
        level2.timer1().tick();
        // 9 is 10 - 1 in every row, whatever the caption showed before: the hits start again from
        // 0, and none were gathered while the level was hidden.
        QCOMPARE(level2.lblAFire().caption(), QStringLiteral("9"));
    }

    // Each physical click on a label counts once, also in quick succession and as the two
    // clicks of a double click.
    void mouseClicksOnLabels() {
        // The level must be shown before windowHandle is asked for, since a widget has no QWindow
        // until its native window is made.
        TankLevel& level = shownLevel(1);
        QWidget* right = level.lblVpravo().widget();
        QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(level.image2().left(), 8040.0);
        // A double click as the window system delivers it to the window: press, release,
        // press, release, which the platform turns into press, release, double click, release.
        QWindow* window = level.window()->windowHandle();
        QVERIFY(window);
        // Events sent to the window need its own coordinates, so the centre of the label is mapped
        // up to it.
        const QPoint rightAt = right->mapTo(level.window(), right->rect().center());
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, rightAt);
        // Two clicks of 120 each: 8040 + 240. A label that dropped the double click event would
        // stop at 8160.
        QCOMPARE(level.image2().left(), 8280.0);
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, rightAt);
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, rightAt);
        QCOMPARE(level.image2().left(), 8760.0);
        // The same sequence sent to the label itself.
        QTest::mouseClick(right, Qt::LeftButton);
        QTest::mouseDClick(right, Qt::LeftButton);
        QTest::mouseRelease(right, Qt::LeftButton);
        // 8760 + 240: the press and release make one click, the double click and its release the
        // second.
        QCOMPARE(level.image2().left(), 9000.0);
        sendMouse(right, QEvent::MouseButtonPress);
        sendMouse(right, QEvent::MouseButtonRelease);
        sendMouse(right, QEvent::MouseButtonDblClick);
        sendMouse(right, QEvent::MouseButtonRelease);
        QCOMPARE(level.image2().left(), 9240.0);
        for (int i = 0; i < 11; ++i)
            QTest::mouseClick(level.lblVlevo().widget(), Qt::LeftButton);
        QCOMPARE(level.image2().left(), 7920.0);
        // A press without a release, or a right click, is no click.
        QTest::mousePress(right, Qt::LeftButton);
        // The tank must not move on the press; the step comes with the release.
        QCOMPARE(level.image2().left(), 7920.0);
        QTest::mouseRelease(right, Qt::LeftButton);
        QCOMPARE(level.image2().left(), 8040.0);
        QTest::mouseClick(right, Qt::RightButton);
        QCOMPARE(level.image2().left(), 8040.0);

        // Clicks where the labels lie on the window.
        testing::clickAt(level.lblDoubleVlevo());
        // One long step from 8040. The next short step then puts the tank at 6720, under the third
        // target, so the shot that follows downs image(5).
        QCOMPARE(level.image2().left(), 6840.0);
        testing::clickAt(level.lblVlevo());
        QCOMPARE(level.image2().left(), 6720.0);
        testing::clickAt(level.lblFire());
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("59"));
        QVERIFY(!level.image(5).visible());
        const QPoint fireCentre = level.lblFire().widget()->mapTo(
            level.window(), level.lblFire().widget()->rect().center());
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, fireCentre);
        // Both halves of a double click on the fire label cost a shell: 59 - 2.
        QCOMPARE(level.lblSnariad().caption(), QStringLiteral("57"));
        testing::clickAt(level.label1());
        QCOMPARE(level.image2().left(), 7920.0);
        testing::clickAt(level.lblExit());
        QVERIFY(!level.visible());
        QVERIFY(ui::screen<ZMS>().visible());
        QCOMPARE(targetsUp(level), 6);
        QCOMPARE(level.focusedControl(), nullptr);
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would not be compiled in.
ZEMLOR_TEST_MAIN(TestTank)
#include "test_tank.moc"
