// Placeholder bodies; each is replaced by the real command.
#include "shell/Startup.h"

namespace sw {

int RunEditor([[maybe_unused]] Services& services) { return 0; }
bool LoadTitleImages([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string_view name, [[maybe_unused]] int imageCount, [[maybe_unused]] int integersPerImage, [[maybe_unused]] IntArray& destination) { return 0; }
void FatalExit([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string_view fileName) {}
void MainLoopPass([[maybe_unused]] Editor& editor) {}
std::array<std::string, 257> MakeOrdinalNames() { return {}; }

}  // namespace sw
