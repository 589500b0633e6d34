#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace ui {
namespace {

QString firstInstalled(const QStringList& faces) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : faces) {
        if (installed.contains(face))
            return face;
    }
    return QStringLiteral("Sans Serif");
}

} // namespace

// The faces that stand in for the layouts' fonts, best first. "MS Sans Serif" (and the default
// control font) is narrow at the layouts' sizes: PT Sans Narrow comes closest, so that
// "Ж.Все величины скалярные" fits its check box of 1935 twips. PT Sans, a humanist face made for
// Cyrillic, stands in for "MS Reference Sans Serif": "Повтор нового пароля" fits its check box
// of 2535 twips at 11.25 pt. Liberation Sans, then DejaVu Sans, remain for a machine without the
// ParaType faces.
QString substituteFamily(const QString& designFamily) {
    static const QString narrow =
        firstInstalled({QStringLiteral("PT Sans Narrow"), QStringLiteral("Liberation Sans Narrow"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                        QStringLiteral("DejaVu Sans")});
    static const QString regular =
        firstInstalled({QStringLiteral("PT Sans"), QStringLiteral("Liberation Sans"),
                        QStringLiteral("DejaVu Sans")});
    return designFamily == QLatin1String("MS Reference Sans Serif") ? regular : narrow;
}

QFont makeFont(const FontSpec& font) {
    QFont made(substituteFamily(font.family));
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
