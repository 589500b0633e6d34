#pragma once
#include <cstdint>
#include <functional>

class QApplication;

// The program's run: the one dispatcher every handler passes through, and its end.
namespace ui {

// Sets the application up the way every screen expects: style, fonts, no quit on the last
// closed window, focus tracking. Called once after QApplication exists.
void prepareApplication(QApplication& app);

// Runs one handler (a click, a key, a tick) to its end. An ArithmeticFault stops the handler and
// the program goes on; after endProgram() no handler runs any more.
void dispatch(const std::function<void()>& handler);

// Ends the program at once: no further handler or tick runs, every screen disappears and the
// process ends with status 0. It does not return to its caller.
[[noreturn]] void endProgram();
bool programEnded();

// How many handlers dispatch() has run, and how many of them stopped at an ArithmeticFault.
std::uint64_t handlersRun();
std::uint64_t faultsMet();

// What endProgram() does last (by default: leave the event loop with status 0). Tests replace it.
void setExitHook(std::function<void()> hook);
// Tests: forget a previous end so the next case starts afresh.
void resetProgramEnd();

} // namespace ui
