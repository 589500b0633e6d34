#pragma once
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/label_menu.h"
#include "ui/line.h"
#include "ui/screen.h"

// A page button of an album page: the neighbour it leads to and its place along the bottom.
struct AlbumPageButton {
    // Shows the neighbouring page; nullptr where the page has no such neighbour (and so no
    // such button).
    void (*show)();
    double left;
    double width;
};

// What sets the seven album pages apart; everything else is one design and one behaviour
// (AlbumPage).
struct AlbumPageTable {
    const char* name;
    const char* caption;
    ui::Rect designArea;
    // The photo: wallpaper `page` of the main screen, the same shared picture.
    const char* picture;
    double imageTop;
    // "«" (Command3) and "»" (Command4).
    AlbumPageButton previous;
    AlbumPageButton next;
    // The rest of the menu bar (Shape1).
    double barWidth;
    // The tab order runs from Command1 to Command5 instead of from Command5 to Command1.
    bool tabOrderFromFileMenu;
    // The option of the personalization screen that chooses this page's photo as wallpaper.
    int wallpaperOption;
};

// One page of the photo album: a stretched full-screen photo, a menu bar of two label menus
// ("Файл": back to the main screen, and the photo as the main screen's wallpaper; "Вид": whether
// the page buttons are shown) and one or two page buttons that lead to the neighbouring pages.
// Each page holds its own menus, check box and page buttons.
class AlbumPage : public ui::Screen {
public:
    explicit AlbumPage(const AlbumPageTable& page);

    const AlbumPageTable& page() const { return m_page; }

    ui::CommandButton& command1() const { return *m_command1; }
    ui::CommandButton& command2() const { return *m_command2; }
    ui::CheckBox& check1() const { return *m_check1; }
    // "«" and "»": nullptr on the page that lacks it (page 1 has no "«", page 7 no "»").
    ui::CommandButton* command3() const { return m_command3; }
    ui::CommandButton* command4() const { return m_command4; }
    ui::CommandButton& command5() const { return *m_command5; }
    ui::Shape& shape1() const { return *m_shape1; }
    ui::Label& label1() const { return *m_label1; }
    ui::Label& label2() const { return *m_label2; }
    ui::Image& image1() const { return *m_image1; }
    const ui::LabelMenu& fileMenu() const { return m_fileMenu; }
    const ui::LabelMenu& viewMenu() const { return m_viewMenu; }

    // Handlers.
    void label1Click();
    void label2Click();
    void command1Click();
    void command2Click();
    void command5Click();
    void command3Click();
    void command4Click();

private:
    void buildLayout();
    void connectHandlers();

    const AlbumPageTable& m_page;
    ui::CommandButton* m_command1 = nullptr;
    ui::CommandButton* m_command2 = nullptr;
    ui::CheckBox* m_check1 = nullptr;
    ui::CommandButton* m_command3 = nullptr;
    ui::CommandButton* m_command4 = nullptr;
    ui::CommandButton* m_command5 = nullptr;
    ui::Shape* m_shape1 = nullptr;
    ui::Label* m_label1 = nullptr;
    ui::Label* m_label2 = nullptr;
    ui::Image* m_image1 = nullptr;
    ui::LabelMenu m_fileMenu;
    ui::LabelMenu m_viewMenu;
};

// The seven pages, each opened by its own tile of the main screen and by its neighbours' page
// buttons.
class ZFA1 : public AlbumPage {
public:
    ZFA1();
};
class ZFA2 : public AlbumPage {
public:
    ZFA2();
};
class ZFA3 : public AlbumPage {
public:
    ZFA3();
};
class ZFA4 : public AlbumPage {
public:
    ZFA4();
};
class ZFA5 : public AlbumPage {
public:
    ZFA5();
};
class ZFA6 : public AlbumPage {
public:
    ZFA6();
};
class ZFA7 : public AlbumPage {
public:
    ZFA7();
};
