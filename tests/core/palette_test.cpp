/*
 * Checks which numbers a palette may hold, then that taking one over reaches both the editor's
 * array and the screen.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/Palette.h"
#include "tests/support/TestSupport.h"

namespace sw::test {
namespace {

TEST(HoldsEgaColors, EveryEntryMustBeAColorNumberFromZeroToSixtyThree) {
  std::array<int, 16> palette{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  EXPECT_TRUE(HoldsEgaColors(palette));
  for (int bad : {-1, 64, 256, -32768}) {
    for (std::size_t entry : {std::size_t{0}, std::size_t{9}, std::size_t{15}}) {
      // One bad entry at the start, middle or end must be enough to refuse the palette.
      std::array<int, 16> wrong = palette;
      wrong[entry] = bad;
      EXPECT_FALSE(HoldsEgaColors(wrong)) << bad << " at " << entry;
    }
  }
}

TEST(TakeOverPalette, PaletteArrayAndTheScreenShowTheNewColors) {
  TestRig rig;
  Editor& editor = *rig.editor;
  TakeOverPalette(editor, editor.ProgramPalette);
  EXPECT_EQ(editor.PaletteArray, editor.ProgramPalette);
  for (int a = 0; a < 16; ++a)
    EXPECT_EQ(rig.screen.PaletteEntry(a), editor.ProgramPalette[static_cast<std::size_t>(a)]);
  // This changes the screen alone; PaletteArray still holds 36 for entry 3, so applying it again
  // overwrites the 40.
  rig.screen.SetPaletteEntry(3, 40);
  ApplyPaletteArray(editor);
  EXPECT_EQ(rig.screen.PaletteEntry(3), 36);
}

}  // namespace
}  // namespace sw::test
