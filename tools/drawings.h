#pragma once
// The drawings of the design pictures. Each function draws one picture in its final pixel size;
// every one is deterministic (fixed seeds, no clock).
#include <QImage>

namespace drawings {

// The main screen's lock and wake buttons.
QImage lockButton();
QImage wakeButton();

// Wallpaper n, n = 1 to 7: five photographs of spiral galaxies and two painted space scenes.
QImage wallpaper(int n);

// A one-page calendar of the twelve months of 2011 (upright) or 2012 (landscape).
QImage calendarSheet(int year);

// The tank game: level 1 in wood and stone on a grey-blue field, level 2 in dark wood and
// crumpled paper on a beige paper field.
QImage tank1Player();
QImage tank1Enemy();
QImage tank1Background();
QImage tank2Player();
QImage tank2Enemy();
QImage tank2Background();

// The rocket game.
QImage rocketEnemy();
QImage rocketLauncher();
QImage rocketBackground();

} // namespace drawings
