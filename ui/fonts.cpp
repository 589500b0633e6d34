#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>
#include <map>
#include <tuple>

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

namespace {

// The line height of a design face at a size, in pixels: the bitmap "MS Sans Serif" keeps about
// 1.2 em from one line to the next (13 px at 8.25 pt, 16 px at 10 pt), "MS Reference Sans
// Serif" 1.215 em.
int designLineHeight(const FontSpec& font) {
    const double em = font.points * 96.0 / 72.0;
    const double lines = font.family == QLatin1String("MS Reference Sans Serif") ? 1.215 : 1.2;
    return std::max(1, static_cast<int>(std::lround(std::round(em) * lines)));
}

// The stand-in faces have taller ascents and descents than the design faces at the same em:
// the largest pixel size up to the design size whose ascent and descent fit the design face's
// line height.
int standInPixelSize(const QString& family, const FontSpec& font) {
    using Key = std::tuple<QString, double, bool, bool>;
    static std::map<Key, int> chosen;
    const Key key{family, font.points, font.bold, font.italic};
    if (const auto found = chosen.find(key); found != chosen.end())
        return found->second;
    const int design = std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    const int line = designLineHeight(font);
    int size = design;
    for (; size > 1; --size) {
        QFont face(family);
        face.setPixelSize(size);
        face.setBold(font.bold);
        face.setItalic(font.italic);
        if (QFontMetrics(face).height() <= line)
            break;
    }
    chosen.emplace(key, size);
    return size;
}

} // namespace

QFont makeFont(const FontSpec& font) {
    const QString family = substituteFamily(font.family);
    QFont made(family);
    made.setPixelSize(standInPixelSize(family, font));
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
