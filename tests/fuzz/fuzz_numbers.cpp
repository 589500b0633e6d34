// Fuzzes every reading and writing rule of ui/numbers on arbitrary text, in both number formats,
// and checks each against what the rules promise:
// - the text numberText writes reads back with strictNumber (and leadingNumber) as the value
//   rounded to 15 significant digits; paddedNumberText is it with one blank before 0 and above;
// - a reading faults exactly when its number lies beyond the double range, and otherwise gives
//   the nearest double to the number it read (checked against the C library's own reading of
//   the same digits, taken apart by a plain pattern of its own here);
// - the rounding helpers round half to even and honour the 16-bit range;
// - a fault is reported by ArithmeticFault, never by an infinite or NaN value.
//
// The first byte of an input chooses the number format, the extra decimal point of the lenient
// reading and how the rest is read as text (UTF-8, or raw UTF-16 so that lone surrogates and
// every other QChar come through); the first eight bytes after it also make a double.
#include "ui/numbers.h"

#include <QLocale>
#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

[[noreturn]] void broken(const char* rule, const QString& text, const char* what) {
    std::fprintf(stderr, "%s broke its rule on \"%s\": %s\n", rule, text.toUtf8().constData(),
                 what);
    std::abort();
}

// A reading: its value, or nothing where it faulted.
template <class Read> std::optional<double> attempt(Read read) {
    try {
        return read();
    } catch (const ui::ArithmeticFault&) {
        return std::nullopt;
    }
}

// The C library's reading of a decimal or hexadecimal number, as "nothing" beyond the double
// range; an underflow reads as the nearest double (zero or a subnormal).
std::optional<double> libraryReading(const std::string& number) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (std::isinf(value))
        return std::nullopt;
    return value + 0.0; // a minus zero reads as zero
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Takes a decimal number apart at text[i]: sign, digits with at most one point (isPoint), then
// an exponent after E; writes it for strtod into `number`. False where no digit stands.
template <class IsPoint>
bool decimalAt(const QString& text, qsizetype& i, IsPoint isPoint, std::string& number,
               bool& exponentWithoutDigit) {
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        number += static_cast<char>(text[i++].unicode());
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            number += static_cast<char>(text[i].unicode());
            digit = true;
        } else if (!point && isPoint(text[i])) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digit)
        return false;
    exponentWithoutDigit = false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        std::string exponent = "e";
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            exponent += static_cast<char>(text[i++].unicode());
        // Leading zeros dropped; past 18 digits every number overflows or underflows anyway.
        std::string digits;
        bool anyDigit = false;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            anyDigit = true;
            if ((text[i] != u'0' || !digits.empty()) && digits.size() < 18)
                digits += static_cast<char>(text[i].unicode());
        }
        if (!anyDigit)
            exponentWithoutDigit = true;
        else
            number += exponent + (digits.empty() ? std::string("0") : digits);
    }
    return true;
}

// What the lenient reading must give: blanks, tabs and line feeds dropped, then a decimal number
// or &H / &O digits; nothing (a fault) beyond the double range.
std::optional<double> expectedLeading(const QString& text, QChar alsoPoint) {
    QString kept;
    for (QChar c : text) {
        if (!ui::isNumberBlank(c))
            kept += c;
    }
    if (kept.startsWith(u'&')) {
        const QChar kind = kept.size() > 1 ? kept[1] : QChar();
        const bool hex = kind == u'H' || kind == u'h';
        const bool octal = kind == u'O' || kind == u'o';
        if (!hex && !octal)
            return 0.0;
        std::string bits;
        std::string hexDigits;
        for (qsizetype i = 2; i < kept.size(); ++i) {
            const char16_t c = kept[i].unicode();
            const bool octalDigit = c >= u'0' && c <= u'7';
            const bool hexDigit =
                isDigit(kept[i]) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            if (octal ? !octalDigit : !hexDigit)
                break;
            if (octal) {
                const int d = c - u'0';
                bits += (d & 4) ? '1' : '0';
                bits += (d & 2) ? '1' : '0';
                bits += (d & 1) ? '1' : '0';
            } else {
                hexDigits += static_cast<char>(c);
            }
        }
        if (octal) {
            bits.insert(0, (4 - bits.size() % 4) % 4, '0');
            for (std::size_t i = 0; i < bits.size(); i += 4)
                hexDigits += "0123456789abcdef"[std::stoi(bits.substr(i, 4), nullptr, 2)];
        }
        if (hexDigits.empty())
            return 0.0;
        return libraryReading("0x" + hexDigits);
    }
    std::string number;
    bool exponentWithoutDigit = false;
    qsizetype i = 0;
    const auto isPoint = [alsoPoint](QChar c) {
        return c == u'.' || (!alsoPoint.isNull() && c == alsoPoint);
    };
    if (!decimalAt(kept, i, isPoint, number, exponentWithoutDigit))
        return 0.0;
    return libraryReading(number);
}

// What the strict reading must give: the whole text (blanks and tabs around it aside) one
// decimal number in the format in force; anything else faults.
std::optional<double> expectedStrict(const QString& text) {
    const QString number = [&] {
        qsizetype begin = 0;
        qsizetype end = text.size();
        while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
            ++begin;
        while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
            --end;
        return text.mid(begin, end - begin);
    }();
    const QChar separator = ui::decimalSeparator();
    std::string c;
    bool exponentWithoutDigit = false;
    qsizetype i = 0;
    if (!decimalAt(
            number, i, [separator](QChar ch) { return ch == separator; }, c, exponentWithoutDigit))
        return std::nullopt;
    if (exponentWithoutDigit || i != number.size())
        return std::nullopt;
    return libraryReading(c);
}

void compareReading(const char* rule, const QString& text, std::optional<double> got,
                    std::optional<double> expected) {
    if (got && !std::isfinite(*got))
        broken(rule, text, "gave an infinite or NaN value instead of a fault");
    if (got.has_value() != expected.has_value())
        broken(rule, text, got ? "read a number beyond the double range" : "faulted wrongly");
    if (got && *got != *expected)
        broken(rule, text, "gave another value than the nearest double");
}

// The value rounded to 15 significant digits, as the C library writes and reads it: nothing
// where the rounding carries it beyond the double range (the largest doubles).
std::optional<double> roundedTo15(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return libraryReading(buffer);
}

void checkWriting(double value) {
    const QString text = QString::number(value, 'g', 17);
    const auto written = attempt([&] {
        ui::numberText(value);
        return 0.0;
    });
    if (!std::isfinite(value)) {
        if (written)
            broken("numberText", text, "wrote an infinite or NaN value");
        return;
    }
    if (!written)
        broken("numberText", text, "faulted on a finite value");
    const QString out = ui::numberText(value);
    const std::optional<double> expected = roundedTo15(value);
    const auto strict = attempt([&] { return ui::strictNumber(out); });
    if (strict.has_value() != expected.has_value() || (strict && *strict != *expected))
        broken("numberText", out, "does not read back with strictNumber as 15 digits");
    const auto lenient = attempt([&] { return ui::leadingNumber(out, ui::decimalSeparator()); });
    if (lenient.has_value() != expected.has_value() || (lenient && *lenient != *expected))
        broken("numberText", out, "does not read back with leadingNumber as 15 digits");
    if (out.startsWith(u' ') || out.startsWith(u'+') || (out.startsWith(u'-') != (value < 0)))
        broken("numberText", out, "has a wrong sign or a leading blank");
    // The digits of the mantissa, leading zeros aside.
    QString mantissa = out.section(u'E', 0, 0);
    mantissa.remove(u'-').remove(ui::decimalSeparator());
    qsizetype zeros = 0;
    while (zeros < mantissa.size() && mantissa[zeros] == u'0')
        ++zeros;
    if (out != u"0" && mantissa.size() - zeros > 15)
        broken("numberText", out, "has more than 15 significant digits");
    for (QChar c : out) {
        if (!isDigit(c) && c != u'-' && c != u'E' && c != u'+' && c != ui::decimalSeparator())
            broken("numberText", out, "holds a character that is no part of a number");
    }
    const QString padded = ui::paddedNumberText(value);
    if (padded != (value >= 0 ? u' ' + out : out))
        broken("paddedNumberText", padded, "is not the number text with its blank");
}

void checkRounding(double value) {
    const QString text = QString::number(value, 'g', 17);
    const auto whole = attempt([&] { return ui::halfEven(value); });
    if (!std::isfinite(value)) {
        if (whole)
            broken("halfEven", text, "rounded an infinite or NaN value");
    } else {
        if (!whole)
            broken("halfEven", text, "faulted on a finite value");
        const double below = std::floor(value);
        const double rest = value - below;
        const double expected = rest < 0.5                     ? below
                                : rest > 0.5                   ? below + 1
                                : std::fmod(below, 2.0) == 0.0 ? below
                                                               : below + 1;
        if (*whole != expected || (*whole == 0.0 && std::signbit(*whole)))
            broken("halfEven", text, "is not the nearest whole number, a half to even");
    }
    const auto small = attempt([&] { return static_cast<double>(ui::halfEvenRounding(value)); });
    const bool inRange = whole && *whole >= -32768 && *whole <= 32767;
    if (small.has_value() != inRange)
        broken("halfEvenRounding", text, "does not fault exactly outside the 16-bit range");
    if (small && *small != *whole)
        broken("halfEvenRounding", text, "rounds otherwise than halfEven");
}

void checkArithmetic(double a, double b) {
    const QString text = QString::number(a, 'g', 17) + u' ' + QString::number(b, 'g', 17);
    for (const auto& [rule, result] :
         {std::pair{"divide", attempt([&] { return ui::divide(a, b); })},
          std::pair{"power", attempt([&] { return ui::power(a, b); })},
          std::pair{"checked", attempt([&] { return ui::checked(a * b); })}}) {
        if (result && !std::isfinite(*result))
            broken(rule, text, "gave an infinite or NaN value instead of a fault");
    }
    const auto quotient = attempt([&] { return ui::divide(a, b); });
    if (b == 0.0 && quotient)
        broken("divide", text, "divided by zero");
    if (quotient && *quotient != a / b)
        broken("divide", text, "gave another quotient");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    ++data;
    --size;
    ui::setNumberLocale(QLocale((flags & 1) ? QLocale::Russian : QLocale::English));
    const QChar alsoPoint = (flags & 6) == 2   ? QChar(u',')
                            : (flags & 6) == 4 ? ui::decimalSeparator()
                                               : QChar();
    QString text;
    if (flags & 8) {
        text.resize(static_cast<qsizetype>(size / 2));
        std::memcpy(text.data(), data, size / 2 * 2);
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }

    compareReading("leadingNumber", text,
                   attempt([&] { return ui::leadingNumber(text, alsoPoint); }),
                   expectedLeading(text, alsoPoint));
    compareReading("strictNumber", text, attempt([&] { return ui::strictNumber(text); }),
                   expectedStrict(text));

    if (size >= 8) {
        double a;
        std::memcpy(&a, data, sizeof a);
        double b = 0;
        if (size >= 16)
            std::memcpy(&b, data + 8, sizeof b);
        checkWriting(a);
        checkRounding(a);
        checkArithmetic(a, b);
    }
    // The reading of the text, written and read again.
    if (const auto value = attempt([&] { return ui::leadingNumber(text, alsoPoint); })) {
        checkWriting(*value);
        checkRounding(*value);
    }
    return 0;
}
