#pragma once
#include "ui/command_button.h"
#include "ui/image.h"
#include "ui/screen.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <array>
#include <span>

// The table of characters: 21 keys that append characters the keyboard does not offer to the
// one-line box Text1, "Вырезать" that moves the whole text to the system clipboard, and a
// background that its watcher Timer1 keeps equal to the main screen's.
class ZTOC : public ui::Screen {
public:
    // One key of the row: a fixed key whose caption is its character, which it always appends.
    struct Key {
        int number; // CommandN
        double left;
        const char16_t* character;
    };
    // The 21 keys from the left, all at Top 1800.
    static std::span<const Key> keys();

    ZTOC();

    ui::TextBox& text1() const { return *m_text1; }
    // Command1 to Command23 by their number: the keys, Command19 "Вырезать" and Command20, the
    // way back.
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }
    ui::Image& image1() const { return *m_image1; }
    ui::Timer& timer1() const { return *m_timer1; }

    // Handlers.
    void fixedKeyClick(const Key& key);
    void command19Click();
    void command20Click();
    void timer1Tick();

private:
    void buildLayout();
    void connectHandlers();

    ui::TextBox* m_text1 = nullptr;
    std::array<ui::CommandButton*, 24> m_commands{};
    ui::Image* m_image1 = nullptr;
    ui::Timer* m_timer1 = nullptr;
};
