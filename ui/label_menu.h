#pragma once
#include "ui/control.h"
#include "ui/label.h"

#include <vector>

namespace ui {

// One menu of a menu bar made of labels: a title label and the column of controls under it.
// The menu keeps no state of its own: it is open while its items are shown and its title has
// the open colours. A closed title is LightYellow with Black text (from its first close on; at
// design it has no text colour of its own), an open one LightBlue with White text.
class LabelMenu {
public:
    LabelMenu() = default;
    LabelMenu(Label& title, std::vector<Control*> items);

    Label& title() const { return *m_title; }
    const std::vector<Control*>& items() const { return m_items; }

    // Every item shown, the title LightBlue with White text.
    void open();
    // Every item hidden, the title LightYellow with Black text.
    void close();

    // How the other title of a bar sees this menu: open exactly while the title's own text colour
    // is White. A title with no text colour of its own counts as closed.
    bool openForOtherTitle() const;
    // The usual closed test of a title: every item hidden and the title's background LightYellow.
    bool itemsHiddenOnClosedTitle() const;

private:
    Label* m_title = nullptr;
    std::vector<Control*> m_items;
};

// A menu title as every menu bar of the system makes it: a centred label on LightYellow, in the
// bar's font, with no text colour of its own until its menu first closes.
Label& addMenuTitle(Container& container, const QString& name, const Rect& rect,
                    const QString& caption, const FontSpec& font);

// A click on the title of `menu`: opens it when `closed` (the title's own test) says it is
// closed, else closes it; then closes `other`, the other menu of the bar, if it counts as open.
void titleClick(LabelMenu& menu, bool closed, LabelMenu& other);

} // namespace ui
