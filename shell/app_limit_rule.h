#pragma once

namespace shell {

// Applies the application limits once to the governed tiles of the main screen (at the end of
// every code check, and on every tick of the limits' watcher).
void applyAppLimitRule();

} // namespace shell
