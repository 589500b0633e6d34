#include "ui/option_button.h"

#include "ui/activity.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/style.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStylePainter>
#include <algorithm>

namespace ui {

// The widget keeps no exclusivity of its own (an auto-exclusive QRadioButton ignores being
// cleared while it is the checked one): the group lives in OptionButton.
class OptionWidget : public QRadioButton {
public:
    OptionWidget(OptionButton& owner, QWidget* parent) : QRadioButton(parent), m_owner(owner) {
        setAutoExclusive(false);
        setFocusPolicy(Qt::StrongFocus);
    }

    OptionButton& owner() const { return m_owner; }

protected:
    // The whole rectangle of the option takes the click, not only its mark and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent*) override {
        fillMarkedBackground(*this, palette().color(QPalette::Window));
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_RadioButton, markedOption(*this, true));
    }
    // A click on the selected option leaves it selected.
    void nextCheckState() override {}
    void focusInEvent(QFocusEvent* event) override {
        QRadioButton::focusInEvent(event);
        const bool byUser =
            event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        if (byUser && !layerMovesFocus() && !m_owner.value())
            dispatch([this] { m_owner.userSelect(); });
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Down ||
            key == Qt::Key_Right) {
            moveInGroup(key == Qt::Key_Down || key == Qt::Key_Right ? 1 : -1);
            event->accept();
            return;
        }
        QRadioButton::keyPressEvent(event);
    }

private:
    // The arrow keys move the focus to the next option of the group in tab order, going round,
    // and FocusSelect selects the option they reach.
    void moveInGroup(int step) {
        const std::vector<OptionButton*> group = m_owner.tabGroup();
        const auto at = std::find(group.begin(), group.end(), &m_owner);
        if (at == group.end())
            return;
        const std::size_t count = group.size();
        std::size_t index = static_cast<std::size_t>(at - group.begin());
        for (std::size_t tries = 1; tries < count; ++tries) {
            index = (index + count + static_cast<std::size_t>(step)) % count;
            if (group[index]->canTakeFocus()) {
                group[index]->widget()->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    OptionButton& m_owner;
};

namespace {

// What screen readers see of an option button: a radio button with its caption and its selected
// state (Qt's own button interface calls a checkable button without exclusivity a check box),
// whose one action selects it as a click does.
class OptionAccessible : public QAccessibleWidget {
public:
    OptionAccessible(QWidget* widget, OptionButton& owner)
        : QAccessibleWidget(widget, QAccessible::RadioButton), m_owner(owner) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return m_owner.caption();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = m_owner.value();
        return state;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (m_owner.reachable())
            names << toggleAction();
        return names << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction())
            m_owner.click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OptionButton& m_owner;
};

QAccessibleInterface* optionAccessible(const QString&, QObject* object) {
    if (auto* widget = dynamic_cast<OptionWidget*>(object))
        return new OptionAccessible(widget, widget->owner());
    return nullptr;
}

} // namespace

OptionButton::OptionButton(Container& parent, const QString& name, const Rect& rect,
                           const QString& caption, bool value)
    : Control(parent, name, rect, new OptionWidget(*this, parent.childParent()), Kind::Windowed),
      m_caption(caption), m_value(value) {
    static const bool accessible = (QAccessible::installFactory(&optionAccessible), true);
    Q_UNUSED(accessible);
    auto* radio = static_cast<QRadioButton*>(widget());
    radio->setText(literalCaption(caption));
    radio->setChecked(value);
    QObject::connect(radio, &QRadioButton::clicked, [this] { dispatch([this] { userSelect(); }); });
}

void OptionButton::show(bool value) {
    if (value != m_value)
        noteChange();
    m_value = value;
    auto* radio = static_cast<QRadioButton*>(widget());
    if (radio->isChecked() != value) {
        const QSignalBlocker quiet(radio);
        radio->setChecked(value);
    }
}

void OptionButton::select() {
    for (Control* sibling : parent().children()) {
        if (auto* other = dynamic_cast<OptionButton*>(sibling); other && other != this)
            other->show(false);
    }
    show(true);
}

void OptionButton::setValue(bool value) {
    if (value == m_value)
        return;
    if (!value) {
        show(false);
        return;
    }
    select();
    if (onClick)
        onClick();
}

void OptionButton::userSelect() {
    setValue(true);
}

// The option paints its own back colour (see fillMarkedBackground), so Qt fills nothing first.
void OptionButton::applyColours() {
    Control::applyColours();
    widget()->setAutoFillBackground(false);
}

void OptionButton::focusSelectOnFirstShowing() {
    if (!m_value)
        setValue(true);
}

std::vector<OptionButton*> OptionButton::tabGroup() const {
    std::vector<OptionButton*> group;
    for (Control* control : screen().tabOrder()) {
        if (auto* option = dynamic_cast<OptionButton*>(control); option && sameGroup(*option))
            group.push_back(option);
    }
    return group;
}

OptionButton* OptionButton::tabStop() const {
    for (Control* sibling : parent().children()) {
        if (auto* option = dynamic_cast<OptionButton*>(sibling); option && option->value())
            return option->canTakeFocus() ? option : nullptr;
    }
    for (OptionButton* option : tabGroup()) {
        if (option->canTakeFocus())
            return option;
    }
    return nullptr;
}

QRect OptionButton::captionInk() const {
    return markedCaptionInk(*static_cast<const QAbstractButton*>(widget()), true);
}

void OptionButton::click() {
    if (reachable())
        static_cast<QRadioButton*>(widget())->click();
}

} // namespace ui
