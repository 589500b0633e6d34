#pragma once
#include <QColor>

// The shared colours of the system's layouts.
namespace ui::palette {
inline const QColor LightYellow{255, 255, 128};
inline const QColor Black{0, 0, 0};
inline const QColor LightBlue{128, 128, 255};
inline const QColor White{255, 255, 255};
inline const QColor Gray{128, 128, 128};
inline const QColor LightGray{224, 224, 224};
inline const QColor DarkGray{64, 64, 64};
inline const QColor Silver{192, 192, 192};
// The platform's standard text colour of controls whose layout sets none.
inline const QColor DefaultText{0, 0, 0};
// The platform's system colour "inactive caption text" (the classic light grey), the back
// colour of the tank game's labels.
inline const QColor InactiveCaptionText{212, 208, 200};
} // namespace ui::palette
