#include "ui/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace ui {

const char* ArithmeticFault::what() const noexcept {
    return "arithmetic fault";
}

namespace {

QChar separatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

// The decimal separator in force, taken from the system locale on first use.
QChar& separatorInForce() {
    static QChar separator = separatorOf(QLocale::system());
    return separator;
}

[[noreturn]] void fault() {
    throw ArithmeticFault();
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c) {
    if (isDigit(c)) {
        return c.unicode() - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c.unicode() - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c.unicode() - u'A' + 10;
    }
    return -1;
}

// An exponent is read with saturation: beyond this size every mantissa overflows or underflows.
constexpr long long exponentLimit = 1'000'000'000'000LL;

// The parts of a decimal number as they were read: the digits without the decimal point, how
// many of them stand before the point, and the exponent after E.
struct DecimalParts {
    bool negative = false;
    std::string digits;
    long long digitsBeforePoint = 0;
    long long exponent = 0;
};

// Converts the parts to the nearest double. Beyond the double range faults; an underflow is 0.
double decimalValue(const DecimalParts& parts) {
    const std::string& all = parts.digits;
    std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0.0;
    }
    std::size_t last = all.find_last_not_of('0');
    // value = 0.<significant> x 10^scale
    const long long scale =
        parts.digitsBeforePoint - static_cast<long long>(first) + parts.exponent;
    if (scale > 310) { // at least 10^309
        fault();
    }
    if (scale < -330) { // below 10^-330, far under the smallest subnormal
        return 0.0;
    }
    std::string text = "0.";
    text.append(all, first, last - first + 1);
    text += 'e';
    text += std::to_string(scale);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (scale > 0) {
            fault();
        }
        return 0.0;
    }
    if (error != std::errc() || end != text.data() + text.size() || std::isinf(value)) {
        fault();
    }
    if (value == 0.0) {
        return 0.0;
    }
    return parts.negative ? -value : value;
}

// Converts a string of hexadecimal digits (no prefix) to the nearest double; beyond the range
// faults.
double hexValueOf(const std::string& hexDigits) {
    std::size_t first = hexDigits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0.0;
    }
    if (hexDigits.size() - first > 260) { // more than 1036 bits
        fault();
    }
    double value = 0.0;
    const char* begin = hexDigits.data() + first;
    const char* end = hexDigits.data() + hexDigits.size();
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::hex);
    if (error != std::errc() || stop != end || std::isinf(value)) {
        fault();
    }
    return value;
}

// Octal digits become hexadecimal ones bit by bit, so that both are rounded the same way.
double octalValueOf(const std::string& octalDigits) {
    std::size_t first = octalDigits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0.0;
    }
    if (octalDigits.size() - first > 350) { // more than 1048 bits
        fault();
    }
    std::string bits;
    for (std::size_t i = first; i < octalDigits.size(); ++i) {
        const int digit = octalDigits[i] - '0';
        bits += (digit & 4) ? '1' : '0';
        bits += (digit & 2) ? '1' : '0';
        bits += (digit & 1) ? '1' : '0';
    }
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hexDigits;
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                           (bits[i + 3] - '0');
        hexDigits += "0123456789abcdef"[nibble];
    }
    return hexValueOf(hexDigits);
}

// Reads an optional "+" or "-" at text[i]; true for "-".
bool readSign(QStringView text, qsizetype& i) {
    if (i >= text.size() || (text[i] != u'+' && text[i] != u'-')) {
        return false;
    }
    return text[i++] == u'-';
}

// Reads a signed mantissa from text[i] on: digits with at most one decimal point (a character
// for which isPoint holds). i stops at the first character that cannot continue it.
template <class IsPoint>
void readMantissa(QStringView text, qsizetype& i, IsPoint isPoint, DecimalParts& parts) {
    parts.negative = readSign(text, i);
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            parts.digits += static_cast<char>(c.unicode());
            if (!pointSeen) {
                ++parts.digitsBeforePoint;
            }
        } else if (!pointSeen && isPoint(c)) {
            pointSeen = true;
        } else {
            break;
        }
    }
}

bool isExponentMark(QStringView text, qsizetype i) {
    return i < text.size() && (text[i] == u'E' || text[i] == u'e');
}

// Reads the signed exponent that follows an E, from text[i] on, with saturation; gives back
// how many digits it had.
qsizetype readExponent(QStringView text, qsizetype& i, DecimalParts& parts) {
    const bool negative = readSign(text, i);
    const qsizetype start = i;
    long long exponent = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        if (exponent < exponentLimit) {
            exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
    }
    parts.exponent = negative ? -exponent : exponent;
    return i - start;
}

} // namespace

bool isNumberBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

void setNumberLocale(const QLocale& locale) {
    separatorInForce() = separatorOf(locale);
}

QChar decimalSeparator() {
    return separatorInForce();
}

double leadingNumber(const QString& text, QChar alsoDecimalPoint) {
    // Blanks, tabs and line feeds do not count anywhere in the text.
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (!isNumberBlank(c)) {
            kept.append(c);
        }
    }
    const qsizetype size = kept.size();
    auto at = [&](qsizetype i) { return i < size ? kept.at(i) : QChar(); };

    if (at(0) == u'&') {
        const QChar kind = at(1);
        const bool hex = kind == u'H' || kind == u'h';
        const bool octal = kind == u'O' || kind == u'o';
        if (hex || octal) {
            std::string digits;
            for (qsizetype i = 2; i < size; ++i) {
                const int value = hexValue(kept.at(i));
                if (value < 0 || (octal && value > 7)) {
                    break;
                }
                digits += static_cast<char>(kept.at(i).unicode());
            }
            return hex ? hexValueOf(digits) : octalValueOf(digits);
        }
        return 0.0;
    }

    DecimalParts parts;
    qsizetype i = 0;
    readMantissa(
        kept, i,
        [alsoDecimalPoint](QChar c) {
            return c == u'.' || (!alsoDecimalPoint.isNull() && c == alsoDecimalPoint);
        },
        parts);
    if (parts.digits.empty()) {
        return 0.0;
    }
    if (isExponentMark(kept, i)) {
        ++i;
        readExponent(kept, i, parts);
    }
    return decimalValue(parts);
}

double strictNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin) == u' ' || text.at(begin) == u'\t')) {
        ++begin;
    }
    while (end > begin && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t')) {
        --end;
    }
    const QStringView number = QStringView(text).sliced(begin, end - begin);
    const QChar separator = decimalSeparator();
    DecimalParts parts;
    qsizetype i = 0;
    readMantissa(
        number, i, [separator](QChar c) { return c == separator; }, parts);
    if (parts.digits.empty()) {
        fault();
    }
    if (isExponentMark(number, i)) {
        ++i;
        if (readExponent(number, i, parts) == 0) {
            fault();
        }
    }
    if (i != number.size()) {
        fault();
    }
    return decimalValue(parts);
}

QString numberText(double value) {
    if (!std::isfinite(value)) {
        fault();
    }
    if (value == 0.0) {
        return QStringLiteral("0");
    }
    // Rounded to 15 significant digits first: "d.dddddddddddddde+x".
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string rounded(buffer, written.ptr);
    const std::size_t e = rounded.find('e');
    std::string digits = rounded.substr(0, 1) + rounded.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = std::atoi(rounded.c_str() + e + 1);

    const QChar separator = decimalSeparator();
    QString result;
    if (value < 0) {
        result += u'-';
    }
    if (exponent >= 15 || exponent < -4) {
        result += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            result += separator;
            result += QLatin1String(digits.data() + 1, static_cast<qsizetype>(digits.size() - 1));
        }
        result += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            result += u'0';
        }
        result += QString::number(magnitude);
    } else if (exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            result += QLatin1String(digits.data(), static_cast<qsizetype>(digits.size()));
            result += QString(static_cast<qsizetype>(whole - digits.size()), u'0');
        } else {
            result += QLatin1String(digits.data(), static_cast<qsizetype>(whole));
            result += separator;
            result +=
                QLatin1String(digits.data() + whole, static_cast<qsizetype>(digits.size() - whole));
        }
    } else {
        result += u'0';
        result += separator;
        result += QString(-exponent - 1, u'0');
        result += QLatin1String(digits.data(), static_cast<qsizetype>(digits.size()));
    }
    return result;
}

QString paddedNumberText(double value) {
    const QString text = numberText(value);
    return value >= 0 ? QLatin1Char(' ') + text : text;
}

int halfEvenRounding(double value) {
    if (std::isnan(value)) {
        fault();
    }
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        fault();
    }
    return static_cast<int>(rounded);
}

double halfEven(double value) {
    if (!std::isfinite(value)) {
        fault();
    }
    // Adding 0 turns a minus zero (from -0.5) into a plain zero.
    return std::nearbyint(value) + 0.0;
}

double checked(double result) {
    if (!std::isfinite(result)) {
        fault();
    }
    return result;
}

double divide(double a, double b) {
    if (b == 0.0 || std::isnan(b)) {
        fault();
    }
    return checked(a / b);
}

double power(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        fault();
    }
    if (a < 0.0 && std::isfinite(b) && b != std::trunc(b)) {
        fault(); // a negative base has no real power of a non-whole exponent
    }
    if (a == 0.0 && b < 0.0) {
        fault(); // zero to a negative power divides by zero
    }
    return checked(std::pow(a, b));
}

} // namespace ui
