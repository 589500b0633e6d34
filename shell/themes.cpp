// The two layouts of the main screen, chosen on the personalization screen, and the watcher
// that keeps the one-line clock shown while the simplified layout is in force. No variable holds
// the layout: it is the places of the moved controls, and the simplified layout is in force
// while the watcher runs.
#include "shell/zemlorp.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

namespace {

struct Place {
    double left;
    double top;
};

struct Places {
    Place simplified; // the design places of the main screen
    Place normal;
};

// The places of Command1 to Command37 in both layouts, by the button's number. The keypad
// (Command21 to Command31) stands at the same place in both.
constexpr Places ButtonPlaces[38] = {
    {},
    {{17160, 9360}, {9480, 5040}},  // Command1: shutdown
    {{17040, 4320}, {7440, 3360}},  // Command2: text editor
    {{17040, 2280}, {8760, 1680}},  // Command3: album page 1
    {{14640, 2280}, {11520, 6720}}, // Command4: album page 2
    {{12240, 2280}, {10080, 8400}}, // Command5: album page 3
    {{7440, 240}, {10800, 2040}},   // Command6: personalization
    {{12240, 4320}, {12240, 3720}}, // Command7: calculator
    {{9840, 2280}, {6600, 6240}},   // Command8: album page 4
    {{7440, 2280}, {4560, 6360}},   // Command9: album page 5
    {{5040, 2280}, {3480, 4680}},   // Command10: album page 6
    {{2640, 2280}, {4320, 3000}},   // Command11: album page 7
    {{17040, 240}, {14280, 5040}},  // Command12: tank game
    {{5040, 4320}, {14760, 6720}},  // Command13: physics test
    {{5040, 240}, {5520, 1320}},    // Command14: off timer
    {{9840, 4320}, {14880, 8400}},  // Command15: bar chart
    {{7440, 4320}, {14040, 10080}}, // Command16: physics book
    {{9840, 240}, {12840, 960}},    // Command17: table of characters
    {{12240, 240}, {14880, 1320}},  // Command18: time adder
    {{240, 2280}, {1440, 4200}},    // Command19: rocket game
    {{2640, 240}, {600, 2520}},     // Command20: password settings
    {{2880, 5880}, {2880, 5880}},   // Command21: "Проверка пароля"
    {{14760, 4800}, {14760, 4800}}, // Command22: digit key "0"
    {{13440, 4800}, {13440, 4800}}, // Command23: "9"
    {{12120, 4800}, {12120, 4800}}, // Command24: "8"
    {{10800, 4800}, {10800, 4800}}, // Command25: "7"
    {{9480, 4800}, {9480, 4800}},   // Command26: "6"
    {{8160, 4800}, {8160, 4800}},   // Command27: "5"
    {{6840, 4800}, {6840, 4800}},   // Command28: "4"
    {{5520, 4800}, {5520, 4800}},   // Command29: "3"
    {{4200, 4800}, {4200, 4800}},   // Command30: "2"
    {{2880, 4800}, {2880, 4800}},   // Command31: "1"
    {{240, 240}, {1200, 840}},      // Command32: lock
    {{240, 4320}, {16080, 3000}},   // Command33: biology test
    {{14640, 4320}, {17040, 4680}}, // Command34: calendar
    {{2640, 4320}, {12000, 10320}}, // Command35: history test
    {{240, 240}, {0, 0}},           // Command36: wake
    {{14640, 240}, {9960, 10200}},  // Command37: application limits
};
constexpr Places Label01Places{{0, 10440}, {10080, 4440}};  // off-timer display
constexpr Places Label02Places{{720, 10440}, {8760, 5520}}; // task-bar label

// The simplified layout sets the buttons in the order of their names as text.
constexpr int SimplifiedOrder[] = {1,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2,  20,
                                   21, 22, 23, 24, 25, 26, 27, 28, 29, 3,  30, 31, 32,
                                   33, 34, 35, 36, 37, 4,  5,  6,  7,  8,  9};

void place(ui::Control& control, const Place& at) {
    control.setLeft(at.left);
    control.setTop(at.top);
}

} // namespace

// "Тема Упрощённый стиль": the watcher runs again (the clock labels follow at its next tick),
// and the moved controls go back to their design places.
void ZemlorP::command1Click() {
    ZMS& zms = ui::screen<ZMS>();
    m_timer1->setEnabled(true);
    place(zms.label01(), Label01Places.simplified);
    place(zms.label02(), Label02Places.simplified);
    for (int number : SimplifiedOrder)
        place(zms.command(number), ButtonPlaces[number].simplified);
}

// "Тема Обычный стиль": the tiles scatter about the shutdown button, the watcher stops, and the
// time shows as the five clock labels.
void ZemlorP::command3Click() {
    ZMS& zms = ui::screen<ZMS>();
    for (int number = 1; number <= 37; ++number)
        place(zms.command(number), ButtonPlaces[number].normal);
    m_timer1->setEnabled(false);
    place(zms.label01(), Label01Places.normal);
    place(zms.label02(), Label02Places.normal);
    zms.setDigitClockShown(true);
    zms.label(4).setVisible(false);
}

// The clock-line watcher: whatever showed the five clock labels or hid the clock line lasts
// only until this tick.
void ZemlorP::timer1Tick() {
    ZMS& zms = ui::screen<ZMS>();
    zms.label(4).setVisible(true);
    zms.setDigitClockShown(false);
}
