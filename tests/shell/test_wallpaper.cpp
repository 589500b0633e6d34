#include "testing.h"

#include <QRandomGenerator>

#include "shell/wallpaper.h"
#include "shell/zemlorp.h"
#include "shell/zempar.h"
#include "shell/zms.h"
#include "ui/label.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

// Lets a ui::Rect be a column of a test table and be read back with QFETCH.
Q_DECLARE_METATYPE(ui::Rect)

namespace {

using testing::PaintCounter;

// The wallpaper targets in the order they are written: their screen, their image and its place.
struct TargetPlace {
    const char* screen;
    const char* image;
    double left;
    double top;
};
// The order matters as much as the places: tests look a screen up by its index here and require
// the indexes to rise. Targets may be fewer than the rows, since gaps in the indexes are accepted.
constexpr TargetPlace TargetPlaces[] = {
    {"ZMS", "Image2", 0, 0},      {"FizikaTest", "Image1", 120, 720},
    {"ZemPar", "Image1", 120, 0}, {"ZemlorP", "Image1", 0, 0},
    {"ZC", "Image1", 0, 0},       {"ZOT", "Image1", 0, 0},
    {"ZP", "Image1", 0, 0},       {"ZTA", "Image1", -1200, 0},
    {"ZTOC", "Image1", 0, 0},     {"ZLA", "Image1", 0, 0},
};

// The screens that hold wallpaper targets, in the order the targets are written.
const QStringList TargetOrder = [] {
    QStringList names;
    for (const TargetPlace& target : TargetPlaces)
        names << QString::fromLatin1(target.screen);
    return names;
}();

// The names come in the order in which the screens were created, which the first-tick test
// compares with the order of the targets.
QStringList createdScreens() {
    QStringList names;
    for (const ui::Screen* screen : ui::screens().created())
        names << screen->name();
    return names;
}

// The wallpaper (1 to 7) that every target shows, 0 where they show nothing, -1 where they
// differ.
int shownWallpaper() {
    // Here -2 means that no target has been looked at yet, which keeps the first one from being
    // compared with anything. It is also the result if there are no targets.
    int shown = -2;
    for (const ui::Image* target : shell::wallpaperTargets()) {
        int here = 0;
        for (int n = 1; n <= 7; ++n) {
            if (target->picture() == testing::wallpaper(n))
                here = n;
        }
        // A picture that is none of the seven counts as a difference, so it is not mistaken for an
        // empty target.
        if (here == 0 && !target->picture().isNull())
            return -1;
        if (shown != -2 && here != shown)
            return -1;
        shown = here;
    }
    return shown;
}

// Handling one event can post another, such as a repaint after a layout request, so one pass might
// leave paints pending.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestWallpaper : public QObject {
    Q_OBJECT

private:
    static ZMS& started() { return testing::shown<ZMS>(); }
    static ZemlorP& personalization() { return testing::shown<ZemlorP>(); }
    // Runs one step of a script: "t" a slide-show tick, "on" and "off" clicks on the switch,
    // "wN" a click on the option of wallpaper N.
    static void run(const QString& step) {
        if (step == QLatin1String("t"))
            ui::screen<ZMS>().timer2().tick();
        else if (step == QLatin1String("on"))
            ui::screen<ZemlorP>().option1().click();
        else if (step == QLatin1String("off"))
            ui::screen<ZemlorP>().option2().click();
        else if (step.startsWith(QLatin1Char('w')))
            ui::screen<ZemlorP>().option(step.mid(1).toInt() + 2).click();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    // The three rules that hold after every handler and tick.
    static void checkInvariants(const QString& where) {
        const ZemlorP& zemlorp = ui::screen<ZemlorP>();
        const bool running = ui::screen<ZMS>().timer2().enabled();
        if (zemlorp.option2().value())
            QVERIFY2(!running, qPrintable(where + ": \"Выключить\" selected, show running"));
        if (zemlorp.option1().value()) {
            QVERIFY2(running, qPrintable(where + ": \"Включить\" selected, show stopped"));
            for (int number = 3; number <= 9; ++number)
                QVERIFY2(!zemlorp.option(number).value(),
                         qPrintable(where + ": \"Включить\" with a wallpaper option"));
        }
        for (int number = 3; number <= 9; ++number) {
            if (!zemlorp.option(number).value())
                continue;
            QVERIFY2(zemlorp.option2().value(),
                     qPrintable(where + ": a wallpaper option without \"Выключить\""));
            // Option3 stands for wallpaper 1 and Option9 for wallpaper 7, hence the 2 taken off.
            QVERIFY2(shownWallpaper() == number - 2,
                     qPrintable(where + ": the targets do not show the chosen wallpaper"));
        }
    }

private slots:
    void init() { testing::freshRun(); }

    // The four numbers are left, top, width and height. For controls with a frame as parent they
    // count from that frame, which is why Option1 and Option3 both stand at 120, 240.
    void designOfThePersonalizationScreen_data() {
        testing::addDesignColumns();
        const auto row = testing::addDesignRow;
        row("Command1", "Тема Упрощённый стиль", "", {5280, 2760, 1815, 1575});
        row("Frame2", "Фон Z.M.S.", "", {6000, 1320, 1575, 1455});
        row("Option3", "1", "Frame2", {120, 240, 375, 375});
        row("Option4", "2", "Frame2", {120, 480, 375, 375});
        row("Option5", "3", "Frame2", {120, 720, 375, 375});
        row("Option6", "4", "Frame2", {120, 960, 375, 375});
        row("Option7", "5", "Frame2", {840, 240, 375, 375});
        row("Option8", "6", "Frame2", {840, 480, 375, 375});
        row("Option9", "7", "Frame2", {840, 720, 375, 375});
        row("Frame1", "Показ слайдов", "", {8640, 5760, 1575, 1455});
        row("Option1", "Включить", "Frame1", {120, 240, 1335, 375});
        row("Option2", "Выключить", "Frame1", {120, 840, 1335, 375});
        row("Command2", "Назад на Главный Экран", "", {7080, 4320, 1575, 1455});
        row("Command3", "Тема Обычный стиль", "", {7800, 7200, 1815, 1575});
    }
    void designOfThePersonalizationScreen() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, parent);
        QFETCH(ui::Rect, rect);
        ZemlorP& zemlorp = ui::screen<ZemlorP>();
        ui::Control* control = zemlorp.control(name);
        QVERIFY(control);
        QCOMPARE(control->rect(), rect);
        QVERIFY(control->visible());
        QVERIFY(control->enabled());
        QCOMPARE(control->backColor(), ui::palette::LightYellow);
        QCOMPARE(&control->parent(), testing::designParent(zemlorp, parent));
        QCOMPARE(testing::shownText(*control), caption);
        // Option buttons differ from the other controls in two ways here: they must start
        // unselected, and they keep the platform's font.
        if (auto* option = dynamic_cast<ui::OptionButton*>(control)) {
            QVERIFY(!option->value());
            QCOMPARE(control->font().family, QString()); // the platform's control font
        } else {
            QCOMPARE(control->font().family, QStringLiteral("MS Reference Sans Serif"));
            QCOMPARE(control->font().points, 8.25);
        }
    }

    void backgroundAndWatcherOfThePersonalizationScreen() {
        ZemlorP& zemlorp = ui::screen<ZemlorP>();
        QCOMPARE(zemlorp.image1().rect(), (ui::Rect{0, 0, 19200, 12000}));
        QVERIFY(zemlorp.image1().stretch());
        QVERIFY(zemlorp.image1().picture().isNull());
        QCOMPARE(zemlorp.children().back(), &zemlorp.image1());
        QCOMPARE(zemlorp.timer1().interval(), 1);
        // The watcher runs from the creation of the screen, even while the screen is hidden.
        QVERIFY(zemlorp.timer1().enabled());
        QVERIFY(!zemlorp.visible());
    }

    void tabOrderAndFirstFocus() {
        ZemlorP& zemlorp = personalization();
        QStringList order;
        for (const ui::Control* control : zemlorp.tabOrder())
            order << control->name();
        // The frames appear in the order but do not take the focus themselves; Tab from Command2
        // lands on Option1.
        QCOMPARE(order, (QStringList{"Command1", "Command2", "Frame1", "Option1", "Option2",
                                     "Frame2", "Option3", "Option4", "Option5", "Option6",
                                     "Option7", "Option8", "Option9", "Command3"}));
        QCOMPARE(zemlorp.focusedControl(), &zemlorp.command1());
        QVERIFY(zemlorp.command1().widget()->hasFocus());
        // An option selects itself when it gets the focus, so the first focus has to fall on a
        // button for the screen to open with nothing selected.
        QCOMPARE(testing::selectedOptions(zemlorp), QString());
    }

    void tileOpensThePersonalizationScreen() {
        ZMS& zms = started();
        // Enabled directly, so that the test can press the tile without going through the login.
        zms.command(6).setEnabled(true);
        zms.command(6).click();
        QVERIFY(!zms.visible());
        QVERIFY(ui::screen<ZemlorP>().visible());
    }

    void firstTickCreatesTheTargetScreensHidden() {
        ZMS& zms = started();
        QCOMPARE(createdScreens(), QStringList{"ZMS"});
        QVERIFY(zms.image2().picture().isNull());
        QVERIFY(zms.text1().widget()->hasFocus());

        zms.timer2().tick();
        const QStringList created = createdScreens();
        QCOMPARE(created.first(), QStringLiteral("ZMS"));
        QVERIFY(created.contains(QStringLiteral("ZemPar")));
        QVERIFY(created.contains(QStringLiteral("ZemlorP")));
        QVERIFY(created.contains(QStringLiteral("ZP")));
        qsizetype at = -1;
        for (const QString& name : created) {
            const qsizetype next = TargetOrder.indexOf(name);
            QVERIFY2(next > at, qPrintable(name + " created out of the targets' order"));
            at = next;
        }
        for (const ui::Screen* screen : ui::screens().created()) {
            if (screen != &zms)
                QVERIFY2(!screen->visible(), qPrintable(screen->name()));
        }
        QCOMPARE(shell::wallpaperTargets().size(), std::size_t(created.size()));
        QCOMPARE(shownWallpaper(), 1);
        // The new screens' timers run, and the main screen keeps the focus.
        QVERIFY(ui::screen<ZemlorP>().timer1().enabled());
        QVERIFY(zms.visible());
        QVERIFY(zms.text1().widget()->hasFocus());
        QCOMPARE(QApplication::focusWidget(), zms.text1().widget());
        QCOMPARE(testing::nextSlide(), 2);
    }

    void targetsShareTheOnePicture() {
        started().timer2().tick();
        for (const ui::Image* target : shell::wallpaperTargets()) {
            QCOMPARE(target->picture(), testing::wallpaper(1));
            QVERIFY(target->stretch());
            QCOMPARE(target->width(), 19200.0);
            QCOMPARE(target->height(), 12000.0);
        }
    }

    // Each target of this build is its screen's background image at its place, in the order
    // of the table.
    void targetsStandAtTheirPlaces() {
        // As in the first-tick test, -1 also catches a target on a screen that the table does not
        // know.
        qsizetype at = -1;
        for (const ui::Image* target : shell::wallpaperTargets()) {
            const QString screen = target->screen().name();
            const qsizetype index = TargetOrder.indexOf(screen);
            QVERIFY2(index > at, qPrintable(screen + " written out of the targets' order"));
            at = index;
            const TargetPlace& place = TargetPlaces[index];
            QCOMPARE(target->name(), QString::fromLatin1(place.image));
            QCOMPARE(target->left(), place.left);
            QCOMPARE(target->top(), place.top);
        }
    }

    void slideShowGoesRound_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("next");
        QTest::newRow("1") << 1 << 1 << 1;
        QTest::newRow("3") << 3 << 3 << 3;
        QTest::newRow("6") << 6 << 6 << 6;
        QTest::newRow("7") << 7 << 7 << 0;
        QTest::newRow("8: wallpaper 1 again") << 8 << 1 << 1;
        QTest::newRow("15") << 15 << 1 << 1;
        QTest::newRow("100") << 100 << 2 << 2;
    }
    void slideShowGoesRound() {
        QFETCH(int, ticks);
        QFETCH(int, shown);
        QFETCH(int, next);
        ZMS& zms = started();
        testing::tick(zms.timer2(), ticks);
        QCOMPARE(shownWallpaper(), shown);
        QCOMPARE(testing::nextSlide(), next + 1);
    }

    void switchAndChoice_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("running");
        QTest::newRow("off after 3, wallpaper 6, on: the next tick shows 4")
            << "t t t off w6 on t" << 4 << 4 << "1" << true;
        QTest::newRow("wallpaper 6 then on: the picture stays until the tick")
            << "t t t off w6 on" << 6 << 3 << "1" << true;
        QTest::newRow("off in the start state stops on the picture")
            << "t t off" << 2 << 2 << "2" << false;
        QTest::newRow("no tick comes after off") << "t t off t t" << 2 << 2 << "2" << false;
        QTest::newRow("on in the start state keeps running") << "t on t" << 2 << 2 << "1" << true;
        QTest::newRow("on twice") << "t on on t" << 2 << 2 << "1" << true;
        QTest::newRow("off twice") << "t off off t" << 1 << 1 << "2" << false;
        QTest::newRow("wallpaper in the start state stops the show")
            << "t w5 t" << 5 << 1 << "27" << false;
        QTest::newRow("the same wallpaper twice") << "w3 w3" << 3 << 0 << "25" << false;
        QTest::newRow("one wallpaper, then another") << "w3 w7" << 7 << 0 << "29" << false;
        QTest::newRow("off keeps the chosen wallpaper") << "w4 off" << 4 << 0 << "26" << false;
        QTest::newRow("wallpaper while on") << "on t w2 t" << 2 << 1 << "24" << false;
        QTest::newRow("on after a wallpaper, round the end")
            << "t t t t t t t w1 on t t" << 2 << 2 << "1" << true;
    }
    void switchAndChoice() {
        QFETCH(QString, script);
        QFETCH(int, shown);
        QFETCH(int, next);
        QFETCH(QString, selected);
        QFETCH(bool, running);
        started();
        ZemlorP& zemlorp = personalization();
        for (const QString& step : script.split(QLatin1Char(' '))) {
            run(step);
            checkInvariants(step);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(shownWallpaper(), shown);
        QCOMPARE(testing::selectedOptions(zemlorp), selected);
        QCOMPARE(ui::screen<ZMS>().timer2().enabled(), running);
        QCOMPARE(testing::nextSlide(), next + 1);
    }

    void eachWallpaperOption_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 7; ++n)
            QTest::addRow("wallpaper %d", n) << n;
    }
    void eachWallpaperOption() {
        QFETCH(int, n);
        ZMS& zms = started();
        ZemlorP& zemlorp = personalization();
        QVERIFY(!ui::screens().exists<ZemPar>());
        zemlorp.option(n + 2).click();
        // The target screen that did not exist yet was created, hidden, on the way.
        QVERIFY(ui::screens().exists<ZemPar>());
        QCOMPARE(shownWallpaper(), n);
        QCOMPARE(testing::selectedOptions(zemlorp), QStringLiteral("2") + QString::number(n + 2));
        QVERIFY(!zms.timer2().enabled());
        QVERIFY(!ui::screen<ZemPar>().visible());
        QVERIFY(zemlorp.visible());
        QCOMPARE(testing::nextSlide(), 1);
    }

    void albumChoosesFromCodeWhileHidden_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ticksBefore");
        QTest::newRow("before the first tick") << 6 << 0;
        QTest::newRow("after three ticks") << 2 << 3;
        QTest::newRow("the picture the show is on") << 3 << 3;
    }
    void albumChoosesFromCodeWhileHidden() {
        QFETCH(int, n);
        QFETCH(int, ticksBefore);
        ZMS& zms = started();
        testing::tick(zms.timer2(), ticksBefore);

        ZemlorP& zemlorp = ui::screen<ZemlorP>();
        zemlorp.option2().setValue(true);
        QVERIFY(zemlorp.option2().value());
        QVERIFY(!zemlorp.option1().value());
        QVERIFY(!zms.timer2().enabled());

        zemlorp.option(n + 2).setValue(true);
        QCOMPARE(shownWallpaper(), n);
        QCOMPARE(testing::selectedOptions(zemlorp), QStringLiteral("2") + QString::number(n + 2));
        QVERIFY(!zms.timer2().enabled());
        QVERIFY(!zemlorp.visible());
        QVERIFY(zms.visible());
        QCOMPARE(zemlorp.image1().picture(), testing::wallpaper(n));
        // The chosen wallpaper left the slide show where it was.
        QCOMPARE(testing::nextSlide(), ticksBefore + 1);
    }

    void dueTickAfterOffWritesNothing() {
        ZMS& zms = started();
        testing::tick(zms.timer2(), 2);
        ui::screen<ZemlorP>().option2().setValue(true);
        zms.timer2().tick();
        QCOMPARE(shownWallpaper(), 2);
        QCOMPARE(testing::nextSlide(), 3);
    }

    void backButtonKeepsTheShowOff() {
        ZMS& zms = started();
        zms.timer2().tick();
        ZemlorP& zemlorp = personalization();
        zemlorp.option2().click();
        testing::clickAt(zemlorp.command2());
        QVERIFY(!zemlorp.visible());
        QVERIFY(zms.visible());
        QVERIFY(!zms.timer2().enabled());
        QCOMPARE(testing::selectedOptions(zemlorp), QStringLiteral("2"));

        // The back button kept the focus: showing the screen again selects no option.
        zemlorp.show();
        // If the focus came back to Option1 instead, that option would select itself and start the
        // show again.
        QCOMPARE(zemlorp.focusedControl(), &zemlorp.command2());
        QCOMPARE(testing::selectedOptions(zemlorp), QStringLiteral("2"));
        QVERIFY(!zms.timer2().enabled());
    }

    // Moving the focus is enough to select: Tab reaches Option1, Down moves to Option2 in the same
    // frame and stops the show, and the next Tab enters the other frame at Option3, which writes
    // wallpaper 1.
    void keyboardFocusSelectsAnOption() {
        started();
        ZemlorP& zemlorp = personalization();
        zemlorp.command2().takeFocus();
        QTest::keyClick(zemlorp.command2().widget(), Qt::Key_Tab);
        QVERIFY(zemlorp.option1().widget()->hasFocus());
        QCOMPARE(testing::selectedOptions(zemlorp), QStringLiteral("1"));
        QTest::keyClick(zemlorp.option1().widget(), Qt::Key_Down);
        QCOMPARE(testing::selectedOptions(zemlorp), QStringLiteral("2"));
        QVERIFY(!ui::screen<ZMS>().timer2().enabled());
        QTest::keyClick(zemlorp.option2().widget(), Qt::Key_Tab);
        QVERIFY(zemlorp.option3().widget()->hasFocus());
        QCOMPARE(testing::selectedOptions(zemlorp), QStringLiteral("23"));
        QCOMPARE(shownWallpaper(), 1);
    }

    void invariantsHoldOverRandomClicksAndTicks_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 42u, 2024u, 65537u, 99991u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void invariantsHoldOverRandomClicksAndTicks() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        ZMS& zms = started();
        ZemlorP& zemlorp = personalization();
        int expectedIndex = 0;
        int expectedShown = 0;
        for (int step = 0; step < 600; ++step) {
            const QString before = testing::selectedOptions(zemlorp);
            const bool running = zms.timer2().enabled();
            QString what;
            switch (random.bounded(7)) {
            case 0:
            case 1: {
                what = QStringLiteral("slide-show tick");
                zms.timer2().tick();
                if (running) {
                    expectedShown = expectedIndex + 1;
                    expectedIndex = (expectedIndex + 1) % 7;
                }
                break;
            }
            case 2:
                what = QStringLiteral("watcher tick");
                zemlorp.timer1().tick();
                break;
            case 3: {
                const int number = random.bounded(1, 10);
                what = QStringLiteral("click on Option%1").arg(number);
                zemlorp.option(number).click();
                break;
            }
            case 4: {
                const int number = random.bounded(1, 10);
                what = QStringLiteral("Option%1 selected from code").arg(number);
                zemlorp.option(number).setValue(true);
                break;
            }
            case 5: {
                const int n = random.bounded(1, 8);
                what = QStringLiteral("album chooses wallpaper %1").arg(n);
                zemlorp.option2().setValue(true);
                checkInvariants(what);
                if (QTest::currentTestFailed())
                    return;
                zemlorp.option(n + 2).setValue(true);
                break;
            }
            case 6: {
                what = QStringLiteral("Tab");
                QWidget* focused = QApplication::focusWidget();
                QVERIFY(focused);
                QTest::keyClick(focused, Qt::Key_Tab);
                break;
            }
            }
            // A wallpaper option that became selected wrote its wallpaper.
            const QString after = testing::selectedOptions(zemlorp);
            for (int number = 3; number <= 9; ++number) {
                const QChar digit = QChar(u'0' + number);
                if (after.contains(digit) && !before.contains(digit))
                    expectedShown = number - 2;
            }
            const QString where = QStringLiteral("step %1 (%2)").arg(step).arg(what);
            checkInvariants(where);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(shownWallpaper() == expectedShown, qPrintable(where + ": shown picture"));
        }
        QCOMPARE(testing::nextSlide(), expectedIndex + 1);
    }

    void repeatedWriteDoesNotRepaint() {
        ZMS& zms = started();
        // Lets the paints caused by showing the screen pass before counting begins, so that they
        // are not taken for the effect of the tick.
        settle();
        PaintCounter counter(zms.image2().widget());
        zms.timer2().tick();
        settle();
        const int afterFirst = counter.paints;
        QVERIFY(afterFirst > 0);

        // The same picture again, by the wallpaper step and by a chosen wallpaper: no repaint.
        shell::applyWallpaper(0);
        ui::screen<ZemlorP>().option3().setValue(true);
        settle();
        QCOMPARE(counter.paints, afterFirst);
        QCOMPARE(zms.image2().picture(), testing::wallpaper(1));

        // Another picture repaints.
        ui::screen<ZemlorP>().option4().setValue(true);
        settle();
        // Without this last step the test would also pass if the counter had stopped working after
        // the first tick.
        QVERIFY(counter.paints > afterFirst);
    }

    // Equal cache keys mean that the same stored picture is handed out again and not scaled anew.
    // This holds for a second request on one object and for the picture fetched by a separate
    // call, while another size gets a picture of its own.
    void stretchedPictureIsMadeOncePerSize() {
        const ui::Picture picture = testing::wallpaper(5);
        const QSize full(1280, 800);
        const qint64 first = picture.stretched(full).cacheKey();
        QCOMPARE(picture.stretched(full).cacheKey(), first);
        QCOMPARE(picture.stretched(full).size(), full);
        QCOMPARE(testing::wallpaper(5).stretched(full).cacheKey(), first);
        QVERIFY(picture.stretched(QSize(640, 400)).cacheKey() != first);
    }
};

// As the test class lives in a source file, its moc output is included below.
ZEMLOR_TEST_MAIN(TestWallpaper)
#include "test_wallpaper.moc"
