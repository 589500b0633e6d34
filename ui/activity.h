#pragma once
#include <cstdint>

// What the watcher clock listens to. A watcher timer re-applies a piece of state or re-tests a
// condition; once a round of watcher ticks has changed nothing and no other handler has run, a
// further round would change nothing either, so the clock rests until the next handler, tick or
// edit. Every property write that really changes something counts as a change.
namespace ui {

// A property write that changed something.
void noteChange();
std::uint64_t changeCount();
// A handler ran, or the user edited a text: the watchers must look again.
void noteActivity();

} // namespace ui
