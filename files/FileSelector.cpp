// Placeholder bodies; each is replaced by the real command.
#include "files/FileSelector.h"

namespace sw {

int AskFilePath([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string& path, [[maybe_unused]] int purpose) { return 0; }
int AskFileMask([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string& mask) { return 0; }
std::string AskFileName([[maybe_unused]] Editor& editor, [[maybe_unused]] int mode, [[maybe_unused]] int kind) { return {}; }
std::string ChooseFile([[maybe_unused]] Editor& editor, [[maybe_unused]] const std::string& path, [[maybe_unused]] const std::string& mask) { return {}; }
std::string DriveOfPath([[maybe_unused]] Editor& editor) { return {}; }

}  // namespace sw
