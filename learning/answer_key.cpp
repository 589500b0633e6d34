#include "learning/answer_key.h"

#include "ui/check_box.h"
#include "ui/label.h"
#include "ui/numbers.h"
#include "ui/option_button.h"

namespace learning {

AnswerKey& AnswerKey::add(const ui::OptionButton& option, Weight weight) {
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

} // namespace learning
