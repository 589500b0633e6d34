#pragma once
#include "ui/caption.h"
#include "ui/control.h"

#include <QRect>

namespace ui {

// A captioned container. Its controls are placed relative to it, and its Enabled and Visible act
// on everything inside it (their own flags stay as they were set). It paints its whole
// rectangle in its back colour, an etched border from half the caption's height down, and the
// caption inside its top-left corner, over the border.
class Frame : public Control, public Container {
public:
    Frame(Container& parent, const QString& name, const Rect& rect, const QString& caption);

    const QString& caption() const { return m_caption; }
    Screen& screen() override { return Control::screen(); }
    QWidget* childParent() const override { return widget(); }

    // Where the border runs, in the frame's pixels: a line two pixels wide along the inside of
    // this rectangle.
    QRect borderRect() const;
    // Where the caption's text stands, in the frame's pixels (empty for no caption).
    QRect captionRect() const;
    // Where the caption's ink lies, in the frame's pixels.
    QRect captionInk() const;

private:
    friend class FrameWidget;
    CaptionLayout captionLayout() const;
    QString m_caption;
};

} // namespace ui
