/*
 * Turns one key or one look at the left button into a PreviewStep for the two colour previews.
 * Both keyboard overloads go through StepByKey, and both mouse overloads end in the same StepUp
 * and StepDown, so keys and clicks share one pair of limits. Only the candidate value in the
 * preview is changed; showing, keeping or giving back a colour is left to the caller.
 */
#include "tools/PalettePreviews.h"

#include "core/ScreenRegions.h"

namespace sw {

namespace {

constexpr int kLastColor = 63;

// At the limit the answer is Continue, not Stepped, so the caller learns that there is nothing new
// to show: 62 becomes 63 and reports Stepped, 63 stays and reports Continue.
PreviewStep StepUp(int& value) {
  if (value >= kLastColor) return PreviewStep::Continue;
  ++value;
  return PreviewStep::Stepped;
}

PreviewStep StepDown(int& value) {
  if (value <= 0) return PreviewStep::Continue;
  --value;
  return PreviewStep::Stepped;
}

// The keys both previews share.
PreviewStep StepByKey(int& value, std::string_view key) {
  if (key == ">" || key == ".") return StepUp(value);
  if (key == "<" || key == ",") return StepDown(value);
  if (key == "\r") return PreviewStep::Keep;
  if (key == "\x1b") return PreviewStep::Cancel;
  return PreviewStep::Continue;
}

}  // namespace

PreviewStep StepPaletteColor(PaletteColorPreview& preview, std::string_view key) {
  return StepByKey(preview.value, key);
}

PreviewStep StepPaletteColor(PaletteColorPreview& preview, const ButtonPress& left) {
  // Several presses since the last look still make a single step.
  if (left.presses == 0) return PreviewStep::Continue;
  const int x = left.x;
  const int y = left.y;
  if (kColorDownClick.Contains(x, y)) return StepDown(preview.value);
  if (kColorUpClick.Contains(x, y)) return StepUp(preview.value);
  if (SwatchBox(preview.attribute).Contains(x, y)) return PreviewStep::Keep;
  if (kAbortCorner.Contains(x, y)) return PreviewStep::Cancel;
  return PreviewStep::Continue;
}

PreviewStep StepColor15(Color15Preview& preview, std::string_view key) {
  return StepByKey(preview.value, key);
}

PreviewStep StepColor15(Color15Preview& preview, const ButtonPress& left) {
  if (left.presses == 0) return PreviewStep::Continue;
  const int x = left.x;
  const int y = left.y;
  // This test comes first because a press outside the window must cancel, whereas one inside that
  // hits no field falls through to Continue.
  if (!kColor15Stay.Contains(x, y)) return PreviewStep::Cancel;
  if (kColor15UpClick.Contains(x, y)) return StepUp(preview.value);
  if (kColor15DownClick.Contains(x, y)) return StepDown(preview.value);
  if (kColor15PreviewClick.Contains(x, y)) return PreviewStep::Keep;
  return PreviewStep::Continue;
}

}  // namespace sw
