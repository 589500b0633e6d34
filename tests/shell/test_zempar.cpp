/*
 * Exercises the screen that switches the access code on and changes it, by pressing its controls
 * and reading back what they show. A typical case opens the screen, enters change mode with
 * Command2, fills three boxes from the on-screen keypad or the keyboard, and saves with Command13.
 * The outcome is read from the invisible label lblParol, from which controls are visible or
 * enabled, and in two cases from whether the main screen unlocks. Masks change on timer1, which a
 * case must tick by hand before it checks them.
 */
#include "testing.h"

#include "shell/zempar.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

// Box 1 takes the current code, box 2 the new one and box 3 its repeat. A ticked exclusion box
// keeps keypad digits out of the text box of the same number, so without ticks one key writes into
// all three. A save goes through when box 1 equals the code in force and boxes 2 and 3 hold the
// same text.
class TestZemPar : public QObject {
    Q_OBJECT

private:
    // The keypad of the password settings: Command3 "1" to Command11 "9", Command12 "0".
    static void typeOnKeypad(ZemPar& zempar, const QString& digits) {
        for (const QChar digit : digits) {
            // '1' gives 2 + 1 = 3 and '9' gives 11. '0' needs its own case: the sum would give 2,
            // and Command2 starts change mode instead of typing a digit.
            const int number = digit == QLatin1Char('0') ? 12 : 2 + digit.digitValue();
            zempar.command(number).click();
        }
    }
    // Ticks exactly the exclusion boxes listed ("23": Check2 and Check3) by clicking them.
    static void tickExactly(ZemPar& zempar, const QString& ticked) {
        for (int number = 1; number <= 3; ++number) {
            const int wanted = ticked.contains(QString::number(number)) ? 1 : 0;
            // A click toggles, so a box already in the wanted state is left alone. This lets a
            // case call the helper again with another set, as "23" followed by "1".
            if (zempar.check(number).value() != wanted)
                zempar.check(number).click();
            QCOMPARE(zempar.check(number).value(), wanted);
        }
    }
    static ZemPar& opened() { return testing::shown<ZemPar>(); }
    // Both signs are needed: the save button shows and the way back to the main screen is greyed.
    // A refused save leaves both as they were.
    static bool inChangeMode(const ZemPar& zempar) {
        return zempar.command(13).visible() && !zempar.command(1).enabled();
    }
    static void unlockMainScreen(ZMS& zms, const QString& code) {
        zms.show();
        // Retyping replaces what an earlier attempt left in the box, so a second code can be tried
        // on the same screen.
        testing::retype(zms.text1(), code);
        zms.command(21).click();
    }

private slots:
    // QtTest calls this before each test function and each data row, so no code, tick or switch
    // position carries over from one row to the next.
    void init() { testing::freshRun(); }

    void designState() {
        // The screen is created here but not shown, because the first showing already selects
        // option1 and moves the focus.
        ZemPar& zempar = ui::screen<ZemPar>();
        QCOMPARE(zempar.lblParol().caption(), QStringLiteral("60917"));
        QVERIFY(!zempar.lblParol().visible());
        QVERIFY(!zempar.option1().value());
        QVERIFY(!zempar.option2().value());
        for (int number = 1; number <= 3; ++number) {
            QCOMPARE(zempar.text(number).text(), ZemPar::placeholder(number));
            QVERIFY(!zempar.text(number).visible());
            QCOMPARE(zempar.check(number).value(), 0);
        }
        QVERIFY(!zempar.frame2().visible());
        QVERIFY(!zempar.command(13).visible());
        for (int number = 3; number <= 12; ++number) {
            QVERIFY(!zempar.command(number).visible());
            // The ten keys stand side by side in steps of 1920 twips: Command3 at 0, Command4 at
            // 1920, up to Command12 at 17280.
            QCOMPARE(zempar.command(number).left(), 1920.0 * (number - 3));
            // Captions run one to nine and then zero: Command3 reads 3 - 2 = "1", Command11 reads
            // "9", and Command12 is the exception.
            QCOMPARE(zempar.command(number).caption(),
                     QString::number(number == 12 ? 0 : number - 2));
        }
        QVERIFY(zempar.frame1().enabled() && zempar.command(1).enabled() &&
                zempar.command(2).enabled());
        QVERIFY(zempar.timer1().enabled());
    }

    void firstShowingSwitchesThePasswordOn() {
        ZemPar& zempar = opened();
        QCOMPARE(zempar.focusedControl(), &zempar.option1());
        QVERIFY(zempar.option1().value());
        QVERIFY(!zempar.option2().value());
    }

    void laterShowingsLeaveTheSwitchAlone() {
        ZemPar& zempar = opened();
        // option2 is the choice that the first showing does not make, so finding it selected later
        // proves that showing again did not repeat that step.
        zempar.option2().click();
        QVERIFY(zempar.option2().value());
        zempar.command(1).click();
        QVERIFY(!zempar.visible());
        QVERIFY(ui::screen<ZMS>().visible());
        // The same reference is used again: leaving through Command1 hides the screen and does not
        // destroy it.
        zempar.show();
        QVERIFY(zempar.option2().value());
        QVERIFY(!zempar.option1().value());
    }

    // The switch is one Tab stop: Tab leaves it as it is; only the arrow keys change it.
    void tabLeavesTheSwitchAndArrowsChangeIt() {
        ZemPar& zempar = opened();
        QVERIFY(zempar.option1().widget()->hasFocus());
        QTest::keyClick(zempar.option1().widget(), Qt::Key_Tab);
        QCOMPARE(zempar.focusedControl(), &zempar.command(1));
        QVERIFY(zempar.option1().value());
        QVERIFY(!zempar.option2().value());
        // Qt reports Shift+Tab as the Backtab key with the Shift modifier, so both are sent to
        // walk backwards.
        QTest::keyClick(zempar.command(1).widget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(zempar.focusedControl(), &zempar.option1());
        QTest::keyClick(zempar.option1().widget(), Qt::Key_Right);
        QCOMPARE(zempar.focusedControl(), &zempar.option2());
        QVERIFY(zempar.option2().value());
        QVERIFY(!zempar.option1().value());
    }

    void changeModeShowsTheCodeControls() {
        ZemPar& zempar = opened();
        // Ticked before the mode is entered, to show further down that entering it resets the
        // texts but not the ticks.
        zempar.check(1).setValue(1);
        zempar.command(2).click();
        QVERIFY(!zempar.frame1().enabled());
        QVERIFY(!zempar.command(1).enabled());
        QVERIFY(!zempar.command(2).enabled());
        for (int number = 1; number <= 3; ++number) {
            QVERIFY(zempar.text(number).visible());
            QCOMPARE(zempar.text(number).text(), ZemPar::placeholder(number));
        }
        QVERIFY(zempar.frame2().visible());
        QCOMPARE(zempar.check(1).value(), 1);
        for (int number = 3; number <= 13; ++number)
            QVERIFY(zempar.command(number).visible());
        // The switch cannot be changed while the code is being changed.
        zempar.option2().click();
        QVERIFY(zempar.option1().value());
        QVERIFY(!zempar.option2().value());
    }

    // "Изменить пароль." greys itself under the pointer: the focus goes to the current code's
    // box, so that the keyboard types there at once.
    void changeModeFocusesTheFirstCodeBox() {
        ZemPar& zempar = opened();
        // A real mouse click through the window is used here, since the case is about where the
        // focus goes when the clicked button greys itself.
        testing::clickAt(zempar.command(2));
        QVERIFY(!zempar.command(2).enabled());
        QCOMPARE(zempar.focusedControl(), &zempar.text(1));
        QVERIFY(zempar.text(1).hasFocus());
        // The keys go to whichever widget holds the window's focus, not to box 1 directly, so the
        // check fails if the real focus and focusedControl() disagree.
        QTest::keyClicks(zempar.window()->focusWidget(), QStringLiteral("42"));
        // Keyboard input is added behind the placeholder, whereas the first keypad digit replaces
        // it.
        QCOMPARE(zempar.text(1).text(), QStringLiteral("Пароль42"));
        QCOMPARE(zempar.text(2).text(), ZemPar::placeholder(2));
        QVERIFY(zempar.option1().value());
    }

    // Each row types in two rounds, a set of ticks and then keys, followed by the three texts
    // expected before the save, whether the save goes through, and the code in force afterwards.
    // The values of a row must follow the order of the columns.
    void keypadAndSave_data() {
        QTest::addColumn<QString>("ticked1");
        QTest::addColumn<QString>("keys1");
        QTest::addColumn<QString>("ticked2");
        QTest::addColumn<QString>("keys2");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("code");

        const QString p1 = ZemPar::placeholder(1);
        const QString p2 = ZemPar::placeholder(2);
        const QString p3 = ZemPar::placeholder(3);
        QTest::newRow("current code into all three, saved unchanged")
            << ""
            << "60917"
            << ""
            << "" << QStringList{"60917", "60917", "60917"} << true << "60917";
        // Round one reaches box 1 alone because 2 and 3 are ticked; round two ticks 1 instead, so
        // the new digits go into 2 and 3 together.
        QTest::newRow("new code") << "23"
                                  << "60917"
                                  << "1"
                                  << "12345" << QStringList{"60917", "12345", "12345"} << true
                                  << "12345";
        // Codes are compared and stored as text: turned into a number, "012345" would lose its
        // zero.
        QTest::newRow("new code with a leading zero")
            << "23"
            << "60917"
            << "1"
            << "012345" << QStringList{"60917", "012345", "012345"} << true << "012345";
        // Ticks on 1 and 3 let the second round reach box 2 alone. Box 3 keeps its placeholder,
        // the two differ, and the old code stays.
        QTest::newRow("repeat differs")
            << "23"
            << "60917"
            << "13"
            << "12345" << QStringList{"60917", "12345", p3} << false << "60917";
        // Boxes 2 and 3 agree here, so the refusal comes from box 1 alone.
        QTest::newRow("wrong current code")
            << "23"
            << "60918"
            << "1"
            << "12345" << QStringList{"60918", "12345", "12345"} << false << "60917";
        // Box 1 must match the whole code; beginning with it is not enough.
        QTest::newRow("current code with a digit more")
            << ""
            << "609170"
            << ""
            << "" << QStringList{"609170", "609170", "609170"} << false << "60917";
        // With all three boxes excluded the keys write nothing, and the placeholder in box 1 does
        // not pass for the current code.
        QTest::newRow("all ticked") << "123"
                                    << "60917"
                                    << "123"
                                    << "1" << QStringList{p1, p2, p3} << false << "60917";
        QTest::newRow("untouched") << ""
                                   << ""
                                   << ""
                                   << "" << QStringList{p1, p2, p3} << false << "60917";
        // Ten digits and then five more give fifteen in each box: the keypad neither cuts the text
        // nor starts it afresh.
        QTest::newRow("keys append without limit")
            << ""
            << "6091760917"
            << ""
            << "60917" << QStringList{"609176091760917", "609176091760917", "609176091760917"}
            << false << "60917";
    }
    void keypadAndSave() {
        QFETCH(QString, ticked1);
        QFETCH(QString, keys1);
        QFETCH(QString, ticked2);
        QFETCH(QString, keys2);
        QFETCH(QStringList, texts);
        QFETCH(bool, saved);
        QFETCH(QString, code);

        ZemPar& zempar = opened();
        zempar.command(2).click();
        // Ticks must be set before the keys, because they decide which boxes a key writes to at
        // the moment it is pressed.
        tickExactly(zempar, ticked1);
        typeOnKeypad(zempar, keys1);
        tickExactly(zempar, ticked2);
        typeOnKeypad(zempar, keys2);
        for (int number = 1; number <= 3; ++number)
            QCOMPARE(zempar.text(number).text(), texts.at(number - 1));

        zempar.command(13).click();
        QCOMPARE(zempar.lblParol().caption(), code);
        // A refused save stays in change mode and a successful one leaves it; the visibility and
        // enabled checks below follow the same split.
        QCOMPARE(inChangeMode(zempar), !saved);
        for (int number = 1; number <= 3; ++number) {
            QCOMPARE(zempar.text(number).visible(), !saved);
            // After a refusal the typed texts stay in place for correcting; after a save the
            // placeholders are back.
            QCOMPARE(zempar.text(number).text(),
                     saved ? ZemPar::placeholder(number) : texts.at(number - 1));
            // The exclusion boxes keep their ticks across a save.
            QCOMPARE(zempar.check(number).value(), ticked2.contains(QString::number(number)));
        }
        QCOMPARE(zempar.frame2().visible(), !saved);
        for (int number = 3; number <= 12; ++number)
            QCOMPARE(zempar.command(number).visible(), !saved);
        QCOMPARE(zempar.frame1().enabled(), saved);
        QCOMPARE(zempar.command(2).enabled(), saved);
        // The save never touches the switch.
        QVERIFY(zempar.option1().value());
    }

    // Box 2 is excluded and so keeps its placeholder. Box 3 is given that same text, the two
    // agree, and the save goes through: an untouched box counts by the text it shows.
    void nextChangeShowsThePlaceholdersAndTheTicks() {
        ZemPar& zempar = opened();
        zempar.command(2).click();
        tickExactly(zempar, QStringLiteral("2"));
        typeOnKeypad(zempar, QStringLiteral("60917"));
        testing::retype(zempar.text(3), ZemPar::placeholder(2));
        zempar.command(13).click();
        QVERIFY(!inChangeMode(zempar));
        zempar.command(2).click();
        for (int number = 1; number <= 3; ++number)
            QCOMPARE(zempar.text(number).text(), ZemPar::placeholder(number));
        QCOMPARE(zempar.check(2).value(), 1);
        QCOMPARE(zempar.check(1).value(), 0);
    }

    // A box is shown in clear when its text is exactly its own placeholder, and masked otherwise.
    // The rows cover the near misses: an empty box, a trailing blank and the placeholder of
    // another box.
    void masksFollowTheTexts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mask");
        for (int box = 1; box <= 3; ++box) {
            const QByteArray name = "Text" + QByteArray::number(box);
            QTest::newRow(name + " placeholder") << box << ZemPar::placeholder(box) << "";
            QTest::newRow(name + " digits") << box << "123"
                                            << "*";
            QTest::newRow(name + " empty") << box << ""
                                           << "*";
            QTest::newRow(name + " placeholder and a blank")
                << box << ZemPar::placeholder(box) + QLatin1Char(' ') << "*";
        }
        QTest::newRow("another box's placeholder") << 2 << ZemPar::placeholder(1) << "*";
    }
    void masksFollowTheTexts() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, mask);
        ZemPar& zempar = opened();
        zempar.command(2).click();
        // The mask is first brought to "*", so that a row expecting clear text proves the tick
        // takes the mask away, not merely that it was never set.
        testing::retype(zempar.text(box), QStringLiteral("9"));
        zempar.timer1().tick();
        QCOMPARE(zempar.text(box).passwordChar(), QStringLiteral("*"));
        testing::retype(zempar.text(box), text);
        QCOMPARE(zempar.text(box).text(), text);
        zempar.timer1().tick();
        QCOMPARE(zempar.text(box).passwordChar(), mask);
    }

    void aDigitShowsInClearUntilTheNextTick() {
        ZemPar& zempar = opened();
        zempar.command(2).click();
        // Nothing is ticked, so "7" replaces the placeholder in all three boxes.
        typeOnKeypad(zempar, QStringLiteral("7"));
        QCOMPARE(zempar.text(1).text(), QStringLiteral("7"));
        // The key itself does not set the mask. Timers do not run by themselves in tests, so the
        // digit stays readable until the tick below.
        QCOMPARE(zempar.text(1).passwordChar(), QString());
        zempar.timer1().tick();
        for (int number = 1; number <= 3; ++number)
            QCOMPARE(zempar.text(number).passwordChar(), QStringLiteral("*"));
        // The placeholder typed back on the keyboard shows in clear and the next key replaces it.
        testing::retype(zempar.text(1), ZemPar::placeholder(1));
        zempar.timer1().tick();
        QCOMPARE(zempar.text(1).passwordChar(), QString());
        typeOnKeypad(zempar, QStringLiteral("5"));
        // One key has two effects: box 1 holds its placeholder again and is replaced by "5", while
        // box 2 holds "7" and grows to "75".
        QCOMPARE(zempar.text(1).text(), QStringLiteral("5"));
        QCOMPARE(zempar.text(2).text(), QStringLiteral("75"));
        // A save puts the placeholders back and the watcher shows them in clear.
        testing::retype(zempar.text(1), QStringLiteral("60917"));
        // Box 3 is set to the "75" already in box 2; with the current code in box 1 the save can
        // then go through.
        testing::retype(zempar.text(3), QStringLiteral("75"));
        zempar.command(13).click();
        zempar.timer1().tick();
        for (int number = 1; number <= 3; ++number)
            QCOMPARE(zempar.text(number).passwordChar(), QString());
    }

    void emptyBoxesMakeTheCodeEmpty() {
        ZemPar& zempar = opened();
        zempar.command(2).click();
        testing::retype(zempar.text(2), QString());
        testing::retype(zempar.text(3), QString());
        zempar.timer1().tick();
        QCOMPARE(zempar.text(2).passwordChar(), QStringLiteral("*"));
        // Ticking 2 and 3 keeps the keypad from filling the boxes just emptied, while box 1 still
        // receives the current code.
        tickExactly(zempar, QStringLiteral("23"));
        typeOnKeypad(zempar, QStringLiteral("60917"));
        QCOMPARE(zempar.text(2).text(), QString());
        zempar.command(13).click();
        QCOMPARE(zempar.lblParol().caption(), QString());

        // The main screen now opens only on an empty box.
        ZMS& zms = ui::screen<ZMS>();
        // The former code is tried first, while the desktop is still locked; after a successful
        // unlock this check could no longer tell anything.
        unlockMainScreen(zms, QStringLiteral("60917"));
        QVERIFY(!zms.desktopUnlocked());
        unlockMainScreen(zms, QString());
        QVERIFY(zms.desktopUnlocked());
    }

    void theNewCodeOpensTheMainScreen() {
        ZemPar& zempar = opened();
        zempar.command(2).click();
        tickExactly(zempar, QStringLiteral("23"));
        typeOnKeypad(zempar, QStringLiteral("60917"));
        tickExactly(zempar, QStringLiteral("1"));
        typeOnKeypad(zempar, QStringLiteral("24680"));
        zempar.command(13).click();
        // Command1 works again because the save has ended change mode.
        zempar.command(1).click();

        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(zms.visible());
        // The old code must fail before the new one is tried, which shows that the main screen
        // asks for the changed code and does not accept both.
        unlockMainScreen(zms, QStringLiteral("60917"));
        QVERIFY(!zms.desktopUnlocked());
        unlockMainScreen(zms, QStringLiteral("24680"));
        QVERIFY(zms.desktopUnlocked());
    }

    // The focused button greys or hides itself: the focus moves on without selecting an option.
    void focusMovesNeverFlipTheSwitch() {
        ZemPar& zempar = opened();
        // option2 is chosen because option1 is where the focus first lands; a focus move that
        // selected an option by accident would show up as a flip.
        zempar.option2().click();
        QVERIFY(zempar.option2().value());

        // Command2 and Command13 are clicked with the mouse so that each holds the focus at the
        // moment it greys or hides itself.
        testing::clickAt(zempar.command(2));
        QVERIFY(inChangeMode(zempar));
        // With no ticks the current code lands in all three boxes, which is a valid save that
        // leaves the code unchanged.
        typeOnKeypad(zempar, QStringLiteral("60917"));
        testing::clickAt(zempar.command(13));
        QVERIFY(!inChangeMode(zempar));
        // The focus comes back to the switch at its selected option.
        QCOMPARE(zempar.focusedControl(), &zempar.option2());
        QVERIFY(zempar.option2().value());
        QVERIFY(!zempar.option1().value());

        zempar.command(1).click();
        zempar.show();
        QVERIFY(zempar.option2().value());
        QVERIFY(!zempar.option1().value());
    }
};

// Provides main(). The moc output is included after it because a class with Q_OBJECT that is
// declared in a .cpp file needs its generated code in the same file.
ZEMLOR_TEST_MAIN(TestZemPar)
#include "test_zempar.moc"
