#include "tools/DigitizePatterns.h"

#include <cstddef>

#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "screen/ScreenText.h"
#include "tools/PatternTiles.h"

namespace sw {

std::string DigitizePattern(const Screen& screen, int x, int y) {
  std::string tile;
  tile.reserve(kPatternTileBytes);
  for (int row = 0; row < 8; ++row) {
    unsigned char planes[4] = {0, 0, 0, 0};
    for (int column = 0; column < 8; ++column) {
      const int attribute = screen.GetPixel(x + column, y + row);
      for (int k = 0; k < 4; ++k) {
        if ((attribute >> k & 1) != 0) planes[k] |= static_cast<unsigned char>(0x80 >> column);
      }
    }
    for (unsigned char plane : planes)
      tile += static_cast<char>(plane);
  }
  return tile;
}

// Every pattern is replaced whole, so the set read back is the board's and nothing of the set
// from before the mode survives.
void DigitizePatterns(Editor& editor) {
  for (int n = 1; n <= kSlotsPerPage; ++n) {
    PrintPromptLine(editor, 2, 0, FormatNumber(n));
    editor.UserPatterns[static_cast<std::size_t>(n)] =
        DigitizePattern(editor.screen, SlotX(n), SlotY(n));
  }
}

}  // namespace sw
