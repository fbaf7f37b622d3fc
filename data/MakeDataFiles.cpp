// Build-time tool: makes the start-up data files from the readable sources in data/.
//
//   MakeDataFiles SOURCE-DIR OUTPUT-DIR
//
// SOURCE-DIR/title/SWTITLE1.txt  17 images of 48 x 32 as hex maps    -> SWTITLE1.SW
// SOURCE-DIR/title/SWTITLE2.txt  12 border tiles of 32 x 30           -> SWTITLE2.SW
// SOURCE-DIR/patterns/library.txt 8 pages of 48 generated patterns   -> SWPATS.SW
// SOURCE-DIR/patterns/user.txt   a palette line and 48 hex maps       -> USERPATS.PAT
//
// Every source is read and checked before anything is written, so a mistake in one leaves no
// half-made set of files behind.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/HexMaps.h"
#include "data/PatternSource.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"
#include "formats/PatternFile.h"

namespace {

using sw::data::HexMap;
using sw::data::PatternPixels;
using Bytes = std::vector<uint8_t>;

void AppendWords(Bytes& out, const sw::IntArray& words) {
  for (int i = 0; i < 2 * words.Size(); ++i)
    out.push_back(words.Byte(0, i));
}

// A fill tile: eight rows of four plane bytes, in the layout the tile fill takes.
void PutPatternTile(Bytes& out, const PatternPixels& pixels) {
  for (int y = 0; y < 8; ++y) {
    for (int plane = 0; plane < 4; ++plane) {
      uint8_t bits = 0;
      for (int x = 0; x < 8; ++x) {
        if (pixels[y * 8 + x] >> plane & 1) bits |= uint8_t(0x80 >> x);
      }
      out.push_back(bits);
    }
  }
}

// The data as a memory-image file; false, with the reason, when no length field can say its size.
bool MemoryImageFile(const std::string& path, const Bytes& data, Bytes& file, std::string& error) {
  auto image = sw::EncodeMemoryImage(data);
  if (!image) {
    error = path + ": " + sw::RefusalName(image.Why());
    return false;
  }
  file = std::move(image).Take();
  return true;
}

bool TitleFile(const std::string& path, const char* keyword, int count, int width, int height,
               Bytes& file, std::string& error) {
  auto maps = sw::data::ReadHexMaps(path, keyword, width, height, 0, error);
  if (!maps) return false;
  if (int(maps->size()) != count) {
    error = path + ": holds " + std::to_string(maps->size()) + " pictures, not " +
            std::to_string(count);
    return false;
  }
  Bytes data;
  for (const auto& map : *maps)
    AppendWords(data, sw::EncodeFrameImage(sw::FramePixels(map.width, map.height, map.pixels)));
  return MemoryImageFile(path, data, file, error);
}

bool LibraryFile(const std::string& path, Bytes& file, std::string& error) {
  auto library = sw::data::ReadPatternLibrary(path, 8, error);
  if (!library) return false;
  for (const auto& pattern : *library) {
    PutPatternTile(file, pattern);
    // The two bytes that end each record are not read; a line end keeps the file readable.
    file.push_back('\r');
    file.push_back('\n');
  }
  return true;
}

// The palette comes from a line "palette C0 ... C15" before the first pattern.
bool UserPatternFile(const std::string& path, Bytes& file, std::string& error) {
  std::ifstream in(path);
  std::string line;
  std::vector<int> palette;
  while (std::getline(in, line)) {
    if (line.rfind("palette ", 0) != 0) continue;
    std::istringstream words(line.substr(8));
    int color;
    while (words >> color)
      palette.push_back(color);
    break;
  }
  bool valid = palette.size() == 16;
  for (int color : palette)
    valid = valid && color >= 0 && color <= 63;
  if (!valid) {
    error = path + ": needs a line \"palette\" with 16 colours 0-63";
    return false;
  }
  auto maps = sw::data::ReadHexMaps(path, "pattern", 8, 8, 1, error);
  if (!maps) return false;
  if (maps->size() != 48) {
    error = path + ": holds " + std::to_string(maps->size()) + " patterns, not 48";
    return false;
  }
  sw::PatternFile patterns;
  std::copy(palette.begin(), palette.end(), patterns.palette.begin());
  for (std::size_t n = 0; n < maps->size(); ++n) {
    PatternPixels pixels;
    std::copy((*maps)[n].pixels.begin(), (*maps)[n].pixels.end(), pixels.begin());
    Bytes tile;
    PutPatternTile(tile, pixels);
    std::copy(tile.begin(), tile.end(), patterns.patterns[n].begin());
  }
  file = sw::EncodePatternFile(patterns);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: MakeDataFiles SOURCE-DIR OUTPUT-DIR\n");
    return 2;
  }
  const std::string source = argv[1], output = argv[2];
  struct Made {
    const char* name;
    Bytes bytes;
  };
  std::vector<Made> files = {
      {"SWTITLE1.SW", {}}, {"SWTITLE2.SW", {}}, {"SWPATS.SW", {}}, {"USERPATS.PAT", {}}};
  std::string error;
  const bool ok =
      TitleFile(source + "/title/SWTITLE1.txt", "image", 17, 48, 32, files[0].bytes, error) &&
      TitleFile(source + "/title/SWTITLE2.txt", "tile", 12, 32, 30, files[1].bytes, error) &&
      LibraryFile(source + "/patterns/library.txt", files[2].bytes, error) &&
      UserPatternFile(source + "/patterns/user.txt", files[3].bytes, error);
  if (!ok) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (const auto& file : files) {
    const std::string path = output + "/" + file.name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()), std::streamsize(file.bytes.size()));
    if (!out.flush()) {
      std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
