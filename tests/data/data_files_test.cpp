/*
 * Checks the built data files against the readable sources they were made from. ReadFile takes a
 * built file as raw bytes, Loaded drops the memory-image header and packs the rest into an
 * IntArray, and Sources parses the matching text into HexMaps. The tests then bring both sides to
 * the same hex text, or compare raw records with each other. ReadFile and Sources give something
 * empty when they fail, so sizes are asserted before anything is indexed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/HexMaps.h"
#include "formats/IntArray.h"
#include "screen/Screen.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

using Bytes = std::vector<uint8_t>;

const std::filesystem::path kBuilt = SPRITEWERK_DATA_DIR;
// The readable sources the files were made from, found from this file's place in the tree.
const std::filesystem::path kSources =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";

// A file that cannot be opened reads as no bytes at all, so a missing file shows up as a wrong
// size in the tests.
Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The data of a memory-image file as the integer array BLOAD fills.
IntArray Loaded(const Bytes& file) {
  // The 7 header bytes are left out of the count: SWTITLE2.SW has 5815 bytes, which gives (5815 -
  // 7) / 2 = 2904 integers. File byte 7 then becomes byte 0 of the array.
  IntArray array(int(file.size() - 7) / 2);
  for (std::size_t i = 7; i < file.size(); ++i)
    array.SetByte(0, int(i - 7), file[i]);
  return array;
}

// A source that cannot be read is recorded as a failure with the parser's own message, and the
// empty list returned then stops the caller at its check of the count.
std::vector<data::HexMap> Sources(const std::string& file, const char* keyword, int width,
                                  int height, int first) {
  std::string error;
  auto maps = data::ReadHexMaps((kSources / file).string(), keyword, width, height, first, error);
  EXPECT_TRUE(maps) << error;
  return maps ? *maps : std::vector<data::HexMap>{};
}

// Writes one hex digit per pixel, with a line break between rows but none after the last. Pixel
// values must be 0 to 15, since they index kDigits.
std::string MapText(const data::HexMap& map) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (int y = 0; y < map.height; ++y) {
    if (y > 0) text += '\n';
    for (int x = 0; x < map.width; ++x)
      text += kDigits[map.At(x, y)];
  }
  return text;
}

TEST(DataFiles, SizesAndHeadersAreExact) {
  struct Case {
    const char* name;
    std::size_t size;
    Bytes header;
  };
  // Header bytes 5 and 6 hold the data length, low byte first, and the file is 7 bytes longer:
  // 0x3344 is 13124, and 13124 + 7 = 13131. SWPATS.SW has no such header, so its expected header
  // is empty and just its size counts.
  const Case cases[] = {
      {"SWTITLE1.SW", 13131, {0xFD, 0, 0, 0, 0, 0x44, 0x33}},
      {"SWTITLE2.SW", 5815, {0xFD, 0, 0, 0, 0, 0xB0, 0x16}},
      {"USERPATS.PAT", 3111, {0xFD, 0, 0, 0, 0, 0x20, 0x0C}},
      {"SWPATS.SW", 13056, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = ReadFile(kBuilt / c.name);
    EXPECT_EQ(file.size(), c.size);
    // Must stop the test here, because the next line would otherwise step past the end of a short
    // file.
    ASSERT_GE(file.size(), c.header.size());
    EXPECT_EQ(Bytes(file.begin(), file.begin() + long(c.header.size())), c.header);
  }
}

struct TitleCase {
  const char* file;
  const char* source;
  const char* keyword;
  int count;
  int width;
  int height;
};

class TitleImages : public testing::TestWithParam<TitleCase> {};

INSTANTIATE_TEST_SUITE_P(
    BothFiles, TitleImages,
    testing::Values(TitleCase{"SWTITLE1.SW", "title/SWTITLE1.txt", "image", 17, 48, 32},
                    TitleCase{"SWTITLE2.SW", "title/SWTITLE2.txt", "tile", 12, 32, 30}));

// Each picture is drawn as the title screen draws it and must show its source, pixel for pixel.
TEST_P(TitleImages, EveryImageHasItsSizeAndShowsItsSource) {
  const auto& c = GetParam();
  const IntArray images = Loaded(ReadFile(kBuilt / c.file));
  const auto maps = Sources(c.source, c.keyword, c.width, c.height, 0);
  ASSERT_EQ(int(maps.size()), c.count);
  // One image takes two integers for its width and height, then its pixels at four bits each: 48 x
  // 32 pixels are 768 bytes or 384 integers, so 386 in all, and 17 images fill 6562.
  const int integers = ImageArraySize(c.width, c.height);
  ASSERT_EQ(images.Size(), c.count * integers);
  for (int i = 0; i < c.count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(images[i * integers], c.width);
    EXPECT_EQ(images[i * integers + 1], c.height);
    // A fresh screen for each image, so that pixels left by the one before cannot hide a fault in
    // this one.
    Screen screen;
    ASSERT_TRUE(screen.PutImage(0, 0, images, i * integers, PutAction::Pset));
    EXPECT_EQ(test::ReadRegion(screen, 0, 0, c.width, c.height), MapText(maps[i]));
  }
}

// The border must move: every frame differs from the one before, frame 1 from frame 11 as well.
TEST(TitleBorder, EachFrameDiffersFromTheLast) {
  const auto tiles = Sources("title/SWTITLE2.txt", "tile", 32, 30, 0);
  ASSERT_EQ(tiles.size(), 12u);
  // Tile 0 is not a frame of the border and is left out. Frame 1 is compared with frame 11 because
  // the sequence wraps round there.
  for (int t = 1; t <= 11; ++t) {
    EXPECT_NE(tiles[t].pixels, tiles[t == 1 ? 11 : t - 1].pixels) << t;
  }
}

// Cuts the library into records of 34 bytes. A shorter rest at the end would be dropped, which is
// why the exact file size is tested separately: 384 x 34 = 13056.
std::vector<Bytes> LibraryTiles() {
  const Bytes file = ReadFile(kBuilt / "SWPATS.SW");
  std::vector<Bytes> tiles;
  for (std::size_t at = 0; at + 34 <= file.size(); at += 34) {
    tiles.emplace_back(file.begin() + long(at), file.begin() + long(at) + 34);
  }
  return tiles;
}

TEST(PatternLibrary, HoldsEightPagesOfRecordsEndingInLineEnds) {
  const auto records = LibraryTiles();
  ASSERT_EQ(records.size(), 384u);
  for (const auto& record : records) {
    EXPECT_EQ(record[32], '\r');
    EXPECT_EQ(record[33], '\n');
  }
}

// Cells 47 and 48 of every page turn the page; they show the same two arrows throughout.
TEST(PatternLibrary, EveryPageEndsWithTheTwoPageTurns) {
  const auto records = LibraryTiles();
  ASSERT_EQ(records.size(), 384u);
  const Bytes& next = records[46];
  const Bytes& previous = records[47];
  EXPECT_NE(next, previous);
  // Two blank cells would also repeat on each page, so the arrow must hold something.
  EXPECT_NE(next, Bytes(34, 0));
  for (int page = 0; page < 8; ++page) {
    EXPECT_EQ(records[page * 48 + 46], next) << page;
    EXPECT_EQ(records[page * 48 + 47], previous) << page;
  }
}

TEST(PatternLibrary, NoTwoFillPatternsAreAlike) {
  const auto records = LibraryTiles();
  ASSERT_EQ(records.size(), 384u);
  std::set<Bytes> seen;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Cells 46 and 47, counted from 0, are the page turns and repeat by design. That leaves 46
    // patterns on each of 8 pages, 368 to compare.
    if (i % 48 >= 46) continue;
    // The two line-end bytes are the same in each record, so the comparison covers the 32 pattern
    // bytes before them. The insert reports false when the set already holds an equal pattern.
    EXPECT_TRUE(seen.insert(Bytes(records[i].begin(), records[i].begin() + 32)).second)
        << "page " << i / 48 + 1 << " pattern " << i % 48 + 1;
  }
}

TEST(UserPatterns, HoldTheDefaultPaletteAndDecodeToTheirSource) {
  const IntArray words = Loaded(ReadFile(kBuilt / "USERPATS.PAT"));
  ASSERT_EQ(words.Size(), 1552);
  const int palette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(words[i], palette[i]) << i;
  const auto maps = Sources("patterns/user.txt", "pattern", 8, 8, 1);
  ASSERT_EQ(maps.size(), 48u);
  for (int n = 1; n <= 48; ++n) {
    SCOPED_TRACE(n);
    data::HexMap decoded{n, 8, 8, std::vector<uint8_t>(64, 0)};
    for (int k = 1; k <= 32; ++k) {
      // The patterns follow the 16 palette entries, 32 integers each: pattern 1 starts at 32 - 17
      // + 1 = 16, and the last byte of pattern 48 is at 1536 - 17 + 32 = 1551, the end of the 1552
      // integers.
      const int word = words[32 * n - 17 + k];
      // Each pattern byte has an integer to itself, so the high byte has to be zero.
      ASSERT_EQ(word >> 8, 0);
      // Byte k is row (k - 1) / 4, plane (k - 1) % 4; bit 7 is the leftmost pixel.
      const int row = (k - 1) / 4, plane = (k - 1) % 4;
      for (int x = 0; x < 8; ++x) {
        // The four planes add up to one colour per pixel. For k = 6, row is 1 and plane is 1, so a
        // set bit 7 adds 2 to pixel 8, the first of the second row.
        if (word & (0x80 >> x)) decoded.pixels[std::size_t(row * 8 + x)] |= uint8_t(1 << plane);
      }
    }
    EXPECT_EQ(MapText(decoded), MapText(maps[std::size_t(n - 1)]));
  }
}

}  // namespace
}  // namespace sw
