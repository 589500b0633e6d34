#pragma once
#include "ui/control.h"
#include "ui/exact_text.h"

#include <functional>

namespace ui {

// An editable plain text, single or multi line, with no length limit. The box has one text:
// Text reads back exactly what was written or typed (every character, line breaks of every kind
// and no-break spaces included), and the clipboard and screen readers get the same characters.
// An edit by the user changes only what the user edited; Enter in a multi-line box writes CR LF.
// PasswordChar "*" shows every character as "*"; the empty PasswordChar shows the text.
class TextBox : public Control {
public:
    enum class Lines { Single, Multi };
    enum class Align { Left, Centre, Right };

    TextBox(Container& parent, const QString& name, const Rect& rect,
            const QString& text = QString(), Lines lines = Lines::Single);

    const QString& text() const { return m_exact.text(); }
    void setText(const QString& text);
    // Adds `text` at the end of the whole text, wherever the caret stands; it costs only the
    // added text. The caret goes to the end and the end comes into view.
    void append(const QString& text);
    const QString& passwordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString& passwordChar);
    void setAlignment(Align align);
    void setBorder(bool border);
    bool multiLine() const { return m_lines == Lines::Multi; }

    // Runs after the user changed the text (typing, pasting, deleting).
    std::function<void()> onChange;

    // Types text at the caret as the keyboard would (tests).
    void type(const QString& text);

protected:
    void applyColours() override;

private:
    friend class LineWidget;
    friend class PlainWidget;
    friend class TextBoxAccessible;
    void userEdited(const QString& text);
    // The multi-line editor's document changed by an edit of the user (typing, deleting, undo).
    void documentEdited(int position, int removed, int added);
    // Puts an exact text at the caret of the multi-line editor, over its selection (a paste or
    // a drop).
    void insertAtCaret(const QString& text);
    // Puts an exact text in place of the multi-line editor's characters from `from` to `to`,
    // and leaves the caret after it.
    void replaceRange(int from, int to, const QString& text);
    // Runs a change of the editor's document that the layer makes itself and has already
    // written into the exact text.
    template <class Change> void writeDocument(Change change);
    void edited();

    ExactText m_exact;
    QString m_passwordChar;
    Lines m_lines;
    bool m_writing = false;
};

} // namespace ui
