/*
 * Records boxes and printed texts in user units and turns them into pixels only when the widget
 * paints. box() and print() append to m_items, move the current point and request a repaint;
 * PictureWidget then replays the list through toPixels(), so the scale in force at paint time
 * decides where things land. PictureBoxAccessible reads the same list, through drawing(), to give
 * screen readers the printed text. Hiding the widget empties the list.
 */
#include "ui/picture_box.h"

#include "ui/activity.h"
#include "ui/fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace ui {
namespace {

// The default border: a sunken edge two pixels wide, darker above and to the left.
constexpr int BorderPixels = 2;
const QColor BorderOuterShade{160, 160, 160};
const QColor BorderInnerShade{105, 105, 105};
const QColor BorderOuterLight{255, 255, 255};
const QColor BorderInnerLight{227, 227, 227};

// Draws two nested one-pixel rings, which together fill BorderPixels. QRect's right and bottom
// corners lie on its last pixels, so the lines stay inside the widget. Within a ring the light
// lines come second, so the bottom left and top right corner pixels end up light.
void drawBorder(QPainter& painter, const QRect& outer) {
    const auto edge = [&painter](const QRect& r, const QColor& shade, const QColor& light) {
        painter.setPen(shade);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    edge(outer, BorderOuterShade, BorderOuterLight);
    edge(outer.adjusted(1, 1, -1, -1), BorderInnerShade, BorderInnerLight);
}

} // namespace

class PictureWidget : public QWidget {
public:
    PictureWidget(PictureBox& owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), m_owner.backColor());
        drawBorder(painter, rect());
        // Set after the border is drawn: items may reach beyond the scale, and the clip keeps them
        // from painting over the edge.
        painter.setClipRect(m_owner.innerArea());
        for (const PictureBox::Item& item : m_owner.m_items) {
            if (item.kind == PictureBox::Item::Kind::Box) {
                // Corners may come in either order, and a scale may run upwards; normalized()
                // makes width and height positive in both cases.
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
                // An item stores only its size and weight. The rest of the font is the control's
                // at paint time, so a later font change also alters text already printed.
                const QFont font = m_owner.textFont(item.points, item.bold);
                painter.setFont(font);
                const QPointF at = m_owner.toPixels(item.x1, item.y1);
                // drawText() takes the baseline, while the item's point is the top of the line;
                // adding the ascent converts one to the other.
                painter.drawText(at + QPointF(0, QFontMetricsF(font).ascent()), item.text);
            }
        }
    }

    // What was drawn lasts only while the picture box is shown: shown again, it shows its
    // bare background.
    void hideEvent(QHideEvent*) override { m_owner.forgetDrawing(); }

private:
    PictureBox& m_owner;
};

namespace {

// A picture box as a screen reader sees it: a chart whose text is what it printed, one printed
// text a line, in the order printed; the boxes it drew have no text.
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    PictureBoxAccessible(QWidget* widget, const PictureBox& owner)
        : QAccessibleWidget(widget, QAccessible::Chart), m_owner(owner) {}

    // The cast matters: with two base classes, the text interface lies at its own address inside
    // the object, and a void pointer cannot be adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // Both interfaces' texts: the widget's name and description, and the printed text.
    using QAccessibleWidget::text;
    // Offsets are clamped and a negative end means the end of the text. With "ab\ncd" (5
    // characters), text(3, -1) gives "cd", and text(4, 2) gives an empty string because the end is
    // raised to 4.
    QString text(int startOffset, int endOffset) const override {
        const QString whole = printed();
        const int start = qBound(0, startOffset, int(whole.size()));
        const int end =
            endOffset < 0 ? int(whole.size()) : qBound(start, endOffset, int(whole.size()));
        return whole.mid(start, end - start);
    }
    int characterCount() const override { return int(printed().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    QString printed() const {
        QStringList texts;
        for (const PictureBox::Item& item : m_owner.drawing()) {
            if (item.kind == PictureBox::Item::Kind::Text)
                texts << item.text;
        }
        return texts.join(QLatin1Char('\n'));
    }

    const PictureBox& m_owner;
};

// Returning nullptr for other objects lets Qt go on to the other installed factories.
QAccessibleInterface* pictureBoxAccessible(const QString&, QObject* object) {
    if (auto* widget = dynamic_cast<PictureWidget*>(object)) {
        if (auto* box = dynamic_cast<PictureBox*>(Control::owning(widget)))
            return new PictureBoxAccessible(widget, *box);
    }
    return nullptr;
}

} // namespace

PictureBox::PictureBox(Container& parent, const QString& name, const Rect& rect)
    : Control(parent, name, rect, new PictureWidget(*this, parent.childParent()), Kind::Windowed) {
    // The static initialiser installs the factory once, however many picture boxes are created.
    static const bool accessible = (QAccessible::installFactory(&pictureBoxAccessible), true);
    Q_UNUSED(accessible);
    // The default scale: twips of the inner area.
    m_scaleWidth = rect.width - 2 * BorderPixels * TwipsPerPixel;
    m_scaleHeight = rect.height - 2 * BorderPixels * TwipsPerPixel;
    widget()->setFocusPolicy(Qt::StrongFocus);
}

// Items already drawn keep their user units, so the next paint places them by the new scale. x2 <
// x1 or y2 < y1 gives a negative extent, which turns that axis round.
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

QRectF PictureBox::innerArea() const {
    return QRectF(
        widget()->rect().adjusted(BorderPixels, BorderPixels, -BorderPixels, -BorderPixels));
}

// With a scale 10 wide from 0 and an inner area 200 pixels wide starting at pixel 2, x = 5 lands
// on pixel 102. A zero extent maps to the left or top edge instead of dividing by zero.
QPointF PictureBox::toPixels(double x, double y) const {
    const QRectF area = innerArea();
    const double px = m_scaleWidth == 0 ? 0 : (x - m_scaleLeft) / m_scaleWidth * area.width();
    const double py = m_scaleHeight == 0 ? 0 : (y - m_scaleTop) / m_scaleHeight * area.height();
    return area.topLeft() + QPointF(px, py);
}

QFont PictureBox::textFont(double points, bool bold) const {
    FontSpec face = font();
    face.points = points;
    face.bold = bold;
    return makeFont(face);
}

void PictureBox::cls() {
    m_items.clear();
    m_currentX = m_scaleLeft;
    m_currentY = m_scaleTop;
    noteChange();
    widget()->update();
}

// Runs from the widget's hide event. Unlike cls(), it leaves CurrentX and CurrentY where they
// were, and it reports no change when there was nothing to forget.
void PictureBox::forgetDrawing() {
    if (m_items.empty())
        return;
    m_items.clear();
    noteChange();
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
    // Colour, size and weight are copied into the item, so changing them later affects only later
    // prints.
    m_items.push_back({Item::Kind::Text, m_currentX, m_currentY, 0, 0, foreColor(), false, text,
                       m_fontBold, m_fontSize});
    // The next print starts on the next line, at the left edge.
    const QFontMetricsF metrics(textFont(m_fontSize, m_fontBold));
    const double pixelsHigh = innerArea().height() > 0 ? innerArea().height() : 1;
    // Converts the line height from pixels to user units: 15 pixels in an area 300 high with a
    // scale height of 100 is 5 units. With a scale height of -100 it is -5, which is still
    // downwards on the screen.
    m_currentY += metrics.height() / pixelsHigh * m_scaleHeight;
    m_currentX = m_scaleLeft;
    noteChange();
    widget()->update();
}

} // namespace ui
