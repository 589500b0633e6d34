#include "programs/zfa.h"

#include "shell/zemlorp.h"
#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

#include <algorithm>
#include <vector>

namespace {

using ui::FontSpec;
using ui::Rect;

const FontSpec TitleFont{"MS Sans Serif", 18};
const FontSpec PageButtonFont{"MS Sans Serif", 24, true};
constexpr double PageButtonTop = 10680;
constexpr double PageButtonHeight = 1335;

const char* const AlbumCaption = "Zemlor Photo Album";

template <class Page> void showPage() {
    ui::screen<Page>().show();
}

// The seven pages in their row, each with its neighbours; page 1 has no "«", page 7 no "»".
// Page 1's menu bar runs 240 twips further, and page 4 has no caption and its tab order the
// other way round.
const AlbumPageTable Pages[] = {
    {
        .name = "ZFA1",
        .caption = AlbumCaption,
        .designArea = {0, -30, 19140, 13260},
        .picture = ":/zms/wallpaper1.jpg",
        .imageTop = 0,
        .previous = {.show = nullptr, .left = 0, .width = 0},
        .next = {.show = &showPage<ZFA2>, .left = 0, .width = 19230},
        .barWidth = 15135,
        .tabOrderFromFileMenu = false,
        .wallpaperOption = 3,
    },
    {
        .name = "ZFA2",
        .caption = AlbumCaption,
        .designArea = {0, -30, 19200, 12000},
        .picture = ":/zms/wallpaper2.jpg",
        .imageTop = -30,
        .previous = {.show = &showPage<ZFA1>, .left = 0, .width = 9600},
        .next = {.show = &showPage<ZFA3>, .left = 9480, .width = 9720},
        .barWidth = 14895,
        .tabOrderFromFileMenu = false,
        .wallpaperOption = 4,
    },
    {
        .name = "ZFA3",
        .caption = AlbumCaption,
        .designArea = {0, -30, 19200, 12000},
        .picture = ":/zms/wallpaper3.jpg",
        .imageTop = -30,
        .previous = {.show = &showPage<ZFA2>, .left = 0, .width = 9615},
        .next = {.show = &showPage<ZFA4>, .left = 9600, .width = 9615},
        .barWidth = 14895,
        .tabOrderFromFileMenu = false,
        .wallpaperOption = 5,
    },
    {
        .name = "ZFA4",
        .caption = "",
        .designArea = {0, 0, 19200, 13725},
        .picture = ":/zms/wallpaper4.jpg",
        .imageTop = 0,
        .previous = {.show = &showPage<ZFA3>, .left = 0, .width = 9495},
        .next = {.show = &showPage<ZFA5>, .left = 9480, .width = 9735},
        .barWidth = 14895,
        .tabOrderFromFileMenu = true,
        .wallpaperOption = 6,
    },
    {
        .name = "ZFA5",
        .caption = AlbumCaption,
        .designArea = {0, 0, 19200, 12000},
        .picture = ":/zms/wallpaper5.jpg",
        .imageTop = -30,
        .previous = {.show = &showPage<ZFA4>, .left = 0, .width = 9495},
        .next = {.show = &showPage<ZFA6>, .left = 9480, .width = 9735},
        .barWidth = 14895,
        .tabOrderFromFileMenu = false,
        .wallpaperOption = 7,
    },
    {
        .name = "ZFA6",
        .caption = AlbumCaption,
        .designArea = {0, 0, 19200, 12000},
        .picture = ":/zms/wallpaper6.jpg",
        .imageTop = 0,
        .previous = {.show = &showPage<ZFA5>, .left = 0, .width = 9495},
        .next = {.show = &showPage<ZFA7>, .left = 9480, .width = 9735},
        .barWidth = 14895,
        .tabOrderFromFileMenu = false,
        .wallpaperOption = 8,
    },
    {
        .name = "ZFA7",
        .caption = AlbumCaption,
        .designArea = {0, 0, 19200, 12000},
        .picture = ":/zms/wallpaper7.jpg",
        .imageTop = -30,
        .previous = {.show = &showPage<ZFA6>, .left = 0, .width = 19215},
        .next = {.show = nullptr, .left = 0, .width = 0},
        .barWidth = 14895,
        .tabOrderFromFileMenu = false,
        .wallpaperOption = 9,
    },
};

} // namespace

AlbumPage::AlbumPage(const AlbumPageTable& page)
    : ui::Screen(QString::fromLatin1(page.name), QString::fromLatin1(page.caption),
                 ui::WindowKind::FullScreen, page.designArea),
      m_page(page) {
    buildLayout();
    connectHandlers();
}

void AlbumPage::buildLayout() {
    // The menu items name no font: they show the platform's default control font.
    const auto item = [this](const QString& name, const Rect& rect, const QString& caption) {
        auto& made = add<ui::CommandButton>(name, rect, caption);
        made.setBackColor(ui::palette::LightYellow);
        made.setVisible(false);
        return &made;
    };
    const auto pageButton = [this](const QString& name, const AlbumPageButton& button,
                                   const QString& caption) -> ui::CommandButton* {
        if (!button.show)
            return nullptr;
        auto& made = add<ui::CommandButton>(
            name, Rect{button.left, PageButtonTop, button.width, PageButtonHeight}, caption);
        made.setBackColor(ui::palette::LightYellow);
        made.setFont(PageButtonFont);
        return &made;
    };
    const auto title = [this](const QString& name, const Rect& rect, const QString& caption) {
        return &ui::addMenuTitle(*this, name, rect, caption, TitleFont);
    };

    m_command1 = item(QStringLiteral("Command1"), {0, 360, 2055, 315},
                      QStringLiteral("Назад на Главный экран"));
    m_command2 = item(QStringLiteral("Command2"), {0, 600, 2055, 615},
                      QStringLiteral("Сделать фоновым рисунком Главного Экрана"));
    m_check1 = &add<ui::CheckBox>(QStringLiteral("Check1"), Rect{2040, 360, 2055, 375},
                                  QStringLiteral("Показывать кнопки управления"), 1);
    m_check1->setBackColor(ui::palette::LightYellow);
    m_check1->setVisible(false);
    m_command3 = pageButton(QStringLiteral("Command3"), m_page.previous, QStringLiteral("«"));
    m_command4 = pageButton(QStringLiteral("Command4"), m_page.next, QStringLiteral("»"));
    m_command5 =
        item(QStringLiteral("Command5"), {2040, 720, 2055, 495}, QStringLiteral("Обновить"));
    m_shape1 = &add<ui::Shape>(QStringLiteral("Shape1"), Rect{4080, 0, m_page.barWidth, 375},
                               ui::palette::LightYellow, ui::palette::LightYellow);
    m_label1 = title(QStringLiteral("Label1"), {0, 0, 2055, 375}, QStringLiteral("Файл"));
    m_label2 = title(QStringLiteral("Label2"), {2040, 0, 2055, 375}, QStringLiteral("Вид"));
    // The photo, stretched over the whole layout behind every other control.
    m_image1 =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{0, m_page.imageTop, 19200, 12000},
                        ui::Picture::fromResource(QString::fromLatin1(m_page.picture)), true);

    m_fileMenu = ui::LabelMenu(*m_label1, {m_command1, m_command2});
    m_viewMenu = ui::LabelMenu(*m_label2, {m_check1, m_command5});

    // From "Обновить" to "Назад на Главный экран", or the other way round; a page button that
    // the page lacks is left out.
    std::vector<ui::Control*> order{m_command5, m_command4, m_command3,
                                    m_check1,   m_command2, m_command1};
    std::erase(order, nullptr);
    if (m_page.tabOrderFromFileMenu)
        std::reverse(order.begin(), order.end());
    setTabOrder(order);
}

void AlbumPage::connectHandlers() {
    m_label1->onClick = [this] { label1Click(); };
    m_label2->onClick = [this] { label2Click(); };
    m_command1->onClick = [this] { command1Click(); };
    m_command2->onClick = [this] { command2Click(); };
    m_command5->onClick = [this] { command5Click(); };
    if (m_command3)
        m_command3->onClick = [this] { command3Click(); };
    if (m_command4)
        m_command4->onClick = [this] { command4Click(); };
}

// "Файл": the File menu counts as closed while both its items are hidden on a closed title.
void AlbumPage::label1Click() {
    ui::titleClick(m_fileMenu, m_fileMenu.itemsHiddenOnClosedTitle(), m_viewMenu);
}

// "Вид": the same test for the View menu.
void AlbumPage::label2Click() {
    ui::titleClick(m_viewMenu, m_viewMenu.itemsHiddenOnClosedTitle(), m_fileMenu);
}

// "Назад на Главный экран": back to the main screen; the check box and the page buttons keep
// their state for the next visit.
void AlbumPage::command1Click() {
    hide();
    ui::screen<ZMS>().show();
    m_fileMenu.close();
}

// "Сделать фоновым рисунком Главного Экрана": the slide show off, then this page's photo on every
// wallpaper target. Both options react at once, inside this click, and the personalization
// screen stays hidden; the page stays in front.
void AlbumPage::command2Click() {
    m_fileMenu.close();
    ZemlorP& personalization = ui::screen<ZemlorP>();
    personalization.option2().setValue(true);
    personalization.option(m_page.wallpaperOption).setValue(true);
}

// "Обновить": the page buttons shown while the box is ticked (any value but 0), hidden while it
// is clear; "«" first, then "»".
void AlbumPage::command5Click() {
    const bool shown = m_check1->value() != 0;
    std::vector<ui::Control*> pageButtons;
    for (ui::CommandButton* button : {m_command3, m_command4}) {
        if (button)
            pageButtons.push_back(button);
    }
    // The menu's items and the page buttons that go, go as one group: the focus moves once.
    if (!shown) {
        std::vector<ui::Control*> going = m_viewMenu.items();
        going.insert(going.end(), pageButtons.begin(), pageButtons.end());
        setGroupVisible(going, false);
    }
    m_viewMenu.close();
    setGroupVisible(pageButtons, shown);
}

// "«" and "»": this page hides with everything it holds, and the neighbour shows as it was left.
void AlbumPage::command3Click() {
    hide();
    m_page.previous.show();
}

void AlbumPage::command4Click() {
    hide();
    m_page.next.show();
}

ZFA1::ZFA1() : AlbumPage(Pages[0]) {}
ZFA2::ZFA2() : AlbumPage(Pages[1]) {}
ZFA3::ZFA3() : AlbumPage(Pages[2]) {}
ZFA4::ZFA4() : AlbumPage(Pages[3]) {}
ZFA5::ZFA5() : AlbumPage(Pages[4]) {}
ZFA6::ZFA6() : AlbumPage(Pages[5]) {}
ZFA7::ZFA7() : AlbumPage(Pages[6]) {}
