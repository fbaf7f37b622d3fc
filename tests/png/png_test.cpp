#include <gtest/gtest.h>

#include <vector>

#include "png/Png.h"

namespace sw {
namespace {

using Bytes = std::vector<uint8_t>;

// The bit depth and colour type of a PNG file, from its header chunk.
std::pair<int, int> DepthAndType(const Bytes& png) {
  return {png.at(24), png.at(25)};
}

TEST(Png, APalettePictureKeepsItsIndicesAndItsPaletteInOrder) {
  IndexedImage image{4, 2, {0, 1, 2, 3, 15, 14, 13, 12}, {}, 2};
  for (uint32_t entry = 0; entry < 16; ++entry)
    image.palette.push_back(entry * 0x0F0F0F);
  const auto png = EncodePng(image);
  ASSERT_TRUE(png);
  EXPECT_EQ(DepthAndType(*png), std::make_pair(4, 3));  // four bits per pixel, palette colours
  const auto decoded = DecodePng(*png);
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(decoded->indexed);
  EXPECT_EQ(decoded->width, 4);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->indices, image.indices);
  ASSERT_EQ(decoded->palette.size(), 16u);
  for (uint32_t entry = 0; entry < 16; ++entry) {
    const uint32_t alpha = entry == 2 ? 0 : 0xFF000000;
    EXPECT_EQ(decoded->palette[entry], alpha | entry * 0x0F0F0F) << entry;
  }
  EXPECT_EQ(decoded->argb[2], 0x001E1E1Eu);
  EXPECT_EQ(decoded->argb[4], 0xFFE1E1E1u);
}

TEST(Png, AFewColorsTakeFewerBitsPerPixel) {
  const auto two = EncodePng(IndexedImage{3, 1, {0, 1, 0}, {0x000000, 0xFFFFFF}, std::nullopt});
  ASSERT_TRUE(two);
  EXPECT_EQ(DepthAndType(*two), std::make_pair(1, 3));
  const auto decoded = DecodePng(*two);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->indices, (std::vector<uint8_t>{0, 1, 0}));
}

TEST(Png, AnRgbPictureComesBackAsItWent) {
  const RgbImage image{2, 2, {0xFF0000, 0x00AA00, 0x0000FF, 0x123456}};
  const auto png = EncodePng(image);
  ASSERT_TRUE(png);
  EXPECT_EQ(DepthAndType(*png), std::make_pair(8, 2));
  const auto decoded = DecodePng(*png);
  ASSERT_TRUE(decoded);
  EXPECT_FALSE(decoded->indexed);
  EXPECT_EQ(decoded->argb, (std::vector<uint32_t>{0xFFFF0000, 0xFF00AA00, 0xFF0000FF, 0xFF123456}));
}

TEST(Png, WhatCannotBeEncodedOrDecodedIsRefusedWithAReason) {
  EXPECT_FALSE(EncodePng(IndexedImage{2, 1, {0, 2}, {0, 0xFFFFFF}, std::nullopt}));
  EXPECT_FALSE(EncodePng(IndexedImage{2, 1, {0, 0}, {}, std::nullopt}));
  EXPECT_FALSE(EncodePng(RgbImage{2, 2, {0, 0, 0}}));
  const auto text = DecodePng(Bytes{'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'});
  ASSERT_FALSE(text);
  EXPECT_FALSE(text.Why().empty());
  const auto large = EncodePng(RgbImage{20, 10, std::vector<uint32_t>(200)});
  ASSERT_TRUE(large);
  const auto refused = DecodePng(*large, 199);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Why(), "a picture of 20 x 10 pixels is too large");
}

// A chunk that claims more bytes than the file holds is refused before libpng reads it: libpng
// would first make room for all it claims, 2 GB for a file of a hundred bytes. Pixel data that
// runs short is left to libpng, which reads it as it comes.
TEST(Png, AChunkLongerThanTheFileIsRefusedBeforeItIsRead) {
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // IHDR of 8 x 8, 8-bit RGB, with its checksum.
  const Bytes header = {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,    0,    0,    8,   0,
                        0, 0, 8, 8,  2,   0,   0,   0,   0x4B, 0x6D, 0x29, 0xDC};
  Bytes file = signature;
  file.insert(file.end(), header.begin(), header.end());
  const Bytes text = {0x7F, 0xFF, 0xFF, 0x00, 'z', 'T', 'X', 't', 'k', 0, 0, 1, 2, 3, 4, 5};
  file.insert(file.end(), text.begin(), text.end());
  const auto decoded = DecodePng(file);
  ASSERT_FALSE(decoded);
  EXPECT_EQ(decoded.Why(),
            "a zTXt chunk claims 2147483392 bytes, more than the 49-byte file holds");
  const auto header2 = ReadPngHeader(file);
  ASSERT_FALSE(header2);
  EXPECT_EQ(header2.Why(), decoded.Why());
  // The same claim for pixel data gets as far as libpng, which finds the data short.
  file[37] = 'I';
  file[38] = 'D';
  file[39] = 'A';
  file[40] = 'T';
  const auto cut = DecodePng(file);
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.Why().find("chunk claims"), std::string::npos) << cut.Why();
}

}  // namespace
}  // namespace sw
