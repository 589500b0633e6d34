/*
 * Drives the physics book and the physics test by clicks, starting from the main screen. The path
 * runs from a desktop button to the book, from the book to the test, and from either of them back
 * to the main screen. Screens live in a shared registry and are created on first access, so an
 * exists() check has to come before a ui::screen() call for the same screen.
 */
#include "testing.h"

#include "learning/fizika_book.h"
#include "learning/fizika_test.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

class TestFizikaBook : public QObject {
    Q_OBJECT

private:
    // The main screen with the desktop opened by the access code.
    static ZMS& desktop() { return testing::unlockedMainScreen(); }

private slots:
    // Qt Test calls init() before each test function; the exists() checks below rely on no screen
    // being left over from the test before.
    void init() { testing::freshRun(); }

    void bookOpensTheTestWhichReturnsToTheMainScreen() {
        ZMS& zms = desktop();
        zms.command(16).click();
        QVERIFY(!zms.visible());
        FizikaBook& book = ui::screen<FizikaBook>();
        QVERIFY(book.visible());
        QCOMPARE(book.focusedControl(), &book.text1());

        book.command1().click();
        QVERIFY(!book.visible());
        FizikaTest& test = ui::screen<FizikaTest>();
        QVERIFY(test.visible());
        test.option(1).click();
        test.command1().click();
        QCOMPARE(test.label(2).caption(), QStringLiteral("1"));

        test.command2().click();
        QVERIFY(!test.visible());
        QVERIFY(!book.visible());
        QVERIFY(zms.visible());
        // The label is read while the test is hidden, which ties the reset to leaving and not to
        // the next opening.
        QCOMPARE(test.label(2).caption(), QStringLiteral("0"));
    }

    void testTileOpensTheTestDirectly() {
        ZMS& zms = desktop();
        QCOMPARE(zms.command(13).caption(),
                 QStringLiteral("Zemlor Testing A Training Program Physics"));
        zms.command(13).click();
        QVERIFY(!zms.visible());
        QVERIFY(ui::screen<FizikaTest>().visible());
        // exists() asks without creating the book, as ui::screen<FizikaBook>() would.
        QVERIFY(!ui::screens().exists<FizikaBook>());
    }

    void closingTheBookResetsNothing() {
        ZMS& zms = desktop();
        zms.command(16).click();
        FizikaBook& book = ui::screen<FizikaBook>();
        const QString design = book.text1().text();
        book.text1().widget()->setFocus();
        book.text1().type(QStringLiteral("Заметка. "));
        const QString edited = book.text1().text();
        // "Заметка. " is 9 characters, counting the full stop and the trailing space.
        QCOMPARE(edited.size(), design.size() + 9);

        book.command2().click();
        QVERIFY(!book.visible());
        QVERIFY(zms.visible());
        QVERIFY(!ui::screens().exists<FizikaTest>());
        zms.command(16).click();
        QVERIFY(book.visible());
        QCOMPARE(book.text1().text(), edited);
    }

    void bookTextIsOneParagraph() {
        const QString text = ui::screen<FizikaBook>().text1().text();
        QCOMPARE(text.size(), 562 + 1);
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        QCOMPARE(text.count(QLatin1Char('\n')), 1);
        QCOMPARE(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 79);
        // The right answer of the third question names the author the book names.
        const QString author = ui::screen<FizikaTest>().option(11).caption().mid(2).chopped(1);
        // Option 11 reads "Б.Альберт Эйнштейн.": mid(2) drops the letter and its dot, chopped(1)
        // the final dot, and section() keeps "Альберт", the word looked up in the book.
        QVERIFY(text.contains(author.section(QLatin1Char(' '), 0, 0)));
    }

    // The physics test is the second wallpaper target: the first slide-show tick creates it,
    // hidden, right after the main screen's own background is written.
    void slideShowWritesTheTestsBackground() {
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        QVERIFY(!ui::screens().exists<FizikaTest>());
        zms.timer2().tick();
        QVERIFY(ui::screens().exists<FizikaTest>());
        // Index 1 is the second screen created, so the tick made the test directly after the main
        // screen.
        QCOMPARE(ui::screens().created().at(1)->name(), QStringLiteral("FizikaTest"));
        FizikaTest& test = ui::screen<FizikaTest>();
        QVERIFY(!test.visible());
        QCOMPARE(test.image1().picture(), zms.image1()(0).picture());
        QCOMPARE(test.image1().rect(), (ui::Rect{120, 720, 19200, 12000}));
        zms.timer2().tick();
        QCOMPARE(test.image1().picture(), zms.image1()(1).picture());
        QVERIFY(!test.visible());
        QVERIFY(zms.visible());
    }
};

ZEMLOR_TEST_MAIN(TestFizikaBook)
#include "test_fizika_book.moc"
