#pragma once
#include "ui/command_button.h"
#include "ui/screen.h"
#include "ui/text_box.h"

// The reference text of the history test: the persons and movements of the Reformation that
// its pages ask about. The text can be edited for the rest of the run and is never reset;
// "Продолжить тест" always leads to the first page.
class frmBiblioteka : public ui::Screen {
public:
    frmBiblioteka();

    ui::TextBox& text1() const { return *m_text1; }
    ui::CommandButton& command1() const { return *m_command1; }

    // Handlers.
    void command1Click();

private:
    ui::TextBox* m_text1 = nullptr;
    ui::CommandButton* m_command1 = nullptr;
};
