#include "ui/command_button.h"

#include "ui/activity.h"
#include "ui/caption.h"
#include "ui/palette.h"
#include "ui/program.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

namespace ui {

// The widget of a CommandButton: a QPushButton (so that screen readers see a button with its
// caption and state) that paints itself in the graphical style. The caption is never given to
// QAbstractButton::setText, which would turn an "&" into a shortcut.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(CommandButton& owner, QWidget* parent) : QPushButton(parent), m_owner(owner) {
        setAutoDefault(false);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // The paint covers every pixel with the back colour: nothing behind needs painting, and a
    // new wallpaper behind the tile needs no repaint of the tile. (The style's polish clears
    // the flag, so it is set once the style is done.)
    bool event(QEvent* event) override {
        const bool handled = QPushButton::event(event);
        if (event->type() == QEvent::Polish)
            setAttribute(Qt::WA_OpaquePaintEvent);
        return handled;
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (!event->isAutoRepeat())
                click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = rect();
        const bool down = isDown();
        painter.fillRect(area, m_owner.backColor());

        // A raised bevel, sunken while pressed.
        const QColor light = down ? palette::DarkGray : palette::White;
        const QColor dark = down ? palette::White : palette::DarkGray;
        painter.setPen(light);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());

        const bool active = isEnabled();
        if (const QPixmap* pixmap = m_owner.m_picture.natural()) {
            const QRect inner = innerArea(down);
            painter.save();
            painter.setClipRect(inner);
            if (!active)
                painter.setOpacity(0.45);
            painter.drawPixmap(pictureAt(*pixmap, inner), *pixmap);
            painter.restore();
        }
        if (!m_owner.m_caption.isEmpty())
            drawCaption(painter, caption(down), m_owner.foreColor(), active);
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = area.adjusted(4, 4, -4, -4);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }

public:
    // The caption under the picture (or centred without one), inside the bevel, three pixels in
    // from every edge and one pixel down and right while pressed.
    CaptionLayout caption(bool down) const {
        const QRect inner = innerArea(down);
        QRect textArea = inner;
        int flags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::AlignVCenter;
        if (const QPixmap* pixmap = m_owner.m_picture.natural()) {
            textArea.setTop(
                std::min(inner.bottom(), pictureAt(*pixmap, inner).y() + pixmap->height()));
            flags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::AlignBottom;
        }
        return CaptionLayout(font(), textArea, flags, m_owner.m_caption);
    }

private:
    QRect innerArea(bool down) const {
        return rect().adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
    }
    QPoint pictureAt(const QPixmap& shown, const QRect& inner) const {
        return {inner.center().x() - shown.width() / 2 + 1,
                m_owner.m_caption.isEmpty() ? inner.center().y() - shown.height() / 2 + 1
                                            : inner.top()};
    }

    CommandButton& m_owner;
};

CommandButton::CommandButton(Container& parent, const QString& name, const Rect& rect,
                             const QString& caption)
    : Control(parent, name, rect, new ButtonWidget(*this, parent.childParent()), Kind::Windowed),
      m_caption(caption) {
    widget()->setAccessibleName(caption);
    QObject::connect(static_cast<QPushButton*>(widget()), &QPushButton::clicked, [this] {
        if (onClick)
            dispatch(onClick);
    });
}

void CommandButton::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    noteChange();
    m_caption = caption;
    widget()->setAccessibleName(caption);
    widget()->update();
}

void CommandButton::setPicture(const Picture& picture) {
    if (picture == m_picture)
        return;
    noteChange();
    m_picture = picture;
    widget()->update();
}

// The button paints its own back colour (over its whole rectangle, see ButtonWidget), so Qt
// need not fill it first.
void CommandButton::applyColours() {
    widget()->update();
}

QRect CommandButton::captionInk() const {
    return static_cast<const ButtonWidget*>(widget())->caption(false).ink();
}

void CommandButton::click() {
    if (reachable())
        static_cast<QPushButton*>(widget())->click();
}

} // namespace ui
