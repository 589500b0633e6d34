#pragma once
// Test support: every test executable runs on Qt's offscreen platform with one 1280 x 800,
// 96 DPI screen, with the shell's timers driven by hand (ui::Timer::tick()).
#include "ui/picture.h"
#include "ui/screen_registry.h"

#include <QApplication>
#include <QtTest>
#include <QtWidgets>

class ZMS;
class ZemlorP;
namespace ui {
class Container;
class Control;
struct Rect;
class Screen;
class TextBox;
class Timer;
} // namespace ui

namespace testing {

// Sets the platform, the screen and the hand-driven timers; called before QApplication.
void prepareEnvironment();
// Called after QApplication exists: the shell's application settings, and an exit hook that
// counts ends instead of leaving.
void prepareApplication();

// Starts a fresh run: every screen destroyed, the end of the program forgotten, the access code
// back at its default, the number format a decimal point (English) unless a case sets another,
// and the clipboard empty, taking changes and answering.
void freshRun();
// How often endProgram() ran since the last freshRun().
int programEnds();

// Clicks where the control lies on its window, as a mouse would: whatever lies in front there
// takes the click.
void clickAt(const ui::Control& control);
// Fires a timer's tick n times.
void tick(ui::Timer& timer, int times = 1);
// Replaces the whole text of a box from the keyboard: everything selected, then typed over.
void retype(ui::TextBox& box, const QString& text);
// The number of the main screen's keypad key of a digit: Command31 is "1", Command22 is "0".
int keypadKey(QChar digit);
// Types digits on the main screen's keypad, clicking its keys as a user does.
void typeOnKeypad(ZMS& zms, const QString& digits);
// The main screen shown, with the desktop opened by the default code typed on its keypad.
ZMS& unlockedMainScreen();

// Wallpaper n (1 to 7) as the main screen holds it.
ui::Picture wallpaper(int n);
// The wallpaper (1 to 7) that the slide show shows next: it is switched on and ticks once, and
// the main screen's background then shows it (0 where it shows none of the seven).
int nextSlide();
// The options of the personalization screen that are selected, as one string: "25".
QString selectedOptions(const ZemlorP& zemlorp);

// The clipboard's text as another program reads it, and whether it holds a text at all.
QString clipboardText();
bool clipboardHasText();

// The colour a screen's window shows at a place given in twips.
QColor shownAt(const ui::Screen& screen, double left, double top);
// The pixels of exactly a colour within a rectangle of a picture.
int pixelsOfColour(const QImage& image, const QRect& area, const QColor& colour);

// The design rows of a screen's controls: the designer name, the caption (a box's text), the
// frame the control lies in (empty for the screen itself) and its place in twips.
void addDesignColumns();
void addDesignRow(const char* name, const char* caption, const char* parent, ui::Rect rect);
// What a design row's parent names: the screen's frame of that name, or the screen itself.
ui::Container* designParent(ui::Screen& screen, const QString& parent);
// The text a control shows: a box's text, or the caption of a button, check box, option button,
// frame or label; empty for any other control.
QString shownText(const ui::Control& control);

// A screen, shown (created first if it does not exist yet).
template <class T> T& shown() {
    T& screen = ui::screen<T>();
    screen.show();
    return screen;
}

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Sets the number format: "en" (decimal point) or "ru" (decimal comma).
void useLocale(const QString& name);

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
