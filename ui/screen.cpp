#include "ui/screen.h"

#include "ui/activity.h"
#include "ui/option_button.h"
#include "ui/palette.h"
#include "ui/program.h"
#include "ui/x11_window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {
namespace {

// The top-level window of a screen: black, and never closed by the window system: its close
// request goes to the screen, which ignores it unless it has a reaction of its own.
class ScreenWindow : public QWidget {
public:
    ScreenWindow(Screen& screen, Qt::WindowFlags flags)
        : QWidget(nullptr, flags), m_screen(screen) {
        QPalette black = palette();
        black.setColor(QPalette::Window, palette::Black);
        setPalette(black);
        setAutoFillBackground(true);
    }

    // Hidden, the window gives back its platform window and its full-screen pixel buffer;
    // the next showing makes new ones.
    void release() { destroy(true, true); }

protected:
    // The window stays; the screen's own reaction runs once the request's event is over, since
    // a reaction that hides the screen gives back the very platform window that sends it.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        QMetaObject::invokeMethod(
            this, [this] { dispatch([this] { m_screen.windowCloseRequested(); }); },
            Qt::QueuedConnection);
    }

    // Tab and Shift+Tab (also an arrow key that a button passes on) follow the screen's own
    // tab order, where an option group is one stop.
    bool focusNextPrevChild(bool next) override { return m_screen.tab(next); }

private:
    Screen& m_screen;
};

// Screen readers see a screen as a window named by its caption.
QAccessibleInterface* screenAccessible(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<ScreenWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

// Every screen is a normal top-level window with no owner (a utility window would get an owner
// and no full-screen state from a window manager); the borderless kinds have no frame.
Qt::WindowFlags flagsFor(WindowKind kind) {
    switch (kind) {
    case WindowKind::FullScreen:
    case WindowKind::Fixed:
        return Qt::Window | Qt::FramelessWindowHint;
    case WindowKind::Ordinary:
        break;
    }
    return Qt::Window;
}

// Set while the layer itself moves the focus, so that no option button selects itself.
int g_layerFocusMoves = 0;

struct LayerFocusMove {
    LayerFocusMove() { ++g_layerFocusMoves; }
    ~LayerFocusMove() { --g_layerFocusMoves; }
};

} // namespace

bool layerMovesFocus() {
    return g_layerFocusMoves > 0;
}

Screen::Screen(const QString& name, const QString& caption, WindowKind kind, const Rect& designArea)
    : m_name(name), m_kind(kind), m_designArea(designArea),
      m_window(std::make_unique<ScreenWindow>(*this, flagsFor(kind))) {
    static const bool accessible = (QAccessible::installFactory(&screenAccessible), true);
    Q_UNUSED(accessible);
    m_window->setObjectName(name);
    m_window->setWindowTitle(caption);
}

QString Screen::caption() const {
    return m_window->windowTitle();
}

Screen::~Screen() {
    m_lastFocus = nullptr;
    m_tabOrder.clear();
    // Controls go before their window (the window would delete their widgets otherwise).
    for (auto it = m_owned.rbegin(); it != m_owned.rend(); ++it)
        it->reset();
}

QWidget* Screen::window() const {
    return m_window.get();
}

void Screen::own(std::unique_ptr<Control> control) {
    m_owned.push_back(std::move(control));
}

Timer& Screen::addTimer(const QString& name, int intervalMs, bool enabled) {
    m_timers.push_back(std::make_unique<Timer>(name, intervalMs, enabled));
    return *m_timers.back();
}

std::vector<Timer*> Screen::timers() const {
    std::vector<Timer*> timers;
    for (const auto& timer : m_timers)
        timers.push_back(timer.get());
    return timers;
}

Control* Screen::control(const QString& name) const {
    for (const auto& control : m_owned) {
        if (control && control->name() == name)
            return control.get();
    }
    return nullptr;
}

void Screen::setTabOrder(const std::vector<Control*>& order) {
    m_tabOrder = order;
    for (const auto& control : m_owned) {
        if (control->windowed() &&
            std::find(m_tabOrder.begin(), m_tabOrder.end(), control.get()) == m_tabOrder.end())
            control->widget()->setFocusPolicy(Qt::ClickFocus);
    }
    // Tab itself follows the list (see tab()); Qt's own focus moves, such as the one when a window
    // turns active without a focused control, follow Qt's chain. Qt ignores a link to a widget
    // that never takes the focus (a frame holds a place in the order but not the focus): chain
    // the controls that can take it.
    QWidget* previous = nullptr;
    for (const Control* control : m_tabOrder) {
        QWidget* widget = control->widget();
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void Screen::finishCreation() {
    stackChildren();
    placeWindow();
    for (const auto& timer : m_timers)
        timer->start();
}

void Screen::placeWindow() {
    const QRect display = QGuiApplication::primaryScreen()
                              ? QGuiApplication::primaryScreen()->geometry()
                              : QRect(0, 0, 1280, 800);
    switch (m_kind) {
    case WindowKind::FullScreen:
        // A window manager makes the window full screen in front of its panels (see
        // prepareNativeWindow()); without one that request changes nothing: take the display.
        m_window->setGeometry(display);
        break;
    case WindowKind::Fixed:
        m_window->setGeometry(QRect(display.topLeft(), Rect{0, 0, 19200, 12000}.pixels().size()));
        break;
    case WindowKind::Ordinary:
        m_window->resize(m_designArea.pixels().size());
        // A window manager places a new window itself; where none runs, the window stands in
        // the middle of the display.
        if (!x11::windowManagerRuns()) {
            QRect place(QPoint(), m_window->size());
            place.moveCenter(display.center());
            m_window->move(place.topLeft());
        }
        break;
    }
}

void Screen::prepareNativeWindow() {
    // A hidden screen gave back its native window (see hide()); the new one takes the caption,
    // the state and the window manager's hints again before it maps.
    m_window->winId();
    QWindow* native = m_window->windowHandle();
    native->setTitle(caption());
    if (caption().isEmpty())
        x11::emptyTitle(*native);
    if (m_kind == WindowKind::FullScreen)
        native->setWindowStates(Qt::WindowFullScreen);
    if (m_kind != WindowKind::Ordinary)
        x11::skipTaskbar(*native);
}

void Screen::show() {
    if (programEnded())
        return;
    const bool first = !m_everShown;
    m_everShown = true;
    noteChange();
    if (m_kind != WindowKind::Ordinary)
        placeWindow();
    if (!m_window->isVisible())
        prepareNativeWindow();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();

    Control* target = nullptr;
    if (first)
        target = nextTabStop(nullptr);
    else if (m_lastFocus && m_lastFocus->canTakeFocus())
        target = m_lastFocus;
    else
        target = nextTabStop(m_lastFocus);
    if (target) {
        focusByLayer(target);
        if (first)
            target->focusSelectOnFirstShowing();
    }
}

void Screen::hide() {
    if (!m_window->isVisible())
        return;
    m_window->hide();
    static_cast<ScreenWindow*>(m_window.get())->release();
}

bool Screen::visible() const {
    return m_window->isVisible();
}

double Screen::width() const {
    if (m_kind == WindowKind::FullScreen)
        return m_designArea.width;
    return m_window->width() * TwipsPerPixel;
}

void Screen::focusByLayer(Control* control) {
    LayerFocusMove move;
    control->widget()->setFocus(Qt::OtherFocusReason);
    m_lastFocus = control;
}

bool Screen::tab(bool forward) {
    const Control* from = Control::owning(m_window->focusWidget());
    Control* next = nextTabStop(from, forward);
    if (!next)
        return false;
    next->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

Control* Screen::nextTabStop(const Control* after, bool forward,
                             std::span<const Control* const> leaving) const {
    const auto inside = [leaving](const Control* candidate) {
        for (const Control* going : leaving) {
            if (candidate == going || going->widget()->isAncestorOf(candidate->widget()))
                return true;
        }
        return false;
    };
    const auto* leftGroup = dynamic_cast<const OptionButton*>(after);
    const auto count = static_cast<std::ptrdiff_t>(m_tabOrder.size());
    const std::ptrdiff_t direction = forward ? 1 : -1;
    // A control outside the order (or none) stands just before the first one (backwards: just
    // after the last one).
    const auto at = std::find(m_tabOrder.begin(), m_tabOrder.end(), after);
    const std::ptrdiff_t start =
        at != m_tabOrder.end() ? at - m_tabOrder.begin() : (forward ? -1 : count);
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t index = ((start + direction * step) % count + count) % count;
        Control* candidate = m_tabOrder[static_cast<std::size_t>(index)];
        if (auto* option = dynamic_cast<OptionButton*>(candidate)) {
            if (leftGroup && option->sameGroup(*leftGroup))
                continue;
            candidate = option->tabStop();
        }
        if (candidate && !inside(candidate) && candidate->canTakeFocus())
            return candidate;
    }
    return nullptr;
}

void Screen::moveFocusPast(const Control& control) {
    // Hiding or disabling the focused control: the focus goes to the next control in tab order
    // that can take it (never to one inside the control being hidden), or nowhere.
    const Control* const leaving[] = {&control};
    moveFocusPast(leaving);
}

void Screen::moveFocusPast(std::span<const Control* const> leaving) {
    const Control* from = m_lastFocus ? m_lastFocus : leaving.front();
    if (Control* next = nextTabStop(from, true, leaving)) {
        focusByLayer(next);
        return;
    }
    LayerFocusMove move;
    if (QWidget* focused = m_window->focusWidget())
        focused->clearFocus();
}

void Screen::setGroupVisible(std::span<Control* const> group, bool visible) {
    if (!visible) {
        for (const Control* control : group) {
            if (control->visible() && control->hasFocus()) {
                moveFocusPast(group);
                break;
            }
        }
    }
    for (Control* control : group)
        control->setVisible(visible);
}

} // namespace ui
