// Writes the import target's seeds into the folder named: a picture of every PNG kind, each
// behind a request byte for one frame or, for a picture wider than a frame, a grid of 8 x 8.
#include <filesystem>
#include <fstream>

#include "tests/support/PngKinds.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder(argv[1]);
  for (const auto& [name, bytes] : sw::test::PngOfEveryKind()) {
    std::ofstream out(folder / name, std::ios::binary);
    const char request = name == "sheet.png" ? 2 : 0;
    out.put(request);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return 1;
  }
  return 0;
}
