/*
 * Prepares the process for screen tests, resets the program between cases, and offers the clicks,
 * typing and readings that cases are built from. The order is fixed: prepareEnvironment(), then
 * QApplication, then prepareApplication() once, and freshRun() before each case. State that
 * outlives a case, namely the screens, the end counter, the initial code, the number format and
 * the clipboard, is put back by freshRun().
 */
#include "testing.h"

#include "shell/settings.h"
#include "shell/zemlorp.h"
#include "shell/zms.h"
#include "ui/check_box.h"
#include "ui/clipboard.h"
#include "ui/command_button.h"
#include "ui/control.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/numbers.h"
#include "ui/option_button.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QWidget>

namespace testing {
namespace {
// Raised by the exit hook and zeroed by freshRun(), so it counts ends within one case.
int g_ends = 0;
} // namespace

void prepareEnvironment() {
    // Qt reads these variables while QApplication is being constructed; set later they would have
    // no effect. ZEMLOR_OFFSCREEN_CONFIG must be a string literal, since it is joined to the text
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEMLOR_OFFSCREEN_CONFIG);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_ACCESSIBILITY", "1");
    ui::Timer::setDrivenByHand(true);
}

void prepareApplication() {
    ui::prepareApplication(*qApp);
    // The hook replaces leaving the process, so a case can end the program and still go on to
    // check programEnds().
    ui::setExitHook([] { ++g_ends; });
    useLocale(QStringLiteral("en"));
}

void freshRun() {
    // References to screens taken before this call are no longer valid after it.
    ui::screens().reset();
    g_ends = 0;
    shell::setInitialAccessCode(QStringLiteral("60917"));
    useLocale(QStringLiteral("en"));
    ui::clipboard::setRefusingForTests(false);
    ui::clipboard::setSilentForTests(false);
    QGuiApplication::clipboard()->clear();
}

int programEnds() {
    return g_ends;
}

// Finds the topmost visible child at the control's centre and sends the click there, so a control
// covered by another does not receive it. The point is converted twice: from control to window for
// the search, then into the found widget's own coordinates, which mouseClick() expects.
void clickAt(const ui::Control& control) {
    QWidget* window = control.screen().window();
    const QPoint centre = control.widget()->mapTo(window, control.widget()->rect().center());
    QWidget* target = window->childAt(centre);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, centre));
}

void tick(ui::Timer& timer, int times) {
    for (int i = 0; i < times; ++i)
        timer.tick();
}

void retype(ui::TextBox& box, const QString& text) {
    // The box's kind decides the Qt class behind it, and the casts rely on that pairing.
    if (box.multiLine())
        static_cast<QPlainTextEdit*>(box.widget())->selectAll();
    else
        static_cast<QLineEdit*>(box.widget())->selectAll();
    box.type(text);
}

// "1" gives 32 - 1 = 31 and "9" gives 23. "0" is a special case, as the subtraction would give 32.
// Pass digits only: any other character has the value -1 and would give 33.
int keypadKey(QChar digit) {
    // The keys read "1" to "9" and "0" from left to right.
    return digit == QLatin1Char('0') ? 22 : 32 - digit.digitValue();
}

void typeOnKeypad(ZMS& zms, const QString& digits) {
    for (const QChar digit : digits)
        zms.command(keypadKey(digit)).click();
}

// Types the default code, so it suits a case that has not changed the code beforehand.
ZMS& unlockedMainScreen() {
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    typeOnKeypad(zms, QStringLiteral("60917"));
    zms.command(21).click();
    return zms;
}

void useLocale(const QString& name) {
    // Any name other than "ru" selects English.
    ui::setNumberLocale(name == QLatin1String("ru")
                            ? QLocale(QLocale::Russian, QLocale::Russia)
                            : QLocale(QLocale::English, QLocale::UnitedStates));
}

ui::Picture wallpaper(int n) {
    // The image array starts at 0, so wallpaper 1 is element 0; n must lie between 1 and 7.
    return ui::screen<ZMS>().image1()(n - 1).picture();
}

int nextSlide() {
    ZMS& zms = ui::screen<ZMS>();
    // The timer is left switched on afterwards.
    zms.timer2().setEnabled(true);
    zms.timer2().tick();
    for (int n = 1; n <= 7; ++n) {
        if (zms.image2().picture() == wallpaper(n))
            return n;
    }
    return 0;
}

QString selectedOptions(const ZemlorP& zemlorp) {
    QString selected;
    for (int number = 1; number <= 9; ++number) {
        if (zemlorp.option(number).value())
            selected += QString::number(number);
    }
    return selected;
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

bool clipboardHasText() {
    // Tells an empty text from no text at all, which clipboardText() returns alike.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QColor shownAt(const ui::Screen& screen, double left, double top) {
    const QImage image = screen.window()->grab().toImage();
    // At 96 DPI a pixel is 15 twips, so a left of 1920 is read at pixel 128.
    return image.pixelColor(ui::toPixels(left), ui::toPixels(top));
}

int pixelsOfColour(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=: a 4 x 3 area
    // visits 12 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                ++count;
        }
    }
    return count;
}

void addDesignColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<ui::Rect>("rect");
}

void addDesignRow(const char* name, const char* caption, const char* parent, ui::Rect rect) {
    // The values must follow the column order above. Captions are read as UTF-8 because they may
    // be Cyrillic.
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption)
                        << QString::fromLatin1(parent) << rect;
}

ui::Container* designParent(ui::Screen& screen, const QString& parent) {
    if (parent.isEmpty())
        return &screen;
    // Gives null when the named control is not a container, so callers must check.
    return dynamic_cast<ui::Container*>(screen.control(parent));
}

QString shownText(const ui::Control& control) {
    if (const auto* box = dynamic_cast<const ui::TextBox*>(&control))
        return box->text();
    if (const auto* button = dynamic_cast<const ui::CommandButton*>(&control))
        return button->caption();
    if (const auto* check = dynamic_cast<const ui::CheckBox*>(&control))
        return check->caption();
    if (const auto* option = dynamic_cast<const ui::OptionButton*>(&control))
        return option->caption();
    if (const auto* frame = dynamic_cast<const ui::Frame*>(&control))
        return frame->caption();
    if (const auto* label = dynamic_cast<const ui::Label*>(&control))
        return label->caption();
    return {};
}

} // namespace testing
