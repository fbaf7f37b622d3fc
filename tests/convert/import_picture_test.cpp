#include <gtest/gtest.h>

#include "convert/ImportPicture.h"
#include "formats/EgaColors.h"
#include "tests/convert/ConvertRig.h"

namespace sw {
namespace {

using test::HexFrame;

// An RGB picture from rows of hex digits, each pixel the EGA colour the default palette gives
// that attribute; "." is a transparent pixel.
DecodedPng RgbPicture(const std::vector<std::string>& rows,
                      const Palette& palette = kDefaultPalette) {
  DecodedPng picture;
  picture.width = static_cast<int>(rows.front().size());
  picture.height = static_cast<int>(rows.size());
  for (const std::string& row : rows) {
    for (char c : row) {
      picture.argb.push_back(c == '.'
                                 ? 0u
                                 : 0xFF000000u | EgaRgb(palette[static_cast<std::size_t>(
                                                     std::stoi(std::string(1, c), nullptr, 16))]));
    }
  }
  return picture;
}

DecodedPng IndexedPicture(const std::vector<std::string>& rows, std::vector<uint32_t> palette) {
  DecodedPng picture = RgbPicture(rows);
  picture.indexed = true;
  picture.indices.clear();
  for (const std::string& row : rows) {
    for (char c : row)
      picture.indices.push_back(static_cast<uint8_t>(std::stoi(std::string(1, c), nullptr, 16)));
  }
  picture.palette = std::move(palette);
  for (std::size_t i = 0; i < picture.argb.size(); ++i)
    picture.argb[i] = picture.palette[picture.indices[i]];
  return picture;
}

TEST(ImportPicture, APalettePictureKeepsItsIndicesAsAttributes) {
  // Entries that are no EGA colour go to the nearest one; entries past the picture's stay default.
  const DecodedPng picture =
      IndexedPicture({"0123", "3210"}, {0xFF000000, 0xFF0000B0, 0xFFA05000, 0xFFFFFFFF});
  const auto imported = ImportPicture(picture, {});
  ASSERT_TRUE(imported);
  ASSERT_EQ(imported->frames.size(), 1u);
  EXPECT_EQ(imported->frames[0], HexFrame({"0123", "3210"}));
  Palette expected = kDefaultPalette;
  expected[1] = 1;
  expected[2] = 20;
  expected[3] = 63;
  EXPECT_EQ(imported->palette, expected);
}

TEST(ImportPicture, AnRgbPictureInTheDefaultColorsGetsTheDefaultAttributes) {
  const auto imported = ImportPicture(RgbPicture({"0F6", "9A0"}), {});
  ASSERT_TRUE(imported);
  EXPECT_EQ(imported->frames[0], HexFrame({"0F6", "9A0"}));
  EXPECT_EQ(imported->palette, kDefaultPalette);
}

TEST(ImportPicture, ColorsTheReferenceLacksTakeTheFreeAttributesInTheOrderMet) {
  // EGA colours 36 and 9 are not in the default palette; black (0) and white (15) are.
  DecodedPng picture = RgbPicture({"0F"});
  picture.width = 4;
  picture.argb.push_back(0xFF000000u | EgaRgb(36));
  picture.argb.push_back(0xFF000000u | EgaRgb(9));
  const auto imported = ImportPicture(picture, {});
  ASSERT_TRUE(imported);
  EXPECT_EQ(imported->frames[0], HexFrame({"0F12"}));
  Palette expected = kDefaultPalette;
  expected[1] = 36;
  expected[2] = 9;
  EXPECT_EQ(imported->palette, expected);
  // With a reference that has them, they keep its attributes.
  Palette reference = kDefaultPalette;
  reference[7] = 36;
  reference[8] = 9;
  const auto referenced =
      ImportPicture(picture, {std::nullopt, std::nullopt, std::nullopt, reference});
  ASSERT_TRUE(referenced);
  EXPECT_EQ(referenced->frames[0], HexFrame({"0F78"}));
  EXPECT_EQ(referenced->palette, reference);
}

TEST(ImportPicture, TransparentPixelsTakeTheAttributeAsked) {
  const auto plain = ImportPicture(RgbPicture({".5", "5."}), {});
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->frames[0], HexFrame({"05", "50"}));
  ImportRequest request;
  request.transparent = 12;
  const auto asked = ImportPicture(RgbPicture({".5", "5."}), request);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->frames[0], HexFrame({"C5", "5C"}));
}

TEST(ImportPicture, SeventeenColorsAreRefusedAndSayHowMany) {
  DecodedPng picture;
  picture.width = 17;
  picture.height = 1;
  for (int color = 0; color < 17; ++color)
    picture.argb.push_back(0xFF000000u | EgaRgb(color * 3));
  const auto imported = ImportPicture(picture, {});
  ASSERT_FALSE(imported);
  EXPECT_EQ(imported.Why(),
            "holds 17 colours (each pixel taken to the nearest EGA colour); a frame shows at most "
            "16");
  // Sixteen colours and transparent pixels need seventeen attributes too.
  picture.argb.back() = 0;
  const auto transparent =
      ImportPicture(picture, {std::nullopt, std::nullopt, 14, kDefaultPalette});
  ASSERT_FALSE(transparent);
  EXPECT_EQ(transparent.Why().substr(0, 15), "holds 17 colour");
}

TEST(ImportPicture, AGridCutsTheCellsRowByRowAndOnlyTheCellsTakenCount) {
  const DecodedPng picture = RgbPicture({"1122", "1122", "33..", "33.."});
  ImportRequest request;
  request.grid = FrameImageSize{2, 2};
  request.count = 3;
  const auto imported = ImportPicture(picture, request);
  ASSERT_TRUE(imported);
  EXPECT_EQ(imported->size, (FrameImageSize{2, 2}));
  ASSERT_EQ(imported->frames.size(), 3u);
  EXPECT_EQ(imported->frames[0], HexFrame({"11", "11"}));
  EXPECT_EQ(imported->frames[1], HexFrame({"22", "22"}));
  EXPECT_EQ(imported->frames[2], HexFrame({"33", "33"}));
  request.count.reset();
  const auto all = ImportPicture(picture, request);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->frames.size(), 4u);
}

TEST(ImportPicture, WhatNoFrameOrSetCanHoldIsRefused) {
  struct Case {
    const char* what;
    int width;
    int height;
    ImportRequest request;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"too wide", 49, 10, {}, "a picture of 49 x 10 is wider than a frame's 48 pixels"},
      {"too tall", 8, 33, {}, "a picture of 8 x 33 is taller than a frame's 32 rows"},
      {"grid not dividing",
       50,
       32,
       {FrameImageSize{16, 16}, {}, {}, kDefaultPalette},
       "is 50 x 32, which cells of 16 x 16 do not divide"},
      {"more cells asked than there are",
       32,
       16,
       {FrameImageSize{16, 16}, 3, {}, kDefaultPalette},
       "holds 2 cells of 16 x 16, not 3"},
      {"more than one array holds",
       48 * 10,
       32 * 9,
       {FrameImageSize{48, 32}, {}, {}, kDefaultPalette},
       "90 frames of 48 x 32 take 34740 elements, more than one integer array holds (32767)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DecodedPng picture;
    picture.width = c.width;
    picture.height = c.height;
    picture.argb.assign(static_cast<std::size_t>(c.width) * c.height, 0xFF000000);
    const auto imported = ImportPicture(picture, c.request);
    ASSERT_FALSE(imported);
    EXPECT_EQ(imported.Why(), c.why);
  }
}

}  // namespace
}  // namespace sw
