#pragma once
#include "learning/answer_key.h"
#include "ui/check_box.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/screen.h"
#include "ui/text_box.h"

#include <array>
#include <cstdint>

// The biology test: ten questions in a small window of its own, the first two answered with
// option buttons, the other eight with check boxes. Two labels act as buttons: "Проверить."
// scores the answers by the answer key, "Закрыть программу" returns to the main screen and
// keeps every answer and the score for the next visit.
class BiologiaTest : public ui::Screen {
public:
    BiologiaTest();

    // The instructions.
    ui::TextBox& text1() const { return *m_text1; }
    // Label1 to Label5: the score line (Label2 shows the score) and the two label buttons.
    ui::Label& label(int number) const { return *m_labels.at(number); }
    // Frame1 to Frame10: question n with its answers.
    ui::Frame& frame(int number) const { return *m_frames.at(number); }
    // Option1 to Option12 (there is no Option9) and Check1 to Check59 (no Check55).
    ui::OptionButton& option(int number) const { return *m_options.at(number); }
    ui::CheckBox& check(int number) const { return *m_checks.at(number); }

    // The score of the last check; 0 until the first one. Only the check changes it.
    std::int16_t score() const { return m_score; }

    // Handlers.
    void label4Click();
    void label5Click();
    // This is the one window with a close box: closing it leaves the test as its own back
    // button does, so the main screen comes back and nothing is lost.
    void windowCloseRequested() override;

private:
    void buildLayout();

    ui::TextBox* m_text1 = nullptr;
    std::array<ui::Label*, 6> m_labels{};
    std::array<ui::Frame*, 11> m_frames{};
    std::array<ui::OptionButton*, 13> m_options{};
    std::array<ui::CheckBox*, 60> m_checks{};
    learning::AnswerKey m_answerKey;
    std::int16_t m_score = 0;
};
