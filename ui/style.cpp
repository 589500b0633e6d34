/*
 * Adjusts Fusion for password fields and for the captions of check boxes and option buttons,
 * passing other hints and elements on to it. drawControl() asks captionWraps() how to lay out a
 * caption without an icon, then draws it once when enabled and twice when disabled.
 * drawDisabledText() gives the same two-copy look to text drawn directly with a painter.
 */
#include "ui/style.h"

#include "ui/palette.h"

#include <QPainter>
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
    // With a line spacing of 15, an area 30 high can wrap and one 29 high cannot; a caption
    // exactly as wide as its area stays on one line.
    return area.height() >= 2 * metrics.lineSpacing() &&
           metrics.horizontalAdvance(text) > area.width();
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool caption = element == CE_CheckBoxLabel || element == CE_RadioButtonLabel;
    // The cast also gives null for a null option, so past this return both pointers can be used.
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
    // White goes first: the grey copy at the true place must cover it where the two overlap.
    etch.rect.translate(1, 1);
    // Set without a colour group, the colour holds for the disabled group too.
    etch.palette.setColor(QPalette::WindowText, palette::White);
    draw(etch);
    QStyleOptionButton grey = *button;
    grey.palette.setColor(QPalette::WindowText, palette::Gray);
    draw(grey);
}

void drawDisabledText(QPainter& painter, const QRect& area, int flags, const QString& text) {
    // The pen changes twice below; the caller gets its own back.
    painter.save();
    painter.setPen(palette::White);
    painter.drawText(area.translated(1, 1), flags, text);
    painter.setPen(palette::Gray);
    painter.drawText(area, flags, text);
    painter.restore();
}

} // namespace ui
