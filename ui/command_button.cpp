#include "ui/command_button.h"

#include "ui/activity.h"
#include "ui/palette.h"
#include "ui/program.h"
#include "ui/style.h"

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

        const QRect inner = area.adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
        const bool active = isEnabled();
        QRect textArea = inner;
        if (const QPixmap* pixmap = m_owner.m_picture.natural()) {
            QPixmap shown = *pixmap;
            QPoint at(inner.center().x() - shown.width() / 2 + 1,
                      m_owner.m_caption.isEmpty() ? inner.center().y() - shown.height() / 2 + 1
                                                  : inner.top());
            painter.save();
            painter.setClipRect(inner);
            if (!active)
                painter.setOpacity(0.45);
            painter.drawPixmap(at, shown);
            painter.restore();
            textArea.setTop(std::min(inner.bottom(), at.y() + shown.height()));
        }
        if (!m_owner.m_caption.isEmpty()) {
            const int flags = Qt::AlignHCenter | Qt::TextWordWrap |
                              (m_owner.m_picture.isNull() ? Qt::AlignVCenter : Qt::AlignBottom);
            painter.setFont(font());
            if (!active) {
                drawDisabledText(painter, textArea, flags, m_owner.m_caption);
            } else {
                painter.setPen(m_owner.foreColor());
                painter.drawText(textArea, flags, m_owner.m_caption);
            }
        }
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = area.adjusted(4, 4, -4, -4);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }

private:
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

void CommandButton::click() {
    if (reachable())
        static_cast<QPushButton*>(widget())->click();
}

} // namespace ui
