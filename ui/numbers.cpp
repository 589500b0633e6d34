// Placeholder until the number rules land.
#include "ui/numbers.h"
#include <cmath>
namespace ui {
const char* ArithmeticFault::what() const noexcept {
    return "arithmetic fault";
}
static QChar g_sep = QLocale::system().decimalPoint().at(0);
void setNumberLocale(const QLocale& l) {
    g_sep = l.decimalPoint().at(0);
}
QChar decimalSeparator() {
    return g_sep;
}
double leadingNumber(const QString& t, QChar) {
    QString d;
    for (QChar c : t) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (c.isDigit() || (d.isEmpty() && c == '-'))
            d += c;
        else
            break;
    }
    return d.toDouble();
}
double strictNumber(const QString& t) {
    bool ok;
    QString s = t.trimmed();
    s.replace(g_sep, '.');
    double v = s.toDouble(&ok);
    if (!ok)
        throw ArithmeticFault();
    return v;
}
QString numberText(double v) {
    if (v == 0)
        return "0";
    QString s = QString::number(v, 'g', 15);
    s.replace('.', g_sep);
    return s;
}
QString paddedNumberText(double v) {
    return (v >= 0 ? " " : "") + numberText(v);
}
int halfEvenRounding(double v) {
    double r = std::nearbyint(v);
    if (!(r >= -32768 && r <= 32767))
        throw ArithmeticFault();
    return int(r);
}
double halfEven(double v) {
    return checked(std::nearbyint(v));
}
double checked(double r) {
    if (!std::isfinite(r))
        throw ArithmeticFault();
    return r;
}
double divide(double a, double b) {
    if (b == 0)
        throw ArithmeticFault();
    return checked(a / b);
}
double power(double a, double b) {
    return checked(std::pow(a, b));
}
} // namespace ui
