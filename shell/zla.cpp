#include "shell/zla.h"

#include "shell/zms.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

#include <initializer_list>
#include <limits>

namespace {

using ui::FontSpec;
using ui::Rect;

// The tiles of the main screen under each check box, in the order the rule sets them.
const std::initializer_list<int> GovernedTiles[] = {
    {12},                    // Check1 "Zemlor Games 1": the tank game
    {19},                    // Check2 "Zemlor Games 2": the rocket game
    {3, 4, 5, 8, 9, 10, 11}, // Check3 "Zemlor Foto Album": the seven album pages
    {16},                    // Check4 "Zemlor Fizika Book": the physics book
};

void dress(ui::Control& control, double points) {
    control.setBackColor(ui::palette::LightYellow);
    control.setFont(FontSpec{QStringLiteral("MS Reference Sans Serif"), points});
}

// A window box read as the lenient number. A number too large for a double reads as infinity
// of its sign, so that a window typed as "1e999" still means "no end" and the rule stays
// defined.
double windowNumber(const QString& text) {
    try {
        return ui::leadingNumber(text);
    } catch (const ui::ArithmeticFault&) {
        for (const QChar c : text) {
            if (!ui::isNumberBlank(c))
                return c == u'-' ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
        }
        return std::numeric_limits<double>::infinity();
    }
}

} // namespace

ZLA::ZLA()
    : ui::Screen(QStringLiteral("ZLA"), QStringLiteral("Zemlor Limit Applications"),
                 ui::WindowKind::FullScreen, {120, 450, 16425, 13725}) {
    buildLayout();
    m_command1->onClick = [this] { command1Click(); };
    m_timer1->onTick = [this] { timer1Tick(); };
}

void ZLA::buildLayout() {
    m_timer1 = &addTimer(QStringLiteral("Timer1"), 1, true);

    const auto box = [this](ui::Frame& frame, int number, double left) {
        auto& made = frame.add<ui::TextBox>(QStringLiteral("Text%1").arg(number),
                                            Rect{left, 240, 2655, 975});
        dress(made, 48);
        made.setBorder(false);
        made.setAlignment(ui::TextBox::Align::Centre);
        m_texts.at(number) = &made;
    };
    const auto colon = [this](ui::Frame& frame, int number) {
        auto& made = frame.add<ui::Label>(QStringLiteral("Label%1").arg(number),
                                          Rect{3240, 240, 855, 975}, QStringLiteral(":"));
        dress(made, 48);
        made.setAlignment(ui::Label::Align::Centre);
        m_labels.at(number) = &made;
    };

    m_frames[3] =
        &add<ui::Frame>(QStringLiteral("Frame3"), Rect{0, 2760, 7335, 1335}, QStringLiteral("До:"));
    dress(*m_frames[3], 11.25);
    box(*m_frames[3], 3, 120);
    box(*m_frames[3], 4, 4560);
    colon(*m_frames[3], 2);

    // "C:" with a Latin capital C.
    m_frames[2] =
        &add<ui::Frame>(QStringLiteral("Frame2"), Rect{0, 1440, 7335, 1335}, QStringLiteral("C:"));
    dress(*m_frames[2], 11.25);
    box(*m_frames[2], 2, 4560);
    box(*m_frames[2], 1, 120);
    colon(*m_frames[2], 1);

    m_frames[1] = &add<ui::Frame>(QStringLiteral("Frame1"), Rect{1440, 0, 5895, 1455},
                                  QStringLiteral("Ограничение работы приложений:"));
    dress(*m_frames[1], 11.25);
    const auto check = [this](int number, double left, double top, const QString& caption) {
        auto& made = m_frames[1]->add<ui::CheckBox>(QStringLiteral("Check%1").arg(number),
                                                    Rect{left, top, 2775, 615}, caption);
        dress(made, 11.25);
        m_checks.at(number) = &made;
    };
    check(4, 3000, 720, QStringLiteral("Zemlor Fizika Book"));
    check(3, 3000, 240, QStringLiteral("Zemlor Foto Album"));
    check(2, 120, 720, QStringLiteral("Zemlor Games 2"));
    check(1, 120, 240, QStringLiteral("Zemlor Games 1"));

    m_command1 = &add<ui::CommandButton>(QStringLiteral("Command1"), Rect{0, 0, 1500, 1500},
                                         QStringLiteral("Назад на Главный Экран"));
    dress(*m_command1, 14.25);

    m_image1 =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{0, 0, 19200, 12000}, ui::Picture(), true);

    // The minutes box of "До:" comes before its hours box.
    setTabOrder({m_command1, m_checks[1], m_checks[2], m_checks[3], m_checks[4], m_texts[1],
                 m_texts[2], m_texts[4], m_texts[3]});
}

void ZLA::command1Click() {
    hide();
    ui::screen<ZMS>().show();
}

void ZLA::timer1Tick() {
    applyAppLimitRule();
}

double ZLA::boxValue(int number) {
    Reading& reading = m_readings.at(number);
    const QString& text = m_texts.at(number)->text();
    if (text != reading.text) {
        reading.value = windowNumber(text);
        reading.text = text;
    }
    return reading.value;
}

double ZLA::clockValue(Reading& reading, const QString& caption) {
    if (caption != reading.text) {
        reading.value = ui::leadingNumber(caption);
        reading.text = caption;
    }
    return reading.value;
}

// Hours and minutes are compared separately, each strictly: "C:" 0:00 "До:" 2:30 blocks only
// while the hours are 1 and the minutes 1 to 29.
void ZLA::applyAppLimitRule() {
    const double fromHours = boxValue(1);
    const double fromMinutes = boxValue(2);
    const double toHours = boxValue(3);
    const double toMinutes = boxValue(4);
    ZMS& zms = ui::screen<ZMS>();
    const double hours = clockValue(m_hours, zms.label(3).caption());
    const double minutes = clockValue(m_minutes, zms.label(2).caption());
    const bool inWindow =
        fromHours < hours && fromMinutes < minutes && toHours > hours && toMinutes > minutes;
    for (int group = 1; group <= 4; ++group) {
        const bool blocked = m_checks.at(group)->value() == 1 && inWindow;
        const bool enabled = zms.desktopUnlocked() && !blocked;
        for (const int tile : GovernedTiles[group - 1])
            zms.command(tile).setEnabled(enabled);
    }
}
