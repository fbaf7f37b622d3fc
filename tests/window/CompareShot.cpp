// Compares a screenshot of the window with the screen it should show: every window pixel on the
// picture must have the colour of the screen pixel it stands for, every pixel of the bars must
// be black. With --pointer X Y the arrow pointer must be drawn over the screen with its tip at that
// screen pixel, and the screen picture itself must not hold it. With --help the window's help box
// must be drawn over the screen (under the pointer) as the window draws it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/HelpOverlay.h"
#include "platform/PictureLayout.h"
#include "screen/Screen.h"

namespace {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  unsigned Pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return rgb[at] << 16 | rgb[at + 1] << 8 | rgb[at + 2];
  }
};

// The next header field, past blanks and "#" comment lines (ImageMagick names the picture in one).
std::string Field(std::istream& in) {
  std::string field;
  while (in >> field && field[0] == '#') {
    std::string rest;
    std::getline(in, rest);
  }
  return field;
}

bool ReadPpm(const std::string& path, Image& image) {
  std::ifstream in(path, std::ios::binary);
  const std::string magic = Field(in);
  image.width = std::atoi(Field(in).c_str());
  image.height = std::atoi(Field(in).c_str());
  const int maximum = std::atoi(Field(in).c_str());
  in.get();
  if (!in || magic != "P6" || maximum != 255 || image.width <= 0 || image.height <= 0) return false;
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  in.read(reinterpret_cast<char*>(image.rgb.data()),
          static_cast<std::streamsize>(image.rgb.size()));
  return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
  bool pointer = false;
  bool help = false;
  const char* pointerX = "";
  const char* pointerY = "";
  bool usage = argc < 3;
  for (int i = 3; i < argc && !usage; ++i) {
    const std::string option = argv[i];
    if (option == "--help") {
      help = true;
    } else if (option == "--pointer" && i + 2 < argc) {
      pointer = true;
      pointerX = argv[++i];
      pointerY = argv[++i];
    } else {
      usage = true;
    }
  }
  if (usage) {
    std::fprintf(stderr, "usage: window_compare SHOT.ppm SCREEN.ppm [--help] [--pointer X Y]\n");
    return 2;
  }
  Image shot, screen;
  if (!ReadPpm(argv[1], shot) || !ReadPpm(argv[2], screen) || screen.width != sw::kScreenWidth ||
      screen.height != sw::kScreenHeight) {
    std::fprintf(stderr, "window_compare: cannot read the images\n");
    return 2;
  }
  if (help) {
    const std::vector<uint32_t> layer = sw::DrawHelpLayer(sw::WindowOwnKeys());
    for (std::size_t at = 0; at < layer.size(); ++at) {
      if (layer[at] == 0) continue;
      screen.rgb[at * 3] = static_cast<unsigned char>(layer[at] >> 16);
      screen.rgb[at * 3 + 1] = static_cast<unsigned char>(layer[at] >> 8);
      screen.rgb[at * 3 + 2] = static_cast<unsigned char>(layer[at]);
    }
  }
  const sw::ScreenRect pointerBox = pointer
                                        ? sw::ScreenRect{std::atoi(pointerX), std::atoi(pointerY),
                                                         sw::kPointerWidth, sw::kPointerHeight}
                                        : sw::ScreenRect{};
  const sw::PictureRect picture = sw::FitPicture(shot.width, shot.height);
  long wrong = 0, pointerShown = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const unsigned seen = shot.Pixel(x, y);
      const bool onPicture = x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
                             y < picture.y + picture.height;
      unsigned expected = 0;
      if (onPicture) {
        const sw::ScreenPoint at = sw::ToScreenPixel(picture, x, y);
        expected = screen.Pixel(at.x, at.y);
        if (!sw::Intersect(pointerBox, {at.x, at.y, 1, 1}).Empty()) {
          // Over the screen: the arrow's outline is black and its body white.
          const char mark = sw::PointerPixel(at.x - pointerBox.x, at.y - pointerBox.y);
          const unsigned drawn = mark == 'X' ? 0x000000 : mark == 'W' ? 0xffffff : expected;
          if (drawn != expected) ++pointerShown;
          expected = drawn;
        }
      }
      if (seen != expected) {
        if (wrong < 10) {
          std::fprintf(stderr, "window pixel %d,%d is %06x, expected %06x\n", x, y, seen, expected);
        }
        ++wrong;
      }
    }
  }
  if (wrong > 0) {
    std::fprintf(stderr, "window_compare: %ld window pixels differ\n", wrong);
    return 1;
  }
  // An arrow over pixels of its own colours would prove nothing.
  if (pointer && pointerShown == 0) {
    std::fprintf(stderr, "window_compare: the pointer at %s,%s cannot be told from the screen\n",
                 pointerX, pointerY);
    return 1;
  }
  return 0;
}
