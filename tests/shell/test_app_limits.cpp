/*
 * Tests how the check boxes and the four window boxes of ZLA disable tiles on the ZMS desktop. The
 * usual path is to unlock the desktop with the right code, run the ZMS clock forward by ticking
 * its timer1, type the window and tick boxes on ZLA, then tick ZLA's own timer1, the watcher that
 * applies the rule. The result is read back from the enabled flags of the tiles as a string of
 * group digits. Timers are ticked by hand, so a change on ZLA shows on the desktop only after a
 * watcher tick or an accepted code.
 */
#include "testing.h"

#include "shell/zempar.h"
#include "shell/zla.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

#include <vector>

namespace {

// The governed tiles of each check box of the limits.
const std::vector<int> Groups[] = {{12}, {19}, {3, 4, 5, 8, 9, 10, 11}, {16}};
// The desktop buttons that no limit governs.
const int Ungoverned[] = {1, 2, 6, 7, 13, 14, 15, 17, 18, 20, 32, 33, 34, 35, 37};

using testing::retype;

// Typing alone does not submit the code; the click on command 21 runs the check, which also
// applies the limits when the code is right.
void typeCode(ZMS& zms, const QString& code) {
    retype(zms.text1(), code);
    zms.command(21).click();
}

// Most rule tests need this first, because on a locked desktop the governed tiles stay disabled
// whatever the limits say.
ZMS& unlocked() {
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    typeCode(zms, QStringLiteral("60917"));
    return zms;
}

// The groups (1 to 4) whose tiles are enabled, as one string: "134".
QString enabledGroups(const ZMS& zms) {
    // Stays empty when no group is enabled, which is what the tests of a locked desktop compare
    // with.
    QString groups;
    for (int group = 1; group <= 4; ++group) {
        bool all = true;
        bool any = false;
        for (const int tile : Groups[group - 1]) {
            all = all && zms.command(tile).enabled();
            any = any || zms.command(tile).enabled();
        }
        // The album tiles always change together.
        if (all != any)
            return QStringLiteral("album tiles differ");
        // Here all equals any, so one flag speaks for the whole group. A mixed group has already
        // returned a text that matches no string of digits, so the comparison fails and names the
        // cause.
        if (all)
            groups += QString::number(group);
    }
    return groups;
}

// The boxes are start hours, start minutes, end hours and end minutes, in that order. The list
// must hold at least four entries, since at() does not accept an index past the end.
void setWindow(ZLA& zla, const QStringList& boxes) {
    for (int number = 1; number <= 4; ++number)
        retype(zla.text(number), boxes.at(number - 1));
}

// Takes group digits such as "13". A click toggles a box, so this ticks only boxes that were clear
// before; calling it twice with the same digits would clear them again.
void tickBoxes(ZLA& zla, const QString& checks) {
    for (int number = 1; number <= 4; ++number) {
        if (checks.contains(QString::number(number)))
            zla.check(number).click();
    }
}

} // namespace

class TestAppLimits : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so clock, boxes
    // and lock state do not carry over from one case to the next.
    void init() { testing::freshRun(); }

    void designState() {
        ZLA& zla = ui::screen<ZLA>();
        for (int number = 1; number <= 4; ++number) {
            QCOMPARE(zla.text(number).text(), QString());
            QCOMPARE(zla.check(number).value(), 0);
        }
        QCOMPARE(zla.frame(2).caption(), QStringLiteral("C:"));
        QCOMPARE(zla.frame(3).caption(), QStringLiteral("До:"));
        QCOMPARE(zla.check(3).caption(), QStringLiteral("Zemlor Foto Album"));
        QVERIFY(zla.timer1().enabled());
        QCOMPARE(zla.timer1().interval(), 1);
        zla.show();
        QCOMPARE(zla.focusedControl(), &zla.command1());
    }

    // The first slide-show tick creates the limits screen last of its targets, hidden, with its
    // wallpaper; from then on its watcher applies the rule.
    void theSlideShowCreatesTheLimitsScreen() {
        // The existence check has to come before any ui::screen<ZLA>() call, because asking for
        // the screen creates it, as the tests that never tick the slide show rely on.
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        QVERIFY(!ui::screens().exists<ZLA>());
        zms.timer2().tick();
        QVERIFY(ui::screens().exists<ZLA>());
        QStringList order;
        for (const ui::Screen* screen : ui::screens().created())
            order << screen->name();
        QCOMPARE(order.last(), QStringLiteral("ZLA"));
        QVERIFY(order.indexOf(QStringLiteral("ZemPar")) < order.indexOf(QStringLiteral("ZOT")));
        ZLA& zla = ui::screen<ZLA>();
        QVERIFY(!zla.visible());
        QCOMPARE(zla.image1().picture().path(), QStringLiteral(":/zms/wallpaper1.jpg"));
        // The desktop is still locked, so a tile enabled by hand must be disabled again by one
        // watcher tick. That proves the watcher of the hidden screen is working.
        zms.command(12).setEnabled(true);
        zla.timer1().tick();
        QVERIFY(!zms.command(12).enabled());
    }

    void rule_data() {
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("enabled");

        // Empty boxes read as 0, and no hour or minute is below an end of 0, so even with every
        // box ticked nothing is blocked.
        const QStringList empty{"", "", "", ""};
        QTest::newRow("empty boxes never block") << empty << "1234" << 1 << 5 << "en"
                                                 << "1234";

        // Hours and minutes are compared separately, and strictly: a ticked group is blocked when
        // start hours < hours < end hours and start minutes < minutes < end minutes. At 1:01 that
        // is 0 < 1 < 2 and 0 < 1 < 30, so group 1 goes. At 0:15 the hours equal the start, at 1:30
        // the minutes equal the end and at 2:15 the hours equal the end, so nothing is blocked
        // although these times lie between 0:00 and 2:30.
        const QStringList till230{"0", "00", "2", "30"};
        QTest::newRow("0:00-2:30 at 0:15") << till230 << "1" << 0 << 15 << "en"
                                           << "1234";
        QTest::newRow("0:00-2:30 at 1:00") << till230 << "1" << 1 << 0 << "en"
                                           << "1234";
        QTest::newRow("0:00-2:30 at 1:01") << till230 << "1" << 1 << 1 << "en"
                                           << "234";
        QTest::newRow("0:00-2:30 at 1:29") << till230 << "1" << 1 << 29 << "en"
                                           << "234";
        QTest::newRow("0:00-2:30 at 1:30") << till230 << "1" << 1 << 30 << "en"
                                           << "1234";
        QTest::newRow("0:00-2:30 at 2:15") << till230 << "1" << 2 << 15 << "en"
                                           << "1234";
        QTest::newRow("0:00-2:30 unticked at 1:10") << till230 << "" << 1 << 10 << "en"
                                                    << "1234";
        QTest::newRow("0:00-2:30 all ticked at 1:10") << till230 << "1234" << 1 << 10 << "en"
                                                      << "";

        // Minutes from -1 to 60 let every minute 0 to 59 pass the strict comparison, so only the
        // hours decide: 1:00 to 2:59 is blocked, 0:30 and 3:00 are not.
        const QStringList hoursOnly{"0", "-1", "3", "60"};
        QTest::newRow("hours alone at 0:30") << hoursOnly << "2" << 0 << 30 << "en"
                                             << "1234";
        QTest::newRow("hours alone at 1:00") << hoursOnly << "2" << 1 << 0 << "en"
                                             << "134";
        QTest::newRow("hours alone at 2:59") << hoursOnly << "2" << 2 << 59 << "en"
                                             << "134";
        QTest::newRow("hours alone at 3:00") << hoursOnly << "2" << 3 << 0 << "en"
                                             << "1234";

        // Each of the next four rows makes one bound equal to the clock at 1:10 while the other
        // three comparisons hold, so a change of any single < to <= fails exactly one row.
        QTest::newRow("start hours equal")
            << QStringList{"1", "0", "3", "60"} << "4" << 1 << 10 << "en"
            << "1234";
        QTest::newRow("start minutes equal")
            << QStringList{"0", "10", "3", "60"} << "4" << 1 << 10 << "en"
            << "1234";
        QTest::newRow("end hours equal")
            << QStringList{"0", "0", "1", "60"} << "4" << 1 << 10 << "en"
            << "1234";
        QTest::newRow("end minutes equal")
            << QStringList{"0", "0", "3", "10"} << "4" << 1 << 10 << "en"
            << "1234";

        // Only a point is a decimal separator, in either locale. "29.5" gives 29 < 29.5, so minute
        // 29 is blocked; "29,5" stops at the comma and reads 29, and 29 < 29 fails.
        for (const char* locale : {"en", "ru"}) {
            const QByteArray in = QByteArray(" (") + locale + ")";
            QTest::newRow("end minutes 29.5 at 1:29" + in)
                << QStringList{"0", "0", "2", "29.5"} << "3" << 1 << 29 << locale << "124";
            QTest::newRow("end minutes 29,5 at 1:29" + in)
                << QStringList{"0", "0", "2", "29,5"} << "3" << 1 << 29 << locale << "1234";
        }
        // Reading stops at the colon, so the end hours are 2 and 1 < 2 blocks; the minutes come
        // from the fourth box alone.
        QTest::newRow("hours and minutes in one box")
            << QStringList{"0", "0", "2:30", "30"} << "1" << 1 << 10 << "en"
            << "234";
        // Text without a leading number counts as 0, so the start is 0 and 0, and 1:10 lies inside
        // the window.
        QTest::newRow("text reads 0")
            << QStringList{"abc", "x", "2", "30"} << "1" << 1 << 10 << "en"
            << "234";
        QTest::newRow("hexadecimal end hours")
            << QStringList{"0", "0", "&H2", "30"} << "1" << 1 << 10 << "en"
            << "234";

        // A number too large to hold acts as an unlimited bound with its sign, instead of failing
        // or reading 0. As an end, plus blocks with no upper limit and minus blocks nothing; as a
        // start, minus lets even 0:00 be blocked, where a start of 0 would not.
        QTest::newRow("beyond the range: no end")
            << QStringList{"0", "0", "1e999", "1E+400"} << "1" << 1 << 10 << "en"
            << "234";
        QTest::newRow("beyond the range: no start")
            << QStringList{"-1e999", " - 5e400", "1e999", "60"} << "1" << 0 << 0 << "en"
            << "234";
        QTest::newRow("beyond the range: end before every time")
            << QStringList{"0", "0", "-1e999", "60"} << "1" << 1 << 10 << "en"
            << "1234";
        QTest::newRow("beyond the range: start after every time")
            << QStringList{"1e999", "0", "5", "60"} << "1" << 1 << 10 << "en"
            << "1234";
    }
    void rule() {
        QFETCH(QStringList, window);
        QFETCH(QString, checks);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(QString, locale);
        QFETCH(QString, enabled);
        testing::useLocale(locale);

        ZMS& zms = unlocked();
        ZLA& zla = ui::screen<ZLA>();
        // One tick is one second of a clock that starts at 0:00 in a fresh run, so 1:10 takes 3600
        // + 600 = 4200 ticks.
        testing::tick(zms.timer1(), hours * 3600 + minutes * 60);
        setWindow(zla, window);
        tickBoxes(zla, checks);
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), enabled);
        for (const int button : Ungoverned)
            QVERIFY(zms.command(button).enabled());
        // The limits change only the enabled flag; a blocked tile stays visible on the desktop.
        for (const int tile : ZMS::DesktopButtons)
            QVERIFY(zms.command(tile).visible());
    }

    // The check's last step applies the limits, before any tick of the watcher.
    void rightCodeAppliesTheLimitsInTheSameClick() {
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        ZLA& zla = ui::screen<ZLA>();
        // Window, boxes and clock are set before the code is typed, because no watcher tick
        // follows. At 1:01, 0 < 1 < 5 and 0 < 1 < 60 hold, so groups 1 and 3 are disabled by the
        // code check itself.
        setWindow(zla, {"0", "0", "5", "60"});
        tickBoxes(zla, QStringLiteral("13"));
        testing::tick(zms.timer1(), 3600 + 60);
        typeCode(zms, QStringLiteral("60917"));
        QVERIFY(zms.desktopUnlocked());
        QCOMPARE(enabledGroups(zms), QStringLiteral("24"));
        QVERIFY(zms.command(13).enabled());
    }

    void theWatcherFollowsEveryChange() {
        ZMS& zms = unlocked();
        ZLA& zla = ui::screen<ZLA>();
        testing::tick(zms.timer1(), 3600 + 60);
        setWindow(zla, {"0", "0", "1e999", "60"});
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QStringLiteral("1234"));

        // The click by itself leaves the tiles as they are; the next watcher tick reads the box
        // and blocks group 2, since 1:01 is inside the window.
        zla.check(2).click();
        QCOMPARE(enabledGroups(zms), QStringLiteral("1234"));
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QStringLiteral("134"));

        // A changed box is read again.
        retype(zla.text(3), QStringLiteral("1"));
        // With end hours 1 the comparison 1 < 1 fails, so the tick enables the group again; the
        // watcher lifts a block as well as setting it.
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QStringLiteral("1234"));
        retype(zla.text(3), QStringLiteral("2"));
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QStringLiteral("134"));

        // The clock leaves the window: the hours reach 2.
        testing::tick(zms.timer1(), 3600);
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QStringLiteral("1234"));

        // This second click clears the box. At 2:01 the new end of 5 would put the clock inside
        // the window, so only the cleared box keeps group 2 enabled.
        zla.check(2).click();
        retype(zla.text(3), QStringLiteral("5"));
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QStringLiteral("1234"));
    }

    void lockedDesktopKeepsEveryGovernedTileDisabled() {
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        ZLA& zla = ui::screen<ZLA>();
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QString());
        tickBoxes(zla, QStringLiteral("1234"));
        // The clock at 0:00 is outside this window, so the rule alone would leave the tiles
        // enabled; the lock takes precedence.
        setWindow(zla, {"5", "5", "9", "9"});
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QString());
        // A wrong code leaves the desktop locked, and neither its check nor the following tick may
        // enable a governed tile.
        typeCode(zms, QStringLiteral("60918"));
        QVERIFY(!zms.desktopUnlocked());
        QCOMPARE(enabledGroups(zms), QString());
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QString());
    }

    void aWakeThatAsksKeepsThemDisabledUntilTheRightCode() {
        ZMS& zms = unlocked();
        ZLA& zla = ui::screen<ZLA>();
        ui::screen<ZemPar>().show();
        zms.show();
        QVERIFY(ui::screen<ZemPar>().option1().value());
        // With option1 of ZemPar set, going behind the lock screen with command 32 and clicking
        // command 36 leaves the desktop locked until the code is typed again.
        zms.command(32).click();
        zms.command(36).click();
        QVERIFY(!zms.desktopUnlocked());
        zla.timer1().tick();
        QCOMPARE(enabledGroups(zms), QString());
        typeCode(zms, QStringLiteral("60917"));
        QCOMPARE(enabledGroups(zms), QStringLiteral("1234"));
    }

    // Behind the lock screen the rule still sets the flags and never shows a tile.
    void theRuleWorksBehindTheLockScreen() {
        ZMS& zms = unlocked();
        ZLA& zla = ui::screen<ZLA>();
        testing::tick(zms.timer1(), 3600 + 60);
        zms.command(32).click();
        // Set while the lock screen is up: 1:01 is inside this window, so the tick must disable
        // tile 12 without making it visible.
        setWindow(zla, {"0", "0", "2", "60"});
        tickBoxes(zla, QStringLiteral("1"));
        zla.timer1().tick();
        QVERIFY(!zms.command(12).enabled());
        QVERIFY(!zms.command(12).visible());
        // Here five clicks bring the tiles back without a code, and the flag set behind the lock
        // screen must survive that: group 1 is still missing from the result.
        for (int click = 1; click <= 5; ++click)
            zms.command(36).click();
        QVERIFY(zms.command(12).visible());
        QCOMPARE(enabledGroups(zms), QStringLiteral("234"));
    }

    void backButtonReturnsToTheMainScreen() {
        ZMS& zms = unlocked();
        zms.command(37).click();
        ZLA& zla = ui::screen<ZLA>();
        QVERIFY(zla.visible());
        QVERIFY(!zms.visible());
        // Leaving through command1 hides the screen but keeps it, so what was typed must still be
        // in the box afterwards.
        retype(zla.text(1), QStringLiteral("7"));
        zla.command1().click();
        QVERIFY(!zla.visible());
        QVERIFY(zms.visible());
        QCOMPARE(zla.text(1).text(), QStringLiteral("7"));
    }
};

ZEMLOR_TEST_MAIN(TestAppLimits)
#include "test_app_limits.moc"
