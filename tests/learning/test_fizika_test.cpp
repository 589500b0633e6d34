/*
 * Checks the physics test: the score of chosen answers, the place and weight of each answer, what
 * leaving clears or keeps, the texts and the tab order. Most cases open the screen directly,
 * choose answers through answer(), press command1 and read the score from label 2. Unlike the
 * biology test, this one forgets its answers when it is left through command2, and verifyFresh()
 * spells out what forgotten means. The last case leaves the screen's own scoring aside and builds
 * a separate answer key over its controls, to pin down rules that the biology test depends on too.
 */
#include "testing.h"

#include "learning/answer_key.h"
#include "learning/fizika_test.h"
#include "shell/zms.h"
#include "ui/frame.h"
#include "ui/screen_registry.h"

using Numbers = QList<int>;

class TestFizikaTest : public QObject {
    Q_OBJECT

private:
    // Shows the screen without going through the main screen; cases that need the main screen
    // fetch it themselves.
    static FizikaTest& opened() { return testing::shown<FizikaTest>(); }
    // Answers as a user would: a click on each option and on each check box.
    static void answer(FizikaTest& test, const Numbers& options, const Numbers& checks) {
        // click() acts on the control itself, so a neighbour lying over it makes no difference
        // here; clickOnCaption() covers that question. A later option of the same question
        // replaces an earlier one.
        for (int number : options)
            test.option(number).click();
        // A click on a ticked box clears it, which changingAnswersLeavesTheShownScore() uses to
        // take an answer back.
        for (int number : checks)
            test.check(number).click();
    }
    // Clicks on the mark of an option or a check box, as a mouse would: whatever lies in front
    // there takes the click. The mark lies past the 135 twips (9 pixels) by which the left
    // column of question 1 covers its right one.
    static void clickOnCaption(const ui::Control& control) {
        // Works in window coordinates, because the control in front may belong to another branch
        // of the widget tree. In question 1, Option1 ends at 240 + 3375 = 3615 twips and Option3
        // begins at 3480; 14 pixels are 210 twips, so the click falls at 3690, clear of Option1.
        QWidget* window = control.screen().window();
        const QPoint spot =
            control.widget()->mapTo(window, QPoint(14, control.widget()->height() / 2));
        // childAt() returns the visible widget in front at that point. If a neighbour covers the
        // spot it receives the click, and the caller's check of the value fails, as it should.
        QWidget* target = window->childAt(spot);
        // Null means that no child lies there. A failure here leaves this helper but not the test
        // function, which goes on to its own checks.
        QVERIFY(target);
        // The point is turned back into the coordinates of the widget that takes the click, which
        // need not be the control that was asked for.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, spot));
    }
    static void verifyFresh(const FizikaTest& test) {
        // Options are numbered from 1 to 24, four to each of the six option questions. The number
        // goes into the message, since the expression alone would not tell which option failed.
        for (int number = 1; number <= 24; ++number)
            QVERIFY2(!test.option(number).value(), qPrintable(QString::number(number)));
        for (int number = 1; number <= 8; ++number)
            QCOMPARE(test.check(number).value(), 0);
        // A fresh score line shows 0, not an empty text, so it looks the same as a check without
        // answers.
        QCOMPARE(test.label(2).caption(), QStringLiteral("0"));
    }

private slots:
    // Runs before each function and each row, so no row starts with the answers of the one before.
    void init() { testing::freshRun(); }

    void answerSets_data() {
        QTest::addColumn<Numbers>("options");
        QTest::addColumn<Numbers>("checks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no answer") << Numbers{} << Numbers{} << "0";
        // Six right options and three right boxes: 6 + 3 = 9, the maximum that Text8 announces.
        QTest::newRow("maximum") << Numbers{1, 5, 11, 15, 17, 22} << Numbers{2, 3, 4} << "9";
        QTest::newRow("maximum with the unscored Д.Масса")
            << Numbers{1, 5, 11, 15, 17, 22} << Numbers{2, 3, 4, 5} << "9";
        // Check5 adds nothing and Check1 takes one away: 9 + 0 - 1 = 8.
        QTest::newRow("maximum with Д.Масса and А.Время")
            << Numbers{1, 5, 11, 15, 17, 22} << Numbers{2, 3, 4, 5, 1} << "8";
        // Three boxes at +1, four at -1 and Check5 at 0 give -1.
        QTest::newRow("every check box, no option")
            << Numbers{} << Numbers{1, 2, 3, 4, 5, 6, 7, 8} << "-1";
        // Questions 1 to 4 have wrong options at -1, four in all, and four boxes count -1 as well:
        // -8. The wrong options of questions 5 and 6 count 0, so the next row leaves both
        // questions out and reaches the same score.
        QTest::newRow("minimum, unscored options in 5 and 6")
            << Numbers{2, 8, 12, 16, 18, 21} << Numbers{1, 6, 7, 8} << "-8";
        QTest::newRow("minimum, nothing in 5 and 6")
            << Numbers{4, 6, 9, 13} << Numbers{1, 6, 7, 8} << "-8";
        QTest::newRow("unscored answers only") << Numbers{19, 20, 23, 24} << Numbers{5} << "0";
        // Options 1, 11 and 22 give +3, options 7 and 14 give -2 and Option19 nothing; of the
        // boxes, Check2 and Check8 cancel and Check5 is unscored. That leaves 1.
        QTest::newRow("mixed, above zero")
            << Numbers{1, 7, 11, 14, 19, 22} << Numbers{2, 5, 8} << "1";
        // The options give 2 - 3 = -1 and the boxes 1 - 2 = -1, together -2.
        QTest::newRow("mixed, below zero") << Numbers{3, 5, 10, 13, 17} << Numbers{3, 6, 7} << "-2";
        // If the replaced options 2 and 6 still counted, the sum would be 0 instead of 2.
        QTest::newRow("a later click in a question replaces its answer")
            << Numbers{2, 1, 6, 5} << Numbers{} << "2";
    }
    void answerSets() {
        QFETCH(Numbers, options);
        QFETCH(Numbers, checks);
        QFETCH(QString, shown);
        FizikaTest& test = opened();
        answer(test, options, checks);
        test.command1().click();
        QCOMPARE(test.label(2).caption(), shown);
        QVERIFY(test.visible());
        // The check reads the answers and leaves them as they are: a second press agrees.
        test.command1().click();
        QCOMPARE(test.label(2).caption(), shown);
    }

    // Each option button stands at its letter's place in its question's frame, and counts its
    // own weight when it is the only answer.
    void eachOption_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("caption");
        // The column type is double, so the rows write 240.0: an int literal would not match the
        // type of the column, and Qt Test stops on such a mismatch.
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Option1") << 1 << 1 << "А.Большой взрыв." << 240.0 << 240.0 << "1";
        QTest::newRow("Option2") << 2 << 1 << "Б.Большой бах." << 240.0 << 600.0 << "-1";
        QTest::newRow("Option3") << 3 << 1 << "В.Большой гром." << 3480.0 << 240.0 << "-1";
        QTest::newRow("Option4") << 4 << 1 << "Г.Всемирный потоп." << 3480.0 << 600.0 << "-1";
        // From question 2 to question 4 the numbers run against the letters, with Option8 at А and
        // Option5 at Г. The rows follow the letters, so a number says nothing about the place of
        // its option.
        QTest::newRow("Option8") << 8 << 2 << "А.Это был атом лития." << 240.0 << 240.0 << "-1";
        QTest::newRow("Option7") << 7 << 2 << "Б.Это был атом воды." << 240.0 << 600.0 << "-1";
        QTest::newRow("Option6") << 6 << 2 << "В.Это был атом урана." << 3600.0 << 240.0 << "-1";
        QTest::newRow("Option5") << 5 << 2 << "Г.Это был атом водорода." << 3600.0 << 600.0 << "1";
        QTest::newRow("Option12") << 12 << 3 << "А.Стивен Хокинг." << 240.0 << 240.0 << "-1";
        QTest::newRow("Option11") << 11 << 3 << "Б.Альберт Эйнштейн." << 240.0 << 600.0 << "1";
        QTest::newRow("Option10") << 10 << 3 << "В.Николай Коперник." << 3600.0 << 240.0 << "-1";
        QTest::newRow("Option9") << 9 << 3 << "Г.Исаак Ньютон" << 3600.0 << 600.0 << "-1";
        QTest::newRow("Option16") << 16 << 4 << "А.Скорость звука." << 240.0 << 240.0 << "-1";
        QTest::newRow("Option15") << 15 << 4 << "Б.Скорость света." << 240.0 << 600.0 << "1";
        QTest::newRow("Option14") << 14 << 4 << "В.Скорость отправки SMS-сообщения." << 3600.0
                                  << 240.0 << "-1";
        QTest::newRow("Option13") << 13 << 4 << "Г.Другое." << 3600.0 << 600.0 << "-1";
        QTest::newRow("Option17") << 17 << 5 << "А.Из молекул." << 240.0 << 240.0 << "1";
        // In questions 5 and 6 a wrong answer costs nothing; 0 is the expected weight here, not a
        // row left blank.
        QTest::newRow("Option18") << 18 << 5 << "Б.Из клеток." << 240.0 << 600.0 << "0";
        QTest::newRow("Option19") << 19 << 5 << "В.Из энергии." << 3600.0 << 240.0 << "0";
        QTest::newRow("Option20") << 20 << 5 << "Г.Все тела сплошные." << 3600.0 << 600.0 << "0";
        QTest::newRow("Option21") << 21 << 6 << "А.То же, что и вес." << 240.0 << 240.0 << "0";
        QTest::newRow("Option22") << 22 << 6 << "Б.Мера инертности." << 240.0 << 600.0 << "1";
        QTest::newRow("Option23") << 23 << 6 << "В.Векторная физическая величина." << 3600.0
                                  << 240.0 << "0";
        QTest::newRow("Option24") << 24 << 6 << "Г.Другое." << 3600.0 << 600.0 << "0";
    }
    void eachOption() {
        QFETCH(int, number);
        QFETCH(int, question);
        QFETCH(QString, caption);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(QString, shown);
        FizikaTest& test = opened();
        ui::OptionButton& option = test.option(number);
        QCOMPARE(option.name(), QStringLiteral("Option%1").arg(number));
        // Compares addresses, so the option has to sit in exactly this frame, where the options of
        // one question replace each other.
        QCOMPARE(&option.parent(), static_cast<ui::Container*>(&test.frame(question)));
        QCOMPARE(option.caption(), caption);
        QCOMPARE(option.rect(), (ui::Rect{left, top, 3375, 435}));
        // A click where the option lies selects it: no neighbour covers it there.
        clickOnCaption(option);
        // Proves that the mouse click reached this option and not the one beside it; the score
        // below then depends on this answer alone.
        QVERIFY(option.value());
        test.command1().click();
        QCOMPARE(test.label(2).caption(), shown);
    }

    void eachCheckBox_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("shown");
        // Boxes are 1335 twips wide and the next column begins at 1320, so neighbours share one
        // pixel column, well before the 14 pixels at which clickOnCaption() clicks.
        QTest::newRow("Check1") << 1 << "А.Время" << 0.0 << 120.0 << 1335.0 << "-1";
        QTest::newRow("Check2") << 2 << "Б.Вес" << 0.0 << 600.0 << 1335.0 << "1";
        QTest::newRow("Check3") << 3 << "В.Скорость" << 1320.0 << 120.0 << 1335.0 << "1";
        QTest::newRow("Check4") << 4 << "Г.Сила" << 1320.0 << 600.0 << 1335.0 << "1";
        QTest::newRow("Check5") << 5 << "Д.Масса" << 2760.0 << 120.0 << 1335.0 << "0";
        QTest::newRow("Check6") << 6 << "Е.Плотность" << 2760.0 << 600.0 << 1335.0 << "-1";
        QTest::newRow("Check7") << 7 << "Ё.Обьём" << 4320.0 << 120.0 << 1335.0 << "-1";
        // The one box with another width, 1935 instead of 1335, which is why width is a column of
        // the table.
        QTest::newRow("Check8") << 8 << "Ж.Все величины скалярные" << 4320.0 << 600.0 << 1935.0
                                << "-1";
    }
    void eachCheckBox() {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(QString, shown);
        FizikaTest& test = opened();
        ui::CheckBox& box = test.check(number);
        QCOMPARE(&box.parent(), static_cast<ui::Container*>(&test.frame(7)));
        QCOMPARE(box.caption(), caption);
        QCOMPARE(box.rect(), (ui::Rect{left, top, width, 495}));
        clickOnCaption(box);
        QCOMPARE(box.value(), 1);
        test.command1().click();
        QCOMPARE(test.label(2).caption(), shown);
        // A second click clears the box again, and the next check counts nothing.
        clickOnCaption(box);
        QCOMPARE(box.value(), 0);
        test.command1().click();
        QCOMPARE(test.label(2).caption(), QStringLiteral("0"));
    }

    void changingAnswersLeavesTheShownScore() {
        FizikaTest& test = opened();
        answer(test, {1, 5, 11, 15, 17, 22}, {2, 3, 4});
        test.command1().click();
        QCOMPARE(test.label(2).caption(), QStringLiteral("9"));
        // Options 2 and 8 replace 1 and 5, Check1 is ticked, and Check2, already ticked, is
        // cleared by its second click.
        answer(test, {2, 8}, {1, 2});
        // Makes sure that the answers really have changed; otherwise the unchanged 9 below would
        // prove nothing.
        QVERIFY(!test.option(1).value());
        QCOMPARE(test.label(2).caption(), QStringLiteral("9"));
        test.command1().click();
        // 9, less the two right options and Б.Вес, less the two wrong options and А.Время.
        QCOMPARE(test.label(2).caption(), QStringLiteral("3"));
    }

    void leavingReturnsToTheMainScreenAndClearsEveryAnswer() {
        ZMS& zms = ui::screen<ZMS>();
        FizikaTest& test = opened();
        // A picture borrowed from the main screen gives image1 a content that can be recognised
        // after leaving.
        const ui::Picture wallpaper = zms.image1()(3).picture();
        test.image1().setPicture(wallpaper);
        // The options give 6 and all eight boxes together -1, hence 5. With every box ticked,
        // verifyFresh() can notice any single box that is not cleared.
        answer(test, {1, 5, 11, 15, 17, 22}, {1, 2, 3, 4, 5, 6, 7, 8});
        test.command1().click();
        QCOMPARE(test.label(2).caption(), QStringLiteral("5"));
        test.text(3).widget()->setFocus();
        test.text(3).type(QStringLiteral("!"));
        // The whole text is remembered after typing, so the comparison after leaving does not
        // depend on where the cursor stood.
        const QString typed = test.text(3).text();
        QVERIFY(typed.contains(QLatin1Char('!')));

        test.command2().click();
        QVERIFY(!test.visible());
        QVERIFY(zms.visible());
        // Checked while the test is still hidden: the clearing belongs to leaving and does not
        // wait for the next showing.
        verifyFresh(test);
        // Leaving clears the answers and the score line but not the rest: the typed text and the
        // picture stay.
        QCOMPARE(test.text(3).text(), typed);
        QCOMPARE(test.image1().picture(), wallpaper);

        // The next visit starts fresh, and a check with no answer shows 0.
        test.show();
        // Checked again because showing the screen must not bring back or select anything either.
        verifyFresh(test);
        test.command1().click();
        QCOMPARE(test.label(2).caption(), QStringLiteral("0"));
    }

    void leavingFromAFreshTestChangesNothing() {
        FizikaTest& test = opened();
        // Leaves with nothing chosen and no check made, so the clearing has to cope with a screen
        // that is already in its first state.
        test.command2().click();
        QVERIFY(ui::screen<ZMS>().visible());
        verifyFresh(test);
    }

    void designTexts_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // The texts are compared character by character, with their line breaks. Text1 is the one
        // without a break at its end.
        QTest::newRow("Text1") << 1
                               << "Как учёные называют событие, повлекшее возникновение Вселенной?";
        QTest::newRow("Text2") << 2 << "Каким был первый атом?\n";
        QTest::newRow("Text3") << 3
                               << "Какой из этих учёных-физиков открыл теорию \n"
                                  "относительносительности?\n";
        QTest::newRow("Text4") << 4 << "Какая скорость считается максимально допустимой?\n";
        QTest::newRow("Text5") << 5 << "Из чего состоят все тела?\n";
        QTest::newRow("Text6") << 6 << "Что такое масса тела?\n";
        QTest::newRow("Text7") << 7 << "Какие из этих физических величин веторные?\n";
        QTest::newRow("Text8")
            << 8
            << "Выберите на каждый вопрос по одному, кажущемуся Вам наиболее верным, ответу. На "
               "вопрос \n\"Какие из этих величин векторные?\" выберите любое количество ответов. "
               "Максимальный балл \nравен 9, минимальный равен -8. Удачи!\n";
    }
    void designTexts() {
        QFETCH(int, number);
        QFETCH(QString, text);
        // Read without showing the screen, so these are the texts it is built with.
        const FizikaTest& test = ui::screen<FizikaTest>();
        QCOMPARE(test.text(number).text(), text);
        QVERIFY(test.text(number).multiLine());
    }

    void firstShowingFocusesTheThirdQuestionAndSelectsNothing() {
        FizikaTest& test = opened();
        QCOMPARE(test.focusedControl(), &test.text(3));
        QCOMPARE(test.label(1).caption(), QStringLiteral("Ваш окончательный балл:"));
        QCOMPARE(test.label(3).caption(), QStringLiteral("из"));
        QCOMPARE(test.label(4).caption(), QStringLiteral("9"));
        QCOMPARE(test.command1().caption(), QStringLiteral("Проверить"));
        QCOMPARE(test.command2().caption(), QStringLiteral("Закрыть программу"));
        // Looked at once more after the focus has been given out, so a showing that chooses an
        // option on the way would be noticed.
        verifyFresh(test);
    }

    // Tab walks the questions from the third on, each question's text and then its answers in
    // letter order, the two buttons after the vectors question, and wraps to the instructions
    // and the first two questions.
    void tabOrderWalksTheQuestions() {
        QStringList order;
        for (const ui::Control* control : opened().tabOrder())
            order << control->name();
        // The pieces are joined before they are split at spaces, so each piece but the last needs
        // its space at the end; a missing one would fuse two names, and one after the last would
        // add an empty name. The list has 42 entries: 8 texts, 24 options, 8 boxes and 2 buttons.
        const QStringList expected =
            QStringLiteral(
                "Text3 Option12 Option11 Option10 Option9 Text4 Option16 Option15 Option14 "
                "Option13 "
                "Text5 Option17 Option18 Option19 Option20 Text6 Option21 Option22 Option23 "
                "Option24 "
                "Text7 Check1 Check2 Check3 Check4 Check5 Check6 Check7 Check8 Command1 Command2 "
                "Text8 Text1 Option1 Option2 Option3 Option4 Text2 Option8 Option7 Option6 Option5")
                .split(QLatin1Char(' '));
        QCOMPARE(order, expected);
    }

    // The answer key as the biology test uses it too: a control listed three times counts three
    // times, and a control that is not listed counts nothing.
    void answerKeyCountsEveryListing() {
        FizikaTest& test = opened();
        learning::AnswerKey key;
        using Weight = learning::AnswerKey::Weight;
        // add() can be chained, and each call adds a further listing, even of a control already in
        // the key. Check1 so weighs -3, as Check3 does in the biology test.
        key.add(test.check(1), Weight::Wrong)
            .add(test.check(1), Weight::Wrong)
            .add(test.check(1), Weight::Wrong)
            .add(test.option(1), Weight::Right);
        // Starts at a value that no listing explains, so a check that added to the old score
        // instead of replacing it would show 7 rather than 0.
        std::int16_t score = 7;
        // The caller chooses where the result goes; label 3 is used here so that the output is not
        // the screen's usual score label.
        learning::scoreCheck(key, score, test.label(3));
        QCOMPARE(test.label(3).caption(), QStringLiteral("0"));
        QCOMPARE(score, std::int16_t(0));
        // The key is not rebuilt after these clicks, so the second check has to read the controls
        // as they are now. It counts three times -1 for Check1 and +1 for Option1, which is -2.
        // Check2 is ticked but not listed, and would make it -1 if the screen's own weights were
        // used.
        answer(test, {1}, {1, 2});
        learning::scoreCheck(key, score, test.label(3));
        QCOMPARE(test.label(3).caption(), QStringLiteral("-2"));
        QCOMPARE(score, std::int16_t(-2));
    }
};

ZEMLOR_TEST_MAIN(TestFizikaTest)
#include "test_fizika_test.moc"
