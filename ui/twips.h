#pragma once
#include <QRect>
#include <cmath>

namespace ui {

// Every layout is made for 19200 x 12000 twips; on screen a pixel takes 15 twips.
inline constexpr double TwipsPerPixel = 15.0;

inline int toPixels(double twips) {
    const double pixels = std::nearbyint(twips / TwipsPerPixel);
    if (!(pixels > -1e6))
        return -1000000;
    if (pixels > 1e6)
        return 1000000;
    return static_cast<int>(pixels);
}

// A place and size in twips, as the layouts give them.
struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    QRect pixels() const {
        return QRect(toPixels(left), toPixels(top), std::max(0, toPixels(width)),
                     std::max(0, toPixels(height)));
    }
    bool operator==(const Rect&) const = default;
};

} // namespace ui
