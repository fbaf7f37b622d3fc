#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/TextReader.h"
#include "tests/support/TestSupport.h"
#include "toolkit/Windows.h"

namespace sw::test {
namespace {

// A busy background: every pixel differs from its neighbours, and XOR drawings lie over it, so
// a restore that misses a single pixel or redraws with the wrong action shows.
void DrawBusyScreen(Screen& screen) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      screen.SetPixel(x, y, (x * 7 + y * 3) % 16);
  }
  IntArray stamp(ImageArraySize(40, 30));
  screen.GetImage(100, 100, 139, 129, stamp);
  for (int x : {0, 300, 600})
    screen.PutImage(x, 0, stamp, 0, PutAction::Xor);
  screen.PutImage(0, 320, stamp, 0, PutAction::Xor);
  screen.PutImage(600, 320, stamp, 0, PutAction::Xor);
}

// True when every pixel of the inclusive rectangle has an attribute in `allowed`.
bool RegionOnly(const Screen& screen, int x1, int y1, int x2, int y2, std::vector<int> allowed) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const int a = screen.Attribute(x, y);
      if (std::find(allowed.begin(), allowed.end(), a) == allowed.end()) return false;
    }
  }
  return true;
}

TEST(OpenWindow, SavesAndRestoresItsCellsExactlyAtTheScreenEdges) {
  struct Case {
    int col, row, width, height;
  };
  // Column 1 starts at x 0; a window ending in column 80 or row 43 reaches x 639 or y 343.
  const Case cases[] = {{1, 1, 10, 5}, {71, 30, 10, 14}, {1, 10, 80, 6}, {40, 20, 3, 3}};
  for (const Case& c : cases) {
    TestRig rig;
    Editor& e = *rig.editor;
    DrawBusyScreen(rig.screen);
    const std::vector<uint8_t> before = rig.screen.Pixels();
    rig.screen.SetTextColor(4);

    OpenWindow(e, c.col, c.row, c.width, c.height);
    const int x1 = 8 * c.col - 8, y1 = 8 * c.row - 8;
    const int x2 = 8 * (c.col + c.width) - 9, y2 = 8 * (c.row + c.height) - 9;
    EXPECT_EQ(e.WindowCol, c.col + 1);
    EXPECT_EQ(e.WindowRow, c.row + 1);
    EXPECT_EQ(e.WindowInnerWidth, c.width - 2);
    EXPECT_EQ(e.WindowInnerHeight, c.height - 2);
    EXPECT_EQ(e.WindowSave[0], x2 - x1 + 1);
    EXPECT_EQ(e.WindowSave[1], y2 - y1 + 1);
    EXPECT_EQ(rig.screen.TextColor(), 4) << "the caller's text colour is kept";
    EXPECT_TRUE(RegionOnly(rig.screen, x1, y1, x2, y2, {0, 15})) << "the frame is in 15 on 0";
    EXPECT_TRUE(RegionOnly(rig.screen, x1 + 8, y1 + 8, x2 - 8, y2 - 8, {0}));
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (x >= x1 && x <= x2 && y >= y1 && y <= y2) continue;
        ASSERT_EQ(rig.screen.Attribute(x, y), before[static_cast<std::size_t>(y * 640 + x)])
            << "outside the window at (" << x << ", " << y << ")";
      }
    }

    CloseWindow(e);
    EXPECT_TRUE(rig.screen.Pixels() == before) << "window at column " << c.col << ", row " << c.row;
    EXPECT_EQ(e.WindowCol, 1);
    EXPECT_EQ(e.WindowRow, 1);
    EXPECT_EQ(e.WindowSave.Size(), 2);
  }
}

// Copies the pixels of every recorded area from the screen into `shown`, as a presenter does.
void CopyDrawn(const Screen& screen, const DrawnAreas& areas, std::vector<uint8_t>& shown) {
  for (const ScreenRect& area : areas) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x)
        shown[static_cast<std::size_t>(y * kScreenWidth + x)] = screen.Attribute(x, y);
    }
  }
}

// A window opened again and again a little further on, over pixels drawn since the one before
// closed, puts back each time exactly what it covered; and a presenter or an undo that copies
// only the areas recorded as drawn, also while the window is open, ends up with the screen as it
// is.
TEST(CloseWindow, PutsBackWhatAWindowMovedOverDrawnAreasCovered) {
  TestRig rig;
  Editor& e = *rig.editor;
  Screen& screen = rig.screen;
  DrawBusyScreen(screen);
  std::vector<uint8_t> presented = screen.Pixels();
  std::vector<uint8_t> sinceMark = screen.Pixels();
  screen.ForgetDrawn();
  screen.MarkDrawn();
  IntArray stamp(ImageArraySize(21, 13));
  screen.GetImage(300, 200, 320, 212, stamp);
  for (int step = 0; step < 12; ++step) {
    const int col = 3 + 5 * step;
    const int row = 2 + 3 * step;
    // Drawn where the window will go: an XOR stamp over its left edge and a line across it.
    screen.PutImage(8 * col - 12, 8 * row + 3, stamp, 0, PutAction::Xor);
    screen.DrawLine(8 * col - 20, 8 * row + 1, 8 * col + 90, 8 * row + 9, step % 16);
    const std::vector<uint8_t> before = screen.Pixels();
    OpenWindow(e, col, row, 14, 6);
    screen.PrintAt(row + 2, col + 2, "Window " + std::to_string(step));
    // The open window is presented, and noted as the undo history notes the work between
    // commands; only what closing it draws then reaches either.
    CopyDrawn(screen, screen.Drawn(), presented);
    screen.ForgetDrawn();
    CopyDrawn(screen, screen.DrawnSinceMark(), sinceMark);
    screen.MarkDrawn();
    CloseWindow(e);
    ASSERT_TRUE(screen.Pixels() == before) << "window at column " << col << ", row " << row;
    CopyDrawn(screen, screen.Drawn(), presented);
    screen.ForgetDrawn();
  }
  CopyDrawn(screen, screen.DrawnSinceMark(), sinceMark);
  EXPECT_TRUE(presented == screen.Pixels());
  EXPECT_TRUE(sinceMark == screen.Pixels());
}

TEST(OpenWindow, DrawsTheDoubleLineFrame) {
  TestRig rig;
  OpenWindow(*rig.editor, 5, 3, 6, 4);
  EXPECT_TRUE(CellsShow(rig.screen, 3, 5, "╔════╗"));
  EXPECT_TRUE(CellsShow(rig.screen, 4, 5, "║    ║"));
  EXPECT_TRUE(CellsShow(rig.screen, 5, 5, "║    ║"));
  EXPECT_TRUE(CellsShow(rig.screen, 6, 5, "╚════╝"));
  EXPECT_FALSE(RegionOnly(rig.screen, 32, 16, 39, 23, {0})) << "the corner is drawn";
}

TEST(CloseWindow, WithNoWindowOpenChangesNothing) {
  TestRig rig;
  DrawBusyScreen(rig.screen);
  const std::vector<uint8_t> before = rig.screen.Pixels();
  CloseWindow(*rig.editor);
  EXPECT_TRUE(rig.screen.Pixels() == before);
}

TEST(ClearWindow, ClearsTheInsideAndLeavesTheFrame) {
  TestRig rig;
  Editor& e = *rig.editor;
  DrawBusyScreen(rig.screen);
  OpenWindow(e, 10, 5, 12, 6);
  // Columns 10-21, rows 5-10: x 72-167, y 32-79; the inside is x 80-159, y 40-71.
  for (int y = 40; y <= 71; ++y)
    rig.screen.DrawLine(80, y, 159, y, y % 16);
  const std::string frameTop = ReadRegion(rig.screen, 72, 32, 96, 8);
  const std::string frameLeft = ReadRegion(rig.screen, 72, 40, 8, 32);
  const std::string frameRight = ReadRegion(rig.screen, 160, 40, 8, 32);
  const std::string frameBottom = ReadRegion(rig.screen, 72, 72, 96, 8);

  ClearWindow(e);
  EXPECT_TRUE(RegionOnly(rig.screen, 80, 40, 159, 71, {0}));
  EXPECT_EQ(ReadRegion(rig.screen, 72, 32, 96, 8), frameTop);
  EXPECT_EQ(ReadRegion(rig.screen, 72, 40, 8, 32), frameLeft);
  EXPECT_EQ(ReadRegion(rig.screen, 160, 40, 8, 32), frameRight);
  EXPECT_EQ(ReadRegion(rig.screen, 72, 72, 96, 8), frameBottom);
}

TEST(OpenCentredWindow, TwentySevenByFourFramesColumns26To54AndRows19To24) {
  TestRig rig;
  Editor& e = *rig.editor;
  for (int y = 0; y < kScreenHeight; ++y)
    rig.screen.DrawLine(0, y, 639, y, 5);
  OpenCentredWindow(e, 27, 4);
  EXPECT_EQ(e.WindowCol, 27);
  EXPECT_EQ(e.WindowRow, 20);
  EXPECT_EQ(e.WindowInnerWidth, 27);
  EXPECT_EQ(e.WindowInnerHeight, 4);
  // Columns 26-54 are x 200-431, rows 19-24 are y 144-191.
  EXPECT_EQ(e.WindowSave[0], 232);
  EXPECT_EQ(e.WindowSave[1], 48);
  EXPECT_TRUE(RegionOnly(rig.screen, 200, 144, 431, 191, {0, 15}));
  EXPECT_TRUE(RegionOnly(rig.screen, 199, 144, 199, 191, {5}));
  EXPECT_TRUE(RegionOnly(rig.screen, 432, 144, 432, 191, {5}));
  EXPECT_TRUE(RegionOnly(rig.screen, 200, 143, 431, 143, {5}));
  EXPECT_TRUE(RegionOnly(rig.screen, 200, 192, 431, 192, {5}));
  EXPECT_TRUE(CellsShow(rig.screen, 19, 26, "╔"));
  EXPECT_TRUE(CellsShow(rig.screen, 19, 54, "╗"));
  EXPECT_TRUE(CellsShow(rig.screen, 24, 26, "╚"));
  EXPECT_TRUE(CellsShow(rig.screen, 24, 54, "╝"));
}

TEST(ShowAbortBox, OpensTheFailureBoxWithItsHeading) {
  TestRig rig;
  Editor& e = *rig.editor;
  rig.screen.SetTextColor(4);
  ShowAbortBox(e);
  EXPECT_EQ(e.WindowCol, 26);
  EXPECT_EQ(e.WindowRow, 13);
  EXPECT_EQ(e.WindowInnerWidth, 30);
  EXPECT_EQ(e.WindowInnerHeight, 21);
  EXPECT_EQ(e.WindowSave[0], 256);
  EXPECT_EQ(e.WindowSave[1], 184);
  EXPECT_TRUE(CellsShow(rig.screen, 13, 26, "------------------------------"));
  EXPECT_TRUE(CellsShow(rig.screen, 14, 26, "***ERROR - FUNCTION ABORTED***"));
  EXPECT_TRUE(CellsShow(rig.screen, 15, 26, "------------------------------"));
  EXPECT_TRUE(CellsShow(rig.screen, 12, 25, "╔"));
  EXPECT_TRUE(CellsShow(rig.screen, 34, 56, "╝"));
  EXPECT_TRUE(RegionOnly(rig.screen, 192, 88, 447, 271, {0, 15}));
}

}  // namespace
}  // namespace sw::test
