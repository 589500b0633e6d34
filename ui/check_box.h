#pragma once
#include "ui/control.h"

#include <functional>

namespace ui {

// A check box: Value 0 clear, 1 ticked. A user's click toggles it and then runs onClick.
class CheckBox : public Control {
public:
    CheckBox(Container& parent, const QString& name, const Rect& rect, const QString& caption,
             int value = 0);

    const QString& caption() const { return m_caption; }
    int value() const { return m_value; }
    // Sets the value from code; no reaction runs.
    void setValue(int value);

    std::function<void()> onClick;

    // Where the caption's ink lies on the control, in its pixels.
    QRect captionInk() const;

    // Clicks the box as a user would: only while it is shown and enabled.
    void click();

protected:
    void applyColours() override;

private:
    void userToggled(bool ticked);

    QString m_caption;
    int m_value = 0;
};

} // namespace ui
