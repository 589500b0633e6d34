#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace ui {

QString substituteFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate :
             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

QFont makeFont(const FontSpec& font) {
    QFont made(substituteFamily());
    made.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))));
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    made.setStyleStrategy(QFont::PreferAntialias);
    return made;
}

QFont defaultControlFont() {
    return makeFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25});
}

} // namespace ui
