#pragma once
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/screen.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <array>

// The password settings: the access code (the caption of the hidden label lblParol), the
// password switch (Option1 "Включено" selected: waking the lock screen asks for the code) and
// the change of the code with its own keypad.
class ZemPar : public ui::Screen {
public:
    ZemPar();

    // Command1 to Command13 by their number: the back button, "Изменить пароль.", the digit keys
    // Command3 "1" to Command11 "9" and Command12 "0", and the save button Command13.
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }
    // Text1 (the current code), Text2 (the new code) and Text3 (the new code again).
    ui::TextBox& text(int number) const { return *m_texts.at(number); }
    // Check1 to Check3: a ticked box keeps the keypad out of the matching code box.
    ui::CheckBox& check(int number) const { return *m_checks.at(number); }
    ui::Frame& frame1() const { return *m_frame1; }
    ui::Frame& frame2() const { return *m_frame2; }
    ui::OptionButton& option1() const { return *m_option1; }
    ui::OptionButton& option2() const { return *m_option2; }
    ui::Label& lblParol() const { return *m_lblParol; }
    ui::Image& image1() const { return *m_image1; }
    ui::Timer& timer1() const { return *m_timer1; }

    // The placeholder of the code box TextN.
    static QString placeholder(int number);

    // Handlers.
    void command1Click();
    void command2Click();
    void digitKeyClick(int number);
    void command13Click();
    void timer1Tick();

private:
    void buildLayout();
    void connectHandlers();
    void setChangeShown(bool shown);

    std::array<ui::CommandButton*, 14> m_commands{};
    std::array<ui::TextBox*, 4> m_texts{};
    std::array<ui::CheckBox*, 4> m_checks{};
    ui::Frame* m_frame1 = nullptr;
    ui::Frame* m_frame2 = nullptr;
    ui::OptionButton* m_option2 = nullptr;
    ui::OptionButton* m_option1 = nullptr;
    ui::Label* m_lblParol = nullptr;
    ui::Image* m_image1 = nullptr;
    ui::Timer* m_timer1 = nullptr;
};
