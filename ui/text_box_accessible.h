#pragma once

namespace ui {

// Screen readers read a multi-line text box through its exact text: the same characters that
// the program reads and the clipboard gets, every offset counted in that text. A single-line
// box reads as its text, except that a masked box and a code box that shows a code give "*" for
// each character, in what they are asked and in every change they announce. Installs the
// interfaces and the filter of announced changes once; later calls do nothing. The filter
// hands every event on to the update handler installed before it, or else to the platform.
void installTextBoxAccessible();

} // namespace ui
