#pragma once
#include <QFont>
#include <QString>

namespace ui {

// A font as a layout names it: "MS Sans Serif" 12, "MS Reference Sans Serif" 26.25 bold, ...
struct FontSpec {
    QString family;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The installed face with Cyrillic that stands in for a layout's font: the one whose widths come
// closest to the design face's, so that captions fit their controls as designed.
QString substituteFamily(const QString& designFamily);
// The font for a layout's font, sized in pixels so that a display's DPI never changes the
// layout: at most the design size (points x 96 / 72), and small enough for the stand-in face's
// ascent and descent to fit the line height that the design face has at that size.
QFont makeFont(const FontSpec& font);
// The platform's default control font, for controls whose layout names none.
QFont defaultControlFont();

} // namespace ui
