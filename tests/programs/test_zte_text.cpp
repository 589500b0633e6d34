// The editor's document keeps its text exactly: every kind of line break and blank survives the
// keys, typing before and after it, the clipboard, the saved text and a screen reader; a key on
// a long document leaves the caret at the end with the end in view.
#include "testing.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "programs/zte.h"
#include "shell/zms.h"
#include "ui/clipboard.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

ZTE& openFromTile() {
    testing::unlockedMainScreen().command(2).click();
    return ui::screen<ZTE>();
}

QPlainTextEdit& editorOf(ZTE& zte) {
    return *qobject_cast<QPlainTextEdit*>(zte.text1().widget());
}

void menuItem(ZTE& zte, ui::Label& title, int item) {
    title.click();
    zte.command(item).click();
}

// What the clipboard holds after "Копировать".
QString copied(ZTE& zte) {
    menuItem(zte, zte.label2(), 47);
    return QGuiApplication::clipboard()->text();
}

// What a screen reader reads as the document's text.
QString readAloud(ZTE& zte) {
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(zte.text1().widget());
    if (!seen || !seen->textInterface())
        return QStringLiteral("<no text interface>");
    QAccessibleTextInterface* text = seen->textInterface();
    return text->text(0, text->characterCount());
}

// Puts the caret at the start or the end of the document, as Ctrl+Home and Ctrl+End do.
void caretTo(ZTE& zte, QTextCursor::MoveOperation where) {
    QPlainTextEdit& editor = editorOf(zte);
    QTextCursor cursor = editor.textCursor();
    cursor.movePosition(where);
    editor.setTextCursor(cursor);
}

bool caretInView(QPlainTextEdit& editor) {
    return editor.viewport()->rect().contains(editor.cursorRect());
}

} // namespace

class TestZteText : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    // Each text comes from another program through "Вставить"; then a key appends, the keyboard
    // types before and after it and Enter breaks the line. Every step leaves the characters it
    // did not touch as they were.
    void everyCharacterSurvives_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("lone CR") << QStringLiteral("a\rb\r");
        QTest::newRow("lone LF") << QStringLiteral("a\nb\n");
        QTest::newRow("CR, then LF") << QStringLiteral("a\r\rb\n\nc\n\r");
        // The separators and the no-break space stay escapes: as text they are invisible.
        QTest::newRow("U+2028") << QStringLiteral("a\u2028b\u2028");
        QTest::newRow("U+2029") << QStringLiteral("a\u2029b");
        QTest::newRow("no-break spaces") << QStringLiteral("\u00A0a\u00A0\u00A0b\u00A0");
        QTest::newRow("tabs") << QStringLiteral("\ta\t\tb\t");
        QTest::newRow("all of them") << QStringLiteral("a\r\nb\u2028c\rd\ne\u00A0f\tg\r\n");
        QTest::newRow("only breaks") << QStringLiteral("\r\n\n\r\u2028\r\n");
    }
    void everyCharacterSurvives() {
        QFETCH(QString, text);
        ZTE& zte = openFromTile();
        QPlainTextEdit& editor = editorOf(zte);
        QGuiApplication::clipboard()->setText(text);
        menuItem(zte, zte.label2(), 48);
        QCOMPARE(zte.text1().text(), text);
        QCOMPARE(copied(zte), text);

        zte.command(1).click();
        caretTo(zte, QTextCursor::Start);
        QTest::keyClicks(&editor, QStringLiteral("<"));
        caretTo(zte, QTextCursor::End);
        QTest::keyClicks(&editor, QStringLiteral(">"));
        QTest::keyClick(&editor, Qt::Key_Return);
        zte.command(2).click();
        const QString expected = QLatin1Char('<') + text + QStringLiteral("1>\r\n2");
        QCOMPARE(zte.text1().text(), expected);
        QCOMPARE(copied(zte), expected);
        QCOMPARE(readAloud(zte), expected);

        menuItem(zte, zte.label1(), 16);
        zte.command(13).click();
        QCOMPARE(zte.text1().text(), QString());
        menuItem(zte, zte.label1(), 17);
        QCOMPARE(zte.text1().text(), expected);
        QCOMPARE(copied(zte), expected);

        // Deleting what was typed gives the pasted text back, character for character.
        caretTo(zte, QTextCursor::End);
        QTest::keyClick(&editor, Qt::Key_Backspace); // "2"
        QTest::keyClick(&editor, Qt::Key_Backspace); // the typed line break
        QTest::keyClick(&editor, Qt::Key_Backspace); // ">"
        QTest::keyClick(&editor, Qt::Key_Backspace); // "1"
        caretTo(zte, QTextCursor::Start);
        QTest::keyClick(&editor, Qt::Key_Delete); // "<"
        QCOMPARE(zte.text1().text(), text);
    }

    // Enter, with Shift or without, writes CR LF; a line break typed in the middle leaves the
    // breaks around it as they were.
    void enterWritesCrLf_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::NoModifier);
        QTest::newRow("Shift+Enter") << int(Qt::ShiftModifier);
    }
    void enterWritesCrLf() {
        QFETCH(int, modifiers);
        ZTE& zte = openFromTile();
        QPlainTextEdit& editor = editorOf(zte);
        zte.text1().setText(QStringLiteral("ab\rcd\u2028"));
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(4); // between "c" and "d"
        editor.setTextCursor(cursor);
        QTest::keyClick(&editor, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(zte.text1().text(), QStringLiteral("ab\rc\r\nd\u2028"));
        QTest::keyClick(&editor, Qt::Key_Enter, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(zte.text1().text(), QStringLiteral("ab\rc\r\n\r\nd\u2028"));
    }

    // A key on a document taller than the box: the caret stands at the very end, nothing is
    // selected, and the end is in view, whatever the caret and the view were before.
    void aKeyLeavesTheCaretAtTheEndInView_data() {
        QTest::addColumn<QString>("document");
        QString lines;
        while (lines.size() < 40000)
            lines += QStringLiteral("строка документа\r\n");
        QTest::newRow("many lines") << lines;
        QTest::newRow("one long paragraph") << QString(40000, QChar(0x0436));
    }
    void aKeyLeavesTheCaretAtTheEndInView() {
        QFETCH(QString, document);
        ZTE& zte = openFromTile();
        QPlainTextEdit& editor = editorOf(zte);
        zte.text1().setText(document);
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(1);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        editor.verticalScrollBar()->setValue(0);
        QTextCursor end(editor.document());
        end.movePosition(QTextCursor::End);
        QVERIFY(!editor.viewport()->rect().contains(editor.cursorRect(end)));

        zte.key(QStringLiteral("Я")).click();
        QCOMPARE(zte.text1().text(), document + QStringLiteral("я"));
        QCOMPARE(editor.textCursor().position(), editor.document()->characterCount() - 1);
        QVERIFY(!editor.textCursor().hasSelection());
        QVERIFY(caretInView(editor));
        QVERIFY(editor.verticalScrollBar()->value() > 0);

        // Typed there, the text goes on at the end and stays in view.
        QTest::keyClicks(&editor, QStringLiteral("ok"));
        QCOMPARE(zte.text1().text(), document + QStringLiteral("яok"));
        QVERIFY(caretInView(editor));
    }

    // A clipboard whose owner does not answer: "Вставить" changes nothing, neither the document
    // nor the open Edit menu, where a clipboard without text empties the document.
    void pasteWithoutAnAnswerChangesNothing() {
        ZTE& zte = openFromTile();
        zte.text1().setText(QStringLiteral("мой\r\nдокумент"));
        QGuiApplication::clipboard()->setText(QStringLiteral("чужой текст"));
        ui::clipboard::setSilentForTests(true);
        menuItem(zte, zte.label2(), 48);
        QCOMPARE(zte.text1().text(), QStringLiteral("мой\r\nдокумент"));
        QVERIFY(zte.command(48).visible());
        QCOMPARE(zte.label2().backColor(), ui::palette::LightBlue);
        zte.label2().click(); // closes the menu again
        QVERIFY(!zte.command(48).visible());

        // Ctrl+V in the document does the same.
        QTest::keySequence(&editorOf(zte), QKeySequence::Paste);
        QCOMPARE(zte.text1().text(), QStringLiteral("мой\r\nдокумент"));

        ui::clipboard::setSilentForTests(false);
        menuItem(zte, zte.label2(), 48);
        QCOMPARE(zte.text1().text(), QStringLiteral("чужой текст"));
        QGuiApplication::clipboard()->clear();
        menuItem(zte, zte.label2(), 48);
        QCOMPARE(zte.text1().text(), QString());
    }
};

ZEMLOR_TEST_MAIN(TestZteText)
#include "test_zte_text.moc"
