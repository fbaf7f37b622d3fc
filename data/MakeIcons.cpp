// Build-time tool: draws the menu icon from a title picture as PNG files.
//
//   MakeIcons ICON-DESCRIPTION TITLE-SOURCE OUTPUT-DIR SIZE...
//
// ICON-DESCRIPTION (icon/icon.txt) names the picture of TITLE-SOURCE (title/SWTITLE1.txt), the
// palette and the margin; each SIZE becomes OUTPUT-DIR/SIZExSIZE/apps/spritewerk.png, the
// layout of an icon theme.
#include <png.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/HexMaps.h"
#include "data/IconPicture.h"
#include "screen/Screen.h"

namespace {

// The simplified libpng interface reports errors by its results, so no long jump crosses our
// frames.
bool WriteIcon(const std::filesystem::path& file, const sw::data::IconImage& icon) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(icon.size);
  png.height = static_cast<png_uint_32>(icon.size);
  png.format = PNG_FORMAT_RGBA;
  const bool written =
      png_image_write_to_file(&png, file.c_str(), 0, icon.rgba.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: MakeIcons ICON-DESCRIPTION TITLE-SOURCE OUTPUT-DIR SIZE...\n");
    return 2;
  }
  std::string error;
  const auto description = sw::data::ReadIconDescription(argv[1], error);
  if (!description) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const auto pictures = sw::data::ReadHexMaps(argv[2], "image", 48, 32, 0, error);
  if (!pictures) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (description->image >= int(pictures->size())) {
    std::fprintf(stderr, "%s: has no image %d\n", argv[2], description->image);
    return 1;
  }
  std::array<uint32_t, 16> colors{};
  for (std::size_t a = 0; a < colors.size(); ++a)
    colors[a] = sw::Screen::EgaRgb(description->palette[a]);
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > 1024) {
      std::fprintf(stderr, "an icon size is 1 to 1024 pixels, not \"%s\"\n", argv[i]);
      return 2;
    }
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[3]) / name / "apps";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const auto icon = sw::data::DrawIcon((*pictures)[static_cast<std::size_t>(description->image)],
                                         colors, description->margin, size);
    if (!WriteIcon(folder / "spritewerk.png", icon)) {
      std::fprintf(stderr, "%s: cannot be written\n", (folder / "spritewerk.png").c_str());
      return 1;
    }
  }
  return 0;
}
