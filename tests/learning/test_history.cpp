/*
 * Drives the three question pages and their reference text with simulated clicks and keys, then
 * reads back what a user would see: which screen shows, which labels are hidden, how the left
 * column is coloured and what the feedback says. Tests that follow the user's path start at the
 * main screen's tile and go forward through Command3; those of layout, first focus and tab order
 * fetch a page directly. Pages are addressed by number through their common base, so one table can
 * hold rows for different pages. Picks and typed text live in the screens, which outlast being
 * hidden, so init() starts a fresh run before each row.
 */
#include "testing.h"

#include "learning/frm_biblioteka.h"
#include "learning/history_page.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

using Numbers = QList<int>;

namespace {

const QColor Gray(128, 128, 128);
// Serves twice: as the back colour of the picked label and as the text colour of "Верно!".
const QColor LightGray(224, 224, 224);
const QColor Black(0, 0, 0);

// Turns a page number from a data table into its screen, as the base type that the helpers take. A
// number other than 1 or 2 ends at Form3, so the tables keep to 1, 2 and 3.
HistoryPage& page(int number) {
    switch (number) {
    case 1:
        return ui::screen<Form1>();
    case 2:
        return ui::screen<Form2>();
    default:
        return ui::screen<Form3>();
    }
}

// The screens that show now, by name.
QStringList shownScreens() {
    // The expected lists in the tests hold a single name, so one comparison checks two things: the
    // target shows, and the screen just left is hidden.
    QStringList shown;
    for (const ui::Screen* screen : ui::screens().created()) {
        if (screen->visible())
            shown << screen->name();
    }
    return shown;
}

// The back colours of Label4, Label5 and Label6 as letters: G for Gray, L for LightGray.
QString pickColours(const HistoryPage& shown) {
    // Hidden labels are read as well: after Label5 is matched with Label1 the result is "GLG"
    // although Label5 is out of sight. A colour other than the two becomes '?', which no expected
    // string contains, so the failure message shows the place of the odd label.
    QString letters;
    for (int number : {4, 5, 6}) {
        const QColor colour = shown.label(number).backColor();
        letters += colour == Gray        ? QLatin1Char('G')
                   : colour == LightGray ? QLatin1Char('L')
                                         : QLatin1Char('?');
    }
    return letters;
}

Numbers hiddenLabels(const HistoryPage& shown) {
    Numbers hidden;
    // The question (Label7) and the feedback (Label8) are counted too. Numbers come out in
    // ascending order whatever the order of the clicks: clicking 5 and then 1 gives {1, 5}, and
    // the expected lists have to be written that way.
    for (int number = 1; number <= 8; ++number) {
        if (!shown.label(number).visible())
            hidden << number;
    }
    return hidden;
}

// A page in its design state: nothing picked, matched or said.
void verifyReset(const HistoryPage& shown) {
    // By default a failed QCOMPARE returns from this function alone. The test is recorded as
    // failed, but the calling slot goes on with its next statement.
    QCOMPARE(hiddenLabels(shown), Numbers{});
    for (int number = 1; number <= 6; ++number)
        QCOMPARE(shown.label(number).backColor(), Gray);
    // The text alone is compared. The colour set by an earlier answer survives a reset, as
    // aPageChangeResetsThePageLeft() checks.
    QCOMPARE(shown.label(8).caption(), QString());
}

} // namespace

// QtTest runs the private slots as tests; one with a partner ending in _data runs once for each
// row of that table. The static helpers stand in the plain private section, so QtTest does not
// take them for tests.
class TestHistory : public QObject {
    Q_OBJECT

private:
    // The first page as its tile opens it.
    static Form1& opened() {
        // Command35 of the main screen is the tile. Entering through it also hides the main
        // screen, which the later comparisons with a one-name list of shown screens count on.
        testing::unlockedMainScreen().command(35).click();
        return ui::screen<Form1>();
    }
    // The page reached from the first one by "Следующий вопрос." as often as it takes.
    static HistoryPage& reached(int number) {
        // The step number is the page being left, so step + 1 is the page that shows after the
        // click. For page 3 the loop presses Command3 on Form1 and then on Form2; for page 1 it
        // does not run. The pages passed on the way have been reset by being left.
        HistoryPage* shown = &opened();
        for (int step = 1; step < number; ++step) {
            testing::clickAt(shown->command(3));
            shown = &page(step + 1);
        }
        return *shown;
    }
    // The clicks go to the place of the label on the screen, so a list may name a label that an
    // earlier click in it has hidden; the page then has to stay as it is.
    static void clickLabels(const HistoryPage& shown, const Numbers& clicks) {
        for (int number : clicks)
            testing::clickAt(shown.label(number));
    }

private slots:
    // QtTest calls this before each test function and before each data row. A row counts on a page
    // with nothing picked, matched or typed, which the row before it may have changed.
    void init() { testing::freshRun(); }

    // What each page shows, where its buttons lead and which one is disabled for good.
    void pages_data() {
        // The row's tag is the screen's name and is compared with name(). The caption is a
        // separate value and can differ: the screen named Form3 has the caption "Form4". An empty
        // target stands for the disabled button, and 0 in the disabled column means that Command2,
        // Command3 and Command4 all work, as no button has that number.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("answers"); // Label1 to Label6
        QTest::addColumn<QList<double>>("sizes");
        QTest::addColumn<int>("disabled");
        QTest::addColumn<QStringList>("targets"); // Command2, Command3, Command4
        QTest::newRow("Form1")
            << 1 << "Form1"
            << "1.Соедините основные течения католической церкви с их кратким описанием."
            << QStringList{"Теория о Божественном предопределении.",
                           "Теория о спасении делом.",
                           "Теория о спасении верой.",
                           "Лютеранство.",
                           "Кальвинизм.",
                           "Католицизм."}
            << QList<double>{21.75, 21.75, 21.75, 27.75, 27.75, 27.75} << 4
            << QStringList{"frmBiblioteka", "Form2", ""};
        QTest::newRow("Form2") << 2 << "Form2"
                               << "2.Соедините государства и их основные религии (за "
                                  "расчётный период брать эпоху Протестанства)."
                               << QStringList{"Католицизм.", "Англиканская церковь.",
                                              "Ислам.",      "Турецко-Османская Империя.",
                                              "Испания.",    "Великобритания."}
                               << QList<double>{21.75, 21.75, 21.75, 20.25, 27.75, 26.25} << 0
                               << QStringList{"frmBiblioteka", "Form3", "Form1"};
        // The texts are compared character for character, with spacing and punctuation, so an edit
        // here has to go with the same edit in the page.
        QTest::newRow("Form3")
            << 3 << "Form4"
            << "3.Соедините имена людей с их достижениями."
            << QStringList{"Создал очень большой и боеспособный орден изеуитов. Орден мог "
                           "изменять ход событий в интересах церкви. Другой  вопрос - стоит ли "
                           "убивать всех иноверующих? (Я считаю, что нет).",
                           "Переработал и изменил католическое вероуение. Считал труд "
                           "неотъемлемой частью жизни любого человека. Причём трудом он считал "
                           "не только тяжёлую физическую работу, но и другие виды деятельности, "
                           "приносящие людям пользу и средства к существованию.",
                           "Первым стал переводить Библию с латинского на другие языки. "
                           "Переработал и видоизменил католическое вероучение.",
                           "Мартин Лютер.",
                           "Игнатий Лойола.",
                           "Жан Кальвин."}
            << QList<double>{11.25, 9, 11.25, 20.25, 27.75, 26.25} << 3
            << QStringList{"frmBiblioteka", "", "Form2"};
    }
    void pages() {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(QString, question);
        QFETCH(QStringList, answers);
        QFETCH(QList<double>, sizes);
        QFETCH(int, disabled);
        QFETCH(QStringList, targets);
        HistoryPage& shown = reached(number);
        QCOMPARE(shown.name(), QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(shown.caption(), caption);
        QCOMPARE(shown.windowKind(), ui::WindowKind::FullScreen);
        QCOMPARE(shown.window()->geometry(), QRect(0, 0, 1280, 800));
        QCOMPARE(shown.label(7).caption(), question);
        QCOMPARE(shown.label(7).font(), (ui::FontSpec{"MS Reference Sans Serif", 24}));
        QCOMPARE(shown.label(7).backColor(), Black);
        QCOMPARE(shown.label(7).foreColor(), Gray);
        for (int label = 1; label <= 6; ++label) {
            QCOMPARE(shown.label(label).caption(), answers.at(label - 1));
            QCOMPARE(shown.label(label).font(),
                     (ui::FontSpec{"MS Reference Sans Serif", sizes.at(label - 1)}));
            QCOMPARE(shown.label(label).alignment(), ui::Label::Align::Centre);
            QVERIFY(!shown.label(label).hasForeColor());
        }
        verifyReset(shown);
        // No answer has been given yet. The first one sets the text colour, LightGray for a right
        // match and Black for a wrong one.
        QVERIFY(!shown.label(8).hasForeColor());

        // Each enabled page button hides the page and shows its target; the disabled one does
        // nothing.
        const int buttons[] = {2, 3, 4};
        // On Form1 the first round presses Command2, finds frmBiblioteka alone on the screen and
        // hides it. The second round shows Form1 again and presses Command3, which leads to Form2.
        // The third presses the disabled Command4, so Form1 itself has to be the one screen left.
        for (int index = 0; index < 3; ++index) {
            ui::CommandButton& button = shown.command(buttons[index]);
            QCOMPARE(button.enabled(), buttons[index] != disabled);
            shown.show();
            testing::clickAt(button);
            const QString target = targets.at(index);
            QCOMPARE(shownScreens(), QStringList{target.isEmpty() ? shown.name() : target});
            // A target left open would still show in the next round and add a second name to the
            // list of shown screens.
            if (!target.isEmpty())
                ui::screens().byName(target)->hide();
        }
    }

    // The places and fonts of the page layout: the same on every page but for the feedback and
    // the two page buttons, which stand lower on the second and third pages.
    void layout_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<ui::Rect>("feedback");
        QTest::addColumn<bool>("boldItalic");
        // QtTest requires a streamed value to have exactly the type of its column, hence 4800.0 in
        // the rows: a plain 4800 is an int and would stop the run with an assertion.
        QTest::addColumn<double>("previousTop");
        QTest::addColumn<double>("nextTop");
        QTest::newRow("Form1") << 1 << ui::Rect{4680, 1800, 9855, 3015} << true << 4800.0 << 6600.0;
        QTest::newRow("Form2") << 2 << ui::Rect{4680, 3120, 9855, 1815} << false << 4920.0
                               << 6720.0;
        QTest::newRow("Form3") << 3 << ui::Rect{4680, 3120, 9855, 1815} << false << 4920.0
                               << 6720.0;
    }
    void layout() {
        QFETCH(int, number);
        QFETCH(ui::Rect, feedback);
        QFETCH(bool, boldItalic);
        QFETCH(double, previousTop);
        QFETCH(double, nextTop);
        // The page is fetched but not shown. Places, fonts and colours are set when the screen is
        // created, so this test needs no path through the tile.
        const HistoryPage& shown = page(number);
        // In the order Label1 to Label6, with the top as the second value. The number does not
        // give the place in the right column: from the top down it holds Label2 (0), Label3 (5280)
        // and Label1 (10200), while the left one runs 4, 5, 6.
        const ui::Rect answers[] = {{14520, 10200, 4695, 1815}, {14520, 0, 4695, 1815},
                                    {14520, 5280, 4695, 1815},  {0, 0, 4695, 1815},
                                    {0, 5280, 4695, 1815},      {0, 10200, 4695, 1815}};
        for (int label = 1; label <= 6; ++label)
            QCOMPARE(shown.label(label).rect(), answers[label - 1]);
        QCOMPARE(shown.label(7).rect(), (ui::Rect{4680, 0, 9855, 1815}));
        QCOMPARE(shown.label(8).rect(), feedback);
        // One flag fills both the third and the fourth value of the font, because the first page
        // sets bold and italic together and the other two set neither.
        QCOMPARE(shown.label(8).font(),
                 (ui::FontSpec{"MS Reference Sans Serif", 72, boldItalic, boldItalic}));
        QCOMPARE(shown.label(8).backColor(), Gray);
        // The table is built inside the test because the tops of Command3 and Command4 come from
        // the current row. The other values are the same for the three pages.
        const struct {
            int number;
            const char* caption;
            ui::Rect place;
            double size;
        } buttons[] = {
            {1, "Выход.", {4680, 10200, 9855, 1815}, 72},
            {2, "Библиотека.", {4680, 8400, 9855, 1815}, 72},
            {3, "Следующий вопрос.", {4680, nextTop, 9855, 1815}, 36},
            {4, "Предыдущий вопрос.", {4680, previousTop, 9855, 1815}, 36},
        };
        for (const auto& button : buttons) {
            QCOMPARE(shown.command(button.number).caption(), QString::fromUtf8(button.caption));
            QCOMPARE(shown.command(button.number).rect(), button.place);
            QCOMPARE(shown.command(button.number).font(),
                     (ui::FontSpec{"MS Reference Sans Serif", button.size}));
            QCOMPARE(shown.command(button.number).backColor(), Gray);
        }
    }

    // Clicks on the labels of a page, as a mouse gives them, and what the page then shows:
    // the hidden labels, the back colours of the left column (G Gray, L LightGray), the
    // feedback and its text colour.
    void matches_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<Numbers>("clicks");
        QTest::addColumn<Numbers>("hidden");
        QTest::addColumn<QString>("picks");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QColor>("feedbackColour");
        const QColor none; // no text colour set: the platform's standard one
        QTest::newRow("nothing") << 1 << Numbers{} << Numbers{} << "GGG"
                                 << "" << none;
        // A click on Label4, Label5 or Label6 makes a pick; a click on Label1, Label2 or Label3
        // tries to match it with the current pick.
        QTest::newRow("a pick lights it") << 1 << Numbers{4} << Numbers{} << "LGG"
                                          << "" << none;
        QTest::newRow("a second click keeps the pick") << 1 << Numbers{5, 5} << Numbers{} << "GLG"
                                                       << "" << none;
        QTest::newRow("another pick moves the light") << 1 << Numbers{4, 6} << Numbers{} << "GGL"
                                                      << "" << none;
        QTest::newRow("a match with nothing picked") << 1 << Numbers{1} << Numbers{} << "GGG"
                                                     << "Неверно!" << Black;
        // This row and the eight after it run through the nine pairs of a left and a right label.
        // Three are right: 5 with 1, 6 with 2 and 4 with 3. A right pair is hidden and the pick
        // keeps its light colour; a wrong one hides nothing and turns the pick back to Gray.
        QTest::newRow("Label5 with Label1") << 1 << Numbers{5, 1} << Numbers{1, 5} << "GLG"
                                            << "Верно!" << LightGray;
        QTest::newRow("Label6 with Label2") << 1 << Numbers{6, 2} << Numbers{2, 6} << "GGL"
                                            << "Верно!" << LightGray;
        QTest::newRow("Label4 with Label3") << 1 << Numbers{4, 3} << Numbers{3, 4} << "LGG"
                                            << "Верно!" << LightGray;
        QTest::newRow("Label4 with Label1, wrong") << 1 << Numbers{4, 1} << Numbers{} << "GGG"
                                                   << "Неверно!" << Black;
        QTest::newRow("Label6 with Label1, wrong") << 1 << Numbers{6, 1} << Numbers{} << "GGG"
                                                   << "Неверно!" << Black;
        QTest::newRow("Label4 with Label2, wrong") << 1 << Numbers{4, 2} << Numbers{} << "GGG"
                                                   << "Неверно!" << Black;
        QTest::newRow("Label5 with Label2, wrong") << 1 << Numbers{5, 2} << Numbers{} << "GGG"
                                                   << "Неверно!" << Black;
        QTest::newRow("Label5 with Label3, wrong") << 1 << Numbers{5, 3} << Numbers{} << "GGG"
                                                   << "Неверно!" << Black;
        QTest::newRow("Label6 with Label3, wrong") << 1 << Numbers{6, 3} << Numbers{} << "GGG"
                                                   << "Неверно!" << Black;
        // The match leaves "GLG" behind. The pick of Label4 then lights it and turns the hidden
        // Label5 back to Gray, which gives "LGG", while the feedback text stays untouched.
        QTest::newRow("the feedback stays through later picks")
            << 1 << Numbers{5, 1, 4} << Numbers{1, 5} << "LGG"
            << "Верно!" << LightGray;
        QTest::newRow("a wrong answer stays through later picks")
            << 1 << Numbers{1, 6} << Numbers{} << "GGL"
            << "Неверно!" << Black;
        // The wrong match of 4 with 2 drops the pick, so the click on Label3 finds nothing picked
        // and counts as wrong, although 4 with 3 is a right pair. The next row repeats this with a
        // fresh click on Label4 and succeeds.
        QTest::newRow("after a wrong match a right one needs a new pick")
            << 1 << Numbers{4, 2, 3} << Numbers{} << "GGG"
            << "Неверно!" << Black;
        QTest::newRow("after a wrong match the new pick succeeds")
            << 1 << Numbers{4, 2, 4, 3} << Numbers{3, 4} << "LGG"
            << "Верно!" << LightGray;
        QTest::newRow("a wrong match after a right one")
            << 1 << Numbers{5, 1, 4, 2} << Numbers{1, 5} << "GGG"
            << "Неверно!" << Black;
        // After 5 and 1 are hidden, Label4 is picked. If the next click still reached Label5, the
        // light would move there and the result would be "GLG"; "LGG" shows that both late clicks
        // went nowhere.
        QTest::newRow("hidden labels take no clicks")
            << 1 << Numbers{5, 1, 4, 5, 1} << Numbers{1, 5} << "LGG"
            << "Верно!" << LightGray;
        // Label4 is the last pick, so no later pick turns it back to Gray and it stays light while
        // hidden. Finding everything does not move on to another page: matches() checks at its end
        // that this one still shows.
        QTest::newRow("three right matches leave the question")
            << 1 << Numbers{5, 1, 6, 2, 4, 3} << Numbers{1, 2, 3, 4, 5, 6} << "LGG"
            << "Верно!" << LightGray;
        QTest::newRow("Form2: Испания with Католицизм")
            << 2 << Numbers{5, 1} << Numbers{1, 5} << "GLG"
            << "Верно!" << LightGray;
        QTest::newRow("Form2: Великобритания with Ислам")
            << 2 << Numbers{6, 3} << Numbers{} << "GGG"
            << "Неверно!" << Black;
        QTest::newRow("Form3: Мартин Лютер with the Bible")
            << 3 << Numbers{4, 3} << Numbers{3, 4} << "LGG"
            << "Верно!" << LightGray;
        // By number these are the same three pairs as on Form1, though the texts differ, and the
        // order in which they are found does not matter.
        QTest::newRow("Form3: all three")
            << 3 << Numbers{6, 2, 5, 1, 4, 3} << Numbers{1, 2, 3, 4, 5, 6} << "LGG"
            << "Верно!" << LightGray;
    }
    void matches() {
        QFETCH(int, number);
        QFETCH(Numbers, clicks);
        QFETCH(Numbers, hidden);
        QFETCH(QString, picks);
        QFETCH(QString, feedback);
        QFETCH(QColor, feedbackColour);
        HistoryPage& shown = reached(number);
        clickLabels(shown, clicks);
        QCOMPARE(hiddenLabels(shown), hidden);
        QCOMPARE(pickColours(shown), picks);
        QCOMPARE(shown.label(8).caption(), feedback);
        // The table's invalid colour means that no text colour may be set at all. The colour
        // itself is compared only for rows in which an answer was given.
        QCOMPARE(shown.label(8).hasForeColor(), feedbackColour.isValid());
        if (feedbackColour.isValid())
            QCOMPARE(shown.label(8).foreColor(), feedbackColour);
        // The right column never changes colour, and the question stays as it is.
        for (int label = 1; label <= 3; ++label)
            QCOMPARE(shown.label(label).backColor(), Gray);
        QVERIFY(shown.label(7).visible());
        QCOMPARE(shown.label(7).backColor(), Black);
        QCOMPARE(shown.label(7).foreColor(), Gray);
        QVERIFY(shown.visible());
    }

    // Labels never take the focus: the first button keeps it through every click on them.
    void labelsTakeNoFocus() {
        Form1& shown = opened();
        QCOMPARE(shown.focusedControl(), &shown.command(1));
        // On Form1 both 4 with 1 and 5 with 3 are wrong pairs, so no label is hidden and each of
        // the five clicks lands on a label that shows.
        clickLabels(shown, {4, 1, 5, 3, 6});
        QCOMPARE(shown.focusedControl(), &shown.command(1));
        for (int label = 1; label <= 8; ++label)
            QCOMPARE(shown.label(label).widget()->focusPolicy(), Qt::NoFocus);
    }

    // A page change resets the page left; the feedback keeps its text colour.
    void aPageChangeResetsThePageLeft() {
        Form1& first = opened();
        // Leaves something behind for each part of the reset: 5 with 1 hides two labels and sets
        // the feedback, and the click on Label4 lights it.
        clickLabels(first, {5, 1, 4});
        testing::clickAt(first.command(3));
        const HistoryPage& second = ui::screen<Form2>();
        QCOMPARE(shownScreens(), QStringList{"Form2"});
        verifyReset(first);
        // LightGray is left over from the right match above. With an empty feedback text it cannot
        // be seen, and the next answer sets the colour anew.
        QCOMPARE(first.label(8).foreColor(), LightGray);
        QCOMPARE(first.label(7).foreColor(), Gray);

        // "Предыдущий вопрос." resets the second page and shows the first in its design state.
        clickLabels(second, {4});
        testing::clickAt(second.command(4));
        QCOMPARE(shownScreens(), QStringList{"Form1"});
        verifyReset(second);
        verifyReset(first);
    }

    // "Выход." resets nothing: the next entry shows the first page, and the second page comes
    // back as the user left it.
    void anExitKeepsThePage() {
        HistoryPage& second = reached(2);
        // 6 with 2 is right and hides both; 4 with 1 is wrong, drops the pick and replaces the
        // feedback. The state to be kept is therefore {2, 6} hidden, no label lit and a black
        // "Неверно!".
        clickLabels(second, {6, 2, 4, 1});
        const Numbers hidden = hiddenLabels(second);
        QCOMPARE(hidden, (Numbers{2, 6}));
        testing::clickAt(second.command(1));
        ZMS& zms = ui::screen<ZMS>();
        QCOMPARE(shownScreens(), QStringList{"ZMS"});
        QVERIFY(zms.desktopUnlocked());

        zms.command(35).click();
        Form1& first = ui::screen<Form1>();
        QCOMPARE(shownScreens(), QStringList{"Form1"});
        // Form1 was reset when Command3 left it for the second page, before the exit, so it is in
        // its design state here without any reset by "Выход.".
        verifyReset(first);
        testing::clickAt(first.command(3));
        QCOMPARE(shownScreens(), QStringList{"Form2"});
        QCOMPARE(hiddenLabels(second), hidden);
        QCOMPARE(second.label(8).caption(), QStringLiteral("Неверно!"));
        QCOMPARE(second.label(8).foreColor(), Black);
        QCOMPARE(pickColours(second), QStringLiteral("GGG"));

        // An exit from the first page keeps it too.
        testing::clickAt(second.command(4));
        clickLabels(first, {6});
        testing::clickAt(first.command(1));
        zms.command(35).click();
        // A reset at the exit would give "GGG". The light on Label6 shows that the pick outlived
        // the way through the main screen.
        QCOMPARE(pickColours(first), QStringLiteral("GGL"));
    }

    // The reference text from the second page leads back to the first page, not to the second,
    // which was reset on the way; the text stays as the user typed it.
    void theReferenceRoundTripFromTheSecondPage() {
        HistoryPage& second = reached(2);
        clickLabels(second, {5, 1});
        testing::clickAt(second.command(2));
        frmBiblioteka& reference = ui::screen<frmBiblioteka>();
        QCOMPARE(shownScreens(), QStringList{"frmBiblioteka"});
        verifyReset(second);
        QCOMPARE(reference.focusedControl(), &reference.text1());
        // The keys go to the window and not to the text box, so Qt's own focus handling decides
        // who receives them. This checks that the focus asserted above really takes the typing.
        QTest::keyClick(reference.window()->windowHandle(), '!');
        QTest::keyClick(reference.window()->windowHandle(), '!');
        const QString typed = reference.text1().text();
        QVERIFY(typed.contains(QStringLiteral("!!")));

        testing::clickAt(reference.command1());
        QCOMPARE(shownScreens(), QStringList{"Form1"});
        verifyReset(ui::screen<Form1>());
        // The text is opened a second time, now from the first page. Comparing it with the copy
        // taken before the return shows that neither leaving nor entering rewrites the text.
        testing::clickAt(ui::screen<Form1>().command(2));
        QCOMPARE(reference.text1().text(), typed);
    }

    // From the first page the reference text leads back to the first page, reset on the way.
    void theReferenceRoundTripFromTheFirstPage() {
        Form1& first = opened();
        // 4 with 3 is a right pair, so the page is left with two hidden labels, one of them lit,
        // and a feedback text for the reset to undo.
        clickLabels(first, {4, 3});
        testing::clickAt(first.command(2));
        QCOMPARE(shownScreens(), QStringList{"frmBiblioteka"});
        testing::clickAt(ui::screen<frmBiblioteka>().command1());
        QCOMPARE(shownScreens(), QStringList{"Form1"});
        verifyReset(first);
    }

    // The caption here is "Form3", while the question page named Form3 is captioned "Form4".
    // Captions therefore do not identify a screen, and the tests look screens up by name or type.
    void theReferenceText() {
        const frmBiblioteka& reference = ui::screen<frmBiblioteka>();
        QCOMPARE(reference.caption(), QStringLiteral("Form3"));
        QCOMPARE(reference.text1().text(),
                 QStringLiteral(
                     "В эпоху Протестанства появились три основных ветви протестантов - "
                     "кальвинисты, лютеране и англикане. Англиканская церковьв последствии стала "
                     "\r\nнациональной верой Великобритании. Лютеранство основал Мартин Лютер. Он "
                     "первым перевёл Библию на немецкий язык. кальвинизм основал Жан Кальвин. "
                     "\r\nОн считал труд неотъемлемой частью жизни любого человека.\r\nДля "
                     "борьбы с протестантами использовался большой орден иузеитов. Его основал "
                     "Игнатий Лойола.\r\n"));
        QVERIFY(reference.text1().multiLine());
        QCOMPARE(reference.text1().rect(), (ui::Rect{0, 0, 18975, 11175}));
        QCOMPARE(reference.text1().font(), (ui::FontSpec{"MS Reference Sans Serif", 21.75}));
        QCOMPARE(reference.text1().backColor(), Black);
        QCOMPARE(reference.text1().foreColor(), QColor(192, 192, 192));
        QCOMPARE(reference.command1().caption(), QStringLiteral("Продолжить тест"));
        QCOMPARE(reference.command1().rect(), (ui::Rect{0, 11160, 19200, 855}));
        QCOMPARE(reference.command1().font(), (ui::FontSpec{"MS Reference Sans Serif", 27.75}));
        QCOMPARE(reference.command1().backColor(), QColor(192, 192, 192));
        // The four lines show as four lines, with no empty ones between them.
        auto* editor = static_cast<QPlainTextEdit*>(reference.text1().widget());
        QCOMPARE(editor->frameShape(), QFrame::NoFrame);
        // The mask drops the vertical bits, so the comparison depends on the horizontal alignment
        // alone.
        QCOMPARE(editor->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        // Blocks are split at line breaks, not where a long line wraps. The text has four CR LF
        // pairs, the last at its very end, so there are four filled blocks and an empty fifth. If
        // CR and LF each broke the line, the count would be nine.
        QCOMPARE(editor->document()->blockCount(), 5);
    }

    // The first showing of each page focuses its first enabled button in tab order, and the
    // keyboard presses it.
    void theKeyboardPressesTheFirstButton_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focused");
        QTest::addColumn<QString>("then");
        for (const auto& [key, name] :
             {std::pair{Qt::Key_Return, "Enter"}, std::pair{Qt::Key_Space, "Space"}}) {
            // The key is cast to int because the column has that type; the test casts it back to
            // Qt::Key. Form3 starts at Command4, so there the same keys lead back to Form2 and not
            // to the main screen.
            QTest::addRow("Form1 %s", name) << 1 << int(key) << 1 << "ZMS";
            QTest::addRow("Form2 %s", name) << 2 << int(key) << 1 << "ZMS";
            QTest::addRow("Form3 %s", name) << 3 << int(key) << 4 << "Form2";
        }
    }
    void theKeyboardPressesTheFirstButton() {
        QFETCH(int, number);
        QFETCH(int, key);
        QFETCH(int, focused);
        QFETCH(QString, then);
        HistoryPage& shown = page(number);
        // The page is shown directly, without the click on the tile that would hide the main
        // screen. Left visible, the main screen would be a second name next to "Form2" in the last
        // check. No mouse click comes before the key, so the focus is the one the page chose
        // itself.
        testing::unlockedMainScreen().hide();
        shown.show();
        QCOMPARE(shown.focusedControl(), &shown.command(focused));
        // The window becomes active some time after show(), so the real keyboard focus is awaited,
        // while the page's own record of the focused control can be read at once.
        QTRY_VERIFY(shown.command(focused).hasFocus());
        QTest::keyClick(shown.window()->windowHandle(), Qt::Key(key));
        QCOMPARE(shownScreens(), QStringList{then});
    }

    // Tab runs over the enabled buttons only, in the page's order.
    void tabOrder_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<Numbers>("order");
        // The last number repeats the first to show that Tab wraps round. Command4 is absent here
        // and Command3 in the Form3 row, as these are the disabled buttons.
        QTest::newRow("Form1") << 1 << Numbers{1, 2, 3, 1};
        QTest::newRow("Form2") << 2 << Numbers{1, 2, 3, 4, 1};
        QTest::newRow("Form3") << 3 << Numbers{4, 2, 1, 4};
    }
    void tabOrder() {
        QFETCH(int, number);
        QFETCH(Numbers, order);
        HistoryPage& shown = page(number);
        shown.show();
        for (int step = 0; step < order.size(); ++step) {
            // Focus is checked before the key is pressed, so step 0 covers the start of the order.
            // The step number goes into the failure message because the same button can stand in
            // the list twice.
            QTRY_VERIFY2(shown.command(order.at(step)).hasFocus(),
                         qPrintable(QString::number(step)));
            QTest::keyClick(shown.window()->windowHandle(), Qt::Key_Tab);
        }
    }

    void theReferenceTextTakesTheKeysAtItsFirstShowing() {
        frmBiblioteka& reference = ui::screen<frmBiblioteka>();
        reference.show();
        QTRY_VERIFY(reference.text1().hasFocus());
        const QString design = reference.text1().text();
        // On the question pages Space and Enter press the focused button. Here both have to end up
        // in the text; if the button had the focus, the first key would leave for Form1. The
        // inserted characters open the text, so the caret starts at its beginning.
        QTest::keyClick(reference.window()->windowHandle(), Qt::Key_Space);
        QTest::keyClick(reference.window()->windowHandle(), Qt::Key_Return);
        QCOMPARE(shownScreens(), QStringList{"frmBiblioteka"});
        QVERIFY(reference.text1().text() != design);
        // Enter breaks the line as the box writes it: CR LF.
        QVERIFY(reference.text1().text().startsWith(QStringLiteral(" \r\n")));
    }

    // Form2, Form3 and the reference text are created when they are first reached.
    void pagesAreCreatedWhenFirstReached() {
        Form1& first = opened();
        // Asks the registry with exists() and not through ui::screen, which hands out the screen
        // itself and is the way the other tests first obtain one.
        QVERIFY(!ui::screens().exists<Form2>());
        QVERIFY(!ui::screens().exists<frmBiblioteka>());
        testing::clickAt(first.command(3));
        QVERIFY(ui::screens().exists<Form2>());
        QVERIFY(!ui::screens().exists<Form3>());
        testing::clickAt(ui::screen<Form2>().command(3));
        QVERIFY(ui::screens().exists<Form3>());
        QVERIFY(!ui::screens().exists<frmBiblioteka>());
        // The reference text is opened from the third page here, so its creation does not depend
        // on the page it is called from.
        testing::clickAt(ui::screen<Form3>().command(2));
        QCOMPARE(shownScreens(), QStringList{"frmBiblioteka"});
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included after it. It
// supplies the meta-object through which QtTest finds the slots.
ZEMLOR_TEST_MAIN(TestHistory)
#include "test_history.moc"
