#include "ui/text_box.h"

#include "ui/activity.h"
#include "ui/clipboard.h"
#include "ui/line_view.h"
#include "ui/program.h"
#include "ui/text_box_accessible.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <functional>

namespace ui {

namespace {

// How the multi-line editor cuts a long paragraph for display (see keepParagraphsShort).
constexpr int SplitAbove = 400; // characters in a paragraph
constexpr int Part = 200;       // characters in a part, at least
constexpr int LinesAfter = 1;   // lines after the last break besides its own, at least

// A context-menu item's text as the toolkit writes it: the caption and, where the platform
// shows them, the shortcut after a tab.
QString itemText(const QString& caption, QKeySequence::StandardKey key) {
    if (!QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return caption;
    return caption + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

// True unless the clipboard surely holds no text: an owner that has not answered yet may answer
// by the time the item is chosen.
bool mayPaste() {
    const std::optional<QString> held = clipboard::text();
    return !held || !held->isEmpty();
}

// Replaces what an item of the toolkit's own menu does.
void replaceItem(QMenu* menu, const QString& objectName, const std::function<void()>& action) {
    for (QAction* item : menu->actions()) {
        if (item->objectName() != objectName)
            continue;
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        QObject::connect(item, &QAction::triggered, menu, action);
    }
}

// What a middle click pastes: the primary selection's text, by the rule of every paste; nothing
// where the box takes no typing, the selection holds no text or its owner does not answer.
std::optional<QString> middleClickPaste(bool readOnly) {
    if (readOnly)
        return std::nullopt;
    std::optional<QString> pasted = clipboard::selectionText();
    if (!pasted || pasted->isEmpty())
        return std::nullopt;
    return pasted;
}

void showContextMenu(QMenu* menu, const QPoint& at) {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

} // namespace

class LineWidget : public QLineEdit {
public:
    LineWidget(TextBox& owner, QWidget* parent) : QLineEdit(parent), m_owner(owner) {
        setMaxLength(INT_MAX);
        // The text stands at the top of the box, however tall the box is, as in a multi-line one.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QObject::connect(this, &QLineEdit::textEdited,
                         [this](const QString& text) { m_owner.userEdited(text); });
        QObject::connect(this, &QLineEdit::textChanged, [this] { viewChanged(); });
        QObject::connect(this, &QLineEdit::selectionChanged, [this] { viewChanged(); });
        QObject::connect(this, &QLineEdit::cursorPositionChanged, [this] { viewChanged(); });
        // The line edit's inner control blinks the caret with a timer of its own.
        for (QObject* child : children())
            if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
                child->installEventFilter(this);
    }

    // What the box shows changed (the text, its mask, the alignment, the frame).
    void viewChanged() {
        m_view.invalidate();
        m_caretShown = true;
    }

protected:
    // Copy, cut and paste go through the system's clipboard calls, each bounded in time: a
    // clipboard whose owner does not answer changes nothing, and a cut that the clipboard
    // refuses keeps the text.
    void keyPressEvent(QKeyEvent* event) override {
        if (event == QKeySequence::Paste && !isReadOnly())
            paste();
        else if (event == QKeySequence::Copy)
            copy();
        else if (event == QKeySequence::Cut)
            cut();
        else {
            QLineEdit::keyPressEvent(event);
            return;
        }
        event->accept();
    }
    // The toolkit's own menu reads the clipboard while it is made, through its long wait: this
    // one has the same items, and asks the clipboard as every paste does.
    void contextMenuEvent(QContextMenuEvent* event) override {
        auto* menu = new QMenu(this);
        const bool writable = !isReadOnly();
        const bool copyable = hasSelectedText() && echoMode() == QLineEdit::Normal;
        const auto item = [&](const QString& text, bool enabled, const std::function<void()>& act) {
            QAction* action = menu->addAction(text);
            action->setEnabled(enabled);
            QObject::connect(action, &QAction::triggered, menu, act);
        };
        if (writable) {
            item(itemText(QLineEdit::tr("&Undo"), QKeySequence::Undo), isUndoAvailable(),
                 [this] { undo(); });
            item(itemText(QLineEdit::tr("&Redo"), QKeySequence::Redo), isRedoAvailable(),
                 [this] { redo(); });
            menu->addSeparator();
            item(itemText(QLineEdit::tr("Cu&t"), QKeySequence::Cut), copyable, [this] { cut(); });
        }
        item(itemText(QLineEdit::tr("&Copy"), QKeySequence::Copy), copyable, [this] { copy(); });
        if (writable) {
            item(itemText(QLineEdit::tr("&Paste"), QKeySequence::Paste), mayPaste(),
                 [this] { paste(); });
            item(QLineEdit::tr("Delete"), !text().isEmpty() && hasSelectedText(), [this] {
                del();
                m_owner.userEdited(text());
            });
        }
        if (!menu->isEmpty())
            menu->addSeparator();
        item(itemText(QLineEdit::tr("Select All"), QKeySequence::SelectAll),
             !text().isEmpty() && selectedText() != text(), [this] { selectAll(); });
        showContextMenu(menu, event->globalPos());
    }

    void paintEvent(QPaintEvent* event) override {
        if (!LineView::wanted(*this)) {
            m_view.leave();
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        m_view.paint(
            *this, painter, panel, [this] { return cursorRect(); },
            m_caretShown && hasFocus() && !isReadOnly());
    }
    // The inner control's blink would measure the whole line for the caret's place: a long
    // line's view takes its ticks and blinks its own caret.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Timer || !m_view.active() || watched == this)
            return QLineEdit::eventFilter(watched, event);
        m_caretShown = !m_caretShown;
        update(m_view.caretRect());
        return true;
    }
    void focusInEvent(QFocusEvent* event) override {
        m_caretShown = true;
        QLineEdit::focusInEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        m_view.invalidate();
        QLineEdit::resizeEvent(event);
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::LayoutDirectionChange)
            m_view.invalidate();
        QLineEdit::changeEvent(event);
    }
    // A point in a long line's view is the line edit's point of the same character. A middle
    // click pastes the primary selection at the place clicked, by the rule of every paste.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton) {
            event->accept();
            return;
        }
        forward(event, [this](QMouseEvent* moved) { QLineEdit::mousePressEvent(moved); });
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        forward(event, [this](QMouseEvent* moved) { QLineEdit::mouseMoveEvent(moved); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::MiddleButton) {
            forward(event, [this](QMouseEvent* moved) { QLineEdit::mouseReleaseEvent(moved); });
            return;
        }
        event->accept();
        const std::optional<QString> pasted = middleClickPaste(isReadOnly());
        if (!pasted)
            return;
        QPoint at = event->position().toPoint();
        if (m_view.active())
            at.setX(m_view.editX(at.x()));
        deselect();
        setCursorPosition(cursorPositionAt(at));
        insert(*pasted);
        m_owner.userEdited(text());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        forward(event, [this](QMouseEvent* moved) { QLineEdit::mouseDoubleClickEvent(moved); });
    }

private:
    void paste() {
        if (isReadOnly())
            return;
        const std::optional<QString> pasted = clipboard::text();
        if (!pasted || pasted->isEmpty())
            return;
        insert(*pasted);
        m_owner.userEdited(text());
    }
    void copy() {
        if (hasSelectedText() && echoMode() == QLineEdit::Normal)
            clipboard::setText(selectedText());
    }
    // The selection goes only once the clipboard holds it.
    void cut() {
        if (isReadOnly() || !hasSelectedText() || echoMode() != QLineEdit::Normal)
            return;
        if (!clipboard::setText(selectedText()))
            return;
        del();
        m_owner.userEdited(text());
    }

    template <class Handler> void forward(QMouseEvent* event, Handler handler) {
        if (!m_view.active()) {
            handler(event);
            return;
        }
        const QPointF at(m_view.editX(qRound(event->position().x())), event->position().y());
        QMouseEvent moved(event->type(), at, event->scenePosition(), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers(),
                          event->pointingDevice());
        moved.setTimestamp(event->timestamp());
        handler(&moved);
        event->setAccepted(moved.isAccepted());
    }

    TextBox& m_owner;
    LineView m_view;
    bool m_caretShown = true;
};

// The multi-line editor. Its document holds the box's text with every line break as one
// paragraph break; the box keeps the exact text, and every change of the document is mapped
// onto it. A long paragraph is split for display where its lines wrap anyway, so that an edit
// near its end lays out only the last lines again; the caret steps over such a split as over
// any wrap of a line.
class PlainWidget : public QPlainTextEdit {
public:
    PlainWidget(TextBox& owner, QWidget* parent) : QPlainTextEdit(parent), m_owner(owner) {
        // Tab moves the focus on, as in every text box of the system.
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // No layout gives a text box scroll bars: the text wraps at the box's full width.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The box keeps the history of its exact edits itself (see TextBox::undo).
        document()->setUndoRedoEnabled(false);
        QObject::connect(document(), &QTextDocument::contentsChange,
                         [this](int position, int removed, int added) {
                             m_owner.documentEdited(position, removed, added);
                         });
        QObject::connect(this, &QPlainTextEdit::cursorPositionChanged,
                         [this] { m_owner.caretMoved(); });
    }

    // Set once the box around the editor is built (the control gives it its font before).
    bool ownerBuilt = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event == QKeySequence::Undo || event == QKeySequence::Redo) {
            if (!isReadOnly()) {
                if (event == QKeySequence::Undo)
                    m_owner.undo();
                else
                    m_owner.redo();
            }
            event->accept();
            return;
        }
        // Copy, cut and paste go through the system's clipboard calls, each bounded in time: a
        // clipboard whose owner does not answer changes nothing, and a cut that the clipboard
        // refuses keeps the text.
        if (event == QKeySequence::Paste && !isReadOnly()) {
            paste();
            event->accept();
            return;
        }
        if (event == QKeySequence::Copy || event == QKeySequence::Cut) {
            if (event == QKeySequence::Copy)
                copy();
            else
                cut();
            event->accept();
            return;
        }
        stepOverDisplayBreak(event);
        // Every Enter, with Shift or without, breaks the line as the box writes it: CR LF.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & Qt::ShiftModifier)) {
            QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                            event->text(), event->isAutoRepeat(), ushort(event->count()));
            QPlainTextEdit::keyPressEvent(&plain);
            event->setAccepted(plain.isAccepted());
        } else {
            QPlainTextEdit::keyPressEvent(event);
        }
        m_owner.settleParagraphs();
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        QPlainTextEdit::inputMethodEvent(event);
        m_owner.settleParagraphs();
    }

    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        if (ownerBuilt && event->oldSize().width() != event->size().width())
            m_owner.rebuildDocument();
    }
    void changeEvent(QEvent* event) override {
        QPlainTextEdit::changeEvent(event);
        if (ownerBuilt && event->type() == QEvent::FontChange)
            m_owner.rebuildDocument();
    }

    // The toolkit's own menu, with its copy, cut and paste made the box's own. Whether it can
    // paste is asked of the clipboard as every paste asks it, not through the toolkit's wait.
    void contextMenuEvent(QContextMenuEvent* event) override {
        m_menuPastes = mayPaste();
        m_makingMenu = true;
        QMenu* menu = createStandardContextMenu(event->pos());
        m_makingMenu = false;
        replaceItem(menu, QStringLiteral("edit-paste"), [this] { paste(); });
        replaceItem(menu, QStringLiteral("edit-copy"), [this] { copy(); });
        replaceItem(menu, QStringLiteral("edit-cut"), [this] { cut(); });
        showContextMenu(menu, event->globalPos());
    }

    // A middle click pastes the primary selection at the place clicked, by the same rule.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton)
            event->accept();
        else
            QPlainTextEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::MiddleButton) {
            QPlainTextEdit::mouseReleaseEvent(event);
            return;
        }
        event->accept();
        const std::optional<QString> pasted = middleClickPaste(isReadOnly());
        if (!pasted)
            return;
        setTextCursor(cursorForPosition(event->position().toPoint()));
        m_owner.insertAtCaret(*pasted);
    }

    // Pasted and dropped text is plain text, whatever else the clipboard offers, and goes in
    // exactly as it is.
    void insertFromMimeData(const QMimeData* source) override {
        if (source && source->hasText())
            m_owner.insertAtCaret(source->text());
    }
    bool canInsertFromMimeData(const QMimeData* source) const override {
        if (m_makingMenu)
            return m_menuPastes;
        return source && source->hasText();
    }
    // What a copy, a cut or a drag takes: the exact characters of the selection.
    QMimeData* createMimeDataFromSelection() const override {
        auto* data = new QMimeData;
        data->setText(selection());
        return data;
    }

private:
    void paste() {
        if (isReadOnly())
            return;
        const std::optional<QString> pasted = clipboard::text();
        if (pasted && !pasted->isEmpty())
            m_owner.insertAtCaret(*pasted);
    }
    QString selection() const {
        const QTextCursor cursor = textCursor();
        return m_owner.m_exact.slice(cursor.selectionStart(), cursor.selectionEnd());
    }
    void copy() {
        if (textCursor().hasSelection())
            clipboard::setText(selection());
    }
    // The selection goes only once the clipboard holds it.
    void cut() {
        QTextCursor cursor = textCursor();
        if (isReadOnly() || !cursor.hasSelection() || !clipboard::setText(selection()))
            return;
        cursor.removeSelectedText();
        m_owner.settleParagraphs();
    }

    // While the context menu is made: whether its paste is offered.
    bool m_makingMenu = false;
    bool m_menuPastes = false;

    // Backspace, Delete and Left beside a display break act on the character beyond it.
    void stepOverDisplayBreak(const QKeyEvent* event) {
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection() || (event->modifiers() & Qt::ShiftModifier))
            return;
        const int at = cursor.position();
        const ExactText& exact = m_owner.m_exact;
        int to = at;
        if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Left) && at > 0 &&
            exact.isDisplayBreak(at - 1))
            to = at - 1;
        else if (event->key() == Qt::Key_Delete && exact.isDisplayBreak(at))
            to = at + 1;
        if (to == at)
            return;
        cursor.setPosition(to);
        m_owner.writeDocument([&](PlainWidget&) { setTextCursor(cursor); });
    }

    TextBox& m_owner;
};

namespace {

// Where the editor's document would cut the long paragraphs of a text that arrives whole, as
// indices in the text: at the start of a line where the paragraph wraps, by the rule of
// keepParagraphsShort. The paragraph is laid out a few thousand characters at a time, each
// piece from the start of a line, exactly as the document wraps it (a line depends only on
// the text from its start); the lines near a piece's end are laid out again with the next.
std::vector<int> displayCuts(const QPlainTextEdit& editor, const QString& text) {
    std::vector<int> cuts;
    // The editor wraps its document at the width of its view.
    const QTextDocument& document = *editor.document();
    const qreal width = editor.viewport()->width() - 2 * document.documentMargin();
    if (width <= 0)
        return cuts;
    QTextLayout piece;
    piece.setFont(document.defaultFont());
    piece.setTextOption(document.defaultTextOption());
    const QStringView whole(text);
    const int size = int(text.size());
    for (int start = 0; start < size;) {
        int end = start;
        while (end < size && !ExactText::isBreak(whole[end]))
            ++end;
        const QStringView paragraph = whole.mid(start, end - start);
        if (paragraph.size() + 1 > SplitAbove) {
            int last = 0;
            for (int from = 0, reach = 4096;;) {
                const int to = int(std::min<qsizetype>(paragraph.size(), from + reach));
                const bool final = to == paragraph.size();
                piece.setText(paragraph.mid(from, to - from).toString());
                piece.beginLayout();
                for (QTextLine line = piece.createLine(); line.isValid(); line = piece.createLine())
                    line.setLineWidth(width);
                piece.endLayout();
                const int lines = piece.lineCount();
                // A piece that ends before the paragraph keeps its last two lines for the next.
                const int sure = final ? lines - LinesAfter : lines - 2;
                if (!final && sure < 2) {
                    reach *= 2;
                    continue;
                }
                for (int k = 1; k < sure; ++k) {
                    const int at = from + piece.lineAt(k).textStart();
                    // After a U+2028 a line starts anyway: a break there would add an empty line.
                    if (at - last >= Part && paragraph[at - 1] != QChar::LineSeparator) {
                        cuts.push_back(start + at);
                        last = at;
                    }
                }
                if (final)
                    break;
                from += piece.lineAt(sure).textStart();
            }
        }
        start = end + 1;
        if (end + 1 < size && whole[end] == QLatin1Char('\r') &&
            whole[end + 1] == QLatin1Char('\n'))
            ++start;
    }
    return cuts;
}

// The starts of the lines of `text`, laid out from the start of a line as the editor wraps it.
std::vector<int> lineStarts(const QPlainTextEdit& editor, const QString& text) {
    const QTextDocument& document = *editor.document();
    const qreal width = editor.viewport()->width() - 2 * document.documentMargin();
    QTextLayout layout(text, document.defaultFont());
    layout.setTextOption(document.defaultTextOption());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    std::vector<int> starts;
    starts.reserve(std::size_t(layout.lineCount()));
    for (int k = 0; k < layout.lineCount(); ++k)
        starts.push_back(layout.lineAt(k).textStart());
    return starts;
}

// The text as the document shows it: a paragraph separator at each cut.
QString withDisplayBreaks(const QString& text, const std::vector<int>& cuts) {
    QString shown;
    shown.reserve(text.size() + qsizetype(cuts.size()));
    int from = 0;
    for (const int cut : cuts) {
        shown += QStringView(text).mid(from, cut - from);
        shown += QChar(QChar::ParagraphSeparator);
        from = cut;
    }
    shown += QStringView(text).mid(from);
    return shown;
}

QWidget* makeEditor(TextBox& owner, QWidget* parent, TextBox::Lines lines) {
    // Screen readers read every box through the box's own interface, from its first event on.
    installTextBoxAccessible();
    if (lines == TextBox::Lines::Multi)
        return new PlainWidget(owner, parent);
    return new LineWidget(owner, parent);
}

} // namespace

TextBox::TextBox(Container& parent, const QString& name, const Rect& rect, const QString& text,
                 Lines lines)
    : Control(parent, name, rect, makeEditor(*this, parent.childParent(), lines), Kind::Windowed),
      m_lines(lines) {
    widget()->setFocusPolicy(Qt::StrongFocus);
    if (lines == Lines::Multi)
        static_cast<PlainWidget*>(widget())->ownerBuilt = true;
    setBackColor(QColor(255, 255, 255));
    setText(text);
}

template <class Change> void TextBox::writeDocument(Change change) {
    const bool writing = m_writing;
    m_writing = true;
    change(*static_cast<PlainWidget*>(widget()));
    m_writing = writing;
}

void TextBox::setText(const QString& text) {
    if (text == m_exact.text())
        return;
    noteChange();
    m_exact.reset(text);
    forgetHistory();
    if (m_lines == Lines::Multi)
        loadDocument(text);
    else
        static_cast<QLineEdit*>(widget())->setText(text);
}

void TextBox::loadDocument(const QString& text) {
    auto& editor = *static_cast<PlainWidget*>(widget());
    const std::vector<int> cuts = displayCuts(editor, text);
    if (cuts.empty()) {
        writeDocument([&](PlainWidget&) { editor.setPlainText(text); });
        return;
    }
    const QString shown = withDisplayBreaks(text, cuts);
    writeDocument([&](PlainWidget&) { editor.setPlainText(shown); });
    addDisplayBreaks(0, cuts);
    // The parts keep their shaped text: a paint draws them without shaping them again.
    for (QTextBlock part = editor.document()->firstBlock(); part.isValid(); part = part.next())
        part.layout()->setCacheEnabled(true);
}

void TextBox::addDisplayBreaks(int index, const std::vector<int>& cuts) {
    std::vector<int> breaks;
    breaks.reserve(cuts.size());
    for (const int cut : cuts)
        breaks.push_back(m_exact.position(index + cut) + int(breaks.size()));
    m_exact.addDisplayBreaks(breaks);
}

void TextBox::append(const QString& text) {
    if (text.isEmpty())
        return;
    noteChange();
    if (m_lines == Lines::Single) {
        const QString whole = m_exact.text() + text;
        m_exact.reset(whole);
        static_cast<QLineEdit*>(widget())->setText(whole);
        return;
    }
    forgetHistory();
    const int end = m_exact.documentLength();
    m_exact.replace(end, 0, text);
    writeDocument([&](PlainWidget& editor) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(end);
        cursor.insertText(text);
        editor.setTextCursor(cursor);
    });
    keepParagraphsShort(end);
    static_cast<PlainWidget*>(widget())->ensureCursorVisible();
}

void TextBox::insertAtCaret(const QString& text) {
    const QTextCursor cursor = static_cast<PlainWidget*>(widget())->textCursor();
    replaceRange(cursor.selectionStart(), cursor.selectionEnd(), text);
}

void TextBox::replaceRange(int from, int to, const QString& text) {
    record(m_exact.index(from), m_exact.slice(from, to), text);
    writeRange(from, to, text);
}

void TextBox::writeRange(int from, int to, const QString& text) {
    if (!writeCut(from, to, text)) {
        m_exact.replace(from, to - from, text);
        writeDocument([&](PlainWidget& editor) {
            QTextCursor cursor(editor.document());
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.insertText(text);
            editor.setTextCursor(cursor);
        });
        keepParagraphsShort(from);
    }
    static_cast<PlainWidget*>(widget())->ensureCursorVisible();
    edited();
}

// The document lays a paragraph that an insertion changes out whole at once: a long text goes
// in already cut where its lines will wrap. The parts around the change are cut again with it,
// from the start of the part before (a word at the start of the changed part may move back to
// the line before) to the first part after it that still starts where a line wraps.
bool TextBox::writeCut(int from, int to, const QString& text) {
    auto& editor = *static_cast<PlainWidget*>(widget());
    QTextDocument& document = *editor.document();
    QTextBlock first = document.findBlock(from);
    QTextBlock last = document.findBlock(to);
    if (!first.isValid() || !last.isValid())
        return false;
    if (first.position() > 0 && m_exact.isDisplayBreak(first.position() - 1))
        first = first.previous();
    const int start = first.position();
    int end = last.position() + last.length() - 1;
    QString changed = m_exact.slice(start, from) + text + m_exact.slice(to, end);
    std::vector<int> cuts = displayCuts(editor, changed);
    if (cuts.empty())
        return false;
    // The parts after the change join it until one of them starts where a line of the changed
    // text wraps: from there on, the lines stand where they stood.
    int paragraph = int(changed.size());
    while (paragraph > 0 && !ExactText::isBreak(changed.at(paragraph - 1)))
        --paragraph;
    const int settled = std::max(paragraph, cuts.back());
    int anchor = settled; // a line starts there
    bool joined = false;
    while (last.next().isValid() && m_exact.isDisplayBreak(end)) {
        const QTextBlock next = last.next();
        const int nextEnd = next.position() + next.length() - 1;
        const QString nextText = m_exact.slice(end, nextEnd);
        const int at = int(changed.size()) - anchor;
        const std::vector<int> starts = lineStarts(editor, changed.mid(anchor) + nextText);
        if (starts.size() > 1 && std::binary_search(starts.begin() + 1, starts.end(), at))
            break;
        changed += nextText;
        last = next;
        end = nextEnd;
        joined = true;
        // The lines before the last two stand where the text after them leaves them.
        if (starts.size() > 2)
            anchor += starts[starts.size() - 2];
    }
    if (joined) {
        while (!cuts.empty() && cuts.back() > settled)
            cuts.pop_back();
        for (const int cut : displayCuts(editor, changed.mid(settled)))
            cuts.push_back(settled + cut);
    }
    const int index = m_exact.index(start);
    const int caret = m_exact.index(from) + int(text.size());
    const QString shown = withDisplayBreaks(changed, cuts);
    m_exact.replace(start, end - start, changed);
    addDisplayBreaks(index, cuts);
    writeDocument([&](PlainWidget&) {
        QTextCursor cursor(&document);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.insertText(shown);
        // The caret never rests before a display break: that place is the start of the next
        // line.
        int at = m_exact.position(caret);
        if (m_exact.isDisplayBreak(at))
            ++at;
        cursor.setPosition(at);
        editor.setTextCursor(cursor);
    });
    // The parts keep their shaped text: a paint draws them without shaping them again.
    const QTextBlock after = document.findBlock(start + int(shown.size())).next();
    for (QTextBlock part = document.findBlock(start); part.isValid() && part != after;
         part = part.next())
        part.layout()->setCacheEnabled(true);
    return true;
}

void TextBox::documentEdited(int position, int removed, int added) {
    if (m_writing)
        return;
    const QTextDocument* document = static_cast<PlainWidget*>(widget())->document();
    const int length = document->characterCount() - 1;
    // Now and then the document counts its own closing paragraph break in both numbers.
    if (const int beyond = position + added - length; beyond > 0) {
        added -= beyond;
        removed -= beyond;
    }
    const int before = m_exact.documentLength();
    if (position < 0 || removed < 0 || added < 0 || position + removed > before ||
        before - removed + added != length) {
        // A change that does not add up: compare the whole text.
        position = 0;
        removed = before;
        added = length;
    }
    QTextCursor span(const_cast<QTextDocument*>(document));
    span.setPosition(position);
    span.setPosition(position + added, QTextCursor::KeepAnchor);
    const QString now = span.selectedText();
    // Only the characters that really changed are written: the ones around them keep their
    // exact form (a CR LF, a lone CR, a U+2028 stays what it was).
    int front = 0;
    while (front < removed && front < added && m_exact.documentChar(position + front) == now[front])
        ++front;
    int back = 0;
    while (back < removed - front && back < added - front &&
           m_exact.documentChar(position + removed - 1 - back) == now[added - 1 - back])
        ++back;
    if (removed == front + back && added == front + back)
        return;
    const int from = position + front;
    const int to = position + removed - back;
    const int index = m_exact.index(from);
    const QString replaced = m_exact.slice(from, to);
    const QString typed = ExactText::fromTyped(now.mid(front, added - front - back));
    if (!m_exact.replace(from, to - from, typed))
        return;
    record(index, replaced, typed);
    // The document is not changed again while it reports a change: the paragraphs are looked
    // at once the key has been handled.
    m_settleAt = from;
    edited();
}

void TextBox::record(int index, const QString& removed, const QString& inserted) {
    m_redo.clear();
    // Characters typed one after the other are undone together, up to a line break.
    if (!m_undo.empty() && removed.isEmpty() && m_undo.back().removed.isEmpty()) {
        Step& last = m_undo.back();
        const bool breaks = inserted.contains(QLatin1Char('\n')) ||
                            inserted.contains(QLatin1Char('\r')) ||
                            last.inserted.endsWith(QLatin1Char('\n'));
        if (!breaks && last.index + last.inserted.size() == index) {
            last.inserted += inserted;
            return;
        }
    }
    m_undo.push_back({index, removed, inserted});
}

void TextBox::forgetHistory() {
    m_undo.clear();
    m_redo.clear();
}

void TextBox::undo() {
    if (m_undo.empty())
        return;
    const Step step = m_undo.back();
    m_undo.pop_back();
    writeRange(m_exact.position(step.index),
               m_exact.position(step.index + int(step.inserted.size())), step.removed);
    m_redo.push_back(step);
}

void TextBox::redo() {
    if (m_redo.empty())
        return;
    const Step step = m_redo.back();
    m_redo.pop_back();
    writeRange(m_exact.position(step.index),
               m_exact.position(step.index + int(step.removed.size())), step.inserted);
    m_undo.push_back(step);
}

void TextBox::caretMoved() {
    if (m_writing)
        return;
    auto& editor = *static_cast<PlainWidget*>(widget());
    QTextCursor cursor = editor.textCursor();
    // The caret never rests before a display break: that place is the start of the next line.
    if (!cursor.hasSelection() && m_exact.isDisplayBreak(cursor.position())) {
        cursor.setPosition(cursor.position() + 1);
        editor.setTextCursor(cursor);
    }
}

// A paragraph is laid out and itemized as a whole on every change and every paint; one that
// grows long is cut by display breaks into parts of about a thousand characters, each at the
// start of one of its lines, the last part a few lines long. A display break beside an edited
// paragraph may no longer stand where a line wraps: the two parts join again.
void TextBox::keepParagraphsShort(int position) {
    auto& editor = *static_cast<PlainWidget*>(widget());
    QTextDocument* document = editor.document();
    const auto remove = [&](int at) {
        m_exact.replace(at, 1, QString());
        QTextCursor cursor(document);
        cursor.setPosition(at);
        cursor.deleteChar();
    };
    writeDocument([&](PlainWidget&) {
        QTextBlock block = document->findBlock(position);
        if (!block.isValid())
            return;
        const int end = block.position() + block.length() - 1;
        if (block.next().isValid() && m_exact.isDisplayBreak(end))
            remove(end);
        if (block.position() > 0 && m_exact.isDisplayBreak(block.position() - 1)) {
            // Only an edit in the first line can move a word back to the line before.
            const QTextLayout* layout = block.layout();
            const bool firstLine = !layout || layout->lineCount() < 2 ||
                                   position - block.position() <= layout->lineAt(1).textStart();
            if (firstLine)
                remove(block.position() - 1);
        }
        block = document->findBlock(position);
        if (block.length() <= SplitAbove)
            return;
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() < 2)
            return;
        const QString text = block.text();
        std::vector<int> starts;
        int last = 0;
        for (int line = 1; line + LinesAfter < layout->lineCount(); ++line) {
            const int start = layout->lineAt(line).textStart();
            // After a U+2028 a line starts anyway: a break there would add an empty line.
            if (start - last >= Part && text.at(start - 1) != QChar::LineSeparator) {
                starts.push_back(start);
                last = start;
            }
        }
        if (starts.empty())
            return;
        const int first = block.position();
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
            cursor.setPosition(first + *it);
            cursor.insertBlock();
        }
        cursor.endEditBlock();
        std::vector<int> breaks;
        breaks.reserve(starts.size());
        for (std::size_t k = 0; k < starts.size(); ++k)
            breaks.push_back(first + starts[k] + int(k));
        m_exact.addDisplayBreaks(breaks);
        // The parts keep their shaped text: a paint draws them without shaping them again.
        for (QTextBlock part = document->findBlock(first); part.isValid(); part = part.next())
            part.layout()->setCacheEnabled(true);
    });
}

void TextBox::settleParagraphs() {
    if (m_settleAt < 0)
        return;
    const int position = std::min(m_settleAt, m_exact.documentLength());
    m_settleAt = -1;
    keepParagraphsShort(position);
    static_cast<PlainWidget*>(widget())->ensureCursorVisible();
}

void TextBox::rebuildDocument() {
    if (!m_exact.hasDisplayBreaks())
        return;
    auto& editor = *static_cast<PlainWidget*>(widget());
    const int caret = m_exact.index(editor.textCursor().position());
    const QString text = m_exact.text();
    m_exact.reset(text);
    writeDocument([&](PlainWidget&) {
        editor.setPlainText(text);
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(m_exact.position(caret));
        editor.setTextCursor(cursor);
    });
}

void TextBox::userEdited(const QString& text) {
    if (text == m_exact.text())
        return;
    m_exact.reset(text);
    edited();
}

void TextBox::edited() {
    noteActivity();
    if (onChange)
        dispatch(onChange);
}

void TextBox::setPasswordChar(const QString& passwordChar) {
    if (passwordChar == m_passwordChar)
        return;
    noteChange();
    m_passwordChar = passwordChar;
    if (m_lines == Lines::Single) {
        static_cast<QLineEdit*>(widget())->setEchoMode(
            passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        static_cast<LineWidget*>(widget())->viewChanged();
    }
}

void TextBox::setAlignment(Align align) {
    const Qt::Alignment horizontal = align == Align::Centre  ? Qt::AlignHCenter
                                     : align == Align::Right ? Qt::AlignRight
                                                             : Qt::AlignLeft;
    if (m_lines == Lines::Single) {
        static_cast<QLineEdit*>(widget())->setAlignment(horizontal | Qt::AlignTop);
        static_cast<LineWidget*>(widget())->viewChanged();
    } else {
        auto* document = static_cast<QPlainTextEdit*>(widget())->document();
        QTextOption option = document->defaultTextOption();
        option.setAlignment(horizontal);
        document->setDefaultTextOption(option);
    }
}

void TextBox::setBorder(bool border) {
    if (m_lines == Lines::Single) {
        static_cast<QLineEdit*>(widget())->setFrame(border);
        static_cast<LineWidget*>(widget())->viewChanged();
    } else {
        static_cast<QPlainTextEdit*>(widget())->setFrameShape(border ? QFrame::StyledPanel
                                                                     : QFrame::NoFrame);
    }
}

void TextBox::applyColours() {
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Base, backColor());
    palette.setColor(QPalette::Window, backColor());
    palette.setColor(QPalette::Text, foreColor());
    widget()->setPalette(palette);
    // The box covers its whole rectangle, the corners of its frame included, so that a new
    // wallpaper behind it needs no repaint of the box.
    widget()->setAutoFillBackground(true);
}

void TextBox::type(const QString& text) {
    if (m_lines == Lines::Multi) {
        static_cast<QPlainTextEdit*>(widget())->insertPlainText(text);
    } else {
        auto* line = static_cast<QLineEdit*>(widget());
        line->insert(text);
        userEdited(line->text());
    }
}

} // namespace ui
