// Placeholder bodies; each is replaced by the real command.
#include "files/FileFailures.h"

namespace sw {

void RunFailureHandler([[maybe_unused]] Editor& editor, [[maybe_unused]] FailureHandler handler) {}
int ConfirmEraseActiveFrame([[maybe_unused]] Editor& editor) { return 0; }
void ConfirmOverwrite([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string_view fullName, [[maybe_unused]] int& answer) {}
void ShowFileSaved([[maybe_unused]] Editor& editor) {}
int CheckFileFound([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string_view name) { return 0; }
void ShowTransferCorrupt([[maybe_unused]] Editor& editor) {}
void ShowBadDrive([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string_view drive) {}
void ShowInsufficientSpace([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string_view drive) {}

}  // namespace sw
