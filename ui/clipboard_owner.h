#pragma once

#include <QString>

// The X server's side of the system clipboard, asked on a connection of our own, so that an
// owner that does not answer costs a short wait instead of the toolkit's long one, a silence is
// told apart from an empty clipboard, and no event of the program runs meanwhile.
namespace ui::clipboard {

// Which of the two X selections: the clipboard, or the primary selection that a middle click
// pastes.
enum class Selection { Clipboard, Primary };

// Who holds a selection, as the X server names it now.
enum class Holder {
    Nobody,
    ThisProgram, // a window of the toolkit's own connection
    Another,
    Unknown, // not an X display, or the connection failed
};
Holder holder(Selection selection);

// What another program's selection holds, read on our own connection.
struct Reading {
    enum Outcome {
        NoOwner,     // nobody holds it: it holds no text
        ThisProgram, // this program holds it: the toolkit reads it without asking anybody
        Text,        // the owner answered with a plain text, in `text`
        NoText,      // the owner answered and offers no plain text (a picture, nothing)
        NoAnswer,    // the owner did not answer it all within the wait
        Unknown,     // not an X display, or the connection failed
    };
    Outcome outcome = Unknown;
    QString text;
};

// Asks the selection's owner for its plain text, waiting at most `waitMs` for the whole answer
// (a long text sent in pieces included).
Reading read(Selection selection, int waitMs);

} // namespace ui::clipboard
