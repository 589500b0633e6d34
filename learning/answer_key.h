#pragma once
#include "ui/twips.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ui {
class CheckBox;
class Control;
class Frame;
class Label;
class OptionButton;
} // namespace ui

namespace learning {

// A test screen's answer key: a list of weighted answer controls. A control may be listed more
// than once, and each listing counts on its own; a control that is not listed is unscored.
class AnswerKey {
public:
    enum class Weight { Right = 1, Wrong = -1 };

    AnswerKey& add(const ui::OptionButton& option, Weight weight);
    AnswerKey& add(const ui::CheckBox& box, Weight weight);

    // The sum of the weights of the listings whose control is chosen now: a selected option
    // button, a ticked check box.
    int score() const;

private:
    struct Entry {
        const ui::OptionButton* option;
        const ui::CheckBox* box;
        Weight weight;
    };
    std::vector<Entry> m_entries;
};

// The check reaction of the test screens: the score of the answers chosen now, kept in the
// screen's score and written into its score label as a whole number. The answers stay as they
// are, so a second press with the same answers shows the same score.
void scoreCheck(const AnswerKey& key, std::int16_t& score, ui::Label& scoreLabel);

// The two kinds of answer of the test screens' tables of answers.
enum class AnswerKind { Option, Check };

// Makes one answer of a test screen's table in its question's frame: "OptionN" or "CheckN" by
// its kind, numbered as the design numbers it, kept at its number in the screen's list of its
// kind, and listed in the answer key by its weight: a listing of +1 or -1 for each unit of the
// weight (-3 stands for three listings of -1), none for an unscored answer of weight 0.
ui::Control& addAnswer(ui::Frame& frame, AnswerKind kind, int number, const char* caption,
                       const ui::Rect& place, int weight, std::span<ui::OptionButton*> options,
                       std::span<ui::CheckBox*> checks, AnswerKey& key);

} // namespace learning
