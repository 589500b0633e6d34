#pragma once
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/screen.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <array>

// The application limits: a window of the time since the start ("C:" hours and minutes to
// "До:" hours and minutes) and four check boxes, each over a group of launcher tiles of the
// main screen. The rule keeps a ticked group's tiles disabled while both the hours and the
// minutes of the clock lie strictly inside the window.
class ZLA : public ui::Screen {
public:
    ZLA();

    // Text1, Text2: hours and minutes of "C:"; Text3, Text4: hours and minutes of "До:".
    ui::TextBox& text(int number) const { return *m_texts.at(number); }
    // Check1 "Zemlor Games 1" to Check4 "Zemlor Fizika Book".
    ui::CheckBox& check(int number) const { return *m_checks.at(number); }
    ui::Frame& frame(int number) const { return *m_frames.at(number); }
    ui::Label& label(int number) const { return *m_labels.at(number); }
    ui::CommandButton& command1() const { return *m_command1; }
    ui::Image& image1() const { return *m_image1; }
    ui::Timer& timer1() const { return *m_timer1; }

    // Applies the limits once to the governed tiles of the main screen: a tile is enabled
    // exactly while the desktop is unlocked and its group is not blocked.
    void applyAppLimitRule();

    // Handlers.
    void command1Click();
    void timer1Tick();

private:
    void buildLayout();
    // The last text read from a window box or a clock label, and the number it gave.
    struct Reading {
        QString text;
        double value = 0;
    };
    // The number a window box holds, read again only when its text changed.
    double boxValue(int number);
    // The same for the hours and the minutes of the main screen's clock.
    static double clockValue(Reading& reading, const QString& caption);

    std::array<ui::TextBox*, 5> m_texts{};
    std::array<ui::CheckBox*, 5> m_checks{};
    std::array<ui::Frame*, 4> m_frames{};
    std::array<ui::Label*, 3> m_labels{};
    std::array<Reading, 5> m_readings{};
    Reading m_hours;
    Reading m_minutes;
    ui::CommandButton* m_command1 = nullptr;
    ui::Image* m_image1 = nullptr;
    ui::Timer* m_timer1 = nullptr;
};
