#pragma once
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/option_button.h"
#include "ui/screen.h"
#include "ui/timer.h"

#include <array>

// The personalization screen: the wallpaper choice (Option3 to Option9 for wallpapers 1 to 7),
// the slide-show switch (Option1 "Включить", Option2 "Выключить") and the two layouts of the
// main screen (Command1 the simplified one, Command3 the normal one, with the clock-line
// watcher Timer1).
//
// Other screens (the album pages) select the options from code: setValue(true) runs the
// option's reaction at once, inside the caller.
class ZemlorP : public ui::Screen {
public:
    ZemlorP();

    ui::CommandButton& command1() const { return *m_command1; }
    ui::CommandButton& command2() const { return *m_command2; }
    ui::CommandButton& command3() const { return *m_command3; }
    ui::Frame& frame1() const { return *m_frame1; }
    ui::Frame& frame2() const { return *m_frame2; }
    // Option1 to Option9 by their number.
    ui::OptionButton& option(int number) const { return *m_options.at(number); }
    ui::OptionButton& option1() const { return option(1); }
    ui::OptionButton& option2() const { return option(2); }
    ui::OptionButton& option3() const { return option(3); }
    ui::OptionButton& option4() const { return option(4); }
    ui::OptionButton& option5() const { return option(5); }
    ui::OptionButton& option6() const { return option(6); }
    ui::OptionButton& option7() const { return option(7); }
    ui::OptionButton& option8() const { return option(8); }
    ui::OptionButton& option9() const { return option(9); }
    ui::Image& image1() const { return *m_image1; }
    ui::Timer& timer1() const { return *m_timer1; }

    // The option of wallpaper n (1 to 7) is Option(n + 2).
    static constexpr int FirstWallpaperOption = 3;
    static constexpr int LastWallpaperOption = 9;

    // Handlers.
    void option1Click();
    void option2Click();
    // Option3 to Option9: wallpaper (number - 2).
    void wallpaperOptionClick(int number);
    void command2Click();
    void command1Click();
    void command3Click();
    void timer1Tick();

private:
    void connectHandlers();

    ui::CommandButton* m_command1 = nullptr;
    ui::CommandButton* m_command2 = nullptr;
    ui::CommandButton* m_command3 = nullptr;
    ui::Frame* m_frame1 = nullptr;
    ui::Frame* m_frame2 = nullptr;
    std::array<ui::OptionButton*, 10> m_options{};
    ui::Image* m_image1 = nullptr;
    ui::Timer* m_timer1 = nullptr;
};
