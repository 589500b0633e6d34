#pragma once
#include <QColor>
#include <QProxyStyle>
#include <QStyleOptionButton>

class QAbstractButton;
class QPainter;

namespace ui {

// The application style: Fusion, with "*" as the password character shown at once, the
// platform's disabled look on the captions of check boxes and option buttons, and their marks as
// the desktop draws them whatever the back colour: a white box or circle, a dark outline and a
// dark tick or dot.
class Style : public QProxyStyle {
public:
    Style();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Fills a check box's or an option button's rectangle with its back colour, except where a check
// box or option button of the same back colour lies behind it: where design rectangles overlap,
// the one in front leaves the neighbour's mark and caption whole.
void fillMarkedBackground(QWidget& widget, const QColor& back);

// The part of a check box or an option button that shows, in its pixels: inside its frame's
// border (a control may run past the frame's edge), where its mark and caption stand.
QRect shownPart(const QWidget& widget);
// A check box's or an option button's state for the style, over its shown part.
QStyleOptionButton markedOption(const QAbstractButton& widget, bool radio);
// Where a check box's or an option button's caption ink lies, in its pixels.
QRect markedCaptionInk(const QAbstractButton& widget, bool radio);

} // namespace ui
