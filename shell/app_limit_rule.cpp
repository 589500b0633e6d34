#include "shell/app_limit_rule.h"

#include "shell/zla.h"
#include "ui/screen_registry.h"

namespace shell {

// Reaching the limits screen creates it (hidden) the first time.
void applyAppLimitRule() {
    ui::screen<ZLA>().applyAppLimitRule();
}

} // namespace shell
