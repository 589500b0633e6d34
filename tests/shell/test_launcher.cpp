#include "testing.h"

#include "shell/zms.h"
#include "shell/zot.h"
#include "ui/screen_registry.h"

namespace {

ZMS& unlocked() {
    return testing::unlockedMainScreen();
}

} // namespace

class TestLauncher : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row, so a row does
    // not start with the screens of the row before.
    void init() { testing::freshRun(); }

    void tiles_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("screen");
        struct Tile {
            int number;
            const char* caption;
            const char* screen;
        };
        const Tile tiles[] = {
            {20, "Zemlor Parols", "ZemPar"},
            {14, "Zemlor Off Timer", "ZOT"},
            {6, "Zemlor Personalization", "ZemlorP"},
            {17, "Zemlor Table Of Characters", "ZTOC"},
            {18, "Zemlor Temporary Adder", "ZTA"},
            {37, "Zemlor Limit Applications", "ZLA"},
            {12, "Zemlor Games 1", "ZemlorGames1Level1"},
            {19, "Zemlor Games 2", "ZemlorGames2Level1"},
            {11, "Zemlor Photo Album 7", "ZFA7"},
            {10, "Zemlor Photo Album 6", "ZFA6"},
            {9, "Zemlor Photo Album 5", "ZFA5"},
            {8, "Zemlor Photo Album 4", "ZFA4"},
            {5, "Zemlor Photo Album 3", "ZFA3"},
            {4, "Zemlor Photo Album 2", "ZFA2"},
            {3, "Zemlor Photo Album 1", "ZFA1"},
            {33, "Zemlor Testing A Training Program Biology", "BiologiaTest"},
            {35, "Zemlor Histori Testing Programm", "Form1"},
            {13, "Zemlor Testing A Training Program Physics", "FizikaTest"},
            {16, "Zemlor Physics Book", "FizikaBook"},
            {15, "Zemlor Plotting", "ZP"},
            {7, "Zemlor Calculator", "ZC"},
            {34, "Zemlor Calendars", "ZemlorC"},
            {2, "Zemlor Text Editor", "ZTE"},
        };
        for (const Tile& tile : tiles)
            QTest::addRow("Command%d %s", tile.number, tile.screen)
                << tile.number << QString::fromLatin1(tile.caption)
                << QString::fromLatin1(tile.screen);
    }
    // A tile hides the main screen and shows its program, which is then the one screen shown.
    void tiles() {
        QFETCH(int, tile);
        QFETCH(QString, caption);
        QFETCH(QString, screen);
        ZMS& zms = unlocked();
        QCOMPARE(zms.command(tile).caption(), caption);
        testing::clickAt(zms.command(tile));
        QStringList shown;
        for (const ui::Screen* created : ui::screens().created()) {
            if (created->visible())
                shown << created->name();
        }
        QCOMPARE(shown, QStringList{screen});
        // The main screen is left as it was.
        QVERIFY(zms.desktopUnlocked());
        for (const int button : ZMS::DesktopButtons) {
            QVERIFY(zms.command(button).visible());
            QVERIFY(zms.command(button).enabled());
        }
    }

    void nothingOpensBeforeARightCode() {
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        for (const int button : ZMS::DesktopButtons) {
            // Both paths are tried: the control's own click() and a click at the button's place.
            zms.command(button).click();
            testing::clickAt(zms.command(button));
        }
        QVERIFY(zms.visible());
        QCOMPARE(testing::programEnds(), 0);
        QVERIFY(!zms.command(36).visible());
        // The one screen is the main screen created above, so no click has even created a
        // program's screen in the background.
        QCOMPARE(ui::screens().created().size(), std::size_t(1));
    }

    void taskBarLabel_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Z.T.E. shown") << "Z.T.E." << true << true;
        QTest::newRow("Z.T.E. hidden") << "Z.T.E." << false << false;
        QTest::newRow("no last dot") << "Z.T.E" << true << false;
        QTest::newRow("lower case") << "z.t.e." << true << false;
        QTest::newRow("empty") << "" << true << false;
    }
    void taskBarLabel() {
        QFETCH(QString, caption);
        QFETCH(bool, shown);
        QFETCH(bool, opens);
        ZMS& zms = unlocked();
        zms.label02().setCaption(caption);
        zms.label02().setVisible(shown);
        zms.label02().click();
        QCOMPARE(zms.visible(), !opens);
        ui::Screen* editor = ui::screens().byName(QStringLiteral("ZTE"));
        QCOMPARE(editor && editor->visible(), opens);
    }

    void shutdownEndsTheProgramWhileTheOffTimerCounts() {
        ZMS& zms = unlocked();
        ZOT& zot = ui::screen<ZOT>();
        zot.text1().type(QStringLiteral("5"));
        zot.command(1).click();
        // Takes the count from 5 to 4. The tick after the shutdown must leave it at 4, where a
        // timer still at work would reach 3.
        zot.timer1().tick();
        testing::clickAt(zms.command(1));
        QCOMPARE(testing::programEnds(), 1);
        QVERIFY(!zms.visible());
        zot.timer1().tick();
        QCOMPARE(zot.text1().text(), QStringLiteral("4"));
        QCOMPARE(testing::programEnds(), 1);
    }
};

ZEMLOR_TEST_MAIN(TestLauncher)
#include "test_launcher.moc"
