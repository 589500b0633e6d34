#include "ui/picture_box.h"

#include "ui/activity.h"
#include "ui/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace ui {

class PictureWidget : public QWidget {
public:
    PictureWidget(PictureBox& owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), m_owner.backColor());
        for (const PictureBox::Item& item : m_owner.m_items) {
            if (item.kind == PictureBox::Item::Kind::Box) {
                const QRectF box =
                    QRectF(m_owner.toPixels(item.x1, item.y1), m_owner.toPixels(item.x2, item.y2))
                        .normalized();
                if (item.filled)
                    painter.fillRect(box, item.colour);
                else {
                    painter.setPen(item.colour);
                    painter.drawRect(box);
                }
            } else {
                painter.setPen(item.colour);
                QFont font =
                    makeFont(FontSpec{QStringLiteral("MS Sans Serif"), item.points, item.bold});
                painter.setFont(font);
                const QPointF at = m_owner.toPixels(item.x1, item.y1);
                painter.drawText(at + QPointF(0, QFontMetricsF(font).ascent()), item.text);
            }
        }
    }

private:
    PictureBox& m_owner;
};

PictureBox::PictureBox(Container& parent, const QString& name, const Rect& rect)
    : Control(parent, name, rect, new PictureWidget(*this, parent.childParent()), Kind::Windowed) {
    m_scaleWidth = rect.width;
    m_scaleHeight = rect.height;
}

void PictureBox::setScale(double x1, double y1, double x2, double y2) {
    m_scaleLeft = x1;
    m_scaleTop = y1;
    m_scaleWidth = x2 - x1;
    m_scaleHeight = y2 - y1;
    m_currentX = x1;
    m_currentY = y1;
    noteChange();
    widget()->update();
}

QPointF PictureBox::toPixels(double x, double y) const {
    const QSizeF area = widget()->size();
    const double px = m_scaleWidth == 0 ? 0 : (x - m_scaleLeft) / m_scaleWidth * area.width();
    const double py = m_scaleHeight == 0 ? 0 : (y - m_scaleTop) / m_scaleHeight * area.height();
    return {px, py};
}

void PictureBox::cls() {
    m_items.clear();
    m_currentX = m_scaleLeft;
    m_currentY = m_scaleTop;
    noteChange();
    widget()->update();
}

void PictureBox::box(double x1, double y1, double x2, double y2, const QColor& colour,
                     bool filled) {
    m_items.push_back({Item::Kind::Box, x1, y1, x2, y2, colour, filled, {}, false, 0});
    m_currentX = x2;
    m_currentY = y2;
    noteChange();
    widget()->update();
}

void PictureBox::print(const QString& text) {
    m_items.push_back({Item::Kind::Text, m_currentX, m_currentY, 0, 0, foreColor(), false, text,
                       m_fontBold, m_fontSize});
    // The next print starts on the next line, at the left edge.
    const QFontMetricsF metrics(
        makeFont(FontSpec{QStringLiteral("MS Sans Serif"), m_fontSize, m_fontBold}));
    const double pixelsHigh = widget()->height() > 0 ? widget()->height() : 1;
    m_currentY += metrics.height() / pixelsHigh * m_scaleHeight;
    m_currentX = m_scaleLeft;
    noteChange();
    widget()->update();
}

} // namespace ui
