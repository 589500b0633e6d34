#pragma once
#include "ui/control.h"
#include "ui/exact_text.h"

#include <functional>
#include <vector>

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
    // A code box: one that shows `placeholder` until a code is typed and masks every other
    // text. Screen readers learn nothing of its text but its length whenever the text differs
    // from the placeholder or a mask is set, from the first character on, before the mask
    // follows.
    void setCodePlaceholder(const QString& placeholder) { m_codePlaceholder = placeholder; }
    const QString& codePlaceholder() const { return m_codePlaceholder; }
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
    friend class LineBoxAccessible;
    void userEdited(const QString& text);
    // The multi-line editor's document changed by an edit of the user (typing, deleting, undo).
    void documentEdited(int position, int removed, int added);
    // Puts an exact text at the caret of the multi-line editor, over its selection (a paste or
    // a drop).
    void insertAtCaret(const QString& text);
    // Puts an exact text in place of the multi-line editor's characters from `from` to `to`,
    // and leaves the caret after it; an edit of the user, which Ctrl+Z undoes.
    void replaceRange(int from, int to, const QString& text);
    void writeRange(int from, int to, const QString& text);
    // writeRange for a change that leaves a paragraph long enough to cut for display: the
    // change goes into the document already cut. False (and nothing done) for a change that
    // needs no cut.
    bool writeCut(int from, int to, const QString& text);
    // The history of the user's edits, in exact text: Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) walk
    // it; a write by the program (setText, append) starts it again.
    void record(int index, const QString& removed, const QString& inserted);
    void forgetHistory();
    void undo();
    void redo();
    void caretMoved();
    void keepParagraphsShort(int position);
    // Gives the multi-line editor the exact text as its whole document, with its long
    // paragraphs already cut for display, so that no first edit lays one out whole.
    void loadDocument(const QString& text);
    // Notes the display breaks that the document got at `cuts`, indices in a text that the
    // document holds from the exact text's `index` on.
    void addDisplayBreaks(int index, const std::vector<int>& cuts);
    // Runs keepParagraphsShort for an edit the user made with a key.
    void settleParagraphs();
    // The document again from the exact text, without display breaks (the box's width or
    // font changed, so its lines wrap elsewhere).
    void rebuildDocument();
    // Runs a change of the editor's document that the layer makes itself and has already
    // written into the exact text.
    template <class Change> void writeDocument(Change change);
    void edited();

    struct Step {
        int index; // in the exact text
        QString removed;
        QString inserted;
    };
    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    ExactText m_exact;
    QString m_passwordChar;
    QString m_codePlaceholder;
    Lines m_lines;
    bool m_writing = false;
    int m_settleAt = -1;
};

} // namespace ui
