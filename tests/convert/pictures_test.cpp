/*
 * Checks how frames of attributes become indexed images, sheets and the JSON that describes a
 * sheet. Frames are built from hex digits and go through ShowFrame or MakeSheet, and Rows turns
 * the resulting indices back into digits, so pixel expectations read like the input. The sheet
 * that MakeSheet returns also feeds SheetIndex, which needs the same presentation to report scale
 * and aspect. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "convert/Pictures.h"
#include "formats/EgaColors.h"
#include "tests/convert/ConvertRig.h"

namespace sw {
namespace {

using test::HexFrame;

// The indices of a picture as rows of hex digits.
std::vector<std::string> Rows(const IndexedImage& image) {
  // Indices lie row by row with no padding, so pixel (x, y) is at y * width + x. Each must be
  // below 16, the number of digits in the lookup text.
  std::vector<std::string> rows;
  for (int y = 0; y < image.height; ++y) {
    std::string row;
    for (int x = 0; x < image.width; ++x)
      row += "0123456789ABCDEF"[image.indices[static_cast<std::size_t>(y * image.width + x)]];
    rows.push_back(row);
  }
  return rows;
}

TEST(Pictures, AFrameIsItsAttributesAsIndicesOfTheSixteenColors) {
  const FramePixels frame = HexFrame({"01F", "A50"});
  const IndexedImage image = ShowFrame(frame, frame.Size(), kDefaultPalette, {});
  EXPECT_EQ(Rows(image), (std::vector<std::string>{"01F", "A50"}));
  ASSERT_EQ(image.palette.size(), 16u);
  // Attribute 6 of the default palette is EGA colour 20, so the image palette holds the looked-up
  // RGB value and not the attribute number. Its entries have no alpha byte, as the white below
  // shows.
  EXPECT_EQ(image.palette[6], EgaRgb(20));
  EXPECT_EQ(image.palette[15], 0xFFFFFFu);
  EXPECT_FALSE(image.transparent);
}

TEST(Pictures, ScaleRepeatsEachPixelAcrossAndDown) {
  const IndexedImage image =
      ShowFrame(HexFrame({"12", "34"}), {2, 2}, kDefaultPalette, {3, false, std::nullopt});
  EXPECT_EQ(Rows(image),
            (std::vector<std::string>{"111222", "111222", "111222", "333444", "333444", "333444"}));
}

TEST(Pictures, AspectShowsRowsAsTallAsTheEgaDoes) {
  // Heights grow by 480 / 350 and round to a whole row: 32 gives 43.89, so 44, and at scale 2
  // gives 87.77, so 88. Widths take the scale alone.
  EXPECT_EQ(ShownHeight(350, {1, true, {}}), 480);
  EXPECT_EQ(ShownHeight(32, {1, true, {}}), 44);
  EXPECT_EQ(ShownHeight(32, {2, true, {}}), 88);
  EXPECT_EQ(ShownWidth(48, {2, true, {}}), 96);
  // Seven rows become ten, each shown row the source row its middle lies in.
  const IndexedImage image = ShowFrame(HexFrame({"0", "1", "2", "3", "4", "5", "6"}), {1, 7},
                                       kDefaultPalette, {1, true, {}});
  // Shown row k takes source row (k + 0.5) * 7 / 10, rounded down: row 2 gives 1.75, so source row
  // 1 again, and row 3 gives 2.45, so row 2.
  EXPECT_EQ(Rows(image),
            (std::vector<std::string>{"0", "1", "1", "2", "3", "3", "4", "5", "5", "6"}));
}

TEST(Pictures, AFrameSmallerThanItsCellLeavesTheRestTransparent) {
  const IndexedImage image =
      ShowFrame(HexFrame({"12", "34"}), {3, 3}, kDefaultPalette, {1, false, 9});
  // The frame sits at the top left of its cell; index 9 fills the right column and the bottom row.
  EXPECT_EQ(Rows(image), (std::vector<std::string>{"129", "349", "999"}));
  EXPECT_EQ(image.transparent, 9);
}

TEST(Pictures, ASheetPutsTheFramesInRowsOfColumnsAndLeavesTheLastCellsBlank) {
  std::vector<FramePixels> frames;
  for (const char* digit : {"1", "2", "3", "4", "5"})
    frames.push_back(HexFrame({std::string(2, digit[0]), std::string(2, digit[0])}));
  const Sheet sheet = MakeSheet(frames, {2, 2}, 2, kDefaultPalette, {});
  EXPECT_EQ(sheet.columns, 2);
  EXPECT_EQ(sheet.rows, 3);
  // With no transparent index given, the unused sixth cell is filled with 0. It gets no entry in
  // the cells, which number five.
  EXPECT_EQ(Rows(sheet.image),
            (std::vector<std::string>{"1122", "1122", "3344", "3344", "5500", "5500"}));
  ASSERT_EQ(sheet.cells.size(), 5u);
  EXPECT_EQ(sheet.cells[3].x, 2);
  EXPECT_EQ(sheet.cells[3].y, 2);
  EXPECT_EQ(sheet.cells[4].x, 0);
  EXPECT_EQ(sheet.cells[4].y, 4);
  // More columns than frames make one row of them.
  EXPECT_EQ(MakeSheet(frames, {2, 2}, 12, kDefaultPalette, {}).columns, 5);
}

TEST(Pictures, TheSheetIndexNamesEachFramesRectangleAndTheImage) {
  const std::vector<FramePixels> frames = {HexFrame({"1"}), HexFrame({"2"})};
  const Presentation presentation{3, false, {}};
  const Sheet sheet = MakeSheet(frames, {1, 1}, 1, kDefaultPalette, presentation);
  // The text is a raw string, so its backslashes are part of the expected JSON: quotes in the
  // image name must come out escaped. Rectangles are in enlarged pixels, which puts the second 1 x
  // 1 frame at y 3.
  EXPECT_EQ(SheetIndex(sheet, "walk \"x\".png", "WALK", presentation),
            R"({
  "frames": [
    {"filename": "WALK-01", "frame": {"x": 0, "y": 0, "w": 3, "h": 3}, "rotated": false, "trimmed": false, "spriteSourceSize": {"x": 0, "y": 0, "w": 3, "h": 3}, "sourceSize": {"w": 3, "h": 3}},
    {"filename": "WALK-02", "frame": {"x": 0, "y": 3, "w": 3, "h": 3}, "rotated": false, "trimmed": false, "spriteSourceSize": {"x": 0, "y": 0, "w": 3, "h": 3}, "sourceSize": {"w": 3, "h": 3}}
  ],
  "meta": {"app": "spritewerk-convert", "image": "walk \"x\".png", "size": {"w": 3, "h": 6}, "scale": "1", "columns": 1, "rows": 2, "pixelScale": 3, "aspect": false}
}
)");
}

// JSON is UTF-8: a byte that is no part of a UTF-8 character becomes U+FFFD, one for each; whole
// characters of every length stay as they are.
TEST(Pictures, NamesInTheIndexAreMadeValidUtf8) {
  // A hex escape swallows every hex digit after it, so the text following one here starts with a
  // character that is not a hex digit.
  const struct {
    std::string name;
    std::string valid;
  } cases[] = {
      {"walk.png", "walk.png"},
      {"w\xC3\xA4lk \xE2\x86\x90 \xF0\x9F\x98\x80", "w\xC3\xA4lk \xE2\x86\x90 \xF0\x9F\x98\x80"},
      {"walk\xFF.png", "walk\xEF\xBF\xBD.png"},
      {"\xC3", "\xEF\xBF\xBD"},                                                  // cut short
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
      {"\x80x", "\xEF\xBF\xBDx"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValidUtf8(c.name), c.valid);
    // The check and the repair must agree: a name is valid exactly when the repair leaves it
    // unchanged.
    EXPECT_EQ(IsUtf8(c.name), c.name == c.valid);
  }
  const std::vector<FramePixels> frames = {HexFrame({"1"})};
  const Sheet sheet = MakeSheet(frames, {1, 1}, 1, kDefaultPalette, {});
  // Both the image name and the frame name stem carry a bad byte, since each reaches the JSON by
  // its own argument.
  const std::string json = SheetIndex(sheet, "walk\xFF.png", "W\xFE", {});
  EXPECT_NE(json.find("\"image\": \"walk\xEF\xBF\xBD.png\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"filename\": \"W\xEF\xBF\xBD-01\""), std::string::npos) << json;
  EXPECT_TRUE(IsUtf8(json));
}

TEST(Pictures, FrameNumbersHaveAsManyDigitsAsTheCountNeeds) {
  // Two digits are the least, even for a count of 3; a count of 120 widens every number to three.
  EXPECT_EQ(FrameNumber(1, 3), "01");
  EXPECT_EQ(FrameNumber(84, 84), "84");
  EXPECT_EQ(FrameNumber(7, 120), "007");
}

}  // namespace
}  // namespace sw
