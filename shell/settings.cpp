/*
 * Reads the initial access code from the INI settings and keeps it in one process-wide string.
 * Loading does not store the code: the caller passes it to the setter, before ZemPar is created,
 * because that screen reads it while building its label.
 */
#include "shell/settings.h"

#include <QSettings>

namespace shell {
namespace {

QString& currentCode() {
    static QString code = QString::fromLatin1(DefaultAccessCode);
    return code;
}

bool isFiveDigits(const QString& text) {
    if (text.size() != 5)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> loadInitialAccessCode(QString* problem) {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zemlor"),
                             QStringLiteral("zemlor"));
    const QVariant value = settings.value(QStringLiteral("InitialAccessCode"));
    // Only a missing key gives the default; an empty value is refused below.
    if (!value.isValid())
        return QString::fromLatin1(DefaultAccessCode);
    // An unquoted comma makes QSettings return a string list; it becomes empty here and fails the
    // check.
    const QString code = value.typeId() == QMetaType::QString ? value.toString() : QString();
    if (!isFiveDigits(code)) {
        if (problem)
            *problem = QStringLiteral("the setting InitialAccessCode in %1 must be exactly five "
                                      "digits (0-9)")
                           .arg(settings.fileName());
        return std::nullopt;
    }
    return code;
}

const QString& initialAccessCode() {
    return currentCode();
}

void setInitialAccessCode(const QString& code) {
    currentCode() = code;
}

} // namespace shell
