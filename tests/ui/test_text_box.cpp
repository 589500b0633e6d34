// Text boxes keep one exact text: the map between the text and the editor's document, edits at
// any place, the keyboard's cut, copy, paste and undo, appending, and what a screen reader
// reads and writes.
#include "testing.h"

#include "ui/clipboard.h"
#include "ui/exact_text.h"
#include "ui/screen.h"
#include "ui/text_box.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Opens the box's context menu with the mouse; the menu shown.
QMenu* openContextMenu(QWidget& editor) {
    QWidget* target = &editor;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(&editor))
        target = plain->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Opens the box's context menu and chooses the enabled item of that caption.
void chooseFromContextMenu(QWidget& editor, const QString& caption) {
    QMenu* menu = openContextMenu(editor);
    QVERIFY(menu);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            chosen = action;
    QVERIFY(chosen);
    QVERIFY(chosen->isEnabled());
    chosen->trigger();
    menu->close();
}

// Opens the box's context menu with the mouse and chooses its paste.
void pasteFromContextMenu(QWidget& editor) {
    chooseFromContextMenu(editor, QStringLiteral("&Paste"));
}

class Boxes : public ui::Screen {
public:
    Boxes()
        : ui::Screen(QStringLiteral("Boxes"), QStringLiteral("Boxes"), ui::WindowKind::FullScreen) {
        memo = &add<ui::TextBox>(QStringLiteral("Text1"), ui::Rect{0, 0, 6000, 3000}, QString(),
                                 ui::TextBox::Lines::Multi);
        line = &add<ui::TextBox>(QStringLiteral("Text2"), ui::Rect{0, 4000, 6000, 600});
        setTabOrder({memo, line});
        memo->onChange = [this] { ++changes; };
    }
    ui::TextBox* memo;
    ui::TextBox* line;
    int changes = 0;
};

QPlainTextEdit& editorOf(ui::TextBox& box) {
    return *qobject_cast<QPlainTextEdit*>(box.widget());
}

void select(ui::TextBox& box, int from, int to) {
    QPlainTextEdit& editor = editorOf(box);
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// The lines the editor's document shows, every part laid out.
int shownLines(QTextDocument& document) {
    int lines = 0;
    for (QTextBlock part = document.firstBlock(); part.isValid(); part = part.next()) {
        document.documentLayout()->blockBoundingRect(part); // lays the part out
        lines += part.layout()->lineCount();
    }
    return lines;
}

// The lines `text` shows with each of its paragraphs laid out whole, at the width and in the
// font of the editor's document.
int wrappedLines(QTextDocument& document, const QString& text) {
    document.documentLayout()->blockBoundingRect(document.firstBlock());
    const qreal width = document.firstBlock().layout()->lineAt(0).width();
    int lines = 0;
    QTextDocument whole;
    whole.setPlainText(text);
    for (QTextBlock paragraph = whole.firstBlock(); paragraph.isValid();
         paragraph = paragraph.next()) {
        QTextLayout layout(paragraph.text(), document.defaultFont());
        layout.setTextOption(document.defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

QAccessibleTextInterface* readerText(ui::TextBox& box) {
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(box.widget());
    return seen ? seen->textInterface() : nullptr;
}

} // namespace

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    // One edit of the document (at a position, so many characters removed, an exact text put
    // in) and the exact text it leaves.
    void exactTextEdits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("documentLength");
        QTest::newRow("after a CR LF") << "a\r\nb" << 2 << 0 << "X"
                                       << "a\r\nXb" << 4;
        QTest::newRow("before a CR LF") << "a\r\nb" << 1 << 0 << "X"
                                        << "aX\r\nb" << 4;
        QTest::newRow("a CR LF removed") << "a\r\nb" << 1 << 1 << ""
                                         << "ab" << 2;
        QTest::newRow("across breaks") << "a\r\nb\rc\r\nd" << 1 << 4 << "-"
                                       << "a-\r\nd" << 4;
        QTest::newRow("at the end") << "a\r\n"
                                    << 2 << 0 << "b\r\nc"
                                    << "a\r\nb\r\nc" << 5;
        QTest::newRow("LF after a lone CR") << "a\r" << 2 << 0 << "\n"
                                            << "a\r\n"
                                            << 3;
        QTest::newRow("a line break replaced") << "x\r\ny\u2028z" << 1 << 1 << "\n"
                                               << "x\ny\u2028z" << 5;
        QTest::newRow("everything") << "\r\n\r\n"
                                    << 0 << 2 << "\u00A0"
                                    << "\u00A0" << 1;
    }
    void exactTextEdits() {
        QFETCH(QString, before);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QFETCH(int, documentLength);
        ui::ExactText exact;
        exact.reset(before);
        exact.replace(position, removed, inserted);
        QCOMPARE(exact.text(), after);
        QCOMPARE(exact.documentLength(), documentLength);
        // The editor's document, given the same edit, holds as many characters.
        QTextDocument document;
        document.setPlainText(before);
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
        cursor.insertText(inserted);
        QCOMPARE(document.characterCount() - 1, exact.documentLength());
    }

    void exactTextMapsPositions() {
        ui::ExactText exact;
        exact.reset(QStringLiteral("x\r\ny\r\nz\rw"));
        const QList<int> indexes{0, 1, 3, 4, 6, 7, 8, 9};
        for (int position = 0; position < indexes.size(); ++position) {
            QCOMPARE(exact.index(position), indexes[position]);
            QCOMPARE(exact.position(indexes[position]), position);
        }
        QCOMPARE(exact.position(2), 2); // the LF of the first CR LF: after that break
        QCOMPARE(exact.slice(1, 4), QStringLiteral("\r\ny\r\n"));
        QCOMPARE(exact.documentChar(1), QChar(QChar::ParagraphSeparator));
        QCOMPARE(exact.documentChar(5), QChar(QChar::ParagraphSeparator));
        QCOMPARE(exact.documentChar(6), QLatin1Char('w'));
    }

    // Display breaks put in at once map the text as the same breaks put in one by one.
    void exactTextTakesManyDisplayBreaks() {
        const QString text = QStringLiteral("ab\r\ncd\ref\r\n\r\ngh");
        const std::vector<int> breaks{1, 4, 5, 9, 12};
        ui::ExactText oneByOne;
        oneByOne.reset(text);
        for (const int at : breaks)
            oneByOne.addDisplayBreak(at);
        ui::ExactText atOnce;
        atOnce.reset(text);
        atOnce.addDisplayBreaks(breaks);
        QCOMPARE(atOnce.documentLength(), oneByOne.documentLength());
        for (int position = 0; position <= oneByOne.documentLength(); ++position) {
            QCOMPARE(atOnce.isDisplayBreak(position), oneByOne.isDisplayBreak(position));
            QCOMPARE(atOnce.index(position), oneByOne.index(position));
        }
        for (int index = 0; index <= int(text.size()); ++index)
            QCOMPARE(atOnce.position(index), oneByOne.position(index));
    }

    // Typing, deleting and undoing in the middle touch only the characters they edit.
    void editsInTheMiddleKeepTheBreaksAround() {
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& memo = *boxes.memo;
        QPlainTextEdit& editor = editorOf(memo);
        const QString text = QStringLiteral("one\rtwo\u00A0\r\nthree\u2028four\n");
        memo.setText(text);
        QCOMPARE(boxes.changes, 0);
        select(memo, 6, 6); // between "tw" and "o"
        QTest::keyClicks(&editor, QStringLiteral("!"));
        QCOMPARE(memo.text(), QStringLiteral("one\rtw!o\u00A0\r\nthree\u2028four\n"));
        QCOMPARE(boxes.changes, 1);
        select(memo, 9, 10); // the CR LF
        QTest::keyClick(&editor, Qt::Key_Delete);
        QCOMPARE(memo.text(), QStringLiteral("one\rtw!o\u00A0three\u2028four\n"));
        QTest::keySequence(&editor, QKeySequence::Undo);
        QCOMPARE(memo.text(), QStringLiteral("one\rtw!o\u00A0\r\nthree\u2028four\n"));
        QTest::keySequence(&editor, QKeySequence::Undo);
        QCOMPARE(memo.text(), text);
    }

    // The keyboard's copy and cut take the exact characters of the selection; its paste puts
    // the clipboard's exact text at the caret, and a clipboard without an answer changes
    // nothing.
    void keyboardCutCopyAndPaste() {
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& memo = *boxes.memo;
        QPlainTextEdit& editor = editorOf(memo);
        memo.setText(QStringLiteral("a\u00A0\r\nb\rc"));
        select(memo, 1, 4);
        QTest::keySequence(&editor, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\u00A0\r\nb"));
        QTest::keySequence(&editor, QKeySequence::Cut);
        QCOMPARE(memo.text(), QStringLiteral("a\rc"));
        select(memo, 2, 2);
        QTest::keySequence(&editor, QKeySequence::Paste);
        QCOMPARE(memo.text(), QStringLiteral("a\r\u00A0\r\nbc"));
        QCOMPARE(editor.textCursor().position(), 5);

        ui::clipboard::setSilentForTests(true);
        const int changes = boxes.changes;
        QTest::keySequence(&editor, QKeySequence::Paste);
        QCOMPARE(memo.text(), QStringLiteral("a\r\u00A0\r\nbc"));
        QCOMPARE(boxes.changes, changes);

        // A single-line box pastes by the same rule.
        ui::TextBox& line = *boxes.line;
        auto& edit = *static_cast<QLineEdit*>(line.widget());
        line.setText(QStringLiteral("12"));
        edit.setCursorPosition(1);
        QTest::keySequence(&edit, QKeySequence::Paste);
        QCOMPARE(line.text(), QStringLiteral("12"));
        ui::clipboard::setSilentForTests(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("\u00A0,5"));
        QTest::keySequence(&edit, QKeySequence::Paste);
        QCOMPARE(line.text(), QStringLiteral("1\u00A0,52"));
    }

    // A cut that the clipboard refuses (another program holds it) keeps the selection, by the
    // keyboard and by the context menu, in both kinds of box; a copy leaves the clipboard as
    // it was.
    void refusedCutKeepsTheText_data() {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("multi-line, keyboard") << true << false;
        QTest::newRow("multi-line, menu") << true << true;
        QTest::newRow("single-line, keyboard") << false << false;
        QTest::newRow("single-line, menu") << false << true;
    }
    void refusedCutKeepsTheText() {
        QFETCH(bool, multiLine);
        QFETCH(bool, byMenu);
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& box = multiLine ? *boxes.memo : *boxes.line;
        box.setText(QStringLiteral("ab c"));
        if (multiLine)
            select(box, 1, 3);
        else
            static_cast<QLineEdit*>(box.widget())->setSelection(1, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("held"));
        const auto cutOrCopy = [&](QKeySequence::StandardKey key, const QString& item) {
            if (byMenu)
                chooseFromContextMenu(*box.widget(), item);
            else
                QTest::keySequence(box.widget(), key);
        };
        ui::clipboard::setRefusingForTests(true);
        cutOrCopy(QKeySequence::Cut, QStringLiteral("Cu&t"));
        QCOMPARE(box.text(), QStringLiteral("ab c"));
        cutOrCopy(QKeySequence::Copy, QStringLiteral("&Copy"));
        ui::clipboard::setRefusingForTests(false);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("held"));
        cutOrCopy(QKeySequence::Cut, QStringLiteral("Cu&t"));
        QCOMPARE(box.text(), QStringLiteral("ac"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("b "));
    }

    // The single-line box's context menu has the toolkit's items, each enabled as the
    // toolkit's own: paste while the clipboard may hold a text, also while its owner has not
    // answered yet.
    void lineContextMenu_data() {
        QTest::addColumn<QString>("clipboard"); // "silent": the owner does not answer
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("items"); // "+" enabled, "-" disabled, "|" a separator
        QTest::newRow("empty clipboard, nothing selected")
            << "" << false << false << "-&Undo -&Redo | -Cu&t -&Copy -&Paste -Delete | +Select All";
        QTest::newRow("a text, all selected")
            << "x" << true << false << "-&Undo -&Redo | +Cu&t +&Copy +&Paste +Delete | -Select All";
        QTest::newRow("a silent owner")
            << "silent" << false << false
            << "-&Undo -&Redo | -Cu&t -&Copy +&Paste -Delete | +Select All";
        QTest::newRow("read-only, all selected") << "x" << true << true << "+&Copy | -Select All";
    }
    void lineContextMenu() {
        QFETCH(QString, clipboard);
        QFETCH(bool, selected);
        QFETCH(bool, readOnly);
        QFETCH(QString, items);
        Boxes& boxes = testing::shown<Boxes>();
        auto& edit = *static_cast<QLineEdit*>(boxes.line->widget());
        boxes.line->setText(QStringLiteral("123"));
        edit.setReadOnly(readOnly);
        if (selected)
            edit.selectAll();
        else
            edit.deselect();
        if (clipboard == QLatin1String("silent"))
            ui::clipboard::setSilentForTests(true);
        else
            ui::clipboard::setText(clipboard);
        QMenu* menu = openContextMenu(edit);
        QVERIFY(menu);
        QStringList shown;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                shown << QStringLiteral("|");
                continue;
            }
            const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
            shown << (action->isEnabled() ? QLatin1Char('+') : QLatin1Char('-')) + caption;
        }
        menu->close();
        ui::clipboard::setSilentForTests(false);
        edit.setReadOnly(false);
        QCOMPARE(shown.join(QLatin1Char(' ')), items);
    }

    // The context menu's paste reads the clipboard by the same rule as the keyboard's: the
    // exact text replaces the selection, and a clipboard without an answer changes nothing,
    // also with a selection.
    void contextMenuPaste() {
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& memo = *boxes.memo;
        QPlainTextEdit& editor = editorOf(memo);
        memo.setText(QStringLiteral("a\r\nbc"));
        QGuiApplication::clipboard()->setText(QStringLiteral("\u00A0\r"));
        select(memo, 1, 3);
        pasteFromContextMenu(editor);
        QCOMPARE(memo.text(), QStringLiteral("a\u00A0\rc"));
        ui::clipboard::setSilentForTests(true);
        const int changes = boxes.changes;
        select(memo, 0, 2);
        pasteFromContextMenu(editor);
        QCOMPARE(memo.text(), QStringLiteral("a\u00A0\rc"));
        QCOMPARE(boxes.changes, changes);

        ui::TextBox& line = *boxes.line;
        auto& edit = *static_cast<QLineEdit*>(line.widget());
        line.setText(QStringLiteral("123"));
        edit.setSelection(0, 2);
        pasteFromContextMenu(edit);
        QCOMPARE(line.text(), QStringLiteral("123"));
        ui::clipboard::setSilentForTests(false);
        edit.setSelection(0, 2);
        pasteFromContextMenu(edit);
        QCOMPARE(line.text(), QStringLiteral("\u00A0\r3"));
    }

    // Appending changes nothing before the end, wherever the caret stood.
    void appendAddsAtTheEnd() {
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& memo = *boxes.memo;
        memo.setText(QStringLiteral("a\rb"));
        select(memo, 0, 1);
        memo.append(QStringLiteral("\u00A0c"));
        memo.append(QString());
        QCOMPARE(memo.text(), QStringLiteral("a\rb\u00A0c"));
        QCOMPARE(editorOf(memo).textCursor().position(), 5);
        QVERIFY(!editorOf(memo).textCursor().hasSelection());
        QCOMPARE(boxes.changes, 0); // a write by the program, not an edit by the user

        ui::TextBox& line = *boxes.line;
        line.setText(QStringLiteral("x\ty"));
        line.append(QStringLiteral("\u00A0z"));
        QCOMPARE(line.text(), QStringLiteral("x\ty\u00A0z"));
        QCOMPARE(static_cast<QLineEdit*>(line.widget())->text(), line.text());
    }

    // Ctrl+Z undoes the user's edits in exact text, Ctrl+Shift+Z does them again; a write by
    // the program starts the history again.
    void undoAndRedo() {
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& memo = *boxes.memo;
        QPlainTextEdit& editor = editorOf(memo);
        const QString text = QStringLiteral("a\rb\r\nc");
        memo.setText(text);
        select(memo, 5, 5);
        QTest::keyClicks(&editor, QStringLiteral("xy"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QGuiApplication::clipboard()->setText(QStringLiteral("\r\u00A0"));
        QTest::keySequence(&editor, QKeySequence::Paste);
        const QString edited = text + QStringLiteral("xy\r\n\r\u00A0");
        QCOMPARE(memo.text(), edited);
        QTest::keySequence(&editor, QKeySequence::Undo);
        QCOMPARE(memo.text(), text + QStringLiteral("xy\r\n"));
        QTest::keySequence(&editor, QKeySequence::Undo);
        QTest::keySequence(&editor, QKeySequence::Undo);
        QCOMPARE(memo.text(), text);
        QTest::keySequence(&editor, QKeySequence::Undo); // nothing left to undo
        QCOMPARE(memo.text(), text);
        QTest::keySequence(&editor, QKeySequence::Redo);
        QTest::keySequence(&editor, QKeySequence::Redo);
        QTest::keySequence(&editor, QKeySequence::Redo);
        QCOMPARE(memo.text(), edited);

        memo.append(QStringLiteral("!"));
        QTest::keySequence(&editor, QKeySequence::Undo);
        QCOMPARE(memo.text(), edited + QLatin1Char('!'));
    }

    // A long paragraph is cut into parts for display only: the text, the clipboard and a screen
    // reader never see the cuts, the caret steps over them as over the wrap of a line, and
    // Backspace, Delete and typing beside them edit the characters around them.
    void aLongParagraphIsCutForDisplayOnly() {
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& memo = *boxes.memo;
        QPlainTextEdit& editor = editorOf(memo);
        QString text;
        for (int i = 0; text.size() < 5000; ++i)
            text += QStringLiteral("слово%1\u00A0и ").arg(i);
        memo.setText(text);
        memo.append(QStringLiteral("!"));
        text += QLatin1Char('!');
        QTextDocument& document = *editor.document();
        QVERIFY(document.blockCount() > 3);
        QCOMPARE(memo.text(), text);
        QCOMPARE(readerText(memo)->characterCount(), int(text.size()));
        editor.selectAll();
        QTest::keySequence(&editor, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);

        // Each cut stands where a line of the whole paragraph wraps: the parts show as many
        // lines as the paragraph would.
        const qreal width = document.firstBlock().layout()->lineAt(0).width();
        QTextLayout whole(text, document.defaultFont());
        whole.setTextOption(document.defaultTextOption());
        whole.beginLayout();
        int wholeLines = 0;
        for (QTextLine line = whole.createLine(); line.isValid(); line = whole.createLine()) {
            line.setLineWidth(width);
            ++wholeLines;
        }
        whole.endLayout();
        int lines = 0;
        for (QTextBlock part = document.firstBlock(); part.isValid(); part = part.next())
            lines += part.layout()->lineCount();
        QCOMPARE(lines, wholeLines);

        const int cut = document.findBlockByNumber(1).position(); // the start of the second part
        select(memo, cut - 1, cut - 1);
        QCOMPARE(editor.textCursor().position(), cut); // never before a cut
        const int index = cut - 1;                     // the character before the cut
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QCOMPARE(memo.text(), QString(text).remove(index - 1, 1));
        QTest::keySequence(&editor, QKeySequence::Undo);
        QCOMPARE(memo.text(), text);
        select(memo, document.findBlockByNumber(1).position(),
               document.findBlockByNumber(1).position());
        QTest::keyClick(&editor, Qt::Key_Left);
        QTest::keyClicks(&editor, QStringLiteral("#"));
        QCOMPARE(memo.text(), QString(text).insert(index - 1, QLatin1Char('#')));
        QTest::keySequence(&editor, QKeySequence::Undo);
        QCOMPARE(memo.text(), text);

        // A new width wraps the lines elsewhere: the document is built again, without cuts.
        memo.setWidth(8000);
        QCOMPARE(document.blockCount(), 1);
        QCOMPARE(memo.text(), text);
    }

    // A text that arrives whole (set by the program, as a paste or a load of the editor does)
    // comes with its long paragraphs already cut where their lines wrap, so that no first key
    // lays a whole paragraph out: the parts show the lines the paragraphs would, and the text,
    // the screen reader and the next key see no cut.
    void aLongTextArrivesCut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("paragraphs");
        QString words;
        for (int i = 0; words.size() < 20000; ++i)
            words += QStringLiteral("слово%1\u00A0и ").arg(i);
        // Lines of a few hundred characters, each ended by a U+2028.
        QString lined;
        for (int i = 0; lined.size() < 9000; ++i)
            lined += words.mid(i * 10, 500) + QChar(QChar::LineSeparator);
        QTest::newRow("one paragraph") << words << 1;
        QTest::newRow("paragraphs after every kind of break")
            << words.left(6000) + QStringLiteral("\r\n") + words.mid(100, 5000) +
                   QStringLiteral("\n\r") + words.left(500) + QChar(QChar::ParagraphSeparator) +
                   words.left(9000)
            << 5;
        QTest::newRow("line separators") << lined << 1;
        QTest::newRow("one word") << QString(12000, QLatin1Char('x')) << 1;
    }
    void aLongTextArrivesCut() {
        QFETCH(QString, text);
        QFETCH(int, paragraphs);
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& memo = *boxes.memo;
        QPlainTextEdit& editor = editorOf(memo);
        memo.setText(text);
        QTextDocument& document = *editor.document();
        QVERIFY(document.blockCount() > paragraphs + 3);
        QCOMPARE(memo.text(), text);
        QCOMPARE(readerText(memo)->characterCount(), int(text.size()));
        QCOMPARE(readerText(memo)->text(0, -1), text);

        // Laid out whole, each paragraph shows as many lines as its parts do.
        for (QTextBlock part = document.firstBlock(); part.isValid(); part = part.next())
            QVERIFY(part.length() < 2000);
        QCOMPARE(shownLines(document), wrappedLines(document, text));

        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&editor, QStringLiteral("#"));
        QCOMPARE(memo.text(), text + QLatin1Char('#'));
        QTest::keyClick(&editor, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&editor, Qt::Key_Delete);
        QCOMPARE(memo.text(), text.mid(1) + QLatin1Char('#'));
    }

    // A long text pasted into a multi-line box goes in cut for display, as a text that arrives
    // whole does, wherever it lands (into a short text, into a long paragraph already cut, over
    // a selection): the text, the caret, the clipboard and a screen reader see exactly what
    // was pasted, the parts show the lines the paragraphs would, and Ctrl+Z takes the paste
    // back in one step.
    void aLongPasteGoesInCut_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from"); // the selection pasted over, in the exact text
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("pasted");
        QString words;
        for (int i = 0; words.size() < 20000; ++i)
            words += QStringLiteral("слово%1\u00A0и ").arg(i);
        QString lines;
        for (int i = 0; lines.size() < 12000; ++i)
            lines += words.mid(i * 10, 1500) + QStringLiteral("\r\n");
        const QString shortText = QStringLiteral("ab\r\ncd");
        QTest::newRow("no line break") << shortText << 1 << 1 << words;
        QTest::newRow("CR LF lines") << shortText << 4 << 4 << lines;
        QTest::newRow("one long word") << shortText << 6 << 6 << QString(12000, QLatin1Char('x'));
        QTest::newRow("over a selection in a long paragraph")
            << words << 7000 << 9000 << QStringLiteral("\r\n") + lines.left(5000);
        QTest::newRow("a few words into a long paragraph")
            << words << 5003 << 5003 << QStringLiteral("и ещё\u00A0");
    }
    void aLongPasteGoesInCut() {
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, pasted);
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& memo = *boxes.memo;
        QPlainTextEdit& editor = editorOf(memo);
        memo.setText(before);
        readerText(memo)->setSelection(0, from, to);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(&editor, QKeySequence::Paste);
        const QString after = QString(before).replace(from, to - from, pasted);
        QCOMPARE(memo.text(), after);
        QCOMPARE(boxes.changes, 1);
        QCOMPARE(readerText(memo)->text(0, -1), after);
        QCOMPARE(readerText(memo)->cursorPosition(), from + int(pasted.size()));
        QVERIFY(!editor.textCursor().hasSelection());

        QTextDocument& document = *editor.document();
        QTextDocument paragraphs;
        paragraphs.setPlainText(after);
        QVERIFY(document.blockCount() > paragraphs.blockCount() + 3);
        QCOMPARE(shownLines(document), wrappedLines(document, after));
        for (QTextBlock part = document.firstBlock(); part.isValid(); part = part.next())
            QVERIFY(part.length() < 2000);

        editor.selectAll();
        QTest::keySequence(&editor, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), after);
        QTest::keySequence(&editor, QKeySequence::Undo);
        QCOMPARE(memo.text(), before);
        QCOMPARE(shownLines(document), wrappedLines(document, before));
        QTest::keySequence(&editor, QKeySequence::Redo);
        QCOMPARE(memo.text(), after);
        QCOMPARE(shownLines(document), wrappedLines(document, after));
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&editor, QStringLiteral("#"));
        QCOMPARE(memo.text(), after + QLatin1Char('#'));
    }

    // A screen reader counts in the exact text: its characters, its caret, its selection, and
    // what it writes goes in exactly.
    void aScreenReaderReadsAndWritesTheExactText() {
        Boxes& boxes = testing::shown<Boxes>();
        ui::TextBox& memo = *boxes.memo;
        memo.setText(QStringLiteral("ab\r\ncd\u00A0"));
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(memo.widget());
        QVERIFY(seen);
        QCOMPARE(seen->role(), QAccessible::EditableText);
        QVERIFY(seen->state().multiLine);
        QVERIFY(seen->state().editable);
        QCOMPARE(seen->text(QAccessible::Value), memo.text());
        QAccessibleTextInterface* text = readerText(memo);
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 7);
        QCOMPARE(text->text(2, 5), QStringLiteral("\r\nc"));

        select(memo, 3, 4); // "c"
        QCOMPARE(text->cursorPosition(), 5);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 4);
        QCOMPARE(end, 5);
        text->setCursorPosition(4);
        QCOMPARE(editorOf(memo).textCursor().position(), 3);

        QAccessibleEditableTextInterface* editable = seen->editableTextInterface();
        QVERIFY(editable);
        editable->insertText(4, QStringLiteral("\r"));
        QCOMPARE(memo.text(), QStringLiteral("ab\r\n\rcd\u00A0"));
        editable->deleteText(0, 4);
        QCOMPARE(memo.text(), QStringLiteral("\rcd\u00A0"));
        QCOMPARE(text->characterCount(), 4);
    }
};

ZEMLOR_TEST_MAIN(TestTextBox)
#include "test_text_box.moc"
