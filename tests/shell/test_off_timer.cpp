/*
 * Drives the countdown of ZOT through its controls and checks what the main screen ZMS shows of
 * it. A tick first copies the text of ZOT's box to the caption of label01 on ZMS, then writes the
 * number less one back to the box; the program ends when that result is exactly 0. Between ticks
 * the count lives in the box, so retyping or clearing it changes how the count goes on. The tests
 * fire ticks by hand, so none of them waits for real time.
 */
#include "testing.h"

#include "shell/zms.h"
#include "shell/zot.h"
#include "ui/screen_registry.h"

namespace {

using testing::retype;

ZMS& unlocked() {
    return testing::unlockedMainScreen();
}

} // namespace

// Qt Test runs init() before each test function and, for countdown(), before each data row, so a
// count left running by one case does not reach the next.
class TestOffTimer : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    void idleUntilStarted() {
        ZOT& zot = ui::screen<ZOT>();
        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(!zot.timer1().enabled());
        QCOMPARE(zot.timer1().interval(), 1000);
        retype(zot.text1(), QStringLiteral("1"));
        // One effective tick on a count of 1 would already end the program, so three ticks without
        // effect show that a timer that is not enabled drops them.
        testing::tick(zot.timer1(), 3);
        QCOMPARE(zot.text1().text(), QStringLiteral("1"));
        QCOMPARE(zms.label01().caption(), QString());
        QVERIFY(!zms.label01().visible());
        QCOMPARE(testing::programEnds(), 0);
        zot.show();
        QCOMPARE(zot.focusedControl(), &zot.text1());
    }

    // The first slide-show tick creates the off timer, hidden and idle, with its wallpaper.
    void theSlideShowWritesItsWallpaper() {
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        QVERIFY(!ui::screens().exists<ZOT>());
        // ZOT must not be reached through ui::screen<ZOT>() before this tick, because that call
        // would create the screen itself.
        zms.timer2().tick();
        QVERIFY(ui::screens().exists<ZOT>());
        ZOT& zot = ui::screen<ZOT>();
        QVERIFY(!zot.visible());
        QVERIFY(!zot.timer1().enabled());
        QCOMPARE(zot.image1().picture().path(), QStringLiteral(":/zms/wallpaper1.jpg"));
        zms.timer2().tick();
        QCOMPARE(zot.image1().picture().path(), QStringLiteral(":/zms/wallpaper2.jpg"));
    }

    // `displays` holds the caption after each tick and `box` the text left once those ticks are
    // done. For "3" the captions are 3, 2, 1 while the box goes to 2, 1, 0, and the 0 ends the
    // program on the third tick.
    void countdown_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("displays");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("ends");

        QTest::newRow("3") << "3"
                           << "en" << QStringList{"3", "2", "1"} << "0" << true;
        QTest::newRow("1") << "1"
                           << "en" << QStringList{"1"} << "0" << true;
        // An empty box reads as 0. The end is tested on the result of the subtraction, so a count
        // that starts at 0 goes straight to -1 and runs on below zero.
        QTest::newRow("empty") << ""
                               << "en" << QStringList{"", "-1", "-2", "-3"} << "-4" << false;
        QTest::newRow("0") << "0"
                           << "en" << QStringList{"0", "-1", "-2"} << "-3" << false;
        QTest::newRow("-5") << "-5"
                            << "en" << QStringList{"-5", "-6", "-7"} << "-8" << false;
        QTest::newRow("text") << "abc"
                              << "en" << QStringList{"abc", "-1"} << "-2" << false;
        // Enter typed into the box writes CR LF.
        QTest::newRow("new line after the count")
            << "2\n"
            << "en" << QStringList{"2\r\n", "1"} << "0" << true;
        // Reading stops at a comma in either locale: "2,5" reads as 2, and the next caption is 1.
        QTest::newRow("2,5 with a decimal point") << "2,5"
                                                  << "en" << QStringList{"2,5", "1"} << "0" << true;
        QTest::newRow("2,5 with a decimal comma") << "2,5"
                                                  << "ru" << QStringList{"2,5", "1"} << "0" << true;
        QTest::newRow("2.5 with a decimal point")
            << "2.5"
            << "en" << QStringList{"2.5", "1.5", "0.5", "-0.5"} << "-1.5" << false;
        // Reading takes a decimal point, but writing follows the locale. So 2.5 less one is
        // written "1,5", which reads back as 1, and the next tick reaches 0 and ends the program.
        // With a decimal point the same count goes from 0.5 to -0.5 and misses 0.
        QTest::newRow("2.5 with a decimal comma")
            << "2.5"
            << "ru" << QStringList{"2.5", "1,5"} << "0" << true;
        QTest::newRow("3.7 with a decimal comma")
            << "3.7"
            << "ru" << QStringList{"3.7", "2,7", "1"} << "0" << true;
        QTest::newRow("1.5 with a decimal comma")
            << "1.5"
            << "ru" << QStringList{"1.5", "0,5", "-1", "-2"} << "-3" << false;
        // The number is written back with 15 significant digits, so it becomes 1E+17. One less
        // than that rounds to 1E+17 again, and the count stands still without ending.
        QTest::newRow("more than 15 digits")
            << "99999999999999999"
            << "en" << QStringList{"99999999999999999", "1E+17", "1E+17"} << "1E+17" << false;
        QTest::newRow("beyond the double range")
            << "1e999"
            << "en" << QStringList{"1e999", "1e999", "1e999"} << "1e999" << false;
        QTest::newRow("below the double range")
            << "-1e999"
            << "ru" << QStringList{"-1e999", "-1e999"} << "-1e999" << false;
        // This count fits a double, but rounded to 15 digits it would be 1.79769313486232E+308,
        // above the largest double. The box keeps its old text instead.
        QTest::newRow("written back beyond the double range")
            << "1.7976931348623157e308"
            << "en" << QStringList{"1.7976931348623157e308", "1.7976931348623157e308"}
            << "1.7976931348623157e308" << false;
        QTest::newRow("written back beyond the double range, decimal comma")
            << "1.7976931348623157e308"
            << "ru" << QStringList{"1.7976931348623157e308", "1.7976931348623157e308"}
            << "1.7976931348623157e308" << false;
    }
    void countdown() {
        QFETCH(QString, count);
        QFETCH(QString, locale);
        QFETCH(QStringList, displays);
        QFETCH(QString, box);
        QFETCH(bool, ends);
        testing::useLocale(locale);

        ZMS& zms = unlocked();
        zms.command(14).click();
        ZOT& zot = ui::screen<ZOT>();
        QVERIFY(zot.visible());
        retype(zot.text1(), count);
        zot.command(1).click();
        QVERIFY(zot.timer1().enabled());
        QVERIFY(zms.label01().visible());
        for (int tick = 0; tick < displays.size(); ++tick) {
            // Checked before each tick, so an end that comes one tick too early fails here.
            QCOMPARE(testing::programEnds(), 0);
            zot.timer1().tick();
            QCOMPARE(zms.label01().caption(), displays.at(tick));
        }
        QCOMPARE(zot.text1().text(), box);
        QCOMPARE(testing::programEnds(), ends ? 1 : 0);
        // After the end nothing ticks any more; otherwise the count runs on.
        zot.timer1().tick();
        // A tick shows the box before it subtracts, so one more tick of a running count shows the
        // text that `box` named.
        QCOMPARE(zms.label01().caption(), ends ? displays.last() : box);
        QCOMPARE(testing::programEnds(), ends ? 1 : 0);
        if (ends)
            QVERIFY(!zms.visible() && !zot.visible());
    }

    // Counting from 10, two ticks show 10 and 9 and leave 8 in the box. Stop then empties the box
    // and hides the label, but leaves the caption at 9, which is why the next start shows 9 until
    // its first tick.
    void stopAndStartAgain() {
        ZMS& zms = unlocked();
        ZOT& zot = ui::screen<ZOT>();
        retype(zot.text1(), QStringLiteral("10"));
        zot.command(1).click();
        testing::tick(zot.timer1(), 2);
        QCOMPARE(zms.label01().caption(), QStringLiteral("9"));
        zot.command(2).click();
        QVERIFY(!zot.timer1().enabled());
        QVERIFY(!zms.label01().visible());
        QCOMPARE(zms.label01().caption(), QStringLiteral("9"));
        QCOMPARE(zot.text1().text(), QString());
        zot.timer1().tick();
        QCOMPARE(zot.text1().text(), QString());

        // Started again with the box still empty: the old caption, then "", then -1.
        zot.command(1).click();
        QVERIFY(zms.label01().visible());
        QCOMPARE(zms.label01().caption(), QStringLiteral("9"));
        zot.timer1().tick();
        QCOMPARE(zms.label01().caption(), QString());
        zot.timer1().tick();
        QCOMPARE(zms.label01().caption(), QStringLiteral("-1"));
        // "Пуск" while counting keeps counting.
        zot.command(1).click();
        zot.timer1().tick();
        QCOMPARE(zms.label01().caption(), QStringLiteral("-2"));
    }

    void editingWhileCounting() {
        ZMS& zms = unlocked();
        ZOT& zot = ui::screen<ZOT>();
        retype(zot.text1(), QStringLiteral("100"));
        zot.command(1).click();
        zot.timer1().tick();
        // The first tick left 99 in the box. The typed 2 replaces it, so the next tick shows 2 and
        // leaves 1.
        retype(zot.text1(), QStringLiteral("2"));
        zot.timer1().tick();
        QCOMPARE(zms.label01().caption(), QStringLiteral("2"));
        QCOMPARE(zot.text1().text(), QStringLiteral("1"));
        // A count that cannot be counted down goes on once the box is mended.
        retype(zot.text1(), QStringLiteral("1e999"));
        zot.timer1().tick();
        QCOMPARE(zot.text1().text(), QStringLiteral("1e999"));
        retype(zot.text1(), QStringLiteral("1"));
        zot.timer1().tick();
        QCOMPARE(testing::programEnds(), 1);
    }

    void theCountGoesOnWhileAnotherScreenIsShown() {
        ZMS& zms = unlocked();
        zms.command(14).click();
        ZOT& zot = ui::screen<ZOT>();
        retype(zot.text1(), QStringLiteral("3"));
        zot.command(1).click();
        // This button goes back to the main screen and leaves the timer running, with the 3
        // untouched until the next tick.
        zot.command(3).click();
        QVERIFY(!zot.visible());
        QVERIFY(zms.visible());
        QVERIFY(zot.timer1().enabled());
        QCOMPARE(zot.text1().text(), QStringLiteral("3"));
        testing::tick(zot.timer1(), 2);
        QCOMPARE(zms.label01().caption(), QStringLiteral("2"));
        QCOMPARE(testing::programEnds(), 0);
        zot.timer1().tick();
        QCOMPARE(testing::programEnds(), 1);
    }

    // Ticks go on writing the caption while the label is hidden, 50, 49, then 48, and neither a
    // tick nor waking the screen shows the label again. Only the start button does so here.
    void theLockScreenHidesTheDisplayUntilTheNextStart() {
        ZMS& zms = unlocked();
        ZOT& zot = ui::screen<ZOT>();
        retype(zot.text1(), QStringLiteral("50"));
        zot.command(1).click();
        zot.timer1().tick();
        zms.command(32).click();
        QVERIFY(!zms.label01().visible());
        zot.timer1().tick();
        QCOMPARE(zms.label01().caption(), QStringLiteral("49"));
        // Waking takes five clicks on the button that covers the locked screen.
        for (int click = 1; click <= 5; ++click)
            zms.command(36).click();
        QVERIFY(zms.command(1).visible());
        QVERIFY(!zms.label01().visible());
        zot.timer1().tick();
        QVERIFY(!zms.label01().visible());
        QCOMPARE(zms.label01().caption(), QStringLiteral("48"));
        zot.command(1).click();
        QVERIFY(zms.label01().visible());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
ZEMLOR_TEST_MAIN(TestOffTimer)
#include "test_off_timer.moc"
