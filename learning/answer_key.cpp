/*
 * Turns the answers chosen on a test screen into a whole-number score. While a screen builds its
 * layout, addAnswer makes each control in its frame, stores it in the screen's list and enters it
 * in the key. On a check, scoreCheck has the key read the controls' live state and writes the
 * total to the screen's score and label. The key keeps bare pointers, so the controls must outlive
 * every use of it.
 */
#include "learning/answer_key.h"

#include "ui/check_box.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/numbers.h"
#include "ui/option_button.h"

#include <stdexcept>

namespace learning {

AnswerKey& AnswerKey::add(const ui::OptionButton& option, Weight weight) {
    // Exactly one of the two pointers is set in each entry; score() tells the kinds apart by that.
    m_entries.push_back(Entry{&option, nullptr, weight});
    return *this;
}

AnswerKey& AnswerKey::add(const ui::CheckBox& box, Weight weight) {
    m_entries.push_back(Entry{nullptr, &box, weight});
    return *this;
}

int AnswerKey::score() const {
    int sum = 0;
    for (const Entry& entry : m_entries) {
        // A check box counts only at value 1; any other value is taken as not chosen.
        const bool chosen = entry.option ? entry.option->value() : entry.box->value() == 1;
        if (chosen)
            sum += static_cast<int>(entry.weight);
    }
    return sum;
}

void scoreCheck(const AnswerKey& key, std::int16_t& score, ui::Label& scoreLabel) {
    // The score is a 16-bit whole number: a sum beyond that range faults before anything is
    // written (a key of a few dozen listings stays far inside it).
    const int total = ui::halfEvenRounding(key.score());
    score = static_cast<std::int16_t>(total);
    scoreLabel.setCaption(ui::numberText(total));
}

namespace {

// The place of an answer's control in its screen's list, which its number must lie in.
template <class Control> Control*& slot(std::span<Control*> list, int number) {
    // The list's size is the first number refused: with 13 slots, 0 to 12 pass and 13 throws.
    if (number < 0 || static_cast<std::size_t>(number) >= list.size())
        throw std::out_of_range("an answer's number lies outside its screen's list");
    return list[static_cast<std::size_t>(number)];
}

} // namespace

ui::Control& addAnswer(ui::Frame& frame, AnswerKind kind, int number, const char* caption,
                       const ui::Rect& place, int weight, std::span<ui::OptionButton*> options,
                       std::span<ui::CheckBox*> checks, AnswerKey& key) {
    // Weight 0 also lands on Wrong here, without effect, since it gives no listings below.
    const AnswerKey::Weight listed =
        weight > 0 ? AnswerKey::Weight::Right : AnswerKey::Weight::Wrong;
    const int listings = weight < 0 ? -weight : weight;
    if (kind == AnswerKind::Option) {
        ui::OptionButton& option = frame.add<ui::OptionButton>(
            QStringLiteral("Option%1").arg(number), place, QString::fromUtf8(caption));
        slot(options, number) = &option;
        for (int listing = 0; listing < listings; ++listing)
            key.add(option, listed);
        return option;
    }
    ui::CheckBox& box = frame.add<ui::CheckBox>(QStringLiteral("Check%1").arg(number), place,
                                                QString::fromUtf8(caption));
    slot(checks, number) = &box;
    for (int listing = 0; listing < listings; ++listing)
        key.add(box, listed);
    return box;
}

} // namespace learning
