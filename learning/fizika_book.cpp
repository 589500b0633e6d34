/*
 * Shows a page of text with two buttons beneath it, one leading on to the physics test and one
 * back to the main screen. The constructor creates the controls, sets their tab order and attaches
 * the handlers; each handler hides this screen and then shows its target.
 */
#include "learning/fizika_book.h"

#include "learning/fizika_test.h"
#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

// The page of the book, one paragraph; the physics test asks about its statements.
const QString BookText = QStringLiteral(
    "Все тела состоят из молекул. Молекулы, энергия и всё остальное во Вселенной произошли в "
    "результате события, называемого Большим взрывом. Первым атомом принято считать атом "
    "водорода. Любое тело, каким бы маленьким оно ни было, имеет массу, являющуюся мерой его "
    "инертности. Поэтому, согласно теории относительности Альберта Эйнштейна, никакое тело не "
    "может превзойти скорость света. Физические величины делятся на векторные и скалярные. К "
    "скалярным относятся время, объём, масса, плотность и другие. К векторным относятся вес (не "
    "путать с массой), скорость и сила.\n");

const FontSpec ButtonFont{"MS Sans Serif", 24};

} // namespace

// The three controls must exist before the tab order and the handlers are set, as both use the
// stored pointers.
FizikaBook::FizikaBook()
    : ui::Screen(QStringLiteral("FizikaBook"), QStringLiteral("FizikaBook"),
                 ui::WindowKind::FullScreen, {0, -30, 19200, 12015}) {
    m_text1 = &add<ui::TextBox>(QStringLiteral("Text1"), Rect{0, 0, 19200, 10215}, BookText,
                                ui::TextBox::Lines::Multi);
    m_text1->setFont(FontSpec{"MS Reference Sans Serif", 27.75, false, true});
    m_text1->setAlignment(ui::TextBox::Align::Centre);
    m_text1->setBackColor(ui::palette::LightYellow);

    // The buttons' top at 10200 lies 15 units above the text box's lower edge at 10215, so a
    // change to either height or position has to take the other into account.
    m_command1 = &add<ui::CommandButton>(QStringLiteral("Command1"), Rect{0, 10200, 7600, 1215},
                                         QStringLiteral("Перейти к практике"));
    m_command1->setFont(ButtonFont);
    m_command1->setBackColor(ui::palette::LightYellow);

    m_command2 = &add<ui::CommandButton>(QStringLiteral("Command2"), Rect{7560, 10200, 7845, 1215},
                                         QStringLiteral("Закрыть книгу"));
    m_command2->setFont(ButtonFont);
    m_command2->setBackColor(ui::palette::LightYellow);

    setTabOrder({m_text1, m_command1, m_command2});

    m_command1->onClick = [this] { command1Click(); };
    m_command2->onClick = [this] { command2Click(); };
}

// "Перейти к практике": on to the physics test.
void FizikaBook::command1Click() {
    // The test replaces the book on the display; its own code decides where the player goes next.
    hide();
    ui::screen<FizikaTest>().show();
}

// "Закрыть книгу": back to the main screen; the page stays as it was left.
void FizikaBook::command2Click() {
    // Hidden, not destroyed, so edits to the text are still there at the next visit.
    hide();
    ui::screen<ZMS>().show();
}
