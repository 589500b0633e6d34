#include "testing.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

#include "programs/zte.h"
#include "programs/ztoc.h"
#include "shell/zms.h"
#include "ui/activity.h"
#include "ui/clipboard.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

Q_DECLARE_METATYPE(ui::Rect)

namespace {

// The table of characters as a user reaches it: the access code on the keypad, then its tile.
ZTOC& openedFromItsTile() {
    testing::unlockedMainScreen().command(17).click();
    return ui::screen<ZTOC>();
}

QLineEdit* lineOf(const ZTOC& ztoc) {
    return static_cast<QLineEdit*>(ztoc.text1().widget());
}

// The colour a picture shows at a place in twips when stretched over the whole display.
QColor wallpaperAt(const ui::Picture& picture, double left, double top) {
    const QImage image = picture.stretched(QSize(1280, 800)).toImage();
    return image.pixelColor(ui::toPixels(left), ui::toPixels(top));
}

// A place of the background that no control covers.
constexpr double OpenLeft = 9000;
constexpr double OpenTop = 7000;

} // namespace

class TestZtoc : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    void opensFromItsTileInItsDesignState() {
        ZTOC& ztoc = openedFromItsTile();
        QVERIFY(ztoc.visible());
        QVERIFY(!ui::screen<ZMS>().visible());
        QCOMPARE(ztoc.caption(), QStringLiteral("Zemlor Table Of Characters"));
        QCOMPARE(ztoc.windowKind(), ui::WindowKind::FullScreen);
        QCOMPARE(ztoc.focusedControl(), &ztoc.text1());
        QVERIFY(ztoc.text1().widget()->hasFocus());

        QCOMPARE(ztoc.text1().text(), QString());
        QCOMPARE(ztoc.text1().rect(), (ui::Rect{2400, 0, 10095, 1815}));
        QCOMPARE(ztoc.text1().backColor(), ui::palette::LightYellow);
        QCOMPARE(ztoc.text1().font().family, QStringLiteral("MS Sans Serif"));
        QCOMPARE(ztoc.text1().font().points, 13.5);
        QVERIFY(!ztoc.text1().multiLine());
        QCOMPARE(lineOf(ztoc)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        QCOMPARE(ztoc.command(19).caption(), QStringLiteral("Вырезать"));
        QCOMPARE(ztoc.command(19).rect(), (ui::Rect{0, 0, 2415, 2295}));
        QCOMPARE(ztoc.command(20).caption(), QStringLiteral("Назад на Главный  Экран"));
        QCOMPARE(ztoc.command(20).rect(), (ui::Rect{12480, 0, 2535, 2295}));
        for (const int number : {19, 20}) {
            QCOMPARE(ztoc.command(number).backColor(), ui::palette::LightYellow);
            QCOMPARE(ztoc.command(number).font().family, QStringLiteral("MS Sans Serif"));
            QCOMPARE(ztoc.command(number).font().points, 18.0);
        }

        QCOMPARE(ztoc.timer1().interval(), 1);
        QVERIFY(ztoc.timer1().enabled());
        QCOMPARE(ztoc.image1().rect(), (ui::Rect{0, 0, 19200, 12000}));
        QVERIFY(ztoc.image1().stretch());
        QCOMPARE(ztoc.children().back(), &ztoc.image1());
    }

    void tabOrder() {
        ZTOC& ztoc = ui::screen<ZTOC>();
        QStringList order;
        for (const ui::Control* control : ztoc.tabOrder())
            order << control->name();
        QStringList expected{QStringLiteral("Text1")};
        for (int number = 1; number <= 23; ++number)
            expected << QStringLiteral("Command%1").arg(number);
        QCOMPARE(order, expected);
    }

    // Each key: its caption is its character, it stands in the row at its place, and a click
    // appends exactly its character after what was typed, wherever the caret stands and
    // whatever is selected.
    void keys_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("left");
        QTest::addColumn<QString>("character");
        const std::tuple<int, double, const char*> keys[] = {
            {1, 2400, "¤"},   {2, 2880, "†"},   {3, 3360, "‡"},   {4, 3840, "—"},
            {5, 4320, "¬"},   {6, 4800, "…"},   {7, 5280, "є"},   {8, 5760, "џ"},
            {9, 6240, "ђ"},   {10, 6720, "Ћ"},  {11, 7200, "Ќ"},  {12, 7680, "ќ"},
            {13, 8160, "ґ"},  {14, 8640, "Ґ"},  {15, 9120, "ќ"},  {16, 9600, "Ќ"},
            {17, 10080, "Ї"}, {18, 10560, "ї"}, {21, 11040, "Ѓ"}, {22, 11520, "ѓ"},
            {23, 12000, "Ђ"},
        };
        for (const auto& [number, left, character] : keys)
            QTest::addRow("Command%d", number) << number << left << QString::fromUtf8(character);
    }
    void keys() {
        QFETCH(int, number);
        QFETCH(double, left);
        QFETCH(QString, character);
        ZTOC& ztoc = openedFromItsTile();
        ui::CommandButton& key = ztoc.command(number);
        QCOMPARE(key.caption(), character);
        QCOMPARE(key.rect(), (ui::Rect{left, 1800, 495, 495}));
        QCOMPARE(key.backColor(), ui::palette::LightYellow);
        QCOMPARE(key.font().family, QString()); // the platform's default control font
        QVERIFY(key.visible());
        QVERIFY(key.enabled());

        testing::clickAt(key);
        QCOMPARE(ztoc.text1().text(), character);
        QCOMPARE(lineOf(ztoc)->text(), character);

        ztoc.text1().takeFocus();
        ztoc.text1().type(QStringLiteral("абв"));
        lineOf(ztoc)->setCursorPosition(1);
        lineOf(ztoc)->setSelection(1, 2);
        testing::clickAt(key);
        QCOMPARE(ztoc.text1().text(), character + QStringLiteral("абв") + character);
        QCOMPARE(lineOf(ztoc)->text(), ztoc.text1().text());
    }

    void theRowOffersNineteenCharacters() {
        const auto keys = ZTOC::keys();
        QCOMPARE(keys.size(), std::size_t(21));
        QSet<QString> characters;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            characters.insert(QString::fromUtf16(keys[i].character));
            if (i > 0)
                QCOMPARE(keys[i].left - keys[i - 1].left, 480.0);
        }
        QCOMPARE(characters.size(), 19);
    }

    void keysAndTypingMix() {
        ZTOC& ztoc = openedFromItsTile();
        ztoc.text1().type(QStringLiteral("Цена 5"));
        ztoc.command(1).click();
        ztoc.text1().type(QStringLiteral("!"));
        ztoc.command(4).click();
        ztoc.command(6).click();
        QCOMPARE(ztoc.text1().text(), QStringLiteral("Цена 5¤!—…"));
    }

    // "Вырезать" moves the whole text, not a selection, and the editor's paste reads it back.
    void cutMovesTheWholeTextToTheClipboard() {
        ZTOC& ztoc = openedFromItsTile();
        QGuiApplication::clipboard()->setText(QStringLiteral("прежний текст"));
        // The no-break space stays an escape: as text it cannot be told from a blank.
        const QString text = QStringLiteral("ђ\u00A0Ћ\tконец ");
        ztoc.text1().setText(text);
        lineOf(ztoc)->setSelection(0, 1);
        testing::clickAt(ztoc.command(19));
        QCOMPARE(testing::clipboardText(), text);
        QCOMPARE(ui::clipboard::text(), text);
        QCOMPARE(ztoc.text1().text(), QString());
        QCOMPARE(lineOf(ztoc)->text(), QString());

        ztoc.command(20).click();
        ui::screen<ZMS>().command(2).click();
        ZTE& zte = ui::screen<ZTE>();
        zte.label2().click();
        zte.command(48).click();
        QCOMPARE(zte.text1().text(), text);
    }

    void cutOfAnEmptyBoxEmptiesTheClipboard() {
        ZTOC& ztoc = openedFromItsTile();
        QGuiApplication::clipboard()->setText(QStringLiteral("прежний текст"));
        ztoc.command(19).click();
        QVERIFY(!testing::clipboardHasText());
        QCOMPARE(testing::clipboardText(), QString());
        QCOMPARE(ztoc.text1().text(), QString());
    }

    // A clipboard that another program keeps takes nothing: the text stays in the box and the
    // clipboard keeps what it held. Once it is free, the cut works.
    void aRefusingClipboardNeverCostsTheText() {
        ZTOC& ztoc = openedFromItsTile();
        QGuiApplication::clipboard()->setText(QStringLiteral("чужой текст"));
        ztoc.command(2).click();
        ztoc.command(3).click();
        ui::clipboard::setRefusingForTests(true);
        ztoc.command(19).click();
        QCOMPARE(ztoc.text1().text(), QStringLiteral("†‡"));
        QCOMPARE(testing::clipboardText(), QStringLiteral("чужой текст"));
        QVERIFY(ztoc.visible());

        ui::clipboard::setRefusingForTests(false);
        ztoc.command(19).click();
        QCOMPARE(ztoc.text1().text(), QString());
        QCOMPARE(testing::clipboardText(), QStringLiteral("†‡"));
    }

    void backKeepsTheText() {
        ZTOC& ztoc = openedFromItsTile();
        ZMS& zms = ui::screen<ZMS>();
        ztoc.text1().type(QStringLiteral("ab"));
        ztoc.command(7).click();
        testing::clickAt(ztoc.command(20));
        QVERIFY(!ztoc.visible());
        QVERIFY(zms.visible());
        zms.command(17).click();
        QVERIFY(ztoc.visible());
        QCOMPARE(ztoc.text1().text(), QStringLiteral("abє"));
        QCOMPARE(lineOf(ztoc)->text(), QStringLiteral("abє"));
    }

    // The slide show writes the background directly, and the watcher gives it whatever the main
    // screen shows, shared: the very picture, also while the table is shown.
    void theBackgroundFollowsTheMainScreen() {
        ZTOC& ztoc = openedFromItsTile();
        ZMS& zms = ui::screen<ZMS>();
        QVERIFY(ztoc.image1().picture().isNull());
        ztoc.timer1().tick();
        QVERIFY(ztoc.image1().picture().isNull());

        zms.timer2().tick();
        QCOMPARE(ztoc.image1().picture(), testing::wallpaper(1));
        QCOMPARE(testing::shownAt(ztoc, OpenLeft, OpenTop),
                 wallpaperAt(testing::wallpaper(1), OpenLeft, OpenTop));

        // The main screen's background changed without the slide show: the watcher follows.
        zms.image2().setPicture(testing::wallpaper(5));
        ztoc.timer1().tick();
        QCOMPARE(ztoc.image1().picture(), testing::wallpaper(5));
        QCOMPARE(testing::shownAt(ztoc, OpenLeft, OpenTop),
                 wallpaperAt(testing::wallpaper(5), OpenLeft, OpenTop));

        // Hidden, it follows too.
        ztoc.command(20).click();
        zms.image2().setPicture(testing::wallpaper(2));
        ztoc.timer1().tick();
        QCOMPARE(ztoc.image1().picture(), testing::wallpaper(2));
        QVERIFY(!ztoc.visible());
    }

    // A tick that finds the same picture changes nothing, so that the shared watcher clock can
    // rest: no property write and no repaint.
    void anIdleWatcherChangesNothing() {
        ZTOC& ztoc = openedFromItsTile();
        ui::screen<ZMS>().timer2().tick();
        ztoc.timer1().tick();
        QCoreApplication::processEvents();
        testing::PaintCounter paints(ztoc.image1().widget());
        const std::uint64_t changes = ui::changeCount();
        testing::tick(ztoc.timer1(), 50);
        QCoreApplication::processEvents();
        QCOMPARE(ui::changeCount(), changes);
        QCOMPARE(paints.paints, 0);
        QCOMPARE(ztoc.image1().picture(), testing::wallpaper(1));
    }
};

ZEMLOR_TEST_MAIN(TestZtoc)
#include "test_ztoc.moc"
