#pragma once

// What the program that holds the system clipboard offers, asked on a connection of our own to
// the X server, so that an owner that does not answer costs a short wait instead of the
// toolkit's long one, and a silence is told apart from an empty clipboard.
namespace ui::clipboard {

enum class Offer {
    NoOwner,  // nobody holds the clipboard: it holds no text
    Text,     // the owner answered and offers a plain text
    NoText,   // the owner answered and offers no plain text (a picture, nothing)
    NoAnswer, // the owner did not answer within the wait
    Unknown,  // not an X display, or the connection failed: read through the toolkit alone
};

// Asks the X server who holds the clipboard and that owner which formats it offers, waiting at
// most `waitMs` for the answer. Runs no event of the program meanwhile.
Offer askOwner(int waitMs);

} // namespace ui::clipboard
