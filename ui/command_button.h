#pragma once
#include "ui/control.h"
#include "ui/picture.h"

#include <functional>

namespace ui {

// A push button in graphical style: its back colour and optional picture are drawn, the caption
// is centred and wraps, a disabled button looks greyed. A click, Space or Enter presses it.
class CommandButton : public Control {
public:
    CommandButton(Container& parent, const QString& name, const Rect& rect,
                  const QString& caption = QString());

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& picture);

    std::function<void()> onClick;

    // Where the caption's ink lies on the button, in its pixels.
    QRect captionInk() const;

    // Presses the button as a user would: only while it is shown and enabled.
    void click();

protected:
    void applyColours() override;

private:
    friend class ButtonWidget;
    QString m_caption;
    Picture m_picture;
};

} // namespace ui
