#pragma once
#include <QColor>
#include <QProxyStyle>

class QPainter;

namespace ui {

// The application style: Fusion, with "*" as the password character shown at once, and the
// platform's disabled look on the captions of check boxes and option buttons.
class Style : public QProxyStyle {
public:
    Style();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// A disabled caption as the platform shows it on every control: grey text over a white copy one
// pixel down and right.
void drawDisabledText(QPainter& painter, const QRect& area, int flags, const QString& text);

} // namespace ui
