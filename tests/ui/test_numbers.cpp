// The number rules, each in a locale with a decimal point ("en") and one with a decimal comma
// ("ru"): the lenient and strict readings, the written forms, the rounding and the checked
// arithmetic, and two seeded random sweeps over the readings and the written form.
#include "testing.h"
#include "ui/numbers.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Checks the number functions by turning their results into text and comparing texts, so that a
// returned number and a thrown fault go down the same path. A _data method lists cases under both
// locales; the test of the same name sets the number locale from its row, calls the function
// through outcome or textOutcome and compares with the expected column. That locale is shared
// state, which is why a test sets it before reading or writing and cleanup puts English back. The
// two random sweeps compare against a second reckoning instead, made by expectedLeading or
// roundedTo15Digits.
const QStringList localeNames = {QStringLiteral("en"), QStringLiteral("ru")};

// Anything but "ru" gives English, so a further name in localeNames needs its own branch here.
// Language and country are both fixed, which keeps the results apart from the settings of the
// machine that runs the tests.
QLocale localeNamed(const QString& name) {
    return name == u"ru" ? QLocale(QLocale::Russian, QLocale::Russia)
                         : QLocale(QLocale::English, QLocale::UnitedStates);
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// What a rule gives, as a text that shows every bit of a double: "fault" or the exact value.
QString exact(double value) {
    // 17 significant digits are enough to tell any two doubles apart, so equal texts mean equal
    // values. Minus zero compares equal to 0.0 and is replaced by plain zero, so "-0" read as -0.0
    // still matches an expected "0".
    return QString::number(value == 0.0 ? 0.0 : value, 'g', 17);
}

// Runs a rule that gives a number. Only ArithmeticFault becomes "fault"; another exception passes
// through and fails the test rather than looking like an expected fault. Comparing the texts is
// also stricter than QCOMPARE on two doubles, which accepts values that are merely close.
template <typename Rule> QString outcome(Rule rule) {
    try {
        return exact(rule());
    } catch (const ui::ArithmeticFault&) {
        return QStringLiteral("fault");
    }
}

// The same for a rule that gives text: the text is passed on untouched, so separators, blanks and
// the exponent's form are compared letter by letter.
template <typename Rule> QString textOutcome(Rule rule) {
    try {
        return rule();
    } catch (const ui::ArithmeticFault&) {
        return QStringLiteral("fault");
    }
}

// The expected column holds "fault" or a number written with a decimal point.
QString expectedOutcome(const QString& expected) {
    if (expected == u"fault") {
        return expected;
    }
    bool ok = false;
    // The expected number is read and written again by exact, so a row may use any spelling:
    // "1e15" and "1000000000000000" give the same text. The C locale is used whatever locale the
    // row is testing.
    const double value = QLocale::c().toDouble(expected, &ok);
    if (!ok) {
        // A number that cannot be read here is a mistake in the table, not in the code under test,
        // so the whole run stops.
        qFatal("bad expected value %s", qPrintable(expected));
    }
    return exact(value);
}

// The written form expected in a locale: the rows write it with a decimal point.
QString inLocale(QString text, const QString& locale) {
    // For "ru", "1.5E+300" becomes "1,5E+300". The word "fault" has no point in it and comes
    // through unchanged.
    return text.replace(u'.', localeNamed(locale).decimalPoint());
}

// One row of a table from a number to the text a rule gives for it ("fault" for a fault).
struct ValueRow {
    // Shown after the locale in the row's full name, as in "ru: pi", so a name need be unique only
    // within its own table.
    const char* name;
    double value;
    const char* expected;
};
// InLocale suits rules that give text, whose separator follows the locale. AsWritten suits rules
// that give a number: their expected column goes through expectedOutcome, which reads only a
// decimal point and would stop the run on a comma.
enum class ExpectedText { AsWritten, InLocale };

// Adds the columns locale, value and expected and every row once for each locale; InLocale
// writes the expected text's "." as the locale's decimal separator.
void addValueRows(const QList<ValueRow>& rows, ExpectedText expected) {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    for (const QString& locale : localeNames) {
        for (const ValueRow& row : rows) {
            // The locale in front keeps the names apart when the same row is added a second time.
            QTest::addRow("%s: %s", qPrintable(locale), row.name)
                << locale << row.value
                << (expected == ExpectedText::InLocale ? inLocale(row.expected, locale)
                                                       : QString::fromLatin1(row.expected));
        }
    }
}

} // namespace

// Qt Test runs each slot that has a _data partner once for every row the partner adds, and treats
// the partner itself as a table, not a test.
class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test row, failed ones included, so a row that set the Russian
    // locale does not leave it to the next test.
    void cleanup() { ui::setNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void decimalSeparatorFollowsLocale_data();
    void decimalSeparatorFollowsLocale();
    void leadingNumber_data();
    void leadingNumber();
    void strictNumber_data();
    void strictNumber();
    void numberText_data();
    void numberText();
    void paddedNumberText_data();
    void paddedNumberText();
    void halfEvenRounding_data();
    void halfEvenRounding();
    void halfEven_data();
    void halfEven();
    void arithmetic_data();
    void arithmetic();
    void faultIsAnException();
    void randomTextsReadLeniently_data();
    void randomTextsReadLeniently();
    void randomNumbersRoundTrip_data();
    void randomNumbersRoundTrip();
};

void TestNumbers::decimalSeparatorFollowsLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("en") << "en" << QChar(u'.');
    QTest::newRow("ru") << "ru" << QChar(u',');
}

void TestNumbers::decimalSeparatorFollowsLocale() {
    QFETCH(QString, locale);
    QFETCH(QChar, separator);
    ui::setNumberLocale(localeNamed(locale));
    // The separator is asked for without naming a locale, so this also shows that setNumberLocale
    // takes effect on later calls.
    QCOMPARE(ui::decimalSeparator(), separator);
}

// The lenient reading takes the longest leading part that makes a number and gives 0 if there is
// none; it faults only when the value is too large for a double. A row has the same expected value
// in both locales, because this reading takes "." in either and a comma only when the caller
// passes one: "2,5" gives 2 even under "ru".
void TestNumbers::leadingNumber_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("alsoDecimalPoint");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char* name;
        QString text;
        QString alsoDecimalPoint;
        QString expected;
    };
    // 400 nines are about 1e400, beyond the largest double of about 1.8e308, so the digits
    // overflow without any exponent.
    const QString nines400(400, u'9');
    // This is 1e400 written out. With "e-400" behind it the value is 1, so overflow has to be
    // judged on digits and exponent together, not on the digits alone. The row with 400 zeros
    // after the point is the mirror case: 1e-401 times 1e400 is 0.1.
    const QString one400 = u'1' + QString(400, u'0');
    // Several rows sit on a rounding edge. 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and goes to the even one, ...992; a tiny fraction more must tip it to ...994, so no
    // digit may be dropped early. In hexadecimal, FFFFFFFFFFFFF8 with 242 zeros has 53 leading one
    // bits and is the largest double, while a C in place of the 8 adds a 54th bit, which rounds up
    // to 2^1024 and faults.
    const QList<Row> rows = {
        // blanks, tabs and line feeds count nowhere
        {"blank inside", "1 2", "", "12"},
        {"blank after the sign", "- 5", "", "-5"},
        {"leading blank", " 7", "", "7"},
        {"tab and line feed inside", "\t3\n4", "", "34"},
        {"blanks inside the exponent", "1 e - 2", "", "0.01"},
        {"carriage return ends", "1\r2", "", "1"},
        {"no-break space ends", QStringLiteral("1\u00A02"), "", "1"},
        // sign, digits and the decimal point
        {"plain", "42", "", "42"},
        {"plus sign", "+5", "", "5"},
        {"trailing letters", "12abc", "", "12"},
        {"only point", ".", "", "0"},
        {"only minus", "-", "", "0"},
        {"only plus", "+", "", "0"},
        {"letters", "abc", "", "0"},
        {"empty", "", "", "0"},
        {"only blanks", " \t\n", "", "0"},
        {"two signs", "--5", "", "0"},
        {"point first", ".5", "", "0.5"},
        {"point last", "5.", "", "5"},
        {"minus point", "-.5", "", "-0.5"},
        {"second point ends", "1.2.3", "", "1.2"},
        {"comma is no point", "2,5", "", "2"},
        {"minus zero", "-0", "", "0"},
        {"leading zeros", "000123.4500", "", "123.45"},
        {"long digits", "123456789012345678901234567890", "", "1.2345678901234568e29"},
        {"tie rounds to even", "9007199254740993", "", "9007199254740992"},
        {"just above the tie", "9007199254740993.000000000000000000001", "", "9007199254740994"},
        // exponent
        {"exponent", "1e3", "", "1000"},
        {"capital exponent", "1E3", "", "1000"},
        {"plus exponent", "1e+3", "", "1000"},
        {"negative exponent stops at letter", "2.5e-1x", "", "0.25"},
        {"exponent without digits", "1e", "", "1"},
        {"exponent with sign only", "1e+", "", "1"},
        {"exponent with minus only", "1e-x", "", "1"},
        {"exponent after point", "5.e2", "", "500"},
        {"exponent without mantissa", "e3", "", "0"},
        {"point and exponent only", ".e3", "", "0"},
        {"D is no exponent", "1d3", "", "1"},
        // hexadecimal and octal
        {"hex", "&H10", "", "16"},
        {"hex lower case", "&hff", "", "255"},
        {"hex mixed case digits", "&HfF", "", "255"},
        {"hex stops at non-digit", "&Hfg", "", "15"},
        {"hex without digits", "&H", "", "0"},
        {"hex with blanks", "& H 1 0", "", "16"},
        {"hex is unsigned", "&HFFFF", "", "65535"},
        {"hex 64 bits", "&HFFFFFFFFFFFFFFFF", "", "18446744073709551615"},
        {"hex 53 bits exact", "&H1FFFFFFFFFFFFF", "", "9007199254740991"},
        {"hex tie rounds to even", "&H20000000000001", "", "9007199254740992"},
        {"hex 2 to the 1020", QStringLiteral("&H1") + QString(255, u'0'), "",
         "1.1235582092889474e307"},
        {"hex largest double", QStringLiteral("&HFFFFFFFFFFFFF8") + QString(242, u'0'), "",
         "1.7976931348623157e308"},
        {"hex rounds beyond the largest", QStringLiteral("&HFFFFFFFFFFFFFC") + QString(242, u'0'),
         "", "fault"},
        {"hex beyond the range", QStringLiteral("&H") + QString(257, u'F'), "", "fault"},
        {"octal", "&O17", "", "15"},
        {"octal lower case", "&o17", "", "15"},
        {"octal stops at 8", "&O178", "", "15"},
        {"octal without digits", "&O8", "", "0"},
        {"octal beyond the range", QStringLiteral("&O") + QString(400, u'7'), "", "fault"},
        {"ampersand alone is no prefix", "&17", "", "0"},
        {"prefix only at the start", "-&H10", "", "0"},
        {"hex after a number", "1&H10", "", "1"},
        // no foreign forms
        {"inf", "inf", "", "0"},
        {"minus inf", "-inf", "", "0"},
        {"infinity", "Infinity", "", "0"},
        {"nan", "nan", "", "0"},
        {"C hex", "0x10", "", "0"},
        // the range of a double
        {"largest", "1.7976931348623157e308", "", "1.7976931348623157e308"},
        {"rounds beyond the largest", "1.7976931348623159e308", "", "fault"},
        {"overflow", "1e400", "", "fault"},
        {"negative overflow", "-1e400", "", "fault"},
        {"400 digits", nines400, "", "fault"},
        {"401 digits", one400, "", "fault"},
        {"401 digits brought back", one400 + "e-400", "", "1"},
        {"underflow", "1e-400", "", "0"},
        {"smallest subnormal", "4.9e-324", "", "4.9406564584124654e-324"},
        {"below half the smallest", "2e-324", "", "0"},
        {"long exponent", "1e999999999999999999", "", "fault"},
        {"long negative exponent", "1e-999999999999999999", "", "0"},
        {"zero with a long exponent", "0e999999999999", "", "0"},
        {"many zeros then a long exponent", QStringLiteral("0.") + QString(400, u'0') + "1e400", "",
         "0.1"},
        // a second kind of decimal point
        {"comma as point", "2,5", ",", "2.5"},
        {"comma then point", "2,5.5", ",", "2.5"},
        {"point then comma", "2.5,5", ",", "2.5"},
        {"minus comma", "-,5", ",", "-0.5"},
        {"comma and exponent", "2,5e1", ",", "25"},
    };
    for (const QString& locale : localeNames) {
        for (const Row& row : rows) {
            QTest::addRow("%s: %s", qPrintable(locale), row.name)
                << locale << row.text << row.alsoDecimalPoint << row.expected;
        }
    }
}

void TestNumbers::leadingNumber() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, alsoDecimalPoint);
    QFETCH(QString, expected);
    ui::setNumberLocale(localeNamed(locale));
    // An empty column becomes a null QChar, meaning that only "." counts as a decimal point;
    // expectedLeading reads a null character in the same way.
    const QChar also = alsoDecimalPoint.isEmpty() ? QChar() : alsoDecimalPoint.at(0);
    QCOMPARE(outcome([&] { return ui::leadingNumber(text, also); }), expectedOutcome(expected));
}

// The strict reading wants the whole text to be one number. Blanks and tabs are accepted around it
// but not inside, and a line feed is refused even at the end. Where the lenient reading gives 0 or
// a leading part, as for "abc" or "12abc", this one faults. Too small a value is still no fault:
// "1e-400" gives 0.
void TestNumbers::strictNumber_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char* name;
        QString text;
        QString expected;
    };
    // No accepted text here has a decimal separator, so the outcome is the same in both locales.
    const QList<Row> both = {
        {"plain", "60", "60"},
        {"leading blank", " 60", "60"},
        {"trailing blank", "60 ", "60"},
        {"tabs around", "\t60\t", "60"},
        {"minus", "-5", "-5"},
        {"plus", "+5", "5"},
        {"leading zeros", "007", "7"},
        {"exponent", "1e3", "1000"},
        {"capital negative exponent", "1E-2", "0.01"},
        {"plus exponent", "1E+15", "1e15"},
        {"overflow", "1e400", "fault"},
        {"negative overflow", "-1e400", "fault"},
        {"400 digits", QString(400, u'9'), "fault"},
        {"underflow", "1e-400", "0"},
        {"long exponent", "1e999999999999999999", "fault"},
        {"long negative exponent", "1e-999999999999999999", "0"},
        {"zero with a long exponent", "0e999999999999", "0"},
        {"empty", "", "fault"},
        {"blank", " ", "fault"},
        {"tab", "\t", "fault"},
        {"line feed around", "5\n", "fault"},
        {"blank inside", "1 2", "fault"},
        {"blank after sign", "- 5", "fault"},
        {"two signs", "+-5", "fault"},
        {"only sign", "-", "fault"},
        {"inf", "inf", "fault"},
        {"minus inf", "-inf", "fault"},
        {"nan", "nan", "fault"},
        {"hex prefix", "&H10", "fault"},
        {"C hex", "0x10", "fault"},
        {"letters", "abc", "fault"},
        {"trailing letters", "12abc", "fault"},
        {"exponent without digits", "1e", "fault"},
        {"exponent with sign only", "1e+", "fault"},
        {"exponent without mantissa", "e3", "fault"},
        {"no-break space", QStringLiteral("1\u00A0000"), "fault"},
    };
    // Here the locale decides: "2.5" is a number under "en" and a fault under "ru", and "2,5" is
    // the other way round. The rows of the Russian table below mirror these, and neither locale
    // accepts digit groups.
    const QList<Row> en = {
        {"decimal point", "2.5", "2.5"},  {"point first", ".5", "0.5"},
        {"point last", "5.", "5"},        {"point and exponent", "2.5E-1", "0.25"},
        {"comma", "2,5", "fault"},        {"digit groups", "1,000", "fault"},
        {"two points", "1.2.3", "fault"}, {"only point", ".", "fault"},
    };
    const QList<Row> ru = {
        {"decimal comma", "2,5", "2.5"},  {"comma first", ",5", "0.5"},
        {"comma last", "5,", "5"},        {"comma and exponent", "2,5E-1", "0.25"},
        {"point", "2.5", "fault"},        {"digit groups", "1 000", "fault"},
        {"two commas", "1,2,3", "fault"}, {"only comma", ",", "fault"},
    };
    for (const QString& locale : localeNames) {
        for (const Row& row : both) {
            QTest::addRow("%s: %s", qPrintable(locale), row.name)
                << locale << row.text << row.expected;
        }
        // Each locale gets only its own table; the other one would expect the wrong outcome for
        // the same text.
        for (const Row& row : (locale == u"ru" ? ru : en)) {
            QTest::addRow("%s: %s", qPrintable(locale), row.name)
                << locale << row.text << row.expected;
        }
    }
}

void TestNumbers::strictNumber() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ui::setNumberLocale(localeNamed(locale));
    QCOMPARE(outcome([&] { return ui::strictNumber(text); }), expectedOutcome(expected));
}

// The written form keeps at most 15 significant digits and drops trailing zeros, so 0.1 + 0.2 is
// written "0.3". The rounded value, not the original one, picks between fixed and exponent form:
// 999999999999999.5 rounds to 1e15 and is written "1E+15", while 999999999999999 stays fixed. At
// the small end 0.0001 is still fixed and 0.0000999 becomes "9.99E-05". The two exact halves show
// ties going to the even digit: ...128.5 to 128 and ...129.5 to 130.
void TestNumbers::numberText_data() {
    addValueRows(
        {
            {"zero", 0.0, "0"},
            {"minus zero", -0.0, "0"},
            {"whole", 7, "7"},
            {"negative", -3, "-3"},
            {"hundred", 100, "100"},
            {"fraction", 2.5, "2.5"},
            {"negative fraction", -2.5, "-2.5"},
            {"no digit groups", 1234567, "1234567"},
            {"sum of tenths", 0.1 + 0.2, "0.3"},
            {"third", 1.0 / 3, "0.333333333333333"},
            {"two thirds", 2.0 / 3, "0.666666666666667"},
            {"pi", 3.14159265358979323846, "3.14159265358979"},
            {"15 digits", 123456789012345, "123456789012345"},
            {"largest fixed", 999999999999999, "999999999999999"},
            {"exact half to even, down", 726096198259128.5, "726096198259128"},
            {"exact half to even, up", 726096198259129.5, "726096198259130"},
            {"rounds up to 1E+15", 999999999999999.5, "1E+15"},
            {"1E+15", 1e15, "1E+15"},
            {"16 digits", 1234567890123456.0, "1.23456789012346E+15"},
            {"17 digits", 12345678901234567.0, "1.23456789012346E+16"},
            {"18 digits", 123456789012345678.0, "1.23456789012346E+17"},
            {"negative big", -1e20, "-1E+20"},
            {"three exponent digits", 1.5e300, "1.5E+300"},
            {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
            {"smallest fixed", 0.0001, "0.0001"},
            {"small fixed", 0.00012, "0.00012"},
            {"rounds up to 1E-04", 0.00009999999999999995, "0.0001"},
            {"below 1E-04", 0.00001, "1E-05"},
            {"just below 1E-04", 0.0000999, "9.99E-05"},
            {"negative tiny", -2e-300, "-2E-300"},
            {"subnormal", 5e-324, "4.94065645841247E-324"},
            {"NaN", notANumber, "fault"},
            {"infinity", infinity, "fault"},
            {"minus infinity", -infinity, "fault"},
        },
        ExpectedText::InLocale);
}

void TestNumbers::numberText() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    ui::setNumberLocale(localeNamed(locale));
    // The expected text is compared as it stands, without expectedOutcome, because the spelling
    // itself is under test.
    QCOMPARE(textOutcome([&] { return ui::numberText(value); }), expected);
}

// A number without a minus sign gets a blank in its place, so 7 gives " 7" and -3 gives "-3".
// Minus zero counts as zero and gets the blank as well.
void TestNumbers::paddedNumberText_data() {
    addValueRows(
        {
            {"positive", 7, " 7"},
            {"zero", 0, " 0"},
            {"minus zero", -0.0, " 0"},
            {"negative", -3, "-3"},
            {"fraction", 2.5, " 2.5"},
            {"negative fraction", -0.001, "-0.001"},
            {"exponent form", 1e20, " 1E+20"},
            {"NaN", notANumber, "fault"},
        },
        ExpectedText::InLocale);
}

void TestNumbers::paddedNumberText() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    ui::setNumberLocale(localeNamed(locale));
    QCOMPARE(textOutcome([&] { return ui::paddedNumberText(value); }), expected);
}

void TestNumbers::halfEvenRounding_data() {
    addValueRows(
        {
            {"half down to even", 2.5, "2"},
            {"half up to even", 3.5, "4"},
            {"half to zero", 0.5, "0"},
            {"one and a half", 1.5, "2"},
            {"negative half", -0.5, "0"},
            {"negative one and a half", -1.5, "-2"},
            {"negative two and a half", -2.5, "-2"},
            {"below half", 2.4999, "2"},
            {"above half", 2.6, "3"},
            {"negative above half", -2.6, "-3"},
            {"largest below a half", 0.49999999999999994, "0"},
            {"zero", 0, "0"},
            {"top kept", 32767.4, "32767"},
            {"top exactly", 32767, "32767"},
            {"rounds above the top", 32767.5, "fault"},
            {"above the top", 32768, "fault"},
            {"bottom half to even", -32768.5, "-32768"},
            {"rounds below the bottom", -32768.6, "fault"},
            {"below the bottom", -32769, "fault"},
            {"huge", 1e300, "fault"},
            {"NaN", notANumber, "fault"},
            {"infinity", infinity, "fault"},
            {"minus infinity", -infinity, "fault"},
        },
        ExpectedText::AsWritten);
}

void TestNumbers::halfEvenRounding() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    ui::setNumberLocale(localeNamed(locale));
    // The result is turned into a double so that outcome can write it with exact, like any other
    // number.
    QCOMPARE(outcome([&] { return double(ui::halfEvenRounding(value)); }),
             expectedOutcome(expected));
}

// The same rounding without the 16-bit limits: 40000.5 gives 40000 and 1e300, already whole, comes
// back unchanged. Only NaN and the infinities fault. For -0.4 the sign of the zero is not tested,
// since exact folds both zeros into one.
void TestNumbers::halfEven_data() {
    addValueRows(
        {
            {"half down to even", 2.5, "2"},
            {"half up to even", 3.5, "4"},
            {"negative half", -2.5, "-2"},
            {"negative small", -0.4, "0"},
            {"largest below a half", 0.49999999999999994, "0"},
            {"beyond 16 bits", 40000.5, "40000"},
            {"big half", 1e10 + 0.5, "1e10"},
            {"huge", 1e300, "1e300"},
            {"NaN", notANumber, "fault"},
            {"infinity", infinity, "fault"},
            {"minus infinity", -infinity, "fault"},
        },
        ExpectedText::AsWritten);
}

void TestNumbers::halfEven() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    ui::setNumberLocale(localeNamed(locale));
    QCOMPARE(outcome([&] { return ui::halfEven(value); }), expectedOutcome(expected));
}

// A result that is infinite or NaN is a fault, while one too small for a double is simply 0. The
// row with base 1 and a NaN exponent matters because the C library's pow gives 1 there, so looking
// at the result alone would miss the bad operand. A negative base is accepted only with a whole
// exponent: -8 to the 3 is -512, but -8 to 1.0 / 3 faults.
void TestNumbers::arithmetic_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char* name;
        const char* operation;
        double a;
        double b;
        const char* expected;
    };
    const QList<Row> rows = {
        {"sum", "add", 1.5, 2, "3.5"},
        {"sum beyond the range", "add", 1e308, 1e308, "fault"},
        {"product beyond the range", "multiply", -1e308, 10, "fault"},
        {"tiny product", "multiply", 1e-308, 1e-308, "0"},
        {"NaN operand", "add", notANumber, 1, "fault"},
        {"infinite operand", "add", infinity, 1, "fault"},
        {"quotient", "divide", 6, 3, "2"},
        {"third", "divide", 1, 3, "0.33333333333333331"},
        {"by zero", "divide", 1, 0, "fault"},
        {"negative by zero", "divide", -1, 0, "fault"},
        {"by minus zero", "divide", 1, -0.0, "fault"},
        {"zero by zero", "divide", 0, 0, "fault"},
        {"quotient beyond the range", "divide", 1e308, 1e-10, "fault"},
        {"quotient underflow", "divide", 1e-308, 1e308, "0"},
        {"whole power", "power", 2, 10, "1024"},
        {"square root", "power", 4, 0.5, "2"},
        {"negative base whole power", "power", -8, 3, "-512"},
        {"negative base negative power", "power", -2, -2, "0.25"},
        {"negative base non-whole power", "power", -8, 1.0 / 3, "fault"},
        {"negative base half power", "power", -2, 0.5, "fault"},
        {"zero to zero", "power", 0, 0, "1"},
        {"zero to a power", "power", 0, 2, "0"},
        {"zero to a negative power", "power", 0, -1, "fault"},
        {"negative power", "power", 2, -1, "0.5"},
        {"power beyond the range", "power", 10, 400, "fault"},
        {"power underflow", "power", 10, -400, "0"},
        {"NaN exponent", "power", 1, notANumber, "fault"},
    };
    for (const QString& locale : localeNames) {
        for (const Row& row : rows) {
            QTest::addRow("%s: %s", qPrintable(locale), row.name)
                << locale << QString::fromLatin1(row.operation) << row.a << row.b
                << QString::fromLatin1(row.expected);
        }
    }
}

void TestNumbers::arithmetic() {
    QFETCH(QString, locale);
    QFETCH(QString, operation);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, expected);
    ui::setNumberLocale(localeNamed(locale));
    // The calculation has to run inside the lambda, so that a fault thrown by it is caught by
    // outcome and becomes text.
    const QString result = outcome([&] {
        if (operation == u"add") {
            // Plain double arithmetic does not throw: 1e308 + 1e308 quietly gives infinity. It is
            // checked that turns such a result into a fault.
            return ui::checked(a + b);
        }
        if (operation == u"multiply") {
            return ui::checked(a * b);
        }
        if (operation == u"divide") {
            return ui::divide(a, b);
        }
        // Every other operation name ends up here, so a new operation needs a branch of its own
        // above.
        return ui::power(a, b);
    });
    QCOMPARE(result, expectedOutcome(expected));
}

void TestNumbers::faultIsAnException() {
    // A handler may catch it as any standard exception and go on.
    try {
        // A null string has no number in it and faults just as the empty text does. The locale is
        // not set in this test because neither text has a separator.
        ui::strictNumber(QString());
        QFAIL("no fault");
    } catch (const std::exception& fault) {
        // The message must not be empty, as it is all that a handler of std::exception gets to
        // see.
        QVERIFY(qstrlen(fault.what()) > 0);
    }
    // A fault leaves nothing behind that would disturb the next reading.
    QCOMPARE(ui::strictNumber(QStringLiteral("1")), 1.0);
}

namespace {

// The lenient reading worked out independently with patterns, for the random sweep. Returns
// "fault", an exact value, or an empty text where the value is only known approximately
// (then `approximate` holds it).
QString expectedLeading(const QString& text, QChar alsoDecimalPoint, long double& approximate) {
    QString kept = text;
    // Blanks, tabs and line feeds go first, since they count nowhere, not even within a prefix: "&
    // H 1 0" becomes "&H10". Other white space, such as a carriage return, stays and ends the
    // number.
    kept.remove(QRegularExpression(QStringLiteral("[ \\t\\n]")));

    // The prefix counts only at the very start, so "-&H10" falls through to the decimal pattern
    // and gives 0.
    static const QRegularExpression prefix(QStringLiteral("^&([HhOo])"));
    const QRegularExpressionMatch prefixMatch = prefix.match(kept);
    if (prefixMatch.hasMatch()) {
        const bool hex = prefixMatch.captured(1).toUpper() == u"H";
        static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]*"));
        static const QRegularExpression octalDigits(QStringLiteral("^[0-7]*"));
        // The pattern may match nothing, as in "&O8", which then gives 0; "&Hfg" keeps the "f" and
        // gives 15.
        QString digits = (hex ? hexDigits : octalDigits).match(kept.mid(2)).captured(0);
        // Without leading zeros the count of digits limits the size of the value, which the test
        // for 64 bits below relies on.
        digits.remove(QRegularExpression(QStringLiteral("^0+")));
        if (digits.isEmpty()) {
            return exact(0);
        }
        // 16 hexadecimal digits are 64 bits and 21 octal digits are 63, so both fit an unsigned
        // 64-bit integer exactly and only the conversion to double rounds. A 22nd octal digit
        // could already overflow it.
        if (digits.size() <= (hex ? 16 : 21)) {
            return exact(static_cast<double>(digits.toULongLong(nullptr, hex ? 16 : 8)));
        }
        // Longer values are built digit by digit in a long double, where each step may round, so
        // the caller compares them with a tolerance. No fault is foreseen on this path: randomText
        // makes fewer than 100 digits, well short of the 256 hexadecimal digits that fill the
        // range of a double. Longer random texts would need a range check here.
        approximate = 0;
        for (QChar c : digits) {
            // Base 16 reads an octal digit correctly too, as 0 to 7 mean the same in both.
            approximate = approximate * (hex ? 16 : 8) + QString(c).toInt(nullptr, 16);
        }
        // The empty text tells the caller to look at approximate instead.
        return QString();
    }

    QString point = QStringLiteral("\\.");
    if (!alsoDecimalPoint.isNull()) {
        point = QStringLiteral("[.") + QRegularExpression::escape(alsoDecimalPoint) + u']';
    }
    // Every part is optional, so the pattern always matches at the start, if only an empty piece.
    // The exponent group needs at least one digit; for "1e+" it is left out as a whole and the
    // value is 1.
    const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:") + point +
                                    QStringLiteral("(\\d*))?(?:[Ee]([+-]?\\d+))?"));
    const QRegularExpressionMatch match = number.match(kept);
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    // Without a digit on either side of the point there is no number, whatever sign or exponent
    // was found: "-", "." and ".e3" all give 0.
    if (whole.isEmpty() && fraction.isEmpty()) {
        return exact(0);
    }
    // Puts the parts together again in a form the C locale reads, with the gaps filled: "-,5" with
    // a comma allowed becomes "-0.5e0", and "5." becomes "5.e0".
    QString cText = match.captured(1) + (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' +
                    fraction + u'e' +
                    (match.captured(4).isEmpty() ? QStringLiteral("0") : match.captured(4));
    bool ok = false;
    const double value = QLocale::c().toDouble(cText, &ok);
    // Qt reports failure both for too large and for too small a value, giving infinity for the
    // first and 0 for the second. Only infinity is a fault; the 0 goes on to exact.
    if (!ok && std::isinf(value)) {
        return QStringLiteral("fault");
    }
    return exact(value);
}

// The value rounded to 15 significant digits by the C library (a half to even on the exact
// value), read back with Qt's own reader.
double roundedTo15Digits(double value) {
    char buffer[64];
    // One digit before the point and 14 after it make 15 significant digits. The longest result,
    // with sign and a three-digit exponent, is far shorter than the buffer.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    QString text = QString::fromLatin1(buffer);
    // snprintf writes the decimal point of the C library's current locale, which may be a comma,
    // while QLocale::c() reads only ".".
    text.replace(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
    return QLocale::c().toDouble(text);
}

// Strings together pieces that mean something to the reading, so that signs, points, exponents and
// prefixes meet in odd orders far more often than with random letters. All choices come from the
// caller's generator, so adding a piece or a draw changes every text after it.
QString randomText(QRandomGenerator& random) {
    static const QStringList pieces = {"0", "1", "2", "5",  "7",  "9",  "0",  "3",   "8",  "+",
                                       "-", ".", ",", "E",  "e",  " ",  "\t", "\n",  "a",  "x",
                                       "F", "H", "&", "&H", "&O", "&h", "00", "999", "e3", "e-3"};
    QString text;
    // One text in five starts with a prefix, because one formed by chance at the very start would
    // be rare.
    if (random.bounded(5) == 0) {
        static const QStringList prefixes = {"&H", "&h", "&O", "&o"};
        text += prefixes.at(random.bounded(prefixes.size()));
    }
    // From 0 to 29 pieces, so the empty text turns up as well.
    const int length = random.bounded(30);
    for (int i = 0; i < length; ++i) {
        text += pieces.at(random.bounded(pieces.size()));
    }
    // Now and then an exponent at the edge of the double range.
    if (random.bounded(10) == 0) {
        // Exponents from 300 to 329 fall on both sides of the largest double, about 1.8e308, and
        // so give both values and faults.
        text += QStringLiteral("e") + QString::number(300 + random.bounded(30));
    }
    return text;
}

} // namespace

void TestNumbers::randomTextsReadLeniently_data() {
    QTest::addColumn<QString>("locale");
    for (const QString& locale : localeNames) {
        QTest::newRow(qPrintable(locale)) << locale;
    }
}

void TestNumbers::randomTextsReadLeniently() {
    QFETCH(QString, locale);
    ui::setNumberLocale(localeNamed(locale));
    // The fixed seed makes a failure repeatable, and both locales read the same texts.
    QRandomGenerator random(20240917);
    int faults = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString text = randomText(random);
        // About a third of the texts are read with the comma as a second decimal point.
        const QChar also = random.bounded(3) == 0 ? QChar(u',') : QChar();
        long double approximate = 0;
        const QString expected = expectedLeading(text, also, approximate);
        const QString actual = outcome([&] { return ui::leadingNumber(text, also); });
        const QString context = QStringLiteral("text \"%1\"").arg(text);
        if (expected.isEmpty()) {
            bool ok = false;
            // For a "fault" this conversion fails, so a fault where a large but valid value was
            // expected is reported by the next check.
            const double value = actual.toDouble(&ok);
            QVERIFY2(ok, qPrintable(context));
            // The value under test is rounded to a double, a relative error of about 1.1e-16 at
            // most; 1e-15 leaves room for that and for the rounding in the long double sum.
            QVERIFY2(std::fabs(value - approximate) <= std::fabs(approximate) * 1e-15L,
                     qPrintable(context));
        } else {
            QVERIFY2(actual == expected,
                     qPrintable(context +
                                QStringLiteral(": got %1, expected %2").arg(actual, expected)));
        }
        // Adds 1 for a fault and 0 otherwise.
        faults += actual == u"fault";
    }
    // The sweep reaches both sides of the range.
    QVERIFY(faults > 0);
    // Faults must stay under a tenth of the 20000 texts, or the sweep would say too little about
    // ordinary values.
    QVERIFY(faults < 2000);
}

void TestNumbers::randomNumbersRoundTrip_data() {
    QTest::addColumn<QString>("locale");
    for (const QString& locale : localeNames) {
        QTest::newRow(qPrintable(locale)) << locale;
    }
}

void TestNumbers::randomNumbersRoundTrip() {
    QFETCH(QString, locale);
    ui::setNumberLocale(localeNamed(locale));
    // Escaped because a bare "." in a pattern would match any character.
    const QString separator = QRegularExpression::escape(localeNamed(locale).decimalPoint());
    // Allows no needless leading zero, no separator without digits behind it and no trailing zero
    // in the fraction: "0.5" passes, while "05", "2." and "2.50" do not. An exponent must have its
    // sign and two or three digits.
    const QRegularExpression shape(QStringLiteral("^-?(0|[1-9]\\d*)(") + separator +
                                   QStringLiteral("\\d*[1-9])?(E[+-]\\d{2,3})?$"));
    QRandomGenerator random(1981);
    for (int i = 0; i < 20000; ++i) {
        double value = 0;
        // The three kinds of number take turns, so each gets about a third of the sweep.
        switch (i % 3) {
        case 0: // any bit pattern: the whole exponent range, subnormals included
            do {
                // Some bit patterns are NaN or infinity, for which numberText faults, so these are
                // drawn again.
                value = std::bit_cast<double>(random.generate64());
            } while (!std::isfinite(value));
            break;
        case 1: // an everyday number with a few decimals
            // A whole number from -1000000000 to 1000000000, divided by a power of ten from 10^0
            // to 10^11.
            value = double(qint64(random.generate64() % 2000000001) - 1000000000) /
                    std::pow(10.0, random.bounded(12));
            break;
        default: // around the edges of the fixed form
            // Sizes up to 10^17, with scales from 10^-8 upwards and either sign, so that many
            // values fall near 1e-4 and 1e15, where the written form changes.
            value = random.generateDouble() * std::pow(10.0, random.bounded(-8, 18)) *
                    (random.bounded(2) ? 1 : -1);
            break;
        }
        const QString text = ui::numberText(value);
        const QString context = QStringLiteral("%1 written \"%2\"").arg(exact(value), text);
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(context));

        const double rounded = roundedTo15Digits(value);
        // Counts the significant digits: the exponent is cut off, then sign, separator and leading
        // zeros are dropped. "0.00012" leaves "12", which is two digits.
        QString digits = text.section(u'E', 0, 0).remove(QRegularExpression("[^0-9]"));
        QVERIFY2(digits.remove(QRegularExpression("^0+")).size() <= 15, qPrintable(context));
        const bool exponentForm = text.contains(u'E');
        // The form is judged on the rounded value, as 999999999999999.5 must already be written
        // "1E+15". Zero is let through separately: it is below 1e-4 and yet is written "0".
        QVERIFY2(exponentForm == (std::fabs(rounded) >= 1e15 || std::fabs(rounded) < 1e-4) ||
                     rounded == 0,
                 qPrintable(context));

        // Reading back gives the value rounded to 15 digits, not the original, whose further
        // digits the text no longer holds. The texts from exact are compared because QCOMPARE on
        // doubles would let a small difference pass.
        QCOMPARE(exact(ui::strictNumber(text)), exact(rounded));
        // Once rounded, a number keeps its text however often it is read and written again.
        QCOMPARE(ui::numberText(ui::strictNumber(text)), text);
    }
}

ZEMLOR_TEST_MAIN(TestNumbers)
#include "test_numbers.moc"
