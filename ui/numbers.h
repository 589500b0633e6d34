#pragma once
// The number rules of the system: the lenient and the strict reading of a text, the written
// form of a number, the half-to-even rounding and the checked arithmetic of the screens. Every
// rule that does not hold throws ArithmeticFault; the handler that meets one stops there.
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

// The number format in force: the decimal separator of the system locale, settable by tests.
void setNumberLocale(const QLocale& locale); // default: QLocale::system()
QChar decimalSeparator();

// A blank, a tab or a line feed: the characters that the lenient reading skips wherever they
// stand.
bool isNumberBlank(QChar c);
// The lenient reading: blanks, tabs and line feeds are skipped wherever they stand, then a
// signed decimal number with "." (and alsoDecimalPoint, when given) and an optional exponent,
// or &H / &O with hexadecimal or octal digits, read up to the first character that cannot
// continue it. A text without a leading number reads 0; a number beyond the double range faults.
double leadingNumber(const QString& text, QChar alsoDecimalPoint = QChar());
// The strict reading of the whole text in the number format in force (blanks around allowed).
double strictNumber(const QString& text);
// Up to 15 significant digits, shortest form, exponent form from 1E+15 and below 1E-04.
QString numberText(double value);
// numberText with one leading blank before a value of 0 and above.
QString paddedNumberText(double value);
// The nearest whole number, a half to the even neighbour, within -32768..32767.
int halfEvenRounding(double value);
// The same rounding without the range limit.
double halfEven(double value);

// Checked arithmetic for the screens: each faults as the rules say, otherwise returns the result.
double checked(double result); // inf or NaN -> ArithmeticFault
double divide(double a, double b);
double power(double a, double b);

} // namespace ui
