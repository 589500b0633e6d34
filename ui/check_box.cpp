#include "ui/check_box.h"

#include "ui/activity.h"
#include "ui/program.h"
#include "ui/style.h"

#include <QCheckBox>
#include <QStylePainter>

namespace ui {

namespace {

// The whole rectangle of the check box takes the click, not only its mark and caption.
class CheckWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent*) override {
        fillMarkedBackground(*this, palette().color(QPalette::Window));
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_CheckBox, markedOption(*this, false));
    }
};

} // namespace

CheckBox::CheckBox(Container& parent, const QString& name, const Rect& rect, const QString& caption,
                   int value)
    : Control(parent, name, rect, new CheckWidget(parent.childParent()), Kind::Windowed),
      m_caption(caption) {
    auto* box = static_cast<QCheckBox*>(widget());
    box->setText(literalCaption(caption));
    box->setFocusPolicy(Qt::StrongFocus);
    setValue(value);
    // Every change that the program did not make itself is the user's: a click, Space, and a
    // screen reader's Toggle, which changes the box without a click.
    QObject::connect(box, &QCheckBox::toggled, [this](bool ticked) { userToggled(ticked); });
}

void CheckBox::setValue(int value) {
    if (value != m_value)
        noteChange();
    m_value = value;
    auto* box = static_cast<QCheckBox*>(widget());
    // A value other than 0 or 1, say 2, shows as the partial mark, while m_value keeps the number
    // as written.
    const Qt::CheckState state = value == 1   ? Qt::Checked
                                 : value == 0 ? Qt::Unchecked
                                              : Qt::PartiallyChecked;
    if (box->checkState() != state) {
        const QSignalBlocker quiet(box);
        box->setCheckState(state);
    }
}

// The box paints its own back colour (see fillMarkedBackground), so Qt fills nothing first.
void CheckBox::applyColours() {
    Control::applyColours();
    widget()->setAutoFillBackground(false);
}

void CheckBox::userToggled(bool ticked) {
    noteActivity();
    // Stored before the dispatch, so that the handler already reads the new value.
    m_value = ticked ? 1 : 0;
    if (onClick)
        dispatch(onClick);
}

QRect CheckBox::captionInk() const {
    return markedCaptionInk(*static_cast<const QAbstractButton*>(widget()), false);
}

// Goes through Qt's own click, so the clicked signal leads to userToggled just as a mouse click
// does.
void CheckBox::click() {
    if (reachable())
        static_cast<QCheckBox*>(widget())->click();
}

} // namespace ui
