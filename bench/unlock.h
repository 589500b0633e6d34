#pragma once
#include "shell/settings.h"
#include "shell/zms.h"
#include "ui/command_button.h"

#include <QString>

// The access code on the main screen's keypad, as a user unlocks it: its digit keys, then
// "Проверка пароля".
inline void unlock(ZMS& zms) {
    for (const QChar digit : shell::initialAccessCode()) {
        const int number = digit == QLatin1Char('0') ? 22 : 32 - digit.digitValue();
        zms.command(number).click();
    }
    zms.command(21).click();
}
