// Placeholder bodies; each is replaced by the real command.
#include "toolkit/Prompts.h"

namespace sw {

void ResetMouse([[maybe_unused]] Editor& editor) {}
void ShowPointer([[maybe_unused]] Editor& editor) {}
void HidePointer([[maybe_unused]] Editor& editor) {}
ButtonPress ButtonPresses([[maybe_unused]] Editor& editor, [[maybe_unused]] int button) { return {}; }
void Delay([[maybe_unused]] Editor& editor, [[maybe_unused]] double seconds) {}
void WaitKeyOrClick([[maybe_unused]] Editor& editor) {}
int AskYesNoAbort([[maybe_unused]] Editor& editor, [[maybe_unused]] int col, [[maybe_unused]] int row) { return 0; }
bool ConfirmExit([[maybe_unused]] Editor& editor) { return 0; }

}  // namespace sw
