#include <gtest/gtest.h>

#include "convert/ShrinkPicture.h"

namespace sw {
namespace {

// A palette picture from rows of hex digits, one index a pixel, with a grey ramp for palette.
DecodedPng Indexed(const std::vector<std::string>& rows) {
  DecodedPng picture;
  picture.width = static_cast<int>(rows.front().size());
  picture.height = static_cast<int>(rows.size());
  picture.indexed = true;
  for (uint32_t level = 0; level < 16; ++level)
    picture.palette.push_back(0xFF000000u | level * 0x111111u);
  for (const std::string& row : rows) {
    for (char c : row) {
      const auto index = static_cast<uint8_t>(std::stoi(std::string(1, c), nullptr, 16));
      picture.indices.push_back(index);
      picture.argb.push_back(picture.palette[index]);
    }
  }
  return picture;
}

std::vector<std::string> Rows(const DecodedPng& picture) {
  std::vector<std::string> rows;
  for (int y = 0; y < picture.height; ++y) {
    std::string row;
    for (int x = 0; x < picture.width; ++x)
      row += "0123456789ABCDEF"[picture.indices[static_cast<std::size_t>(y * picture.width + x)]];
    rows.push_back(row);
  }
  return rows;
}

TEST(ShrinkPicture, EachBlockOfTheScaleBecomesOnePixel) {
  const auto shrunk = ShrinkPicture(Indexed({"001122", "001122", "330044", "330044"}),
                                    {2, false, std::nullopt}, std::nullopt);
  ASSERT_TRUE(shrunk) << shrunk.Why();
  EXPECT_EQ(Rows(*shrunk), (std::vector<std::string>{"012", "304"}));
  EXPECT_EQ(shrunk->argb[5], 0xFF444444u);
}

TEST(ShrinkPicture, TheAspectTakesBackTheRowsExportRepeated) {
  // Two rows shown with the aspect take three (2 x 480 / 350 = 2.74): the first row once, the
  // second twice, as export gives each shown row the frame row its middle lies in.
  const auto shrunk =
      ShrinkPicture(Indexed({"12", "34", "34"}), {1, true, std::nullopt}, std::nullopt);
  ASSERT_TRUE(shrunk) << shrunk.Why();
  EXPECT_EQ(Rows(*shrunk), (std::vector<std::string>{"12", "34"}));
  // The same rows the other way round are not what export makes.
  const auto refused =
      ShrinkPicture(Indexed({"12", "12", "34"}), {1, true, std::nullopt}, std::nullopt);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Why(),
            "its 1 x 2 block at (0, 1), which stands for frame pixel (0, 1), is not all one "
            "colour: (0, 2) differs");
}

TEST(ShrinkPicture, TheFirstBlockNotOfOneColorIsNamedInReadingOrder) {
  // Blocks (1, 0) and (0, 1) both break; the one in the top row comes first.
  const auto refused = ShrinkPicture(Indexed({"0011", "0012", "3300", "3400"}),
                                     {2, false, std::nullopt}, std::nullopt);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Why(),
            "its 2 x 2 block at (2, 0), which stands for frame pixel (1, 0), is not all one "
            "colour: (3, 1) differs");
}

TEST(ShrinkPicture, IndicesTellColorsApartInAPalettePictureAndTransparencyIsOneColor) {
  // Entries 1 and 2 of the same colour are still two attributes.
  DecodedPng same = Indexed({"12", "12"});
  same.palette[2] = same.palette[1];
  same.argb.assign(4, same.palette[1]);
  EXPECT_FALSE(ShrinkPicture(same, {2, false, std::nullopt}, std::nullopt));
  // In an RGB picture every pixel less than half opaque is transparent, whatever its colour.
  DecodedPng rgb;
  rgb.width = 2;
  rgb.height = 2;
  rgb.argb = {0x00FF0000, 0x10000000, 0x7F00FF00, 0x00000000};
  const auto shrunk = ShrinkPicture(rgb, {2, false, std::nullopt}, std::nullopt);
  ASSERT_TRUE(shrunk) << shrunk.Why();
  EXPECT_EQ(shrunk->argb, std::vector<uint32_t>{0x00FF0000});
  EXPECT_FALSE(shrunk->indexed);
}

TEST(ShrinkPicture, WithAGridEachCellIsShrunkOnItsOwn) {
  // Cells of 1 x 2 at scale 1 with the aspect are 1 x 3 each; two across, two down. Shrinking the
  // whole 6 rows at once would give 4 rows from another split.
  const auto shrunk = ShrinkPicture(Indexed({"15", "26", "26", "37", "48", "48"}),
                                    {1, true, std::nullopt}, FrameImageSize{1, 2});
  ASSERT_TRUE(shrunk) << shrunk.Why();
  EXPECT_EQ(Rows(*shrunk), (std::vector<std::string>{"15", "26", "37", "48"}));
}

TEST(ShrinkPicture, TheHintNamesTheLargestEnlargementThatBringsThePictureBack) {
  const auto any = [](const DecodedPng&) { return true; };
  // 4 x 3 is 4 x 2 with the aspect (2 rows shown as 3) or 2 x 1 at scale 2 with it; the larger
  // enlargement whose blocks are each one colour is named, as the stronger sign.
  EXPECT_EQ(EnlargementHint(Indexed({"0011", "0011", "0011"}), std::nullopt, any),
            "; its size is what png --scale 2 --aspect gives a 2 x 1 frame: add --scale 2 "
            "--aspect");
  EXPECT_EQ(EnlargementHint(Indexed({"0011", "0012", "0012"}), std::nullopt, any),
            "; its size is what png --aspect gives a 4 x 2 frame: add --aspect");
  // One that would not import after all is passed over.
  const auto notTwoByOne = [](const DecodedPng& shrunk) { return shrunk.width != 2; };
  EXPECT_EQ(EnlargementHint(Indexed({"0011", "0011", "0011"}), std::nullopt, notTwoByOne),
            "; its size is what png --aspect gives a 4 x 2 frame: add --aspect");
  // No enlargement with blocks of one colour, or a picture of one colour: no hint.
  EXPECT_EQ(EnlargementHint(Indexed({"0012", "0013", "0011"}), std::nullopt, any), "");
  EXPECT_EQ(EnlargementHint(Indexed({"33", "33"}), std::nullopt, any), "");
  EXPECT_EQ(EnlargementHint(Indexed({"34", "33"}), std::nullopt, any), "");
  // A picture wider than any enlarged frame: no hint.
  std::string wide(49 * 17, '0');
  wide.back() = '1';
  EXPECT_EQ(EnlargementHint(Indexed({wide}), std::nullopt, any), "");
}

}  // namespace
}  // namespace sw
