#include "ui/image.h"

#include "ui/activity.h"
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace ui {
namespace {

// A widget that paints every pixel of its rectangle (a button, a filled control, a stretched
// picture): nothing behind it shows through.
bool paintsItsWholeRect(const QWidget& widget) {
    if (widget.testAttribute(Qt::WA_OpaquePaintEvent))
        return true;
    return widget.autoFillBackground() && widget.mask().isEmpty() &&
           widget.palette().color(widget.backgroundRole()).alpha() == 255;
}

// The part of an image that shows: its rectangle without what the opaque controls in front of
// it cover. A new picture needs only this part repainted: a new wallpaper repaints the gaps
// between the tiles, not the tiles.
QRegion shownPart(const QWidget& image) {
    QRegion shown(image.rect());
    const QWidget* parent = image.parentWidget();
    if (!parent)
        return shown;
    const QObjectList& siblings = parent->children();
    // Qt keeps siblings in stacking order: the later ones lie in front.
    for (qsizetype i = siblings.indexOf(&image) + 1; i < siblings.size() && !shown.isEmpty(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
        if (sibling && !sibling->isWindow() && sibling->isVisibleTo(parent) &&
            paintsItsWholeRect(*sibling))
            shown -= sibling->geometry().translated(-image.pos());
    }
    return shown;
}

} // namespace

class ImageWidget : public QWidget {
public:
    ImageWidget(Image& owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The style's polish clears the opaque flag: set it again once the style is done.
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Polish)
            m_owner.updateOpacity();
        return handled;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const Picture& picture = m_owner.m_picture;
        if (picture.isNull())
            return;
        QPainter painter(this);
        if (m_owner.m_stretch) {
            // Piece by piece: through a clip of many pieces (the gaps between the tiles) Qt
            // draws a picture on its slow path; through a one-rectangle clip it is a plain copy.
            const QPixmap& stretched = picture.stretched(size());
            for (const QRect& piece : event->region()) {
                painter.setClipRect(piece);
                painter.drawPixmap(piece.topLeft(), stretched, piece);
            }
        } else if (const QPixmap* natural = picture.natural()) {
            painter.drawPixmap(0, 0, *natural);
        }
    }

private:
    Image& m_owner;
};

Image::Image(Container& parent, const QString& name, const Rect& rect, const Picture& picture,
             bool stretch)
    : Control(parent, name, rect, new ImageWidget(*this, parent.childParent()), Kind::Windowless),
      m_picture(picture), m_stretch(stretch) {
    updateOpacity();
}

void Image::setPicture(const Picture& picture) {
    if (picture == m_picture)
        return;
    noteChange();
    m_picture = picture;
    updateOpacity();
    widget()->update(shownPart(*widget()));
}

// A stretched picture covers every pixel of the image: what lies behind it (a screen's black
// background, a full screen under its wallpaper) need not be painted first.
void Image::updateOpacity() {
    widget()->setAttribute(Qt::WA_OpaquePaintEvent, m_stretch && !m_picture.isNull());
}

void Image::setStretch(bool stretch) {
    if (stretch == m_stretch)
        return;
    noteChange();
    m_stretch = stretch;
    updateOpacity();
    widget()->update();
}

} // namespace ui
