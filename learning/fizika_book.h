#pragma once
#include "ui/command_button.h"
#include "ui/screen.h"
#include "ui/text_box.h"

// The physics book: one page of text, a button to the physics test and one back to the main
// screen. The text can be edited for the rest of the run; nothing restores it.
class FizikaBook : public ui::Screen {
public:
    FizikaBook();

    ui::TextBox& text1() const { return *m_text1; }
    ui::CommandButton& command1() const { return *m_command1; }
    ui::CommandButton& command2() const { return *m_command2; }

    // Handlers.
    void command1Click();
    void command2Click();

private:
    ui::TextBox* m_text1 = nullptr;
    ui::CommandButton* m_command1 = nullptr;
    ui::CommandButton* m_command2 = nullptr;
};
