#include "programs/zp.h"

#include "shell/zms.h"
#include "ui/announcer.h"
#include "ui/clipboard.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

#include <algorithm>
#include <optional>

namespace {

using ui::FontSpec;
using ui::Rect;

const QString FontFamily = QStringLiteral("MS Sans Serif");

// Value k's name box and value box stand one above the other, 1440 twips a pair.
constexpr double PairStep = 1440;

// The bars 1 to 4, left to right.
const QColor BarColours[] = {ui::palette::Gray, QColor(0, 64, 64), QColor(64, 0, 0),
                             ui::palette::Black};
// The shares printed on the bars.
const QColor ShareColour{255, 255, 0};
constexpr double ShareFontSize = 10;
constexpr double ShareLeftOfBar = 0.1;
constexpr double ShareTop = 3;
// The chart's width in bar units: an empty strip, the four bars, an empty strip.
constexpr double ChartWidth = 6;

// "Вставить" fills the boxes in this order: each check box and the box it names.
struct PasteTarget {
    int check;
    int text;
};
constexpr PasteTarget PasteTargets[] = {
    {1, 5}, {3, 6}, {5, 7}, {7, 8}, // the names of values 1 to 4
    {2, 1}, {4, 2}, {6, 3}, {8, 4}, // the values 1 to 4
};

// A share as the chart prints it: the number with a blank before it when it is not negative,
// a blank, the per-cent sign.
QString shareText(double share) {
    return ui::paddedNumberText(share) + QStringLiteral(" %");
}

} // namespace

ZP::ZP()
    : ui::Screen(QStringLiteral("ZP"), QStringLiteral("Zemlor Plotting"),
                 ui::WindowKind::FullScreen, {0, 0, 4560, 3030}) {
    buildLayout();
    m_command1->onClick = [this] { command1Click(); };
    m_command2->onClick = [this] { command2Click(); };
    m_command3->onClick = [this] { command3Click(); };
}

void ZP::buildLayout() {
    const auto yellow = [](ui::Control& control) {
        control.setBackColor(ui::palette::LightYellow);
    };
    const auto dressed = [&yellow](ui::Control& control, const FontSpec& font) {
        yellow(control);
        control.setFont(font);
    };
    const FontSpec italic{FontFamily, 9.75, false, true};

    for (int k = 1; k <= 4; ++k) {
        const double top = PairStep * (k - 1);
        ui::TextBox& name =
            add<ui::TextBox>(QStringLiteral("Text%1").arg(k + 4), Rect{-120, top, 1335, 540},
                             QStringLiteral("Значение %1").arg(k));
        dressed(name, italic);
        name.setAlignment(ui::TextBox::Align::Centre);
        ui::TextBox& value =
            add<ui::TextBox>(QStringLiteral("Text%1").arg(k), Rect{-120, top + 480, 1335, 975});
        dressed(value, FontSpec{FontFamily, 12, false, true});
        value.setAlignment(ui::TextBox::Align::Centre);
        m_texts.at(k + 4) = &name;
        m_texts.at(k) = &value;
    }

    m_picture1 = &add<ui::PictureBox>(QStringLiteral("Picture1"), Rect{1200, 0, 6975, 5775});
    m_picture1->setAccessibleName(QStringLiteral("Диаграмма"));
    yellow(*m_picture1);

    for (int k = 1; k <= 4; ++k) {
        m_labels.at(k) = &add<ui::Label>(QStringLiteral("Label%1").arg(k),
                                         Rect{1200.0 * (k + 1), 5760, 1215, 495});
        dressed(*m_labels.at(k), FontSpec{FontFamily, 9.75});
        m_labels.at(k)->setAlignment(ui::Label::Align::Centre);
        // The names under the bars: a screen reader speaks what "Вычислить" writes.
        m_labels.at(k)->setSpokenResult(true);
    }

    m_command1 = &add<ui::CommandButton>(QStringLiteral("Command1"), Rect{0, 6240, 8235, 735},
                                         QStringLiteral("Вычислить"));
    dressed(*m_command1, italic);
    m_command2 = &add<ui::CommandButton>(QStringLiteral("Command2"), Rect{8160, 0, 1185, 6975},
                                         QStringLiteral("Назад на Главный Экран"));
    dressed(*m_command2, italic);

    m_frame1 = &add<ui::Frame>(QStringLiteral("Frame1"), Rect{9360, 0, 1935, 4335},
                               QStringLiteral("Область вставки"));
    yellow(*m_frame1);
    for (int number = 1; number <= 8; ++number) {
        const int value = (number + 1) / 2;
        const QString caption = number % 2 == 1 ? QStringLiteral("Значение%1 (название)")
                                                : QStringLiteral("Значение%1 (модуль)");
        m_checks.at(number) = &m_frame1->add<ui::CheckBox>(
            QStringLiteral("Check%1").arg(number), Rect{240, 240.0 + 480 * (number - 1), 1335, 495},
            caption.arg(value));
        yellow(*m_checks.at(number));
    }
    // A screen reader names each box after the check box that pastes into it.
    for (const PasteTarget& target : PasteTargets)
        m_texts.at(target.text)->setAccessibleName(m_checks.at(target.check)->caption());

    m_command3 = &add<ui::CommandButton>(QStringLiteral("Command3"), Rect{9360, 4320, 1905, 2655},
                                         QStringLiteral("Вставить"));
    dressed(*m_command3, italic);

    // The background: a wallpaper target, behind every other control.
    m_image1 =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{0, 0, 19200, 12000}, ui::Picture(), true);

    setTabOrder({m_texts[1],  m_texts[2],  m_texts[3],  m_texts[4],  m_picture1,
                 m_command1,  m_texts[5],  m_texts[6],  m_texts[7],  m_texts[8],
                 m_command2,  m_labels[1], m_labels[2], m_labels[3], m_labels[4],
                 m_frame1,    m_checks[1], m_checks[2], m_checks[3], m_checks[4],
                 m_checks[5], m_checks[6], m_checks[7], m_checks[8], m_command3});
}

// "Вычислить" works everything out before it draws: a value that is no number in the number
// format, a value or a sum beyond the 16-bit range, or a sum of 0 (no height for the scale, and
// every share a division by zero) stops the press with the picture, the labels and the boxes as
// they were. A press that passes clears the picture first, so that no bar of an earlier chart
// stays behind the new one.
void ZP::command1Click() {
    std::array<int, 4> values{};
    int sum = 0; // wide enough for any four 16-bit values
    for (int k = 1; k <= 4; ++k) {
        values[k - 1] = ui::halfEvenRounding(ui::strictNumber(m_texts.at(k)->text()));
        sum += values[k - 1];
    }
    if (sum < -32768 || sum > 32767)
        throw ui::ArithmeticFault();
    if (sum == 0)
        return;
    std::array<QString, 4> shares;
    for (int k = 1; k <= 4; ++k) {
        const int hundredfold = 100 * values[k - 1];
        shares[k - 1] = shareText(ui::halfEven(static_cast<double>(hundredfold) / sum));
    }

    ui::PictureBox& chart = *m_picture1;
    chart.cls();
    chart.setScale(0, sum, ChartWidth, 0);
    for (int k = 1; k <= 4; ++k)
        chart.box(k, 0, k + 1, values[k - 1], BarColours[k - 1], true);
    chart.setForeColor(ShareColour);
    chart.setFontBold(true);
    chart.setFontSize(ShareFontSize);
    for (int k = 1; k <= 4; ++k) {
        chart.setCurrentX(k + ShareLeftOfBar);
        chart.setCurrentY(ShareTop);
        chart.print(shares[k - 1]);
    }
    // A screen reader speaks the printed shares at once, left to right.
    ui::announce(chart, QStringList(shares.begin(), shares.end()).join(QLatin1Char(' ')));
    for (int k = 1; k <= 4; ++k)
        m_labels.at(k)->setCaption(m_texts.at(k + 4)->text());
}

// Back to the main screen; nothing is reset.
void ZP::command2Click() {
    hide();
    ui::screen<ZMS>().show();
}

// "Вставить": every ticked box's target gets the clipboard's whole plain text, as it is. The
// clipboard is read once, and only when a box is ticked; a clipboard whose owner does not answer
// changes nothing.
void ZP::command3Click() {
    const auto ticked = [this](const PasteTarget& target) {
        return m_checks.at(target.check)->value() == 1;
    };
    if (std::none_of(std::begin(PasteTargets), std::end(PasteTargets), ticked))
        return;
    const std::optional<QString> pasted = ui::clipboard::text();
    if (!pasted)
        return;
    for (const PasteTarget& target : PasteTargets) {
        if (ticked(target))
            m_texts.at(target.text)->setText(*pasted);
    }
}
