/*
 * Draws the main screen and compares its parts with text, images and single pixels at fixed
 * places. Expected pictures are often made on a separate blank screen and compared region by
 * region, so the tests need no stored pictures. The later tests call the small update functions
 * for the cursor position, the draw mode and the prompt area, and check that they change just what
 * they should.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/MainScreen.h"
#include "screen/TextReader.h"
#include "shell/Initialise.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

// Gives each test a rig whose cursor images are already built, since tests read the marker and
// button images from the editor. Helpers make the expected pictures and padded text.
class MainScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildCursorImages(editor); }
  // The region as it looks when the image alone is drawn on an empty screen at (x, y).
  std::string ImageAlone(const IntArray& image, int x, int y, int width, int height) {
    Screen scratch;
    scratch.PutImage(x, y, image, 0, PutAction::Pset);
    return test::ReadRegion(scratch, x, y, width, height);
  }
  std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
  std::string Line(int count) {
    // The line character takes several bytes in the string, so it is appended whole; the count
    // constructor used for blanks repeats a single char.
    std::string line;
    for (int i = 0; i < count; ++i)
      line += "─";
    return line;
  }

  test::TestRig rig;
  // These references are bound through rig, so rig must stay declared before them.
  Editor& editor = *rig.editor;
  Screen& screen = rig.screen;
};

TEST_F(MainScreenTest, CommandBarIsInverseWithSeparatorsToTheTopEdge) {
  DrawMainScreen(editor);
  // The labels sit one pixel below the top row; moved up by one they fill text row 1.
  IntArray text(ImageArraySize(640, 8) + 1);
  // Copies y 1 to 8, which lands on rows 0 to 7 of the other screen, where the text reader expects
  // its cells.
  ASSERT_TRUE(screen.GetImage(0, 1, 639, 8, text));
  Screen shifted;
  shifted.PutImage(0, 0, text, 0, PutAction::Pset);
  EXPECT_TRUE(CellsShow(shifted, 1, 1,
                        "[D]isk│[M]ode│[S]hape│[C]olor│[E]rase│[I]mage│[F]rame│[B]lock│[Q]uit│"
                        "[Esc] Abort"));
  // Each pair is the middle of a separator cell: the one after [D]isk is the seventh cell,
  // starting at x = 48, with its bar at 51 and 52. The labels leave row 0 free, so the bars must
  // be carried up to it separately.
  for (int x : {51, 52, 107, 108, 547, 548})
    EXPECT_EQ(screen.GetPixel(x, 0), 0) << x;
  for (int x : {0, 50, 53, 320, 639})
    EXPECT_EQ(screen.GetPixel(x, 8), 15) << x;
}

TEST_F(MainScreenTest, StatusBoxFor48By32OnPageOne) {
  DrawMainScreen(editor);
  // Row 15's top pixel row carries the button bar's last row; below it the box's top edge shows.
  Screen box;
  box.SetTextColor(15);
  box.PrintAt(15, 38, "\xDA" + std::string(22, '\xC4') + "\xC2" + std::string(18, '\xC4') + "\xBF");
  // The region starts at column 38 (37 * 8 = 296) and is 43 cells wide. It begins at y = 113 to
  // leave out row 15's top line at 112.
  EXPECT_EQ(test::ReadRegion(screen, 296, 113, 344, 7), test::ReadRegion(box, 296, 113, 344, 7));
  EXPECT_TRUE(CellsShow(screen, 16, 38, "│ Frame Size = 48 x 32 │ Current Page = 1 │"));
  EXPECT_TRUE(CellsShow(screen, 17, 38, "└" + Line(22) + "┴" + Line(18) + "┘"));
  EXPECT_TRUE(CellsShow(screen, 18, 39, "X = 1 "));
  EXPECT_TRUE(CellsShow(screen, 19, 39, "Y = 1 "));
}

// The file list leaves the screen on 25 text rows; the main screen is always laid out on 43.
TEST_F(MainScreenTest, DrawsOnTheFortyThreeRowGridWhateverTheTextSizeWas) {
  // DrawMainScreen has to set the row count itself; on 25 rows the text would land elsewhere.
  screen.SetTextRows(25);
  DrawMainScreen(editor);
  EXPECT_EQ(screen.TextRows(), 43);
  EXPECT_TRUE(CellsShow(screen, 16, 38, "│ Frame Size = 48 x 32 │ Current Page = 1 │"));
  EXPECT_TRUE(CellsShow(screen, 19, 39, "Y = 1 "));
}

TEST_F(MainScreenTest, SmallFrameSizeMovesTheEdgeLinesAndTheStatus) {
  editor.FrameWidth = 8;
  editor.FrameHeight = 8;
  DrawMainScreen(editor);
  // Cells take 6 pixels, so 8 of them end at x = 48 and the edge line is at 49. The grid's top is
  // y = 8, which puts the bottom line at 8 + 49 = 57.
  for (int y = 8; y <= 57; ++y)
    EXPECT_EQ(screen.GetPixel(49, y), 15) << y;
  for (int x = 0; x <= 49; ++x)
    EXPECT_EQ(screen.GetPixel(x, 57), 15) << x;
  EXPECT_EQ(screen.GetPixel(49, 58), 0);
  EXPECT_EQ(screen.GetPixel(50, 57), 0);
  // 8 x 8 is two characters shorter than 48 x 32, and two blanks keep the box's divider in its
  // column.
  EXPECT_TRUE(
      CellsShow(screen, 16, 38, "│ Frame Size = 8 x 8 " + Blanks(2) + "│ Current Page = 1 │"));
}

TEST_F(MainScreenTest, MarkerStandsAboveTheCurrentColor) {
  const std::string marker = ImageAlone(editor.ColorMarker, 0, 0, 8, 8);
  const std::string empty = test::ReadRegion(Screen{}, 0, 0, 8, 8);
  for (int color : {0, 8, 15}) {
    editor.CurrentColor = color;
    DrawMainScreen(editor);
    EXPECT_EQ(test::ReadRegion(screen, 369 + 17 * color, 148, 8, 8), marker) << color;
    // Looks at a place far from the current colour, which must have no marker.
    const int other = color == 0 ? 15 : 0;
    EXPECT_EQ(test::ReadRegion(screen, 369 + 17 * other, 148, 8, 8), empty) << color;
  }
}

TEST_F(MainScreenTest, SwatchesShowTheirAttributesBetweenWhiteLines) {
  DrawMainScreen(editor);
  // Swatch c fills x from 365 + 17 * c for 16 pixels, with the white line just left of it; the
  // line at 636 closes the last one.
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(screen.GetPixel(365 + 17 * c, 157), c) << c;
    EXPECT_EQ(screen.GetPixel(380 + 17 * c, 192), c) << c;
    EXPECT_EQ(screen.GetPixel(364 + 17 * c, 170), 15) << c;
  }
  EXPECT_EQ(screen.GetPixel(636, 170), 15);
  EXPECT_EQ(screen.GetPixel(500, 156), 15);
  EXPECT_EQ(screen.GetPixel(500, 193), 15);
}

TEST_F(MainScreenTest, StorageGridAndViewBorder) {
  DrawMainScreen(editor);
  for (int m = 0; m <= 12; ++m) {
    EXPECT_EQ(screen.GetPixel(53 * m, 201), 15);
    EXPECT_EQ(screen.GetPixel(53 * m, 349), 15);
    EXPECT_EQ(screen.GetPixel(53 * m, 260), 15);
  }
  for (int y : {201, 238, 275, 312, 349})
    EXPECT_EQ(screen.GetPixel(30, y), 15) << y;
  EXPECT_EQ(screen.GetPixel(30, 237), 0);
  EXPECT_EQ(screen.GetPixel(637, 260), 0);
  for (int y = 156; y <= 193; ++y) {
    EXPECT_EQ(screen.GetPixel(300, y), 15);
    EXPECT_EQ(screen.GetPixel(353, y), 15);
  }
  // The inside is 52 by 36, which leaves a margin of 2 around a 48 by 32 frame.
  EXPECT_EQ(test::ReadRegion(screen, 301, 157, 52, 36),
            test::ReadRegion(Screen{}, 301, 157, 52, 36));
}

TEST_F(MainScreenTest, ButtonsAndBarKeepTheirImages) {
  DrawMainScreen(editor);
  EXPECT_EQ(test::ReadRegion(screen, 400, 136, 23, 11),
            ImageAlone(editor.ColorDownButton, 400, 136, 23, 11));
  EXPECT_EQ(test::ReadRegion(screen, 576, 136, 23, 11),
            ImageAlone(editor.ColorUpButton, 576, 136, 23, 11));
  // The bar's last row lies on text row 15, whose box characters leave their top row empty.
  EXPECT_EQ(test::ReadRegion(screen, 300, 104, 336, 9),
            ImageAlone(editor.ButtonBarImage, 300, 104, 336, 9));
}

TEST_F(MainScreenTest, ButtonBarImageIsInverseTextWithBarsThroughTheTopRow) {
  DrawMainScreen(editor);
  Screen bar;
  bar.PutImage(0, 0, editor.ButtonBarImage, 0, PutAction::Pset);
  // The pair 91 and 92 is the middle of the twelfth cell, right after [G]et Frame; as on the
  // command bar, the separators go on through the row the labels leave free.
  for (int x : {91, 92, 187, 188, 243, 244, 299, 300})
    EXPECT_EQ(bar.GetPixel(x, 0), 0) << x;
  EXPECT_EQ(bar.GetPixel(0, 0), 15);
  EXPECT_EQ(bar.GetPixel(319, 4), 0);
  // The labels sit one pixel below the top row; moved up by one they fill text row 1.
  IntArray text(ImageArraySize(336, 8) + 1);
  ASSERT_TRUE(bar.GetImage(0, 1, 335, 8, text));
  Screen shifted;
  shifted.PutImage(0, 0, text, 0, PutAction::Pset);
  EXPECT_TRUE(CellsShow(shifted, 1, 1, "[G]et Frame│[P]ut Frame│[PgUp]│[PgDn]│["));
}

TEST_F(MainScreenTest, PaletteLabelSitsTwoPixelsBelowItsTextRow) {
  DrawMainScreen(editor);
  Screen printed;
  printed.SetTextColor(15);
  printed.PrintAt(18, 57, "Color Palette");
  // Text row 18 starts at y = 17 * 8 = 136, and the label must look the same at 138. The next
  // check makes sure the two rows above it hold no remains of an unshifted print.
  EXPECT_EQ(test::ReadRegion(screen, 448, 138, 104, 8),
            test::ReadRegion(printed, 448, 136, 104, 8));
  EXPECT_EQ(test::ReadRegion(screen, 448, 136, 104, 2),
            test::ReadRegion(Screen{}, 448, 136, 104, 2));
}

TEST_F(MainScreenTest, CursorPositionPrintsOnlyChangesAndLeavesNoStrayDigit) {
  DrawMainScreen(editor);
  editor.CursorX = 10;
  editor.CursorY = 32;
  ShowCursorPosition(editor);
  EXPECT_TRUE(CellsShow(screen, 18, 39, "X = 10 "));
  EXPECT_TRUE(CellsShow(screen, 19, 39, "Y = 32 "));
  editor.CursorX = 9;
  ShowCursorPosition(editor);
  // Going from 10 to 9 loses a digit, so the figure is followed by blanks that cover the old 0.
  EXPECT_TRUE(CellsShow(screen, 18, 39, "X = 9  "));
  // Unchanged figures are not printed again: a mark in their cell survives.
  screen.SetPixel(8 * 42 + 3, 8 * 17 + 3, 15);
  // The mark is in the first digit's cell of the X line, and a reprint would wipe it out.
  ShowCursorPosition(editor);
  EXPECT_EQ(screen.GetPixel(8 * 42 + 3, 8 * 17 + 3), 15);
}

TEST_F(MainScreenTest, DrawModeReplacesThePromptArea) {
  // The longest text comes first, and the shorter ones are compared with blanks up to its 20
  // characters, so leftover letters would be found.
  const std::pair<int, const char*> modes[] = {
      {2, "Continous Line Mode:"}, {1, "Line Mode:          "}, {0, "Dot Mode:           "}};
  for (const auto& [mode, text] : modes) {
    editor.DrawMode = mode;
    ShowDrawMode(editor);
    EXPECT_TRUE(CellsShow(screen, 3, 39, text)) << mode;
  }
}

TEST_F(MainScreenTest, ClearPromptAreaClearsExactlyItsRectangle) {
  // Fills beyond the area on the left, above and below, so that both a short and an overlong clear
  // can be seen. The cleared part runs from (304, 16) to (639, 103).
  for (int y = 10; y <= 110; ++y)
    screen.DrawLine(290, y, 639, y, 15);
  ClearPromptArea(editor);
  EXPECT_EQ(screen.GetPixel(304, 16), 0);
  EXPECT_EQ(screen.GetPixel(639, 103), 0);
  EXPECT_EQ(screen.GetPixel(303, 16), 15);
  EXPECT_EQ(screen.GetPixel(304, 15), 15);
  EXPECT_EQ(screen.GetPixel(304, 104), 15);
}

}  // namespace
}  // namespace sw
