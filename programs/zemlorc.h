#pragma once
#include "ui/command_button.h"
#include "ui/image.h"
#include "ui/screen.h"
#include "ui/text_box.h"

#include <array>
#include <optional>

// The calendar: a year typed into Text2; "Показать" puts the sheet of 2011 or of 2012 from the
// hidden holders Image2(0) and Image2(1) into the display Image1, or empties it for any other
// year. A fixed window of 19200 x 12000 twips at the display's top left.
class ZemlorC : public ui::Screen {
public:
    ZemlorC();

    ui::TextBox& text1() const { return *m_text1; }
    ui::TextBox& text2() const { return *m_text2; }
    // Command1 "Показать", Command2 the way back.
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }
    const ui::ImageGroup& image2() const { return m_image2; }
    ui::Image& image1() const { return *m_image1; }

    // The sheet the last "Показать" chose: 0 for 2011, 1 for 2012, any other value for none;
    // no value for a year too far off for the index to hold.
    std::optional<int> yearIndex() const { return m_yearIndex; }

    // Handlers.
    void command1Click();
    void command2Click();

private:
    void buildLayout();

    ui::TextBox* m_text1 = nullptr;
    ui::TextBox* m_text2 = nullptr;
    std::array<ui::CommandButton*, 3> m_commands{};
    ui::ImageGroup m_image2;
    ui::Image* m_image1 = nullptr;
    std::optional<int> m_yearIndex = 0;
};
