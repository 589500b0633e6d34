#include "ui/style.h"

#include "ui/palette.h"

#include <QAbstractButton>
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
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

bool captionWraps(const QFontMetrics& metrics, const QRect& area, const QString& text) {
    return area.height() >= 2 * metrics.lineSpacing() &&
           metrics.horizontalAdvance(text) > area.width();
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool caption = element == CE_CheckBoxLabel || element == CE_RadioButtonLabel;
    if (!caption || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto draw = [&](const QStyleOptionButton& label) {
        // A caption too long for one line in a control high enough for two breaks at blanks
        // onto further lines, the block centred in the control's height.
        if (label.icon.isNull() && captionWraps(label.fontMetrics, label.rect, label.text))
            drawItemText(painter, label.rect,
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         label.palette, true, label.text, QPalette::WindowText);
        else
            QProxyStyle::drawControl(element, &label, painter, widget);
    };
    if (option->state & State_Enabled) {
        draw(*button);
        return;
    }
    // The label in the platform's disabled look, whatever fore colour the control has.
    QStyleOptionButton etch = *button;
    etch.rect.translate(1, 1);
    etch.palette.setColor(QPalette::WindowText, palette::White);
    draw(etch);
    QStyleOptionButton grey = *button;
    grey.palette.setColor(QPalette::WindowText, palette::Gray);
    draw(grey);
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
    const int side = std::min(option->rect.width(), option->rect.height());
    const QRect box(option->rect.left(), option->rect.top() + (option->rect.height() - side) / 2,
                    side, side);
    painter->save();
    if (element == PE_IndicatorCheckBox) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(box, inside);
        painter->setPen(outline);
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
            painter->setPen(
                QPen(mark, std::max(1.5, side / 7.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter->drawPath(tick);
        }
    } else {
        painter->setRenderHint(QPainter::Antialiasing, true);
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
            area -= sibling->geometry().translated(-widget.pos());
        }
    }
    QPainter painter(&widget);
    painter.setClipRegion(area);
    painter.fillRect(widget.rect(), back);
}

void drawDisabledText(QPainter& painter, const QRect& area, int flags, const QString& text) {
    painter.save();
    painter.setPen(palette::White);
    painter.drawText(area.translated(1, 1), flags, text);
    painter.setPen(palette::Gray);
    painter.drawText(area, flags, text);
    painter.restore();
}

} // namespace ui
