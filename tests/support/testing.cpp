#include "testing.h"

namespace testing {

void prepareEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEMLOR_OFFSCREEN_CONFIG);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void prepareApplication() {}

} // namespace testing
