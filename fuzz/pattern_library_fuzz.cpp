// The start-up load of "SWPATS.SW" on any file: a file of 384 whole records or more fills every
// library pattern with the first 32 characters of its record; a shorter one is refused.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "files/StartupLoads.h"
#include "fuzz/FuzzEditor.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::FuzzEditor& rig = fuzz::SharedFuzzEditor();
  rig.WriteFile("SWPATS.SW", std::span<const uint8_t>(data, size));
  Editor& editor = rig.Fresh();
  const bool loaded = LoadPatternLibrary(editor);
  if (loaded != (size >= 384 * 34)) std::abort();
  if (!loaded) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (std::size_t page = 1; page <= 8; ++page)
    for (std::size_t n = 1; n <= 48; ++n)
      if (editor.PatternLibrary[page][n] != bytes.substr(((page - 1) * 48 + n - 1) * 34, 32))
        std::abort();
  return 0;
}
