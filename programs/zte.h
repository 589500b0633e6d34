#pragma once
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/label_menu.h"
#include "ui/line.h"
#include "ui/option_button.h"
#include "ui/screen.h"
#include "ui/text_box.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

// The text editor: the document Text1, the hidden saved text Text2, an on-screen keyboard of 83
// keys with the case frame "Регистр", and a menu bar of two label menus (save, load, back and
// minimize; cut, copy and paste through the system clipboard).
class ZTE : public ui::Screen {
public:
    // One key of the on-screen keyboard. A case key appends its upper string while "Прописные"
    // is selected and its lower one otherwise; a fixed key always appends its one string; the
    // clear key empties the document.
    struct Key {
        enum class Kind { Case, Fixed, Clear };
        const char16_t* name; // the designer name: CommandN, or the capital of a letter key
        const char16_t* caption;
        double left;
        double top;
        double width;
        Kind kind;
        const char16_t* upper; // a fixed key's one string
        const char16_t* lower; // the case keys only
    };
    // The 83 keys, row by row from the top, each row from the left.
    static std::span<const Key> keys();

    ZTE();

    ui::TextBox& text1() const { return *m_text1; }
    ui::TextBox& text2() const { return *m_text2; }
    ui::Frame& frame1() const { return *m_frame1; }
    ui::OptionButton& option1() const { return *m_option1; }
    ui::OptionButton& option2() const { return *m_option2; }
    ui::Label& label1() const { return *m_label1; }
    ui::Label& label2() const { return *m_label2; }
    ui::Shape& shape1() const { return *m_shape1; }
    // A key by its designer name ("Command13", "Ё").
    ui::CommandButton& key(const QString& name) const;
    // Command1 to Command57 by their number: the numbered keys and the menu items.
    ui::CommandButton& command(int number) const { return *m_commands.at(number); }
    const ui::LabelMenu& fileMenu() const { return m_fileMenu; }
    const ui::LabelMenu& editMenu() const { return m_editMenu; }

    // Handlers.
    void caseKeyClick(const Key& key);
    void fixedKeyClick(const Key& key);
    void command13Click();
    void label1Click();
    void label2Click();
    void command16Click();
    void command17Click();
    void command14Click();
    void command55Click();
    void command46Click();
    void command47Click();
    void command48Click();

private:
    void buildLayout();
    void connectHandlers();

    ui::TextBox* m_text1 = nullptr;
    ui::TextBox* m_text2 = nullptr;
    ui::Frame* m_frame1 = nullptr;
    ui::OptionButton* m_option1 = nullptr;
    ui::OptionButton* m_option2 = nullptr;
    ui::Label* m_label1 = nullptr;
    ui::Label* m_label2 = nullptr;
    ui::Shape* m_shape1 = nullptr;
    std::array<ui::CommandButton*, 58> m_commands{};
    // The key buttons in the order of keys().
    std::vector<ui::CommandButton*> m_keys;
    ui::LabelMenu m_fileMenu;
    ui::LabelMenu m_editMenu;
};
