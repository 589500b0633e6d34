/*
 * Checks the login panel, the clock and the layering of the main screen's controls. Digits come
 * from the keypad or are typed into the text box, and the check button compares the box's text
 * with the caption of a label on the settings screen. A match unlocks the desktop and hides the
 * panel; either way the box goes back to its unmasked placeholder. Timers are ticked by hand, so
 * the mask watcher and the clock can be followed step by step without waiting.
 */
#include "testing.h"

#include <QAccessible>

#include "shell/zempar.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

class TestLogin : public QObject {
    Q_OBJECT

private:
    // Shows the main screen with the desktop still locked, so a test has to enter the code itself.
    static ZMS& started() { return testing::shown<ZMS>(); }
    static void typeOnKeypad(ZMS& zms, const QString& digits) {
        testing::typeOnKeypad(zms, digits);
    }

private slots:
    void init() { testing::freshRun(); }

    void firstShowingFocusesTheLoginBox() {
        ZMS& zms = started();
        // The focus is checked twice, as the screen records it and as Qt's widget reports it,
        // because the two are kept apart.
        QCOMPARE(zms.focusedControl(), &zms.text1());
        QVERIFY(zms.text1().widget()->hasFocus());
        QCOMPARE(zms.text1().text(), QStringLiteral("Пароль"));
        QCOMPARE(zms.text1().passwordChar(), QString());
        QVERIFY(!zms.command(1).enabled());
    }

    void digitKeysTypeTheirCaptions_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<double>("left");
        // The key numbers run against the digits: 31 types 1, 30 types 2, and 22 types 0 at the
        // right end. Neighbours stand 1320 units apart, so the key for 6, five places on, lies at
        // 2880 + 5 * 1320 = 9480.
        QTest::newRow("Command31") << 31 << "1" << 2880.0;
        QTest::newRow("Command30") << 30 << "2" << 4200.0;
        QTest::newRow("Command26") << 26 << "6" << 9480.0;
        QTest::newRow("Command23") << 23 << "9" << 13440.0;
        QTest::newRow("Command22") << 22 << "0" << 14760.0;
    }
    void digitKeysTypeTheirCaptions() {
        QFETCH(int, key);
        QFETCH(QString, digit);
        QFETCH(double, left);
        ZMS& zms = started();
        QCOMPARE(zms.command(key).caption(), digit);
        QCOMPARE(zms.command(key).left(), left);
        QCOMPARE(zms.command(key).top(), 4800.0);
        zms.command(key).click();
        // The first key replaces the placeholder and sets the mask; the second one appends, so two
        // clicks on "1" give "11".
        QCOMPARE(zms.text1().text(), digit);
        QCOMPARE(zms.text1().passwordChar(), QStringLiteral("*"));
        zms.command(key).click();
        QCOMPARE(zms.text1().text(), digit + digit);
    }

    void codes_data() {
        QTest::addColumn<QString>("keypad");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<QString>("accessCode");
        QTest::addColumn<bool>("opens");
        // Means that the keyboard is not used and the box keeps what the keypad left. An empty
        // string is a case of its own: it clears the box.
        const QString none = QStringLiteral("(none)");
        const QString code = QStringLiteral("60917");
        QTest::newRow("right") << code << none << code << true;
        QTest::newRow("one digit more") << "609170" << none << code << false;
        QTest::newRow("one digit less") << "6091" << none << code << false;
        // Together with the row that has a plus sign, this shows that texts are compared, not
        // numbers: as numbers both would equal the right code.
        QTest::newRow("leading zero") << "060917" << none << code << false;
        QTest::newRow("nothing typed") << "" << none << code << false;
        QTest::newRow("right on the keyboard") << "" << code << code << true;
        QTest::newRow("placeholder typed as text") << ""
                                                   << "Пароль" << code << false;
        QTest::newRow("trailing blank") << ""
                                        << "60917 " << code << false;
        QTest::newRow("leading blank") << ""
                                       << " 60917" << code << false;
        QTest::newRow("same number, other text") << ""
                                                 << "+60917" << code << false;
        QTest::newRow("empty box") << ""
                                   << "" << code << false;
        // An empty box matches an empty code, since the comparison makes no exception for empty
        // text.
        QTest::newRow("empty box, empty code") << ""
                                               << ""
                                               << "" << true;
        // The untouched box still holds the placeholder, and that text is compared like any other,
        // so it matches a code of the same letters.
        QTest::newRow("nothing typed, code is the placeholder") << "" << none << "Пароль" << true;
        QTest::newRow("new code") << "12345" << none << "12345" << true;
        QTest::newRow("old code after a change") << code << none << "12345" << false;
    }
    void codes() {
        QFETCH(QString, keypad);
        QFETCH(QString, keyboard);
        QFETCH(QString, accessCode);
        QFETCH(bool, opens);
        ZMS& zms = started();
        // The code is read from this label's caption when the check button is clicked, so it has
        // to be set before that click.
        ui::screen<ZemPar>().lblParol().setCaption(accessCode);
        typeOnKeypad(zms, keypad);
        if (keyboard != QLatin1String("(none)"))
            testing::retype(zms.text1(), keyboard);
        zms.command(21).click();
        QCOMPARE(zms.desktopUnlocked(), opens);
        // The tiles are visible both before and after the code; the login changes only whether
        // they are enabled.
        for (const int button : ZMS::DesktopButtons) {
            QCOMPARE(zms.command(button).enabled(), opens);
            QVERIFY(zms.command(button).visible());
        }
        QCOMPARE(zms.text1().visible(), !opens);
        for (int number = 21; number <= 31; ++number)
            QCOMPARE(zms.command(number).visible(), !opens);
        // Holds after a right code as well as a wrong one, so the panel is ready for a new entry
        // when it next appears.
        QCOMPARE(zms.text1().text(), QStringLiteral("Пароль"));
        QCOMPARE(zms.text1().passwordChar(), QString());
    }

    void aWrongCodeLetsTheNextKeyReplaceThePlaceholder() {
        ZMS& zms = started();
        typeOnKeypad(zms, QStringLiteral("111"));
        zms.command(21).click();
        // The wrong code brought the placeholder back, so the first digit must replace it. If it
        // were appended, the box would hold the placeholder followed by the digits, and the right
        // code would fail.
        typeOnKeypad(zms, QStringLiteral("60917"));
        QCOMPARE(zms.text1().text(), QStringLiteral("60917"));
        zms.command(21).click();
        QVERIFY(zms.desktopUnlocked());
    }

    // The watcher masks what the keyboard typed and never takes the mask off.
    void theWatcherOnlySetsTheMask() {
        ZMS& zms = started();
        zms.timer3().tick();
        // A tick while the box holds the placeholder leaves it readable.
        QCOMPARE(zms.text1().passwordChar(), QString());
        testing::retype(zms.text1(), QStringLiteral("12"));
        // Typing on the keyboard does not set the mask by itself; the text stays readable until
        // the next tick of the watcher.
        QCOMPARE(zms.text1().passwordChar(), QString());
        zms.timer3().tick();
        QCOMPARE(zms.text1().passwordChar(), QStringLiteral("*"));
        testing::retype(zms.text1(), QStringLiteral("Пароль"));
        zms.timer3().tick();
        // The box holds the placeholder's text again, but the mask set earlier stays: the watcher
        // leaves it alone in this case.
        QCOMPARE(zms.text1().passwordChar(), QStringLiteral("*"));
        typeOnKeypad(zms, QStringLiteral("5"));
        QCOMPARE(zms.text1().text(), QStringLiteral("5"));
        QCOMPARE(zms.text1().passwordChar(), QStringLiteral("*"));
        zms.command(21).click();
        zms.timer3().tick();
        // The check button took the mask off and restored the placeholder, and the tick that
        // follows does not set the mask again.
        QCOMPARE(zms.text1().passwordChar(), QString());
    }

    // The login panel lies in front of the tiles it overlaps: its keys take the clicks there.
    void theLoginPanelLiesInFrontOfTheTiles() {
        ZMS& zms = started();
        // Going down from 31 to 22 types the digits 1 to 9 and then 0. A click caught by a tile
        // behind the panel would leave a gap in the text.
        for (int number = 31; number >= 22; --number)
            testing::clickAt(zms.command(number));
        QCOMPARE(zms.text1().text(), QStringLiteral("1234567890"));
        testing::clickAt(zms.command(21));
        // These ten digits are a wrong code, so the placeholder's return shows that the check
        // button received the click.
        QCOMPARE(zms.text1().text(), QStringLiteral("Пароль"));
        typeOnKeypad(zms, QStringLiteral("60917"));
        testing::clickAt(zms.command(21));
        QVERIFY(zms.desktopUnlocked());
    }

    // The right code hides the whole login panel, the focused check button with it: the focus
    // leaves the panel in one move, to the lock button after it, not through each digit key.
    void unlockMovesTheFocusOncePastTheLoginPanel() {
        ZMS& zms = started();
        typeOnKeypad(zms, QStringLiteral("60917"));
        // The focus is put on the check button before the watch begins, so this move is not
        // recorded.
        zms.command(21).takeFocus();
        QVERIFY(zms.command(21).hasFocus());
        QList<QWidget*> focused;
        // Records each widget that receives the focus, in order. Hiding the panel key by key could
        // pass the focus from one key to the next, and each such stop would add an entry.
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged,
                             [&focused](QWidget*, QWidget* now) { focused << now; });
        testing::clickAt(zms.command(21));
        // The lambda refers to the local list, so the connection has to end before the function
        // does. It is cut ahead of the checks, because a failing one returns at once.
        QObject::disconnect(watch);
        QVERIFY(zms.desktopUnlocked());
        QCOMPARE(focused, QList<QWidget*>{zms.command(32).widget()});
        QCOMPARE(zms.focusedControl(), &zms.command(32));
    }

    void accessCodeNeverReachesTheHiddenLabelsWidget() {
        ZemPar& zempar = ui::screen<ZemPar>();
        // The caption read through the control is still the code, which the login needs; the
        // checks below look at what the widget tells assistive software.
        QCOMPARE(zempar.lblParol().caption(), QStringLiteral("60917"));
        QAccessibleInterface* seen =
            QAccessible::queryAccessibleInterface(zempar.lblParol().widget());
        // Without an interface there would be nothing to ask, so a null result has to fail here
        // before it is used.
        QVERIFY(seen);
        QVERIFY(!seen->text(QAccessible::Name).contains(QStringLiteral("60917")));
        QVERIFY(!seen->text(QAccessible::Value).contains(QStringLiteral("60917")));
    }

    void clock_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("line");
        // A part that has counted carries a leading blank, while a part at zero is a bare "0"; the
        // line joins the three with colons.
        QTest::newRow("1") << 1 << "0"
                           << "0"
                           << " 1"
                           << "0:0: 1";
        QTest::newRow("7") << 7 << "0"
                           << "0"
                           << " 7"
                           << "0:0: 7";
        QTest::newRow("59") << 59 << "0"
                            << "0"
                            << " 59"
                            << "0:0: 59";
        QTest::newRow("60") << 60 << "0"
                            << " 1"
                            << "0"
                            << "0: 1:0";
        QTest::newRow("61") << 61 << "0"
                            << " 1"
                            << " 1"
                            << "0: 1: 1";
        QTest::newRow("3599") << 3599 << "0"
                              << " 59"
                              << " 59"
                              << "0: 59: 59";
        QTest::newRow("3600") << 3600 << " 1"
                              << "0"
                              << "0"
                              << " 1:0:0";
        // 3725 ticks are 1 * 3600 + 2 * 60 + 5, so hours, minutes and seconds read 1, 2 and 5,
        // each with its blank.
        QTest::newRow("3725") << 3725 << " 1"
                              << " 2"
                              << " 5"
                              << " 1: 2: 5";
        // The hours do not start again after a day: 86400 ticks give 24, and the next row goes on
        // to 25.
        QTest::newRow("86400") << 86400 << " 24"
                               << "0"
                               << "0"
                               << " 24:0:0";
        QTest::newRow("90061") << 90061 << " 25"
                               << " 1"
                               << " 1"
                               << " 25: 1: 1";
    }
    void clock() {
        QFETCH(int, ticks);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, line);
        ZMS& zms = ui::screen<ZMS>();
        // The one-line clock is empty until the first tick, unlike the digit labels, which start
        // at zero.
        QCOMPARE(zms.label(4).caption(), QString());
        // Joined in reading order: hours, colon, minutes, colon, seconds.
        const QString design = zms.label(3).caption() + zms.label(6).caption() +
                               zms.label(2).caption() + zms.label(5).caption() +
                               zms.label(1).caption();
        QCOMPARE(design, QStringLiteral("0:0:0"));
        testing::tick(zms.timer1(), ticks);
        QCOMPARE(zms.label(3).caption(), hours);
        QCOMPARE(zms.label(2).caption(), minutes);
        QCOMPARE(zms.label(1).caption(), seconds);
        QCOMPARE(zms.label(4).caption(), line);
        // The clock writes captions only.
        QVERIFY(!zms.label(1).visible());
        QVERIFY(!zms.label(4).visible());
    }

    void shutdownEndsTheProgram() {
        ZMS& zms = started();
        typeOnKeypad(zms, QStringLiteral("60917"));
        zms.command(21).click();
        zms.command(1).click();
        QCOMPARE(testing::programEnds(), 1);
        QVERIFY(!zms.visible());
        // The test keeps running after the counted program end, so it can show that a late click
        // and a late tick change nothing: the seconds stay at "0".
        zms.command(21).click();
        testing::tick(zms.timer1());
        QCOMPARE(zms.label(1).caption(), QStringLiteral("0"));
    }

    // The wake counter overlaps the lock button's lower left corner; shown, it still lies
    // behind the button.
    void labelsLieBehindTheButtons() {
        ZMS& zms = started();
        typeOnKeypad(zms, QStringLiteral("60917"));
        zms.command(21).click();
        // The counter is normally hidden, and a hidden label could not cover the button, so it is
        // shown for this test.
        zms.label(7).setVisible(true);
        // The point is given in the layout's units and converted to window pixels; it lies where
        // the label and the button overlap.
        const QPoint overlap = ui::Rect{400, 1800, 0, 0}.pixels().topLeft();
        QWidget* window = zms.window();
        // childAt gives the topmost visible child at the point, the one that a real click would
        // reach.
        QWidget* target = window->childAt(overlap);
        QCOMPARE(target, zms.command(32).widget());
        // The click is sent to the widget found there, so the point has to be mapped from the
        // window into that widget. The lock screen that follows shows that the button acted on it.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, overlap));
        QVERIFY(zms.command(36).visible());
        QVERIFY(!zms.command(32).visible());
    }

    void windowlessLabelsNeverTakeAButtonsClick() {
        ZMS& zms = started();
        int clicks = 0;
        // Replaces the key's own handler with a counter, so this click types nothing. Exactly one
        // call means that the click was neither swallowed by a label nor delivered twice.
        zms.command(31).onClick = [&clicks] { ++clicks; };
        testing::clickAt(zms.command(31));
        QCOMPARE(clicks, 1);
    }
};

ZEMLOR_TEST_MAIN(TestLogin)
#include "test_login.moc"
