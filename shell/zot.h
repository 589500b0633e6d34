#pragma once
#include "ui/command_button.h"
#include "ui/image.h"
#include "ui/screen.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <array>

// The off timer: a count of seconds typed into Text1; "Пуск" counts it down once a second on the
// main screen's off-timer display, and the program ends when the count lands on 0.
class ZOT : public ui::Screen {
public:
    ZOT();

    // Command1 "Пуск", Command2 "Стоп", Command3 "Закрыть программу".
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }
    ui::TextBox& text1() const { return *m_text1; }
    ui::Image& image1() const { return *m_image1; }
    ui::Timer& timer1() const { return *m_timer1; }

    // Handlers.
    void command1Click();
    void command2Click();
    void command3Click();
    void timer1Tick();

private:
    std::array<ui::CommandButton*, 4> m_commands{};
    ui::TextBox* m_text1 = nullptr;
    ui::Image* m_image1 = nullptr;
    ui::Timer* m_timer1 = nullptr;
};
