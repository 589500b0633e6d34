#include "shell/zot.h"

#include "shell/zms.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/program.h"
#include "ui/screen_registry.h"

#include <optional>

namespace {

using ui::FontSpec;
using ui::Rect;

// One step of the count: the text the box takes next, and whether it reads exactly 0.
struct Step {
    QString text;
    bool zero = false;
};

// The step after `count`; none where the count, or the count written back in the number format,
// lies beyond the double range: such a count is not counted down at all.
std::optional<Step> nextStep(const QString& count) {
    try {
        const QString next = ui::numberText(ui::leadingNumber(count) - 1);
        return Step{next, ui::strictNumber(next) == 0};
    } catch (const ui::ArithmeticFault&) {
        return std::nullopt;
    }
}

} // namespace

ZOT::ZOT()
    : ui::Screen(QStringLiteral("ZOT"), QStringLiteral("Zemlor Off Timer"),
                 ui::WindowKind::FullScreen, {0, 0, 4560, 3030}) {
    m_timer1 = &addTimer(QStringLiteral("Timer1"), 1000, false);
    const auto button = [this](int number, double left, const QString& caption, double points) {
        auto& made = add<ui::CommandButton>(QStringLiteral("Command%1").arg(number),
                                            Rect{left, 1920, 1815, 975}, caption);
        made.setBackColor(ui::palette::LightYellow);
        made.setFont(FontSpec{QStringLiteral("MS Sans Serif"), points, false, true});
        m_commands.at(number) = &made;
    };
    button(3, 3600, QStringLiteral("Закрыть программу"), 13.5);
    button(2, 1800, QStringLiteral("Стоп"), 24);
    button(1, 0, QStringLiteral("Пуск"), 24);
    // The count box keeps the platform's default control font.
    m_text1 = &add<ui::TextBox>(QStringLiteral("Text1"), Rect{0, 0, 5415, 1935}, QString(),
                                ui::TextBox::Lines::Multi);
    m_text1->setBackColor(ui::palette::Black);
    m_text1->setForeColor(ui::palette::LightYellow);
    m_image1 =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{0, 0, 19200, 12000}, ui::Picture(), true);
    setTabOrder({m_text1, m_commands[1], m_commands[2], m_commands[3]});

    command(1).onClick = [this] { command1Click(); };
    command(2).onClick = [this] { command2Click(); };
    command(3).onClick = [this] { command3Click(); };
    m_timer1->onTick = [this] { timer1Tick(); };
}

// "Пуск": the count runs (or runs on) and its display shows with the caption it last had.
void ZOT::command1Click() {
    m_timer1->setEnabled(true);
    ui::screen<ZMS>().label01().setVisible(true);
}

// "Стоп": the count stops, its display hides (keeping its caption) and the box empties.
void ZOT::command2Click() {
    m_timer1->setEnabled(false);
    ui::screen<ZMS>().label01().setVisible(false);
    m_text1->setText(QString());
}

void ZOT::command3Click() {
    hide();
    ui::screen<ZMS>().show();
}

// One second: the display shows the count, the box the count less one, and a count that lands
// exactly on 0 ends the program. A count the system cannot hold as a number stays as it is.
void ZOT::timer1Tick() {
    const QString count = m_text1->text();
    const std::optional<Step> next = nextStep(count);
    ui::screen<ZMS>().label01().setCaption(count);
    if (!next)
        return;
    m_text1->setText(next->text);
    if (next->zero)
        ui::endProgram();
}
