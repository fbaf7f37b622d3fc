// Placeholder bodies; each is replaced by the real command.
#include "shell/FrameStore.h"

namespace sw {

void FillSlotTable([[maybe_unused]] Editor& editor) {}
void PreviousPage([[maybe_unused]] Editor& editor) {}
void NextPage([[maybe_unused]] Editor& editor) {}
int PickFrame([[maybe_unused]] Editor& editor, [[maybe_unused]] int lockPage) { return 0; }
void GetFrame([[maybe_unused]] Editor& editor) {}
void PutFrame([[maybe_unused]] Editor& editor) {}
void RefreshEditGrid([[maybe_unused]] Editor& editor) {}

}  // namespace sw
