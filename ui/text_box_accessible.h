#pragma once

namespace ui {

// Screen readers read a multi-line text box through its exact text: the same characters that
// the program reads and the clipboard gets, every offset counted in that text. Installs the
// interface once; later calls do nothing.
void installTextBoxAccessible();

} // namespace ui
