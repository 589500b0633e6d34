/*
 * Draws check boxes and option buttons itself and leaves nearly everything else to Fusion. During
 * painting Qt calls drawPrimitive for the mark and drawControl for the caption, and neither keeps
 * state between calls. The free functions serve code outside the style: markedOption builds the
 * option to draw from, limited to shownPart, and markedCaptionInk measures the caption through the
 * same markedCaption layout that drawControl paints, so the measured ink and the painted text
 * agree.
 */
#include "ui/style.h"

#include "ui/caption.h"
#include "ui/frame.h"
#include "ui/palette.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace ui {

Style::Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_LineEdit_PasswordCharacter:
        return '*';
    case SH_LineEdit_PasswordMaskDelay:
        // Zero milliseconds: a typed character is masked without being readable first.
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

namespace {

// The caption of a check box or an option button: left of its area, centred in its height,
// broken at blanks where the area holds two lines (the literal caption given to Qt, its "&&"
// back to "&").
CaptionLayout markedCaption(const QFont& font, const QRect& area, const QString& text) {
    QString caption = text;
    // Qt treats a single "&" as a mnemonic marker, so a literal one arrives doubled: "R&&D" is
    // laid out as "R&D".
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    return CaptionLayout(font, area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

} // namespace

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool caption = element == CE_CheckBoxLabel || element == CE_RadioButtonLabel;
    // Only text captions are laid out here; a button with an icon, or an option of another type,
    // keeps the base style's drawing.
    if (!caption || !button || !button->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QFont font = widget ? widget->font() : painter->font();
    drawCaption(*painter, markedCaption(font, button->rect, button->text),
                button->palette.color(QPalette::WindowText), button->state & State_Enabled);
}

// Works in the widget's own coordinates. Outside a Frame the whole rectangle shows; a control
// wholly beyond the border gives an empty one.
QRect shownPart(const QWidget& widget) {
    const Control* parent =
        widget.parentWidget() ? Control::owning(widget.parentWidget()) : nullptr;
    const auto* frame = dynamic_cast<const Frame*>(parent);
    if (!frame)
        return widget.rect();
    // The border takes 2 pixels a side. With a border of 100 x 50 at 0,0 and a 40 x 20 widget at
    // 80,10, the inside becomes -78,-8 sized 96 x 46, and 18 x 20 pixels of the widget show.
    const QRect inside = frame->borderRect().adjusted(2, 2, -2, -2).translated(-widget.pos());
    return inside & widget.rect();
}

QStyleOptionButton markedOption(const QAbstractButton& widget, bool radio) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.rect = shownPart(widget);
    option.text = widget.text();
    option.state |= widget.isChecked() ? QStyle::State_On : QStyle::State_Off;
    const auto* box = radio ? nullptr : qobject_cast<const QCheckBox*>(&widget);
    // A partially checked box also answers true to isChecked(), so On is cleared again: On, Off
    // and NoChange exclude each other.
    if (box && box->checkState() == Qt::PartiallyChecked)
        option.state =
            (option.state & ~QStyle::State_Off & ~QStyle::State_On) | QStyle::State_NoChange;
    if (widget.isDown())
        option.state |= QStyle::State_Sunken;
    return option;
}

QRect markedCaptionInk(const QAbstractButton& widget, bool radio) {
    const QStyleOptionButton option = markedOption(widget, radio);
    // The contents area is derived from option.rect, so a caption cut short by its frame is
    // measured in the narrowed area.
    const QRect area = widget.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &widget);
    return markedCaption(widget.font(), area, option.text).ink();
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // White inside (light grey while pressed or disabled), a dark outline, a dark mark (grey
    // while disabled or for the third state).
    const bool enabled = option->state & State_Enabled;
    const bool pressed = option->state & State_Sunken;
    const QColor inside = enabled && !pressed ? palette::White : palette::LightGray;
    const QColor outline = enabled ? palette::DarkGray : palette::Gray;
    const QColor mark =
        enabled && !(option->state & State_NoChange) ? palette::Black : palette::Gray;
    // The mark is a square of the shorter side, at the left and centred in height: a 13 x 17
    // rectangle gives side 13, moved down by 2.
    const int side = std::min(option->rect.width(), option->rect.height());
    const QRect box(option->rect.left(), option->rect.top() + (option->rect.height() - side) / 2,
                    side, side);
    painter->save();
    if (element == PE_IndicatorCheckBox) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(box, inside);
        painter->setPen(outline);
        // A one-pixel pen draws a rectangle one pixel wider and taller than given; the adjustment
        // keeps the outline inside the box.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        if (option->state & (State_On | State_NoChange)) {
            // A tick: a short stroke down to the right, a long one up to the right.
            const QRectF in =
                QRectF(box).adjusted(side * 0.22, side * 0.22, -side * 0.22, -side * 0.22);
            QPainterPath tick;
            tick.moveTo(in.left(), in.top() + in.height() * 0.5);
            tick.lineTo(in.left() + in.width() * 0.38, in.bottom());
            tick.lineTo(in.right(), in.top());
            painter->setRenderHint(QPainter::Antialiasing, true);
            // The stroke grows with the box, about 1.9 pixels at side 13, and stays at 1.5 below
            // side 10.5.
            painter->setPen(
                QPen(mark, std::max(1.5, side / 7.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter->drawPath(tick);
        }
    } else {
        painter->setRenderHint(QPainter::Antialiasing, true);
        // Half a pixel inwards, so that the pen, centred on the path, does not spill over the
        // square.
        const QRectF circle = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->setPen(QPen(outline, 1.0));
        painter->setBrush(inside);
        painter->drawEllipse(circle);
        if (option->state & State_On) {
            const double radius = side * 0.2;
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            painter->drawEllipse(circle.center(), radius, radius);
        }
    }
    painter->restore();
}

// Must run inside the widget's paint event, since it opens its own painter on the widget.
void fillMarkedBackground(QWidget& widget, const QColor& back) {
    QRegion area(widget.rect());
    if (QWidget* parent = widget.parentWidget()) {
        // Siblings lie in stacking order, back to front: the ones before this widget are behind.
        for (QObject* object : parent->children()) {
            if (object == &widget)
                break;
            auto* sibling = qobject_cast<QAbstractButton*>(object);
            if (!sibling || !sibling->isCheckable() || !sibling->isVisible() ||
                sibling->autoFillBackground() || sibling->palette().color(QPalette::Window) != back)
                continue;
            // Geometry is in the parent's coordinates. For a widget at 10,20, a sibling at 10,10
            // sized 100 x 15 becomes 0,-10, which spares the top 5 rows.
            area -= sibling->geometry().translated(-widget.pos());
        }
    }
    QPainter painter(&widget);
    painter.setClipRegion(area);
    painter.fillRect(widget.rect(), back);
}

} // namespace ui
