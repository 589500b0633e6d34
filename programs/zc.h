#pragma once
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/screen.h"
#include "ui/text_box.h"

#include <array>
#include <utility>

// The calculator: two operands typed with the keypad (into operand 2 while Option2 is selected,
// otherwise into operand 1) or with the keyboard, five operators that compute afresh from both
// operand texts, and the result label. The screen keeps no number of its own.
class ZC : public ui::Screen {
public:
    ZC();

    ui::TextBox& text1() const { return *m_text1; }
    ui::TextBox& text2() const { return *m_text2; }
    ui::Label& label1() const { return *m_label1; }
    // Command1 to Command18 by their number.
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }
    ui::Frame& frame1() const { return *m_frame1; }
    ui::OptionButton& option1() const { return *m_option1; }
    ui::OptionButton& option2() const { return *m_option2; }
    ui::Image& image1() const { return *m_image1; }

    // Handlers.
    void inputKeyClick(int number); // Command7 to Command17
    void command2Click();
    void command3Click();
    void command4Click();
    void command5Click();
    void command6Click();
    void command18Click();
    void command1Click();

private:
    void buildLayout();
    void connectHandlers();
    // Both operands as numbers, operand 1 first in the pair; operand 2 is read first.
    std::pair<double, double> operands() const;

    ui::TextBox* m_text1 = nullptr;
    ui::TextBox* m_text2 = nullptr;
    ui::Label* m_label1 = nullptr;
    std::array<ui::CommandButton*, 19> m_commands{};
    ui::Frame* m_frame1 = nullptr;
    ui::OptionButton* m_option1 = nullptr;
    ui::OptionButton* m_option2 = nullptr;
    ui::Image* m_image1 = nullptr;
};
