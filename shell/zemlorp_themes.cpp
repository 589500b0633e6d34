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

// Where the normal layout puts the buttons, by the button's number; the simplified layout is the
// main screen's design. The keypad (Command21 to Command31) has no row: it stands at its design
// place in both.
struct NormalPlace {
    int number;
    Place place;
};
constexpr NormalPlace NormalPlaces[] = {
    {1, {9480, 5040}},    // shutdown
    {2, {7440, 3360}},    // text editor
    {3, {8760, 1680}},    // album page 1
    {4, {11520, 6720}},   // album page 2
    {5, {10080, 8400}},   // album page 3
    {6, {10800, 2040}},   // personalization
    {7, {12240, 3720}},   // calculator
    {8, {6600, 6240}},    // album page 4
    {9, {4560, 6360}},    // album page 5
    {10, {3480, 4680}},   // album page 6
    {11, {4320, 3000}},   // album page 7
    {12, {14280, 5040}},  // tank game
    {13, {14760, 6720}},  // physics test
    {14, {5520, 1320}},   // off timer
    {15, {14880, 8400}},  // bar chart
    {16, {14040, 10080}}, // physics book
    {17, {12840, 960}},   // table of characters
    {18, {14880, 1320}},  // time adder
    {19, {1440, 4200}},   // rocket game
    {20, {600, 2520}},    // password settings
    {32, {1200, 840}},    // lock
    {33, {16080, 3000}},  // biology test
    {34, {17040, 4680}},  // calendar
    {35, {12000, 10320}}, // history test
    {36, {0, 0}},         // wake
    {37, {9960, 10200}},  // application limits
};
constexpr Place Label01Normal{10080, 4440}; // off-timer display
constexpr Place Label02Normal{8760, 5520};  // task-bar label

// The simplified layout sets the buttons in the order of their names as text.
constexpr int SimplifiedOrder[] = {1,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2,  20,
                                   21, 22, 23, 24, 25, 26, 27, 28, 29, 3,  30, 31, 32,
                                   33, 34, 35, 36, 37, 4,  5,  6,  7,  8,  9};

void place(ui::Control& control, const Place& at) {
    control.setLeft(at.left);
    control.setTop(at.top);
}
void place(ui::Control& control, const ui::Rect& design) {
    place(control, Place{design.left, design.top});
}

Place normalPlace(int number) {
    for (const NormalPlace& row : NormalPlaces) {
        if (row.number == number)
            return row.place;
    }
    const ui::Rect design = ZMS::commandDesignRect(number);
    return {design.left, design.top};
}

} // namespace

// "Тема Упрощённый стиль": the watcher runs again (the clock labels follow at its next tick),
// and the moved controls go back to their design places.
void ZemlorP::command1Click() {
    ZMS& zms = ui::screen<ZMS>();
    m_timer1->setEnabled(true);
    place(zms.label01(), ZMS::Label01Design);
    place(zms.label02(), ZMS::Label02Design);
    for (int number : SimplifiedOrder)
        place(zms.command(number), ZMS::commandDesignRect(number));
}

// "Тема Обычный стиль": the tiles scatter about the shutdown button, the watcher stops, and the
// time shows as the five clock labels.
void ZemlorP::command3Click() {
    ZMS& zms = ui::screen<ZMS>();
    for (int number = 1; number <= 37; ++number)
        place(zms.command(number), normalPlace(number));
    m_timer1->setEnabled(false);
    place(zms.label01(), Label01Normal);
    place(zms.label02(), Label02Normal);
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
