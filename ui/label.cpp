#include "ui/label.h"

#include "ui/activity.h"
#include "ui/caption.h"
#include "ui/program.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {

// A label's text in its rectangle, from the top, broken at blanks where it holds two lines or
// more.
CaptionLayout layCaption(const QLabel& label, const QString& text) {
    return CaptionLayout(label.font(), label.contentsRect(),
                         int(label.alignment()) | Qt::TextWordWrap, text);
}

} // namespace

class LabelWidget : public QLabel {
public:
    LabelWidget(Label& owner, QWidget* parent) : QLabel(parent), m_owner(owner) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setMargin(0);
        setIndent(0);
        setFocusPolicy(Qt::NoFocus);
    }

    Label& owner() const { return m_owner; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawCaption(painter, layCaption(*this, text()), palette().color(foregroundRole()), true);
    }

    // Every physical click counts once, also in quick succession: the second press of a double
    // click arrives as a double-click event.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            m_pressed = true;
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton || !m_pressed)
            return;
        m_pressed = false;
        if (rect().contains(event->position().toPoint()) && m_owner.onClick)
            dispatch(m_owner.onClick);
    }

private:
    Label& m_owner;
    bool m_pressed = false;
};

namespace {

// What screen readers see of a label: its shown text, and, where the label reacts to a click, a
// "Press" action that runs exactly the click. A keyboard user reaches such a label this way,
// although the label never takes the focus. A result label is a notification: screen readers
// speak a notification that comes into view, which a new result does (see Label::setCaption).
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QWidget* widget, Label& owner)
        : QAccessibleWidget(widget, QAccessible::StaticText), m_owner(owner) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::Role role() const override {
        return m_owner.spokenResult() ? QAccessible::Notification : QAccessible::StaticText;
    }
    QStringList actionNames() const override {
        if (m_owner.onClick && m_owner.reachable())
            return {pressAction()};
        return {};
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            m_owner.click();
    }

private:
    Label& m_owner;
};

QAccessibleInterface* labelAccessible(const QString&, QObject* object) {
    if (auto* widget = dynamic_cast<LabelWidget*>(object))
        return new LabelAccessible(widget, widget->owner());
    return nullptr;
}

} // namespace

Label::Label(Container& parent, const QString& name, const Rect& rect, const QString& caption)
    : Control(parent, name, rect, new LabelWidget(*this, parent.childParent()), Kind::Windowless),
      m_caption(caption) {
    static const bool accessible = (QAccessible::installFactory(&labelAccessible), true);
    Q_UNUSED(accessible);
    setAlignment(Align::Left);
    applyColours();
    pushText();
}

void Label::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    noteChange();
    m_caption = caption;
    pushText();
    // A new result comes into view as a notification does, so that a screen reader speaks it
    // once; the focus stays where it is. A result written while its screen is hidden (a reset
    // on the way out) is not spoken.
    if (m_spokenResult && widget()->isVisible() && !caption.isEmpty()) {
        QAccessibleEvent shown(widget(), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

// A hidden label exposes nothing, not even to screen readers: its text reaches the widget only
// while it is shown.
void Label::pushText() {
    auto* label = static_cast<QLabel*>(widget());
    const QString shown = visible() ? m_caption : QString();
    if (label->text() != shown)
        label->setText(shown);
}

void Label::applyVisible() {
    pushText();
    Control::applyVisible();
}

void Label::setAlignment(Align align) {
    m_align = align;
    const Qt::Alignment horizontal = align == Align::Centre  ? Qt::AlignHCenter
                                     : align == Align::Right ? Qt::AlignRight
                                                             : Qt::AlignLeft;
    static_cast<QLabel*>(widget())->setAlignment(horizontal | Qt::AlignTop);
}

void Label::setOpaque(bool opaque) {
    if (opaque == m_opaque)
        return;
    noteChange();
    m_opaque = opaque;
    applyColours();
}

void Label::applyColours() {
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::Window, backColor());
    palette.setColor(QPalette::WindowText, foreColor());
    widget()->setPalette(palette);
    widget()->setAutoFillBackground(m_opaque);
}

QRect Label::captionInk() const {
    return layCaption(*static_cast<const QLabel*>(widget()), m_caption).ink();
}

void Label::click() {
    if (reachable() && onClick)
        dispatch(onClick);
}

} // namespace ui
