// The memory-image header checks and the placing of a file's data, on any bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/MemoryImage.h"

using namespace sw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> file(data, size);
  const auto signature = MemoryImageSignature(file);
  if (signature.Ok() != (size > 0)) std::abort();
  const auto fields = ReadMemoryImageHeader(file);
  const auto header = DecodeMemoryImageHeader(file);
  if (header && (!fields || *header != *fields || header->signature != kMemoryImageSignature))
    std::abort();

  // The destinations the editor loads into: a frame's 501 elements, the title pictures, the
  // user patterns, and an element well inside a larger array.
  for (const auto& [elements, first] :
       {std::pair{501, 0}, std::pair{6562, 0}, std::pair{1552, 0}, std::pair{2000, 777}}) {
    IntArray destination(elements);
    const auto placed = PlaceMemoryImage(file, destination, first);
    if (!placed) {
      for (int16_t element : destination.Elements())
        if (element != 0) std::abort();
      continue;
    }
    // What was placed is the file's data, and saving it again gives the same data back.
    if (!header || *placed != header->length || size < 7u + header->length) std::abort();
    const auto again = EncodeMemoryImage(destination, first, *placed);
    if (!again || again->size() != 7u + header->length) std::abort();
    for (std::size_t i = 7; i < again->size(); ++i)
      if ((*again)[i] != data[i]) std::abort();
  }
  const auto words = DecodeMemoryImageWords(file, header ? header->length & ~1 : 40);
  if (words && (!header || words->Size() * 2 != header->length)) std::abort();
  return 0;
}
