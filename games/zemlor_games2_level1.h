#pragma once
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/option_button.h"
#include "ui/screen.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <array>

// The rocket game: a launcher at the bottom moves left and right under four enemies that sink
// slowly towards it. The laser fires straight up in bursts of three seconds and destroys the
// enemy above it; the magnetic rocket destroys the enemy chosen in the frame. An enemy whose
// column the launcher enters lowers its beam, which drains the energy while the launcher stays
// under it. All four destroyed wins; a live enemy at the launcher's height shows "GAME OVER",
// and play goes on. All state lives in the controls; six watcher timers keep it together.
class ZemlorGames2Level1 : public ui::Screen {
public:
    ZemlorGames2Level1();

    // Label1 LaserCharge, Label2 BurstClock (hidden), Label3 EnergyReserve.
    ui::Label& label(int number) const { return *m_labels.at(number); }
    // Command1 "Лазерная пушка", Command2 "Запуск магнитной ракеты", Command3 "<",
    // Command4 ">", Command5 "Выход".
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }
    ui::Frame& frame1() const { return *m_frame1; }
    // Option1 "Цель 1" to Option4 "Цель 4": the magnetic rocket's target.
    ui::OptionButton& option(int number) const { return *m_options.at(number); }
    // Text1 the win text, Text2 "GAME OVER".
    ui::TextBox& text(int number) const { return *m_texts.at(number); }
    // Image1 the background, Image2 the launcher, Image3 to Image6 the enemies 1 to 4.
    ui::Image& image(int number) const { return *m_images.at(number); }
    // Line1 the laser, Line2 to Line5 the beams of the enemies 1 to 4.
    ui::Line& line(int number) const { return *m_lines.at(number); }
    // Timer1 the burst clock, Timer3 the descent; Timer2 and Timer4 to Timer8 the watchers.
    ui::Timer& timer(int number) const { return *m_timers.at(number); }

    // Enemy k (1 to 4): its image and its beam.
    ui::Image& enemy(int k) const { return image(k + 2); }
    ui::Line& enemyBeam(int k) const { return line(k + 1); }

    // Handlers.
    void command1Click();
    void command2Click();
    void command3Click();
    void command4Click();
    void command5Click();
    void timer1Tick();
    void timer2Tick();
    void timer3Tick();
    void timer4Tick();
    void timer5Tick();
    void timer6Tick();
    void timer7Tick();
    void timer8Tick();

private:
    void buildLayout();
    void moveLauncher(double step);
    bool alive(int k) const { return enemy(k).visible(); }
    bool allEnemiesDestroyed() const;
    void returnToMainScreen();

    std::array<ui::Label*, 4> m_labels{};
    std::array<ui::CommandButton*, 6> m_commands{};
    ui::Frame* m_frame1 = nullptr;
    std::array<ui::OptionButton*, 5> m_options{};
    std::array<ui::TextBox*, 3> m_texts{};
    std::array<ui::Image*, 7> m_images{};
    std::array<ui::Line*, 6> m_lines{};
    std::array<ui::Timer*, 9> m_timers{};

    // The win has taken the player back to the main screen: it does so once in a run.
    bool m_winReturned = false;
};
