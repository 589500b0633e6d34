/*
 * Checks the lock screen from the lock button to the way back. Locking hides the desktop buttons
 * and shows the wake button, whose clicks are counted in label 7; the fifth click brings the
 * desktop back and sets the count to 0 again. With the password switch on, a wake click also
 * brings up the login panel and disables the desktop buttons until the right code is entered. The
 * helpers above the test class set that switch through the settings screen and read the state of
 * whole groups of controls.
 */
#include "testing.h"

#include <QLineEdit>

#include "shell/zempar.h"
#include "shell/zla.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

#include <vector>

namespace {

// The password switch as a test finds it: the settings not visited at all, visited and left on, or
// visited and turned off.
enum class Switch { NeverShown, On, Off };

using testing::typeOnKeypad;

ZMS& unlocked() {
    return testing::unlockedMainScreen();
}

// Visits the password settings (their first showing switches the password on), or not.
void setSwitch(ZMS& zms, Switch state) {
    if (state == Switch::NeverShown)
        return;
    ZemPar& zempar = ui::screen<ZemPar>();
    zms.command(20).click();
    // A failed QVERIFY returns from this helper only, not from the test that called it.
    QVERIFY(zempar.visible());
    if (state == Switch::Off)
        zempar.option2().click();
    // Leaves the settings, which brings back the main screen that the tile had hidden; the lock
    // button is clicked there next.
    zempar.command(1).click();
    QVERIFY(zms.visible());
    QCOMPARE(zempar.option1().value(), state == Switch::On);
}

// Takes the flag as a pointer to a member function, so one loop serves both visible and enabled.
// True means that each desktop button has the wanted value; one that differs is enough for false.
bool allDesktopButtons(const ZMS& zms, bool (ui::Control::*flag)() const, bool wanted) {
    for (const int number : ZMS::DesktopButtons) {
        if ((zms.command(number).*flag)() != wanted)
            return false;
    }
    return true;
}

// Measures the keys 21 to 31 against the text box, so true means that the box and its eleven keys
// all show.
bool loginPanelShown(const ZMS& zms) {
    const bool shown = zms.text1().visible();
    for (int number = 21; number <= 31; ++number) {
        if (zms.command(number).visible() != shown)
            return false; // the panel's members always show together
    }
    return shown;
}

// Labels 3, 2 and 1 hold hours, minutes and seconds, and 6 and 5 the colons between them. Label 4,
// the clock written as one line, is left out because it shows on the lock screen instead.
bool digitClockShown(const ZMS& zms) {
    for (const int number : {1, 2, 3, 5, 6}) {
        if (!zms.label(number).visible())
            return false;
    }
    return true;
}

// The flags follow the order of DesktopButtons, so two results can be compared place by place.
std::vector<bool> enabledFlags(const ZMS& zms) {
    std::vector<bool> flags;
    for (const int number : ZMS::DesktopButtons)
        flags.push_back(zms.command(number).enabled());
    return flags;
}

} // namespace

// QTest::addColumn and QFETCH need the enum known as a metatype, and the macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Switch)

class TestLock : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    void lockEntersTheLockScreen() {
        ZMS& zms = unlocked();
        // Both task bar labels are shown first, so that finding them hidden later proves that the
        // lock hid them.
        zms.label01().setVisible(true);
        zms.label02().setCaption(QStringLiteral("Z.T.E."));
        zms.label02().setVisible(true);
        zms.command(32).click();
        QVERIFY(allDesktopButtons(zms, &ui::Control::visible, false));
        // Locking hides the buttons without disabling them, and desktopUnlocked() stays true: it
        // is a wake click with the switch on that withdraws the access.
        QVERIFY(allDesktopButtons(zms, &ui::Control::enabled, true));
        QVERIFY(zms.command(36).visible());
        QVERIFY(!loginPanelShown(zms));
        QVERIFY(!zms.label01().visible());
        QVERIFY(!zms.label02().visible());
        QVERIFY(zms.label(4).visible());
        QVERIFY(zms.desktopUnlocked());
        QCOMPARE(zms.label(7).caption(), QStringLiteral("0"));
        QVERIFY(!zms.label(7).visible());

        // The fifth wake click leaves both labels hidden.
        for (int click = 1; click <= 5; ++click)
            zms.command(36).click();
        QVERIFY(!zms.label01().visible());
        QVERIFY(!zms.label02().visible());
    }

    void wake_data() {
        QTest::addColumn<Switch>("state");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("asks");

        // Three states with one to five clicks each give fifteen rows; the panel is expected only
        // in the five rows with the switch on.
        const std::pair<const char*, Switch> states[] = {
            {"never shown", Switch::NeverShown}, {"on", Switch::On}, {"off", Switch::Off}};
        for (const auto& [name, state] : states) {
            for (int clicks = 1; clicks <= 5; ++clicks) {
                QTest::addRow("switch %s, %d clicks", name, clicks)
                    << state << clicks << (state == Switch::On);
            }
        }
    }
    void wake() {
        QFETCH(Switch, state);
        QFETCH(int, clicks);
        QFETCH(bool, asks);

        ZMS& zms = unlocked();
        setSwitch(zms, state);
        // Stops here if a check inside setSwitch failed, since that failure ended only the helper.
        if (QTest::currentTestFailed())
            return;
        // One group blocked by the limits, so that not every button is enabled before the lock.
        ZLA& zla = ui::screen<ZLA>();
        // The four values go into text boxes 1 to 4 in order, and the timer's tick applies them.
        // That button 12 is then disabled is checked before the lock, as the later comparison
        // means little without a disabled button.
        zla.check(1).click();
        const QString window[] = {"-1", "-1", "1", "60"};
        for (int number = 1; number <= 4; ++number)
            zla.text(number).type(window[number - 1]);
        zla.timer1().tick();
        QVERIFY(!zms.command(12).enabled());
        const std::vector<bool> before = enabledFlags(zms);

        zms.command(32).click();
        for (int click = 1; click <= clicks; ++click)
            zms.command(36).click();

        // The fifth click leaves the lock screen and resets the count: after three clicks label 7
        // reads "3", after five it reads "0".
        const bool left = clicks == 5;
        QCOMPARE(zms.label(7).caption(), left ? QStringLiteral("0") : QString::number(clicks));
        QCOMPARE(zms.command(36).visible(), !left);
        // The buttons come back at the fifth click even when the code is still asked for; in that
        // case they are visible but disabled.
        QVERIFY(allDesktopButtons(zms, &ui::Control::visible, left));
        QCOMPARE(loginPanelShown(zms), asks);
        QCOMPARE(zms.desktopUnlocked(), !asks);
        if (asks) {
            QVERIFY(allDesktopButtons(zms, &ui::Control::enabled, false));
            QCOMPARE(zms.text1().text(), QStringLiteral("Пароль"));
            QCOMPARE(zms.text1().passwordChar(), QString());
        } else {
            // Without a prompt the flags must be exactly those from before the lock, so the button
            // blocked by the limits may not come back enabled.
            QVERIFY(enabledFlags(zms) == before);
        }
        // The two clocks take turns: the one-line clock shows while the screen is locked, the
        // digit clock once it is left.
        QCOMPARE(digitClockShown(zms), left);
        QCOMPARE(zms.label(4).visible(), !left);
    }

    void everyLockTakesFiveWakeClicks() {
        ZMS& zms = unlocked();
        // Repeated locks show that the count starts again each time. If a count were carried over,
        // a later lock would open before its fifth click and fail inside the inner loop.
        for (int lock = 1; lock <= 3; ++lock) {
            zms.command(32).click();
            for (int click = 1; click <= 4; ++click) {
                zms.command(36).click();
                QVERIFY(zms.command(36).visible());
            }
            zms.command(36).click();
            QVERIFY(!zms.command(36).visible());
            QVERIFY(zms.command(32).visible());
        }
    }

    void thePromptLeavesTheTypedTextAlone() {
        ZMS& zms = unlocked();
        setSwitch(zms, Switch::On);
        zms.command(32).click();
        zms.command(36).click();
        typeOnKeypad(zms, QStringLiteral("12"));
        zms.command(36).click();
        // The second wake click asks again but neither puts the placeholder back nor takes off the
        // mask, although it is counted.
        QCOMPARE(zms.text1().text(), QStringLiteral("12"));
        QCOMPARE(zms.text1().passwordChar(), QStringLiteral("*"));
        QCOMPARE(zms.label(7).caption(), QStringLiteral("2"));
    }

    // A right code at the prompt opens the buttons behind the lock; the next wake click before
    // the fifth asks again.
    void theSwitchAsksAtEveryClickBeforeTheFifth() {
        ZMS& zms = unlocked();
        setSwitch(zms, Switch::On);
        zms.command(32).click();
        zms.command(36).click();
        typeOnKeypad(zms, QStringLiteral("60917"));
        zms.command(21).click();
        QVERIFY(zms.desktopUnlocked());
        QVERIFY(!loginPanelShown(zms));
        // The right code enables the buttons but leaves them hidden, because only the fifth wake
        // click shows them.
        QVERIFY(allDesktopButtons(zms, &ui::Control::enabled, true));
        QVERIFY(allDesktopButtons(zms, &ui::Control::visible, false));
        QVERIFY(zms.command(36).visible());

        zms.command(36).click();
        QVERIFY(!zms.desktopUnlocked());
        QVERIFY(loginPanelShown(zms));
        QVERIFY(allDesktopButtons(zms, &ui::Control::enabled, false));

        // A right code before the fifth click: the fifth opens the desktop.
        zms.command(36).click();
        zms.command(36).click();
        typeOnKeypad(zms, QStringLiteral("60917"));
        zms.command(21).click();
        // The fifth click since the lock: one came before the first code and three after it. The
        // code was entered just before, so this click does not ask again.
        zms.command(36).click();
        QVERIFY(allDesktopButtons(zms, &ui::Control::visible, true));
        QVERIFY(allDesktopButtons(zms, &ui::Control::enabled, true));
        QVERIFY(!loginPanelShown(zms));
        QVERIFY(!zms.command(36).visible());
    }

    void theFifthClickAtThePromptLeavesALockedDesktop() {
        ZMS& zms = unlocked();
        setSwitch(zms, Switch::On);
        zms.command(32).click();
        for (int click = 1; click <= 5; ++click)
            zms.command(36).click();
        QVERIFY(allDesktopButtons(zms, &ui::Control::visible, true));
        QVERIFY(allDesktopButtons(zms, &ui::Control::enabled, false));
        // Five clicks without a code end the lock screen but not the prompt.
        QVERIFY(loginPanelShown(zms));
        QVERIFY(!zms.command(36).visible());
        // The panel lies in front of the greyed tiles: its keys take the clicks.
        for (const QChar digit : QStringLiteral("60917"))
            testing::clickAt(zms.command(testing::keypadKey(digit)));
        QCOMPARE(zms.text1().text(), QStringLiteral("60917"));
        testing::clickAt(zms.command(21));
        QVERIFY(zms.desktopUnlocked());
        QVERIFY(allDesktopButtons(zms, &ui::Control::enabled, true));
    }

    void theWakeButtonLiesInFrontOfTheLockButton() {
        ZMS& zms = unlocked();
        zms.command(32).click();
        // Both at the same place: whatever shows the lock button too, the wake button takes the
        // click.
        zms.command(32).setVisible(true);
        testing::clickAt(zms.command(36));
        // A count of 1 shows that the wake button got the click, as the lock button does not raise
        // it.
        QCOMPARE(zms.label(7).caption(), QStringLiteral("1"));
        QVERIFY(zms.command(36).visible());
    }
};

ZEMLOR_TEST_MAIN(TestLock)
#include "test_lock.moc"
