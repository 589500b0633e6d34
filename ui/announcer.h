#pragma once
#include <QString>

namespace ui {

class Control;

// Has a screen reader speak `text` once, wherever the focus is: a notification in the window of
// `near` comes into view with the text as its name. Nothing changes on the screen, and nothing
// is spoken while `near` does not show. (A label that holds results is a notification itself:
// this serves the boxes that hold results.)
void announce(const Control& near, const QString& text);

} // namespace ui
