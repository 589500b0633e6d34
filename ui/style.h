#pragma once
#include <QColor>
#include <QFontMetrics>
#include <QProxyStyle>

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

// Whether a check box's or an option button's caption breaks onto further lines in its area:
// it is wider than the area, and the area holds two lines or more.
bool captionWraps(const QFontMetrics& metrics, const QRect& area, const QString& text);

// A disabled caption as the platform shows it on every control: grey text over a white copy one
// pixel down and right.
void drawDisabledText(QPainter& painter, const QRect& area, int flags, const QString& text);

} // namespace ui
