/*
 * Checks the placing of a block and the stamping that follows. ShowCornerMarkers draws white cells
 * where the block's other corners would fall, StepPlacement answers one key or press, and
 * PlaceBlock runs the whole cycle until the block is placed or given up. StampBlock copies the
 * block from elsewhere on the same screen into the frame at the cursor. Throughout, w and h are
 * the distance from the first to the last column and row, one less than the block's size, so 0
 * stands for a single column or row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cursor.h"
#include "core/MainScreen.h"
#include "operations/BlockPlacement.h"
#include "screen/TextReader.h"
#include "tests/shell/EditingRig.h"

namespace sw::test {
namespace {

const std::string kRight = TestRig::Extended(77);
const std::string kCtrlRight = TestRig::Extended(116);
const std::string kPageUp = TestRig::Extended(73);
const std::string kPageDown = TestRig::Extended(81);

// A full frame in which neighbouring cells differ, so a cell left white or left over from another
// place cannot pass for the right one.
void DrawBusyFrame(EditingRig& rig) {
  // The remainder plus 1 keeps the colours within 1 to 14, so none is the white of a marker or the
  // 0 of an empty pixel. A step right adds 5 and a step down 3 before the remainder is taken, so
  // neighbours differ.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 48; ++x)
      rig.screen.SetPixel(303 + x, 159 + y, 1 + (x * 5 + y * 3) % 14);
  }
  RefreshEditGrid(rig.Ed());
}

// The storage area gets something to be covered too: a few rows of colour in slots 25 to 36.
void DrawBusyStorage(EditingRig& rig) {
  for (int y = 300; y <= 348; ++y) {
    for (int x = 1; x <= 100; ++x)
      rig.screen.SetPixel(x, y, (x + y) % 16);
  }
}

// A grid cell is 6 x 6 pixels. With EditGridTop at 8, cell (1, 1) starts at pixel (1, 9) and cell
// (48, 1) at (283, 9).
std::string Cell(const EditingRig& rig, int column, int row) {
  return ReadRegion(rig.screen, 6 * column - 5, rig.editor->EditGridTop + 6 * row - 5, 6, 6);
}
const std::string kWhiteCell = "FFFFFF\nFFFFFF\nFFFFFF\nFFFFFF\nFFFFFF\nFFFFFF";

TEST(CornerMarkers, StandOnTheOtherThreeCornersAndGoWithoutATrace) {
  struct Case {
    int x, y, w, h;
    int shown;  // markers drawn
    const char* what;
  };
  // A marker is shown only if its whole cell fits on the screen. From row 25 with h = 31 the lower
  // ones stand on row 56, pixels 339 to 344; from row 26 they would cover 345 to 350, and the
  // screen ends at 349. Lying outside the grid does not hide one: from (48, 32) the upper right
  // marker is shown at column 95.
  const Case cases[] = {
      {3, 2, 4, 3, 3, "an ordinary block"},
      {5, 5, 0, 4, 1, "one pixel wide: one marker on the cursor, two on one cell"},
      {5, 5, 6, 0, 1, "one pixel high"},
      {5, 20, 1, 31, 3, "tall, its lower markers over the storage area"},
      {5, 25, 1, 31, 3, "tall, its lower markers on the last row of cells wholly on the screen"},
      {5, 26, 1, 31, 1, "tall, its lower markers reaching below the screen"},
      {5, 30, 1, 31, 1, "tall, its lower markers wholly below the screen"},
      {48, 32, 47, 31, 1, "as large as the frame, from the frame's last pixel"},
  };
  for (const Case& c : cases) {
    EditingRig rig;
    DrawBusyFrame(rig);
    DrawBusyStorage(rig);
    Editor& e = rig.Ed();
    e.CursorX = c.x;
    e.CursorY = c.y;
    const std::vector<uint8_t> before = rig.screen.Pixels();
    BlockPlacement placement;
    placement.w = c.w;
    placement.h = c.h;
    CursorOn(e);
    ShowCornerMarkers(e, placement);
    int shown = 0;
    for (const CornerMarkers::Marker& marker : placement.corners.markers) {
      if (!marker.shown) continue;
      ++shown;
      EXPECT_EQ(ReadRegion(rig.screen, marker.cell.x1, marker.cell.y1, 6, 6), kWhiteCell) << c.what;
    }
    EXPECT_EQ(shown, c.shown) << c.what;
    if (c.w > 0 && c.x + c.w <= 48) {
      EXPECT_EQ(Cell(rig, c.x + c.w, c.y), kWhiteCell) << c.what;
    }
    // No call takes the cursor off by itself: one blink, one flash and the removal together have
    // to give back every pixel.
    CursorBlink(e);
    FlashCornerMarkers(e, placement);
    RemoveCornerMarkers(e, placement);
    EXPECT_TRUE(rig.screen.Pixels() == before) << c.what;
  }
}

// PlaceBlock's own cycle, from the cursor's appearance to Esc, leaves every pixel as it found it;
// the cursor position was already shown.
TEST(PlaceBlock, EscAfterOneCycleLeavesTheScreenAsItWas) {
  struct Case {
    int x, y, w, h;
  };
  // The last case, 47 columns by 7 rows, is the size of the stamp that a text of six characters
  // makes.
  const Case cases[] = {{3, 2, 4, 3}, {5, 5, 0, 4}, {5, 5, 6, 0}, {5, 30, 1, 31}, {1, 1, 46, 6}};
  for (const Case& c : cases) {
    EditingRig rig;
    DrawBusyFrame(rig);
    Editor& e = rig.Ed();
    e.CursorX = c.x;
    e.CursorY = c.y;
    ShowCursorPosition(e);
    const std::vector<uint8_t> before = rig.screen.Pixels();
    rig.Key("\x1b");
    PlacementStep step = PlacementStep::Continue;
    ASSERT_TRUE(rig.Run([&] { step = PlaceBlock(e, c.w, c.h); }));
    EXPECT_EQ(step, PlacementStep::End);
    EXPECT_TRUE(rig.screen.Pixels() == before) << c.x << ", " << c.y << " w " << c.w;
    EXPECT_EQ(rig.mouse.shown, 0);
  }
}

TEST(PlaceBlock, MovesWithTheKeysAndPlacesOnEnter) {
  EditingRig rig;
  Editor& e = rig.Ed();
  e.CursorX = 44;
  e.CursorY = 3;
  // Ctrl-Right would leave the frame, so it is not taken; Right is.
  rig.Key(kCtrlRight);
  rig.Key(kRight);
  rig.Key("\r");
  PlacementStep step = PlacementStep::Continue;
  // With w = 9 the block would reach from column 45 to 54, past the frame's 48. Enter still places
  // it, because it is the cursor that has to be in the frame.
  ASSERT_TRUE(rig.Run([&] { step = PlaceBlock(e, 9, 9); }));
  EXPECT_EQ(step, PlacementStep::Place);
  EXPECT_EQ(e.CursorX, 45);
  EXPECT_EQ(e.CursorY, 3);
  EXPECT_TRUE(CellsShow(rig.screen, 18, 38, " X = 45 "));
}

// A key that ends the placement ends it before the buttons are asked, so a press that follows it
// is left for the next reader.
TEST(PlaceBlock, LeavesAPressAfterTheEndingKey) {
  EditingRig rig;
  rig.Key("\r");
  rig.ClickCell(7, 7);
  ASSERT_TRUE(rig.Run([&] { PlaceBlock(rig.Ed(), 1, 1); }));
  EXPECT_EQ(rig.input.events.size(), 1u);
}

// One input and the state expected after it. The page is 1 unless a case names another, as each
// rig starts on page 1.
struct StepCase {
  const char* what;
  PlacementInput input;
  PlacementStep step;
  int cursorX, cursorY;  // afterwards
  int page = 1;
};

// Each input from the cursor on (4, 4) of a 20 x 10 frame.
TEST(StepPlacement, AnswersEachInput) {
  // The first number of Press is the button, 0 for left and 1 for right. x = 6 * 9 - 2 = 52 lies
  // in column 9, which covers 49 to 54. PgUp from page 1 goes round to page 6. A left press on
  // (30, 2) moves the cursor but does not place, since the frame is 20 wide.
  const StepCase cases[] = {
      {"Enter in the frame", PlacementInput::Key("\r"), PlacementStep::Place, 4, 4},
      {"Esc", PlacementInput::Key("\x1b"), PlacementStep::End, 4, 4},
      {"a cursor key", PlacementInput::Key(kRight), PlacementStep::Continue, 5, 4},
      {"a letter with no use", PlacementInput::Key("x"), PlacementStep::Continue, 4, 4},
      {"no key", PlacementInput::Key(""), PlacementStep::Continue, 4, 4},
      {"PgDn", PlacementInput::Key(kPageDown), PlacementStep::Continue, 4, 4, 2},
      {"PgUp", PlacementInput::Key(kPageUp), PlacementStep::Continue, 4, 4, 6},
      {"left press on a frame cell", PlacementInput::Press(0, 6 * 9 - 2, 8 + 6 * 7 - 2),
       PlacementStep::Place, 9, 7},
      {"left press on a cell beside the frame", PlacementInput::Press(0, 6 * 30 - 2, 8 + 6 * 2),
       PlacementStep::Continue, 30, 2},
      {"left press on the command bar", PlacementInput::Press(0, 20, 4), PlacementStep::End, 4, 4},
      {"left press in the prompt area", PlacementInput::Press(0, 500, 60), PlacementStep::End, 4,
       4},
      {"left press on the [PgUp] button", PlacementInput::Press(0, 500, 108),
       PlacementStep::Continue, 4, 4, 6},
      {"left press on the [PgDn] button", PlacementInput::Press(0, 560, 108),
       PlacementStep::Continue, 4, 4, 2},
      {"left press on the button row left of the buttons", PlacementInput::Press(0, 295, 108),
       PlacementStep::Continue, 4, 4},
      {"left press on the erase button", PlacementInput::Press(0, 610, 108),
       PlacementStep::Continue, 4, 4},
      {"right press on a cell", PlacementInput::Press(1, 6 * 12 - 2, 8 + 6 * 9 - 2),
       PlacementStep::Continue, 12, 9},
      {"right press outside the grid", PlacementInput::Press(1, 500, 60), PlacementStep::Continue,
       4, 4},
  };
  for (const StepCase& c : cases) {
    EditingRig rig;
    Editor& e = rig.Ed();
    e.FrameWidth = 20;
    e.FrameHeight = 10;
    e.CursorX = 4;
    e.CursorY = 4;
    PlacementStep step = PlacementStep::Continue;
    ASSERT_TRUE(rig.Run([&] { step = StepPlacement(e, c.input); })) << c.what;
    EXPECT_EQ(step, c.step) << c.what;
    EXPECT_EQ(e.CursorX, c.cursorX) << c.what;
    EXPECT_EQ(e.CursorY, c.cursorY) << c.what;
    EXPECT_EQ(e.CurrentPage, c.page) << c.what;
  }
}

TEST(StepPlacement, EnterWithTheCursorBesideTheFrameDoesNotPlace) {
  EditingRig rig;
  Editor& e = rig.Ed();
  e.FrameWidth = 20;
  e.CursorX = 30;
  EXPECT_EQ(StepPlacement(e, PlacementInput::Key("\r")), PlacementStep::Continue);
}

// Get and Put run with their own frame pick, which takes slot 1 here. From the keys, the view and
// the storage area they make the caller print its prompt again; from the button bar they do not.
TEST(StepPlacement, GetAndPutRunFromTheirKeysRegionsAndButtons) {
  enum class Ran { Get, Put };
  struct Case {
    const char* what;
    PlacementInput input;
    PlacementStep step;
    Ran ran;
  };
  const Case cases[] = {
      {"G", PlacementInput::Key("G"), PlacementStep::Again, Ran::Get},
      {"g", PlacementInput::Key("g"), PlacementStep::Again, Ran::Get},
      {"P", PlacementInput::Key("P"), PlacementStep::Again, Ran::Put},
      {"p", PlacementInput::Key("p"), PlacementStep::Again, Ran::Put},
      {"a press in the view", PlacementInput::Press(0, 320, 170), PlacementStep::Again, Ran::Put},
      {"a press on the view's border", PlacementInput::Press(0, 301, 157), PlacementStep::Again,
       Ran::Put},
      {"a press on the storage area", PlacementInput::Press(0, 20, 300), PlacementStep::Again,
       Ran::Get},
      {"the Get button", PlacementInput::Press(0, 340, 108), PlacementStep::Continue, Ran::Get},
      {"the Put button", PlacementInput::Press(0, 440, 108), PlacementStep::Continue, Ran::Put},
  };
  for (const Case& c : cases) {
    EditingRig rig;
    rig.DrawFrame("5");
    rig.DrawSlot(1, "9");
    // Answers the frame pick that Get or Put opens, with slot 1 already marked.
    rig.Key("\r");
    PlacementStep step = PlacementStep::Continue;
    ASSERT_TRUE(rig.Run([&] { step = StepPlacement(rig.Ed(), c.input); })) << c.what;
    EXPECT_EQ(step, c.step) << c.what;
    // The picture moves instead of being copied. Get brings the slot's 9 into the view and leaves
    // 0 in the slot; Put brings the view's 5 into the slot and leaves 0 in the view.
    if (c.ran == Ran::Get) {
      EXPECT_EQ(rig.ViewRegion(1, 1), "9") << c.what;
      EXPECT_EQ(rig.SlotRegion(1, 1, 1), "0") << c.what;
    } else {
      EXPECT_EQ(rig.ViewRegion(1, 1), "0") << c.what;
      EXPECT_EQ(rig.SlotRegion(1, 1, 1), "5") << c.what;
    }
  }
}

TEST(StampBlock, WritesTheSourcesColorsButNotItsZeros) {
  EditingRig rig;
  Editor& e = rig.Ed();
  rig.DrawFrame("7777\n7777\n7777");
  // The source is a patch of the screen outside the frame, 3 x 2 pixels for w = 2 and h = 1. Its
  // 102 over the 7s of columns 2 to 4 gives 172, the zero letting the 7 through.
  DrawRegion(rig.screen, 400, 300, "102\n030");
  e.CursorX = 2;
  e.CursorY = 2;
  StampBlock(e, 2, 1, 400, 300);
  EXPECT_EQ(rig.ViewRegion(5, 4),
            "77770\n"
            "71720\n"
            "77370\n"
            "00000");
}

TEST(StampBlock, DropsWhatFallsBeyondTheFramesRightAndBottomEdges) {
  EditingRig rig;
  Editor& e = rig.Ed();
  e.FrameWidth = 5;
  e.FrameHeight = 4;
  DrawRegion(rig.screen, 400, 300, "123\n456\n789");
  e.CursorX = 4;
  e.CursorY = 3;
  // From (4, 3) a 5 x 4 frame has room for two columns and two rows, so 12 and 45 are written
  // while the third column and row are dropped.
  StampBlock(e, 2, 2, 400, 300);
  EXPECT_EQ(rig.ViewRegion(8, 6),
            "00000000\n"
            "00000000\n"
            "00012000\n"
            "00045000\n"
            "00000000\n"
            "00000000");
}

TEST(StampBlock, AtTheFramesLastPixelWritesOnlyTheBlocksFirst) {
  EditingRig rig;
  Editor& e = rig.Ed();
  DrawRegion(rig.screen, 400, 300, "9A\nBC");
  e.CursorX = 48;
  e.CursorY = 32;
  StampBlock(e, 1, 1, 400, 300);
  // The region starts one pixel before the frame's last, (350, 190), so the 9 belongs in its
  // second column and row, and the zeros to the right and below show that nothing spilled past the
  // frame.
  EXPECT_EQ(ReadRegion(rig.screen, 349, 189, 4, 4),
            "0000\n"
            "0900\n"
            "0000\n"
            "0000");
}

}  // namespace
}  // namespace sw::test
