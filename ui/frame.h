#pragma once
#include "ui/control.h"

namespace ui {

// A captioned container. Its controls are placed relative to it, and its Enabled and Visible act
// on everything inside it (their own flags stay as they were set).
class Frame : public Control, public Container {
public:
    Frame(Container& parent, const QString& name, const Rect& rect, const QString& caption);

    const QString& caption() const { return m_caption; }
    Screen& screen() override { return Control::screen(); }
    QWidget* childParent() const override { return widget(); }

private:
    QString m_caption;
};

} // namespace ui
