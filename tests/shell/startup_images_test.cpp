/*
 * Checks the small images built at start-up by putting each on a blank screen and reading it back
 * as a hex map, one digit per pixel. The builders draw on the rig's own screen on the way, so the
 * tests also compare its top-left corner with a blank screen to see that the drawing was wiped.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/Initialise.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

// A fresh screen keeps the rig's pixels out of the result. A failed put is recorded without
// stopping the test, and the region is still read.
std::string Drawn(const IntArray& image, int width, int height) {
  Screen scratch;
  EXPECT_TRUE(scratch.PutImage(0, 0, image, 0, PutAction::Pset));
  return test::ReadRegion(scratch, 0, 0, width, height);
}

TEST(StartupImages, CursorBlockIsSolidWhiteAndMarkerIsTheDownArrow) {
  test::TestRig rig;
  BuildCursorImages(*rig.editor);
  // The first two elements of an image hold its width and height in pixels.
  EXPECT_EQ(rig.editor->CursorBlock[0], 6);
  EXPECT_EQ(rig.editor->CursorBlock[1], 6);
  EXPECT_EQ(Drawn(rig.editor->CursorBlock, 6, 6), "FFFFFF\nFFFFFF\nFFFFFF\nFFFFFF\nFFFFFF\nFFFFFF");
  EXPECT_EQ(Drawn(rig.editor->ColorMarker, 8, 8),
            "000FF000\n"
            "000FF000\n"
            "000FF000\n"
            "000FF000\n"
            "0FFFFFF0\n"
            "00FFFF00\n"
            "000FF000\n"
            "00000000");
  EXPECT_EQ(test::ReadRegion(rig.screen, 0, 0, 8, 8), test::ReadRegion(Screen{}, 0, 0, 8, 8));
}

// The left and right triangles get a shaft, so they read as arrows; all four are dark on white,
// two pixels below the button's top edge.
TEST(StartupImages, DirectionButtonsAreInverseArrowsBetweenBrackets) {
  test::TestRig rig;
  Editor& editor = *rig.editor;
  // This pixel lies outside the 33 by 21 corner used for drawing; it must survive, which rules out
  // wiping by clearing the whole screen.
  rig.screen.SetPixel(40, 30, 7);
  BuildDirectionButtons(editor);
  // The shaft is the eight-pixel middle row, columns 8 to 15 here and 7 to 14 in the right arrow.
  EXPECT_EQ(Drawn(editor.ArrowLeftButton, 23, 11),
            "FFFFFFFFFFFFFFFFFFFFFFF\n"
            "FFFFFFFFFFFFFFFFFFFFFFF\n"
            "FF0000FFFFFFFFFFFF0000F\n"
            "FF00FFFFFFFF0FFFFFFF00F\n"
            "FF00FFFFFF000FFFFFFF00F\n"
            "FF00FFFF00000000FFFF00F\n"
            "FF00FFFFFF000FFFFFFF00F\n"
            "FF00FFFFFFFF0FFFFFFF00F\n"
            "FF0000FFFFFFFFFFFF0000F\n"
            "FFFFFFFFFFFFFFFFFFFFFFF\n"
            "FFFFFFFFFFFFFFFFFFFFFFF");
  EXPECT_EQ(Drawn(editor.ArrowRightButton, 23, 11),
            "FFFFFFFFFFFFFFFFFFFFFFF\n"
            "FFFFFFFFFFFFFFFFFFFFFFF\n"
            "FF0000FFFFFFFFFFFF0000F\n"
            "FF00FFFFFF0FFFFFFFFF00F\n"
            "FF00FFFFFF000FFFFFFF00F\n"
            "FF00FFF00000000FFFFF00F\n"
            "FF00FFFFFF000FFFFFFF00F\n"
            "FF00FFFFFF0FFFFFFFFF00F\n"
            "FF0000FFFFFFFFFFFF0000F\n"
            "FFFFFFFFFFFFFFFFFFFFFFF\n"
            "FFFFFFFFFFFFFFFFFFFFFFF");
  EXPECT_EQ(Drawn(editor.ArrowDownButton, 23, 11),
            "FFFFFFFFFFFFFFFFFFFFFFF\n"
            "FFFFFFFFFFFFFFFFFFFFFFF\n"
            "FF0000FFFFF00FFFFF0000F\n"
            "FF00FFFFFFF00FFFFFFF00F\n"
            "FF00FFFFFFF00FFFFFFF00F\n"
            "FF00FFFFFFF00FFFFFFF00F\n"
            "FF00FFFFF000000FFFFF00F\n"
            "FF00FFFFFF0000FFFFFF00F\n"
            "FF0000FFFFF00FFFFF0000F\n"
            "FFFFFFFFFFFFFFFFFFFFFFF\n"
            "FFFFFFFFFFFFFFFFFFFFFFF");
  EXPECT_EQ(editor.ArrowUpButton[0], 23);
  EXPECT_EQ(editor.ArrowUpButton[1], 11);
  // The scratch drawing stays inside the clip rectangle and is wiped; the rest is untouched.
  EXPECT_EQ(test::ReadRegion(rig.screen, 0, 0, 33, 21), test::ReadRegion(Screen{}, 0, 0, 33, 21));
  EXPECT_EQ(rig.screen.GetPixel(40, 30), 7);
}

}  // namespace
}  // namespace sw
