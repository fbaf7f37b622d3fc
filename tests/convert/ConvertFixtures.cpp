// Writes the files the converter's command tests start from into the current folder:
//
//   HERO.SPR             a frame file of 48 x 32
//   WALK.FRM, WALK.SET   a set of 3 frames of 16 x 16 in a palette of its own
//   CUT.FRM, CUT.SET     a set of 3 frames of 8 x 8 whose frames file was cut short
//   GREEN.PAL            a palette
//   EXISTS.PNG           a file in the way of an output
//   TAKEN.json           a file in the way of a sheet's index
//   NOTES.TXT            a text file
//   WIDE.PNG             an RGB picture of 49 x 10
//   MANY.PNG             an RGB picture of 17 colours
//   SMALL.PNG            a palette picture of 8 x 8 in 4 colours
//   BADINDEX.PNG         a palette picture of 1 x 1 whose pixel names entry 200 of 2
//   SHORTPAL.PNG         a palette picture of 4 x 1 naming entries 14 and 15 of 14
//   HUGE.PNG             a header that declares 8192 x 8192 pixels, and no pixel data
//
// Or, given arguments, one file or set of scattered attributes, as the editor would save it:
//
//   convert_fixtures frame NAME WxH        a frame file of W x H
//   convert_fixtures set NAME WxH COUNT    a frames file NAME of COUNT frames and its .SET, in
//                                          the program's own palette
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "formats/EgaColors.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"
#include "formats/PaletteFile.h"
#include "formats/SetFile.h"
#include "png/Png.h"
#include "tests/support/PngKinds.h"

namespace {

using sw::FramePixels;

void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", name.c_str());
    std::exit(1);
  }
}

FramePixels Pattern(int width, int height, int seed) {
  FramePixels frame(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      frame.Set(x, y, (x + 2 * y + seed) % 16);
  }
  return frame;
}

std::vector<uint8_t> SetFrames(int count, int width, int height) {
  const int step = sw::ImageArraySize(width, height);
  sw::IntArray frames(count * step);
  for (int k = 0; k < count; ++k)
    sw::EncodeFrameImage(Pattern(width, height, k), frames, k * step);
  return sw::EncodeMemoryImage(frames);
}

// Attributes in no order a fault of drawing could keep: the same frame mirrored, shifted, or
// with two planes exchanged differs from it.
FramePixels Scattered(int width, int height, uint32_t seed) {
  FramePixels frame(width, height);
  uint32_t state = seed * 2654435761u + 12345u;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1103515245u + 12345u;
      frame.Set(x, y, static_cast<int>((state >> 16) % 16));
    }
  }
  return frame;
}

std::optional<sw::FrameImageSize> SizeOf(const std::string& text) {
  const std::size_t by = text.find('x');
  if (by == std::string::npos) return std::nullopt;
  const int width = std::atoi(text.substr(0, by).c_str());
  const int height = std::atoi(text.substr(by + 1).c_str());
  if (width < 1 || width > 48 || height < 1 || height > 32) return std::nullopt;
  return sw::FrameImageSize{width, height};
}

// The NAME of a frames file up to its first dot, with ".SET".
std::string SetName(const std::string& name) {
  return name.substr(0, name.find('.')) + ".SET";
}

int MakeOne(const std::vector<std::string>& args) {
  const auto size = args.size() >= 3 ? SizeOf(args[2]) : std::nullopt;
  if (args.size() == 3 && args[0] == "frame" && size) {
    Write(args[1],
          sw::EncodeMemoryImage(sw::EncodeFrameImage(Scattered(size->width, size->height, 1))));
    return 0;
  }
  const int count = args.size() == 4 ? std::atoi(args[3].c_str()) : 0;
  if (args.size() == 4 && args[0] == "set" && size && count >= 1) {
    const int step = sw::ImageArraySize(size->width, size->height);
    sw::IntArray frames(count * step);
    for (int k = 0; k < count; ++k)
      sw::EncodeFrameImage(Scattered(size->width, size->height, static_cast<uint32_t>(k + 2)),
                           frames, k * step);
    Write(args[1], sw::EncodeMemoryImage(frames));
    Write(SetName(args[1]),
          sw::EncodeSetFile({count, size->width, size->height, step, sw::kProgramPalette}));
    return 0;
  }
  std::fprintf(stderr, "usage: convert_fixtures [frame NAME WxH | set NAME WxH COUNT]\n");
  return 2;
}

std::vector<uint8_t> Png(const sw::RgbImage& image) {
  auto png = sw::EncodePng(image);
  if (!png) std::exit(1);
  return std::move(png).Take();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return MakeOne(std::vector<std::string>(argv + 1, argv + argc));
  Write("HERO.SPR", sw::EncodeMemoryImage(sw::EncodeFrameImage(Pattern(48, 32, 0))));

  const sw::Palette walkPalette{0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63};
  Write("WALK.FRM", SetFrames(3, 16, 16));
  Write("WALK.SET", sw::EncodeSetFile({3, 16, 16, sw::ImageArraySize(16, 16), walkPalette}));

  std::vector<uint8_t> cut = SetFrames(3, 8, 8);
  cut.resize(7 + 50);
  Write("CUT.FRM", cut);
  Write("CUT.SET", sw::EncodeSetFile({3, 8, 8, sw::ImageArraySize(8, 8), sw::kDefaultPalette}));

  Write("GREEN.PAL",
        sw::EncodePaletteFile({0, 2, 2, 2, 2, 2, 2, 2, 18, 18, 18, 18, 18, 18, 18, 58}));
  Write("EXISTS.PNG", {'i', 'n', ' ', 't', 'h', 'e', ' ', 'w', 'a', 'y', '\n'});
  Write("TAKEN.json", {'{', '}', '\n'});
  Write("NOTES.TXT", {'T', 'o', ' ', 'd', 'o', '\n'});

  Write("WIDE.PNG", Png({49, 10, std::vector<uint32_t>(49 * 10, 0xFFFFFF)}));
  sw::RgbImage many{17, 1, {}};
  for (int color = 0; color < 17; ++color)
    many.pixels.push_back(sw::EgaRgb(color));
  Write("MANY.PNG", Png(many));

  sw::IndexedImage small{
      8, 8, std::vector<uint8_t>(64), {0x000000, 0xAA0000, 0x00AA00, 0xFFFFFF}, std::nullopt};
  for (int i = 0; i < 64; ++i)
    small.indices[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i % 4);
  auto smallPng = sw::EncodePng(small);
  if (!smallPng) return 1;
  Write("SMALL.PNG", *smallPng);

  sw::test::PngSpec badIndex = sw::test::Kind(1, 1, 3, 8, false, {0x000000, 0xFFFFFF});
  badIndex.samples = {200};
  Write("BADINDEX.PNG", sw::test::WritePngOfKind(badIndex));
  sw::test::PngSpec shortPalette =
      sw::test::Kind(4, 1, 3, 4, false, std::vector<uint32_t>(14, 0xAAAAAA));
  shortPalette.samples = {0, 13, 14, 15};
  Write("SHORTPAL.PNG", sw::test::WritePngOfKind(shortPalette));
  sw::test::PngSpec huge = sw::test::Kind(8192, 8192, 0, 1);
  huge.cutPixels = true;
  Write("HUGE.PNG", sw::test::WritePngOfKind(huge));
  return 0;
}
