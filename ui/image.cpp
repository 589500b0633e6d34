#include "ui/image.h"

#include "ui/activity.h"
#include <QPainter>
#include <QWidget>

namespace ui {

class ImageWidget : public QWidget {
public:
    ImageWidget(Image& owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Picture& picture = m_owner.m_picture;
        if (picture.isNull())
            return;
        QPainter painter(this);
        if (m_owner.m_stretch) {
            painter.drawPixmap(0, 0, picture.stretched(size()));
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
    widget()->update();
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
