#pragma once
#include "learning/answer_key.h"
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/screen.h"
#include "ui/text_box.h"

#include <array>
#include <cstdint>
#include <vector>

// The physics test: seven questions on the physics book, six with four option buttons and one
// with eight check boxes. "Проверить" scores the answers by the answer key; "Закрыть программу"
// returns to the main screen and clears every answer and the score.
class FizikaTest : public ui::Screen {
public:
    FizikaTest();

    // Text1 to Text7 are the questions, Text8 the instructions.
    ui::TextBox& text(int number) const { return *m_texts.at(number); }
    // Frame1 to Frame7: the answers of question n.
    ui::Frame& frame(int number) const { return *m_frames.at(number); }
    // Option1 to Option24 and Check1 to Check8 by their number.
    ui::OptionButton& option(int number) const { return *m_options.at(number); }
    ui::CheckBox& check(int number) const { return *m_checks.at(number); }
    // Label1 to Label4; Label2 shows the score.
    ui::Label& label(int number) const { return *m_labels.at(number); }
    ui::CommandButton& command1() const { return *m_command1; }
    ui::CommandButton& command2() const { return *m_command2; }
    // The wallpaper target.
    ui::Image& image1() const { return *m_image1; }

    // Handlers.
    void command1Click();
    void command2Click();

private:
    void buildLayout();
    void addQuestion(int number, const QString& text, const ui::Rect& place);
    void addAnswerFrame(int question, const ui::Rect& place);
    void appendTabStops(std::vector<ui::Control*>& order, int question) const;

    std::array<ui::TextBox*, 9> m_texts{};
    std::array<ui::Frame*, 8> m_frames{};
    std::array<ui::OptionButton*, 25> m_options{};
    std::array<ui::CheckBox*, 9> m_checks{};
    std::array<ui::Label*, 5> m_labels{};
    ui::CommandButton* m_command1 = nullptr;
    ui::CommandButton* m_command2 = nullptr;
    ui::Image* m_image1 = nullptr;
    learning::AnswerKey m_answerKey;
    // The score of the last check; 0 on a fresh test.
    std::int16_t m_score = 0;
};
