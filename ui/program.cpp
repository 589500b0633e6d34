#include "ui/program.h"

#include "ui/activity.h"
#include "ui/control.h"
#include "ui/fonts.h"
#include "ui/numbers.h"
#include "ui/screen_registry.h"
#include "ui/style.h"

#include <QApplication>
#include <QWidget>

namespace ui {
namespace {

// Thrown by endProgram() so that the rest of the ending handler never runs; caught by dispatch().
struct ProgramEnded {};

bool g_ended = false;
std::uint64_t g_handlers = 0;
std::uint64_t g_faults = 0;
std::function<void()> g_exitHook = [] { QCoreApplication::exit(0); };

} // namespace

void prepareApplication(QApplication& app) {
    app.setQuitOnLastWindowClosed(false);
    app.setStyle(new Style);
    app.setFont(defaultControlFont());
    // Each screen remembers the control that had its focus, to give it back at the next showing.
    QObject::connect(&app, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        if (Control* control = Control::owning(now))
            control->screen().noteFocus(control);
    });
}

void dispatch(const std::function<void()>& handler) {
    if (g_ended)
        return;
    noteActivity();
    ++g_handlers;
    try {
        handler();
    } catch (const ArithmeticFault&) {
        // The handler stops where it met the fault; what it wrote before stays.
        ++g_faults;
    } catch (const ProgramEnded&) {
    }
}

void endProgram() {
    if (!g_ended) {
        g_ended = true;
        screens().hideAll();
        g_exitHook();
    }
    throw ProgramEnded{};
}

bool programEnded() {
    return g_ended;
}

std::uint64_t handlersRun() {
    return g_handlers;
}

std::uint64_t faultsMet() {
    return g_faults;
}

void setExitHook(std::function<void()> hook) {
    g_exitHook = std::move(hook);
}

void resetProgramEnd() {
    g_ended = false;
}

} // namespace ui
