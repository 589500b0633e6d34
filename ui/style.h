#pragma once
#include <QProxyStyle>

namespace ui {

// The application style: Fusion, with "*" as the password character shown at once.
class Style : public QProxyStyle {
public:
    Style();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace ui
