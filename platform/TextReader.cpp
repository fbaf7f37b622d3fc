// Placeholder bodies; each is replaced by the real command.
#include "platform/TextReader.h"

namespace sw {

// Answers false for every cell and code without looking at the screen; the 0 converts to bool.
bool CellShows([[maybe_unused]] const Screen& screen, [[maybe_unused]] int row, [[maybe_unused]] int col, [[maybe_unused]] uint8_t code) { return 0; }
// The empty braces give an empty optional, which a caller can tell apart from a cell code of 0.
std::optional<uint8_t> ReadCell([[maybe_unused]] const Screen& screen, [[maybe_unused]] int row, [[maybe_unused]] int col) { return {}; }
std::string ReadCells([[maybe_unused]] const Screen& screen, [[maybe_unused]] int row, [[maybe_unused]] int col, [[maybe_unused]] int count) { return {}; }
bool CellsShow([[maybe_unused]] const Screen& screen, [[maybe_unused]] int row, [[maybe_unused]] int col, [[maybe_unused]] std::string_view text) { return 0; }

}  // namespace sw
