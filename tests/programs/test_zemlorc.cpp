/*
 * Drives the calendar screen through its controls and checks its window, its design values and its
 * reaction to a year. A test usually opens the calendar from its tile on the main screen, types a
 * year, presses "Показать" and reads the display back by comparing its picture with the two hidden
 * sheets. The year minus 2011, rounded, is the index that picks a sheet, so 2011 gives 0 and 2012
 * gives 1. The calendar and the main screen are shared instances reached through ui::screen, so
 * state carries over within a test, and init() resets the run before the next one. Rectangles are
 * in twips, 15 to the pixel.
 */
#include "testing.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "programs/zemlorc.h"
#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

// Lets a ui::Rect travel through the QVariant-based test table of design_data(). The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(ui::Rect)

namespace {

// Serves both as the design text of Text1 and as the value it must still have after clicks, typing
// and the way back.
const QString Prompt = QStringLiteral("Введите нужный Вам год в метку, расположенную ниже.");

// The calendar as a user reaches it: the access code on the keypad, then its tile.
ZemlorC& openedFromItsTile() {
    // Tile 34 opens the calendar. The call in the next line would hand out the screen even if the
    // tile had shown nothing, so theFixedWindow() checks visible() separately.
    testing::unlockedMainScreen().command(34).click();
    return ui::screen<ZemlorC>();
}

// Types a year over the box's text and presses "Показать".
void show(ZemlorC& calendar, const QString& year) {
    testing::retype(calendar.text2(), year);
    testing::clickAt(calendar.command(1));
}

// The sheet the display shows: 2011, 2012, or 0 for none.
int shownSheet(const ZemlorC& calendar) {
    // The result is found by comparing pictures, not by reading the index, so it tells what is
    // really displayed. The null test comes first, so that an emptied display gives 0 whatever the
    // sheets hold. A picture that is neither sheet gives -1, which no row expects, so the
    // comparison in the test fails.
    const ui::Picture& shown = calendar.image1().picture();
    if (shown.isNull())
        return 0;
    if (shown == calendar.image2()(0).picture())
        return 2011;
    if (shown == calendar.image2()(1).picture())
        return 2012;
    return -1;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot named X_data fills
// the table for X. As this Q_OBJECT class is defined in a .cpp file, the generated .moc file has
// to be included at the end.
class TestZemlorC : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every row of a table, so no
    // row sees the year, display or locale left by the row before it.
    void init() { testing::freshRun(); }

    // A borderless window of exactly 19200 x 12000 twips at the display's top left, not
    // maximized, without a task-bar entry.
    void theFixedWindow() {
        ZemlorC& calendar = openedFromItsTile();
        QVERIFY(calendar.visible());
        QVERIFY(!ui::screen<ZMS>().visible());
        QCOMPARE(calendar.caption(), QStringLiteral("Zemlor Calendar"));
        QCOMPARE(calendar.windowKind(), ui::WindowKind::Fixed);
        const QWidget* window = calendar.window();
        const QRect display = QGuiApplication::primaryScreen()->geometry();
        // 19200 / 15 = 1280 and 12000 / 15 = 800: the widget is measured in pixels, while
        // calendar.width() below stays in twips.
        QCOMPARE(window->geometry(), QRect(display.topLeft(), QSize(1280, 800)));
        QCOMPARE(calendar.width(), 19200.0);
        QVERIFY(!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->windowFlags() & Qt::Tool);
        QCOMPARE(window->palette().color(QPalette::Window), ui::palette::Black);
        QVERIFY(calendar.timers().empty());

        // Shown again after the way back, it stands at the same place with the same size.
        calendar.command(2).click();
        ui::screen<ZMS>().command(34).click();
        QCOMPARE(window->geometry(), QRect(display.topLeft(), QSize(1280, 800)));
        QCOMPARE(calendar.width(), 19200.0);
    }

    void design_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<ui::Rect>("rect");
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("back");
        QTest::newRow("Command2") << "Command2"
                                  << "Назад на Главный Экран" << ui::Rect{7440, 2400, 2055, 1935}
                                  << 11.25 << ui::palette::LightYellow;
        QTest::newRow("Command1") << "Command1"
                                  << "Показать" << ui::Rect{9480, 2400, 9735, 1935} << 72.0
                                  << ui::palette::LightYellow;
        // For the two text boxes the caption column holds the text of the box. The year box starts
        // empty.
        QTest::newRow("Text2") << "Text2"
                               << "" << ui::Rect{0, 2400, 7455, 1890} << 72.0 << ui::palette::Black;
        QTest::newRow("Text1") << "Text1" << Prompt << ui::Rect{0, 0, 18015, 2415} << 48.0
                               << ui::palette::Black;
    }
    void design() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(ui::Rect, rect);
        QFETCH(double, points);
        QFETCH(QColor, back);
        ZemlorC& calendar = openedFromItsTile();
        ui::Control* control = calendar.control(name);
        QVERIFY(control);
        QCOMPARE(control->rect(), rect);
        QCOMPARE(control->backColor(), back);
        QCOMPARE(control->font().family, QStringLiteral("MS Reference Sans Serif"));
        QCOMPARE(control->font().points, points);
        QVERIFY(!control->font().bold);
        QVERIFY(control->visible());
        // The pointer cast gives null for a button and so picks the branch. The reference cast in
        // the other branch throws if a control is neither a text box nor a button. Only buttons
        // are checked for being enabled here, since Text1 is disabled by design.
        if (auto* box = dynamic_cast<ui::TextBox*>(control)) {
            QCOMPARE(box->text(), caption);
            QCOMPARE(box->foreColor(), ui::palette::LightYellow);
        } else {
            QCOMPARE(dynamic_cast<ui::CommandButton&>(*control).caption(), caption);
            QVERIFY(control->enabled());
        }
    }

    // The prompt is disabled: it takes neither the focus nor typing, the year box has the first
    // focus, and the prompt is still drawn light yellow on black.
    void thePromptIsDisabledButKeepsItsColours() {
        ZemlorC& calendar = openedFromItsTile();
        ui::TextBox& prompt = calendar.text1();
        QVERIFY(!prompt.enabled());
        QVERIFY(prompt.multiLine());
        QVERIFY(!prompt.canTakeFocus());
        QCOMPARE(calendar.focusedControl(), &calendar.text2());
        QVERIFY(calendar.text2().widget()->hasFocus());
        QStringList order;
        for (const ui::Control* control : calendar.tabOrder())
            order << control->name();
        // Text1 keeps its first place in the tab order although it cannot take the focus, so the
        // first focus falls to Text2, the next in line. The extra parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(order, (QStringList{"Text1", "Text2", "Command1", "Command2"}));

        testing::clickAt(prompt);
        QCOMPARE(QApplication::focusWidget(), calendar.text2().widget());
        // The key goes to whatever widget has the focus after the click on the prompt, as real
        // typing would. The 9 must therefore arrive in the year box and leave the prompt as it
        // was.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
        QCOMPARE(prompt.text(), Prompt);
        QCOMPARE(calendar.text2().text(), QStringLiteral("9"));

        const auto* editor = static_cast<QPlainTextEdit*>(prompt.widget());
        QCOMPARE(editor->frameShape(), QFrame::NoFrame);
        QCOMPARE(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const QImage shown = calendar.window()->grab().toImage();
        // Its last row lies behind the year box and the buttons, which stand in front.
        const QRect area = prompt.rect().pixels().adjusted(0, 0, 0, -1);
        QVERIFY(testing::pixelsOfColour(shown, area, ui::palette::LightYellow) > 500);
        QCOMPARE(shown.pixelColor(area.topLeft() + QPoint(2, 2)), ui::palette::Black);
        // Only light yellow, black and the smoothed edges between them: no grey of a disabled
        // text.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                // A blend of black and this light yellow has equal red and green, and blue at
                // 128/255 of them; the 2 allows for rounding. Red 100 expects blue 100 * 128 / 255
                // = 50, so 48 to 52 pass. A mid grey of 128, 128, 128 expects 64 and fails.
                QVERIFY2(c.red() == c.green() && std::abs(c.blue() - c.red() * 128 / 255) <= 2,
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(c.name()).arg(x).arg(y)));
            }
        }
    }

    void theSheetsAndTheDisplayAtDesign() {
        // Reached by its class and not by its tile, so the values checked are those from before
        // any showing or input.
        ZemlorC& calendar = ui::screen<ZemlorC>();
        QCOMPARE(calendar.image2().count(), 2);
        const ui::Image& sheet2011 = calendar.image2()(0);
        const ui::Image& sheet2012 = calendar.image2()(1);
        QCOMPARE(sheet2011.name(), QStringLiteral("Image2(0)"));
        QCOMPARE(sheet2012.name(), QStringLiteral("Image2(1)"));
        QCOMPARE(sheet2011.rect(), (ui::Rect{0, 4320, 375, 375}));
        QCOMPARE(sheet2012.rect(), (ui::Rect{0, 4680, 375, 375}));
        QCOMPARE(sheet2011.picture().size(), QSize(1136, 1600));
        QCOMPARE(sheet2012.picture().size(), QSize(2560, 1600));
        for (const ui::Image* sheet : {&sheet2011, &sheet2012}) {
            QVERIFY(!sheet->visible());
            QVERIFY(sheet->stretch());
        }
        // The design width is 5775, but a press of "Показать" sets 5755 for the narrow sheet. The
        // other tests rely on this difference to tell an untouched display from one that has been
        // placed.
        QCOMPARE(calendar.image1().rect(), (ui::Rect{6000, 4320, 5775, 7695}));
        QVERIFY(calendar.image1().stretch());
        QVERIFY(calendar.image1().visible());
        QVERIFY(calendar.image1().picture().isNull());
        QCOMPARE(calendar.children().back(), &calendar.image1());
        // The index starts as a real 0, not as an empty optional, although no sheet is displayed
        // yet. An index of 0 alone therefore doesn't mean that 2011 is shown.
        QCOMPARE(calendar.yearIndex(), std::optional<int>(0));
    }

    // A year text -> the display's left edge and width, the sheet it shows and the index, in
    // both number formats. Each year is shown after 2012 and after 2011, so that every row
    // must move the display and change its picture where it differs.
    void showAYear_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("sheet");
        // An invalid QVariant marks a year without an index, because every int from -32768 to
        // 32767 may be a real one.
        QTest::addColumn<QVariant>("index"); // none: no index for the year

        struct Row {
            const char* name;
            const char* year;
            int sheet;
            int index;
            bool hasIndex = true;
        };
        // 2011 is subtracted first and the difference is then rounded, halves to the even number:
        // 2010.5 gives -0.5 and so 0, 2012.5 gives 1.5 and so 2. Rounding the year first would
        // give 2010 and 2012, hence -1 and 1. The result must fit -32768 to 32767: -30757.5 gives
        // -32768.5, which rounds to -32768 and fits, while 34778.5 gives 32767.5, which rounds to
        // 32768 and doesn't. Text without a leading number counts as 0, hence -2011. &H7DC is 7 *
        // 256 + 13 * 16 + 12 = 2012.
        const Row rows[] = {
            {"2011", "2011", 2011, 0},
            {"2012", "2012", 2012, 1},
            {"2013", "2013", 0, 2},
            {"2010", "2010", 0, -1},
            {"2010.5 rounds up to the even 0", "2010.5", 2011, 0},
            {"2011.5 rounds to the even 0", "2011.5", 2011, 0},
            {"2011.6", "2011.6", 2012, 1},
            {"2012.5 rounds to the even 2", "2012.5", 0, 2},
            {"2010.4", "2010.4", 0, -1},
            {"blanks between the digits", "2 0 1 2", 2012, 1},
            {"a letter after the year", "2012ф", 2012, 1},
            {"blanks around", "  2011\t", 2011, 0},
            {"a comma ends the number", "2011,9", 2011, 0},
            {"hexadecimal", "&H7DC", 2012, 1},
            {"exponent", "2.012E3", 2012, 1},
            {"empty", "", 0, -2011},
            {"letters only", "год", 0, -2011},
            {"zero", "0", 0, -2011},
            {"lowest year", "-30757", 0, -32768},
            {"lowest year and a half", "-30757.5", 0, -32768},
            {"highest year", "34778", 0, 32767},
            {"fault: below the lowest year", "-30758", 0, 0, false},
            {"fault: highest year and a half", "34778.5", 0, 0, false},
            {"fault: far off", "99999999999", 0, 0, false},
            {"fault: beyond the double range", "1E400", 0, 0, false},
        };
        // Russian writes decimals with a comma, yet both locales expect the same results. Were the
        // comma read as a decimal sign, "2011,9" would give 0.9, index 1 and the 2012 sheet. The
        // locale in the row name keeps the names distinct.
        for (const char* locale : {"en", "ru"}) {
            for (const Row& row : rows) {
                QTest::newRow(QByteArray(locale) + ": " + row.name)
                    << QString::fromLatin1(locale) << QString::fromUtf8(row.year) << row.sheet
                    << (row.hasIndex ? QVariant(row.index) : QVariant());
            }
        }
    }
    void showAYear() {
        QFETCH(QString, locale);
        QFETCH(QString, year);
        QFETCH(int, sheet);
        QFETCH(QVariant, index);
        testing::useLocale(locale);
        ZemlorC& calendar = openedFromItsTile();
        // Only the 2012 sheet takes the full width. Every other input, a fault included, is
        // expected at the narrow place.
        const double left = sheet == 2012 ? 0 : 6000;
        const double width = sheet == 2012 ? 19200 : 5755;
        for (const char* before : {"2012", "2011"}) {
            show(calendar, QString::fromLatin1(before));
            // Confirms that a sheet really is displayed beforehand. Without this, a row expecting
            // 0 could pass on a display that had been empty all along.
            QCOMPARE(shownSheet(calendar), QString::fromLatin1(before).toInt());

            show(calendar, year);
            QCOMPARE(shownSheet(calendar), sheet);
            QCOMPARE(calendar.image1().left(), left);
            QCOMPARE(calendar.image1().width(), width);
            QCOMPARE(calendar.image1().top(), 4320.0);
            QCOMPARE(calendar.image1().height(), 7695.0);
            // 5755 twips are no whole number of pixels, so the expected geometry goes through the
            // same pixels() conversion instead of being written out.
            QCOMPARE(calendar.image1().widget()->geometry(),
                     (ui::Rect{left, 4320, width, 7695}.pixels()));
            if (index.isValid())
                QCOMPARE(calendar.yearIndex(), std::optional<int>(index.toInt()));
            else
                QVERIFY(!calendar.yearIndex());
            QCOMPARE(calendar.text2().text(), year);
            QVERIFY(calendar.visible());
            // A year that gives a fault must leave the program running, with the calendar visible
            // and the typed text untouched.
            QCOMPARE(testing::programEnds(), 0);
        }
        // The sheets themselves never change.
        QVERIFY(!calendar.image2()(0).visible());
        QVERIFY(!calendar.image2()(1).visible());
        QCOMPARE(calendar.image2()(0).picture().size(), QSize(1136, 1600));
        QCOMPARE(calendar.image2()(1).picture().size(), QSize(2560, 1600));
    }

    // The display draws its sheet stretched to its rectangle without keeping the proportions.
    void theDisplayStretchesTheSheet_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("sheet");
        QTest::newRow("2011") << "2011" << 0;
        QTest::newRow("2012") << "2012" << 1;
    }
    void theDisplayStretchesTheSheet() {
        QFETCH(QString, year);
        // Here the sheet is the position in image2(), 0 or 1, not the year as in showAYear().
        QFETCH(int, sheet);
        ZemlorC& calendar = openedFromItsTile();
        show(calendar, year);
        const QRect place = calendar.image1().rect().pixels();
        const QImage stretched =
            calendar.image2()(sheet).picture().stretched(place.size()).toImage();
        const QImage shown = calendar.window()->grab().toImage();
        // For 2012 the place is 1280 x 513 pixels; a 2560 x 1600 sheet that kept its proportions
        // would be only about 821 wide, so the point near the right edge would differ. The points
        // stay well above the lower edge, since the display reaches to 4320 + 7695 = 12015 twips,
        // one pixel beyond the window.
        for (const QPoint at : {QPoint(5, 5), QPoint(place.width() / 2, place.height() / 3),
                                QPoint(place.width() - 6, 200), QPoint(20, 400)})
            QCOMPARE(shown.pixelColor(place.topLeft() + at), stretched.pixelColor(at));
        // Beside the display the black window shows.
        if (sheet == 0) {
            QCOMPARE(shown.pixelColor(place.left() - 3, place.top() + 100), ui::palette::Black);
            QCOMPARE(shown.pixelColor(place.right() + 3, place.top() + 100), ui::palette::Black);
        }
    }

    // Back: the year and the display are emptied, the index is 0; the display keeps the place
    // and width of the last "Показать".
    void backEmptiesTheYearAndTheDisplay_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("width");
        QTest::newRow("after 2012") << "2012" << 0.0 << 19200.0;
        QTest::newRow("after 2011") << "2011" << 6000.0 << 5755.0;
        QTest::newRow("after 2013") << "2013" << 6000.0 << 5755.0;
        // A fresh display is 5775 wide, so 5755 here shows that the press still placed the display
        // although the year gave no index.
        QTest::newRow("after a fault") << "1E400" << 6000.0 << 5755.0;
    }
    void backEmptiesTheYearAndTheDisplay() {
        QFETCH(QString, year);
        QFETCH(double, left);
        QFETCH(double, width);
        ZemlorC& calendar = openedFromItsTile();
        ZMS& zms = ui::screen<ZMS>();
        show(calendar, year);
        testing::clickAt(calendar.command(2));
        QVERIFY(!calendar.visible());
        QVERIFY(zms.visible());
        QCOMPARE(calendar.text2().text(), QString());
        // The widget is read as well as the control, so that text left standing in the line edit
        // would be noticed.
        QCOMPARE(static_cast<QLineEdit*>(calendar.text2().widget())->text(), QString());
        QCOMPARE(calendar.yearIndex(), std::optional<int>(0));
        QVERIFY(calendar.image1().picture().isNull());
        QCOMPARE(calendar.image1().left(), left);
        QCOMPARE(calendar.image1().width(), width);
        QCOMPARE(calendar.text1().text(), Prompt);

        // The main screen is still unlocked after the way back, so its tile works without the
        // access code.
        zms.command(34).click();
        QVERIFY(calendar.visible());
        QCOMPARE(calendar.text2().text(), QString());
        QVERIFY(calendar.image1().picture().isNull());
        QCOMPARE(calendar.image1().left(), left);
        QCOMPARE(calendar.image1().width(), width);
        // The focus stays on the back button that was clicked last; it doesn't return to the year
        // box as at the first showing.
        QCOMPARE(calendar.focusedControl(), &calendar.command(2));
    }

    // Before the first "Показать" the display keeps its design place and width.
    void backBeforeAnyYear() {
        ZemlorC& calendar = openedFromItsTile();
        calendar.command(2).click();
        // The width is still 5775 and not 5755: going back empties the display but doesn't place
        // it.
        QCOMPARE(calendar.image1().rect(), (ui::Rect{6000, 4320, 5775, 7695}));
        QVERIFY(calendar.image1().picture().isNull());
    }
};

ZEMLOR_TEST_MAIN(TestZemlorC)
#include "test_zemlorc.moc"
