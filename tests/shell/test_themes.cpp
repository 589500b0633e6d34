/*
 * Checks the two layouts of the main screen ZMS that the buttons of ZemlorP switch between:
 * command3 sets the normal one and command1 the simplified one, which is also the design. A
 * snapshot of the controls, taken before a test touches the screen, is the measure for later
 * comparisons. The clock labels change separately from the places: in the simplified layout timer1
 * of ZemlorP, the watcher, puts the clock line in place of the digit clock at its ticks, while the
 * normal layout stops the watcher and shows the digit clock at once.
 */
#include "testing.h"

#include <map>

#include "shell/zemlorp.h"
#include "shell/zms.h"
#include "ui/label.h"
#include "ui/screen_registry.h"

namespace {

// What a layout may change and must keep, control by control.
struct Seen {
    ui::Rect rect;
    bool visible;
    bool enabled;
};

// The state of every control of the main screen, by name.
std::map<QString, Seen> stateOf(const ZMS& zms) {
    std::map<QString, Seen> state;
    // Keyed by name, so snapshots taken at different moments can be matched control by control.
    // Two controls with one name would share an entry.
    for (const ui::Control* control : zms.children())
        state[control->name()] = {control->rect(), control->visible(), control->enabled()};
    return state;
}

// The controls that a layout moves.
bool isMoved(const QString& name) {
    if (name == QLatin1String("Label01") || name == QLatin1String("Label02"))
        return true;
    if (!name.startsWith(QLatin1String("Command")))
        return false;
    // The digits start after the seven letters of "Command". A name without a plain number there
    // gives 0 and falls outside the range.
    const int number = name.mid(7).toInt();
    return number >= 1 && number <= 37;
}

QString digitClockAndLine(const ZMS& zms) {
    QString shown;
    // Label 4, the clock line, is read last, so the first five characters stand for the digit
    // clock and the sixth for the line: "111110" is the digit clock alone.
    for (int number : {1, 2, 3, 5, 6, 4})
        shown += zms.label(number).visible() ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
}
const QString DigitClockShown = QStringLiteral("111110");
const QString ClockLineShown = QStringLiteral("000001");
const QString NoClockShown = QStringLiteral("000000");

} // namespace

class TestThemes : public QObject {
    Q_OBJECT

private:
    // The main screen in its design state, as captured when it was created.
    std::map<QString, Seen> m_design;

    static ZMS& started() { return testing::shown<ZMS>(); }
    static ZemlorP& personalization() { return testing::shown<ZemlorP>(); }
    // Enters the code and confirms it with command21. A failed QVERIFY returns from this helper
    // and not from the test that called it, so the test runs on with the failure recorded.
    static void unlock(ZMS& zms) {
        testing::typeOnKeypad(zms, QStringLiteral("60917"));
        zms.command(21).click();
        QVERIFY(zms.desktopUnlocked());
    }
    // Every control of the main screen is as it was designed, but the moved ones where `moved`
    // says; shown and enabled flags are compared with `flags`.
    void compareWithDesign(const ZMS& zms, const std::map<QString, ui::Rect>& moved,
                           const std::map<QString, Seen>& flags) {
        const auto now = stateOf(zms);
        QCOMPARE(now.size(), m_design.size());
        for (const auto& [name, seen] : now) {
            const auto at = moved.find(name);
            const ui::Rect expected = at == moved.end() ? m_design.at(name).rect : at->second;
            QVERIFY2(seen.rect == expected, qPrintable(name + QStringLiteral(" is out of place")));
            // Labels other than Label01 and Label02 are checked for their place alone, since the
            // clock labels among them are shown and hidden by the watcher and the layouts.
            if (!name.startsWith(QLatin1String("Label")) || isMoved(name)) {
                QVERIFY2(seen.visible == flags.at(name).visible, qPrintable(name));
                QVERIFY2(seen.enabled == flags.at(name).enabled, qPrintable(name));
            }
        }
    }

    // The places of the normal layout, for the table test.
    static std::map<QString, ui::Rect> normalPlaces(const ZMS& zms) {
        std::map<QString, ui::Rect> places;
        for (const ui::Control* control : zms.children()) {
            if (isMoved(control->name()))
                places[control->name()] = control->rect();
        }
        return places;
    }

private slots:
    void init() {
        testing::freshRun();
        // The first use of the main screen creates it, so this snapshot shows it before it is even
        // displayed.
        m_design = stateOf(ui::screen<ZMS>());
    }

    void designStateBeforeThePersonalizationScreenExists() {
        ZMS& zms = started();
        QVERIFY(!ui::screens().exists<ZemlorP>());
        QCOMPARE(digitClockAndLine(zms), NoClockShown);
        // The places the simplified layout restores are the design places.
        QCOMPARE(m_design.at(QStringLiteral("Command1")).rect, (ui::Rect{17160, 9360, 2055, 1695}));
        // In the design the wake button lies exactly over the lock button; the normal layout
        // separates the two.
        QCOMPARE(m_design.at(QStringLiteral("Command36")).rect,
                 m_design.at(QStringLiteral("Command32")).rect);
    }

    void clockLineShowsFromTheFirstSecond() {
        ZMS& zms = started();
        zms.timer1().tick();
        // The slide-show tick creates ZemlorP as one of the wallpaper screens. Without it there
        // would be no watcher to show the clock line.
        zms.timer2().tick();
        ZemlorP& zemlorp = ui::screen<ZemlorP>();
        QVERIFY(!zemlorp.visible());
        zemlorp.timer1().tick();
        QCOMPARE(digitClockAndLine(zms), ClockLineShown);
        QCOMPARE(zms.label(4).caption(), QStringLiteral("0:0: 1"));
        QVERIFY(zms.command(21).visible()); // still on the login
        compareWithDesign(zms, {}, m_design);
    }

    void simplifiedOnTheDesignLayoutChangesNothing() {
        ZMS& zms = started();
        ZemlorP& zemlorp = personalization();
        zemlorp.command1().click();
        compareWithDesign(zms, {}, m_design);
        QVERIFY(zemlorp.timer1().enabled());
        // The clock labels follow at the next watcher tick, not at the click.
        QCOMPARE(digitClockAndLine(zms), NoClockShown);
        zemlorp.timer1().tick();
        QCOMPARE(digitClockAndLine(zms), ClockLineShown);
    }

    void normalPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        // The name serves both as the row's title and as the key for finding the control, so a
        // failing row names the control that is out of place.
        const auto row = [](const char* name, double left, double top) {
            QTest::newRow(name) << QString::fromLatin1(name) << left << top;
        };
        row("Command1", 9480, 5040);
        row("Command2", 7440, 3360);
        row("Command3", 8760, 1680);
        row("Command4", 11520, 6720);
        row("Command5", 10080, 8400);
        row("Command6", 10800, 2040);
        row("Command7", 12240, 3720);
        row("Command8", 6600, 6240);
        row("Command9", 4560, 6360);
        row("Command10", 3480, 4680);
        row("Command11", 4320, 3000);
        row("Command12", 14280, 5040);
        row("Command13", 14760, 6720);
        row("Command14", 5520, 1320);
        row("Command15", 14880, 8400);
        row("Command16", 14040, 10080);
        row("Command17", 12840, 960);
        row("Command18", 14880, 1320);
        row("Command19", 1440, 4200);
        row("Command20", 600, 2520);
        row("Command21", 2880, 5880);
        // Command22 to Command31 form one line at top 4800, each 1320 to the left of the one
        // before: 14760, 13440, and so on down to 2880.
        row("Command22", 14760, 4800);
        row("Command23", 13440, 4800);
        row("Command24", 12120, 4800);
        row("Command25", 10800, 4800);
        row("Command26", 9480, 4800);
        row("Command27", 8160, 4800);
        row("Command28", 6840, 4800);
        row("Command29", 5520, 4800);
        row("Command30", 4200, 4800);
        row("Command31", 2880, 4800);
        row("Command32", 1200, 840);
        row("Command33", 16080, 3000);
        row("Command34", 17040, 4680);
        row("Command35", 12000, 10320);
        row("Command36", 0, 0);
        row("Command37", 9960, 10200);
        row("Label01", 10080, 4440);
        row("Label02", 8760, 5520);
    }
    void normalPlaces() {
        QFETCH(QString, name);
        QFETCH(double, left);
        QFETCH(double, top);
        ZMS& zms = started();
        personalization().command3().click();
        const ui::Control* control = zms.control(name);
        QVERIFY(control);
        QCOMPARE(control->left(), left);
        QCOMPARE(control->top(), top);
        // The layout moves controls without resizing them, so the size must still be the design's.
        QCOMPARE(control->width(), m_design.at(name).rect.width);
        QCOMPARE(control->height(), m_design.at(name).rect.height);
    }

    void normalMovesNothingElseAndShowsTheDigitClock() {
        ZMS& zms = started();
        ZemlorP& zemlorp = personalization();
        zemlorp.command3().click();
        compareWithDesign(zms, normalPlaces(zms), m_design);
        // The watcher has to stop in this layout; a further effective tick would put the clock
        // line back in place of the digit clock.
        QVERIFY(!zemlorp.timer1().enabled());
        QCOMPARE(digitClockAndLine(zms), DigitClockShown);
        // The watcher is off: its tick changes nothing.
        zemlorp.timer1().tick();
        QCOMPARE(digitClockAndLine(zms), DigitClockShown);
    }

    // A second click must set the same places again and not shift the controls from where the
    // first one left them.
    void normalTwiceIsNormalOnce() {
        ZMS& zms = started();
        ZemlorP& zemlorp = personalization();
        zemlorp.command3().click();
        const auto once = stateOf(zms);
        zemlorp.command3().click();
        const auto twice = stateOf(zms);
        for (const auto& [name, seen] : once) {
            QVERIFY2(twice.at(name).rect == seen.rect, qPrintable(name));
            QCOMPARE(twice.at(name).visible, seen.visible);
        }
    }

    // Three rounds would bring out an error that builds up with each change of layout and is too
    // easily missed after one.
    void normalThenSimplifiedRestoresTheDesign_data() {
        QTest::addColumn<int>("rounds");
        QTest::newRow("once") << 1;
        QTest::newRow("three times") << 3;
    }
    void normalThenSimplifiedRestoresTheDesign() {
        QFETCH(int, rounds);
        ZMS& zms = started();
        unlock(zms);
        // Taken after the login, because both layouts must keep the flags that the login set.
        const auto unlocked = stateOf(zms);
        ZemlorP& zemlorp = personalization();
        for (int round = 0; round < rounds; ++round) {
            zemlorp.command3().click();
            zemlorp.command1().click();
        }
        compareWithDesign(zms, {}, unlocked);
        QVERIFY(zemlorp.timer1().enabled());
        zemlorp.timer1().tick();
        QCOMPARE(digitClockAndLine(zms), ClockLineShown);
    }

    void normalKeepsTheTaskBarLabelsShownOrHidden_data() {
        QTest::addColumn<bool>("offTimerShown");
        QTest::addColumn<bool>("taskBarShown");
        QTest::newRow("both shown") << true << true;
        QTest::newRow("both hidden") << false << false;
        QTest::newRow("off timer only") << true << false;
    }
    void normalKeepsTheTaskBarLabelsShownOrHidden() {
        QFETCH(bool, offTimerShown);
        QFETCH(bool, taskBarShown);
        ZMS& zms = started();
        // The labels are set by hand, so the test needs neither a running off timer nor an open
        // program to have them shown.
        zms.label01().setCaption(QStringLiteral("12"));
        zms.label01().setVisible(offTimerShown);
        zms.label02().setCaption(QStringLiteral("Z.T.E."));
        zms.label02().setVisible(taskBarShown);
        ZemlorP& zemlorp = personalization();
        zemlorp.command3().click();
        QCOMPARE(zms.label01().left(), 10080.0);
        QCOMPARE(zms.label02().top(), 5520.0);
        QCOMPARE(zms.label01().visible(), offTimerShown);
        QCOMPARE(zms.label02().visible(), taskBarShown);
        QCOMPARE(zms.label01().caption(), QStringLiteral("12"));
        zemlorp.command1().click();
        // The simplified layout brings the labels back to their design places, 0 and 720 from the
        // left, again without touching what is shown.
        QCOMPARE(zms.label01().left(), 0.0);
        QCOMPARE(zms.label02().left(), 720.0);
        QCOMPARE(zms.label01().visible(), offTimerShown);
        QCOMPARE(zms.label02().visible(), taskBarShown);
    }

    // Waking shows the digit clock whatever the layout is. In the simplified one the watcher still
    // runs, so its next tick brings the clock line back.
    void wakeInTheSimplifiedLayoutLastsOneWatcherTick() {
        ZMS& zms = started();
        zms.timer2().tick();
        // Already created, hidden, by the slide-show tick above; its watcher works without the
        // screen being shown.
        ZemlorP& zemlorp = ui::screen<ZemlorP>();
        unlock(zms);
        zemlorp.timer1().tick();
        zms.command(32).click();
        QCOMPARE(digitClockAndLine(zms), ClockLineShown);
        testing::tick(zemlorp.timer1(), 3);
        for (int click = 0; click < 5; ++click)
            zms.command(36).click();
        QVERIFY(zms.command(1).visible());
        QCOMPARE(digitClockAndLine(zms), DigitClockShown);
        zemlorp.timer1().tick();
        QCOMPARE(digitClockAndLine(zms), ClockLineShown);
    }

    void lockAndWakeInTheNormalLayout() {
        ZMS& zms = started();
        ZemlorP& zemlorp = personalization();
        unlock(zms);
        zemlorp.command3().click();
        // Locking shows the clock line in the normal layout too, although the watcher is off.
        zms.command(32).click();
        QCOMPARE(digitClockAndLine(zms), ClockLineShown);
        // The wake button stands at the top left corner, not over the lock button.
        QCOMPARE(zms.command(36).left(), 0.0);
        QCOMPARE(zms.command(36).top(), 0.0);
        for (int click = 0; click < 5; ++click)
            zms.command(36).click();
        QCOMPARE(digitClockAndLine(zms), DigitClockShown);
        // With the watcher stopped nothing replaces the digit clock after waking, unlike in the
        // simplified layout.
        testing::tick(zemlorp.timer1(), 10);
        QCOMPARE(digitClockAndLine(zms), DigitClockShown);
    }

    void layoutsLastWhileTheScreensHideAndShow() {
        ZMS& zms = started();
        ZemlorP& zemlorp = personalization();
        zemlorp.command3().click();
        const auto normal = stateOf(zms);
        // Goes back to the main screen, which then hides and shows once more; none of this may lay
        // the controls out anew.
        zemlorp.command2().click();
        QVERIFY(zms.visible());
        zms.hide();
        zms.show();
        for (const auto& [name, seen] : stateOf(zms))
            QVERIFY2(seen.rect == normal.at(name).rect, qPrintable(name));
        QCOMPARE(digitClockAndLine(zms), DigitClockShown);
    }
};

// The class above is declared in a source file, so its moc output has to be included below.
ZEMLOR_TEST_MAIN(TestThemes)
#include "test_themes.moc"
