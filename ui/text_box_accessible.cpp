/*
 * Lets assistive software read, select and edit a multi-line text box in offsets of its exact
 * text, while the caret and selection live in a QPlainTextEdit document whose positions may
 * differ. Incoming offsets are clamped and mapped by position(); document positions going out are
 * mapped back through the same ExactText. Characters are read straight from the exact text, and
 * edits funnel through replaceText into the box. Qt reaches the class through a factory, which has
 * to be installed first.
 */
#include "ui/text_box_accessible.h"

#include "ui/text_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace ui {

// A multi-line box as a screen reader sees it: an editable text whose characters and offsets
// are those of the box's exact text. The editor's document lies beneath it; positions are
// mapped between the two.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    TextBoxAccessible(TextBox& box, QPlainTextEdit& editor)
        : QAccessibleWidget(&editor, QAccessible::EditableText), m_box(box), m_editor(editor) {}

    // Qt uses the returned pointer as the interface it asked for. The base classes sit at
    // different addresses within the object, so the cast to the right base must come before the
    // conversion to void*.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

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
        // A separate cursor on the same document, so that measuring leaves the user's caret alone.
        QTextCursor cursor(m_editor.document());
        cursor.setPosition(position(offset));
        QRect rect = m_editor.cursorRect(cursor);
        // cursorRect answers in viewport coordinates, but accessibility clients work in screen
        // coordinates.
        rect.moveTopLeft(m_editor.viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = m_editor.viewport()->mapFromGlobal(point);
        return map().index(m_editor.cursorForPosition(local).position());
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // This leaves the caret at endIndex, which is the place that ensureCursorVisible then
        // brings into view.
        setSelection(0, startIndex, endIndex);
        m_editor.ensureCursorVisible();
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // Editing through a screen reader goes into the exact text like any other edit.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // deleteText and insertText end up here too, so this one check covers all three.
        if (m_editor.isReadOnly())
            return;
        const int from = position(startOffset);
        // An end before the start is raised to the start, so such a range inserts without removing
        // anything.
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

QAccessibleInterface* textBoxInterface(const QString&, QObject* object) {
    auto* editor = qobject_cast<QPlainTextEdit*>(object);
    if (!editor)
        return nullptr;
    auto* box = dynamic_cast<TextBox*>(Control::owning(editor));
    // Null leaves the object to Qt's other factories. The widget must be the box's own editor, not
    // merely one that lies inside the box.
    if (!box || box->widget() != editor || !box->multiLine())
        return nullptr;
    // Qt takes ownership of the new interface.
    return new TextBoxAccessible(*box, *editor);
}

} // namespace

void installTextBoxAccessible() {
    // The initialiser of a static local runs once, so the factory is not registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(textBoxInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
