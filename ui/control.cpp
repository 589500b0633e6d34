/*
 * Holds the properties common to the controls and carries them over to their widgets. A setter
 * returns early on an equal value, otherwise it reports the change, stores it and then updates the
 * widget, often through an apply method that a subclass may override. A map from widget to
 * control, filled by the constructor and emptied by the destructor, lets owning find the control
 * behind a widget. Focus moves are handed to the screen.
 */
#include "ui/control.h"

#include "ui/activity.h"
#include "ui/palette.h"
#include "ui/screen.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace ui {
namespace {

// The platform's button face, the back colour of a control whose layout sets none.
const QColor ButtonFace{240, 240, 240};

// Allocated once and never destroyed, so a control destroyed late in the program's exit can still
// remove its entry.
QHash<const QWidget*, Control*>& owners() {
    static auto* const map = new QHash<const QWidget*, Control*>;
    return *map;
}

} // namespace

// The container keeps only a plain pointer for the order; the screen becomes the owner. The
// pointer is taken first because the move empties `control`.
void Container::adopt(std::unique_ptr<Control> control) {
    m_children.push_back(control.get());
    screen().own(std::move(control));
}

void Container::stackChildren() {
    // Qt puts the widget raised last on top: raise windowless controls from back to front, then
    // windowed ones from back to front.
    for (const Control::Kind kind : {Control::Kind::Windowless, Control::Kind::Windowed}) {
        // Walked backwards: with children A, B of one kind, B is raised first and A last, so A,
        // the earlier one, ends in front.
        for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
            Control* child = *it;
            if ((child->windowed() ? Control::Kind::Windowed : Control::Kind::Windowless) == kind &&
                child->widget())
                child->widget()->raise();
        }
    }
    for (Control* child : m_children) {
        if (auto* inner = dynamic_cast<Container*>(child))
            inner->stackChildren();
    }
}

// Takes over a widget that the subclass has just made; the destructor deletes it. The default back
// colour is only stored, and the palette stays as it is until a colour is set.
Control::Control(Container& parent, const QString& name, const Rect& rect, QWidget* widget,
                 Kind kind)
    : m_screen(parent.screen()), m_parent(parent), m_name(name), m_rect(rect), m_widget(widget),
      m_kind(kind), m_back(ButtonFace) {
    m_widget->setObjectName(name);
    owners().insert(m_widget, this);
    if (kind == Kind::Windowless)
        m_widget->setFocusPolicy(Qt::NoFocus);
    m_widget->setGeometry(m_rect.pixels());
    m_widget->setFont(makeFont(m_font));
}

Control::~Control() {
    owners().remove(m_widget);
    delete m_widget;
}

// Climbs from an inner widget, such as a part of a compound one, to the nearest registered
// ancestor. The window itself is still looked up, but nothing beyond it.
Control* Control::owning(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (Control* control = owners().value(w))
            return control;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void Control::setLeft(double twips) {
    move(twips, m_rect.top);
}
void Control::setTop(double twips) {
    move(m_rect.left, twips);
}

// Both coordinates change in one step, with one noted change and one placement of the widget.
void Control::move(double left, double top) {
    if (left == m_rect.left && top == m_rect.top)
        return;
    noteChange();
    m_rect.left = left;
    m_rect.top = top;
    applyGeometry();
}

void Control::setWidth(double twips) {
    if (twips == m_rect.width)
        return;
    noteChange();
    m_rect.width = twips;
    applyGeometry();
}

void Control::setHeight(double twips) {
    if (twips == m_rect.height)
        return;
    noteChange();
    m_rect.height = twips;
    applyGeometry();
}

void Control::applyGeometry() {
    const QRect pixels = m_rect.pixels();
    // Differing twips can give the same pixels; the property has then changed, but the widget is
    // left alone.
    if (m_widget->geometry() != pixels)
        m_widget->setGeometry(pixels);
}

void Control::setVisible(bool visible) {
    if (visible == m_visible)
        return;
    noteChange();
    // Must come before the widget is hidden: Qt moves the focus away from a widget being hidden by
    // itself, and hasFocus would then no longer find it here. setEnabled keeps the same order.
    if (!visible)
        releaseFocus();
    m_visible = visible;
    applyVisible();
}

void Control::applyVisible() {
    m_widget->setVisible(m_visible);
}

void Control::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    noteChange();
    if (!enabled)
        releaseFocus();
    m_enabled = enabled;
    m_widget->setEnabled(enabled);
}

void Control::setFont(const FontSpec& font) {
    if (font == m_font)
        return;
    noteChange();
    m_font = font;
    m_widget->setFont(makeFont(font));
}

QColor Control::foreColor() const {
    return m_fore.value_or(palette::DefaultText);
}

void Control::setBackColor(const QColor& colour) {
    if (colour == m_back)
        return;
    noteChange();
    m_back = colour;
    applyColours();
}

void Control::setForeColor(const QColor& colour) {
    // An unset m_fore equals no colour, so even writing the default text colour for the first time
    // counts as a change and makes hasForeColor true.
    if (m_fore == colour)
        return;
    noteChange();
    m_fore = colour;
    applyColours();
}

void Control::applyColours() {
    QPalette palette = m_widget->palette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, m_back);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, foreColor());
    m_widget->setPalette(palette);
    m_widget->setAutoFillBackground(true);
}

bool Control::reachable() const {
    // Visibility is judged relative to the window, so a control can be reachable while the window
    // itself is not shown yet. Both tests take in the parent widgets.
    QWidget* window = m_screen.window();
    return m_widget->isVisibleTo(window) && m_widget->isEnabled();
}

bool Control::canTakeFocus() const {
    return (m_widget->focusPolicy() & Qt::TabFocus) && reachable();
}

bool Control::hasFocus() const {
    // The window remembers its focus widget while it is inactive, so this holds even when another
    // window has the keyboard.
    const QWidget* focused = m_screen.window()->focusWidget();
    return focused && (focused == m_widget || m_widget->isAncestorOf(focused));
}

QString literalCaption(const QString& caption) {
    QString escaped = caption;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void Control::setAccessibleName(const QString& name) {
    m_widget->setAccessibleName(name);
}

void Control::takeFocus() {
    m_screen.focusByLayer(this);
}

void Control::releaseFocus() {
    if (hasFocus())
        m_screen.moveFocusPast(*this);
}

} // namespace ui
