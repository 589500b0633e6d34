#include "shell/zms.h"

#include "shell/launcher.h"
#include "shell/wallpaper.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/program.h"

namespace {

using ui::FontSpec;
using ui::Rect;

const FontSpec ButtonFont{"MS Sans Serif", 12};
const FontSpec KeyFont{"MS Reference Sans Serif", 26.25};
const FontSpec ClockFont{"MS Sans Serif", 24};
// Tiles stand 2400 apart across and 2040 apart down, so this size leaves a gap of 345 both ways:
// 2400 - 2055 and 2040 - 1695.
constexpr double TileWidth = 2055;
constexpr double TileHeight = 1695;

// A button's number and top left corner; the size is the same for all entries, so it is not
// stored.
struct Tile {
    int number;
    // Held as UTF-8 and converted with fromUtf8, since one caption is Cyrillic.
    const char* caption;
    double left;
    double top;
};

// The launcher tiles and the other desktop buttons, with their design places.
constexpr Tile Tiles[] = {
    {20, "Zemlor Parols", 2640, 240},
    {14, "Zemlor Off Timer", 5040, 240},
    {6, "Zemlor Personalization", 7440, 240},
    {17, "Zemlor Table Of Characters", 9840, 240},
    {18, "Zemlor Temporary Adder", 12240, 240},
    {37, "Zemlor Limit Applications", 14640, 240},
    {12, "Zemlor Games 1", 17040, 240},
    {19, "Zemlor Games 2", 240, 2280},
    {11, "Zemlor Photo Album 7", 2640, 2280},
    {10, "Zemlor Photo Album 6", 5040, 2280},
    {9, "Zemlor Photo Album 5", 7440, 2280},
    {8, "Zemlor Photo Album 4", 9840, 2280},
    {5, "Zemlor Photo Album 3", 12240, 2280},
    {4, "Zemlor Photo Album 2", 14640, 2280},
    {3, "Zemlor Photo Album 1", 17040, 2280},
    {33, "Zemlor Testing A Training Program Biology", 240, 4320},
    {35, "Zemlor Histori Testing Programm", 2640, 4320},
    {13, "Zemlor Testing A Training Program Physics", 5040, 4320},
    {16, "Zemlor Physics Book", 7440, 4320},
    {15, "Zemlor Plotting", 9840, 4320},
    {7, "Zemlor Calculator", 12240, 4320},
    {34, "Zemlor Calendars", 14640, 4320},
    {2, "Zemlor Text Editor", 17040, 4320},
    {1, "Завершение работы", 17160, 9360},
    {32, "", 240, 240},
};

const Tile& tileOf(int number) {
    for (const Tile& tile : Tiles) {
        if (tile.number == number)
            return tile;
    }
    // Reaching this point is undefined behaviour, so a number passed here must have an entry in
    // Tiles. The keys 22 to 31, Command21 and Command36 have none and are handled before the
    // lookup.
    Q_UNREACHABLE();
}

// The digit keys: Command31 "1" at Left 2880, each next key 1320 further right, Command22 "0".
int digitOf(int number) {
    // Numbers fall as digits rise: 31 gives 1, 30 gives 2, 23 gives 9. By the same formula 22
    // would give 10, hence its own case.
    return number == 22 ? 0 : 32 - number;
}
double keyLeft(int number) {
    // Command22 lands at 2880 + 1320 * 9 = 14760 and, being 1335 wide, ends at 16095, the right
    // edge of Text1 and Command21.
    return 2880 + 1320 * (31 - number);
}

// The front-to-back layout order of the main screen.
constexpr int LayoutButtons1[] = {37, 36};
// The four lists together name each number from 1 to 37 once. A number left out would leave a null
// slot that command() dereferences; a repeated one would make a second control and lose the
// pointer to the first.
constexpr int LayoutButtons2[] = {33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21};
constexpr int LayoutButtons3[] = {20, 19, 11, 10, 9,  8,  5,  4,  3, 2,
                                  6,  18, 17, 16, 15, 14, 13, 12, 7};
constexpr int LayoutButtons4[] = {1, 35, 34};
// Indexed by picture, not by position in the layout order below.
constexpr int WallpaperLeft[] = {2640, 480, 1560, 3480, 4440, 5520, 6480};
constexpr int WallpaperLayoutOrder[] = {6, 5, 4, 3, 0, 2, 1};

} // namespace

ui::Rect ZMS::commandDesignRect(int number) {
    if (number >= 22 && number <= 31)
        return {keyLeft(number), 4800, 1335, 1080};
    if (number == 21)
        return {2880, 5880, 13215, 1215};
    if (number == 36)
        return {240, 240, TileWidth, TileHeight};
    const Tile& tile = tileOf(number);
    return {tile.left, tile.top, TileWidth, TileHeight};
}

ZMS::ZMS()
    : ui::Screen(QStringLiteral("ZMS"), QStringLiteral("Zemlor Main Screen"),
                 ui::WindowKind::FullScreen, {0, 1395, 19200, 12015}) {
    // Must run before connectHandlers, which dereferences the controls made here.
    buildLayout();
    connectHandlers();
}

void ZMS::buildLayout() {
    const auto button = [this](int number) {
        ui::CommandButton* made = nullptr;
        if (number >= 22 && number <= 31) {
            made = &add<ui::CommandButton>(QStringLiteral("Command%1").arg(number),
                                           commandDesignRect(number),
                                           QString::number(digitOf(number)));
            made->setFont(KeyFont);
        } else if (number == 21) {
            made = &add<ui::CommandButton>(QStringLiteral("Command21"), commandDesignRect(number),
                                           QStringLiteral("Проверка пароля"));
            made->setFont(FontSpec{"MS Reference Sans Serif", 20.25});
        } else if (number == 36) {
            made = &add<ui::CommandButton>(QStringLiteral("Command36"), commandDesignRect(number));
            made->setFont(ButtonFont);
            made->setPicture(ui::Picture::fromResource(QStringLiteral(":/zms/wake.bmp")));
            made->setAccessibleName(QStringLiteral("Разблокировать экран"));
            made->setVisible(false);
        } else {
            const Tile& tile = tileOf(number);
            made =
                &add<ui::CommandButton>(QStringLiteral("Command%1").arg(number),
                                        commandDesignRect(number), QString::fromUtf8(tile.caption));
            made->setFont(ButtonFont);
            made->setEnabled(false);
            if (number == 32) {
                made->setPicture(ui::Picture::fromResource(QStringLiteral(":/zms/lock.bmp")));
                made->setAccessibleName(QStringLiteral("Заблокировать экран"));
            }
        }
        made->setBackColor(ui::palette::LightYellow);
        m_commands.at(number) = made;
    };

    for (int number : LayoutButtons1)
        button(number);
    m_timer3 = &addTimer(QStringLiteral("Timer3"), 1, true);
    for (int number : LayoutButtons2)
        button(number);
    m_text1 = &add<ui::TextBox>(QStringLiteral("Text1"), Rect{2880, 3000, 13215, 1890},
                                QStringLiteral("Пароль"));
    m_text1->setFont(FontSpec{"MS Reference Sans Serif", 72});
    m_text1->setCodePlaceholder(QStringLiteral("Пароль"));
    m_text1->setAlignment(ui::TextBox::Align::Centre);
    m_text1->setBackColor(ui::palette::LightYellow);
    for (int number : LayoutButtons3)
        button(number);
    m_timer2 = &addTimer(QStringLiteral("Timer2"), 1000, true);
    m_timer1 = &addTimer(QStringLiteral("Timer1"), 1000, true);
    for (int number : LayoutButtons4)
        button(number);

    const auto label = [this](const QString& name, const Rect& rect, const QString& caption,
                              const FontSpec& font, ui::Label::Align align) {
        auto& made = add<ui::Label>(name, rect, caption);
        made.setFont(font);
        made.setAlignment(align);
        made.setBackColor(ui::palette::LightYellow);
        made.setVisible(false);
        return &made;
    };
    using Align = ui::Label::Align;
    m_labels[7] = label(QStringLiteral("Label7"), {0, 1680, 735, 495}, QStringLiteral("0"),
                        FontSpec{"MS Reference Sans Serif", 8.25}, Align::Centre);
    m_labels[4] = label(QStringLiteral("Label4"), {0, 11040, 19215, 975}, QString(),
                        FontSpec{"MS Reference Sans Serif", 48}, Align::Centre);
    m_labels[4]->setForeColor(ui::palette::Black);
    m_label01 =
        label(QStringLiteral("Label01"), Label01Design, QString(), ClockFont, Align::Centre);
    m_label02 = label(QStringLiteral("Label02"), Label02Design, QString(), ButtonFont, Align::Left);
    m_labels[1] = label(QStringLiteral("Label1"), {9360, 7920, 735, 1695}, QStringLiteral("0"),
                        ClockFont, Align::Left);
    m_labels[2] = label(QStringLiteral("Label2"), {8520, 7920, 735, 1695}, QStringLiteral("0"),
                        ClockFont, Align::Left);
    m_labels[3] = label(QStringLiteral("Label3"), {7680, 7920, 735, 1695}, QStringLiteral("0"),
                        ClockFont, Align::Left);
    m_labels[5] = label(QStringLiteral("Label5"), {9240, 7920, 135, 1695}, QStringLiteral(":"),
                        ClockFont, Align::Left);
    m_labels[6] = label(QStringLiteral("Label6"), {8400, 7920, 135, 1695}, QStringLiteral(":"),
                        ClockFont, Align::Left);

    m_image2 =
        &add<ui::Image>(QStringLiteral("Image2"), Rect{0, 0, 19200, 12000}, ui::Picture(), true);
    std::array<ui::Image*, 7> wallpapers{};
    for (int index : WallpaperLayoutOrder) {
        wallpapers.at(index) = &add<ui::Image>(
            QStringLiteral("Image1(%1)").arg(index),
            Rect{double(WallpaperLeft[index]), 0, 1095, 975},
            ui::Picture::fromResource(QStringLiteral(":/zms/wallpaper%1.jpg").arg(index + 1)),
            true);
        wallpapers.at(index)->setVisible(false);
    }
    for (ui::Image* wallpaper : wallpapers)
        m_image1.append(*wallpaper);

    setTabOrder({&command(7),  &command(12), &command(13), &command(14), &command(15), &command(16),
                 &command(17), &command(18), &command(6),  &command(2),  &command(3),  &command(4),
                 &command(5),  &command(8),  &command(9),  &command(10), &command(11), &command(19),
                 &command(20), m_text1,      &command(21), &command(22), &command(23), &command(24),
                 &command(25), &command(26), &command(27), &command(28), &command(29), &command(30),
                 &command(31), &command(32), &command(33), &command(34), &command(35), &command(1),
                 &command(36), &command(37)});
}

void ZMS::connectHandlers() {
    // The number is captured by value, since the loop variable is gone by the time a key is
    // clicked.
    for (int number = 22; number <= 31; ++number)
        command(number).onClick = [this, number] { digitKeyClick(number); };
    command(21).onClick = [this] { command21Click(); };
    command(32).onClick = [this] { command32Click(); };
    command(36).onClick = [this] { command36Click(); };
    command(1).onClick = [this] { command1Click(); };
    // Command1 and Command32 are not launcher tiles and keep the handlers set above.
    for (int number : LauncherTiles)
        command(number).onClick = [this, number] { tileClick(number); };
    m_label02->onClick = [this] { label02Click(); };
    m_timer1->onTick = [this] { timer1Tick(); };
    m_timer2->onTick = [this] { timer2Tick(); };
    m_timer3->onTick = [this] { timer3Tick(); };
}

void ZMS::tileClick(int number) {
    // The biology test stands in its own small window: it is shown before the main screen hides.
    if (number == 33) {
        shell::showProgramOfTile(number);
        hide();
    } else {
        hide();
        shell::showProgramOfTile(number);
    }
}

void ZMS::command1Click() {
    ui::endProgram();
}

// The task-bar label opens the text editor as its tile does.
void ZMS::label02Click() {
    // The label counts as the editor's button only while it is visible with exactly this caption;
    // otherwise the click does nothing.
    if (m_label02->visible() && m_label02->caption() == QLatin1String("Z.T.E."))
        tileClick(2);
}

// The time since the start: seconds, minutes and hours as the captions of Label1, Label2 and
// Label3. The minutes roll over at 60; the hours count on for ever.
void ZMS::timer1Tick() {
    ui::Label& seconds = label(1);
    ui::Label& minutes = label(2);
    ui::Label& hours = label(3);
    seconds.setCaption(ui::paddedNumberText(ui::leadingNumber(seconds.caption()) + 1));
    // Equality is enough because the count rises by 1 from 0 and so meets 60 exactly.
    if (ui::strictNumber(seconds.caption()) == 60) {
        seconds.setCaption(QStringLiteral("0"));
        minutes.setCaption(ui::paddedNumberText(ui::leadingNumber(minutes.caption()) + 1));
    }
    // Tested after the seconds have carried, so one tick can carry twice: 0:59:59 becomes 0:59:60,
    // then 0:60:0, then 1:0:0.
    if (ui::strictNumber(minutes.caption()) == 60) {
        minutes.setCaption(QStringLiteral("0"));
        hours.setCaption(ui::paddedNumberText(ui::leadingNumber(hours.caption()) + 1));
    }
    // Composed last, so Label4 gets the values after the carry and does not show a 60. The colons
    // come from the captions of Label6 and Label5.
    label(4).setCaption(hours.caption() + label(6).caption() + minutes.caption() +
                        label(5).caption() + seconds.caption());
}

// The slide show: one wallpaper a second on every wallpaper target. Only the slide show moves
// on through the pictures; a chosen wallpaper leaves the slide index alone.
void ZMS::timer2Tick() {
    shell::applyWallpaper(m_slideIndex);
    m_slideIndex = m_slideIndex + 1;
    if (m_slideIndex == 7)
        m_slideIndex = 0;
}
