// The start-up load of "USERPATS.PAT" on any file: refused, or 48 patterns of 32 bytes each.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/StartupLoads.h"
#include "fuzz/FuzzEditor.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::FuzzEditor& rig = fuzz::SharedFuzzEditor();
  rig.WriteFile("USERPATS.PAT", std::span<const uint8_t>(data, size));
  Editor& editor = rig.Fresh();
  if (!LoadUserPatterns(editor)) return 0;
  if (size < 7 || data[0] != 0xFD) std::abort();
  for (std::size_t n = 1; n <= 48; ++n)
    if (editor.UserPatterns[n].size() != 32) std::abort();
  return 0;
}
