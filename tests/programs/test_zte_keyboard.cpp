/*
 * Drives the editor through its on-screen keys and checks what lands in the document, where the
 * keys sit and how focus moves between them. Each test function reaches the editor through
 * openFromTile() and then works on controls found by name with key() or by number with command().
 * Most results are read from text1(), but keys() reads them through copiedDocument(), so its
 * comparisons also depend on the Edit menu and the clipboard. Functions ending in _data supply
 * rows to the function of the same name.
 */
#include "testing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "programs/zte.h"
#include "shell/zms.h"
#include "ui/command_button.h"
#include "ui/screen_registry.h"

namespace {

// Opens the editor as a user does: the access code on the keypad, then the editor's tile.
ZTE& openFromTile() {
    testing::unlockedMainScreen().command(2).click();
    return ui::screen<ZTE>();
}

// The document as a user reads it elsewhere: "Правка", "Копировать", then the clipboard.
QString copiedDocument(ZTE& zte) {
    // The title click toggles the menu and the item click closes it again, so this helper can be
    // called several times in one test. It expects the Edit menu to be closed; with the menu open,
    // the first click would close it instead.
    zte.label2().click();
    zte.command(47).click();
    return QGuiApplication::clipboard()->text();
}

} // namespace

class TestZteKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The rows of
    // keys() rely on that: they expect the document to hold nothing but their own clicks.
    void init() { testing::freshRun(); }

    void opensFromItsTileWithAnEmptyDocument() {
        ZTE& zte = openFromTile();
        QVERIFY(zte.visible());
        QVERIFY(!ui::screen<ZMS>().visible());
        QCOMPARE(zte.text1().text(), QString());
        // Neither case is selected at the start, a third state beside upper and lower in which
        // keys append their lower string.
        QVERIFY(!zte.option1().value());
        QVERIFY(!zte.option2().value());
        QVERIFY(!zte.text2().visible());
        QCOMPARE(zte.frame1().caption(), QStringLiteral("Регистр"));
        QCOMPARE(zte.option1().caption(), QStringLiteral("Прописные"));
        QCOMPARE(zte.option2().caption(), QStringLiteral("Строчные"));
    }

    // Every key with its caption and the strings it appends: upper while "Прописные" is
    // selected, lower otherwise (a fixed key has one string).
    void keys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // The same text fills both case columns, so keys() expects it to grow by equal parts: "™",
        // then "™™", then "™™™".
        const auto fixed = [](const char* name, const QString& caption, const QString& text) {
            QTest::newRow(name) << QString::fromUtf8(name) << caption << text << text;
        };
        // For Command1 the document grows from "1" to "1!" to "1!1" as keys() clicks with no case,
        // with upper and with lower.
        const auto cased = [](const char* name, const QString& caption, const QString& upper,
                              const QString& lower) {
            QTest::newRow(name) << QString::fromUtf8(name) << caption << upper << lower;
        };
        cased("Command1", "1", "!", "1");
        cased("Command2", "2", "@", "2");
        cased("Command3", "3", "№", "3");
        cased("Command4", "4", ";", "4");
        cased("Command5", "5", "%", "5");
        cased("Command6", "6", ":", "6");
        cased("Command7", "7", "?", "7");
        cased("Command8", "8", "*", "8");
        cased("Command9", "9", "(", "9");
        cased("Command10", "0", ")", "0");
        cased("Command11", "_", "_", "-");
        cased("Command12", "+", "+", "=");
        cased("Command15", "/ \\", "/", "\\");
        cased("Command18", ", .", ",", ".");
        cased("Command19", "~ `", "~", "`");
        const QString capitals = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        const QString smalls = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
        // The loop below pairs capitals and small letters by index. A letter missing from one
        // string would shift all later pairs, so both lengths are checked first; Ё and ё share
        // index 6.
        QCOMPARE(capitals.size(), 33);
        QCOMPARE(smalls.size(), 33);
        for (qsizetype i = 0; i < capitals.size(); ++i) {
            const QString capital = capitals.mid(i, 1);
            // A letter key is named after its capital, so one string serves as row title, control
            // name, caption and upper text.
            QTest::newRow(capital.toUtf8().constData())
                << capital << capital << capital << smalls.mid(i, 1);
        }
        // The space bar has no caption, so its name is the way to find it.
        fixed("Command20", "", " ");
        fixed("Command21", "<", "<");
        fixed("Command22", ">", ">");
        fixed("Command23", "^", "^");
        fixed("Command24", "&", "&");
        fixed("Command25", "$", "$");
        fixed("Command26", "#", "#");
        fixed("Command27", "|", "|");
        fixed("Command28", "™", "™");
        fixed("Command29", "€", "€");
        fixed("Command30", "‰", "‰");
        fixed("Command31", "§", "§");
        fixed("Command32", "©", "©");
        fixed("Command33", "®", "®");
        fixed("Command34", "{", "{");
        fixed("Command35", "}", "}");
        fixed("Command36", "„", "„");
        fixed("Command37", "‘‘", "‘‘");
        fixed("Command38", "«", "«");
        fixed("Command39", "»", "»");
        fixed("Command40", "[", "[");
        fixed("Command41", "]", "]");
        fixed("Command42", "љ", "љ");
        fixed("Command43", "њ", "њ");
        fixed("Command44", "¶", "¶");
        fixed("Command45", "±", "±");
        fixed("Command49", ":-(", ":-(");
        fixed("Command50", "=(", "=(");
        fixed("Command51", ":(", ":(");
        fixed("Command52", ":-)", ":-)");
        fixed("Command53", "=)", "=)");
        fixed("Command54", ":)", ":)");
        fixed("Command56", "...", "...");
        fixed("Command57", "—", "—");
    }
    void keys() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        ZTE& zte = openFromTile();
        // One lookup serves both naming schemes, "Command1" as well as "Ж".
        ui::CommandButton& key = zte.key(name);
        QCOMPARE(key.caption(), caption);

        // No case chosen: the lower string.
        key.click();
        QCOMPARE(copiedDocument(zte), lower);
        // "Прописные": the upper string, appended.
        zte.option1().click();
        key.click();
        QCOMPARE(copiedDocument(zte), lower + upper);
        // "Строчные": the lower string again.
        zte.option2().click();
        // Choosing one option must clear the other, although the code here clicks just "Строчные".
        QVERIFY(!zte.option1().value());
        key.click();
        QCOMPARE(copiedDocument(zte), lower + upper + lower);
        // The caption never follows the case.
        QCOMPARE(key.caption(), caption);
    }

    void theKeyboardHasItsEightyThreeKeys() {
        ZTE& zte = openFromTile();
        int buttons = 0;
        // The 57 controls named Command1 to Command57 and the 33 letters make 90 buttons. Without
        // the menu items 14, 16, 17, 46, 47, 48 and 55 that leaves 83: the 82 rows of keys_data()
        // and Command13, which deletes instead of appending.
        for (ui::Control* child : zte.children())
            buttons += dynamic_cast<ui::CommandButton*>(child) ? 1 : 0;
        // 83 keys and the 7 menu items.
        QCOMPARE(buttons, 90);
        // The count above looks at direct children of the screen, so a button placed inside the
        // frame would escape it.
        for (const ui::Control* child : zte.frame1().children())
            QVERIFY(!dynamic_cast<const ui::CommandButton*>(child));
    }

    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        // The numbers are written as doubles because Qt Test checks each value against its
        // column's type; a plain 0 would be an int and abort the run. Neighbours may overlap
        // slightly: "{" ends at 0 + 975 = 975, while "}" starts at 960.
        QTest::newRow("{") << "Command34" << 0.0 << 5520.0 << 975.0;
        QTest::newRow("}") << "Command35" << 960.0 << 5520.0 << 1095.0;
        QTest::newRow("±") << "Command45" << 18600.0 << 5520.0 << 720.0;
        QTest::newRow("Ё") << "Ё" << 0.0 << 6600.0 << 1335.0;
        QTest::newRow("9") << "Command9" << 11880.0 << 6600.0 << 1335.0;
        QTest::newRow("Backpace") << "Command13" << 17160.0 << 6600.0 << 2055.0;
        QTest::newRow("Й") << "Й" << 1920.0 << 7680.0 << 1455.0;
        QTest::newRow("Ъ") << "Ъ" << 16560.0 << 7680.0 << 1335.0;
        QTest::newRow("Ф") << "Ф" << 2400.0 << 8760.0 << 1335.0;
        QTest::newRow("Э") << "Э" << 15600.0 << 8760.0 << 1335.0;
        QTest::newRow(":)") << "Command54" << 18360.0 << 8760.0 << 1000.0;
        QTest::newRow("Я") << "Я" << 3000.0 << 9840.0 << 1335.0;
        QTest::newRow("Ю") << "Ю" << 13560.0 << 9840.0 << 1335.0;
        QTest::newRow("~") << "Command19" << 16200.0 << 9840.0 << 3015.0;
        QTest::newRow("space") << "Command20" << 5400.0 << 10920.0 << 6135.0;
        QTest::newRow(">") << "Command22" << 17760.0 << 10920.0 << 1460.0;
    }
    void places() {
        QFETCH(QString, name);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        const ui::CommandButton& key = openFromTile().key(name);
        QCOMPARE(key.left(), left);
        QCOMPARE(key.top(), top);
        QCOMPARE(key.width(), width);
        // The tops in the table step by this same height, 5520, 6600, 7680 and so on to 10920, so
        // the six rows of keys touch without a gap.
        QCOMPARE(key.height(), 1080.0);
    }

    void freshEditorTypesSmallLetters() {
        ZTE& zte = openFromTile();
        for (const char* name : {"П", "Р", "И"})
            zte.key(QString::fromUtf8(name)).click();
        zte.command(1).click();
        QCOMPARE(zte.text1().text(), QStringLiteral("при1"));
    }

    void aKeyAppendsAtTheEndWhereverTheCaretStands() {
        ZTE& zte = openFromTile();
        zte.text1().setText(QStringLiteral("начало\nконец"));
        // The caret is not reachable through the calls used on text1() elsewhere, so the test goes
        // to the Qt widget beneath it. A different widget type fails at the check below instead of
        // crashing.
        auto* editor = qobject_cast<QPlainTextEdit*>(zte.text1().widget());
        QVERIFY(editor);
        // The caret in the middle of the first line, with two characters selected.
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(2);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        // textCursor() returns a copy, so moving it changes nothing in the editor until it is set
        // back.
        editor->setTextCursor(cursor);
        // Inserting at the caret would replace the selected "ча" and give "нажло" in the first
        // line. The expected text keeps both letters and gains "ж" after "конец".
        zte.key(QStringLiteral("Ж")).click();
        QCOMPARE(zte.text1().text(), QStringLiteral("начало\nконецж"));

        // Typing on the keyboard goes in at the caret; the next key still lands at the end.
        cursor = editor->textCursor();
        // The cursor is fetched again because the key click has changed the document since the
        // first copy was taken.
        cursor.setPosition(0);
        editor->setTextCursor(cursor);
        zte.text1().type(QStringLiteral("X"));
        QCOMPARE(zte.text1().text(), QStringLiteral("Xначало\nконецж"));
        zte.command(12).click();
        QCOMPARE(zte.text1().text(), QStringLiteral("Xначало\nконецж="));
    }

    void theSpaceBarAppendsOneBlankEachTime() {
        ZTE& zte = openFromTile();
        for (int i = 0; i < 3; ++i)
            zte.command(20).click();
        QCOMPARE(zte.text1().text(), QStringLiteral("   "));
    }

    void backpaceEmptiesTheWholeDocument_data() {
        QTest::addColumn<QString>("document");
        QTest::newRow("empty") << "";
        QTest::newRow("one line") << "абв";
        QTest::newRow("several lines") << "строка 1\nстрока 2\n\n  3";
    }
    void backpaceEmptiesTheWholeDocument() {
        QFETCH(QString, document);
        ZTE& zte = openFromTile();
        // The order matters: "сохранено" goes into text2() through the Save item before the row's
        // document replaces it in text1(). The last comparison can then tell whether Backspace
        // reaches beyond the open document.
        zte.text1().setText(QStringLiteral("сохранено"));
        zte.label1().click();
        zte.command(16).click();
        zte.text1().setText(document);
        QCOMPARE(zte.key(QStringLiteral("Command13")).caption(), QStringLiteral(" Backpace"));
        zte.command(13).click();
        QCOMPARE(zte.text1().text(), QString());
        QCOMPARE(zte.text2().text(), QStringLiteral("сохранено"));
    }

    void anOpenMenuStaysOpenWhileKeysArePressed() {
        ZTE& zte = openFromTile();
        zte.label1().click();
        QVERIFY(zte.command(16).visible());
        // The text goes from "а" to empty to one blank, so the final comparison proves that all
        // three keys worked while the menu was open.
        zte.key(QStringLiteral("А")).click();
        zte.command(13).click();
        zte.command(20).click();
        QVERIFY(zte.command(16).visible());
        QCOMPARE(zte.text1().text(), QStringLiteral(" "));
    }

    void firstShowingFocusesTheKeyYo() {
        ZTE& zte = openFromTile();
        QCOMPARE(zte.focusedControl(), &zte.key(QStringLiteral("Ё")));
        QVERIFY(zte.key(QStringLiteral("Ё")).hasFocus());
        // No key is clicked beforehand, so the focus checked above comes from the showing itself.
        // Space and Return must both press the focused key, once each.
        QTest::keyClick(zte.key(QStringLiteral("Ё")).widget(), Qt::Key_Space);
        QCOMPARE(zte.text1().text(), QStringLiteral("ё"));
        QTest::keyClick(zte.key(QStringLiteral("Ё")).widget(), Qt::Key_Return);
        QCOMPARE(zte.text1().text(), QStringLiteral("ёё"));
        // Pressing keys from the keyboard must not select a case on the way, or later letters
        // could change to capitals.
        QVERIFY(!zte.option1().value());
        QVERIFY(!zte.option2().value());
    }

    void tabOrder() {
        ZTE& zte = openFromTile();
        QStringList names;
        for (const ui::Control* control : zte.tabOrder())
            names << control->name();
        // The order is not numeric: Command10 follows Л, Command29 precedes Command28 and Option2
        // precedes Option1. Controls that start hidden, such as Text2 and the menu items, keep
        // their places here. Moving a name also changes which control takes the focus when a menu
        // item hides itself.
        const QStringList expected =
            QStringLiteral(
                "Ё Command1 Command2 Command3 Command4 Command5 Command6 Command7 Command8 "
                "Command9 "
                "Command11 Command12 Command13 Й Ц У К Е Н Г Ш Щ З Х Ъ Ф Option2 Option1 Command14 "
                "Ы В А П Р О Л Command10 Д Ж Э Command15 Text2 Text1 Я Command17 Ч С М И Т Ь Б Ю "
                "Command18 Command19 Command20 Command21 Command22 Command23 Command24 Command25 "
                "Command26 Command27 Command29 Command28 Command30 Command31 Command32 Command33 "
                "Command34 Command35 Command36 Command37 Command38 Command39 Command40 Command41 "
                "Command42 Command43 Command44 Command45 Command16 Command46 Command47 Command48 "
                "Command49 Command50 Command51 Command52 Command53 Command54 Command55 Command56 "
                "Command57")
                .split(QLatin1Char(' '));
        QCOMPARE(names, expected);
    }
};

// The class carries Q_OBJECT and is defined in a source file, so the generated moc file has to be
// included below it.
ZEMLOR_TEST_MAIN(TestZteKeyboard)
#include "test_zte_keyboard.moc"
