#pragma once
#include "ui/command_button.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/screen.h"
#include "ui/text_box.h"

#include <array>

// The time adder: two times typed as hours, minutes and seconds (Text1 to Text3, Text4 to
// Text6); "Сложить" writes their sum with one pass of carries into Text7 to Text9. The screen
// keeps no number of its own: every press reads the boxes afresh.
class ZTA : public ui::Screen {
public:
    ZTA();

    // Text1 to Text9 by their number.
    ui::TextBox& text(int number) const { return *m_texts.at(number); }
    // Label1 to Label8 by their number.
    ui::Label& label(int number) const { return *m_labels.at(number); }
    // Command1 "Сложить", Command2 the way back.
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }
    ui::Image& image1() const { return *m_image1; }

    // Handlers.
    void command1Click();
    void command2Click();

private:
    void buildLayout();

    std::array<ui::TextBox*, 10> m_texts{};
    std::array<ui::Label*, 9> m_labels{};
    std::array<ui::CommandButton*, 3> m_commands{};
    ui::Image* m_image1 = nullptr;
};
