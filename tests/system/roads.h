#pragma once
// The ways a user goes from the unlocked main screen to each of the system's 28 screens: a tile,
// then the buttons of the programs, and for the tank's second level a won first level.
#include <QString>
#include <QStringList>

namespace randomuse {

// The names of all 28 screens, the main screen first.
const QStringList& allScreens();

// Walks from the unlocked main screen to `target` as a user does, clicking where each control
// lies; every step is added to `log`. False when the way is blocked (a control is missing,
// hidden or disabled).
bool walkTo(const QString& target, QStringList& log);

} // namespace randomuse
