#pragma once

namespace shell {

// Shows the program that the launcher tile CommandN of the main screen opens; a number that is
// no launcher tile shows nothing.
void showProgramOfTile(int number);

} // namespace shell
