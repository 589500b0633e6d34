/*
 * Draws straight lines and filled rectangles as mouse-transparent child widgets. A line keeps its
 * end points in the container's twips, derives its widget's rectangle from them, and reads points,
 * colour and width afresh at each paint, so a change needs only new geometry or a repaint. A shape
 * paints nothing itself: Qt fills its background from the palette.
 */
#include "ui/line.h"

#include "ui/activity.h"
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace ui {

class LineWidget2 : public QWidget {
public:
    LineWidget2(Line& owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(m_owner.borderColor());
        pen.setWidth(m_owner.borderWidth());
        painter.setPen(pen);
        // The end points are in the container's pixels while the painter starts at the widget's
        // corner, so that corner is subtracted.
        const QPoint origin = geometry().topLeft();
        const QPoint from(toPixels(m_owner.x1()), toPixels(m_owner.y1()));
        const QPoint to(toPixels(m_owner.x2()), toPixels(m_owner.y2()));
        painter.drawLine(from - origin, to - origin);
    }

private:
    Line& m_owner;
};

namespace {
// The padding of one line width on each side keeps a thick or level line from being cut off, and
// the extra pixel takes in the end point itself. At 15 twips to the pixel, a level line from x 150
// to 1500 at y 300, width 1, gives left 135, top 285, width 1395 and height 45.
Rect boundsOf(double x1, double y1, double x2, double y2, int width) {
    const double pad = width * TwipsPerPixel;
    return Rect{std::min(x1, x2) - pad, std::min(y1, y2) - pad,
                std::abs(x2 - x1) + 2 * pad + TwipsPerPixel,
                std::abs(y2 - y1) + 2 * pad + TwipsPerPixel};
}
} // namespace

Line::Line(Container& parent, const QString& name, double x1, double y1, double x2, double y2,
           const QColor& colour, int borderWidth)
    : Control(parent, name, boundsOf(x1, y1, x2, y2, borderWidth),
              new LineWidget2(*this, parent.childParent()), Kind::Windowless),
      m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_borderWidth(borderWidth) {
    setBackColor(colour);
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
    if (x1 == m_x1 && y1 == m_y1 && x2 == m_x2 && y2 == m_y2)
        return;
    noteChange();
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    applyGeometry();
}

void Line::applyGeometry() {
    const QRect pixels = boundsOf(m_x1, m_y1, m_x2, m_y2, m_borderWidth).pixels();
    widget()->setGeometry(pixels);
    // Swapping y1 and y2 flips the diagonal but leaves the rectangle the same, so setGeometry
    // alone would not repaint.
    widget()->update();
}

void Line::applyColours() {
    widget()->update();
}

class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

Shape::Shape(Container& parent, const QString& name, const Rect& rect, const QColor& fill,
             const QColor& border)
    : Control(parent, name, rect, new ShapeWidget(parent.childParent()), Kind::Windowless) {
    setForeColor(border);
    setBackColor(fill);
}

void Shape::applyColours() {
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Window, backColor());
    widget()->setPalette(palette);
    // Without this the widget would not fill itself with the Window colour set above.
    widget()->setAutoFillBackground(true);
}

} // namespace ui
