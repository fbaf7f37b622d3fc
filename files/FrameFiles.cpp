// Placeholder bodies; each is replaced by the real command.
#include "files/FrameFiles.h"

namespace sw {

void SaveImageBlock([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string_view name, [[maybe_unused]] const IntArray& array, [[maybe_unused]] int first, [[maybe_unused]] int length) {}
void LoadImageBlock([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string_view name, [[maybe_unused]] IntArray& array, [[maybe_unused]] int first) {}
void ShowLoadedFrame([[maybe_unused]] Editor& editor, [[maybe_unused]] const IntArray& array) {}
int CheckImageFileType([[maybe_unused]] Editor& editor, [[maybe_unused]] int expected, [[maybe_unused]] std::string_view name) { return 0; }
int CheckImageLength([[maybe_unused]] Editor& editor, [[maybe_unused]] int expected, [[maybe_unused]] std::string_view name) { return 0; }
int CheckSingleFrameSize([[maybe_unused]] Editor& editor, [[maybe_unused]] std::string_view name) { return 0; }
void SaveActiveFrame([[maybe_unused]] Editor& editor) {}
void LoadSingleFrame([[maybe_unused]] Editor& editor) {}

}  // namespace sw
