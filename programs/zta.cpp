#include "programs/zta.h"

#include "shell/zms.h"
#include "ui/announcer.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

const FontSpec FieldFont{QStringLiteral("MS Sans Serif"), 24};
const FontSpec ButtonFont{QStringLiteral("MS Sans Serif"), 13.5};

// The three rows of the adder: the first time, the second time and the sum. Each row holds the
// boxes of hours, minutes and seconds with two ":" labels between them; below the first two
// rows lie the labels "+" and "=".
constexpr double RowTop[] = {0, 1080, 2160};
constexpr double BoxLeft[] = {0, 840, 1680};
constexpr double ColonLeft[] = {600, 1440};
constexpr const char* SignCaption[] = {"+", "="};
constexpr double SignTop[] = {600, 1680};

// The sum of two boxes' leading numbers, written as a number.
QString sumText(const QString& first, const QString& second) {
    return ui::numberText(ui::checked(ui::leadingNumber(first) + ui::leadingNumber(second)));
}

// A box's leading number plus one carry, written as a number.
QString carriedInto(const QString& text) {
    return ui::numberText(ui::checked(ui::leadingNumber(text) + 1));
}

} // namespace

ZTA::ZTA()
    : ui::Screen(QStringLiteral("ZTA"), QStringLiteral("Zemlor Temporary Adder"),
                 ui::WindowKind::FullScreen, {0, 0, 15735, 13440}) {
    buildLayout();
    command(1).onClick = [this] { command1Click(); };
    command(2).onClick = [this] { command2Click(); };
}

void ZTA::buildLayout() {
    const auto dress = [](ui::Control& control, const FontSpec& font) {
        control.setBackColor(ui::palette::LightYellow);
        control.setFont(font);
    };
    const auto label = [this, &dress](int number, const Rect& rect, const QString& caption) {
        auto& made = add<ui::Label>(QStringLiteral("Label%1").arg(number), rect, caption);
        made.setAlignment(ui::Label::Align::Centre);
        dress(made, FieldFont);
        m_labels.at(number) = &made;
    };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int number = 3 * row + column + 1;
            auto& box = add<ui::TextBox>(QStringLiteral("Text%1").arg(number),
                                         Rect{BoxLeft[column], RowTop[row], 615, 675});
            box.setAlignment(ui::TextBox::Align::Centre);
            dress(box, FieldFont);
            m_texts.at(number) = &box;
        }
        for (int colon = 0; colon < 2; ++colon)
            label(3 * row + colon + 1, Rect{ColonLeft[colon], RowTop[row], 255, 615},
                  QStringLiteral(":"));
        if (row < 2)
            label(3 * row + 3, Rect{0, SignTop[row], 2295, 495},
                  QString::fromLatin1(SignCaption[row]));
    }

    const auto button = [this, &dress](int number, double top, const QString& caption) {
        auto& made = add<ui::CommandButton>(QStringLiteral("Command%1").arg(number),
                                            Rect{2280, top, 1500, 1500}, caption);
        dress(made, ButtonFont);
        m_commands.at(number) = &made;
    };
    button(1, 0, QStringLiteral("Сложить"));
    button(2, 1440, QStringLiteral("Назад на Главный Экран"));

    // The background: a wallpaper target 1200 twips left of the screen's edge, behind every
    // other control.
    m_image1 = &add<ui::Image>(QStringLiteral("Image1"), Rect{-1200, 0, 19200, 12000},
                               ui::Picture(), true);

    setTabOrder({&text(1), &text(2), &text(3), &text(4), &text(5), &text(6), &text(7), &text(8),
                 &text(9), &command(1), &command(2)});
}

// "Сложить": the sums, then the carries of the seconds and of the minutes, each step reading
// the texts as the steps before it wrote them. Every text is worked out before any box is
// written, so that a fault (a number beyond the double range, minutes beyond what the rounding
// holds) leaves all nine boxes as they were.
void ZTA::command1Click() {
    QString seconds = sumText(text(3).text(), text(6).text());
    QString minutes = sumText(text(2).text(), text(5).text());
    QString hours = sumText(text(1).text(), text(4).text());

    // Seconds above 60 lose 60 once; exactly 60 become 0. Either carries one minute.
    if (ui::leadingNumber(seconds) > 60) {
        seconds = ui::numberText(ui::leadingNumber(seconds) - 60);
        minutes = carriedInto(minutes);
    }
    if (ui::strictNumber(seconds) == 60) {
        seconds = QStringLiteral("0");
        minutes = carriedInto(minutes);
    }
    // The minutes the same way, rounded to a whole number when they lose 60. Hours only grow.
    if (ui::leadingNumber(minutes) > 60) {
        minutes = QString::number(ui::halfEvenRounding(ui::leadingNumber(minutes) - 60));
        hours = carriedInto(hours);
    }
    if (ui::strictNumber(minutes) == 60) {
        minutes = QStringLiteral("0");
        hours = carriedInto(hours);
    }

    text(9).setText(seconds);
    text(8).setText(minutes);
    text(7).setText(hours);
    // A screen reader speaks the sums at once, the hours first; the focus stays where it is.
    ui::announce(text(7), QStringList{text(7).text(), text(8).text(), text(9).text()}.join(
                              QLatin1Char(' ')));
}

// Back to the main screen; all nine boxes keep their texts.
void ZTA::command2Click() {
    hide();
    ui::screen<ZMS>().show();
}
