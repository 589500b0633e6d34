#include "shell/zemlorp.h"

#include "shell/wallpaper.h"
#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

const FontSpec FrameFont{"MS Reference Sans Serif", 8.25};

struct Option {
    int number;
    const char* caption;
    double left;
    double top;
    double width;
};

// The wallpaper options in Frame2: two columns whose rows lie 240 twips apart, so that
// neighbouring buttons of 375 twips overlap.
constexpr Option WallpaperOptions[] = {
    {.number = 3, .caption = "1", .left = 120, .top = 240, .width = 375},
    {.number = 4, .caption = "2", .left = 120, .top = 480, .width = 375},
    {.number = 5, .caption = "3", .left = 120, .top = 720, .width = 375},
    {.number = 6, .caption = "4", .left = 120, .top = 960, .width = 375},
    {.number = 7, .caption = "5", .left = 840, .top = 240, .width = 375},
    {.number = 8, .caption = "6", .left = 840, .top = 480, .width = 375},
    {.number = 9, .caption = "7", .left = 840, .top = 720, .width = 375},
};

// The slide-show switch in Frame1.
constexpr Option SwitchOptions[] = {
    {.number = 1, .caption = "Включить", .left = 120, .top = 240, .width = 1335},
    {.number = 2, .caption = "Выключить", .left = 120, .top = 840, .width = 1335},
};

} // namespace

ZemlorP::ZemlorP()
    : ui::Screen(QStringLiteral("ZemlorP"), QStringLiteral("Zemlor Personalization"),
                 ui::WindowKind::FullScreen, {0, 0, 15825, 10380}) {
    const auto button = [this](const QString& name, const Rect& rect, const QString& caption) {
        auto& made = add<ui::CommandButton>(name, rect, caption);
        made.setBackColor(ui::palette::LightYellow);
        made.setFont(FrameFont);
        return &made;
    };
    const auto frame = [this](const QString& name, const Rect& rect, const QString& caption) {
        auto& made = add<ui::Frame>(name, rect, caption);
        made.setBackColor(ui::palette::LightYellow);
        made.setFont(FrameFont);
        return &made;
    };
    // The option buttons name no font: they show the platform's default control font.
    const auto options = [this](ui::Frame& in, const auto& rows) {
        for (const Option& row : rows) {
            auto& made = in.add<ui::OptionButton>(QStringLiteral("Option%1").arg(row.number),
                                                  Rect{row.left, row.top, row.width, 375},
                                                  QString::fromUtf8(row.caption));
            made.setBackColor(ui::palette::LightYellow);
            m_options.at(row.number) = &made;
        }
    };

    m_command1 = button(QStringLiteral("Command1"), Rect{5280, 2760, 1815, 1575},
                        QStringLiteral("Тема Упрощённый стиль"));
    m_frame2 =
        frame(QStringLiteral("Frame2"), Rect{6000, 1320, 1575, 1455}, QStringLiteral("Фон Z.M.S."));
    options(*m_frame2, WallpaperOptions);
    m_frame1 = frame(QStringLiteral("Frame1"), Rect{8640, 5760, 1575, 1455},
                     QStringLiteral("Показ слайдов"));
    options(*m_frame1, SwitchOptions);
    m_command2 = button(QStringLiteral("Command2"), Rect{7080, 4320, 1575, 1455},
                        QStringLiteral("Назад на Главный Экран"));
    m_command3 = button(QStringLiteral("Command3"), Rect{7800, 7200, 1815, 1575},
                        QStringLiteral("Тема Обычный стиль"));
    m_timer1 = &addTimer(QStringLiteral("Timer1"), 1, true);
    // The background: wallpaper target of this screen, empty until the first wallpaper.
    m_image1 =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{0, 0, 19200, 12000}, ui::Picture(), true);

    // The frames hold places 2 and 5 of the tab order but never take the focus themselves.
    setTabOrder({m_command1, m_command2, m_frame1, &option(1), &option(2), m_frame2, &option(3),
                 &option(4), &option(5), &option(6), &option(7), &option(8), &option(9),
                 m_command3});
    connectHandlers();
}

void ZemlorP::connectHandlers() {
    m_options[1]->onClick = [this] { option1Click(); };
    m_options[2]->onClick = [this] { option2Click(); };
    for (int number = FirstWallpaperOption; number <= LastWallpaperOption; ++number)
        m_options.at(number)->onClick = [this, number] { wallpaperOptionClick(number); };
    m_command1->onClick = [this] { command1Click(); };
    m_command2->onClick = [this] { command2Click(); };
    m_command3->onClick = [this] { command3Click(); };
    m_timer1->onTick = [this] { timer1Tick(); };
}

// A chosen wallpaper goes on every wallpaper target, then the slide show is switched off (the
// reaction of "Выключить" runs at once if it was not selected yet). The slide show's own place
// in the pictures is left alone: switched on again, it goes on after the last picture it showed.
void ZemlorP::wallpaperOptionClick(int number) {
    shell::applyWallpaper(number - FirstWallpaperOption);
    option(2).setValue(true);
}

void ZemlorP::command2Click() {
    hide();
    ui::screen<ZMS>().show();
}
