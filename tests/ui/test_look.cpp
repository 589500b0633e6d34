// What the controls look like, pixel by pixel on the offscreen platform: a frame's inside, its
// border and caption, the captions of disabled controls, and the marks of check boxes and option
// buttons on the screens' own back colours.
#include "testing.h"

#include "games/zemlor_games2_level1.h"
#include "learning/biologia_test.h"
#include "learning/fizika_test.h"
#include "shell/zemlorp.h"
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"
#include "ui/style.h"

namespace {

const ui::FontSpec FrameFont{QStringLiteral("MS Reference Sans Serif"), 11.25};

// A frame laid out like the editor's "Регистр" frame, whose second option runs past the frame's
// bottom edge, and one control of each kind with a caption outside it.
class Look : public ui::Screen {
public:
    Look()
        : ui::Screen(QStringLiteral("Look"), QStringLiteral("Look"), ui::WindowKind::FullScreen) {
        frame = &add<ui::Frame>(QStringLiteral("Frame1"), ui::Rect{0, 0, 2415, 1095},
                                QStringLiteral("Регистр"));
        frame->setBackColor(ui::palette::LightYellow);
        frame->setFont(FrameFont);
        upper = &frame->add<ui::OptionButton>(
            QStringLiteral("Option1"), ui::Rect{120, 240, 2175, 375}, QStringLiteral("Прописные"));
        lower = &frame->add<ui::OptionButton>(
            QStringLiteral("Option2"), ui::Rect{120, 720, 2175, 495}, QStringLiteral("Строчные"));
        for (ui::OptionButton* option : {upper, lower}) {
            option->setBackColor(ui::palette::LightYellow);
            option->setFont(FrameFont);
        }
        check = &add<ui::CheckBox>(QStringLiteral("Check1"), ui::Rect{0, 2000, 2535, 495},
                                   QStringLiteral("Новый пароль"));
        option = &add<ui::OptionButton>(QStringLiteral("Option3"), ui::Rect{0, 3000, 2535, 495},
                                        QStringLiteral("Выключено"));
        button = &add<ui::CommandButton>(QStringLiteral("Command1"), ui::Rect{0, 4000, 2535, 855},
                                         QStringLiteral("Назад"));
        for (ui::Control* control : std::initializer_list<ui::Control*>{check, option, button}) {
            control->setBackColor(ui::palette::LightYellow);
            control->setFont(FrameFont);
        }
        setTabOrder({upper, lower, check, option, button});
    }
    ui::Frame* frame;
    ui::OptionButton* upper;
    ui::OptionButton* lower;
    ui::CheckBox* check;
    ui::OptionButton* option;
    ui::CommandButton* button;
};

// Captions of check boxes and option buttons, too long for one line in controls two lines high,
// next to short ones.
class Wrapped : public ui::Screen {
public:
    Wrapped()
        : ui::Screen(QStringLiteral("Wrapped"), QStringLiteral("Wrapped"),
                     ui::WindowKind::FullScreen) {
        longCheck = &add<ui::CheckBox>(QStringLiteral("Check1"), ui::Rect{0, 0, 1335, 495},
                                       QStringLiteral("Значение1 (название)"));
        longOption = &add<ui::OptionButton>(QStringLiteral("Option1"), ui::Rect{0, 600, 1335, 495},
                                            QStringLiteral("Значение1 (название)"));
        shortCheck = &add<ui::CheckBox>(QStringLiteral("Check2"), ui::Rect{0, 1200, 1335, 495},
                                        QStringLiteral("Значение1"));
        shortOption = &add<ui::OptionButton>(
            QStringLiteral("Option2"), ui::Rect{0, 1800, 1335, 495}, QStringLiteral("Значение1"));
        for (ui::Control* control :
             std::initializer_list<ui::Control*>{longCheck, longOption, shortCheck, shortOption})
            control->setBackColor(ui::palette::LightYellow);
        setTabOrder({longCheck, longOption, shortCheck, shortOption});
    }
    ui::CheckBox* longCheck;
    ui::OptionButton* longOption;
    ui::CheckBox* shortCheck;
    ui::OptionButton* shortOption;
};

// Captions that must move or narrow to show whole: the album's 18-point menu title in a label
// lower than the face's line, its long menu item, and its View menu's check box; an option that
// runs past its frame's bottom edge.
class Inked : public ui::Screen {
public:
    Inked()
        : ui::Screen(QStringLiteral("Inked"), QStringLiteral("Inked"), ui::WindowKind::FullScreen) {
        title = &add<ui::Label>(QStringLiteral("Label1"), ui::Rect{0, 0, 2055, 375},
                                QStringLiteral("Вид"));
        title->setFont({QStringLiteral("MS Sans Serif"), 18});
        item = &add<ui::CommandButton>(QStringLiteral("Command1"), ui::Rect{0, 600, 2055, 615},
                                       QStringLiteral("Сделать фоновым рисунком Главного Экрана"));
        check = &add<ui::CheckBox>(QStringLiteral("Check1"), ui::Rect{0, 1500, 2055, 375},
                                   QStringLiteral("Показывать кнопки управления"));
        frame = &add<ui::Frame>(QStringLiteral("Frame1"), ui::Rect{0, 2400, 2415, 1095},
                                QStringLiteral("Регистр"));
        frame->setFont(FrameFont);
        lower = &frame->add<ui::OptionButton>(
            QStringLiteral("Option1"), ui::Rect{120, 720, 2175, 495}, QStringLiteral("Строчные"));
        lower->setFont(FrameFont);
        for (ui::Control* control :
             std::initializer_list<ui::Control*>{title, item, check, frame, lower})
            control->setBackColor(ui::palette::LightYellow);
        setTabOrder({item, check, lower});
    }
    ui::Label* title;
    ui::CommandButton* item;
    ui::CheckBox* check;
    ui::Frame* frame;
    ui::OptionButton* lower;
};

QImage shownImage(const ui::Control& control) {
    return control.widget()->grab().toImage();
}

// Where a control's caption stands on its widget.
QRect captionArea(const ui::Control& control) {
    QWidget* widget = control.widget();
    if (dynamic_cast<const ui::CommandButton*>(&control))
        return widget->rect().adjusted(3, 3, -3, -3);
    QStyleOptionButton option;
    option.initFrom(widget);
    const auto contents = dynamic_cast<const ui::CheckBox*>(&control)
                              ? QStyle::SE_CheckBoxContents
                              : QStyle::SE_RadioButtonContents;
    return widget->style()->subElementRect(contents, &option, widget);
}

// The darkest and the lightest colour of the caption's pixels.
std::pair<QColor, QColor> captionInk(const ui::Control& control) {
    const QImage image = shownImage(control);
    const QRect area = captionArea(control) & image.rect();
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.lightness() < darkest.lightness())
                darkest = colour;
            if (colour.lightness() > lightest.lightness())
                lightest = colour;
        }
    }
    return {darkest, lightest};
}

// The rows of a control's caption area that hold ink, as runs [first, last].
std::vector<std::pair<int, int>> inkBands(const ui::Control& control) {
    const QImage image = shownImage(control);
    const QRect area = captionArea(control) & image.rect();
    const QColor back = image.pixelColor(area.right(), area.top());
    std::vector<std::pair<int, int>> bands;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = image.pixelColor(x, y).lightness() < back.lightness() - 100;
        if (!ink)
            continue;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({y, y});
    }
    return bands;
}

// Every check box and option button of a container, frames included, in layout order.
void collectMarked(ui::Container& container, std::vector<ui::Control*>& into) {
    for (ui::Control* child : container.children()) {
        if (dynamic_cast<ui::CheckBox*>(child) || dynamic_cast<ui::OptionButton*>(child))
            into.push_back(child);
        if (auto* inner = dynamic_cast<ui::Container*>(child))
            collectMarked(*inner, into);
    }
}

// Where a check box's or an option button's mark shows on its window: the square it stands in.
QRect markOnWindow(const ui::Control& control) {
    auto* widget = static_cast<QAbstractButton*>(control.widget());
    const bool box = dynamic_cast<const ui::CheckBox*>(&control);
    const QStyleOptionButton option = ui::markedOption(*widget, !box);
    const QRect area = widget->style()->subElementRect(
        box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, widget);
    const int side = std::min(area.width(), area.height());
    const QRect square(area.left(), area.top() + (area.height() - side) / 2, side, side);
    return square.translated(widget->mapTo(control.screen().window(), QPoint(0, 0)));
}

// What is wrong with a mark as the window shows it (empty when it shows whole): a white box or
// circle, with a dark tick or dot exactly when the control is ticked or selected.
QString markFault(const QImage& shown, const ui::Control& control, bool marked) {
    const QRect mark = markOnWindow(control);
    const QString where = control.screen().name() + QLatin1Char('.') + control.name();
    const auto at = [&](int x, int y) { return shown.pixelColor(x, y); };
    const auto fault = [&](const char* what, int x, int y) {
        return QStringLiteral("%1 %2 at (%3,%4): %5")
            .arg(where, QString::fromLatin1(what))
            .arg(x)
            .arg(y)
            .arg(at(x, y).name());
    };
    // White, but for the smoothing of a neighbouring outline or tick.
    const auto white = [&](int x, int y) { return at(x, y).lightness() >= 240; };
    const QPoint centre = mark.center();
    if (dynamic_cast<const ui::OptionButton*>(&control)) {
        // Four points just inside the circle's outline, and its centre.
        const int reach = mark.width() / 2 - 3;
        for (const QPoint step :
             {QPoint(reach, 0), QPoint(-reach, 0), QPoint(0, reach), QPoint(0, -reach)}) {
            const QPoint point = centre + step;
            if (!white(point.x(), point.y()))
                return fault("circle not white", point.x(), point.y());
        }
        const QColor middle = at(centre.x(), centre.y());
        if (marked ? middle != ui::palette::Black : middle != ui::palette::White)
            return fault(marked ? "no dot" : "a dot", centre.x(), centre.y());
        return {};
    }
    // The box's inside: white but for the tick, which leaves the corners white.
    const QRect inside = mark.adjusted(1, 1, -2, -2);
    int dark = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (at(x, y).lightness() < 64)
                ++dark;
            else if (!marked && at(x, y) != ui::palette::White)
                return fault("box not white", x, y);
        }
    }
    for (const QPoint corner : {inside.topLeft(), inside.topRight(), inside.bottomRight()}) {
        if (!white(corner.x(), corner.y()))
            return fault("box corner not white", corner.x(), corner.y());
    }
    if (marked != (dark > 0))
        return fault(marked ? "no tick" : "a tick", centre.x(), centre.y());
    return {};
}

// Shows a screen with its window as large as the display (the biology test's window is small,
// and a user enlarges it to see every answer) and lists the faults of every mark.
QStringList markFaults(ui::Screen& screen) {
    screen.show();
    screen.window()->resize(1280, 800);
    std::vector<ui::Control*> marked;
    collectMarked(screen, marked);
    QStringList faults;
    const QImage before = screen.window()->grab().toImage();
    for (const ui::Control* control : marked) {
        const bool on = dynamic_cast<const ui::CheckBox*>(control)
                            ? static_cast<const ui::CheckBox*>(control)->value() == 1
                            : static_cast<const ui::OptionButton*>(control)->value();
        if (control->widget()->isVisible())
            faults << markFault(before, *control, on);
    }
    // Each one ticked or selected in turn, from code (one option of a group at a time).
    for (ui::Control* control : marked) {
        if (!control->widget()->isVisible())
            continue;
        if (auto* box = dynamic_cast<ui::CheckBox*>(control))
            box->setValue(1);
        else
            static_cast<ui::OptionButton*>(control)->setValue(true);
        faults << markFault(screen.window()->grab().toImage(), *control, true);
    }
    faults.removeAll(QString());
    return faults;
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    // Every pixel of the frame that no control and no border covers shows its back colour.
    void frameInsideShowsItsBackColourExactly() {
        Look& look = testing::shown<Look>();
        const QImage image = shownImage(*look.frame);
        const QRect inside = look.frame->borderRect().adjusted(2, 2, -2, -2);
        QRegion free(inside);
        free -= look.frame->captionRect().adjusted(-2, 0, 2, 0);
        for (const ui::Control* child : look.frame->children())
            free -= child->widget()->geometry();
        QVERIFY(!free.isEmpty());
        for (const QRect& part : free) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x)
                    QCOMPARE(image.pixelColor(x, y), ui::palette::LightYellow);
            }
        }
    }

    // The border is an etched line from half the caption's height down; the caption breaks it
    // inside the top-left corner, and a control that runs past the bottom edge lies under it.
    void frameBorderAndCaption() {
        Look& look = testing::shown<Look>();
        const QImage image = shownImage(*look.frame);
        const QRect border = look.frame->borderRect();
        const QRect caption = look.frame->captionRect();
        QCOMPARE(border.top(), look.frame->widget()->fontMetrics().height() / 2);
        QVERIFY(caption.left() >= 6);
        QVERIFY(caption.right() < border.right() - 2);
        // Left of the caption the line runs; under the caption's padding it does not.
        QCOMPARE(image.pixelColor(3, border.top()), ui::palette::Gray);
        QCOMPARE(image.pixelColor(3, border.top() + 1), ui::palette::White);
        QCOMPARE(image.pixelColor(caption.left() - 1, border.top()), ui::palette::LightYellow);
        // The caption's text stands inside the corner: dark pixels, none left of its place.
        bool ink = false;
        for (int y = 0; y < caption.height(); ++y) {
            for (int x = 2; x < border.right() - 2; ++x) {
                const bool dark = image.pixelColor(x, y).lightness() < 64;
                QVERIFY2(!dark || x >= caption.left(),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ink = ink || dark;
            }
        }
        QVERIFY(ink);
        // Option2 runs 120 twips past the bottom: the bottom line still shows over it.
        QVERIFY(look.lower->widget()->geometry().bottom() > border.bottom());
        for (int x = 2; x < border.right() - 2; ++x) {
            QCOMPARE(image.pixelColor(x, border.bottom() - 1), ui::palette::Gray);
            QCOMPARE(image.pixelColor(x, border.bottom()), ui::palette::White);
        }
    }

    void disabledCaptionsAreGrey_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("check box") << "Check1" << false;
        QTest::newRow("option button") << "Option3" << false;
        QTest::newRow("option button in a disabled frame") << "Option1" << true;
        QTest::newRow("command button") << "Command1" << false;
    }
    // A disabled control shows its caption in the platform's disabled colour, grey over a white
    // etch, as every disabled control does; enabled, the same caption is black.
    void disabledCaptionsAreGrey() {
        QFETCH(QString, control);
        QFETCH(bool, byFrame);
        Look& look = testing::shown<Look>();
        ui::Control& shown = *look.control(control);
        QCOMPARE(captionInk(shown).first, ui::palette::Black);
        if (byFrame)
            look.frame->setEnabled(false);
        else
            shown.setEnabled(false);
        const auto [darkest, lightest] = captionInk(shown);
        QCOMPARE(darkest, ui::palette::Gray);
        // The etch: the back colour has little blue, the white copy under the text has all.
        QVERIFY2(lightest.blue() > 240, qPrintable(lightest.name()));
        if (byFrame)
            look.frame->setEnabled(true);
        else
            shown.setEnabled(true);
        QCOMPARE(captionInk(shown).first, ui::palette::Black);
    }

    // A disabled frame greys its own caption too.
    void longCaptionBreaksOntoASecondLine_data() {
        QTest::addColumn<bool>("option");
        QTest::newRow("check box") << false;
        QTest::newRow("option button") << true;
    }

    void longCaptionBreaksOntoASecondLine() {
        QFETCH(bool, option);
        Wrapped& screen = testing::shown<Wrapped>();
        const ui::Control& longOne =
            option ? static_cast<ui::Control&>(*screen.longOption) : *screen.longCheck;
        const ui::Control& shortOne =
            option ? static_cast<ui::Control&>(*screen.shortOption) : *screen.shortCheck;
        const int middle = longOne.widget()->height() / 2;
        // "Значение1" on the first line, "(название)" on the second, the two centred.
        const auto lines = inkBands(longOne);
        QCOMPARE(lines.size(), std::size_t(2));
        QVERIFY(lines[0].second < middle);
        QVERIFY(lines[1].first > middle);
        QVERIFY(lines[0].first > 0 && lines[1].second < longOne.widget()->height() - 1);
        QVERIFY(std::abs(lines[0].first - (longOne.widget()->height() - 1 - lines[1].second)) <= 3);
        // The first line shows the first word alone: it ends where "Значение1" on one line ends.
        const QImage longImage = shownImage(longOne);
        const QImage shortImage = shownImage(shortOne);
        const QRect area = captionArea(longOne);
        const auto lastInk = [&](const QImage& image, int top, int bottom) {
            int last = -1;
            for (int y = top; y <= bottom; ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixelColor(x, y).lightness() < 100)
                        last = std::max(last, x);
            return last;
        };
        const auto shortLines = inkBands(shortOne);
        QCOMPARE(shortLines.size(), std::size_t(1));
        QCOMPARE(lastInk(longImage, lines[0].first, lines[0].second),
                 lastInk(shortImage, shortLines[0].first, shortLines[0].second));
        // A caption that fits on one line stays one line, centred in the control's height.
        QVERIFY(shortLines[0].first < middle && shortLines[0].second > middle);
        // The screen reader still hears the whole caption.
        QCOMPARE(longOne.widget()->accessibleName().isEmpty()
                     ? static_cast<QAbstractButton*>(longOne.widget())->text()
                     : longOne.widget()->accessibleName(),
                 QStringLiteral("Значение1 (название)"));
    }

    void marksShowWholeOnEveryBackColour_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("marks");
        // The biology test: black; the rocket game: dark grey with overlapping options; the
        // personalization and the physics test: light yellow frames with overlapping options.
        QTest::newRow("biology test") << "BiologiaTest" << 69;
        QTest::newRow("rocket game") << "ZemlorGames2Level1" << 4;
        QTest::newRow("personalization") << "ZemlorP" << 9;
        QTest::newRow("physics test") << "FizikaTest" << 32;
    }
    // Every check box and option button shows its mark whole, unticked or ticked, whatever its
    // back colour and wherever a neighbour's rectangle overlaps it.
    void marksShowWholeOnEveryBackColour() {
        QFETCH(QString, screen);
        QFETCH(int, marks);
        ui::Screen* shown = nullptr;
        if (screen == QLatin1String("BiologiaTest"))
            shown = &ui::screen<BiologiaTest>();
        else if (screen == QLatin1String("ZemlorGames2Level1"))
            shown = &ui::screen<ZemlorGames2Level1>();
        else if (screen == QLatin1String("ZemlorP"))
            shown = &ui::screen<ZemlorP>();
        else
            shown = &ui::screen<FizikaTest>();
        std::vector<ui::Control*> marked;
        collectMarked(*shown, marked);
        QCOMPARE(int(marked.size()), marks);
        const QStringList faults = markFaults(*shown);
        for (const QString& fault : faults)
            qInfo().noquote() << fault;
        QCOMPARE(faults, QStringList());
    }

    // On the black biology test the caption keeps its own fore colour next to the white mark.
    void captionKeepsItsForeColourBesideTheMark() {
        BiologiaTest& test = testing::shown<BiologiaTest>();
        test.window()->resize(1280, 800);
        std::vector<ui::Control*> marked;
        collectMarked(test, marked);
        QVERIFY(!marked.empty());
        const ui::Control& first = *marked.front();
        QVERIFY(first.foreColor() != ui::palette::Black);
        const QRect caption =
            captionArea(first).translated(first.widget()->mapTo(test.window(), QPoint(0, 0)));
        const QImage shown = test.window()->grab().toImage();
        // The caption's fullest pixels are its fore colour (smoothing mixes the edges with black).
        int yellow = 0;
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            for (int x = caption.left(); x <= caption.right(); ++x) {
                const QColor colour = shown.pixelColor(x, y);
                QVERIFY2(colour.blue() <= 128 + 8, qPrintable(colour.name()));
                yellow += colour.red() > 180 && colour.green() > 180 ? 1 : 0;
            }
        }
        QVERIFY(yellow > 0);
    }

    void captionInkShowsWhole_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("label lower than its face's line") << "Label1";
        QTest::newRow("button caption too wide for its lines") << "Command1";
        QTest::newRow("check box caption too wide for its line") << "Check1";
        QTest::newRow("option running past its frame") << "Option1";
        QTest::newRow("frame title") << "Frame1";
    }
    // The ink that the window shows of a caption is the whole ink the control lays out, and it
    // lies inside the part of the control that shows: nothing is cut at an edge or under the
    // frame's border.
    void captionInkShowsWhole() {
        QFETCH(QString, control);
        Inked& inked = testing::shown<Inked>();
        const ui::Control& shown = *inked.control(control);
        QRect laid;
        QRect room = shown.widget()->rect();
        if (auto* label = dynamic_cast<const ui::Label*>(&shown))
            laid = label->captionInk();
        else if (auto* button = dynamic_cast<const ui::CommandButton*>(&shown))
            laid = button->captionInk(), room = room.adjusted(3, 3, -3, -3);
        else if (auto* box = dynamic_cast<const ui::CheckBox*>(&shown))
            laid = box->captionInk();
        else if (auto* option = dynamic_cast<const ui::OptionButton*>(&shown))
            laid = option->captionInk(), room = ui::shownPart(*shown.widget());
        else
            laid = inked.frame->captionInk(), room = inked.frame->captionRect();
        QVERIFY(!laid.isEmpty());
        QVERIFY2(room.contains(laid), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(laid.x())
                                                     .arg(laid.y())
                                                     .arg(laid.width())
                                                     .arg(laid.height())));
        // The dark pixels of the caption's part of the window (right of a mark, inside a bevel).
        QWidget* window = inked.window();
        const QPoint origin = shown.widget()->mapTo(window, QPoint(0, 0));
        const QImage image = window->grab().toImage();
        QRect area = room;
        if (dynamic_cast<const ui::CheckBox*>(&shown) ||
            dynamic_cast<const ui::OptionButton*>(&shown))
            area.setLeft(laid.left() - 2);
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(origin + QPoint(x, y)).lightness() < 150)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        QVERIFY2(near(ink.left(), laid.left()) && near(ink.right(), laid.right()) &&
                     near(ink.top(), laid.top()) && near(ink.bottom(), laid.bottom()),
                 qPrintable(QStringLiteral("shown %1,%2 %3x%4, laid out %5,%6 %7x%8")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(laid.x())
                                .arg(laid.y())
                                .arg(laid.width())
                                .arg(laid.height())));
    }

    void standInFacesKeepTheDesignLineHeight_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("line");
        // The line heights of the design faces at the layouts' sizes, in pixels at 96 DPI.
        QTest::newRow("default control font") << "MS Sans Serif" << 8.25 << 13;
        QTest::newRow("MS Sans Serif 10") << "MS Sans Serif" << 9.75 << 16;
        QTest::newRow("MS Sans Serif 18") << "MS Sans Serif" << 18.0 << 29;
        QTest::newRow("MS Reference Sans Serif 11.25") << "MS Reference Sans Serif" << 11.25 << 18;
        QTest::newRow("MS Reference Sans Serif 26.25") << "MS Reference Sans Serif" << 26.25 << 43;
    }
    // A stand-in face's ascent and descent fit the line that the design face has at the design
    // size, at the largest pixel size up to the design size that allows it.
    void standInFacesKeepTheDesignLineHeight() {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(int, line);
        const QFont face = ui::makeFont({family, points});
        const int design = int(std::lround(points * 96 / 72));
        QVERIFY(face.pixelSize() <= design);
        QVERIFY2(QFontMetrics(face).height() <= line,
                 qPrintable(QString::number(face.pixelSize())));
        if (face.pixelSize() < design) {
            QFont larger = face;
            larger.setPixelSize(face.pixelSize() + 1);
            QVERIFY(QFontMetrics(larger).height() > line);
        }
    }

    void disabledFrameCaptionIsGrey() {
        Look& look = testing::shown<Look>();
        const auto darkestOfCaption = [&look] {
            const QImage image = shownImage(*look.frame);
            const QRect caption = look.frame->captionRect();
            QColor darkest = Qt::white;
            for (int y = caption.top(); y <= caption.bottom(); ++y) {
                for (int x = caption.left(); x <= caption.right(); ++x) {
                    if (image.pixelColor(x, y).lightness() < darkest.lightness())
                        darkest = image.pixelColor(x, y);
                }
            }
            return darkest;
        };
        QCOMPARE(darkestOfCaption(), ui::palette::Black);
        look.frame->setEnabled(false);
        QCOMPARE(darkestOfCaption(), ui::palette::Gray);
    }
};

ZEMLOR_TEST_MAIN(TestLook)
#include "test_look.moc"
