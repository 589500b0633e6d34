#pragma once
#include "ui/control.h"
#include "ui/timer.h"

#include <QObject>
#include <QString>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class QWidget;

namespace ui {

// How a screen's window stands on the display.
enum class WindowKind {
    FullScreen, // borderless, covers the whole display, no task-bar entry
    Fixed,      // borderless, exactly 19200 x 12000 twips at the display's top left
    Ordinary,   // sizable, a title bar with the (empty) caption, a task-bar entry
};

// One screen of the system: a top-level window with its controls and timers. Each screen
// exists once (see ScreenRegistry), is shown and hidden, and is never destroyed in a run.
class Screen : public Container {
public:
    // `name` is the designer name (the window's objectName), `caption` the window's title: what
    // screen readers and the window manager's lists read, though no full-screen window shows it.
    Screen(const QString& name, const QString& caption, WindowKind kind,
           const Rect& designArea = {0, 0, 19200, 12000});
    ~Screen() override;

    const QString& name() const { return m_name; }
    QString caption() const;
    QWidget* window() const;
    WindowKind windowKind() const { return m_kind; }

    // Visible, in front, focused; also when it is shown already. Never modal.
    void show();
    // Invisible; everything it holds stays and its timers keep ticking.
    void hide();
    bool visible() const;
    // The window's width in twips.
    double width() const;

    // The control that holds (or last held) the screen's keyboard focus.
    Control* focusedControl() const { return m_lastFocus; }
    const std::vector<Control*>& tabOrder() const { return m_tabOrder; }

    Screen& screen() override { return *this; }
    QWidget* childParent() const override { return window(); }

    // Finds a control by its designer name (tests, and screens that index their groups).
    Control* control(const QString& name) const;
    std::vector<Timer*> timers() const;

    // Shows or hides a group of controls at once. Hiding a group that holds the focus moves the
    // focus once, past the whole group, instead of through each of its members as they go.
    void setGroupVisible(std::span<Control* const> group, bool visible);

    // Tab (forwards) or Shift+Tab: the focus goes to the next Tab stop in tab order, going round,
    // where an option group is one stop (see OptionButton). False where no other stop can take it.
    bool tab(bool forward);

    // The layer's own focus moves: they never run FocusSelect.
    void focusByLayer(Control* control);
    void moveFocusPast(const Control& control);
    // Called by the focus tracking when one of this screen's controls took the focus.
    void noteFocus(Control* control) { m_lastFocus = control; }

    // The window system asks to close the window (its close box, the platform's close key).
    // By default nothing happens: every screen keeps its state, and the main screen stays there
    // for every return. Runs as a handler of its own, after the request's event.
    virtual void windowCloseRequested() {}

protected:
    // The tab order as one explicit list; only these controls take the focus by Tab.
    void setTabOrder(std::initializer_list<Control*> order) {
        setTabOrder(std::vector<Control*>(order));
    }
    // The same, for a screen whose list is made from a table (a control that the screen lacks
    // is left out of it).
    void setTabOrder(const std::vector<Control*>& order);
    Timer& addTimer(const QString& name, int intervalMs, bool enabled);

private:
    friend class Container;
    friend class ScreenRegistry;
    void own(std::unique_ptr<Control> control);
    // Completes the creation: stacking, the window's place, the design-enabled timers start.
    void finishCreation();
    void placeWindow();
    void prepareNativeWindow();
    // The Tab stop after `after` in tab order (before it, backwards), going round (`after` itself
    // last), that can take the focus and does not lie in `leaving` (the controls losing it, or
    // none). A control outside the order, or none, is followed by the first stop. An option group
    // is one stop, entered at its tabStop(), and the stop after an option lies outside its group.
    Control* nextTabStop(const Control* after, bool forward = true,
                         std::span<const Control* const> leaving = {}) const;
    // Moves the focus from the controls in `leaving` to the next one in tab order, or nowhere.
    void moveFocusPast(std::span<const Control* const> leaving);

    QString m_name;
    WindowKind m_kind;
    Rect m_designArea;
    std::unique_ptr<QWidget> m_window;
    std::vector<std::unique_ptr<Control>> m_owned;
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<Control*> m_tabOrder;
    Control* m_lastFocus = nullptr;
    bool m_everShown = false;
};

// True while the layer itself moves the focus (after a hide, a disable or a showing): such a
// move never runs FocusSelect.
bool layerMovesFocus();

} // namespace ui
