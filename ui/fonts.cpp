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

QFont makeFont(const FontSpec& spec) {
    QFont font(substituteFamily());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.points * 96.0 / 72.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont defaultControlFont() {
    return makeFont(FontSpec{QStringLiteral("MS Sans Serif"), 8.25});
}

} // namespace ui
