/*
 * Pins the conversion from EGA color numbers to RGB with sample values, then uses it to check the
 * reverse search, and holds the two built-in palettes to fixed lists.
 */
#include <gtest/gtest.h>

#include "formats/EgaColors.h"
#include "formats/PaletteFile.h"

namespace sw {
namespace {

TEST(EgaColors, PrimaryBitsGiveTwoThirdsAndSecondaryBitsOneThird) {
  // Bits 0 to 2 add 0xAA to blue, green and red, and bits 3 to 5 add 0x55 to the same channels: 20
  // is 4 + 16, so red gets 0xAA and green 0x55.
  const std::pair<int, uint32_t> cases[] = {
      {0, 0x000000},  {1, 0x0000AA},  {4, 0xAA0000},  {8, 0x000055},
      {20, 0xAA5500}, {57, 0x5555FF}, {62, 0xFFFF55}, {63, 0xFFFFFF},
  };
  for (const auto& [color, rgb] : cases)
    EXPECT_EQ(EgaRgb(color), rgb) << color;
}

TEST(EgaColors, EveryEgaColorIsItsOwnNearest) {
  for (int color = 0; color < kEgaColors; ++color)
    EXPECT_EQ(NearestEgaColor(EgaRgb(color)), color) << color;
}

TEST(EgaColors, AnyOtherColorGoesToTheNearestOfTheSixtyFour) {
  // In the last case 0x2A lies 42 above 0x00 and 43 below 0x55.
  const std::pair<uint32_t, int> cases[] = {
      {0x101010, 0},   // near black
      {0xF0F0F0, 63},  // near white
      {0xA05000, 20},  // brown
      {0x0000C0, 1},   // blue, nearer two thirds than full
      {0x2A2A2A, 0},   // a shade nearer black than dark grey
  };
  for (const auto& [rgb, color] : cases)
    EXPECT_EQ(NearestEgaColor(rgb), color) << std::hex << rgb;
}

TEST(EgaColors, TheDefaultPaletteIsTheStandardEgaSetAndTheProgramPaletteItsOwn) {
  EXPECT_EQ(kDefaultPalette, (Palette{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}));
  EXPECT_EQ(kProgramPalette, (Palette{0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63}));
}

}  // namespace
}  // namespace sw
