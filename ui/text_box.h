#pragma once
#include "ui/control.h"

#include <functional>

namespace ui {

// An editable plain text, single or multi line, with no length limit. Text reads back exactly
// what was written or typed (every character, no-break spaces included). PasswordChar "*" shows
// every character as "*"; the empty PasswordChar shows the text.
class TextBox : public Control {
public:
    enum class Lines { Single, Multi };
    enum class Align { Left, Centre, Right };

    TextBox(Container& parent, const QString& name, const Rect& rect,
            const QString& text = QString(), Lines lines = Lines::Single);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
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
    void userEdited(const QString& text);

    QString m_text;
    QString m_passwordChar;
    Lines m_lines;
};

} // namespace ui
