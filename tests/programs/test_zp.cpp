/*
 * Drives the four-bar chart screen ZP as a user would and checks what comes of it. Apart from the
 * design, font and wallpaper tests, each test opens the screen with openedFromItsTile(), then
 * types, ticks, pastes or presses. Results are read in two ways: from the controls, with the
 * picture box's list of drawn items, and from the pixels that rendered() grabs. pixelOf() joins
 * the two by turning chart coordinates into pixels, so it has to follow any change to the chart's
 * scale or border. Boxes 1 to 4 hold the values and 5 to 8 their names; command1 draws, command2
 * goes back and command3 pastes.
 */
#include "testing.h"

#include <QClipboard>
#include <QMimeData>
#include <array>

#include "programs/zp.h"
#include "shell/zms.h"
#include "ui/clipboard.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

// Lets a ui::Rect be stored in a QVariant, which the rect column fetched in design() depends on.
Q_DECLARE_METATYPE(ui::Rect)

namespace {

const QColor Yellow{255, 255, 0};
// Bar k has the colour at k - 1. No channel goes above 128, so a bar's own pixels can never pass
// for the yellow of a share in yellowPixels().
const QColor BarColours[] = {{128, 128, 128}, {0, 64, 64}, {64, 0, 0}, {0, 0, 0}};

// The chart as a user reaches it: the access code on the keypad, then its tile.
ZP& openedFromItsTile() {
    // The tile has to be clicked before the screen is fetched: ui::screen() alone returns ZP
    // without showing it, as design() uses it.
    testing::unlockedMainScreen().command(15).click();
    return ui::screen<ZP>();
}

// Types the four values and the four names into their boxes.
void fill(ZP& zp, const QStringList& values, const QStringList& names = {"a", "b", "c", "d"}) {
    // For k = 2 the second value goes into Text2 and the second name into Text6. Both lists need
    // at least four entries, because at() does not accept an index past the end.
    for (int k = 1; k <= 4; ++k) {
        zp.text(k).setText(values.at(k - 1));
        zp.text(k + 4).setText(names.at(k - 1));
    }
}

QStringList texts(const ZP& zp) {
    QStringList all;
    // Values come first, then names, so the result can be compared directly with values + names.
    for (int number = 1; number <= 8; ++number)
        all << zp.text(number).text();
    return all;
}

QStringList labels(const ZP& zp) {
    QStringList all;
    for (int k = 1; k <= 4; ++k)
        all << zp.label(k).caption();
    return all;
}

// The picture box as it is painted now.
QImage rendered(const ZP& zp) {
    // grab() paints the widget afresh, so the picture does not depend on what the desktop shows.
    // The fixed RGB32 format makes two grabs comparable with ==. The helpers index this image by
    // widget coordinates, which holds at a device pixel ratio of 1.
    return zp.picture1().widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The area inside the picture box's border, in its pixels.
QRectF innerArea(const ZP& zp) {
    // The border takes 2 pixels on each side, so a box of 100 by 80 leaves 96 by 76 starting at
    // (2, 2). QRectF keeps right and bottom as true edges, where QRect would give the last pixel
    // inside.
    return QRectF(zp.picture1().widget()->rect()).adjusted(2, 2, -2, -2);
}

// The pixel of a chart point (x from 0 to 6, y from 0 at the bottom to the sum at the top).
QPoint pixelOf(const ZP& zp, double x, double y, double sum) {
    // The y axis is turned over: with a sum of 10, y = 3 lies (10 - 3) / 10 = 0.7 of the height
    // from the top. With a sum of -10, y = -2 gives (-10 + 2) / -10 = 0.8, so negative values rise
    // from the bottom edge. A sum of 0 has no scale and must not be passed.
    const QRectF area = innerArea(zp);
    return QPointF(area.left() + x / 6 * area.width(), area.top() + (sum - y) / sum * area.height())
        .toPoint();
}

QColor colourAt(const QImage& image, const QPoint& at) {
    return image.pixelColor(at);
}

// The pixels of a rectangle that show the shares' yellow, or nearly (a glyph's smoothed edge).
int yellowPixels(const QImage& image, const QRect& area) {
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside, hence the <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits let smoothed glyph edges count. The light-yellow background has to fail
            // this test, since the zero counts expected over bare background in
            // barsAndSharesAsPainted() rest on it.
            if (c.red() >= 200 && c.green() >= 200 && c.blue() <= 60)
                ++count;
        }
    }
    return count;
}

// True when everything inside the border shows the bare light-yellow background.
bool bare(const ZP& zp) {
    const QImage image = rendered(zp);
    // The matching pixels are counted against the whole area, so a single pixel of a bar or a
    // glyph is enough to make the result false.
    const QRect inside = innerArea(zp).toRect();
    return testing::pixelsOfColour(image, inside, ui::palette::LightYellow) ==
           inside.width() * inside.height();
}

} // namespace

// Qt Test runs every private slot as a test, except init() and the _data functions, which feed the
// slot of the same name. A helper therefore belongs in the namespace above and not among the
// slots.
class TestZP : public QObject {
    Q_OBJECT

private slots:
    // Called before each test function and again before each data row, so a chart, a tick or a
    // locale from one row is not meant to reach the next.
    void init() { testing::freshRun(); }

    void opensFromItsTileInItsDesignState() {
        ZP& zp = openedFromItsTile();
        QVERIFY(zp.visible());
        QVERIFY(!ui::screen<ZMS>().visible());
        QCOMPARE(zp.caption(), QStringLiteral("Zemlor Plotting"));
        // The screen's own record of the focus and Qt's real keyboard focus are checked
        // separately, as one could be right while the other is not.
        QCOMPARE(zp.focusedControl(), &zp.text(1));
        QVERIFY(zp.text(1).widget()->hasFocus());
        // The value boxes open empty while the name boxes already hold default names;
        // pastedValuesAreCharted() relies on those defaults.
        QCOMPARE(texts(zp), QStringList({"", "", "", "", "Значение 1", "Значение 2", "Значение 3",
                                         "Значение 4"}));
        QCOMPARE(labels(zp), QStringList({"", "", "", ""}));
        for (int number = 1; number <= 8; ++number)
            QCOMPARE(zp.check(number).value(), 0);
        // The list of items and the pixels are both checked: an empty list alone would not show
        // that nothing is painted.
        QVERIFY(zp.picture1().drawing().empty());
        QVERIFY(bare(zp));
        // The keyboard types into value 1.
        QTest::keyClicks(zp.text(1).widget(), QStringLiteral("12"));
        QCOMPARE(zp.text(1).text(), QStringLiteral("12"));
    }

    void design_data() {
        // Each row gives a control's name, its shown text, its parent and its rectangle as left,
        // top, width and height. Neighbours overlap slightly: Text5 reaches down to 540 while
        // Text1 starts at 480.
        testing::addDesignColumns();
        const auto row = testing::addDesignRow;
        row("Text5", "Значение 1", "", {-120, 0, 1335, 540});
        row("Text1", "", "", {-120, 480, 1335, 975});
        row("Text6", "Значение 2", "", {-120, 1440, 1335, 540});
        row("Text2", "", "", {-120, 1920, 1335, 975});
        row("Text7", "Значение 3", "", {-120, 2880, 1335, 540});
        row("Text3", "", "", {-120, 3360, 1335, 975});
        row("Text8", "Значение 4", "", {-120, 4320, 1335, 540});
        row("Text4", "", "", {-120, 4800, 1335, 975});
        row("Picture1", "", "", {1200, 0, 6975, 5775});
        row("Label1", "", "", {2400, 5760, 1215, 495});
        row("Label2", "", "", {3600, 5760, 1215, 495});
        row("Label3", "", "", {4800, 5760, 1215, 495});
        row("Label4", "", "", {6000, 5760, 1215, 495});
        row("Command1", "Вычислить", "", {0, 6240, 8235, 735});
        row("Command2", "Назад на Главный Экран", "", {8160, 0, 1185, 6975});
        row("Frame1", "Область вставки", "", {9360, 0, 1935, 4335});
        // The check boxes are placed relative to Frame1, so a left of 240 here lies inside a frame
        // that itself starts at 9360.
        row("Check1", "Значение1 (название)", "Frame1", {240, 240, 1335, 495});
        row("Check2", "Значение1 (модуль)", "Frame1", {240, 720, 1335, 495});
        row("Check3", "Значение2 (название)", "Frame1", {240, 1200, 1335, 495});
        row("Check4", "Значение2 (модуль)", "Frame1", {240, 1680, 1335, 495});
        row("Check5", "Значение3 (название)", "Frame1", {240, 2160, 1335, 495});
        row("Check6", "Значение3 (модуль)", "Frame1", {240, 2640, 1335, 495});
        row("Check7", "Значение4 (название)", "Frame1", {240, 3120, 1335, 495});
        row("Check8", "Значение4 (модуль)", "Frame1", {240, 3600, 1335, 495});
        row("Command3", "Вставить", "", {9360, 4320, 1905, 2655});
        row("Image1", "", "", {0, 0, 19200, 12000});
    }
    void design() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, parent);
        QFETCH(ui::Rect, rect);
        ZP& zp = ui::screen<ZP>();
        ui::Control* control = zp.control(name);
        // A failed QVERIFY returns from the test, so an unknown name is reported here and the null
        // pointer is not used below.
        QVERIFY(control);
        QCOMPARE(control->rect(), rect);
        // Addresses are compared, because it matters which object is the parent and not whether
        // two parents look alike.
        QCOMPARE(&control->parent(), testing::designParent(zp, parent));
        QCOMPARE(testing::shownText(*control), caption);
        // The background image is left out, as it shows the slide show's picture; every other
        // control in the table has the light-yellow back colour.
        if (name != QLatin1String("Image1"))
            QCOMPARE(control->backColor(), ui::palette::LightYellow);
    }

    // The fonts, and the centred texts of the boxes and of the bar labels.
    void fontsOfTheDesign() {
        ZP& zp = ui::screen<ZP>();
        const QString family = QStringLiteral("MS Sans Serif");
        for (int k = 1; k <= 4; ++k) {
            // The extra parentheses keep the commas inside the braces from being read as further
            // arguments of the macro.
            QCOMPARE(zp.text(k).font(), (ui::FontSpec{family, 12, false, true}));
            QCOMPARE(zp.text(k + 4).font(), (ui::FontSpec{family, 9.75, false, true}));
            QCOMPARE(zp.label(k).font(), (ui::FontSpec{family, 9.75}));
            QCOMPARE(zp.label(k).alignment(), ui::Label::Align::Centre);
            for (const int number : {k, k + 4}) {
                auto* box = qobject_cast<QLineEdit*>(zp.text(number).widget());
                QVERIFY(box);
                // A QLineEdit's alignment also carries a vertical flag, so it is masked down to
                // the horizontal part before comparing.
                QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            }
        }
        for (const ui::CommandButton* button : {&zp.command1(), &zp.command2(), &zp.command3()})
            QCOMPARE(button->font(), (ui::FontSpec{family, 9.75, false, true}));
        // The frame, its check boxes and the picture box name no font.
        QCOMPARE(zp.frame1().font(), ui::FontSpec{});
        QCOMPARE(zp.check(1).font(), ui::FontSpec{});
        QCOMPARE(zp.picture1().font(), ui::FontSpec{});
    }

    void tabGoesRoundInTheDesignOrder() {
        ZP& zp = openedFromItsTile();
        // The screen opens with the focus on Text1, so the list starts with the control after it
        // and ends with Text1 again, which closes the circle after 20 presses.
        const std::vector<ui::Control*> expected = {
            &zp.text(2),  &zp.text(3),  &zp.text(4),  &zp.picture1(), &zp.command1(),
            &zp.text(5),  &zp.text(6),  &zp.text(7),  &zp.text(8),    &zp.command2(),
            &zp.check(1), &zp.check(2), &zp.check(3), &zp.check(4),   &zp.check(5),
            &zp.check(6), &zp.check(7), &zp.check(8), &zp.command3(), &zp.text(1)};
        for (ui::Control* next : expected) {
            // The key goes to whichever widget has the focus now, so each step builds on the one
            // before, and one wrong stop shifts those that follow.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(zp.focusedControl()->name(), next->name());
        }
    }

    // Value texts -> the chart, in both number formats. Each case starts from the chart of
    // 1, 2, 3, 4 named a, b, c, d; a case that draws nothing leaves that chart, its labels and
    // its pixels as they were.
    void calculate_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("drawn");
        // The values as the chart uses them, rounded to whole numbers with halves going to the
        // even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
        QTest::addColumn<QList<int>>("whole");
        QTest::addColumn<int>("sum");
        // A share is 100 * value / sum, again rounded half to even: 5 of 8 is 62.5 and shows 62, 3
        // of 8 is 37.5 and shows 38. The first character is the sign's place, a minus or a blank,
        // so -5 of 10 reads "-50 %" and 1 of 10 reads " 10 %".
        QTest::addColumn<QStringList>("shares");

        struct Row {
            const char* name;
            const char* locales; // "en ru", "en" or "ru"
            std::array<const char*, 4> values;
            // When this is false the three fields after it are mere fillers, and calculate()
            // returns before it reads them.
            bool drawn;
            std::array<int, 4> whole;
            int sum;
            std::array<const char*, 4> shares;
        };
        // Each rounded value and the sum must fit in 16 signed bits, from -32768 to 32767.
        // Rounding comes first: -32768.5 becomes -32768 and is drawn, while 32767.5 becomes 32768
        // and is not. 32768 with -1 fails although the sum would fit, and 20000 + 20000 fails
        // although both values fit. The shares have no such limit, as 3276700 shows. A share that
        // rounds to zero takes the blank and no minus: 1 of -32767 reads " 0 %".
        const Row rows[] = {
            {"1 2 3 4",
             "en ru",
             {"1", "2", "3", "4"},
             true,
             {1, 2, 3, 4},
             10,
             {" 10 %", " 20 %", " 30 %", " 40 %"}},
            {"halves to even: 12.5 and 62.5",
             "en ru",
             {"1", "1", "1", "5"},
             true,
             {1, 1, 1, 5},
             8,
             {" 12 %", " 12 %", " 12 %", " 62 %"}},
            {"halves to even: 37.5 and 12.5",
             "en ru",
             {"3", "3", "1", "1"},
             true,
             {3, 3, 1, 1},
             8,
             {" 38 %", " 38 %", " 12 %", " 12 %"}},
            {"sum of 100",
             "en ru",
             {"10", "20", "30", "40"},
             true,
             {10, 20, 30, 40},
             100,
             {" 10 %", " 20 %", " 30 %", " 40 %"}},
            {"a zero share",
             "en ru",
             {"0", "7", "0", "0"},
             true,
             {0, 7, 0, 0},
             7,
             {" 0 %", " 100 %", " 0 %", " 0 %"}},
            {"negative value, positive sum",
             "en ru",
             {"-5", "10", "3", "2"},
             true,
             {-5, 10, 3, 2},
             10,
             {"-50 %", " 100 %", " 30 %", " 20 %"}},
            {"negative sum",
             "en ru",
             {"1", "-2", "-3", "-4"},
             true,
             {1, -2, -3, -4},
             -8,
             {"-12 %", " 25 %", " 38 %", " 50 %"}},
            {"shares beyond 16 bits",
             "en ru",
             {"32767", "-32767", "1", "0"},
             true,
             {32767, -32767, 1, 0},
             1,
             {" 3276700 %", "-3276700 %", " 100 %", " 0 %"}},
            {"largest sum",
             "en ru",
             {"32767", "0", "0", "0"},
             true,
             {32767, 0, 0, 0},
             32767,
             {" 100 %", " 0 %", " 0 %", " 0 %"}},
            {"smallest sum",
             "en ru",
             {"-32768", "0", "0", "0"},
             true,
             {-32768, 0, 0, 0},
             -32768,
             {" 100 %", " 0 %", " 0 %", " 0 %"}},
            {"decimal comma",
             "ru",
             {"2,5", "3,5", "1", "2"},
             true,
             {2, 4, 1, 2},
             9,
             {" 22 %", " 44 %", " 11 %", " 22 %"}},
            {"decimal point",
             "en",
             {"2.5", "3.5", "1", "2"},
             true,
             {2, 4, 1, 2},
             9,
             {" 22 %", " 44 %", " 11 %", " 22 %"}},
            {"half to even at the edge",
             "en",
             {"-32768.5", "0", "0", "1"},
             true,
             {-32768, 0, 0, 1},
             -32767,
             {" 100 %", " 0 %", " 0 %", " 0 %"}},
            {"exponent",
             "en ru",
             {"1E2", "0", "0", "0"},
             true,
             {100, 0, 0, 0},
             100,
             {" 100 %", " 0 %", " 0 %", " 0 %"}},
            {"fault: all empty", "en ru", {"", "", "", ""}, false, {}, 0, {}},
            {"fault: value 4 empty", "en ru", {"1", "2", "3", ""}, false, {}, 0, {}},
            {"fault: letters", "en ru", {"1", "abc", "3", "4"}, false, {}, 0, {}},
            {"fault: digits then letters", "en ru", {"12abc", "1", "1", "1"}, false, {}, 0, {}},
            {"fault: decimal point under a decimal comma",
             "ru",
             {"2.5", "1", "1", "1"},
             false,
             {},
             0,
             {}},
            {"fault: decimal comma under a decimal point",
             "en",
             {"2,5", "1", "1", "1"},
             false,
             {},
             0,
             {}},
            {"fault: value beyond 16 bits", "en ru", {"32768", "-1", "0", "0"}, false, {}, 0, {}},
            {"fault: value rounds beyond 16 bits",
             "en",
             {"1", "32767.5", "0", "-5"},
             false,
             {},
             0,
             {}},
            {"fault: value beyond the double range",
             "en ru",
             {"1", "1", "1", "1E400"},
             false,
             {},
             0,
             {}},
            {"fault: 20000 + 20000", "en ru", {"20000", "20000", "0", "0"}, false, {}, 0, {}},
            {"fault: sum below 16 bits", "en ru", {"-32768", "0", "0", "-1"}, false, {}, 0, {}},
            {"sum of 0", "en ru", {"5", "-5", "0", "0"}, false, {}, 0, {}},
            {"sum of 0 from zeros", "en ru", {"0", "0", "0", "0"}, false, {}, 0, {}},
        };
        for (const char* locale : {"en", "ru"}) {
            for (const Row& row : rows) {
                // A plain substring search, so "en ru" runs under both locales and "ru" under one.
                // The cases with a decimal comma or point need this, as the same text is a number
                // in one locale and a fault in the other.
                if (!QString::fromLatin1(row.locales).contains(QLatin1String(locale)))
                    continue;
                QStringList values;
                for (const char* value : row.values)
                    values << QString::fromLatin1(value);
                QList<int> whole;
                QStringList shares;
                // Rows that draw nothing pass empty lists, so a test that indexed them by bar
                // would run past their end.
                if (row.drawn) {
                    whole = QList<int>(row.whole.begin(), row.whole.end());
                    for (const char* share : row.shares)
                        shares << QString::fromLatin1(share);
                }
                // The locale goes in front of the name, as in "ru: decimal comma", so that a case
                // run under both locales gives two rows that can be told apart and picked singly.
                QTest::newRow(QByteArray(locale) + ": " + row.name)
                    << QString::fromLatin1(locale) << values << row.drawn << whole << row.sum
                    << shares;
            }
        }
    }
    void calculate() {
        QFETCH(QString, locale);
        QFETCH(QStringList, values);
        QFETCH(bool, drawn);
        QFETCH(QList<int>, whole);
        QFETCH(int, sum);
        QFETCH(QStringList, shares);
        // The first chart is read under the same locale as the case itself; its whole numbers 1 to
        // 4 mean the same in both.
        testing::useLocale(locale);
        ZP& zp = openedFromItsTile();
        fill(zp, {"1", "2", "3", "4"});
        zp.command1().click();
        // Makes sure the first chart really is there, four boxes and four shares. Otherwise "left
        // as it was" would hold trivially for the fault rows.
        QCOMPARE(zp.picture1().drawing().size(), std::size_t(8));
        const QImage before = rendered(zp);

        // Names other than a to d, so that labels left over from the first chart can be told from
        // new ones.
        const QStringList names{"w", "x", "y", "z"};
        fill(zp, values, names);
        zp.command1().click();

        const ui::PictureBox& chart = zp.picture1();
        // A press reads the boxes and never rewrites them: "2,5" stays "2,5" even though its bar
        // is drawn at 2.
        QCOMPARE(texts(zp), values + names);
        QVERIFY(zp.visible());
        // Text that is no number, or a number too large, must leave the program running with the
        // screen still shown.
        QCOMPARE(testing::programEnds(), 0);
        if (!drawn) {
            QCOMPARE(labels(zp), QStringList({"a", "b", "c", "d"}));
            // 10 is the sum of the first chart, 1 + 2 + 3 + 4. A failed press must not leave a new
            // scale behind, or the old items would be painted in the wrong places.
            QCOMPARE(chart.scaleTop(), 10.0);
            QCOMPARE(chart.drawing().size(), std::size_t(8));
            QCOMPARE(chart.drawing().back().text, QStringLiteral(" 40 %"));
            QCOMPARE(rendered(zp), before);
            // Needed before the checks below, since whole and shares are empty for these rows.
            return;
        }
        QCOMPARE(labels(zp), names);
        QCOMPARE(chart.scaleLeft(), 0.0);
        QCOMPARE(chart.scaleWidth(), 6.0);
        // The scale runs from the sum at the top to 0 at the bottom, as top plus height is 0 for
        // either sign. A sum of -8 gives a top of -8 and a height of 8.
        QCOMPARE(chart.scaleTop(), double(sum));
        QCOMPARE(chart.scaleHeight(), -double(sum));
        // Nothing of the chart before: four boxes, then four shares.
        const auto& items = chart.drawing();
        QCOMPARE(items.size(), std::size_t(8));
        for (int k = 1; k <= 4; ++k) {
            const ui::PictureBox::Item& box = items.at(k - 1);
            QCOMPARE(box.kind, ui::PictureBox::Item::Kind::Box);
            // Box k spans x from k to k + 1 on a scale 6 wide, which leaves one unit free on each
            // side of the four bars.
            QCOMPARE(box.x1, double(k));
            QCOMPARE(box.y1, 0.0);
            QCOMPARE(box.x2, double(k + 1));
            QCOMPARE(box.y2, double(whole.at(k - 1)));
            QCOMPARE(box.colour, BarColours[k - 1]);
            QVERIFY(box.filled);
            // The shares follow the four boxes in the list, so share k is at index k + 3: share 1
            // at 4 and share 4 at 7.
            const ui::PictureBox::Item& share = items.at(k + 3);
            QCOMPARE(share.kind, ui::PictureBox::Item::Kind::Text);
            QCOMPARE(share.text, shares.at(k - 1));
            QCOMPARE(share.x1, k + 0.1);
            // The height of 3 is fixed and does not follow the sum. With a sum of 1 it lies above
            // the top of the picture, and the item is in the list all the same.
            QCOMPARE(share.y1, 3.0);
            QCOMPARE(share.colour, Yellow);
            QVERIFY(share.bold);
            QCOMPARE(share.points, 10.0);
        }
    }

    void calculateRightAfterOpeningDrawsNothing() {
        ZP& zp = openedFromItsTile();
        // The value boxes are still empty, so this is the fault of an empty value with no earlier
        // chart to keep. The labels stay blank although the name boxes already hold their
        // defaults.
        zp.command1().click();
        QVERIFY(zp.picture1().drawing().empty());
        QVERIFY(bare(zp));
        QCOMPARE(labels(zp), QStringList({"", "", "", ""}));
        QVERIFY(zp.visible());
        QCOMPARE(testing::programEnds(), 0);
    }

    // The bars are filled in their colours, stand on the bottom edge and reach their values;
    // the strips left and right of them stay empty; the yellow shares read on the dark bars.
    void barsAndSharesAsPainted() {
        ZP& zp = openedFromItsTile();
        fill(zp, {"1", "2", "3", "4"});
        zp.command1().click();
        const QImage image = rendered(zp);
        for (int k = 1; k <= 4; ++k) {
            // Sampled in the middle of the bar and at half its height, below the shares, which
            // start at y = 3. The divisor is 2.0 because 1 / 2 in whole numbers is 0, which would
            // put bar 1's sample on the bottom edge.
            QCOMPARE(colourAt(image, pixelOf(zp, k + 0.5, k / 2.0, 10)), BarColours[k - 1]);
            // Just above its value the bar's column is background again.
            QCOMPARE(colourAt(image, pixelOf(zp, k + 0.5, k + 0.3, 10)), ui::palette::LightYellow);
        }
        QCOMPARE(colourAt(image, pixelOf(zp, 0.5, 0.5, 10)), ui::palette::LightYellow);
        QCOMPARE(colourAt(image, pixelOf(zp, 5.5, 0.5, 10)), ui::palette::LightYellow);
        // The border is no part of the chart.
        QVERIFY(image.pixelColor(0, 0) != ui::palette::LightYellow);
        // Each share's text: yellow pixels from 0.1 right of its bar's edge, from y = 3 down.
        for (int k = 1; k <= 4; ++k) {
            // The corner with the larger y comes first, because it is the upper one on the screen
            // and QRect expects top left before bottom right.
            const QRect area(pixelOf(zp, k + 0.1, 3, 10), pixelOf(zp, k + 1, 2.4, 10));
            // A lower limit and not an exact count, since the number of yellow pixels depends on
            // how the font is drawn. The message names the bar that failed.
            QVERIFY2(yellowPixels(image, area) > 15, qPrintable(QString::number(k)));
            // Stops at 0.08, short of the 0.1 where the text begins. It would also catch the share
            // of the bar before running over into this one.
            const QRect leftOfIt(pixelOf(zp, k, 3, 10), pixelOf(zp, k + 0.08, 2.4, 10));
            QCOMPARE(yellowPixels(image, leftOfIt), 0);
            const QRect aboveIt(pixelOf(zp, k, 3.6, 10), pixelOf(zp, k + 1, 3.05, 10));
            QCOMPARE(yellowPixels(image, aboveIt), 0);
        }
    }

    // A negative value under a positive sum: its box lies below the bottom edge and is not
    // seen, not even on the border; its share reads on the background.
    void aNegativeBoxUnderAPositiveSumIsNotSeen() {
        ZP& zp = openedFromItsTile();
        fill(zp, {"-5", "10", "3", "2"});
        zp.command1().click();
        const QImage image = rendered(zp);
        // y = 0 maps to the first pixel row of the border, so the lower corner is lifted by one
        // pixel. The sides keep 0.05 away from the neighbouring column, and 2.3 lies below the
        // share's text.
        const QRect column(pixelOf(zp, 1.05, 2.3, 10), pixelOf(zp, 1.95, 0, 10) - QPoint(0, 1));
        QCOMPARE(testing::pixelsOfColour(image, column, ui::palette::LightYellow),
                 column.width() * column.height());
        // The box reaches down to y = -5, so without clipping its grey would show in these last
        // two rows, which are the border.
        const QRect border(QPoint(column.left(), image.height() - 2),
                           QPoint(column.right(), image.height() - 1));
        QCOMPARE(testing::pixelsOfColour(image, border, BarColours[0]), 0);
        // Bar 2 fills the whole height, 10 of 10. Finding it shows that the chart was drawn and
        // that bar 1 is not missing for lack of a press.
        QCOMPARE(colourAt(image, pixelOf(zp, 2.5, 5, 10)), BarColours[1]);
        const QRect share(pixelOf(zp, 1.1, 3, 10), pixelOf(zp, 2, 2.4, 10));
        QVERIFY(yellowPixels(image, share) > 15);
    }

    void negativeBoxesRiseFromTheBottomUnderANegativeSum() {
        ZP& zp = openedFromItsTile();
        // The sum is 2 - 4 - 4 - 4 = -10, so the scale has -10 at the top and 0 at the bottom.
        fill(zp, {"2", "-4", "-4", "-4"});
        zp.command1().click();
        const QImage image = rendered(zp);
        // Bar 1 (positive) lies below the bottom edge; bars 2 to 4 rise from it.
        QCOMPARE(colourAt(image, pixelOf(zp, 1.5, -0.5, -10)), ui::palette::LightYellow);
        QCOMPARE(colourAt(image, pixelOf(zp, 2.5, -2, -10)), BarColours[1]);
        QCOMPARE(colourAt(image, pixelOf(zp, 4.5, -3.5, -10)), BarColours[3]);
        // The shares at y = 3 lie below the bottom edge.
        QCOMPARE(yellowPixels(image, innerArea(zp).toRect()), 0);
    }

    // A second press clears the picture first: what shows is exactly the new chart alone.
    void aSecondPressShowsOnlyTheNewChart() {
        ZP& zp = openedFromItsTile();
        fill(zp, {"1", "1", "1", "1"});
        zp.command1().click();
        // The picture to match later. The names must be the same both times, although the labels
        // lie outside the grabbed box.
        const QImage alone = rendered(zp);

        fill(zp, {"1", "2", "3", "4"});
        zp.command1().click();
        // Shows that the chart in between really looks different; without that, the final match
        // would prove nothing about clearing.
        QVERIFY(rendered(zp) != alone);
        fill(zp, {"1", "1", "1", "1"});
        zp.command1().click();
        const QImage image = rendered(zp);
        QCOMPARE(image, alone);
        // Where the earlier bar 4 stood (up to 40 per cent of the height) is background now.
        QCOMPARE(colourAt(image, pixelOf(zp, 4.5, 1.4, 4)), ui::palette::LightYellow);
    }

    // The chart stays while the screen stays shown, through any repaint and the slide show
    // writing the background behind it; hidden and shown again, only the background shows,
    // with the last names still under it.
    void theChartLastsWhileTheScreenIsShown() {
        ZP& zp = openedFromItsTile();
        fill(zp, {"3", "3", "1", "1"}, {"раз", "два", "три", "четыре"});
        zp.command1().click();
        const QImage drawn = rendered(zp);
        QVERIFY(!bare(zp));
        // Writes a new picture into the image behind the chart; the comparison with image1()(0)
        // below confirms that it arrived, so the chart outlasted a real change.
        ui::screen<ZMS>().timer2().tick();
        zp.picture1().widget()->repaint();
        zp.window()->repaint();
        QCOMPARE(rendered(zp), drawn);
        QCOMPARE(zp.image1().picture(), ui::screen<ZMS>().image1()(0).picture());

        zp.command2().click();
        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(zms.visible());
        // The tile is pressed straight away, with no second entry of the access code.
        zms.command(15).click();
        QVERIFY(zp.visible());
        QVERIFY(bare(zp));
        // Hiding drops the drawn items but keeps the labels and the scale, whose top is still 3 +
        // 3 + 1 + 1 = 8.
        QVERIFY(zp.picture1().drawing().empty());
        QCOMPARE(labels(zp), QStringList({"раз", "два", "три", "четыре"}));
        QCOMPARE(zp.picture1().scaleTop(), 8.0);
        // A press draws again.
        zp.command1().click();
        // The boxes kept their texts through the hiding, so one press gives the same picture,
        // pixel for pixel.
        QCOMPARE(rendered(zp), drawn);
    }

    void backReturnsToTheMainScreenAndResetsNothing() {
        ZP& zp = openedFromItsTile();
        fill(zp, {"1", "2", "3", "4"}, {"a", "b", "c", "d"});
        zp.check(3).click();
        // Pressed so that the labels are filled too; otherwise their survival could not be checked
        // after the return.
        zp.command1().click();
        testing::clickAt(zp.command2());
        QVERIFY(!zp.visible());
        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(zms.visible());
        QVERIFY(zms.command(15).enabled());
        zms.command(15).click();
        QCOMPARE(texts(zp), QStringList({"1", "2", "3", "4", "a", "b", "c", "d"}));
        QCOMPARE(labels(zp), QStringList({"a", "b", "c", "d"}));
        QCOMPARE(zp.check(3).value(), 1);
    }

    // Ticked check boxes x clipboard -> the eight boxes Text1 to Text8.
    void paste_data() {
        // Check boxes come in pairs for each value: the odd one targets its name and the even one
        // the value itself. Number 5 writes to Text7, the name of value 3, and number 6 to Text3.
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("boxes");
        // The texts that paste() puts into the boxes beforehand. A box that is not ticked must
        // still show its own entry afterwards.
        const QStringList design{"v1", "v2", "v3", "v4", "n1", "n2", "n3", "n4"};
        QTest::newRow("values 1 and 4")
            << QList<int>{2, 8} << true << "42"
            << QStringList{"42", "v2", "v3", "42", "n1", "n2", "n3", "n4"};
        QTest::newRow("names 1 to 4")
            << QList<int>{1, 3, 5, 7} << true << "имя"
            << QStringList{"v1", "v2", "v3", "v4", "имя", "имя", "имя", "имя"};
        QTest::newRow("odd boxes name the names")
            << QList<int>{5} << true << "x"
            << QStringList{"v1", "v2", "v3", "v4", "n1", "n2", "x", "n4"};
        QTest::newRow("even boxes name the values")
            << QList<int>{6} << true << "x"
            << QStringList{"v1", "v2", "x", "v4", "n1", "n2", "n3", "n4"};
        QTest::newRow("all eight") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << true << "7"
                                   << QStringList(8, QStringLiteral("7"));
        QTest::newRow("nothing ticked") << QList<int>{} << true << "42" << design;
        // An empty clipboard is not a refusal: it empties the ticked boxes, here Text1 and Text8,
        // and leaves the others alone.
        QTest::newRow("empty clipboard") << QList<int>{2, 7} << false << ""
                                         << QStringList{"", "v2", "v3", "v4", "n1", "n2", "n3", ""};
        // Blanks, a line break and a tab go in unchanged, even into a value box where they make no
        // number.
        QTest::newRow("nothing trimmed")
            << QList<int>{4} << true << "  7\n8\t "
            << QStringList{"v1", "  7\n8\t ", "v3", "v4", "n1", "n2", "n3", "n4"};
        QTest::newRow("markup as it is")
            << QList<int>{1} << true << "<b>жирный</b>"
            << QStringList{"v1", "v2", "v3", "v4", "<b>жирный</b>", "n2", "n3", "n4"};
    }
    void paste() {
        QFETCH(QList<int>, ticked);
        QFETCH(bool, hasText);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, boxes);
        ZP& zp = openedFromItsTile();
        fill(zp, {"1", "2", "3", "4"});
        zp.command1().click();
        // The chart is drawn from other texts before the boxes are refilled, so a paste that
        // redrew or relabelled would be noticed: the labels must still read a to d and not n1 to
        // n4.
        const auto drawn = zp.picture1().drawing().size();
        fill(zp, {"v1", "v2", "v3", "v4"}, {"n1", "n2", "n3", "n4"});
        for (const int number : ticked)
            testing::clickAt(zp.check(number));
        // Without text nothing is put on the clipboard, so that row depends on init() leaving it
        // empty.
        if (hasText)
            QVERIFY(ui::clipboard::setText(clipboard));
        testing::clickAt(zp.command3());
        QCOMPARE(texts(zp), boxes);
        // The ticks stay after a paste, so a second press writes to the same boxes again.
        for (int number = 1; number <= 8; ++number)
            QCOMPARE(zp.check(number).value(), ticked.contains(number) ? 1 : 0);
        QCOMPARE(ui::clipboard::text(), clipboard);
        QCOMPARE(zp.picture1().drawing().size(), drawn);
        QCOMPARE(labels(zp), QStringList({"a", "b", "c", "d"}));
    }

    // A clipboard whose owner does not answer changes no box; one that answers again pastes.
    void aSilentClipboardChangesNothing() {
        ZP& zp = openedFromItsTile();
        fill(zp, {"v1", "v2", "v3", "v4"}, {"n1", "n2", "n3", "n4"});
        QVERIFY(ui::clipboard::setText(QStringLiteral("7")));
        zp.check(1).click();
        zp.check(2).click();
        // Stands in for an owner that gives no answer. Unlike an empty clipboard, which clears the
        // ticked boxes, this must leave them as they are.
        ui::clipboard::setSilentForTests(true);
        testing::clickAt(zp.command3());
        // Switched back before the first comparison, because a failing QCOMPARE leaves the
        // function at once and the clipboard would stay silent for later tests.
        ui::clipboard::setSilentForTests(false);
        QCOMPARE(texts(zp), QStringList({"v1", "v2", "v3", "v4", "n1", "n2", "n3", "n4"}));
        testing::clickAt(zp.command3());
        QCOMPARE(texts(zp), QStringList({"7", "v2", "v3", "v4", "7", "n2", "n3", "n4"}));
    }

    // HTML without a plain text counts as no text; HTML that is pasted as text and then named
    // under a bar shows as it is.
    void markupIsNeverRendered() {
        ZP& zp = openedFromItsTile();
        auto* data = new QMimeData;
        data->setHtml(QStringLiteral("<b>жирный</b>"));
        // The clipboard takes ownership of the data, so it must not be deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        zp.check(1).click();
        zp.command3().click();
        // Text5 held its default name before, so an empty text shows that the paste took place and
        // found no plain text.
        QCOMPARE(zp.text(5).text(), QString());

        QVERIFY(ui::clipboard::setText(QStringLiteral("<i>курсив</i>")));
        // Check box 1 is still ticked from the first paste, so no further click is needed;
        // clicking it again would untick it.
        zp.command3().click();
        fill(zp, {"1", "1", "1", "1"}, {"<i>курсив</i>", "b", "c", "d"});
        zp.command1().click();
        QCOMPARE(zp.label(1).caption(), QStringLiteral("<i>курсив</i>"));
        auto* shown = qobject_cast<QLabel*>(zp.label(1).widget());
        QVERIFY(shown);
        // A QLabel left on its automatic format would take this string for rich text and show it
        // in italics without the tags.
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QCOMPARE(shown->text(), QStringLiteral("<i>курсив</i>"));
    }

    // Text typed elsewhere reaches the chart: pasted into the four value boxes, then charted.
    void pastedValuesAreCharted() {
        ZP& zp = openedFromItsTile();
        QVERIFY(ui::clipboard::setText(QStringLiteral("25")));
        // The even check boxes are the four values, so each value becomes 25 of a sum of 100. The
        // names are left alone, so the bars get the default ones.
        for (const int number : {2, 4, 6, 8})
            zp.check(number).click();
        zp.command3().click();
        zp.command1().click();
        QCOMPARE(zp.picture1().drawing().size(), std::size_t(8));
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(zp.picture1().drawing().at(k + 3).text, QStringLiteral(" 25 %"));
        QCOMPARE(labels(zp), QStringList({"Значение 1", "Значение 2", "Значение 3", "Значение 4"}));
    }

    void backgroundIsAWallpaperTarget() {
        ZMS& zms = ui::screen<ZMS>();
        // Asked before ui::screen() is used for ZP, so that the tick below is seen to bring the
        // screen into being, without showing it.
        QVERIFY(!ui::screens().exists<ZP>());
        zms.timer2().tick();
        QVERIFY(ui::screens().exists<ZP>());
        ZP& zp = ui::screen<ZP>();
        QVERIFY(!zp.visible());
        QCOMPARE(zp.image1().picture(), zms.image1()(0).picture());
        // Each tick moves on by one picture, from index 0 to index 1, and the same screen follows.
        zms.timer2().tick();
        QCOMPARE(zp.image1().picture(), zms.image1()(1).picture());
        QVERIFY(zp.image1().stretch());
    }

    void theBackgroundNeverTakesAClick() {
        ZP& zp = openedFromItsTile();
        // The image covers the whole window from its top left corner, so it must stay behind the
        // other controls even after a picture has been written into it.
        ui::screen<ZMS>().timer2().tick();
        testing::clickAt(zp.check(8));
        QCOMPARE(zp.check(8).value(), 1);
        testing::clickAt(zp.text(4));
        // Text1 has the focus when the screen opens, so the 9 reaches Text4 only if the click
        // before it really landed there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
        QCOMPARE(zp.text(4).text(), QStringLiteral("9"));
    }
};

// The moc include that follows has to come after the class, because the generated code needs the
// full declaration of TestZP.
ZEMLOR_TEST_MAIN(TestZP)
#include "test_zp.moc"
