#pragma once
#include "ui/command_button.h"
#include "ui/label.h"
#include "ui/screen.h"

#include <array>

// One page of the history matching test. The left column holds three items to pick (Label4 to
// Label6), the right column three items to match (Label1 to Label3): a click on a left item
// lights it, a click on a right item then tests whether the lit item is its partner. A right
// match removes both items and shows "Верно!", a wrong one clears the pick and shows
// "Неверно!". The buttons lead to the next and the previous page, to the reference text and
// back to the main screen. The three pages differ only in their design, which a table gives.
class HistoryPage : public ui::Screen {
public:
    struct Design;

    // Label1 to Label8: the right column (Label1 to Label3), the left column (Label4 to
    // Label6), the question (Label7) and the feedback (Label8).
    ui::Label& label(int number) const { return *m_labels.at(number); }
    // Command1 "Выход.", Command2 "Библиотека.", Command3 "Следующий вопрос.", Command4
    // "Предыдущий вопрос.".
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }

    // Handlers.
    void pickLabelClick(int number);
    void matchLabelClick(int number);
    void command1Click();
    void command2Click();
    void command3Click();
    void command4Click();

protected:
    explicit HistoryPage(const Design& design);

private:
    void buildLayout();
    // Hides this page, shows the next screen, then resets this page.
    void changePage(void (*showNext)());
    void resetPage();

    const Design& m_design;
    std::array<ui::Label*, 9> m_labels{};
    std::array<ui::CommandButton*, 5> m_commands{};
};

// The first page: the movements of the Reformation and their teachings.
class Form1 final : public HistoryPage {
public:
    Form1();
};

// The second page: the states and their religions.
class Form2 final : public HistoryPage {
public:
    Form2();
};

// The third page: the persons and their deeds.
class Form3 final : public HistoryPage {
public:
    Form3();
};
