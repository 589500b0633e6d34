/*
 * Checks how the main screen hands over to its programs. A test opens the main screen, with the
 * right code where it needs the desktop, clicks a tile or the task bar label, and then asks the
 * screen registry which screens exist and which are visible. The tile table is set against
 * shell::programOfTile, so the same rows hold whether or not a build contains a given program.
 * Clicks before any code and a shutdown while the off timer counts cover the cases where nothing
 * more may happen.
 */
#include "testing.h"

#include "shell/launcher.h"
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
        QTest::addColumn<QString>("screen");
        const std::pair<int, const char*> tiles[] = {
            {20, "ZemPar"},
            {14, "ZOT"},
            {6, "ZemlorP"},
            {17, "ZTOC"},
            {18, "ZTA"},
            {37, "ZLA"},
            {12, "ZemlorGames1Level1"},
            {19, "ZemlorGames2Level1"},
            {11, "ZFA7"},
            {10, "ZFA6"},
            {9, "ZFA5"},
            {8, "ZFA4"},
            {5, "ZFA3"},
            {4, "ZFA2"},
            {3, "ZFA1"},
            {33, "BiologiaTest"},
            {35, "Form1"},
            {13, "FizikaTest"},
            {16, "FizikaBook"},
            {15, "ZP"},
            {7, "ZC"},
            {34, "ZemlorC"},
            {2, "ZTE"},
        };
        for (const auto& [tile, screen] : tiles)
            QTest::addRow("Command%d %s", tile, screen) << tile << QString::fromLatin1(screen);
    }
    // A tile hides the main screen and shows its program; a tile whose program is not part of
    // the build does nothing at all.
    void tiles() {
        QFETCH(int, tile);
        QFETCH(QString, screen);
        ZMS& zms = unlocked();
        // Counted after unlocked(), which itself creates the main screen; a tile without a program
        // must leave this number unchanged.
        const std::size_t screensBefore = ui::screens().created().size();
        const bool built = shell::programOfTile(tile) != nullptr;
        zms.command(tile).click();
        if (built) {
            // Looked up by name, because ui::screen<T>() would create the screen and so hide a
            // tile that opens nothing.
            ui::Screen* program = ui::screens().byName(screen);
            QVERIFY(program);
            QVERIFY(program->visible());
            QVERIFY(!zms.visible());
        } else {
            QVERIFY(zms.visible());
            QCOMPARE(ui::screens().created().size(), screensBefore);
        }
        // The main screen is left as it was.
        QVERIFY(zms.desktopUnlocked());
        for (const int button : ZMS::DesktopButtons) {
            QVERIFY(zms.command(button).visible());
            QVERIFY(zms.command(button).enabled());
        }
    }

    void theSystemTilesAreBuilt() {
        // tiles() accepts a tile without a program, so a build that lost one of these three would
        // still pass there; this test fails instead.
        for (const int tile : {20, 14, 37})
            QVERIFY(shell::programOfTile(tile));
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
        // Only this row expects the editor: the caption must match exactly and the label must be
        // visible. Each other row breaks one of the two conditions.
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
        if (!shell::programOfTile(2))
            QSKIP("the text editor is not part of this build");
        ZMS& zms = unlocked();
        zms.label02().setCaption(caption);
        zms.label02().setVisible(shown);
        zms.label02().click();
        QCOMPARE(zms.visible(), !opens);
        ui::Screen* editor = ui::screens().byName(QStringLiteral("ZTE"));
        // The editor's screen may not have been created at all, in which case byName gives null
        // and counts as not open.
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
