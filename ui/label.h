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
};

} // namespace ui
