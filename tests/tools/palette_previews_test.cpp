/*
 * Hands single keys and single button presses to StepPaletteColor and StepColor15, and checks both
 * the PreviewStep each returns and the value it leaves in the preview. Every table row starts from
 * a preview of its own, so the rows can be reordered or extended freely. The key table serves both
 * functions, while each has its own press table because their buttons lie in different places.
 * Nothing is drawn: the previews are plain values, and places on the screen appear only as
 * coordinates.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"
#include "tools/PalettePreviews.h"

namespace sw::test {
namespace {

// The value is given before and after the key even where no step is expected, so that a key which
// keeps, cancels or is ignored but still moves the value fails too.
struct KeyCase {
  int value;
  std::string key;
  PreviewStep step;
  int after;
};

// Both previews read the keys alike.
const KeyCase kKeyCases[] = {
    {10, ">", PreviewStep::Stepped, 11},  {10, ".", PreviewStep::Stepped, 11},
    {10, "<", PreviewStep::Stepped, 9},   {10, ",", PreviewStep::Stepped, 9},
    {63, ">", PreviewStep::Continue, 63}, {63, ".", PreviewStep::Continue, 63},
    {0, "<", PreviewStep::Continue, 0},   {0, ",", PreviewStep::Continue, 0},
    {62, ">", PreviewStep::Stepped, 63},  {1, "<", PreviewStep::Stepped, 0},
    {10, "\r", PreviewStep::Keep, 10},    {10, "\x1b", PreviewStep::Cancel, 10},
    {10, "", PreviewStep::Continue, 10},  {10, " ", PreviewStep::Continue, 10},
    {10, "+", PreviewStep::Continue, 10}, {10, TestRig::Extended(77), PreviewStep::Continue, 10},
};

TEST(StepPaletteColor, KeysStepBetweenZeroAndSixtyThreeAndEnd) {
  for (const KeyCase& c : kKeyCases) {
    PaletteColorPreview preview{4, c.value};
    EXPECT_EQ(StepPaletteColor(preview, c.key), c.step) << c.value << " \"" << c.key << "\"";
    EXPECT_EQ(preview.value, c.after) << c.value << " \"" << c.key << "\"";
    // Stepping changes the colour value alone; the attribute being recoloured must stay as it was.
    EXPECT_EQ(preview.attribute, 4);
  }
}

TEST(StepColor15, KeysStepBetweenZeroAndSixtyThreeAndEnd) {
  for (const KeyCase& c : kKeyCases) {
    Color15Preview preview{c.value};
    EXPECT_EQ(StepColor15(preview, c.key), c.step) << c.value << " \"" << c.key << "\"";
    EXPECT_EQ(preview.value, c.after) << c.value << " \"" << c.key << "\"";
  }
}

// Holds no starting value: each test sets one for its whole table, 20 or 30, far enough from 0 and
// 63 that a step in either direction can happen.
struct PressCase {
  int x, y;
  PreviewStep step;
  int after;
};

// The edges belong to the buttons, so each is pressed on its outermost pixels and one pixel
// beyond. The left button takes x 399-425 and y 134-147: (399, 134) steps 20 down to 19, while x
// 398 and y 133 do nothing.
TEST(StepPaletteColor, PressesOnTheButtonsTheSwatchAndTheAbortField) {
  // Attribute 5: its swatch is x 450-465, y 157-192. The value starts at 20.
  const PressCase cases[] = {
      {399, 134, PreviewStep::Stepped, 19},  {425, 147, PreviewStep::Stepped, 19},
      {398, 140, PreviewStep::Continue, 20}, {426, 140, PreviewStep::Continue, 20},
      {410, 133, PreviewStep::Continue, 20}, {410, 148, PreviewStep::Continue, 20},
      {573, 134, PreviewStep::Stepped, 21},  {601, 147, PreviewStep::Stepped, 21},
      {572, 140, PreviewStep::Continue, 20}, {602, 140, PreviewStep::Continue, 20},
      {450, 157, PreviewStep::Keep, 20},     {465, 192, PreviewStep::Keep, 20},
      {449, 175, PreviewStep::Continue, 20}, {466, 175, PreviewStep::Continue, 20},
      {457, 156, PreviewStep::Continue, 20}, {457, 193, PreviewStep::Continue, 20},
      {440, 175, PreviewStep::Continue, 20}, {549, 0, PreviewStep::Cancel, 20},
      {639, 8, PreviewStep::Cancel, 20},     {548, 4, PreviewStep::Continue, 20},
      {600, 9, PreviewStep::Continue, 20},   {100, 100, PreviewStep::Continue, 20},
  };
  for (const PressCase& c : cases) {
    PaletteColorPreview preview{5, 20};
    EXPECT_EQ(StepPaletteColor(preview, ButtonPress{0, 1, c.x, c.y}), c.step)
        << "press at (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(preview.value, c.after) << "press at (" << c.x << ", " << c.y << ")";
  }
  // This point lies on the swatch, where the table's presses give Keep; with the first two fields
  // swapped to 1, 0 it must be ignored.
  PaletteColorPreview preview{5, 20};
  EXPECT_EQ(StepPaletteColor(preview, ButtonPress{1, 0, 450, 160}), PreviewStep::Continue);
}

// Both presses land inside a button, so Continue comes from the limit and not from a miss. At 63
// the right button reports no step instead of going to 64, and at 0 the left one does not reach
// -1.
TEST(StepPaletteColor, ButtonsStopAtTheLimits) {
  PaletteColorPreview top{5, 63};
  EXPECT_EQ(StepPaletteColor(top, ButtonPress{0, 1, 580, 140}), PreviewStep::Continue);
  EXPECT_EQ(top.value, 63);
  PaletteColorPreview bottom{5, 0};
  EXPECT_EQ(StepPaletteColor(bottom, ButtonPress{0, 1, 410, 140}), PreviewStep::Continue);
  EXPECT_EQ(bottom.value, 0);
}

// Three outcomes depend on place: x 199 is outside and cancels, x 200 is inside but on no button
// and continues, and x 274-363 with y 122-143 keeps the value.
TEST(StepColor15, PressesOutsideTheWindowsInsideCancelAndInsideItStepOrTake) {
  // The window's places from (X, Y) = (208, 128): it stays for x 200-432 and y 120-304.
  const PressCase cases[] = {
      {192, 200, PreviewStep::Cancel, 30},   {199, 200, PreviewStep::Cancel, 30},
      {433, 200, PreviewStep::Cancel, 30},   {300, 119, PreviewStep::Cancel, 30},
      {300, 305, PreviewStep::Cancel, 30},   {600, 20, PreviewStep::Cancel, 30},
      {200, 120, PreviewStep::Continue, 30}, {432, 304, PreviewStep::Continue, 30},
      {375, 126, PreviewStep::Stepped, 31},  {399, 138, PreviewStep::Stepped, 31},
      {374, 130, PreviewStep::Continue, 30}, {400, 130, PreviewStep::Continue, 30},
      {387, 125, PreviewStep::Continue, 30}, {387, 139, PreviewStep::Continue, 30},
      {239, 126, PreviewStep::Stepped, 29},  {263, 138, PreviewStep::Stepped, 29},
      {238, 130, PreviewStep::Continue, 30}, {264, 130, PreviewStep::Continue, 30},
      {274, 122, PreviewStep::Keep, 30},     {363, 143, PreviewStep::Keep, 30},
      {273, 130, PreviewStep::Continue, 30}, {364, 130, PreviewStep::Continue, 30},
      {300, 121, PreviewStep::Continue, 30}, {300, 144, PreviewStep::Continue, 30},
  };
  for (const PressCase& c : cases) {
    Color15Preview preview{30};
    EXPECT_EQ(StepColor15(preview, ButtonPress{0, 1, c.x, c.y}), c.step)
        << "press at (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(preview.value, c.after) << "press at (" << c.x << ", " << c.y << ")";
  }
  // At x 195 a press from the table would cancel; with 0 in both leading fields it must not close
  // the preview.
  Color15Preview preview{30};
  EXPECT_EQ(StepColor15(preview, ButtonPress{0, 0, 195, 200}), PreviewStep::Continue);
}

}  // namespace
}  // namespace sw::test
