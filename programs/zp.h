#pragma once
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/picture_box.h"
#include "ui/screen.h"
#include "ui/text_box.h"

#include <array>

// The bar chart: four whole-number values and their four names, typed or pasted from the
// clipboard into the boxes that the eight check boxes choose. "Вычислить" draws one bar per
// value on a scale from 0 at the bottom to the values' sum at the top, prints each value's share
// in per cent on its bar and writes the names under the bars. The values live only in their
// boxes; the chart only in the picture box.
class ZP : public ui::Screen {
public:
    ZP();

    // Text1 to Text4: the values 1 to 4; Text5 to Text8: their names.
    ui::TextBox& text(int number) const { return *m_texts.at(number); }
    ui::PictureBox& picture1() const { return *m_picture1; }
    // Label1 to Label4: the names under the bars.
    ui::Label& label(int number) const { return *m_labels.at(number); }
    ui::CommandButton& command1() const { return *m_command1; }
    ui::CommandButton& command2() const { return *m_command2; }
    ui::CommandButton& command3() const { return *m_command3; }
    ui::Frame& frame1() const { return *m_frame1; }
    // Check1 to Check8: the boxes that "Вставить" fills.
    ui::CheckBox& check(int number) const { return *m_checks.at(number); }
    ui::Image& image1() const { return *m_image1; }

    // Handlers.
    void command1Click();
    void command2Click();
    void command3Click();

private:
    void buildLayout();

    std::array<ui::TextBox*, 9> m_texts{};
    ui::PictureBox* m_picture1 = nullptr;
    std::array<ui::Label*, 5> m_labels{};
    ui::CommandButton* m_command1 = nullptr;
    ui::CommandButton* m_command2 = nullptr;
    ui::Frame* m_frame1 = nullptr;
    std::array<ui::CheckBox*, 9> m_checks{};
    ui::CommandButton* m_command3 = nullptr;
    ui::Image* m_image1 = nullptr;
};
