// The login keypad and the lock screen of the main screen.
#include "shell/zempar.h"
#include "shell/zla.h"
#include "shell/zms.h"
#include "ui/numbers.h"
#include "ui/screen_registry.h"

#include <vector>

namespace {
const QString Placeholder = QStringLiteral("Пароль");
}

void ZMS::digitKeyClick(int number) {
    const QString digit = command(number).caption();
    if (m_text1->text() == Placeholder) {
        m_text1->setText(digit);
        m_text1->setPasswordChar(QStringLiteral("*"));
    } else {
        m_text1->append(digit);
    }
}

// The mask watcher only ever sets the mask; the code check clears it with the placeholder.
void ZMS::timer3Tick() {
    if (m_text1->text() != Placeholder)
        m_text1->setPasswordChar(QStringLiteral("*"));
}

void ZMS::setDesktopEnabled(bool enabled) {
    for (int number : DesktopButtons)
        command(number).setEnabled(enabled);
}

// The desktop buttons and the login panel show and hide as groups: the focus leaves a hidden
// group once, not through each of its buttons.
void ZMS::setDesktopShown(bool shown) {
    std::vector<ui::Control*> desktop;
    for (int number : DesktopButtons)
        desktop.push_back(&command(number));
    setGroupVisible(desktop, shown);
}

void ZMS::setLoginPanelShown(bool shown) {
    std::vector<ui::Control*> panel{m_text1};
    for (int number = 21; number <= 31; ++number)
        panel.push_back(&command(number));
    setGroupVisible(panel, shown);
}

void ZMS::setDigitClockShown(bool shown) {
    for (int number : {1, 2, 3, 5, 6})
        label(number).setVisible(shown);
}

void ZMS::command21Click() {
    if (m_text1->text() == ui::screen<ZemPar>().lblParol().caption()) {
        m_desktopUnlocked = true;
        setDesktopEnabled(true);
        setLoginPanelShown(false);
        m_text1->setText(Placeholder);
        m_text1->setPasswordChar(QString());
    } else {
        m_text1->setText(Placeholder);
        m_text1->setPasswordChar(QString());
        setLoginPanelShown(true);
    }
    // Reaching the limits screen creates it (hidden) the first time.
    ui::screen<ZLA>().applyAppLimitRule();
}

void ZMS::command32Click() {
    setDesktopShown(false);
    command(36).setVisible(true);
    setDigitClockShown(false);
    m_label01->setVisible(false);
    m_label02->setVisible(false);
    label(4).setVisible(true);
}

void ZMS::command36Click() {
    ui::Label& counter = label(7);
    counter.setCaption(ui::numberText(ui::leadingNumber(counter.caption()) + 1));
    if (ui::strictNumber(counter.caption()) == 5) {
        counter.setCaption(QStringLiteral("0"));
        setDesktopShown(true);
        command(36).setVisible(false);
        setDigitClockShown(true);
        label(4).setVisible(false);
    } else if (ui::screen<ZemPar>().option1().value()) {
        m_desktopUnlocked = false;
        setDesktopEnabled(false);
        setLoginPanelShown(true);
    }
}
