/*
 * Passes short texts to assistive technology through Qt's accessibility layer. announce() stores
 * the text in a one-pixel widget, one per window, and raises events on it; a client that then asks
 * for the widget's name gets the stored text from the interface the factory makes.
 */
#include "ui/announcer.h"

#include "ui/control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ui {

namespace {

// One in each window that announces something: a pixel beneath every control, which takes no
// click and no focus and draws nothing.
class AnnouncerWidget : public QWidget {
public:
    explicit AnnouncerWidget(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        lower();
        // A child added to a window already on screen stays hidden until it is shown explicitly.
        show();
    }
    QString said;
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(AnnouncerWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<AnnouncerWidget*>(widget())->said;
        return QAccessibleWidget::text(kind);
    }
};

// Null for any other object lets Qt go on to its other factories.
QAccessibleInterface* announcerAccessible(const QString&, QObject* object) {
    if (auto* widget = dynamic_cast<AnnouncerWidget*>(object))
        return new AnnouncerAccessible(widget);
    return nullptr;
}

AnnouncerWidget& announcerOf(QWidget* window) {
    for (QObject* child : window->children()) {
        if (auto* announcer = dynamic_cast<AnnouncerWidget*>(child))
            return *announcer;
    }
    // The window, as parent, owns and deletes it.
    return *new AnnouncerWidget(window);
}

} // namespace

void announce(const Control& near, const QString& text) {
    // The static's initialiser runs once, so repeated calls don't install the factory again.
    static const bool accessible = (QAccessible::installFactory(&announcerAccessible), true);
    Q_UNUSED(accessible);
    if (!near.widget()->isVisible() || text.isEmpty())
        return;
    AnnouncerWidget& announcer = announcerOf(near.widget()->window());
    // Set before the events, as a listener may read the name while handling them.
    announcer.said = text;
    QAccessibleEvent named(&announcer, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(&announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace ui
