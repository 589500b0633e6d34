#pragma once

namespace shell {

// Shows the program of a launcher tile.
using ProgramOpener = void (*)();

// The program that the tile CommandN of the main screen opens, or nullptr where the program is
// not part of this build.
ProgramOpener programOfTile(int number);

} // namespace shell
