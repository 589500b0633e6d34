#pragma once
#include "ui/control.h"

#include <QRect>
#include <functional>

namespace ui {

// A text label, also used as a button: plain text that wraps inside the label, an opaque back
// colour (or none), an optional exact fore colour, a click. It never takes the focus.
class Label : public Control {
public:
    enum class Align { Left, Centre, Right };

    Label(Container& parent, const QString& name, const Rect& rect,
          const QString& caption = QString());

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    Align alignment() const { return m_align; }
    void setAlignment(Align align);
    // BackStyle: an opaque label fills its rectangle with its back colour.
    bool opaque() const { return m_opaque; }
    void setOpaque(bool opaque);

    // A result label: a screen reader speaks each new caption once, wherever the focus is.
    void setSpokenResult(bool spoken) { m_spokenResult = spoken; }
    bool spokenResult() const { return m_spokenResult; }

    std::function<void()> onClick;

    // Where the caption's ink lies (or would lie, while the label is hidden) on the label, in
    // its pixels.
    QRect captionInk() const;

    // Clicks the label as a user would: only while it is shown and enabled.
    void click();

protected:
    void applyVisible() override;
    void applyColours() override;

private:
    friend class LabelWidget;
    void pushText();

    QString m_caption;
    Align m_align = Align::Left;
    bool m_opaque = true;
    bool m_spokenResult = false;
};

} // namespace ui
