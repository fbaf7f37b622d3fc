// ".PAL" decoding on any bytes: a palette that decodes is written back to the same file.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/PaletteFile.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto palette = DecodePaletteFile(std::span<const uint8_t>(data, size));
  if (!palette) return 0;
  const auto again = EncodePaletteFile(*palette);
  if (again.size() != kPaletteFileBytes || size < again.size()) std::abort();
  for (std::size_t i = 7; i < again.size(); ++i)
    if (again[i] != data[i]) std::abort();
  return 0;
}
