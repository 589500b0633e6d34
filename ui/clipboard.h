#pragma once
#include <QString>
#include <optional>

// The system clipboard, for plain text only. It is shared with every other program of the
// desktop: what they last put on it is what text() reads.
namespace ui::clipboard {

// Empties the clipboard (every format). True once it holds nothing.
bool clear();
// Empties the clipboard and puts `text` on it as its only content, in one step, so that a
// clipboard that refuses leaves what it held. The empty text leaves it empty. True once the
// clipboard really holds exactly `text`.
bool setText(const QString& text);
// The clipboard's plain text, exactly as it stands; the empty text when it holds no text (no
// owner, or an owner that offers no text, such as a picture). No value when the program that
// holds the clipboard does not answer: every paste then changes nothing, where "no text"
// would empty what it replaces. An owner gets about a second to answer, all of it. None of
// these calls runs another event of the program meanwhile, and each returns within that second
// whatever other programs do.
std::optional<QString> text();
// The same for the primary selection, the text last selected in any program, which a middle
// click pastes.
std::optional<QString> selectionText();

// Tests: while set, the clipboard refuses every change, as when another program holds it.
void setRefusingForTests(bool refusing);
// Tests: while set, the clipboard's owner does not answer a read.
void setSilentForTests(bool silent);

} // namespace ui::clipboard
