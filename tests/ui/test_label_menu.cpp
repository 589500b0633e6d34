#include "testing.h"

#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/label.h"
#include "ui/label_menu.h"
#include "ui/palette.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"

namespace {

// A bar of two menus the way the album pages build theirs: "Файл" with two buttons, "Вид" with a
// check box and a button, and a page button; both titles use the usual closed test.
class MenuBar : public ui::Screen {
public:
    MenuBar()
        : ui::Screen(QStringLiteral("MenuBar"), QStringLiteral("MenuBar"),
                     ui::WindowKind::FullScreen) {
        back = &add<ui::CommandButton>(QStringLiteral("Command1"), ui::Rect{0, 360, 2055, 315},
                                       QStringLiteral("Назад"));
        wallpaper = &add<ui::CommandButton>(QStringLiteral("Command2"), ui::Rect{0, 600, 2055, 615},
                                            QStringLiteral("Фон"));
        check = &add<ui::CheckBox>(QStringLiteral("Check1"), ui::Rect{2040, 360, 2055, 375},
                                   QStringLiteral("Кнопки"), 1);
        refresh = &add<ui::CommandButton>(
            QStringLiteral("Command5"), ui::Rect{2040, 720, 2055, 495}, QStringLiteral("Обновить"));
        for (ui::Control* item :
             {static_cast<ui::Control*>(back), static_cast<ui::Control*>(wallpaper),
              static_cast<ui::Control*>(check), static_cast<ui::Control*>(refresh)})
            item->setVisible(false);
        next = &add<ui::CommandButton>(QStringLiteral("Command4"), ui::Rect{0, 10680, 19230, 1335},
                                       QStringLiteral("»"));
        fileTitle = &add<ui::Label>(QStringLiteral("Label1"), ui::Rect{0, 0, 2055, 375},
                                    QStringLiteral("Файл"));
        viewTitle = &add<ui::Label>(QStringLiteral("Label2"), ui::Rect{2040, 0, 2055, 375},
                                    QStringLiteral("Вид"));
        for (ui::Label* title : {fileTitle, viewTitle})
            title->setBackColor(ui::palette::LightYellow);
        file = ui::LabelMenu(*fileTitle, {back, wallpaper});
        view = ui::LabelMenu(*viewTitle, {check, refresh});
        fileTitle->onClick = [this] {
            ui::titleClick(file, file.itemsHiddenOnClosedTitle(), view);
        };
        viewTitle->onClick = [this] {
            ui::titleClick(view, view.itemsHiddenOnClosedTitle(), file);
        };
        setTabOrder({refresh, next, check, wallpaper, back});
    }

    ui::CommandButton* back = nullptr;
    ui::CommandButton* wallpaper = nullptr;
    ui::CheckBox* check = nullptr;
    ui::CommandButton* refresh = nullptr;
    ui::CommandButton* next = nullptr;
    ui::Label* fileTitle = nullptr;
    ui::Label* viewTitle = nullptr;
    ui::LabelMenu file;
    ui::LabelMenu view;
};

bool allShown(const ui::LabelMenu& menu) {
    for (const ui::Control* item : menu.items()) {
        if (!item->visible())
            return false;
    }
    return true;
}
bool allHidden(const ui::LabelMenu& menu) {
    for (const ui::Control* item : menu.items()) {
        if (item->visible())
            return false;
    }
    return true;
}

} // namespace

class TestLabelMenu : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    void designTitlesHaveNoTextColourAndCountAsClosed() {
        MenuBar& bar = ui::screen<MenuBar>();
        for (const ui::LabelMenu* menu : {&bar.file, &bar.view}) {
            QVERIFY(!menu->title().hasForeColor());
            QCOMPARE(menu->title().backColor(), ui::palette::LightYellow);
            QVERIFY(!menu->openForOtherTitle());
            QVERIFY(menu->itemsHiddenOnClosedTitle());
            QVERIFY(allHidden(*menu));
        }
    }

    void openAndClose() {
        MenuBar& bar = ui::screen<MenuBar>();
        bar.show();
        bar.view.open();
        QVERIFY(allShown(bar.view));
        QCOMPARE(bar.viewTitle->backColor(), ui::palette::LightBlue);
        QCOMPARE(bar.viewTitle->foreColor(), ui::palette::White);
        QVERIFY(bar.view.openForOtherTitle());
        QVERIFY(!bar.view.itemsHiddenOnClosedTitle());
        QVERIFY(allHidden(bar.file));

        bar.view.close();
        QVERIFY(allHidden(bar.view));
        QCOMPARE(bar.viewTitle->backColor(), ui::palette::LightYellow);
        QVERIFY(bar.viewTitle->hasForeColor());
        QCOMPARE(bar.viewTitle->foreColor(), ui::palette::Black);
        QVERIFY(!bar.view.openForOtherTitle());
        QVERIFY(bar.view.itemsHiddenOnClosedTitle());
        // The check box keeps its value through opening and closing.
        QCOMPARE(bar.check->value(), 1);
    }

    // Closing a menu whose item holds the focus moves the focus once, past the whole menu, not
    // through each item as it goes (a screen reader would announce every one).
    void closingAMenuMovesTheFocusOnce() {
        MenuBar& bar = testing::shown<MenuBar>();
        // The check box's next holder in tab order, past the closed "Файл", is "Обновить".
        bar.view.open();
        bar.check->widget()->setFocus(Qt::MouseFocusReason);
        QVERIFY(bar.check->hasFocus());
        QList<QWidget*> focused;
        const QMetaObject::Connection counting = QObject::connect(
            qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) { focused << now; });
        bar.view.close();
        QObject::disconnect(counting);
        QVERIFY(allHidden(bar.view));
        QCOMPARE(focused.size(), 1);
        QCOMPARE(focused.front(), bar.next->widget());
    }

    // F is a click on "Файл", V one on "Вид".
    void titleClicks_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<bool>("fileOpen");
        QTest::addColumn<bool>("viewOpen");
        QTest::newRow("F") << "F" << true << false;
        QTest::newRow("FF") << "FF" << false << false;
        QTest::newRow("FV") << "FV" << false << true;
        QTest::newRow("VF") << "VF" << true << false;
        QTest::newRow("VV") << "VV" << false << false;
        QTest::newRow("FVV") << "FVV" << false << false;
        QTest::newRow("FVFV") << "FVFV" << false << true;
    }
    void titleClicks() {
        QFETCH(QString, clicks);
        QFETCH(bool, fileOpen);
        QFETCH(bool, viewOpen);
        MenuBar& bar = ui::screen<MenuBar>();
        bar.show();
        for (const QChar title : clicks)
            testing::clickAt(title == QLatin1Char('F') ? *bar.fileTitle : *bar.viewTitle);
        QCOMPARE(allShown(bar.file), fileOpen);
        QCOMPARE(allHidden(bar.file), !fileOpen);
        QCOMPARE(allShown(bar.view), viewOpen);
        QCOMPARE(allHidden(bar.view), !viewOpen);
        QCOMPARE(bar.fileTitle->backColor(),
                 fileOpen ? ui::palette::LightBlue : ui::palette::LightYellow);
        QCOMPARE(bar.viewTitle->backColor(),
                 viewOpen ? ui::palette::LightBlue : ui::palette::LightYellow);
    }

    // The usual closed test: any shown item, or a title not LightYellow, means open.
    void theUsualClosedTest_data() {
        QTest::addColumn<int>("shownItem");
        QTest::addColumn<bool>("blueTitle");
        QTest::addColumn<bool>("closed");
        QTest::newRow("all hidden, yellow") << -1 << false << true;
        QTest::newRow("first item shown") << 0 << false << false;
        QTest::newRow("second item shown") << 1 << false << false;
        QTest::newRow("all hidden, blue title") << -1 << true << false;
    }
    void theUsualClosedTest() {
        QFETCH(int, shownItem);
        QFETCH(bool, blueTitle);
        QFETCH(bool, closed);
        MenuBar& bar = ui::screen<MenuBar>();
        if (shownItem >= 0)
            bar.view.items().at(static_cast<std::size_t>(shownItem))->setVisible(true);
        if (blueTitle)
            bar.viewTitle->setBackColor(ui::palette::LightBlue);
        QCOMPARE(bar.view.itemsHiddenOnClosedTitle(), closed);
        // A click on the title opens a closed menu and closes any other state.
        bar.viewTitle->click();
        QCOMPARE(allShown(bar.view), closed);
        QCOMPARE(allHidden(bar.view), !closed);
    }

    // The other title counts a menu as open only for exactly White text.
    void theOtherTitlesTestReadsTheExactTextColour_data() {
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<bool>("open");
        QTest::newRow("white") << ui::palette::White << true;
        QTest::newRow("almost white") << QColor(255, 255, 254) << false;
        QTest::newRow("black") << ui::palette::Black << false;
        QTest::newRow("light blue") << ui::palette::LightBlue << false;
    }
    void theOtherTitlesTestReadsTheExactTextColour() {
        QFETCH(QColor, fore);
        QFETCH(bool, open);
        MenuBar& bar = ui::screen<MenuBar>();
        bar.show();
        bar.viewTitle->setForeColor(fore);
        QCOMPARE(bar.view.openForOtherTitle(), open);
        bar.fileTitle->click();
        QVERIFY(allShown(bar.file));
        // Only a title counted as open is closed, and closing sets Black text.
        QCOMPARE(bar.viewTitle->foreColor(), open ? ui::palette::Black : fore);
    }

    // An item that closes its own menu hands the focus to the next control that can take it.
    void anItemThatHidesItselfPassesTheFocusOn() {
        MenuBar& bar = ui::screen<MenuBar>();
        bar.show();
        testing::clickAt(*bar.viewTitle);
        testing::clickAt(*bar.refresh);
        QVERIFY(bar.refresh->hasFocus());
        bar.view.close();
        QVERIFY(!bar.refresh->visible());
        QCOMPARE(bar.focusedControl(), bar.next);
        QVERIFY(bar.next->hasFocus());
    }
};

ZEMLOR_TEST_MAIN(TestLabelMenu)
#include "test_label_menu.moc"
