/*
 * Tests how an icon is drawn from a picture of hex digits, how its description file is parsed, and
 * whether the PNG files of the build agree with both. Small pictures written as strings go through
 * Picture and DrawIcon, and Letters turns the result back into text that can be compared. The last
 * test takes the same path with the real data: description, source picture, palette to RGB,
 * DrawIcon, then a byte comparison with the decoded PNG.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/HexMaps.h"
#include "data/IconPicture.h"
#include "screen/Screen.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using data::DrawIcon;
using data::HexMap;
using data::IconImage;

const fs::path kSources = fs::path(__FILE__).parent_path().parent_path().parent_path() / "data";

// Builds a map from rows separated by line breaks. The width is taken afresh from each row, so the
// rows must be equally long for the pixels to line up.
HexMap Picture(std::string_view rows) {
  HexMap map;
  std::istringstream lines{std::string(rows)};
  std::string row;
  while (std::getline(lines, row)) {
    map.width = int(row.size());
    ++map.height;
    for (char c : row)
      map.pixels.push_back(uint8_t(data::HexDigit(c)));
  }
  return map;
}

// Attribute 1 white, 2 red, the rest black.
constexpr std::array<uint32_t, 16> kColors{0x000000, 0xFFFFFF, 0xAA0000};

// The icon as letters: '.' clear, 'W' white, 'R' red, 'K' black; anything else '?'.
std::string Letters(const IconImage& icon) {
  // The keys are red, green, blue, alpha from the high byte down, while kColors has no alpha:
  // 0xAA0000 there becomes 0xAA0000FF here. The match is exact, so a blended colour shows as '?'.
  const std::map<uint32_t, char> legend{
      {0x00000000, '.'}, {0xFFFFFFFF, 'W'}, {0xAA0000FF, 'R'}, {0x000000FF, 'K'}};
  std::string text;
  for (int y = 0; y < icon.size; ++y) {
    if (y > 0) text += '\n';
    for (int x = 0; x < icon.size; ++x) {
      const auto found = legend.find(icon.At(x, y));
      text += found == legend.end() ? '?' : found->second;
    }
  }
  return text;
}

TEST(Icon, IsTrimmedCentredAndScaledInWholePixels) {
  struct Case {
    const char* what;
    const char* picture;
    int margin;
    int size;
    const char* icon;
  };
  // The drawn part is cut out, the margin is added on each side in picture pixels, and the result
  // is fitted to a square. Two drawn columns with margin 1 make a square of 4, so size 4 draws
  // them at scale 1, while margin 0 draws them at scale 2. A part 4 wide and 2 high gets (4 - 2) /
  // 2 = 1 clear row above it. Colour 0 is drawn as black where other colours enclose it and is
  // clear where it reaches the edge.
  const Case cases[] = {
      {"trimmed and doubled", "000000\n001100\n002200\n000000", 0, 4, "WWWW\nWWWW\nRRRR\nRRRR"},
      {"with a margin", "000000\n001100\n002200\n000000", 1, 4, "....\n.WW.\n.RR.\n...."},
      {"centred on the square", "1111\n2222\n0000\n0000", 0, 4, "....\nWWWW\nRRRR\n...."},
      {"black inside an outline is drawn", "111\n101\n111", 0, 3, "WWW\nWKW\nWWW"},
      {"black open to the edge is clear", "101\n101\n111", 0, 3, "W.W\nW.W\nWWW"},
      {"nothing drawn", "000\n000", 0, 2, "..\n.."},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(Letters(DrawIcon(Picture(test.picture), kColors, test.margin, test.size)), test.icon);
  }
}

// A smaller icon averages what each of its pixels covers; clear parts lower the alpha, not the
// colour.
TEST(Icon, ASmallerSizeAveragesThePixelsCovered) {
  // Two white and two red pixels share one icon pixel: red is (255 + 170) / 2 = 212.5, rounded to
  // 0xD5, and green and blue are 127.5, rounded to 0x80.
  EXPECT_EQ(DrawIcon(Picture("12\n21"), kColors, 0, 1).At(0, 0), 0xD58080FFu);
  // With the margin the square is 3 x 3 and one of its nine pixels is white, so alpha is 255 / 9,
  // about 28 or 0x1C, while the colour stays full white.
  EXPECT_EQ(DrawIcon(Picture("000\n010\n000"), kColors, 1, 1).At(0, 0), 0xFFFFFF1Cu);
  // Each icon pixel covers four pixels of one colour here, so halving blends nothing and the
  // letters match exactly.
  const IconImage half = DrawIcon(Picture("1111\n1111\n2222\n2222"), kColors, 0, 2);
  EXPECT_EQ(Letters(half), "WW\nRR");
}

TEST(IconDescription, NamesAPictureAndTheTitlePalette) {
  std::string error;
  const auto description = data::ReadIconDescription((kSources / "icon/icon.txt").string(), error);
  ASSERT_TRUE(description) << error;
  test::TestRig rig;
  // The icon's palette is held equal to the one the editor starts with, so a change to either has
  // to be made in both.
  EXPECT_EQ(description->palette, rig.editor->ProgramPalette);
  // The title source has 17 pictures, numbered from 0, and the number is used as an index into
  // them below.
  EXPECT_LT(description->image, 17);
}

TEST(IconDescription, ABadDescriptionSaysWhatIsWrong) {
  const fs::path folder = test::FreshFolder("icon-description");
  const std::string full = "palette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n";
  struct Case {
    std::string text;
    std::string error;
  };
  // Each text breaks one rule: too few colours, colour 64, no image line, margin 49. The other
  // lines are valid, so the message can come from that rule alone.
  const Case cases[] = {
      {"image 1\nmargin 0\npalette 0 1 2\n", "needs a line \"palette\" with 16 colours 0-63"},
      {"image 1\nmargin 0\npalette 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 64\n",
       "needs a line \"palette\" with 16 colours 0-63"},
      {"margin 0\n" + full, "needs a line \"image N\" and a line \"margin N\" (0-48)"},
      {"image 1\nmargin 49\n" + full, "needs a line \"image N\" and a line \"margin N\" (0-48)"},
  };
  for (const Case& test : cases) {
    const fs::path file = folder / "icon.txt";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is read back. Opening it also empties the file of the previous case.
    std::ofstream(file) << test.text;
    std::string error;
    EXPECT_FALSE(data::ReadIconDescription(file.string(), error)) << test.text;
    EXPECT_EQ(error, file.string() + ": " + test.error);
  }
  std::string error;
  EXPECT_FALSE(data::ReadIconDescription((folder / "missing.txt").string(), error));
  EXPECT_EQ(error, (folder / "missing.txt").string() + ": cannot be read");
  fs::remove_all(folder);
}

// Every icon the build drew is a square RGBA PNG of its size holding the described picture.
TEST(IconFiles, HoldThePictureAtEverySize) {
  std::string error;
  const auto description = data::ReadIconDescription((kSources / "icon/icon.txt").string(), error);
  ASSERT_TRUE(description) << error;
  const auto pictures =
      data::ReadHexMaps((kSources / "title/SWTITLE1.txt").string(), "image", 48, 32, 0, error);
  ASSERT_TRUE(pictures) << error;
  std::array<uint32_t, 16> colors{};
  for (std::size_t a = 0; a < 16; ++a)
    colors[a] = Screen::EgaRgb(description->palette[a]);
  // The build passes the sizes as one string of numbers separated by white space.
  std::istringstream sizes(SPRITEWERK_ICON_SIZES);
  int size = 0, count = 0;
  while (sizes >> size) {
    SCOPED_TRACE(size);
    ++count;
    const fs::path file = fs::path(SPRITEWERK_ICON_DIR) /
                          (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                          "spritewerk.png";
    // libpng wants this structure zeroed apart from the version before the first call.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, file.c_str())) << file;
    EXPECT_EQ(int(png.width), size);
    EXPECT_EQ(int(png.height), size);
    // The format has to be set before PNG_IMAGE_SIZE is used, as the buffer size follows from it.
    // It asks for four bytes per pixel in the order of IconImage's own bytes.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means rows packed without gaps, which the comparison with drawn.rgba
    // relies on.
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr));
    const IconImage drawn =
        DrawIcon((*pictures)[std::size_t(description->image)], colors, description->margin, size);
    EXPECT_EQ(bytes, drawn.rgba);
    // The low byte is alpha: the corner must be clear and the centre solid, so an icon that is
    // wholly clear or wholly filled fails even if the file agrees with DrawIcon.
    EXPECT_EQ(drawn.At(0, 0) & 0xFF, 0u);
    EXPECT_EQ(drawn.At(size / 2, size / 2) & 0xFF, 0xFFu);
  }
  // With an empty list of sizes the loop would check nothing and the test would pass.
  EXPECT_GE(count, 1);
}

}  // namespace
}  // namespace sw
