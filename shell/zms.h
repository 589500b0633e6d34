#pragma once
#include "ui/command_button.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/screen.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <array>

// The main screen: the login keypad, the launcher tiles, the lock screen, the time since the
// start, the wallpaper and the task-bar labels.
class ZMS : public ui::Screen {
public:
    ZMS();

    // Command1 to Command37 by their number.
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }
    ui::TextBox& text1() const { return *m_text1; }
    // Label1 to Label7 by their number; Label01 and Label02 below.
    ui::Label& label(int number) const { return *m_labels.at(number); }
    ui::Label& label01() const { return *m_label01; }
    ui::Label& label02() const { return *m_label02; }
    ui::Image& image2() const { return *m_image2; }
    const ui::ImageGroup& image1() const { return m_image1; }
    ui::Timer& timer1() const { return *m_timer1; }
    ui::Timer& timer2() const { return *m_timer2; }
    ui::Timer& timer3() const { return *m_timer3; }

    // True while a right code has opened the desktop (see the login and the wake).
    bool desktopUnlocked() const { return m_desktopUnlocked; }

    // The design place and size of Command1 to Command37, and of the two task-bar labels: where
    // the simplified layout puts them back.
    static ui::Rect commandDesignRect(int number);
    static constexpr ui::Rect Label01Design{0, 10440, 735, 615};
    static constexpr ui::Rect Label02Design{720, 10440, 735, 615};

    // The 25 desktop buttons: the shutdown button, the 23 tiles and the lock button.
    static constexpr std::array<int, 25> DesktopButtons{
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 32, 33, 34, 35, 37};
    // The 23 launcher tiles.
    static constexpr std::array<int, 23> LauncherTiles{
        2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 33, 34, 35, 37};

    // Handlers.
    void digitKeyClick(int number);
    void command21Click();
    void command32Click();
    void command36Click();
    void tileClick(int number);
    void command1Click();
    void label02Click();
    void timer1Tick();
    void timer2Tick();
    void timer3Tick();

    // Label1, Label2, Label3 and their colons Label5, Label6: the clock as five labels.
    void setDigitClockShown(bool shown);

private:
    void buildLayout();
    void connectHandlers();
    void setDesktopEnabled(bool enabled);
    void setDesktopShown(bool shown);
    void setLoginPanelShown(bool shown);

    std::array<ui::CommandButton*, 38> m_commands{};
    std::array<ui::Label*, 8> m_labels{};
    ui::Label* m_label01 = nullptr;
    ui::Label* m_label02 = nullptr;
    ui::TextBox* m_text1 = nullptr;
    ui::Image* m_image2 = nullptr;
    ui::ImageGroup m_image1;
    ui::Timer* m_timer1 = nullptr;
    ui::Timer* m_timer2 = nullptr;
    ui::Timer* m_timer3 = nullptr;
    bool m_desktopUnlocked = false;
    // The next entry of the wallpaper pictures that the slide show shows.
    int m_slideIndex = 0;
};
