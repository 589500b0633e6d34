#include "programs/zemlorc.h"

#include "shell/zms.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

const QString FontFamily = QStringLiteral("MS Reference Sans Serif");

// The display's place for every year but 2012: 20 twips narrower than at design.
constexpr double SheetLeft = 6000;
constexpr double SheetWidth = 5755;

// The sheet of a year: 0 for 2011, 1 for 2012, other values for none. A year whose index
// leaves the 16-bit range (or whose number the system cannot hold) has no index at all.
std::optional<int> yearIndexOf(const QString& year) {
    try {
        return ui::halfEvenRounding(ui::leadingNumber(year) - 2011);
    } catch (const ui::ArithmeticFault&) {
        return std::nullopt;
    }
}

} // namespace

ZemlorC::ZemlorC()
    : ui::Screen(QStringLiteral("ZemlorC"), QStringLiteral("Zemlor Calendar"),
                 ui::WindowKind::Fixed, {0, 0, 19200, 12000}) {
    buildLayout();
    command(1).onClick = [this] { command1Click(); };
    command(2).onClick = [this] { command2Click(); };
}

void ZemlorC::buildLayout() {
    const auto button = [this](int number, const Rect& rect, const QString& caption,
                               double points) {
        auto& made = add<ui::CommandButton>(QStringLiteral("Command%1").arg(number), rect, caption);
        made.setBackColor(ui::palette::LightYellow);
        made.setFont(FontSpec{FontFamily, points});
        m_commands.at(number) = &made;
    };
    const auto yellowOnBlack = [](ui::TextBox& box, double points) {
        box.setBackColor(ui::palette::Black);
        box.setForeColor(ui::palette::LightYellow);
        box.setAlignment(ui::TextBox::Align::Centre);
        box.setFont(FontSpec{FontFamily, points});
    };

    button(2, Rect{7440, 2400, 2055, 1935}, QStringLiteral("Назад на Главный Экран"), 11.25);
    button(1, Rect{9480, 2400, 9735, 1935}, QStringLiteral("Показать"), 72);

    m_text2 = &add<ui::TextBox>(QStringLiteral("Text2"), Rect{0, 2400, 7455, 1890});
    yellowOnBlack(*m_text2, 72);

    // The prompt: disabled, so it takes neither the focus nor typing, and still drawn in its
    // own colours.
    m_text1 =
        &add<ui::TextBox>(QStringLiteral("Text1"), Rect{0, 0, 18015, 2415},
                          QStringLiteral("Введите нужный Вам год в метку, расположенную ниже."),
                          ui::TextBox::Lines::Multi);
    yellowOnBlack(*m_text1, 48);
    m_text1->setBorder(false);
    m_text1->setEnabled(false);

    // The two sheets, never shown themselves: the display takes their pictures.
    auto& sheet2012 = add<ui::Image>(
        QStringLiteral("Image2(1)"), Rect{0, 4680, 375, 375},
        ui::Picture::fromResource(QStringLiteral(":/zemlorc/calendar2012.jpg")), true);
    sheet2012.setVisible(false);
    auto& sheet2011 = add<ui::Image>(
        QStringLiteral("Image2(0)"), Rect{0, 4320, 375, 375},
        ui::Picture::fromResource(QStringLiteral(":/zemlorc/calendar2011.jpg")), true);
    sheet2011.setVisible(false);
    m_image2.append(sheet2011);
    m_image2.append(sheet2012);

    m_image1 = &add<ui::Image>(QStringLiteral("Image1"), Rect{6000, 4320, 5775, 7695},
                               ui::Picture(), true);

    setTabOrder({m_text1, m_text2, &command(1), &command(2)});
}

// "Показать": the sheet of the year, 2012 across the whole width of the window, 2011 and no
// sheet at the display's own place. The top and the height never change. A year too far off
// for the index is a year without a sheet like every other.
void ZemlorC::command1Click() {
    m_yearIndex = yearIndexOf(m_text2->text());
    const bool wide = m_yearIndex == 1;
    // The screen's own picture is empty: a year without a sheet shows nothing.
    const ui::Picture picture =
        m_yearIndex == 0 || m_yearIndex == 1 ? m_image2(*m_yearIndex).picture() : ui::Picture();
    m_image1->setWidth(wide ? width() : SheetWidth);
    m_image1->setLeft(wide ? 0 : SheetLeft);
    m_image1->setPicture(picture);
}

// Back to the main screen, then the year and the display are emptied; the display keeps the
// place and width the last "Показать" gave it.
void ZemlorC::command2Click() {
    hide();
    ui::screen<ZMS>().show();
    m_text2->setText(QString());
    m_yearIndex = 0;
    m_image1->setPicture(ui::Picture());
}
