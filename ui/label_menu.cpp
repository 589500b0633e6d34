/*
 * Shows and hides the items of a label-made menu and keeps its open or closed state in the title's
 * colours. open and close write those colours, and the two tests read them back, one from the text
 * colour and the other from the items and the background. A colour changed in open or close must
 * therefore change in the tests too.
 */
#include "ui/label_menu.h"

#include "ui/palette.h"
#include "ui/screen.h"

namespace ui {

LabelMenu::LabelMenu(Label& title, std::vector<Control*> items)
    : m_title(&title), m_items(std::move(items)) {}

void LabelMenu::open() {
    for (Control* item : m_items)
        item->setVisible(true);
    m_title->setBackColor(palette::LightBlue);
    m_title->setForeColor(palette::White);
}

// The items go as one group: an item that holds the focus gives it once, past them all.
void LabelMenu::close() {
    m_title->screen().setGroupVisible(m_items, false);
    m_title->setBackColor(palette::LightYellow);
    m_title->setForeColor(palette::Black);
}

bool LabelMenu::openForOtherTitle() const {
    return m_title->hasForeColor() && m_title->foreColor() == palette::White;
}

bool LabelMenu::itemsHiddenOnClosedTitle() const {
    // One visible item is enough to make the menu not closed; with no items the background alone
    // decides.
    for (const Control* item : m_items) {
        if (item->visible())
            return false;
    }
    return m_title->backColor() == palette::LightYellow;
}

// `menu` and `other` must differ: open sets White text, so the same menu passed twice would be
// closed again at once.
void titleClick(LabelMenu& menu, bool closed, LabelMenu& other) {
    if (closed)
        menu.open();
    else
        menu.close();
    if (other.openForOtherTitle())
        other.close();
}

Label& addMenuTitle(Container& container, const QString& name, const Rect& rect,
                    const QString& caption, const FontSpec& font) {
    Label& title = container.add<Label>(name, rect, caption);
    title.setAlignment(Label::Align::Centre);
    title.setBackColor(palette::LightYellow);
    title.setFont(font);
    return title;
}

} // namespace ui
