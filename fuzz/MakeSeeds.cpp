// Writes the seeds the editor's own encoders make for the file layouts that the Disk menu does not
// save yet: palettes, frame-set descriptions and pattern files. Run once by fuzz/make_corpus.sh;
// the results are kept in fuzz/corpus/.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "formats/FrameImage.h"
#include "formats/PaletteFile.h"
#include "formats/PatternFile.h"
#include "formats/SetFile.h"

using namespace sw;

namespace {

void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: MakeSeeds CORPUS-FOLDER\n");
    return 2;
  }
  const std::string corpus = argv[1];
  const Palette standard{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  const Palette program{0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63};
  Write(corpus + "/palette_file/STANDARD.PAL", EncodePaletteFile(standard));
  Write(corpus + "/palette_file/PROGRAM.PAL", EncodePaletteFile(program));

  const SetDescription sets[] = {
      {288, 48, 32, ImageArraySize(48, 32), standard},
      {12, 16, 16, ImageArraySize(16, 16), program},
      {1, 1, 1, ImageArraySize(1, 1), standard},
  };
  int n = 0;
  for (const SetDescription& set : sets)
    Write(corpus + "/set_file/SET" + std::to_string(++n) + ".SET", EncodeSetFile(set));

  PatternFile patterns;
  patterns.palette = program;
  for (std::size_t p = 0; p < patterns.patterns.size(); ++p)
    for (std::size_t k = 0; k < 32; ++k)
      patterns.patterns[p][k] = static_cast<uint8_t>((p * 7 + k * 13) & 0xFF);
  Write(corpus + "/pattern_file/MIXED.PAT", EncodePatternFile(patterns));
  return 0;
}
