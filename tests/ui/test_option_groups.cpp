// The keyboard on the screens with option groups: the options of one frame (or of the screen
// itself) are one Tab stop, entered at the chosen answer, so that Tab and Shift+Tab walk past
// every question without changing an answer; the arrow keys move inside a group and choose.
#include "testing.h"

#include "games/zemlor_games2_level1.h"
#include "learning/biologia_test.h"
#include "learning/fizika_test.h"
#include "programs/zc.h"
#include "programs/zte.h"
#include "shell/zemlorp.h"
#include "shell/zempar.h"
#include "ui/check_box.h"
#include "ui/option_button.h"
#include "ui/screen.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

template <class T> ui::Screen& opened() {
    return testing::shown<T>();
}

// The biology test's window enlarged to show its whole layout, so that every answer takes a
// click.
template <> ui::Screen& opened<BiologiaTest>() {
    ui::Screen& test = testing::shown<BiologiaTest>();
    test.window()->resize(1265, 657);
    return test;
}

// One screen with option groups: how to open it, and one answer for each of its groups, never
// the option that Tab would enter an empty group at.
struct GroupScreen {
    const char* name;
    ui::Screen& (*open)();
    QStringList answers;
};

const std::vector<GroupScreen>& groupScreens() {
    static const std::vector<GroupScreen> table = {
        {"ZemPar", &opened<ZemPar>, {"Option2"}},
        {"ZemlorP", &opened<ZemlorP>, {"Option2", "Option5"}},
        {"ZTE", &opened<ZTE>, {"Option1"}},
        {"ZC", &opened<ZC>, {"Option2"}},
        {"FizikaTest",
         &opened<FizikaTest>,
         {"Option3", "Option6", "Option10", "Option14", "Option19", "Option23"}},
        {"BiologiaTest", &opened<BiologiaTest>, {"Option2", "Option7"}},
        {"ZemlorGames2Level1", &opened<ZemlorGames2Level1>, {"Option4"}},
    };
    return table;
}

const GroupScreen& groupScreen(const QString& name) {
    for (const GroupScreen& row : groupScreens()) {
        if (name == QLatin1String(row.name))
            return row;
    }
    qFatal("no such screen in the table");
}

ui::OptionButton& option(const ui::Screen& screen, const QString& name) {
    auto* found = dynamic_cast<ui::OptionButton*>(screen.control(name));
    if (!found)
        qFatal("no such option button");
    return *found;
}

// Every answer of a screen as a user sees it: the selected options and the ticked check boxes,
// in tab order, by caption.
QString answersShown(const ui::Screen& screen) {
    QStringList chosen;
    for (const ui::Control* control : screen.tabOrder()) {
        if (const auto* opt = dynamic_cast<const ui::OptionButton*>(control); opt && opt->value())
            chosen << opt->caption();
        if (const auto* box = dynamic_cast<const ui::CheckBox*>(control); box && box->value() == 1)
            chosen << box->caption();
    }
    return chosen.join(QStringLiteral(" | "));
}

// The option groups of a screen: the options of each container, in tab order.
std::vector<std::vector<ui::OptionButton*>> optionGroups(const ui::Screen& screen) {
    std::map<const ui::Container*, std::size_t> index;
    std::vector<std::vector<ui::OptionButton*>> groups;
    for (ui::Control* control : screen.tabOrder()) {
        auto* opt = dynamic_cast<ui::OptionButton*>(control);
        if (!opt)
            continue;
        const auto [at, added] = index.emplace(&opt->parent(), groups.size());
        if (added)
            groups.emplace_back();
        groups[at->second].push_back(opt);
    }
    return groups;
}

// A key pressed on the screen's focused control (Shift+Tab with its Shift).
void press(const ui::Screen& screen, Qt::Key key) {
    QWidget* target = screen.window()->focusWidget();
    if (!target)
        target = screen.window();
    if (key == Qt::Key_Backtab)
        QTest::keyClick(target, key, Qt::ShiftModifier);
    else
        QTest::keyClick(target, key);
}

// One row per screen of the table, or two (Tab and Shift+Tab) with the column "forward".
void addScreenRows(bool bothDirections) {
    QTest::addColumn<QString>("screen");
    if (bothDirections)
        QTest::addColumn<bool>("forward");
    for (const GroupScreen& row : groupScreens()) {
        const QString name = QString::fromLatin1(row.name);
        if (!bothDirections) {
            QTest::addRow("%s", row.name) << name;
            continue;
        }
        QTest::addRow("%s, Tab", row.name) << name << true;
        QTest::addRow("%s, Shift+Tab", row.name) << name << false;
    }
}

} // namespace

class TestOptionGroups : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    // With every question answered, two rounds of Tab (or Shift+Tab) over the whole screen change
    // no answer, and the focus reaches each group at its chosen answer and at no other option.
    void tabWalksChangeNoAnswer_data() { addScreenRows(true); }
    void tabWalksChangeNoAnswer() {
        QFETCH(QString, screen);
        QFETCH(bool, forward);
        const GroupScreen& row = groupScreen(screen);
        ui::Screen& shown = row.open();
        for (const QString& answer : row.answers)
            testing::clickAt(option(shown, answer));
        const QString chosen = answersShown(shown);
        QVERIFY(!chosen.isEmpty());

        QStringList reached;
        const int presses = 2 * static_cast<int>(shown.tabOrder().size());
        for (int step = 1; step <= presses; ++step) {
            press(shown, forward ? Qt::Key_Tab : Qt::Key_Backtab);
            QCOMPARE(answersShown(shown), chosen);
            const ui::Control* focused = shown.focusedControl();
            QVERIFY(focused);
            if (const auto* opt = dynamic_cast<const ui::OptionButton*>(focused)) {
                QVERIFY2(opt->value(), qPrintable(opt->name()));
                reached << opt->name();
            }
        }
        for (const QString& answer : row.answers)
            QVERIFY2(reached.contains(answer), qPrintable(answer));
    }

    // A group that has no answer yet is entered at its first option in tab order, from either
    // side, and the focus chooses that option.
    void aGroupWithNoAnswerIsEnteredAtItsFirstOption_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("caption");
        // Both sides, but for the personalization screen: walking back onto the slide-show
        // switch passes the wallpaper group first, whose choice switches the slide show off.
        const struct {
            const char* screen;
            const char* first;
            const char* caption;
            std::initializer_list<bool> directions;
        } rows[] = {
            {"ZemlorP", "Option1", "Включить", {true}},
            {"ZemlorP", "Option3", "1", {false}},
            {"ZTE", "Option2", "Строчные", {true, false}},
            {"ZC", "Option1", "1", {true, false}},
            {"FizikaTest", "Option12", "А.Стивен Хокинг.", {true, false}},
            {"BiologiaTest", "Option1", "Животные", {true, false}},
            {"ZemlorGames2Level1", "Option1", "Цель 1", {true, false}},
        };
        for (const auto& row : rows) {
            for (const bool forward : row.directions) {
                QTest::addRow("%s, %s, %s", row.screen, row.first, forward ? "Tab" : "Shift+Tab")
                    << QString::fromLatin1(row.screen) << forward << QString::fromLatin1(row.first)
                    << QString::fromUtf8(row.caption);
            }
        }
    }
    void aGroupWithNoAnswerIsEnteredAtItsFirstOption() {
        QFETCH(QString, screen);
        QFETCH(bool, forward);
        QFETCH(QString, first);
        QFETCH(QString, caption);
        ui::Screen& shown = groupScreen(screen).open();
        const ui::OptionButton& expected = option(shown, first);
        QCOMPARE(expected.caption(), caption);
        std::vector<ui::OptionButton*> group;
        for (const auto& candidate : optionGroups(shown)) {
            if (std::find(candidate.begin(), candidate.end(), &expected) != candidate.end())
                group = candidate;
        }
        for (const ui::OptionButton* opt : group)
            QVERIFY(!opt->value());

        const int presses = static_cast<int>(shown.tabOrder().size());
        const ui::Control* focused = nullptr;
        for (int step = 0; step < presses; ++step) {
            press(shown, forward ? Qt::Key_Tab : Qt::Key_Backtab);
            focused = shown.focusedControl();
            if (std::find(group.begin(), group.end(), focused) != group.end())
                break;
        }
        QCOMPARE(focused, &expected);
        for (const ui::OptionButton* opt : group)
            QCOMPARE(opt->value(), opt == &expected);
    }

    // A click on an option chooses it and takes the focus; from there the arrow keys go round the
    // group in tab order (Down and Right forwards, Up and Left backwards), never leave it, and
    // choose every option they reach.
    void arrowKeysMoveInsideTheGroupAndChoose_data() { addScreenRows(false); }
    void arrowKeysMoveInsideTheGroupAndChoose() {
        QFETCH(QString, screen);
        ui::Screen& shown = groupScreen(screen).open();
        for (const auto& group : optionGroups(shown)) {
            QVERIFY(group.size() >= 2);
            testing::clickAt(*group.front());
            QCOMPARE(shown.focusedControl(), group.front());
            QVERIFY(group.front()->value());
            const std::size_t count = group.size();
            std::size_t at = 0;
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
                const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
                for (std::size_t step = 0; step < count; ++step) {
                    press(shown, key);
                    at = forward ? (at + 1) % count : (at + count - 1) % count;
                    QCOMPARE(shown.focusedControl(), group[at]);
                    for (std::size_t other = 0; other < count; ++other)
                        QCOMPARE(group[other]->value(), other == at);
                }
            }
        }
    }
};

ZEMLOR_TEST_MAIN(TestOptionGroups)
#include "test_option_groups.moc"
