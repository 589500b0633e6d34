#pragma once
// Test support: every test executable runs on Qt's offscreen platform with one 1280 x 800,
// 96 DPI screen, with the shell's timers driven by hand (ui::Timer::tick()).
#include <QtTest>

namespace testing {
// Sets the platform, the screen, the fonts and the hand-driven timers; called before QApplication.
void prepareEnvironment();
// Called after QApplication exists: installs the shell's application settings.
void prepareApplication();
} // namespace testing

#define ZEMLOR_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char** argv) {                                                              \
        testing::prepareEnvironment();                                                             \
        QApplication app(argc, argv);                                                              \
        testing::prepareApplication();                                                             \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
