/*
 * Drives the time adder through its own controls under Qt Test and checks its layout, tab order,
 * background, sums and what survives leaving the screen. Each test gets to the adder by way of the
 * main screen's tile, so that navigation is exercised along with the adder. The layout and the
 * addition are table-driven: a _data function fills rows, and the function of the same name runs
 * once per row. Addition rows run under two number formats, because the decimal separator changes
 * some results.
 */
#include "testing.h"

#include "programs/zta.h"
#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

// QTest::addColumn and QFETCH carry values in a QVariant, which needs ui::Rect known as a
// metatype.
Q_DECLARE_METATYPE(ui::Rect)

namespace {

// The time adder as a user reaches it: the access code on the keypad, then its tile.
ZTA& openedFromItsTile() {
    // Command 18 of the main screen is the adder's tile; backKeepsAllNineBoxes presses the same
    // one to return.
    testing::unlockedMainScreen().command(18).click();
    return ui::screen<ZTA>();
}

// What the sum boxes hold before a press: a fault leaves them so.
const QStringList TypedSums{QStringLiteral("x"), QStringLiteral("99"), QStringLiteral("5")};

// Boxes 7, 8 and 9 are the hours, minutes and seconds of the sum, in the order of TypedSums and of
// the expected column.
QStringList sums(const ZTA& zta) {
    return {zta.text(7).text(), zta.text(8).text(), zta.text(9).text()};
}

} // namespace

// Qt Test finds the private slots through the meta-object and treats init and the _data functions
// specially, so renaming one of a pair cuts the test off from its rows.
class TestZta : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so a row does not depend on
    // what an earlier one typed or which locale it chose.
    void init() { testing::freshRun(); }

    void design_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<ui::Rect>("rect");
        QTest::addColumn<double>("points");
        const auto row = [](const QString& name, const char* caption, ui::Rect rect,
                            double points) {
            QTest::newRow(qPrintable(name)) << name << QString::fromUtf8(caption) << rect << points;
        };
        // Tops of the three lines of boxes: first time, second time, sum.
        const double tops[] = {0, 1080, 2160};
        for (int r = 0; r < 3; ++r) {
            // Boxes are numbered line by line: r = 1, c = 2 gives Text6 at left 1680, top 1080.
            for (int c = 0; c < 3; ++c)
                row(QStringLiteral("Text%1").arg(3 * r + c + 1), "", {840.0 * c, tops[r], 615, 675},
                    24);
            // The colons stand between the columns and take numbers 1, 2, 4, 5, 7 and 8. Each
            // overlaps its neighbours by 15: the first box ends at 615, the colon covers 600 to
            // 855, and the next box starts at 840.
            row(QStringLiteral("Label%1").arg(3 * r + 1), ":", {600, tops[r], 255, 615}, 24);
            row(QStringLiteral("Label%1").arg(3 * r + 2), ":", {1440, tops[r], 255, 615}, 24);
        }
        // The signs take the label numbers the colons skip and lie between the lines: "+" covers
        // 600 to 1095, while the first line of boxes ends at 675 and the second starts at 1080.
        row(QStringLiteral("Label3"), "+", {0, 600, 2295, 495}, 24);
        row(QStringLiteral("Label6"), "=", {0, 1680, 2295, 495}, 24);
        row(QStringLiteral("Command1"), "Сложить", {2280, 0, 1500, 1500}, 13.5);
        row(QStringLiteral("Command2"), "Назад на Главный Экран", {2280, 1440, 1500, 1500}, 13.5);
    }
    void design() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(ui::Rect, rect);
        QFETCH(double, points);
        ZTA& zta = openedFromItsTile();
        ui::Control* control = zta.control(name);
        // QVERIFY leaves the function on failure, so a name that is not found never reaches the
        // dereferences below.
        QVERIFY(control);
        QCOMPARE(control->rect(), rect);
        QCOMPARE(control->backColor(), ui::palette::LightYellow);
        QCOMPARE(control->font().family, QStringLiteral("MS Sans Serif"));
        QCOMPARE(control->font().points, points);
        QVERIFY(control->visible());
        QVERIFY(control->enabled());
        // The caption column serves all three kinds of control: it is the text of a box, which
        // must start empty, and the caption of a label or button.
        if (auto* box = dynamic_cast<ui::TextBox*>(control)) {
            QCOMPARE(box->text(), caption);
            QVERIFY(!box->multiLine());
            QVERIFY(!box->hasForeColor());
            // The cast is unchecked and relies on the box's widget being a QLineEdit. The mask
            // drops the vertical flags, so only the horizontal alignment is compared.
            QCOMPARE(static_cast<QLineEdit*>(box->widget())->alignment() & Qt::AlignHorizontal_Mask,
                     Qt::AlignHCenter);
        } else if (auto* label = dynamic_cast<ui::Label*>(control)) {
            QCOMPARE(label->caption(), caption);
            QCOMPARE(label->alignment(), ui::Label::Align::Centre);
        } else {
            // Casting to a reference throws std::bad_cast for any other kind of control, so an
            // unexpected type fails the row instead of passing unchecked.
            QCOMPARE(dynamic_cast<ui::CommandButton&>(*control).caption(), caption);
        }
    }

    void screenTabOrderAndFirstFocus() {
        ZTA& zta = openedFromItsTile();
        QVERIFY(zta.visible());
        QVERIFY(!ui::screen<ZMS>().visible());
        QCOMPARE(zta.caption(), QStringLiteral("Zemlor Temporary Adder"));
        QCOMPARE(zta.windowKind(), ui::WindowKind::FullScreen);
        QStringList order;
        for (const ui::Control* control : zta.tabOrder())
            order << control->name();
        // The sum boxes are tab stops like the inputs; the labels do not appear in the order.
        QCOMPARE(order, (QStringList{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                                     "Text8", "Text9", "Command1", "Command2"}));
        // Focus is checked twice: as the screen records it and as Qt has given it to the real
        // widget.
        QCOMPARE(zta.focusedControl(), &zta.text(1));
        QVERIFY(zta.text(1).widget()->hasFocus());
        QVERIFY(zta.timers().empty());
    }

    // The background lies 1200 twips left of the screen's edge and behind every control: the
    // strip at the right of the display shows the black screen.
    void theBackgroundStartsLeftOfTheScreen() {
        ZTA& zta = openedFromItsTile();
        QCOMPARE(zta.image1().rect(), (ui::Rect{-1200, 0, 19200, 12000}));
        QVERIFY(zta.image1().stretch());
        // The background has no picture until the main screen's timer2 ticks; the tick below is
        // made by hand, so the test waits for no clock.
        QVERIFY(zta.image1().picture().isNull());
        QCOMPARE(zta.children().back(), &zta.image1());

        ui::screen<ZMS>().timer2().tick();
        const ui::Picture wallpaper = ui::screen<ZMS>().image1()(0).picture();
        QCOMPARE(zta.image1().picture(), wallpaper);
        const QImage stretched = wallpaper.stretched(QSize(1280, 800)).toImage();
        // The image starts at -1200, so screen position 9000 shows image position 10200. With
        // 19200 twips across 1280 pixels, a pixel is 15 twips and that is column 680.
        QCOMPARE(testing::shownAt(zta, 9000, 7000),
                 stretched.pixelColor(ui::toPixels(10200), ui::toPixels(7000)));
        // The image ends at -1200 + 19200 = 18000, so 18600 lies beyond it, as does 19185, the
        // last pixel column (1279).
        QCOMPARE(testing::shownAt(zta, 18600, 7000), ui::palette::Black);
        QCOMPARE(testing::shownAt(zta, 19185, 300), ui::palette::Black);
    }

    // The nine boxes (first time, second time, the sum boxes hold TypedSums) -> the sum boxes
    // after "Сложить", in both number formats. A fault leaves every box as it was.
    void add_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");

        struct Row {
            const char* name;
            const char* inputs[6]; // hours, minutes, seconds; then the second time
            const char* en[3];     // hours, minutes, seconds of the sum; nullptr: a fault
            // The formats part where a written sum is read back. 61.75 minutes leave 1.75 in "en",
            // rounded to 2, but "61,75" is read as 61 and leaves 1. A fraction that is not read
            // back keeps its comma, as in 0,75.
            const char* ru[3];
        };
        // The rows pin down an unusual carry. 30 + 45 seconds make 75, so 15 stay and one minute
        // is carried. 60 is taken off once: 90 + 90 = 180 leaves 120. Only a remainder of exactly
        // 60 carries again, so 60 + 60 gives two minutes and 0 seconds. The minutes left over must
        // fit 32767: 32827 - 60 just does, 32828 - 60 is a fault. An empty {} leaves null
        // pointers, which mark a fault.
        const Row rows[] = {
            {"1:20:30 + 2:50:45",
             {"1", "20", "30", "2", "50", "45"},
             {"4", "11", "15"},
             {"4", "11", "15"}},
            {"0:30:30 + 0:30:30",
             {"0", "30", "30", "0", "30", "30"},
             {"1", "1", "0"},
             {"1", "1", "0"}},
            {"0:0:30 + 0:0:30", {"0", "0", "30", "0", "0", "30"}, {"0", "1", "0"}, {"0", "1", "0"}},
            {"0:59:59 + 0:0:1", {"0", "59", "59", "0", "0", "1"}, {"1", "0", "0"}, {"1", "0", "0"}},
            {"60 s + 60 s carry two",
             {"0", "0", "60", "0", "0", "60"},
             {"0", "2", "0"},
             {"0", "2", "0"}},
            {"90 s + 90 s keep 120",
             {"0", "0", "90", "0", "0", "90"},
             {"0", "1", "120"},
             {"0", "1", "120"}},
            {"60 min + 60 min carry two",
             {"", "60", "", "", "60", ""},
             {"2", "0", "0"},
             {"2", "0", "0"}},
            {"all empty", {"", "", "", "", "", ""}, {"0", "0", "0"}, {"0", "0", "0"}},
            {"hours are never reduced",
             {"23", "59", "59", "0", "0", "1"},
             {"24", "0", "0"},
             {"24", "0", "0"}},
            {"no leading zeros",
             {"01", "05", "00", "00", "00", "00"},
             {"1", "5", "0"},
             {"1", "5", "0"}},
            {"1:30 in one box reads 1",
             {"", "1:30", "", "", "", ""},
             {"0", "1", "0"},
             {"0", "1", "0"}},
            {"negative seconds are added as they are",
             {"", "", "-5", "", "", "3"},
             {"0", "0", "-2"},
             {"0", "0", "-2"}},
            {"negative minutes borrow nothing",
             {"1", "-30", "", "", "-40", ""},
             {"1", "-70", "0"},
             {"1", "-70", "0"}},
            {"letters read 0", {"abc", "x5", "", "", "", "ч"}, {"0", "0", "0"}, {"0", "0", "0"}},
            {"blanks are skipped",
             {" 1 2 ", "", "\t3", "", "", ""},
             {"12", "0", "3"},
             {"12", "0", "3"}},
            {"exponent and hexadecimal",
             {"", "", "1E1", "", "", "&H3C"},
             {"0", "1", "10"},
             {"0", "1", "10"}},
            {"one subtraction only",
             {"", "", "100", "", "", "60"},
             {"0", "1", "100"},
             {"0", "1", "100"}},
            {"32827 minutes are the most",
             {"", "32827", "", "", "", ""},
             {"1", "32767", "0"},
             {"1", "32767", "0"}},
            {"32826 minutes and a carried second",
             {"", "32826", "59", "", "", "1"},
             {"1", "32767", "0"},
             {"1", "32767", "0"}},
            {"minutes rounded half to even",
             {"", "62.5", "", "", "", ""},
             {"1", "2", "0"},
             {"1", "2", "0"}},
            {"minutes rounded up", {"", "61.75", "", "", "", ""}, {"1", "2", "0"}, {"1", "1", "0"}},
            // Fractions: "." is the one decimal point of the reading; a sum written with a
            // comma is cut at it when a later step reads it back.
            {"fractional seconds",
             {"", "", "0.5", "", "", "0.25"},
             {"0", "0", "0.75"},
             {"0", "0", "0,75"}},
            {"fractional seconds above 60",
             {"", "", "70.5", "", "", ""},
             {"0", "1", "10.5"},
             {"0", "1", "10"}},
            {"fractional hours carried into",
             {"1.5", "59", "", "", "1", ""},
             {"2.5", "0", "0"},
             {"2", "0", "0"}},
            {"a comma ends the number",
             {"", "", "30,5", "", "", "0,5"},
             {"0", "0", "30"},
             {"0", "0", "30"}},
            {"hours in exponent form",
             {"1E15", "", "", "", "", ""},
             {"1E+15", "0", "0"},
             {"1E+15", "0", "0"}},
            {"fault: minutes 32827.5", {"", "32827.5", "", "", "", ""}, {}, {"1", "32767", "0"}},
            {"fault: 32828 minutes", {"", "32828", "", "", "", ""}, {}, {}},
            {"fault: 32827 minutes and a carried second",
             {"", "32827", "30", "", "", "30"},
             {},
             {}},
            {"fault: a box beyond the double range", {"", "", "", "", "", "1E400"}, {}, {}},
            {"fault: hours sum beyond the double range",
             {"1E308", "", "", "1E308", "", ""},
             {},
             {}},
            {"fault: carry beyond the double range",
             {"1.7976931348623157E308", "30", "", "", "30", ""},
             {},
             {"2", "0", "0"}},
        };
        // Each row is added once per format, with the locale in its tag so that a failure tells
        // which format broke.
        for (const char* locale : {"en", "ru"}) {
            for (const Row& row : rows) {
                const bool ru = QLatin1String(locale) == QLatin1String("ru");
                // Both arms are arrays of the same type, so the reference binds to the row's own
                // array and nothing is copied.
                const auto& sum = ru ? row.ru : row.en;
                QStringList inputs;
                // Inputs need UTF-8 because one of them is a Cyrillic letter; the expected sums
                // are plain ASCII.
                for (const char* input : row.inputs)
                    inputs << QString::fromUtf8(input);
                QStringList expected = TypedSums;
                // A null first entry stands for a fault, and the expectation then stays at the
                // text typed beforehand.
                if (sum[0])
                    expected = {QString::fromLatin1(sum[0]), QString::fromLatin1(sum[1]),
                                QString::fromLatin1(sum[2])};
                QTest::newRow(QByteArray(locale) + ": " + row.name)
                    << QString::fromLatin1(locale) << inputs << expected;
            }
        }
    }
    void add() {
        QFETCH(QString, locale);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        // Set before the screen opens, so everything the adder does in this row happens under the
        // row's number format.
        testing::useLocale(locale);
        ZTA& zta = openedFromItsTile();
        for (int number = 1; number <= 6; ++number)
            testing::retype(zta.text(number), inputs.at(number - 1));
        // The sum boxes are filled beforehand so that a fault shows as untouched text; empty boxes
        // could not tell "left alone" from "cleared".
        for (int number = 7; number <= 9; ++number)
            testing::retype(zta.text(number), TypedSums.at(number - 7));

        testing::clickAt(zta.command(1));
        QCOMPARE(sums(zta), expected);
        // A second press reads the same inputs and gives the same sum.
        zta.command(1).click();
        QCOMPARE(sums(zta), expected);

        // The inputs must stay exactly as typed, even where reading them skips blanks or stops
        // early: " 1 2 " counts as 12 but is still shown with its blanks.
        for (int number = 1; number <= 6; ++number)
            QCOMPARE(zta.text(number).text(), inputs.at(number - 1));
        QVERIFY(zta.visible());
        // Holds for the fault rows too: a fault neither closes the screen nor ends the program.
        QCOMPARE(testing::programEnds(), 0);
    }

    // Leaving only hides the screen. The same reference is used after reopening, so the test sees
    // whether that one object kept its contents.
    void backKeepsAllNineBoxes() {
        ZTA& zta = openedFromItsTile();
        ZMS& zms = ui::screen<ZMS>();
        const QStringList typed{"1", "20", "30", "2", "50", "45"};
        for (int number = 1; number <= 6; ++number)
            testing::retype(zta.text(number), typed.at(number - 1));
        zta.command(1).click();
        testing::clickAt(zta.command(2));
        QVERIFY(!zta.visible());
        QVERIFY(zms.visible());
        zms.command(18).click();
        QVERIFY(zta.visible());
        for (int number = 1; number <= 6; ++number)
            QCOMPARE(zta.text(number).text(), typed.at(number - 1));
        // The add button is not pressed again after the return, so 4:11:15 can only be the sum
        // kept from before.
        QCOMPARE(sums(zta), (QStringList{"4", "11", "15"}));
    }
};

// The Q_OBJECT class is defined in a source file, so moc's output has to be included here, after
// the class; without it the meta-object would be undefined at link time.
ZEMLOR_TEST_MAIN(TestZta)
#include "test_zta.moc"
