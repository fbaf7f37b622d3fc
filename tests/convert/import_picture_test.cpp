#include <gtest/gtest.h>

#include "convert/ImportPicture.h"
#include "formats/EgaColors.h"
#include "tests/convert/ConvertRig.h"
#include "tests/support/PngKinds.h"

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

// A pixel that names no entry of the palette has no colour; taken as an attribute it would be
// one of 200, or one the palette never gave. The reading refuses it, and so does the import of a
// picture made some other way.
TEST(ImportPicture, IndicesPastThePaletteAreRefused) {
  struct Case {
    const char* what;
    test::PngSpec spec;
    std::vector<uint16_t> samples;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"entry 200 of 2",
       test::Kind(1, 1, 3, 8, false, {0x000000, 0xFFFFFF}),
       {200},
       "is not a PNG picture: pixel (0, 0) names palette entry 200 of a palette of 2 entries"},
      {"entries 14 and 15 of 14",
       test::Kind(4, 1, 3, 4, false, std::vector<uint32_t>(14, 0x0000AA)),
       {0, 13, 14, 15},
       "is not a PNG picture: pixel (2, 0) names palette entry 14 of a palette of 14 entries"},
      {"entry 2 of 2 at one bit and more",
       test::Kind(2, 2, 3, 2, false, {0x000000, 0xFFFFFF}),
       {0, 1, 1, 2},
       "is not a PNG picture: pixel (1, 1) names palette entry 2 of a palette of 2 entries"},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    c.spec.samples = c.samples;
    const auto imported = ImportPng(test::WritePngOfKind(c.spec), {});
    ASSERT_FALSE(imported);
    EXPECT_EQ(imported.Why(), c.why);
  }
  DecodedPng picture;
  picture.width = 2;
  picture.height = 1;
  picture.indexed = true;
  picture.indices = {1, 14};
  picture.palette.assign(14, 0xFF0000AA);
  picture.argb.assign(2, 0xFF0000AA);
  const auto imported = ImportPicture(picture, {});
  ASSERT_FALSE(imported);
  EXPECT_EQ(imported.Why(), "a pixel names palette entry 14 of a palette of 14 entries");
}

// The size comes from the header, and is refused there: these files hold no pixel data at all,
// so a refusal that named the damage would show the pixels had been read, and room made for them.
TEST(ImportPicture, SizesAreRefusedFromTheHeaderBeforeAnyPixelIsRead) {
  test::PngSpec huge = test::Kind(8192, 8192, 0, 1);
  huge.cutPixels = true;
  const std::vector<uint8_t> file = test::WritePngOfKind(huge);
  ASSERT_LT(file.size(), 100u);
  const auto whole = ImportPng(file, {});
  ASSERT_FALSE(whole);
  EXPECT_EQ(whole.Why(), "a picture of 8192 x 8192 is wider than a frame's 48 pixels");
  ImportRequest cells;
  cells.grid = FrameImageSize{1, 1};
  const auto sheet = ImportPng(file, cells);
  ASSERT_FALSE(sheet);
  EXPECT_EQ(sheet.Why(),
            "holds 67108864 cells of 1 x 1; a sheet of frames of that size that fit one integer "
            "array has at most 16381");
  // A picture the import can take, cut the same way, is read and found damaged.
  test::PngSpec small = test::Kind(8, 8, 0, 1);
  small.cutPixels = true;
  const auto cut = ImportPng(test::WritePngOfKind(small), {});
  ASSERT_FALSE(cut);
  EXPECT_TRUE(cut.Why().starts_with("is not a PNG picture: ")) << cut.Why();
}

// The bound follows from the frames one integer array holds: a sheet the converter writes of the
// most frames of any size, in one row or in rows of 12 with a last row of one, passes it.
TEST(ImportPicture, EverySheetOfFramesThatFitOneArrayPassesTheSizeCheck) {
  for (const FrameImageSize cell : {FrameImageSize{1, 1}, FrameImageSize{8, 1},
                                    FrameImageSize{16, 16}, FrameImageSize{48, 32}}) {
    SCOPED_TRACE(std::to_string(cell.width) + " x " + std::to_string(cell.height));
    const int most = kMostArrayElements / ImageArraySize(cell.width, cell.height);
    ImportRequest request;
    request.grid = cell;
    EXPECT_EQ(CheckPictureSize(most * cell.width, cell.height, request), std::nullopt);
    const int rows = (most + 11) / 12;
    request.count = most;
    EXPECT_EQ(CheckPictureSize(12 * cell.width, rows * cell.height, request), std::nullopt);
    // Two rows of `most` columns hold more cells than any such sheet.
    EXPECT_NE(CheckPictureSize(most * cell.width, 2 * cell.height, request), std::nullopt);
  }
}

// Every kind of PNG file is read and becomes a frame of its size in the 16 attributes.
TEST(ImportPicture, EveryKindOfPngIsImported) {
  for (const auto& [name, file] : test::PngOfEveryKind()) {
    SCOPED_TRACE(name);
    const auto header = ReadPngHeader(file);
    ASSERT_TRUE(header) << header.Why();
    ImportRequest request;
    if (header->width > kMostFrameSize.width) request.grid = FrameImageSize{8, 8};
    const auto imported = ImportPng(file, request);
    ASSERT_TRUE(imported) << imported.Why();
    const FrameImageSize cell =
        request.grid.value_or(FrameImageSize{header->width, header->height});
    EXPECT_EQ(imported->size, cell);
    for (const FramePixels& frame : imported->frames) {
      for (uint8_t attribute : frame.Attributes())
        EXPECT_LT(attribute, 16);
    }
  }
}

}  // namespace
}  // namespace sw
