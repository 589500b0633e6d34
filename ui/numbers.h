#pragma once
#include <QChar>
#include <QLocale>
#include <QString>
#include <exception>

namespace ui {

// A failed strict reading, a whole-number overflow, a division by zero, 0/0, an invalid power,
// a result beyond the double range, or a lenient reading of a number beyond the double range.
class ArithmeticFault : public std::exception {
public:
    const char* what() const noexcept override;
};

void setNumberLocale(const QLocale& locale);
QChar decimalSeparator();

double leadingNumber(const QString& text, QChar alsoDecimalPoint = QChar());
double strictNumber(const QString& text);
QString numberText(double value);
QString paddedNumberText(double value);
int halfEvenRounding(double value);
double halfEven(double value);
double checked(double result);
double divide(double a, double b);
double power(double a, double b);

} // namespace ui
