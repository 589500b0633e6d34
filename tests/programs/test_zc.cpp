/*
 * Drives the calculator screen through its keys, option buttons and operators and checks operand
 * texts, result label, focus and visibility. Nearly every test opens the screen from the main
 * screen's tile, fills the operands with a key script or setText(), presses an operator and reads
 * the label. The operator tables put 42 in the label first, so that a press that must fault is
 * recognised by the 42 still standing there. Buttons are reached by number, so the tests rest on
 * the numbering that the design-state test pins down by captions. The last tests cover the tab
 * order and the background picture fed by the main screen's timer.
 */
#include "testing.h"

#include <QLineEdit>

#include "programs/zc.h"
#include "shell/zms.h"
#include "ui/numbers.h"
#include "ui/screen_registry.h"

namespace {

// The calculator as a user reaches it: the access code on the keypad, then its tile.
ZC& openedFromItsTile() {
    // The tile does the opening; the next line only fetches the screen. That fetch would also
    // create a missing screen, hidden, so a reference coming back is no proof that the tile
    // worked.
    testing::unlockedMainScreen().command(7).click();
    return ui::screen<ZC>();
}

// The keypad key that types a character: Command7 "1" to Command15 "9", Command16 "0",
// Command17 ",".
ui::CommandButton& keyOf(ZC& zc, QChar c) {
    if (c == u',')
        return zc.command(17);
    // Zero needs its own case: 6 + 0 would give command(6), the "^" operator.
    if (c == u'0')
        return zc.command(16);
    // "1" gives 6 + 1 = 7 and "9" gives 15. Pass only digits and the comma here: digitValue() is
    // -1 for other characters, which would select command(5), the "/" operator.
    return zc.command(6 + c.digitValue());
}

// Runs a script of user actions: a digit or "," presses its key where it lies on the screen,
// "a" and "b" click the option buttons "1" and "2", "c" presses "Удалить данные".
void play(ZC& zc, const QString& script) {
    for (const QChar c : script) {
        if (c == u'a')
            testing::clickAt(zc.option1());
        else if (c == u'b')
            testing::clickAt(zc.option2());
        else if (c == u'c')
            testing::clickAt(zc.command(18));
        else
            testing::clickAt(keyOf(zc, c));
    }
}

// Looks the operator up by caption, so that the data rows can name it by its sign. A caption that
// none of the five buttons carries aborts the whole run, since there is no button to return.
ui::CommandButton& operatorOf(ZC& zc, const QString& caption) {
    for (int number = 2; number <= 6; ++number) {
        if (zc.command(number).caption() == caption)
            return zc.command(number);
    }
    qFatal("no operator %s", qPrintable(caption));
}

} // namespace

// Qt Test runs each private slot as a test, except init(), which runs before every test and every
// data row, and the _data slots, which supply the rows of the test they are named after. A failed
// QVERIFY or QCOMPARE returns from its function, so the steps after it are skipped.
class TestZC : public QObject {
    Q_OBJECT

private slots:
    // State must not leak between rows: the wallpaper test, for one, requires that no calculator
    // screen exists yet when it starts.
    void init() { testing::freshRun(); }

    void opensFromItsTileInItsDesignState() {
        ZC& zc = openedFromItsTile();
        QVERIFY(zc.visible());
        QVERIFY(!ui::screen<ZMS>().visible());
        // Operand 1 has the focus although neither option button is selected; keys typed in this
        // state go to operand 1 as well.
        QCOMPARE(zc.focusedControl(), &zc.text1());
        QVERIFY(zc.text1().widget()->hasFocus());
        QVERIFY(!zc.option1().value());
        QVERIFY(!zc.option2().value());
        QCOMPARE(zc.text1().text(), QString());
        QCOMPARE(zc.text2().text(), QString());
        QCOMPARE(zc.label1().caption(), QString());
        QCOMPARE(zc.frame1().caption(), QStringLiteral("Ввод"));
        QCOMPARE(zc.command(1).caption(), QStringLiteral("На Главный Экран"));
        QCOMPARE(zc.command(18).caption(), QStringLiteral("Удалить данные"));
        // Joining the captions in number order makes two swapped buttons fail, not just a missing
        // one. keyOf() and the tests that press command(2) to command(4) directly depend on this
        // order.
        QString operators;
        for (int number = 2; number <= 6; ++number)
            operators += zc.command(number).caption();
        QCOMPARE(operators, QStringLiteral("+-*/^"));
        QString keys;
        for (int number = 7; number <= 17; ++number)
            keys += zc.command(number).caption();
        QCOMPARE(keys, QStringLiteral("1234567890,"));
    }

    void keysAppendToTheChosenOperand_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("operand1");
        QTest::addColumn<QString>("operand2");
        QTest::newRow("no choice types into operand 1") << "12"
                                                        << "12"
                                                        << "";
        QTest::newRow("option 2 types into operand 2") << "12b5"
                                                       << "12"
                                                       << "5";
        // Going back to operand 1 continues its text: "12" becomes "123" and is not started
        // afresh.
        QTest::newRow("option 1 again types into operand 1") << "12b5a3"
                                                             << "123"
                                                             << "5";
        QTest::newRow("every key") << "1234567890,"
                                   << "1234567890,"
                                   << "";
        // The keys check nothing while typing; what such a text is worth is decided when an
        // operator is pressed.
        QTest::newRow("commas and zeros unchecked") << "b,,00,7"
                                                    << ""
                                                    << ",,00,7";
        QTest::newRow("option 2 clicked twice stays") << "bb5"
                                                      << ""
                                                      << "5";
        // The clear button also drops the choice of option 2. If it stayed, the 7 would land in
        // operand 2.
        QTest::newRow("after clearing operand 1 again") << "b5c7"
                                                        << "7"
                                                        << "";
    }
    void keysAppendToTheChosenOperand() {
        QFETCH(QString, script);
        QFETCH(QString, operand1);
        QFETCH(QString, operand2);
        ZC& zc = openedFromItsTile();
        play(zc, script);
        QCOMPARE(zc.text1().text(), operand1);
        QCOMPARE(zc.text2().text(), operand2);
    }

    void keysAppendAtTheEndWhereverTheCaretStands() {
        ZC& zc = openedFromItsTile();
        zc.text1().type(QStringLiteral("45"));
        // The caret and the selection can be set only on the line edit itself. The cast is
        // unchecked, so it holds only while the text control's widget is a QLineEdit.
        auto* line = static_cast<QLineEdit*>(zc.text1().widget());
        // Insertion at the caret would give "145" here.
        line->setCursorPosition(0);
        zc.command(7).click();
        QCOMPARE(zc.text1().text(), QStringLiteral("451"));
        // With everything selected, ordinary typing would replace the text and leave just ",".
        line->selectAll();
        zc.command(17).click();
        QCOMPARE(zc.text1().text(), QStringLiteral("451,"));
    }

    // Operand texts x operator -> the result label, in both number formats. A fault row keeps
    // the result of the press before it ("42").
    void operators_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("operand1");
        QTest::addColumn<QString>("operand2");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("result");

        struct Row {
            const char* name;
            // nullptr stands for the digits310 text, which is built at run time and cannot sit in
            // this table of literals.
            const char* operand1;
            const char* operand2;
            const char* op;
            const char* en; // nullptr: an arithmetic fault
            const char* ru;
        };
        // A 1 with 309 zeros is 1E309, beyond the largest double of about 1.8E308, so reading the
        // operand already faults, before any sum is made.
        const QString digits310 = QStringLiteral("1") + QString(309, u'0');
        // The operand texts are the same for both locales, so "0,5" must mean a half under "en"
        // and "3.5" must be read under "ru"; only the result changes its separator. Reading stops
        // at the first character that does not fit: "1,2,3" counts as 1.2 and "abc" as 0. Too
        // large a value is a fault, too small a one is not: 10^-400 gives 0. The unsigned zero
        // rows matter because floating point gives -0 for 0 * -5 and for -1E-200 * 1E-200.
        const Row rows[] = {
            {"both empty", "", "", "+", "0", "0"},
            {"difference below zero", "5", "8", "-", "-3", "-3"},
            {"operand 1 is the minuend", "8", "5", "-", "3", "3"},
            {"product", "12", "12", "*", "144", "144"},
            {"operand 1 is the dividend", "1", "4", "/", "0.25", "0,25"},
            {"fifteen digits", "1", "3", "/", "0.333333333333333", "0,333333333333333"},
            {"power", "2", "10", "^", "1024", "1024"},
            {"operand 1 is the base", "10", "2", "^", "100", "100"},
            {"negative base, whole exponent", "-2", "3", "^", "-8", "-8"},
            {"root", "4", "0,5", "^", "2", "2"},
            {"zero to the zero", "", "0", "^", "1", "1"},
            {"power underflows to zero", "10", "-400", "^", "0", "0"},
            {"exponent form from 1E+15", "1000000", "1000000000", "*", "1E+15", "1E+15"},
            {"digits then letters", "7abc", "", "+", "7", "7"},
            {"letters alone", "abc", "5", "+", "5", "5"},
            {"blanks ignored", "1 2", "0", "+", "12", "12"},
            {"comma key is the decimal point", "3,5", "1", "+", "4.5", "4,5"},
            {"point is a decimal point too", "3.5", "1", "+", "4.5", "4,5"},
            {"second comma ends the number", "1,2,3", "0", "+", "1.2", "1,2"},
            {"comma after point ends the number", "1.5,5", "0", "+", "1.5", "1,5"},
            {"leading comma", ",5", "2", "*", "1", "1"},
            {"leading zeros", "007", "0,10", "+", "7.1", "7,1"},
            {"tenths", "0,1", "0,2", "+", "0.3", "0,3"},
            {"keyboard exponent", "1E3", "1,5e-3", "*", "1.5", "1,5"},
            {"zero product has no sign", "0", "-5", "*", "0", "0"},
            {"zero quotient has no sign", "0", "-5", "/", "0", "0"},
            {"negative underflow has no sign", "-1E-200", "1E-200", "*", "0", "0"},
            {"negative zero operands", "-0", "-0", "+", "0", "0"},
            {"fault: division by zero", "5", "0", "/", nullptr, nullptr},
            {"fault: division by empty", "5", "", "/", nullptr, nullptr},
            {"fault: zero by zero", "0", "0", "/", nullptr, nullptr},
            {"fault: empty by empty", "", "", "/", nullptr, nullptr},
            {"fault: sum overflows", "1E308", "1E308", "+", nullptr, nullptr},
            {"fault: difference overflows", "-1E308", "1E308", "-", nullptr, nullptr},
            {"fault: product overflows", "1E308", "10", "*", nullptr, nullptr},
            {"fault: quotient overflows", "1E308", "0,1", "/", nullptr, nullptr},
            {"fault: power overflows", "10", "400", "^", nullptr, nullptr},
            {"fault: no real power", "-8", "0,5", "^", nullptr, nullptr},
            {"fault: zero to a negative power", "0", "-1", "^", nullptr, nullptr},
            {"fault: operand 1 of 310 digits", nullptr, "0", "+", nullptr, nullptr},
            {"fault: operand 2 beyond the range", "1", "1E400", "+", nullptr, nullptr},
        };
        for (const char* locale : {"en", "ru"}) {
            for (const Row& row : rows) {
                const bool ru = QLatin1String(locale) == QLatin1String("ru");
                const char* result = ru ? row.ru : row.en;
                // The locale prefix keeps the row names distinct, as each row is added twice. A
                // row without a result expects the "42" that operators() puts in the label
                // beforehand.
                QTest::newRow(QByteArray(locale) + ": " + row.name)
                    << QString::fromLatin1(locale)
                    << (row.operand1 ? QString::fromLatin1(row.operand1) : digits310)
                    << QString::fromLatin1(row.operand2) << QString::fromLatin1(row.op)
                    << (result ? QString::fromLatin1(result) : QStringLiteral("42"));
            }
        }
    }
    void operators() {
        QFETCH(QString, locale);
        QFETCH(QString, operand1);
        QFETCH(QString, operand2);
        QFETCH(QString, op);
        QFETCH(QString, result);
        testing::useLocale(locale);
        ZC& zc = openedFromItsTile();
        // 40 + 2 fills the label with a known result. No row with a result of its own expects 42,
        // so a press that does nothing fails there, while a fault row must leave exactly this
        // text.
        zc.text1().setText(QStringLiteral("40"));
        zc.text2().setText(QStringLiteral("2"));
        zc.command(2).click();
        QCOMPARE(zc.label1().caption(), QStringLiteral("42"));

        zc.text1().setText(operand1);
        zc.text2().setText(operand2);
        // Option 2 and the focus on operand 2 differ from the opening state, so the checks below
        // can tell that the operator left both alone and did not reset them.
        zc.option2().click();
        zc.text2().takeFocus();
        operatorOf(zc, op).click();

        QCOMPARE(zc.label1().caption(), result);
        // The texts must come back as entered, not tidied up: "1 2" keeps its blank and "007" its
        // zeros.
        QCOMPARE(zc.text1().text(), operand1);
        QCOMPARE(zc.text2().text(), operand2);
        QVERIFY(zc.option2().value());
        QCOMPARE(zc.focusedControl(), &zc.text2());
        QVERIFY(zc.visible());
        // Fault rows reach this line too: an arithmetic fault may neither end the program nor hide
        // the screen.
        QCOMPARE(testing::programEnds(), 0);
    }

    // A locale whose decimal separator is neither "." nor ",": its own separator, "," and "."
    // all read as the decimal point. That separator (U+066B) stays an escape: as text it is
    // easily taken for a comma.
    void anotherLocalesSeparatorIsADecimalPointToo_data() {
        QTest::addColumn<QString>("operand1");
        QTest::addColumn<QString>("operand2");
        QTest::addColumn<QString>("result");
        QTest::newRow("its separator and the comma key") << "1\u066B5"
                                                         << "1,5"
                                                         << "3";
        QTest::newRow("its separator and the point") << "2\u066B25"
                                                     << "0.75"
                                                     << "3";
        // Reading stops at the comma, which leaves 1.5. The label shows it with the locale's
        // separator but with ordinary digits.
        QTest::newRow("a second separator ends the number") << "1\u066B5,5"
                                                            << "0"
                                                            << "1\u066B5";
    }
    void anotherLocalesSeparatorIsADecimalPointToo() {
        QFETCH(QString, operand1);
        QFETCH(QString, operand2);
        QFETCH(QString, result);
        ZC& zc = openedFromItsTile();
        // The locale changes after the screen was opened, so a separator remembered from its
        // creation would fail these rows.
        ui::setNumberLocale(QLocale(QLocale::Persian, QLocale::Iran));
        // Guards the premise: with any other separator in the locale data, the rows would no
        // longer test a third one.
        QCOMPARE(ui::decimalSeparator(), QChar(0x066B));
        zc.text1().setText(operand1);
        zc.text2().setText(operand2);
        zc.command(2).click();
        QCOMPARE(zc.label1().caption(), result);
    }

    void keypadDigitsBeyondTheRangeFaultAndTheScreenGoesOn() {
        ZC& zc = openedFromItsTile();
        // 7 * 6 puts 42 in the label as the result that the fault must keep.
        play(zc, QStringLiteral("7b6"));
        zc.command(4).click();
        QCOMPARE(zc.label1().caption(), QStringLiteral("42"));
        // The "a" is needed because option 2 is still chosen. The 309 zeros follow the 7, making
        // 310 digits or 7E309, which no double can hold.
        play(zc, QStringLiteral("a") + QString(309, u'0'));
        zc.command(2).click();
        QCOMPARE(zc.label1().caption(), QStringLiteral("42"));
        QCOMPARE(zc.text1().text().size(), 310);
        // Clearing removes the long number and the choice, so the first 1 goes to operand 1 and
        // the second to operand 2; 1 + 1 then replaces the old 42.
        play(zc, QStringLiteral("c1b1"));
        zc.command(2).click();
        QCOMPARE(zc.label1().caption(), QStringLiteral("2"));
    }

    void pressingTwiceGivesTheSameResult() {
        ZC& zc = openedFromItsTile();
        play(zc, QStringLiteral("9b4"));
        zc.command(3).click();
        // A result carried over into operand 1 would make this second press 5 - 4 = 1.
        zc.command(3).click();
        QCOMPARE(zc.label1().caption(), QStringLiteral("5"));
        QCOMPARE(zc.text1().text(), QStringLiteral("9"));
        QCOMPARE(zc.text2().text(), QStringLiteral("4"));
    }

    void clearEmptiesTheOperandsAndTheChoiceAndKeepsTheResult() {
        ZC& zc = openedFromItsTile();
        play(zc, QStringLiteral("6b7"));
        // The label gets 6 * 7 = 42 before the clear, so that there is a result to be kept.
        zc.command(4).click();
        testing::clickAt(zc.command(18));
        QCOMPARE(zc.text1().text(), QString());
        QCOMPARE(zc.text2().text(), QString());
        QVERIFY(!zc.option1().value());
        QVERIFY(!zc.option2().value());
        QCOMPARE(zc.label1().caption(), QStringLiteral("42"));
        QVERIFY(zc.visible());
    }

    void backReturnsToTheMainScreenAndClears() {
        ZC& zc = openedFromItsTile();
        play(zc, QStringLiteral("a8b9"));
        zc.command(2).click();
        testing::clickAt(zc.command(1));
        QVERIFY(!zc.visible());
        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(zms.visible());
        QVERIFY(zms.command(7).enabled());
        QCOMPARE(zc.text1().text(), QString());
        QCOMPARE(zc.text2().text(), QString());
        QVERIFY(!zc.option1().value());
        QVERIFY(!zc.option2().value());
        // Leaving empties the operands and the choice, yet 8 + 9 = 17 stays in the label, also
        // through the next opening.
        QCOMPARE(zc.label1().caption(), QStringLiteral("17"));

        zms.command(7).click();
        QVERIFY(zc.visible());
        QVERIFY(!zms.visible());
        QCOMPARE(zc.label1().caption(), QStringLiteral("17"));
        // The key must give "3" in operand 1: neither the old 8 nor the earlier choice may survive
        // the visit to the main screen.
        play(zc, QStringLiteral("3"));
        QCOMPARE(zc.text1().text(), QStringLiteral("3"));
    }

    void tabOrderSkipsTheFrameAndFocusSelectsOption1() {
        ZC& zc = openedFromItsTile();
        QTest::keyClick(zc.text1().widget(), Qt::Key_Tab);
        QCOMPARE(zc.focusedControl(), &zc.text2());
        // Each takeFocus() jumps close to the next place of interest, so that one or two Tab
        // presses are enough to test it.
        zc.command(6).takeFocus();
        QTest::keyClick(zc.command(6).widget(), Qt::Key_Tab);
        QCOMPARE(zc.focusedControl(), &zc.option1());
        // Arriving by Tab selects the option without a click, so walking through the tab order
        // also chooses operand 1.
        QVERIFY(zc.option1().value());
        zc.command(17).takeFocus();
        QTest::keyClick(zc.command(17).widget(), Qt::Key_Tab);
        QCOMPARE(zc.focusedControl(), &zc.command(1));
        QTest::keyClick(zc.command(1).widget(), Qt::Key_Tab);
        QCOMPARE(zc.focusedControl(), &zc.command(18));
    }

    void backgroundIsAWallpaperTarget() {
        ZMS& zms = ui::screen<ZMS>();
        // This must ask the registry: ui::screen<ZC>() would create the screen and spoil the
        // check. It is used only after the tick has been shown to create it.
        QVERIFY(!ui::screens().exists<ZC>());
        zms.timer2().tick();
        QVERIFY(ui::screens().exists<ZC>());
        ZC& zc = ui::screen<ZC>();
        QVERIFY(!zc.visible());
        // The main screen's pictures count from 0: the first tick brings picture 0 and the second
        // picture 1, on a calculator that is still hidden.
        QCOMPARE(zc.image1().picture(), zms.image1()(0).picture());
        zms.timer2().tick();
        QCOMPARE(zc.image1().picture(), zms.image1()(1).picture());
        QVERIFY(zc.image1().stretch());
    }

    void theBackgroundNeverTakesAClick() {
        ZC& zc = openedFromItsTile();
        // The tick gives the background a picture before the clicks. play() clicks at screen
        // positions, so a background lying over the keys would swallow them and leave operand 1
        // empty.
        ui::screen<ZMS>().timer2().tick();
        play(zc, QStringLiteral("5,"));
        QCOMPARE(zc.text1().text(), QStringLiteral("5,"));
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included here, after the full
// class definition.
ZEMLOR_TEST_MAIN(TestZC)
#include "test_zc.moc"
