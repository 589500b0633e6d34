#include "ui/text_box.h"

#include "ui/activity.h"
#include "ui/program.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <climits>

namespace ui {
namespace {

// The whole text of a document, exactly: toPlainText() would turn no-break spaces into blanks.
QString exactText(const QTextDocument* document) {
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    if (text.endsWith(QChar(QChar::Null)))
        text.chop(1);
    return text;
}

} // namespace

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

class PlainWidget : public QPlainTextEdit {
public:
    PlainWidget(TextBox& owner, QWidget* parent) : QPlainTextEdit(parent), m_owner(owner) {
        // Tab moves the focus on, as in every text box of the system.
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // No layout gives a text box scroll bars: the text wraps at the box's full width.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(this, &QPlainTextEdit::textChanged, [this] {
            if (!m_settingText)
                m_owner.userEdited(exactText(document()));
        });
    }
    void setExact(const QString& text) {
        m_settingText = true;
        setPlainText(text);
        m_settingText = false;
    }

protected:
    // Pasted and dropped text is plain text, whatever else the clipboard offers.
    void insertFromMimeData(const QMimeData* source) override {
        if (source && source->hasText())
            insertPlainText(source->text());
    }
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source && source->hasText();
    }

private:
    TextBox& m_owner;
    bool m_settingText = false;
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
    setBackColor(QColor(255, 255, 255));
    setText(text);
}

void TextBox::setText(const QString& text) {
    if (text == m_text)
        return;
    noteChange();
    m_text = text;
    if (m_lines == Lines::Multi) {
        static_cast<PlainWidget*>(widget())->setExact(m_text);
    } else {
        auto* line = static_cast<QLineEdit*>(widget());
        line->setText(m_text);
    }
}

void TextBox::userEdited(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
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
