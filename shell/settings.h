#pragma once
#include <QString>
#include <optional>

namespace shell {

// The one setting of the system: the access code that holds at every start. It comes from the
// Qt settings file of the user or of the system (INI format, organisation "Zemlor", application
// "zemlor", key InitialAccessCode), and is "60917" where none sets it.
inline constexpr const char* DefaultAccessCode = "60917";

// Reads the setting. A value that is not exactly five ASCII digits gives no code and a line that
// says what is wrong (never the value itself).
std::optional<QString> loadInitialAccessCode(QString* problem);

// The code that the start uses; set once by main() (and by tests).
const QString& initialAccessCode();
void setInitialAccessCode(const QString& code);

} // namespace shell
