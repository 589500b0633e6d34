#pragma once
#include "ui/control.h"

#include <functional>
#include <vector>

namespace ui {

// An option button. The option buttons with one parent (a frame, or the screen itself) form a
// group with at most one selected. Selecting one (by a click, by the keyboard focus, or from
// code) clears the others and runs its onClick at once, inside the caller; selecting the one
// that is selected already changes nothing. Clearing one from code clears it and runs nothing.
// FocusSelect: an option that is not selected and receives the focus from the user (Tab, arrow
// keys) or from a first showing of its screen becomes selected.
//
// The keyboard treats a group as one Tab stop: Tab enters it at its selected option, or at its
// first option in tab order while none is selected, and the next Tab leaves it; the arrow keys
// move the focus from option to option inside it, in tab order and going round.
class OptionButton : public Control {
public:
    OptionButton(Container& parent, const QString& name, const Rect& rect, const QString& caption,
                 bool value = false);

    const QString& caption() const { return m_caption; }
    bool value() const { return m_value; }
    void setValue(bool value);

    std::function<void()> onClick;

    // Where the caption's ink lies on the control, in its pixels.
    QRect captionInk() const;

    // Clicks the option as a user would: only while it is shown and enabled.
    void click();

    // True when both options lie in one container, and so in one group.
    bool sameGroup(const OptionButton& other) const { return &parent() == &other.parent(); }
    // The group's options that the screen's tab order holds, in that order.
    std::vector<OptionButton*> tabGroup() const;
    // Where Tab enters the group: its selected option, or while none is selected its first option
    // in tab order that can take the focus; nullptr when Tab passes the group by (the selected
    // option cannot take the focus, or no option can).
    OptionButton* tabStop() const;

protected:
    void applyColours() override;
    void focusSelectOnFirstShowing() override;

private:
    friend class OptionWidget;
    void select();
    void userSelect();
    void show(bool value);

    QString m_caption;
    bool m_value = false;
};

} // namespace ui
