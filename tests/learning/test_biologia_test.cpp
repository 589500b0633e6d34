/*
 * Drives the biology test as a user would: a tile on the main screen opens it, mouse clicks choose
 * answers, one label button works out the score and another leads back to the main screen. Scoring
 * cases go through opened(), answer() and check() in that order, and then compare the shown text
 * with a sum worked out by hand. The weights behind those sums stand in two places, the rows of
 * eachAnswer_data and the lists of everyCheckOf, so a changed weight has to be entered in both.
 * The sums also assume that nothing is chosen beforehand, and as the screen keeps its answers when
 * it closes, init() asks for a fresh run first.
 */
#include "testing.h"

#include "learning/biologia_test.h"
#include "learning/fizika_test.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTextDocument>

using Numbers = QList<int>;

namespace {

// The layout reaches 18975 x 9855 twips from the window's corner: a user who wants to answer
// enlarges the window that far.
const QSize WholeLayout(1265, 657);

// Records, at the moment the biology test's window shows, whether the main screen still shows.
class ShowWatch : public QObject {
public:
    // A filter on the application object sees an event before its receiver does. That lets the
    // watch look at the main screen in the middle of the tile's click, a moment that is already
    // over when click() returns to the test.
    ShowWatch() { qApp->installEventFilter(this); }
    // Taken off while the two members still exist, so no later event reaches a half-destroyed
    // watch.
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    int shows = 0;
    // Overwritten at each matching show, so it describes the latest one. The test therefore checks
    // first that shows is 1.
    bool mainScreenShownMeanwhile = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Events also go to objects that are not widgets; for those the cast gives null, which the
        // condition tests before it uses the pointer.
        auto* widget = qobject_cast<QWidget*>(watched);
        // isWindow() leaves out the Show events of child widgets, and the object name leaves out
        // other windows, such as the main screen itself.
        if (event->type() == QEvent::Show && widget && widget->isWindow() &&
            widget->objectName() == QLatin1String("BiologiaTest")) {
            ++shows;
            // A main screen that the registry does not find counts as not showing, so the test
            // then fails on its check instead of following a null pointer.
            ui::Screen* zms = ui::screens().byName(QStringLiteral("ZMS"));
            mainScreenShownMeanwhile = zms && zms->visible();
        }
        // False lets the event travel on to the window. True would swallow it, and the watch would
        // change what it is meant to observe.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table of its namesake, which then runs once for each row. The helpers are plain private
// functions, since as slots they could be taken for test cases.
class TestBiologiaTest : public QObject {
    Q_OBJECT

private:
    // The test as its tile opens it, its window enlarged to show the whole layout.
    static BiologiaTest& opened() {
        testing::unlockedMainScreen().command(33).click();
        BiologiaTest& test = ui::screen<BiologiaTest>();
        // The width is that of text1, 18975 twips; the height is where Frame4, Frame7 and Frame10
        // end, for example 7680 + 2175 = 9855. At 15 twips to a pixel that gives 1265 x 657,
        // against 304 x 202 at design size, where most of the answers would lie outside the
        // window.
        test.window()->resize(WholeLayout);
        return test;
    }
    // Answers as a user would: a click where each option and each check box lies.
    static void answer(BiologiaTest& test, const Numbers& options, const Numbers& checks) {
        // The order of the list matters: of two options in one question the later one stays
        // chosen, which the rows {10, 12}, {10, 11} and {3, 1} rely on.
        for (int number : options)
            testing::clickAt(test.option(number));
        // A click turns a box over, so a number that comes again, in this list or in a later call,
        // clears its box instead of ticking it.
        for (int number : checks)
            testing::clickAt(test.check(number));
    }
    // Presses the label "Проверить." and returns the text of the score label, as the user would
    // read it. Callers therefore compare strings, and look at score() separately when the stored
    // number matters.
    static QString check(BiologiaTest& test) {
        testing::clickAt(test.label(5));
        return test.label(2).caption();
    }
    // Takes +1, -1 or 0. Check3 is in none of the three lists, so a caller that wants it adds it
    // by hand.
    static Numbers everyCheckOf(int weight);

private slots:
    // Qt calls init() before each test function and before each row of a table. Without a fresh
    // start, a box ticked by one row could still be ticked in the next, whose click would then
    // clear it.
    void init() { testing::freshRun(); }

    void answerSets_data() {
        QTest::addColumn<Numbers>("options");
        QTest::addColumn<Numbers>("checks");
        // The expected score is text, because it is compared with a caption first; the string
        // literals in the rows become QString when they are streamed in.
        QTest::addColumn<QString>("shown");
        const Numbers right = everyCheckOf(+1);
        // 18 boxes at -1 and Check3 at -3 make this set worth -21.
        const Numbers wrong = everyCheckOf(-1) + Numbers{3};
        // 13 boxes worth nothing: added to another set, they must leave its score unchanged.
        const Numbers unscored = everyCheckOf(0);
        QTest::newRow("nothing") << Numbers{} << Numbers{} << "0";
        QTest::newRow("Про- и эукариотов alone") << Numbers{} << Numbers{3} << "-3";
        // 26 boxes at +1 and one right option in each of the two option questions: 26 + 1 + 1 =
        // 28. In question 2 both Option12 and Option10 count +1, so the next row reaches the same
        // score.
        QTest::newRow("every +1, Одно ядро") << Numbers{1, 12} << right << "28";
        QTest::newRow("every +1, Ноль ядер") << Numbers{1, 10} << right << "28";
        QTest::newRow("every +1 and every unscored box")
            << Numbers{1, 12} << right + unscored << "28";
        // -21 from the boxes and -1 from each of the two options gives -23. The two rows after it
        // reach the same score with other wrong options.
        QTest::newRow("minimum") << Numbers{5, 8} << wrong << "-23";
        QTest::newRow("minimum, other wrong options") << Numbers{4, 11} << wrong << "-23";
        QTest::newRow("minimum and every unscored box")
            << Numbers{2, 7} << wrong + unscored << "-23";
        QTest::newRow("unscored boxes only") << Numbers{} << unscored << "0";
        // 26 right boxes, 18 wrong ones and Check3 counting three times.
        QTest::newRow("every check box, no option") << Numbers{} << right + wrong + unscored << "5";
        // The options cancel, +1 and -1. The boxes give +1 for 1, 2 and 8, -1 for 20 and 0 for 22,
        // which leaves 2.
        QTest::newRow("mixed, above zero") << Numbers{1, 7} << Numbers{1, 2, 8, 20, 22} << "2";
        // Option6 and Option10 cancel, then -3 for Check3, +1 for Check17 and -1 for Check44 give
        // -3.
        QTest::newRow("mixed, below zero") << Numbers{6, 10} << Numbers{3, 17, 44} << "-3";
        // Both options are worth +1, so a shown 2 would mean that the replaced one still counted.
        QTest::newRow("question 2: Одно ядро after Ноль ядер")
            << Numbers{10, 12} << Numbers{} << "1";
        // Here a replaced option that still counted would show as 0, since +1 and -1 cancel. The
        // same holds for the row with {3, 1}.
        QTest::newRow("question 2: a wrong one after Ноль ядер")
            << Numbers{10, 11} << Numbers{} << "-1";
        QTest::newRow("question 1: the right one after a wrong one")
            << Numbers{3, 1} << Numbers{} << "1";
    }
    void answerSets() {
        QFETCH(Numbers, options);
        QFETCH(Numbers, checks);
        QFETCH(QString, shown);
        BiologiaTest& test = opened();
        answer(test, options, checks);
        QCOMPARE(check(test), shown);
        // The label and the stored number are two results of one check; this catches a check that
        // updates the one and not the other.
        QCOMPARE(int(test.score()), shown.toInt());
        QCOMPARE(test.label(3).caption(), QStringLiteral("из 31."));
        QVERIFY(test.visible());
        // The check leaves the answers as they are: a second press agrees.
        QCOMPARE(check(test), shown);
    }

    // Every answer control: its frame, caption, place, font, and its weight as the score of a
    // check with that answer alone.
    void eachAnswer_data() {
        QTest::addColumn<bool>("isOption");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<ui::Rect>("place");
        QTest::addColumn<bool>("defaultFont");
        QTest::addColumn<QString>("shown");
        // defaultFont stands last and has a default value so that rows can leave it out. Option5,
        // Option6, Option8 and Option7 are the four that set it.
        struct Row {
            bool isOption;
            int number;
            int question;
            const char* caption;
            ui::Rect place;
            const char* shown;
            bool defaultFont = false;
        };
        // Places are in twips from the corner of the question's frame: Option1 begins 8 pixels in
        // and is 81 wide. Some neighbours overlap, as Check6 reaches down to 600 + 375 = 975 while
        // Check5 begins at 840, so a changed place can change which of the two a click reaches.
        const Row rows[] = {
            // clang-format off
            {true, 1, 1, "Животные", {120, 240, 1215, 495}, "1"},
            {true, 5, 1, "Бактерии", {120, 720, 1215, 375}, "-1", true},
            {true, 2, 1, "Растения", {1320, 240, 1215, 495}, "-1"},
            {true, 6, 1, "Вирусы", {1320, 720, 1095, 375}, "-1", true},
            {true, 3, 1, "Грибы", {2400, 240, 1215, 495}, "-1"},
            {true, 4, 1, "Лишайники", {2400, 720, 1335, 375}, "-1"},
            {true, 12, 2, "Одно ядро", {120, 240, 1215, 495}, "1"},
            {true, 8, 2, "Два ядра", {120, 720, 1215, 375}, "-1", true},
            {true, 11, 2, "Три ядра", {1320, 240, 1095, 495}, "-1"},
            {true, 7, 2, "Много ядер", {1320, 720, 1095, 375}, "-1", true},
            {true, 10, 2, "Ноль ядер, но имеют кольцевую хромосому", {2400, 240, 1575, 1215}, "1"},
            {false, 1, 3, "Красные, бурые и зелёные", {120, 240, 1335, 615}, "1"},
            {false, 3, 3, "Про- и эукариотов", {120, 1200, 1335, 615}, "-3"},
            {false, 4, 3, "Голо- и покрытосеменные", {1920, 240, 1935, 615}, "-1"},
            {false, 2, 3, "Одно- и многоклеточные", {1920, 1200, 1815, 615}, "1"},
            {false, 8, 4, "Мхи", {120, 240, 1455, 375}, "1"},
            {false, 6, 4, "Лишайники", {120, 600, 1455, 375}, "-1"},
            {false, 5, 4, "Жгутиковые", {120, 840, 1455, 615}, "-1"},
            {false, 7, 4, "Грибы", {120, 1320, 1575, 495}, "-1"},
            {false, 9, 4, "Папоротники", {1680, 240, 1575, 375}, "1"},
            {false, 10, 4, "Цианобактерии", {1680, 720, 1695, 255}, "-1"},
            {false, 11, 4, "Водоросли", {1680, 1080, 1575, 255}, "1"},
            {false, 12, 4, "Хвощи", {1680, 1440, 1575, 255}, "1"},
            {false, 17, 5, "Агронавты", {120, 240, 1455, 375}, "1"},
            {false, 19, 5, "Кальмары", {120, 600, 1455, 375}, "1"},
            {false, 20, 5, "Улитки", {120, 960, 1455, 375}, "-1"},
            {false, 18, 5, "Спруты", {120, 1320, 1575, 495}, "1"},
            {false, 16, 5, "Каракатицы", {1680, 240, 1575, 375}, "1"},
            {false, 15, 5, "Гребешок", {1680, 720, 1695, 255}, "-1"},
            {false, 14, 5, "Мидия", {1680, 1080, 1575, 255}, "-1"},
            {false, 13, 5, "Жемчужница", {1680, 1440, 1575, 255}, "-1"},
            {false, 24, 6, "Раковину", {120, 240, 1455, 375}, "1"},
            {false, 22, 6, "Щупальца", {120, 600, 1455, 375}, "0"},
            {false, 21, 6, "Глаза", {120, 960, 1455, 375}, "0"},
            {false, 23, 6, "Мозг", {120, 1320, 1575, 495}, "0"},
            {false, 25, 6, "Ногу", {1680, 240, 1575, 375}, "1"},
            {false, 26, 6, "Реснички", {1680, 720, 1695, 255}, "-1"},
            {false, 27, 6, "Мантию", {1680, 1080, 1575, 255}, "1"},
            {false, 28, 6, "Сократительную  вауоль", {1680, 1320, 1815, 495}, "-1"},
            {false, 33, 7, "Саркожгутиконосцы", {120, 240, 2175, 375}, "1"},
            {false, 35, 7, "Споровики", {120, 600, 1455, 375}, "1"},
            {false, 36, 7, "Двоякодышащие", {120, 960, 2055, 375}, "-1"},
            {false, 34, 7, "Однопроходные", {120, 1320, 2055, 495}, "-1"},
            {false, 32, 7, "Корненожки", {2400, 240, 1575, 375}, "1"},
            {false, 31, 7, "Ресничные", {2400, 720, 1695, 255}, "1"},
            {false, 30, 7, "Араукари", {2400, 1080, 1575, 255}, "-1"},
            {false, 29, 7, "Бактериофаги", {2400, 1440, 1815, 495}, "-1"},
            {false, 41, 8, "Жгутики", {120, 240, 2175, 375}, "-1"},
            {false, 43, 8, "Реснички", {120, 600, 1455, 375}, "-1"},
            {false, 44, 8, "Два ядра", {120, 960, 2055, 375}, "-1"},
            {false, 42, 8, "Порошицу", {120, 1320, 2055, 495}, "0"},
            {false, 40, 8, "Клеточный рот", {2400, 240, 1575, 375}, "0"},
            {false, 39, 8, "Как минимум одно ядро", {2400, 720, 1695, 495}, "1"},
            {false, 38, 8, "Цитоплазму", {2400, 1320, 1575, 255}, "1"},
            {false, 37, 8, "Оболочку", {2400, 1680, 1815, 495}, "0"},
            {false, 48, 9, "Ленточные черви", {120, 240, 2175, 375}, "1"},
            {false, 46, 9, "Черви сосальщики", {120, 600, 1455, 375}, "1"},
            {false, 45, 9, "Кольчатые черви", {120, 960, 2055, 375}, "0"},
            {false, 47, 9, "Ресничные черви", {120, 1320, 2055, 495}, "0"},
            {false, 52, 9, "Все черви", {1320, 1680, 1815, 495}, "0"},
            {false, 49, 9, "Плоские черви", {2400, 240, 1575, 375}, "0"},
            {false, 50, 9, "Круглые черви", {2400, 720, 1695, 495}, "0"},
            {false, 51, 9, "Цепневые черви", {2400, 1200, 1575, 375}, "1"},
            {false, 56, 10, "Крестоносец", {120, 240, 2175, 375}, "0"},
            {false, 54, 10, "Махаон", {120, 720, 1455, 375}, "1"},
            {false, 53, 10, "Водомерка", {120, 1200, 2055, 375}, "1"},
            {false, 57, 10, "Комар", {2400, 240, 1575, 375}, "1"},
            {false, 58, 10, "Шершни", {2400, 720, 1695, 495}, "1"},
            {false, 59, 10, "Мегалотапис", {2400, 1320, 1575, 225}, "0"},
            // clang-format on
        };
        // Values are streamed in the order of the addColumn calls, where defaultFont comes before
        // shown, although Row holds them the other way round. The tag is built from the kind and
        // the number because eachAnswer() uses it as the expected name of the control.
        for (const Row& row : rows)
            QTest::addRow("%s%d", row.isOption ? "Option" : "Check", row.number)
                << row.isOption << row.number << row.question << QString::fromUtf8(row.caption)
                << row.place << row.defaultFont << QString::fromLatin1(row.shown);
    }
    void eachAnswer() {
        QFETCH(bool, isOption);
        QFETCH(int, number);
        QFETCH(int, question);
        QFETCH(QString, caption);
        QFETCH(ui::Rect, place);
        QFETCH(bool, defaultFont);
        QFETCH(QString, shown);
        BiologiaTest& test = opened();
        // The two branches have different types, so both are cast to their common base; the checks
        // that are the same for options and boxes then need one control variable.
        ui::Control& control = isOption ? static_cast<ui::Control&>(test.option(number))
                                        : static_cast<ui::Control&>(test.check(number));
        // The row's tag serves as expected data here, so rewording a tag makes the row fail.
        QCOMPARE(control.name(), QString::fromLatin1(QTest::currentDataTag()));
        // Compares addresses: the parent has to be this very frame, not merely one that looks like
        // it. Options in the wrong frame would no longer replace each other as their question
        // needs.
        QCOMPARE(&control.parent(), static_cast<ui::Container*>(&test.frame(question)));
        QCOMPARE(control.rect(), place);
        // An empty family stands for the default font. Both directions are tested, so a control
        // that names a font fails where the default is expected, and the reverse.
        QCOMPARE(control.font().family.isEmpty(), defaultFont);
        if (!defaultFont)
            QCOMPARE(control.font(), (ui::FontSpec{"MS Reference Sans Serif", 8.25}));
        QCOMPARE(control.backColor(), QColor(0, 0, 0));
        QCOMPARE(control.foreColor(), QColor(255, 255, 128));
        if (isOption)
            QCOMPARE(test.option(number).caption(), caption);
        else
            QCOMPARE(test.check(number).caption(), caption);

        // A click where the answer lies chooses it, and the check counts its weight alone.
        testing::clickAt(control);
        // An option's value is a bool, while a box holds a number, with 1 for ticked.
        QVERIFY(isOption ? test.option(number).value() : test.check(number).value() == 1);
        QCOMPARE(check(test), shown);
        // This part is for boxes, since clicking a chosen option again does not clear it.
        if (!isOption) {
            // A second click clears the box, and the next check counts nothing.
            testing::clickAt(control);
            QCOMPARE(test.check(number).value(), 0);
            QCOMPARE(check(test), QStringLiteral("0"));
        }
    }

    void questions_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<ui::Rect>("place");
        // How many controls the frame holds. The counts add up to 6 + 5 + 4 + 6 x 8 + 6 = 69, the
        // 11 options and 58 boxes listed in eachAnswer_data, so an answer added to a frame needs a
        // row there and a new count here.
        QTest::addColumn<int>("answers");
        QTest::newRow("Frame1") << 1 << "1.Простейшие - это:" << ui::Rect{0, 3000, 4095, 1215} << 6;
        QTest::newRow("Frame2") << 2 << "2.Бактерии имеют:" << ui::Rect{0, 4200, 4095, 1575} << 5;
        QTest::newRow("Frame3") << 3 << "3.Водоросли делятся  на:" << ui::Rect{0, 5760, 4095, 1935}
                                << 4;
        QTest::newRow("Frame4") << 4 << "4.К растениям относятся:" << ui::Rect{0, 7680, 4095, 2175}
                                << 8;
        QTest::newRow("Frame5") << 5
                                << "5.К головоногим относятся:" << ui::Rect{4200, 3000, 4335, 2175}
                                << 8;
        QTest::newRow("Frame6") << 6
                                << "6.Все головоногие имеют:" << ui::Rect{4200, 5280, 4335, 2175}
                                << 8;
        QTest::newRow("Frame7") << 7
                                << "7.К простейшим относятся:" << ui::Rect{4200, 7440, 4335, 2415}
                                << 8;
        QTest::newRow("Frame8") << 8
                                << "8.Все простейшие имеют:" << ui::Rect{8640, 3000, 5055, 2415}
                                << 8;
        QTest::newRow("Frame9") << 9 << "9.Исключительно паразитический образ жизни ведут:"
                                << ui::Rect{8640, 5520, 5055, 2415} << 8;
        QTest::newRow("Frame10") << 10
                                 << "10.К насекомым относятся:" << ui::Rect{8640, 8040, 5055, 1815}
                                 << 6;
    }
    void questions() {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(ui::Rect, place);
        QFETCH(int, answers);
        // Fetched without being opened or clicked, so the values read below are those the screen
        // is built with.
        const BiologiaTest& test = ui::screen<BiologiaTest>();
        const ui::Frame& frame = test.frame(number);
        QCOMPARE(frame.name(), QStringLiteral("Frame%1").arg(number));
        QCOMPARE(frame.caption(), caption);
        QCOMPARE(frame.rect(), place);
        QCOMPARE(frame.font(), (ui::FontSpec{"MS Reference Sans Serif", 8.25}));
        QCOMPARE(int(frame.children().size()), answers);
        // Nothing is chosen at design.
        for (const ui::Control* child : frame.children()) {
            // Whatever is not an option is taken for a check box, so another kind of control in a
            // frame would need a branch of its own here.
            if (auto* option = dynamic_cast<const ui::OptionButton*>(child))
                QVERIFY(!option->value());
            else
                QCOMPARE(dynamic_cast<const ui::CheckBox*>(child)->value(), 0);
        }
    }

    void designTextsAndScoreLine() {
        const BiologiaTest& test = ui::screen<BiologiaTest>();
        QCOMPARE(test.text1().text(),
                 QStringLiteral("Выберите на каждый вопрос по несколько ответов. На первые два "
                                "вопроса \nвыберите  по одному ответу.  Удачи!\n"));
        QVERIFY(test.text1().multiLine());
        QCOMPARE(test.text1().rect(), (ui::Rect{0, 0, 18975, 1095}));
        QCOMPARE(test.text1().font(), (ui::FontSpec{"MS Reference Sans Serif", 21.75}));
        QCOMPARE(test.text1().backColor(), QColor(0, 0, 0));
        QCOMPARE(test.text1().foreColor(), QColor(255, 255, 128));
        // Centred lines in a box without a border.
        const auto* instructions = static_cast<const QPlainTextEdit*>(test.text1().widget());
        QCOMPARE(instructions->frameShape(), QFrame::NoFrame);
        // The alignment can hold vertical flags as well; the mask removes them so that the
        // horizontal part is compared alone.
        QCOMPARE(instructions->document()->defaultTextOption().alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        // Labels 1, 2 and 3 share the top 2400 and join up from left to right, 1 ending at 6015
        // where 2 begins at 6000, so they read as one sentence. Label 2 is the gap in it, empty
        // until the first check writes the score there.
        const struct {
            int number;
            const char* caption;
            ui::Rect place;
        } labels[] = {
            {1, "Ваш окончательный балл:", {0, 2400, 6015, 735}},
            {2, "", {6000, 2400, 975, 735}},
            {3, "из 31.", {6960, 2400, 1455, 735}},
            {4, "Закрыть программу", {13800, 2400, 4485, 615}},
            {5, "Проверить.", {13800, 3000, 4485, 615}},
        };
        for (const auto& label : labels) {
            QCOMPARE(test.label(label.number).caption(), QString::fromUtf8(label.caption));
            QCOMPARE(test.label(label.number).rect(), label.place);
            QCOMPARE(test.label(label.number).font(),
                     (ui::FontSpec{"MS Reference Sans Serif", 21.75}));
            QCOMPARE(test.label(label.number).backColor(), QColor(0, 0, 0));
            QCOMPARE(test.label(label.number).foreColor(), QColor(255, 255, 128));
        }
        QCOMPARE(test.label(2).alignment(), ui::Label::Align::Centre);
        // The stored number is already 0 while the label is still blank: an empty label means not
        // yet checked, and a shown 0 is a result.
        QCOMPARE(test.score(), std::int16_t(0));
    }

    // The tile shows the test while the main screen still shows, then hides the main screen:
    // the small window stands alone in front.
    void theTileShowsTheTestBeforeItHidesTheMainScreen() {
        ZMS& zms = testing::unlockedMainScreen();
        // Set up after the main screen is ready and before the tile is clicked, so the count
        // covers what this click causes.
        ShowWatch watch;
        zms.command(33).click();
        QCOMPARE(watch.shows, 1);
        QVERIFY(watch.mainScreenShownMeanwhile);
        const BiologiaTest& test = ui::screen<BiologiaTest>();
        QVERIFY(test.visible());
        QVERIFY(!zms.visible());
        // Activation is reported through the event loop, so it is waited for. The visibility
        // checks above need no wait, as they hold as soon as click() returns.
        QTRY_COMPARE(QApplication::activeWindow(), test.window());
    }

    // An ordinary window: a title bar with an empty caption, a border, sizable, not maximized,
    // its inner area at the design size.
    void theTestIsAnOrdinaryWindow() {
        testing::unlockedMainScreen().command(33).click();
        const BiologiaTest& test = ui::screen<BiologiaTest>();
        QWidget* window = test.window();
        QCOMPARE(test.windowKind(), ui::WindowKind::Ordinary);
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(test.caption(), QString());
        QCOMPARE(window->windowTitle(), QString());
        // This is the inner size, without title bar and border. The centre compared below is (639,
        // 399), because QRect rounds down for even sizes; a window of 304 x 202 meets it with its
        // corner at (488, 299).
        QCOMPARE(window->size(), QSize(304, 202));
        // No window manager places it here: it stands in the middle of the display.
        QCOMPARE(window->geometry().center(), QRect(0, 0, 1280, 800).center());
        QVERIFY(!window->isMaximized());
        QVERIFY(!window->isFullScreen());
        // QWIDGETSIZE_MAX is Qt's value for no upper limit. A window with a fixed size would fail
        // here, and the user could not reach the outer answers.
        QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // The whole layout lies far beyond the design size: the user enlarges the window.
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0, 0, 0));
        // Frame10 ends at 8640 + 5055 = 13695 twips, about 913 pixels, three times the design
        // width.
        QVERIFY(test.frame(10).widget()->geometry().right() > window->width());
        window->resize(WholeLayout);
        QCOMPARE(window->size(), WholeLayout);
    }

    void theFirstShowingFocusesTheInstructions() {
        BiologiaTest& test = opened();
        QCOMPARE(test.focusedControl(), &test.text1());
        // The screen knows its focused control at once, but the widget has the keyboard focus only
        // when its window is active, which may take a few turns of the event loop.
        QTRY_VERIFY(test.text1().hasFocus());
        // The text can be changed for the run.
        QTest::keyClicks(test.text1().widget(), QStringLiteral("ok"));
        // contains() leaves open where in the text the letters went, since the position of the
        // cursor is not under test.
        QVERIFY(test.text1().text().contains(QStringLiteral("ok")));
    }

    // The label buttons react to clicks and never take the focus, neither by a click nor by
    // Tab; screen readers read their captions.
    void theLabelButtonsTakeNoFocus() {
        BiologiaTest& test = opened();
        for (int number : {4, 5}) {
            QCOMPARE(test.label(number).widget()->focusPolicy(), Qt::NoFocus);
            QAccessibleInterface* read =
                QAccessible::queryAccessibleInterface(test.label(number).widget());
            // Stops here if the label has no accessible interface, before the next line reads a
            // name through it.
            QVERIFY(read);
            QCOMPARE(read->text(QAccessible::Name), test.label(number).caption());
        }
        testing::clickAt(test.label(5));
        QCOMPARE(test.label(2).caption(), QStringLiteral("0"));
        // The click on label 5 did its work, as the 0 shows, and still left the focus with the
        // instructions.
        QCOMPARE(test.focusedControl(), &test.text1());
        QVERIFY(test.text1().hasFocus());
        // With its 69 answers and the instructions the window would have 70 stops if each took the
        // focus, so 80 presses are enough to go right round.
        for (int step = 0; step < 80; ++step) {
            // The focus widget is asked for anew at each step, so the key goes where the previous
            // press moved the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != test.label(4).widget());
            QVERIFY(QApplication::focusWidget() != test.label(5).widget());
        }
    }

    void theScoreWaitsForTheNextCheck() {
        BiologiaTest& test = opened();
        // Two options and two boxes, each worth +1.
        answer(test, {1, 12}, {1, 2});
        QCOMPARE(check(test), QStringLiteral("4"));
        // Option2 replaces Option1, Check3 is ticked, and this second click on Check1 clears it.
        // Option12 and Check2 stay as they were, so the next check mixes old and new answers.
        answer(test, {2}, {3, 1});
        QCOMPARE(test.label(2).caption(), QStringLiteral("4"));
        QCOMPARE(int(test.score()), 4);
        // -1 for Растения, +1 for Одно ядро, +1 for Одно- и многоклеточные, -3 for Check3.
        QCOMPARE(check(test), QStringLiteral("-2"));
    }

    // "Закрыть программу" keeps everything: the next visit shows the same answers and score.
    void closingKeepsTheAnswersAndTheScore() {
        BiologiaTest& test = opened();
        ZMS& zms = ui::screen<ZMS>();
        // +1 and +1 for the options, -3 for Check3 and 0 for Check59 give -1. A score other than 0
        // tells a kept result from a reset one, and the unscored box shows that its tick is kept
        // too.
        answer(test, {1, 10}, {3, 59});
        QCOMPARE(check(test), QStringLiteral("-1"));
        testing::clickAt(test.label(4));
        QVERIFY(!test.visible());
        QVERIFY(zms.visible());

        // Opened by the tile alone, without a new check, so that the caption and the number read
        // below are the ones left from the first visit.
        zms.command(33).click();
        QVERIFY(test.visible());
        QVERIFY(!zms.visible());
        QVERIFY(test.option(1).value());
        QVERIFY(test.option(10).value());
        for (int number : {3, 59})
            QCOMPARE(test.check(number).value(), 1);
        QCOMPARE(test.label(2).caption(), QStringLiteral("-1"));
        QCOMPARE(int(test.score()), -1);
        // Label 5 starts at 13800 twips, 920 pixels across, so the window gets its full size
        // before the click on it.
        test.window()->resize(WholeLayout);
        // A new check gives the same sum, so the answers still count and are not merely displayed.
        QCOMPARE(check(test), QStringLiteral("-1"));
    }

    // The window's close box leaves the test as "Закрыть программу" does.
    void theCloseBoxActsAsCloseProgram() {
        BiologiaTest& test = opened();
        ZMS& zms = ui::screen<ZMS>();
        // -1 for Option5 and +1 for Check17.
        answer(test, {5}, {17});
        QCOMPARE(check(test), QStringLiteral("0"));
        // close() returns false when the window refuses the request. The window is not closed by
        // Qt; the screen takes the request and hides itself, which may happen a little later, so
        // the next line waits.
        QVERIFY(!test.window()->close());
        QTRY_VERIFY(!test.visible());
        QVERIFY(zms.visible());
        // The main screen has to be at the front of the registry's list of created screens after
        // the return.
        QCOMPARE(ui::screens().created().front(), static_cast<ui::Screen*>(&zms));

        zms.command(33).click();
        QVERIFY(test.option(5).value());
        QCOMPARE(test.check(17).value(), 1);
        QCOMPARE(test.label(2).caption(), QStringLiteral("0"));
        // A request that arrives once the window is hidden changes nothing.
        testing::clickAt(test.label(4));
        // The label has already hidden the window. The events are processed afterwards so that any
        // delayed reaction to this second request has run before the two screens are looked at.
        test.window()->close();
        QCoreApplication::processEvents();
        QVERIFY(!test.visible());
        QVERIFY(zms.visible());
    }

    // The two tests keep their own scores.
    void theScoreIsIndependentOfThePhysicsTest() {
        BiologiaTest& biology = opened();
        answer(biology, {1}, {1});
        QCOMPARE(check(biology), QStringLiteral("2"));
        // The physics test is used without being shown: click() works its controls directly, so
        // the biology window can stay as it is.
        FizikaTest& physics = ui::screen<FizikaTest>();
        physics.option(2).click();
        physics.command1().click();
        QCOMPARE(physics.label(2).caption(), QStringLiteral("-1"));
        QCOMPARE(int(biology.score()), 2);
        QCOMPARE(biology.label(2).caption(), QStringLiteral("2"));
        // Leaving the physics test clears its own score; the biology score must outlive that as
        // well.
        physics.command2().click();
        QCOMPARE(int(biology.score()), 2);
    }
};

// The check boxes of one weight, from the design table of the test.
Numbers TestBiologiaTest::everyCheckOf(int weight) {
    // The lists hold 26, 18 and 13 numbers. With Check3 that makes 58 boxes, numbered 1 to 59
    // without 55. They follow the order of the frames, which has no effect on a score because
    // boxes do not replace each other.
    switch (weight) {
    case +1:
        return {1,  2,  8,  9,  11, 12, 17, 19, 18, 16, 24, 25, 27,
                33, 35, 32, 31, 39, 38, 48, 46, 51, 54, 53, 57, 58};
    case -1: // Check3 counts -3 and stands apart
        return {4, 6, 5, 7, 10, 20, 15, 14, 13, 26, 28, 36, 34, 30, 29, 41, 43, 44};
    // Reached with 0, but any other weight ends here too, so asking for -3 returns the unscored
    // boxes and not Check3.
    default:
        return {22, 21, 23, 42, 40, 37, 45, 47, 52, 49, 50, 56, 59};
    }
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below it;
// without that the program does not link.
ZEMLOR_TEST_MAIN(TestBiologiaTest)
#include "test_biologia_test.moc"
