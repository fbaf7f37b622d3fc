// Placeholder bodies; each is replaced by the real command.
#include "shell/FrameStore.h"

#include <cstddef>

namespace sw {

// Slots run left to right, then top to bottom; each entry is the top-left corner of the slot's
// 48 x 32 frame area, two pixels inside its cell.
void FillSlotTable(Editor& editor) {
  int slot = 1;
  for (int y = 204; y <= 315; y += 37) {
    for (int x = 3; x <= 586; x += 53) {
      editor.SlotTable[static_cast<std::size_t>(slot)] = {0, x, y};
      ++slot;
    }
  }
}
void PreviousPage([[maybe_unused]] Editor& editor) {}
void NextPage([[maybe_unused]] Editor& editor) {}
int PickFrame([[maybe_unused]] Editor& editor, [[maybe_unused]] int lockPage) {
  return 0;
}
void GetFrame([[maybe_unused]] Editor& editor) {}
void PutFrame([[maybe_unused]] Editor& editor) {}
void RefreshEditGrid([[maybe_unused]] Editor& editor) {}

}  // namespace sw
