#include "ui/frame.h"

#include <QGroupBox>

namespace ui {

Frame::Frame(Container& parent, const QString& name, const Rect& rect, const QString& caption)
    : Control(parent, name, rect, new QGroupBox(parent.childParent()), Kind::Windowed),
      m_caption(caption) {
    auto* box = static_cast<QGroupBox*>(widget());
    box->setTitle(literalCaption(caption));
    box->setFocusPolicy(Qt::NoFocus);
    box->setFlat(false);
    applyColours();
}

} // namespace ui
