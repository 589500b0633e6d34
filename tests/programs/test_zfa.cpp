#include "testing.h"

#include "programs/zfa.h"
#include "shell/wallpaper.h"
#include "shell/zemlorp.h"
#include "shell/zla.h"
#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

#include <QGuiApplication>
#include <QWindow>

Q_DECLARE_METATYPE(ui::Rect)
Q_DECLARE_METATYPE(ui::FontSpec)

namespace {

// The tile of the main screen that opens page n (index n).
constexpr int TileOfPage[] = {0, 3, 4, 5, 8, 9, 10, 11};

QString pageName(int n) {
    return QStringLiteral("ZFA%1").arg(n);
}

// Page n if it exists, else nullptr (reaching it by its class would create it).
AlbumPage* existingPage(int n) {
    return static_cast<AlbumPage*>(ui::screens().byName(pageName(n)));
}

// The one page that is shown, as its number; 0 for none, -1 for several.
int shownPage() {
    int shown = 0;
    for (int n = 1; n <= 7; ++n) {
        if (const AlbumPage* page = existingPage(n); page && page->visible())
            shown = shown == 0 ? n : -1;
    }
    return shown;
}

// Page n, created hidden in its design state if it does not exist yet.
AlbumPage& reachPage(int n) {
    using Reach = AlbumPage& (*)();
    static constexpr Reach pages[] = {
        []() -> AlbumPage& { return ui::screen<ZFA1>(); },
        []() -> AlbumPage& { return ui::screen<ZFA2>(); },
        []() -> AlbumPage& { return ui::screen<ZFA3>(); },
        []() -> AlbumPage& { return ui::screen<ZFA4>(); },
        []() -> AlbumPage& { return ui::screen<ZFA5>(); },
        []() -> AlbumPage& { return ui::screen<ZFA6>(); },
        []() -> AlbumPage& { return ui::screen<ZFA7>(); },
    };
    return pages[n - 1]();
}

// Opens page n as a user does: the access code on the keypad, then the page's tile.
AlbumPage& openFromTile(int n) {
    ZMS& zms = testing::unlockedMainScreen();
    zms.command(TileOfPage[n]).click();
    AlbumPage* page = existingPage(n);
    if (!page)
        qFatal("the tile of %s opened nothing", qPrintable(pageName(n)));
    return *page;
}

bool fileItemsShown(const AlbumPage& page) {
    return page.command1().visible() && page.command2().visible();
}
bool fileItemsHidden(const AlbumPage& page) {
    return !page.command1().visible() && !page.command2().visible();
}
bool viewItemsShown(const AlbumPage& page) {
    return page.check1().visible() && page.command5().visible();
}
bool viewItemsHidden(const AlbumPage& page) {
    return !page.check1().visible() && !page.command5().visible();
}

// A title in the closed colours after its first close.
bool closedColours(const ui::Label& title) {
    return title.backColor() == ui::palette::LightYellow && title.hasForeColor() &&
           title.foreColor() == ui::palette::Black;
}
bool openColours(const ui::Label& title) {
    return title.backColor() == ui::palette::LightBlue && title.hasForeColor() &&
           title.foreColor() == ui::palette::White;
}
// A title as at design: LightYellow and no text colour of its own.
bool designColours(const ui::Label& title) {
    return title.backColor() == ui::palette::LightYellow && !title.hasForeColor();
}

// The page buttons that are shown, as a string: "«»", "»", "" ...
QString shownPageButtons(const AlbumPage& page) {
    QString shown;
    if (page.command3() && page.command3()->visible())
        shown += QStringLiteral("«");
    if (page.command4() && page.command4()->visible())
        shown += QStringLiteral("»");
    return shown;
}

QStringList tabOrderNames(const AlbumPage& page) {
    QStringList names;
    for (const ui::Control* control : page.tabOrder())
        names << control->name();
    return names;
}

// A key pressed and released on the keyboard: it goes to the window that has the focus and in
// it to the focused control, as the window system delivers it.
void pressKey(Qt::Key key) {
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        qFatal("no window has the keyboard focus");
    QTest::keyClick(window, key);
}

void blockAlbumTiles(ZMS& zms) {
    ZLA& zla = ui::screen<ZLA>();
    const QStringList window{"0", "0", "5", "60"};
    for (int number = 1; number <= 4; ++number)
        testing::retype(zla.text(number), window.at(number - 1));
    zla.check(3).click();
    testing::tick(zms.timer1(), 3600 + 60);
    zla.timer1().tick();
}

} // namespace

class TestZfa : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    // The seven pages.

    void pages_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("firstFocus");
        QTest::addColumn<double>("imageTop");
        QTest::addColumn<double>("barWidth");
        QTest::addColumn<QStringList>("tabOrder");
        const QString album = QStringLiteral("Zemlor Photo Album");
        const QStringList down{"Command5", "Command4", "Command3",
                               "Check1",   "Command2", "Command1"};
        const QStringList up{"Command1", "Command2", "Check1", "Command3", "Command4", "Command5"};
        QStringList noPrevious = down;
        noPrevious.removeAll(QStringLiteral("Command3"));
        QStringList noNext = down;
        noNext.removeAll(QStringLiteral("Command4"));
        QTest::newRow("ZFA1") << 1 << album << "»"
                              << "Command4" << 0.0 << 15135.0 << noPrevious;
        QTest::newRow("ZFA2") << 2 << album << "«»"
                              << "Command4" << -30.0 << 14895.0 << down;
        QTest::newRow("ZFA3") << 3 << album << "«»"
                              << "Command4" << -30.0 << 14895.0 << down;
        QTest::newRow("ZFA4") << 4 << QString() << "«»"
                              << "Command3" << 0.0 << 14895.0 << up;
        QTest::newRow("ZFA5") << 5 << album << "«»"
                              << "Command4" << -30.0 << 14895.0 << down;
        QTest::newRow("ZFA6") << 6 << album << "«»"
                              << "Command4" << 0.0 << 14895.0 << down;
        QTest::newRow("ZFA7") << 7 << album << "«"
                              << "Command3" << -30.0 << 14895.0 << noNext;
    }
    // The first showing from the tile: the page is created by it, both menus are closed, the
    // photo (the main screen's own wallpaper picture), the bar and the page buttons show, and the
    // focus is on the first page button in tab order.
    void pages() {
        QFETCH(int, n);
        QFETCH(QString, caption);
        QFETCH(QString, buttons);
        QFETCH(QString, firstFocus);
        QFETCH(double, imageTop);
        QFETCH(double, barWidth);
        QFETCH(QStringList, tabOrder);
        ZMS& zms = testing::unlockedMainScreen();
        for (int other = 1; other <= 7; ++other)
            QVERIFY(!existingPage(other));
        zms.command(TileOfPage[n]).click();
        AlbumPage* page = existingPage(n);
        QVERIFY(page);
        QVERIFY(page->visible());
        QVERIFY(!zms.visible());
        QCOMPARE(shownPage(), n);
        // No neighbour is made before it is shown.
        for (int other = 1; other <= 7; ++other)
            QCOMPARE(existingPage(other) != nullptr, other == n);

        QCOMPARE(page->caption(), caption);
        QCOMPARE(page->window()->windowTitle(), caption);
        QCOMPARE(page->label1().caption(), QStringLiteral("Файл"));
        QCOMPARE(page->label2().caption(), QStringLiteral("Вид"));
        QVERIFY(designColours(page->label1()));
        QVERIFY(designColours(page->label2()));
        QVERIFY(fileItemsHidden(*page));
        QVERIFY(viewItemsHidden(*page));
        QCOMPARE(page->command1().caption(), QStringLiteral("Назад на Главный экран"));
        QCOMPARE(page->command2().caption(),
                 QStringLiteral("Сделать фоновым рисунком Главного Экрана"));
        QCOMPARE(page->check1().caption(), QStringLiteral("Показывать кнопки управления"));
        QCOMPARE(page->check1().value(), 1);
        QCOMPARE(page->command5().caption(), QStringLiteral("Обновить"));
        QCOMPARE(page->shape1().rect(), (ui::Rect{4080, 0, barWidth, 375}));
        QVERIFY(page->shape1().visible());

        QCOMPARE(shownPageButtons(*page), buttons);
        QCOMPARE(page->command3() != nullptr, buttons.contains(QStringLiteral("«")));
        QCOMPARE(page->command4() != nullptr, buttons.contains(QStringLiteral("»")));
        QCOMPARE(page->control(QStringLiteral("Command3")) != nullptr,
                 buttons.contains(QStringLiteral("«")));
        QCOMPARE(page->control(QStringLiteral("Command4")) != nullptr,
                 buttons.contains(QStringLiteral("»")));
        if (page->command3())
            QCOMPARE(page->command3()->caption(), QStringLiteral("«"));
        if (page->command4())
            QCOMPARE(page->command4()->caption(), QStringLiteral("»"));

        QCOMPARE(tabOrderNames(*page), tabOrder);
        QVERIFY(page->focusedControl());
        QCOMPARE(page->focusedControl()->name(), firstFocus);
        QVERIFY(page->focusedControl()->hasFocus());

        // The photo shares wallpaper n's decoded picture and fills the layout, stretched.
        QCOMPARE(page->image1().picture(), testing::wallpaper(n));
        QVERIFY(page->image1().stretch());
        QCOMPARE(page->image1().rect(), (ui::Rect{0, imageTop, 19200, 12000}));
        QVERIFY(page->image1().visible());
    }

    // The controls that every page has in the same place: caption, place and size, font,
    // shown at design; each on the light-yellow back colour of the page.
    void design_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<ui::Rect>("rect");
        QTest::addColumn<ui::FontSpec>("font");
        QTest::addColumn<bool>("shown");
        const ui::FontSpec title{"MS Sans Serif", 18};
        const auto row = [](const char* name, const char* caption, ui::Rect rect, ui::FontSpec font,
                            bool shown) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << rect
                                << font << shown;
        };
        row("Command1", "Назад на Главный экран", {0, 360, 2055, 315}, {}, false);
        row("Command2", "Сделать фоновым рисунком Главного Экрана", {0, 600, 2055, 615}, {}, false);
        row("Check1", "Показывать кнопки управления", {2040, 360, 2055, 375}, {}, false);
        row("Command5", "Обновить", {2040, 720, 2055, 495}, {}, false);
        row("Label1", "Файл", {0, 0, 2055, 375}, title, true);
        row("Label2", "Вид", {2040, 0, 2055, 375}, title, true);
    }
    void design() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(ui::Rect, rect);
        QFETCH(ui::FontSpec, font);
        QFETCH(bool, shown);
        for (int n = 1; n <= 7; ++n) {
            const AlbumPage& page = reachPage(n);
            const ui::Control* control = page.control(name);
            QVERIFY(control);
            QCOMPARE(control->rect(), rect);
            QCOMPARE(control->font(), font);
            QCOMPARE(control->visible(), shown);
            QCOMPARE(control->backColor(), ui::palette::LightYellow);
            QCOMPARE(testing::shownText(*control), caption);
            if (const auto* label = dynamic_cast<const ui::Label*>(control))
                QCOMPARE(label->alignment(), ui::Label::Align::Centre);
        }
    }

    // The rest of the menu bar and the page buttons share the light yellow.
    void backColours() {
        for (int n = 1; n <= 7; ++n) {
            const AlbumPage& page = reachPage(n);
            QCOMPARE(page.shape1().backColor(), ui::palette::LightYellow);
            QCOMPARE(page.shape1().foreColor(), ui::palette::LightYellow);
            for (const ui::CommandButton* button : {page.command3(), page.command4()}) {
                if (button)
                    QCOMPARE(button->backColor(), ui::palette::LightYellow);
            }
        }
    }

    // The page buttons along the bottom: left and width of "«" and "»" (0, 0 where the page
    // has none).
    void pageButtonPlaces_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("previousLeft");
        QTest::addColumn<double>("previousWidth");
        QTest::addColumn<double>("nextLeft");
        QTest::addColumn<double>("nextWidth");
        QTest::newRow("ZFA1") << 1 << 0.0 << 0.0 << 0.0 << 19230.0;
        QTest::newRow("ZFA2") << 2 << 0.0 << 9600.0 << 9480.0 << 9720.0;
        QTest::newRow("ZFA3") << 3 << 0.0 << 9615.0 << 9600.0 << 9615.0;
        QTest::newRow("ZFA4") << 4 << 0.0 << 9495.0 << 9480.0 << 9735.0;
        QTest::newRow("ZFA5") << 5 << 0.0 << 9495.0 << 9480.0 << 9735.0;
        QTest::newRow("ZFA6") << 6 << 0.0 << 9495.0 << 9480.0 << 9735.0;
        QTest::newRow("ZFA7") << 7 << 0.0 << 19215.0 << 0.0 << 0.0;
    }
    void pageButtonPlaces() {
        QFETCH(int, n);
        QFETCH(double, previousLeft);
        QFETCH(double, previousWidth);
        QFETCH(double, nextLeft);
        QFETCH(double, nextWidth);
        const AlbumPage& page = openFromTile(n);
        QCOMPARE(page.command3() != nullptr, previousWidth > 0);
        QCOMPARE(page.command4() != nullptr, nextWidth > 0);
        if (page.command3())
            QCOMPARE(page.command3()->rect(), (ui::Rect{previousLeft, 10680, previousWidth, 1335}));
        if (page.command4())
            QCOMPARE(page.command4()->rect(), (ui::Rect{nextLeft, 10680, nextWidth, 1335}));
        for (const ui::CommandButton* button : {page.command3(), page.command4()}) {
            if (button)
                QCOMPARE(button->font(), (ui::FontSpec{"MS Sans Serif", 24, true}));
        }
    }

    // "«" hides the page and shows page n - 1, "»" page n + 1; the neighbour is created by that
    // showing.
    void neighbours_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("forward");
        for (int n = 1; n <= 7; ++n) {
            if (n > 1)
                QTest::addRow("ZFA%d «", n) << n << false;
            if (n < 7)
                QTest::addRow("ZFA%d »", n) << n << true;
        }
    }
    void neighbours() {
        QFETCH(int, n);
        QFETCH(bool, forward);
        AlbumPage& page = openFromTile(n);
        const int neighbour = forward ? n + 1 : n - 1;
        QVERIFY(!existingPage(neighbour));
        testing::clickAt(forward ? *page.command4() : *page.command3());
        QCOMPARE(shownPage(), neighbour);
        QVERIFY(!ui::screen<ZMS>().visible());
        AlbumPage& next = *existingPage(neighbour);
        QVERIFY(fileItemsHidden(next));
        QVERIFY(viewItemsHidden(next));
        QVERIFY(next.focusedControl()->hasFocus());
    }

    // "Сделать фоновым рисунком Главного Экрана" while the slide show runs: wallpaper n on the
    // main screen and every other target at once, the slide show off, "Выключить" and option n
    // selected on the hidden personalization screen, the page still in front.
    void makesThePhotoTheWallpaper_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("options");
        for (int n = 1; n <= 7; ++n)
            QTest::addRow("ZFA%d", n) << n << QStringLiteral("2%1").arg(n + 2);
    }
    void makesThePhotoTheWallpaper() {
        QFETCH(int, n);
        QFETCH(QString, options);
        ZMS& zms = testing::unlockedMainScreen();
        testing::tick(zms.timer2(), 2);
        QVERIFY(zms.timer2().enabled());
        zms.command(TileOfPage[n]).click();
        AlbumPage& page = *existingPage(n);
        page.label1().click();
        page.command2().click();

        QVERIFY(!zms.timer2().enabled());
        QCOMPARE(zms.image2().picture(), testing::wallpaper(n));
        const std::vector<ui::Image*> targets = shell::wallpaperTargets();
        for (const ui::Image* target : targets)
            QCOMPARE(target->picture(), testing::wallpaper(n));
        ZemlorP& zemlorp = ui::screen<ZemlorP>();
        QCOMPARE(testing::selectedOptions(zemlorp), options);
        QVERIFY(!zemlorp.visible());
        QCOMPARE(shownPage(), n);
        QVERIFY(!zms.visible());
        QVERIFY(page.window()->isActiveWindow());
        // Only the File menu changed on the page: it is closed.
        QVERIFY(fileItemsHidden(page));
        QVERIFY(closedColours(page.label1()));
        QVERIFY(designColours(page.label2()));
        QCOMPARE(page.check1().value(), 1);
        QCOMPARE(page.image1().picture(), testing::wallpaper(n));
        // The album pages are no wallpaper targets.
        for (const ui::Image* target : targets)
            QVERIFY(target != &page.image1());

        // The slide show stays off: a due tick changes nothing.
        zms.timer2().tick();
        QCOMPARE(zms.image2().picture(), testing::wallpaper(n));

        // The same command again gives the same result.
        page.label1().click();
        page.command2().click();
        QCOMPARE(testing::selectedOptions(zemlorp), options);
        for (const ui::Image* target : shell::wallpaperTargets())
            QCOMPARE(target->picture(), testing::wallpaper(n));
        QVERIFY(!zms.timer2().enabled());
        // The slide show, switched on again, goes on from where it stood.
        QCOMPARE(testing::nextSlide(), 3);
    }

    // The command reaches the personalization screen even before its first creation by the
    // slide show, and leaves it hidden.
    void wallpaperBeforeTheFirstSlide() {
        AlbumPage& page = openFromTile(5);
        QVERIFY(!ui::screens().exists<ZemlorP>());
        page.label1().click();
        page.command2().click();
        QVERIFY(ui::screens().exists<ZemlorP>());
        QVERIFY(!ui::screen<ZemlorP>().visible());
        QCOMPARE(testing::selectedOptions(ui::screen<ZemlorP>()), QStringLiteral("27"));
        QCOMPARE(ui::screen<ZMS>().image2().picture(), testing::wallpaper(5));
        QCOMPARE(ui::screen<ZemlorP>().image1().picture(), testing::wallpaper(5));
        QCOMPARE(shownPage(), 5);
    }

    // A wallpaper of the album after another one: only the last option stays selected.
    void oneWallpaperAfterAnother() {
        ZMS& zms = testing::unlockedMainScreen();
        zms.command(TileOfPage[2]).click();
        AlbumPage& two = *existingPage(2);
        two.label1().click();
        two.command2().click();
        two.command4()->click();
        AlbumPage& three = *existingPage(3);
        three.label1().click();
        three.command2().click();
        QCOMPARE(testing::selectedOptions(ui::screen<ZemlorP>()), QStringLiteral("25"));
        QCOMPARE(zms.image2().picture(), testing::wallpaper(3));
        // "Включить" on the personalization screen lets the slide show go on where it stood.
        ui::screen<ZemlorP>().option1().click();
        zms.timer2().tick();
        QCOMPARE(zms.image2().picture(), testing::wallpaper(1));
    }

    // Menus: F is a click on "Файл", V one on "Вид".
    void titleClicks_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<bool>("fileOpen");
        QTest::addColumn<bool>("viewOpen");
        QTest::addColumn<bool>("fileCloseSeen");
        QTest::addColumn<bool>("viewCloseSeen");
        QTest::newRow("F") << "F" << true << false << false << false;
        QTest::newRow("FF") << "FF" << false << false << true << false;
        QTest::newRow("V") << "V" << false << true << false << false;
        QTest::newRow("VV") << "VV" << false << false << false << true;
        QTest::newRow("FV") << "FV" << false << true << true << false;
        QTest::newRow("VF") << "VF" << true << false << false << true;
        QTest::newRow("FVF") << "FVF" << true << false << true << true;
        QTest::newRow("FVV") << "FVV" << false << false << true << true;
        QTest::newRow("FFF") << "FFF" << true << false << true << false;
        QTest::newRow("VFFV") << "VFFV" << false << true << true << true;
    }
    void titleClicks() {
        QFETCH(QString, clicks);
        QFETCH(bool, fileOpen);
        QFETCH(bool, viewOpen);
        QFETCH(bool, fileCloseSeen);
        QFETCH(bool, viewCloseSeen);
        AlbumPage& page = openFromTile(2);
        for (const QChar title : clicks)
            testing::clickAt(title == QLatin1Char('F') ? page.label1() : page.label2());

        QCOMPARE(fileItemsShown(page), fileOpen);
        QCOMPARE(fileItemsHidden(page), !fileOpen);
        QCOMPARE(viewItemsShown(page), viewOpen);
        QCOMPARE(viewItemsHidden(page), !viewOpen);
        QVERIFY(!(fileOpen && viewOpen));
        const auto colours = [](const ui::Label& title, bool open, bool closeSeen) {
            if (open)
                return openColours(title);
            return closeSeen ? closedColours(title) : designColours(title);
        };
        QVERIFY(colours(page.label1(), fileOpen, fileCloseSeen));
        QVERIFY(colours(page.label2(), viewOpen, viewCloseSeen));
    }

    // Each title tests its own menu by both items and its background, and the other one by its
    // text colour alone, which must be exactly White.
    void titleTests_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("fileOpens");
        QTest::addColumn<bool>("viewStaysShown");
        // One item shown on a closed title: the menu counts as open and is closed.
        QTest::newRow("File item shown") << "command1" << false << false;
        // Items hidden on a LightBlue title: open as well.
        QTest::newRow("blue title") << "blue" << false << false;
        // The View menu shown with a text colour that is nearly White: not open for "Файл".
        QTest::newRow("view nearly white") << "nearlyWhite" << true << true;
        QTest::newRow("view white") << "white" << true << false;
    }
    void titleTests() {
        QFETCH(QString, state);
        QFETCH(bool, fileOpens);
        QFETCH(bool, viewStaysShown);
        AlbumPage& page = openFromTile(3);
        if (state == QLatin1String("command1")) {
            page.command1().setVisible(true);
        } else if (state == QLatin1String("blue")) {
            page.label1().setBackColor(ui::palette::LightBlue);
        } else {
            page.check1().setVisible(true);
            page.command5().setVisible(true);
            page.label2().setBackColor(ui::palette::LightBlue);
            page.label2().setForeColor(state == QLatin1String("white") ? ui::palette::White
                                                                       : QColor(254, 255, 255));
        }
        page.label1().click();
        QCOMPARE(fileItemsShown(page), fileOpens);
        QCOMPARE(fileItemsHidden(page), !fileOpens);
        QVERIFY(fileOpens ? openColours(page.label1()) : closedColours(page.label1()));
        QCOMPARE(viewItemsShown(page), viewStaysShown);
    }

    // "Назад на Главный экран": the page hides, the main screen shows, the File menu is closed;
    // the check box and the page buttons stay as they were for the next visit.
    void backToTheMainScreen() {
        AlbumPage& page = openFromTile(4);
        ZMS& zms = ui::screen<ZMS>();
        page.label2().click();
        page.check1().click();
        page.command5().click();
        QCOMPARE(shownPageButtons(page), QString());
        page.label1().click();
        testing::clickAt(page.command1());
        QVERIFY(!page.visible());
        QVERIFY(zms.visible());
        QCOMPARE(shownPage(), 0);
        QVERIFY(fileItemsHidden(page));
        QVERIFY(closedColours(page.label1()));
        QVERIFY(zms.desktopUnlocked());
        for (const int button : ZMS::DesktopButtons)
            QVERIFY(zms.command(button).enabled());

        zms.command(TileOfPage[4]).click();
        QVERIFY(page.visible());
        QCOMPARE(page.check1().value(), 0);
        QCOMPARE(shownPageButtons(page), QString());
        QVERIFY(fileItemsHidden(page));
        QVERIFY(viewItemsHidden(page));
    }

    void backKeepsThePageButtonsAndFocus() {
        AlbumPage& page = openFromTile(6);
        page.label1().click();
        testing::clickAt(page.command1());
        ui::screen<ZMS>().command(TileOfPage[6]).click();
        QCOMPARE(shownPageButtons(page), QStringLiteral("«»"));
        QCOMPARE(page.check1().value(), 1);
        // After the hidden back button comes Command5 (hidden), then "»".
        QCOMPARE(page.focusedControl(), page.command4());
        QVERIFY(page.command4()->hasFocus());
    }

    // "Обновить": the box decides only when it is pressed; the View menu closes.
    void refresh() {
        AlbumPage& page = openFromTile(3);
        page.label2().click();
        testing::clickAt(page.check1());
        QCOMPARE(page.check1().value(), 0);
        // The box has no reaction of its own: the menu stays open and the buttons stay.
        QVERIFY(viewItemsShown(page));
        QCOMPARE(shownPageButtons(page), QStringLiteral("«»"));
        testing::clickAt(page.command5());
        QVERIFY(viewItemsHidden(page));
        QVERIFY(closedColours(page.label2()));
        QCOMPARE(shownPageButtons(page), QString());

        // Only the back button leads away now.
        page.label1().click();
        page.command1().click();
        QVERIFY(ui::screen<ZMS>().visible());
        ui::screen<ZMS>().command(TileOfPage[3]).click();

        page.label2().click();
        page.check1().click();
        QCOMPARE(page.check1().value(), 1);
        QCOMPARE(shownPageButtons(page), QString());
        page.command5().click();
        QCOMPARE(shownPageButtons(page), QStringLiteral("«»"));
        QVERIFY(closedColours(page.label2()));

        // "Обновить" with the box ticked on shown buttons leaves them shown.
        page.label2().click();
        page.command5().click();
        QCOMPARE(shownPageButtons(page), QStringLiteral("«»"));
    }

    // "Обновить" that hides the page buttons moves the focus once, from itself past the menu
    // and the page buttons, not through each of them as they go.
    void refreshThatHidesThePageButtonsMovesTheFocusOnce() {
        AlbumPage& page = openFromTile(3);
        page.label2().click();
        testing::clickAt(page.check1());
        QCOMPARE(page.check1().value(), 0);
        page.command5().widget()->setFocus(Qt::MouseFocusReason);
        QList<QWidget*> focused;
        const QMetaObject::Connection counting = QObject::connect(
            qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) { focused << now; });
        testing::clickAt(page.command5());
        QObject::disconnect(counting);
        QCOMPARE(shownPageButtons(page), QString());
        QVERIFY(focused.size() <= 1);
    }

    void refreshOnTheEndPages_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("ZFA1") << 1 << "»";
        QTest::newRow("ZFA7") << 7 << "«";
    }
    void refreshOnTheEndPages() {
        QFETCH(int, n);
        QFETCH(QString, buttons);
        AlbumPage& page = openFromTile(n);
        page.label2().click();
        page.check1().click();
        page.command5().click();
        QCOMPARE(shownPageButtons(page), QString());
        page.label2().click();
        page.check1().click();
        page.command5().click();
        QCOMPARE(shownPageButtons(page), buttons);
    }

    // Each page has its own check box and page buttons.
    void pagesShareNothing() {
        AlbumPage& three = openFromTile(3);
        three.label2().click();
        three.check1().click();
        three.command5().click();
        three.label1().click();
        three.command1().click();
        ui::screen<ZMS>().command(TileOfPage[2]).click();
        AlbumPage& two = *existingPage(2);
        QCOMPARE(two.check1().value(), 1);
        QCOMPARE(shownPageButtons(two), QStringLiteral("«»"));
        two.command4()->click();
        QCOMPARE(shownPage(), 3);
        QCOMPARE(shownPageButtons(three), QString());
        QCOMPARE(three.check1().value(), 0);
        for (int n : {1, 4, 5, 6, 7})
            QVERIFY(!existingPage(n));
    }

    // A page left by a page button keeps its open menu for the next visit; the page it leads
    // to shows its own menus as they were.
    void anOpenMenuWaitsForTheNextVisit() {
        AlbumPage& five = openFromTile(5);
        five.label2().click();
        five.command4()->click();
        AlbumPage& six = *existingPage(6);
        QVERIFY(viewItemsHidden(six));
        QVERIFY(designColours(six.label2()));
        six.label1().click();
        six.command3()->click();
        QCOMPARE(shownPage(), 5);
        QVERIFY(viewItemsShown(five));
        QVERIFY(openColours(five.label2()));
        QVERIFY(fileItemsHidden(five));
        five.command4()->click();
        QVERIFY(fileItemsShown(six));
        QVERIFY(openColours(six.label1()));
    }

    // The keyboard alone: Enter (or Space) presses the focused page button. From page 1 it
    // leads to pages 2, 3 and 4; page 4 starts on "«", so that from then on the presses
    // alternate between pages 3 and 4.
    void keyboardWalk_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keyboardWalk() {
        QFETCH(int, key);
        AlbumPage& one = openFromTile(1);
        QVERIFY(one.command4()->hasFocus());
        QCOMPARE(QGuiApplication::focusWindow(), one.window()->windowHandle());
        QList<int> walk;
        for (int press = 0; press < 7; ++press) {
            pressKey(Qt::Key(key));
            walk << shownPage();
            const AlbumPage* shown = existingPage(walk.last());
            QVERIFY(shown);
            QCOMPARE(QGuiApplication::focusWindow(), shown->window()->windowHandle());
        }
        QCOMPARE(walk, (QList<int>{2, 3, 4, 3, 4, 3, 4}));
        QCOMPARE(existingPage(3)->focusedControl(), existingPage(3)->command4());
        QCOMPARE(existingPage(4)->focusedControl(), existingPage(4)->command3());
        QVERIFY(!existingPage(5));
    }

    // Tab runs through the tab order of the page: on page 4 from the menus' items towards
    // "Обновить", on the others the other way round; hidden items are passed over.
    void tabWalk_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("focus");
        QTest::newRow("ZFA2") << 2 << QStringList{"Command4", "Command3", "Command4"};
        QTest::newRow("ZFA4") << 4 << QStringList{"Command3", "Command4", "Command3"};
        QTest::newRow("ZFA4 View open")
            << -4 << QStringList{"Command3", "Command4", "Command5", "Check1", "Command3"};
        QTest::newRow("ZFA7 File open")
            << -7 << QStringList{"Command3", "Command2", "Command1", "Command3"};
    }
    void tabWalk() {
        QFETCH(int, n);
        QFETCH(QStringList, focus);
        AlbumPage& page = openFromTile(std::abs(n));
        if (n == -4)
            page.label2().click();
        if (n == -7)
            page.label1().click();
        QStringList seen{page.focusedControl()->name()};
        while (seen.size() < focus.size()) {
            pressKey(Qt::Key_Tab);
            seen << page.focusedControl()->name();
        }
        QCOMPARE(seen, focus);
    }

    // While the limits disable the album tiles, a page that is shown stays usable and its
    // page buttons still lead to the other pages, also to pages not made yet.
    void aShownPageOutlivesTheLimits() {
        AlbumPage& three = openFromTile(3);
        ZMS& zms = ui::screen<ZMS>();
        blockAlbumTiles(zms);
        for (int n = 1; n <= 7; ++n)
            QVERIFY(!zms.command(TileOfPage[n]).enabled());
        QVERIFY(zms.command(7).enabled());

        three.label2().click();
        QVERIFY(viewItemsShown(three));
        three.label1().click();
        QVERIFY(fileItemsShown(three));
        three.label1().click();
        three.command4()->click();
        QCOMPARE(shownPage(), 4);
        existingPage(4)->command4()->click();
        QCOMPARE(shownPage(), 5);
        AlbumPage& five = *existingPage(5);
        five.label1().click();
        five.command2().click();
        QCOMPARE(zms.image2().picture(), testing::wallpaper(5));
        five.label1().click();
        five.command1().click();
        QVERIFY(zms.visible());
        QCOMPARE(shownPage(), 0);

        // Back on the main screen the album tiles open nothing while the rule blocks them.
        testing::clickAt(zms.command(TileOfPage[6]));
        zms.command(TileOfPage[6]).click();
        QVERIFY(zms.visible());
        QVERIFY(!existingPage(6));
    }
};

ZEMLOR_TEST_MAIN(TestZfa)
#include "test_zfa.moc"
