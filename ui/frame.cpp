#include "ui/frame.h"

#include "ui/caption.h"
#include "ui/palette.h"

#include <QChildEvent>
#include <QGroupBox>
#include <QPainter>

namespace ui {
namespace {

// The caption starts one layout grid step (120 twips) in from the left edge, where the frames'
// controls start too, with a little of the back colour around it over the border.
constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 2;

} // namespace

// A QGroupBox (so that screen readers see a group with its caption) that paints itself: the
// style would tint the inside and put the caption above the border instead of on it. The border
// and the caption lie over the frame's controls, also over one that its layout lets run past
// the frame's edge.
class FrameWidget : public QGroupBox {
public:
    FrameWidget(Frame& owner, QWidget* parent) : QGroupBox(parent), m_owner(owner) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
        }
        return QGroupBox::event(event);
    }

    // A control of the frame paints itself first, then the border and caption over it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* child = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || !child || child->parentWidget() != this)
            return false;
        watched->event(event);
        const QRect place = child->geometry();
        const QRect border = m_owner.borderRect();
        if (border.adjusted(2, 2, -2, -2).contains(place) && !place.intersects(captionBackground()))
            return true;
        QPainter painter(child);
        painter.translate(-place.topLeft());
        paintBorderAndCaption(painter);
        return true;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), m_owner.backColor());
        paintBorderAndCaption(painter);
    }

private:
    QRect captionBackground() const {
        const QRect caption = m_owner.captionRect();
        return caption.isEmpty() ? caption
                                 : caption.adjusted(-CaptionPadding, 0, CaptionPadding, 0);
    }

    void paintBorderAndCaption(QPainter& painter) {
        // An etched line: dark grey outside, white one pixel further in.
        const QRect border = m_owner.borderRect();
        painter.setPen(palette::Gray);
        painter.drawRect(border.adjusted(0, 0, -2, -2));
        painter.setPen(palette::White);
        painter.drawRect(border.adjusted(1, 1, -1, -1));

        const QRect caption = m_owner.captionRect();
        if (caption.isEmpty())
            return;
        painter.fillRect(captionBackground(), m_owner.backColor());
        drawCaption(painter, m_owner.captionLayout(), m_owner.foreColor(), isEnabled());
    }

    Frame& m_owner;
};

Frame::Frame(Container& parent, const QString& name, const Rect& rect, const QString& caption)
    : Control(parent, name, rect, new FrameWidget(*this, parent.childParent()), Kind::Windowed),
      m_caption(caption) {
    auto* box = static_cast<QGroupBox*>(widget());
    box->setTitle(literalCaption(caption));
    box->setFocusPolicy(Qt::NoFocus);
    box->setFlat(false);
    applyColours();
}

QRect Frame::borderRect() const {
    const int top = widget()->fontMetrics().height() / 2;
    return widget()->rect().adjusted(0, top, 0, 0);
}

// The caption keeps its padding inside the frame's side lines: a caption too long for that room
// is narrowed to it.
QRect Frame::captionRect() const {
    if (m_caption.isEmpty())
        return {};
    const QFontMetrics metrics = widget()->fontMetrics();
    const int room = widget()->width() - 2 - CaptionPadding - CaptionIndent;
    return {CaptionIndent, 0, std::max(1, std::min(metrics.horizontalAdvance(m_caption), room)),
            metrics.height()};
}

CaptionLayout Frame::captionLayout() const {
    return CaptionLayout(widget()->font(), captionRect(),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

QRect Frame::captionInk() const {
    return captionLayout().ink();
}

} // namespace ui
