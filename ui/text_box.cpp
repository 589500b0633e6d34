#include "ui/text_box.h"

#include "ui/activity.h"
#include "ui/clipboard.h"
#include "ui/program.h"
#include "ui/text_box_accessible.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <climits>

namespace ui {

class LineWidget : public QLineEdit {
public:
    LineWidget(TextBox& owner, QWidget* parent) : QLineEdit(parent), m_owner(owner) {
        setMaxLength(INT_MAX);
        QObject::connect(this, &QLineEdit::textEdited,
                         [this](const QString& text) { m_owner.userEdited(text); });
    }

private:
    TextBox& m_owner;
};

// The multi-line editor. Its document holds the box's text with every line break as one
// paragraph break; the box keeps the exact text, and every change of the document is mapped
// onto it.
class PlainWidget : public QPlainTextEdit {
public:
    PlainWidget(TextBox& owner, QWidget* parent) : QPlainTextEdit(parent), m_owner(owner) {
        // Tab moves the focus on, as in every text box of the system.
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QObject::connect(document(), &QTextDocument::contentsChange,
                         [this](int position, int removed, int added) {
                             m_owner.documentEdited(position, removed, added);
                         });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Every Enter, with Shift or without, breaks the line as the box writes it: CR LF.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & Qt::ShiftModifier)) {
            QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                            event->text(), event->isAutoRepeat(), ushort(event->count()));
            QPlainTextEdit::keyPressEvent(&plain);
            event->setAccepted(plain.isAccepted());
            return;
        }
        // A paste reads the clipboard as every paste of the system does: a clipboard whose
        // owner does not answer changes nothing.
        if (event == QKeySequence::Paste && !isReadOnly()) {
            const std::optional<QString> pasted = clipboard::text();
            if (pasted && !pasted->isEmpty())
                m_owner.insertAtCaret(*pasted);
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    // Pasted and dropped text is plain text, whatever else the clipboard offers, and goes in
    // exactly as it is.
    void insertFromMimeData(const QMimeData* source) override {
        if (source && source->hasText())
            m_owner.insertAtCaret(source->text());
    }
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source && source->hasText();
    }
    // What a copy, a cut or a drag takes: the exact characters of the selection.
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor cursor = textCursor();
        auto* data = new QMimeData;
        data->setText(m_owner.m_exact.slice(cursor.selectionStart(), cursor.selectionEnd()));
        return data;
    }

private:
    TextBox& m_owner;
};

namespace {

QWidget* makeEditor(TextBox& owner, QWidget* parent, TextBox::Lines lines) {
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
        installTextBoxAccessible();
    setBackColor(QColor(255, 255, 255));
    setText(text);
}

template <class Change> void TextBox::writeDocument(Change change) {
    m_writing = true;
    change(*static_cast<PlainWidget*>(widget()));
    m_writing = false;
}

void TextBox::setText(const QString& text) {
    if (text == m_exact.text())
        return;
    noteChange();
    m_exact.reset(text);
    if (m_lines == Lines::Multi)
        writeDocument([&](PlainWidget& editor) { editor.setPlainText(text); });
    else
        static_cast<QLineEdit*>(widget())->setText(text);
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
    m_exact.replace(m_exact.documentLength(), 0, text);
    writeDocument([&](PlainWidget& editor) {
        QTextCursor end(editor.document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
        editor.setTextCursor(end);
        editor.ensureCursorVisible();
    });
}

void TextBox::insertAtCaret(const QString& text) {
    const QTextCursor cursor = static_cast<PlainWidget*>(widget())->textCursor();
    replaceRange(cursor.selectionStart(), cursor.selectionEnd(), text);
}

void TextBox::replaceRange(int from, int to, const QString& text) {
    m_exact.replace(from, to - from, text);
    writeDocument([&](PlainWidget& editor) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.insertText(text);
        editor.setTextCursor(cursor);
        editor.ensureCursorVisible();
    });
    edited();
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
    m_exact.replace(position + front, removed - front - back,
                    ExactText::fromTyped(now.mid(front, added - front - back)));
    edited();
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
    if (m_lines == Lines::Single)
        static_cast<QLineEdit*>(widget())->setEchoMode(
            passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::setAlignment(Align align) {
    const Qt::Alignment horizontal = align == Align::Centre  ? Qt::AlignHCenter
                                     : align == Align::Right ? Qt::AlignRight
                                                             : Qt::AlignLeft;
    if (m_lines == Lines::Single) {
        static_cast<QLineEdit*>(widget())->setAlignment(horizontal | Qt::AlignVCenter);
    } else {
        auto* document = static_cast<QPlainTextEdit*>(widget())->document();
        QTextOption option = document->defaultTextOption();
        option.setAlignment(horizontal);
        document->setDefaultTextOption(option);
    }
}

void TextBox::setBorder(bool border) {
    if (m_lines == Lines::Single)
        static_cast<QLineEdit*>(widget())->setFrame(border);
    else
        static_cast<QPlainTextEdit*>(widget())->setFrameShape(border ? QFrame::StyledPanel
                                                                     : QFrame::NoFrame);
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
