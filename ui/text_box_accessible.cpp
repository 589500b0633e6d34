#include "ui/text_box_accessible.h"

#include "ui/text_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace ui {

// What both kinds of box give a screen reader alike: an editable text on the box's widget, whose
// characters carry no attributes and whose inserts and deletes are replacements.
class EditableBoxAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit EditableBoxAccessible(QWidget& widget)
        : QAccessibleWidget(&widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
};

// A multi-line box as a screen reader sees it: an editable text whose characters and offsets
// are those of the box's exact text. The editor's document lies beneath it; positions are
// mapped between the two.
class TextBoxAccessible : public EditableBoxAccessible {
public:
    TextBoxAccessible(TextBox& box, QPlainTextEdit& editor)
        : EditableBoxAccessible(editor), m_box(box), m_editor(editor) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !m_editor.isReadOnly();
        state.readOnly = m_editor.isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return exact();
        return QAccessibleWidget::text(kind);
    }

    // The box is one object: its viewport (which takes the focus with it) and its scroll bars
    // are not shown to a screen reader, so a focused box is reported once.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Selection and caret, as offsets in the exact text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // selectionStart is the lower position whichever way the selection was made, so the caret
        // may be at either reported offset.
        const QTextCursor cursor = m_editor.textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = map().index(cursor.selectionStart());
        *endOffset = map().index(cursor.selectionEnd());
    }
    int selectionCount() const override { return m_editor.textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = m_editor.textCursor();
        // textCursor() returns a copy, so the change shows only once it is set back. The caret
        // stays where it was.
        cursor.clearSelection();
        m_editor.setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = m_editor.textCursor();
        // The first call places the anchor and the second moves the caret, so a start above the
        // end selects backwards.
        cursor.setPosition(position(startOffset));
        cursor.setPosition(position(endOffset), QTextCursor::KeepAnchor);
        m_editor.setTextCursor(cursor);
    }
    int cursorPosition() const override { return map().index(m_editor.textCursor().position()); }
    void setCursorPosition(int offset) override {
        QTextCursor cursor = m_editor.textCursor();
        cursor.setPosition(position(offset));
        m_editor.setTextCursor(cursor);
    }

    // The text itself.
    QString text(int startOffset, int endOffset) const override {
        const QString& whole = exact();
        // A negative end means the end of the text, and an end before the start gives an empty
        // string: in "hello", (2, -1) gives "llo" and (4, 2) gives nothing.
        const int start = qBound(0, startOffset, int(whole.size()));
        const int end =
            endOffset < 0 ? int(whole.size()) : qBound(start, endOffset, int(whole.size()));
        return whole.mid(start, end - start);
    }
    int characterCount() const override { return int(exact().size()); }

    QRect characterRect(int offset) const override {
        QTextCursor cursor(m_editor.document());
        cursor.setPosition(position(offset));
        QRect rect = m_editor.cursorRect(cursor);
        rect.moveTopLeft(m_editor.viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = m_editor.viewport()->mapFromGlobal(point);
        return map().index(m_editor.cursorForPosition(local).position());
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
        m_editor.ensureCursorVisible();
    }

    // Editing through a screen reader goes into the exact text like any other edit.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (m_editor.isReadOnly())
            return;
        const int from = position(startOffset);
        m_box.replaceRange(from, qMax(from, position(endOffset)), text);
    }

private:
    const ExactText& map() const { return m_box.m_exact; }
    const QString& exact() const { return m_box.text(); }
    int position(int offset) const {
        // With 5 characters, 9 becomes 5, the place after the last one, and -3 becomes 0.
        return map().position(qBound(0, offset, int(exact().size())));
    }

    TextBox& m_box;
    QPlainTextEdit& m_editor;
};

namespace {

// Whether a single-line box's text is kept from screen readers: while a mask is set, and in a
// code box whenever the text differs from its placeholder (so from the first digit on, before
// the mask follows it).
bool secret(const TextBox& box, const QString& text) {
    return !box.passwordChar().isEmpty() ||
           (!box.codePlaceholder().isEmpty() && text != box.codePlaceholder());
}

// What a screen reader may learn of `part`, a piece of the whole text `whole` of a box: the
// piece itself where the box shows `whole` openly, otherwise one "*" for each character.
QString readable(const TextBox& box, const QString& part, const QString& whole) {
    return secret(box, whole) ? QString(part.size(), QLatin1Char('*')) : part;
}

} // namespace

// A single-line box as a screen reader sees it: an editable text, which a secret box gives as
// "*" for each character, with the role of a password text. Caret, selection and edits are
// offsets in the text as it stands.
class LineBoxAccessible : public EditableBoxAccessible {
public:
    explicit LineBoxAccessible(QLineEdit& editor)
        : EditableBoxAccessible(editor), m_editor(editor) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !m_editor.isReadOnly();
        state.readOnly = m_editor.isReadOnly();
        state.selectableText = true;
        // A code box is a password text also while it shows its placeholder: a screen reader
        // then echoes no key typed into it, the first one included.
        const TextBox* box = owner();
        state.passwordEdit = isSecret() || (box && !box->codePlaceholder().isEmpty());
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !m_editor.hasSelectedText())
            return;
        *startOffset = m_editor.selectionStart();
        *endOffset = m_editor.selectionEnd();
    }
    int selectionCount() const override { return m_editor.hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            m_editor.deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const int start = bound(startOffset);
        m_editor.setSelection(start, bound(endOffset) - start);
    }
    int cursorPosition() const override { return m_editor.cursorPosition(); }
    void setCursorPosition(int offset) override { m_editor.setCursorPosition(bound(offset)); }

    QString text(int startOffset, int endOffset) const override {
        const QString whole = shown();
        const int start = qBound(0, startOffset, int(whole.size()));
        const int end =
            endOffset < 0 ? int(whole.size()) : qBound(start, endOffset, int(whole.size()));
        return whole.mid(start, end - start);
    }
    int characterCount() const override { return int(m_editor.text().size()); }

    // The caret's rectangle, moved along the line by the width of the shown characters between.
    QRect characterRect(int offset) const override {
        const QString displayed = m_editor.displayText();
        const int at = bound(offset);
        const QFontMetrics metrics(m_editor.font());
        QRect rect = m_editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caret = m_editor.cursorPosition();
        rect.translate(metrics.horizontalAdvance(displayed.left(at)) -
                           metrics.horizontalAdvance(displayed.left(caret)),
                       0);
        rect.setWidth(at < displayed.size() ? metrics.horizontalAdvance(displayed.at(at)) : 1);
        rect.moveTopLeft(m_editor.mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint& point) const override {
        return m_editor.cursorPositionAt(m_editor.mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
    }

    // Editing through a screen reader is an edit of the user, as typing is.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (m_editor.isReadOnly())
            return;
        const int start = bound(startOffset);
        m_editor.setSelection(start, qMax(start, bound(endOffset)) - start);
        m_editor.insert(text);
        if (TextBox* box = owner())
            box->userEdited(m_editor.text());
    }

private:
    TextBox* owner() const { return dynamic_cast<TextBox*>(Control::owning(&m_editor)); }
    // A line editor outside a box keeps a masked text to itself.
    bool isSecret() const {
        const TextBox* box = owner();
        return box ? secret(*box, m_editor.text()) : m_editor.echoMode() != QLineEdit::Normal;
    }
    QString shown() const {
        const QString whole = m_editor.text();
        return isSecret() ? QString(whole.size(), QLatin1Char('*')) : whole;
    }
    int bound(int offset) const { return qBound(0, offset, int(m_editor.text().size())); }

    QLineEdit& m_editor;
};

namespace {

QAccessible::UpdateHandler forwardedTo = nullptr;
void filterEvent(QAccessibleEvent* event);

void forward(QAccessibleEvent* event) {
    if (forwardedTo) {
        forwardedTo(event);
        return;
    }
    // The platform's screen-reader bridge takes the event while no filter stands before it.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterEvent);
}

// The single-line box whose editor sent an event, where it may keep its text from screen readers.
const TextBox* guardedBox(QObject* object) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor)
        return nullptr;
    auto* box = dynamic_cast<TextBox*>(Control::owning(editor));
    if (!box || box->widget() != editor || box->multiLine())
        return nullptr;
    if (box->passwordChar().isEmpty() && box->codePlaceholder().isEmpty())
        return nullptr;
    return box;
}

// The editor of a single-line box announces every change with the characters it added and
// removed, also in a masked box: in a box that keeps its text from screen readers the same
// change is announced with a "*" for each character. Offsets and lengths stay as they were.
void filterEvent(QAccessibleEvent* event) {
    const TextBox* box = guardedBox(event->object());
    if (!box) {
        forward(event);
        return;
    }
    QObject* editor = event->object();
    const QString now = static_cast<QLineEdit*>(editor)->text();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* change = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent told(editor, change->changePosition(),
                                        readable(*box, change->textInserted(), now));
        told.setCursorPosition(change->cursorPosition());
        forward(&told);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto* change = static_cast<QAccessibleTextRemoveEvent*>(event);
        QString before = now;
        before.insert(change->changePosition(), change->textRemoved());
        QAccessibleTextRemoveEvent told(editor, change->changePosition(),
                                        readable(*box, change->textRemoved(), before));
        told.setCursorPosition(change->cursorPosition());
        forward(&told);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto* change = static_cast<QAccessibleTextUpdateEvent*>(event);
        QString before = now;
        before.replace(change->changePosition(), change->textInserted().size(),
                       change->textRemoved());
        QAccessibleTextUpdateEvent told(editor, change->changePosition(),
                                        readable(*box, change->textRemoved(), before),
                                        readable(*box, change->textInserted(), now));
        told.setCursorPosition(change->cursorPosition());
        forward(&told);
        return;
    }
    case QAccessible::ValueChanged: {
        QAccessibleValueChangeEvent told(editor, readable(*box, now, now));
        forward(&told);
        return;
    }
    default:
        forward(event);
        return;
    }
}

} // namespace

namespace {

// A line editor is asked for its interface already while it is being made, before it belongs
// to its box: every line editor gets the box's interface, which finds its box when asked.
QAccessibleInterface* textBoxInterface(const QString&, QObject* object) {
    if (auto* editor = qobject_cast<QLineEdit*>(object))
        return new LineBoxAccessible(*editor);
    auto* editor = qobject_cast<QPlainTextEdit*>(object);
    auto* box = editor ? dynamic_cast<TextBox*>(Control::owning(editor)) : nullptr;
    if (!box || box->widget() != editor || !box->multiLine())
        return nullptr;
    return new TextBoxAccessible(*box, *editor);
}

} // namespace

void installTextBoxAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(textBoxInterface);
        forwardedTo = QAccessible::installUpdateHandler(filterEvent);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
