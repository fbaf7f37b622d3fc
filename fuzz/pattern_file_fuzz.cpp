// ".PAT" decoding on any bytes: the patterns and palette of a file that decodes are written back
// as the file held them, but for the high bytes of the pattern words, which are not read.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/PatternFile.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto patterns = DecodePatternFile(std::span<const uint8_t>(data, size));
  if (!patterns) return 0;
  const auto again = EncodePatternFile(*patterns);
  if (again.size() != kPatternFileBytes || size < again.size()) std::abort();
  constexpr std::size_t kPatternsStart = 7 + 2 * kPaletteWords;
  for (std::size_t i = 7; i < again.size(); ++i) {
    const bool highByte = i >= kPatternsStart && (i - kPatternsStart) % 2 == 1;
    if (highByte ? again[i] != 0 : again[i] != data[i]) std::abort();
  }
  if (DecodePatternWords(EncodePatternWords(*patterns)) != *patterns) std::abort();
  return 0;
}
