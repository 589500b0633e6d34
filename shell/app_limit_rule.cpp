#include "shell/app_limit_rule.h"

namespace shell {

// No limits screen in this build: the governed tiles follow the login alone.
void applyAppLimitRule() {}

} // namespace shell
