#include "toolkit/Prompts.h"

#include <string>

#include "toolkit/Windows.h"

namespace sw {

void ResetMouse(ToolkitState& toolkit) {
  // Without a driver the press queries simply report nothing, so the answer is not needed.
  toolkit.mouse.Reset();
}

void ShowPointer(ToolkitState& toolkit) {
  toolkit.mouse.ShowPointer();
}

void HidePointer(ToolkitState& toolkit) {
  toolkit.mouse.HidePointer();
}

ButtonPress ButtonPresses(ToolkitState& toolkit, int button) {
  return toolkit.mouse.QueryButton(button);
}

void Delay(ToolkitState& toolkit, double seconds) {
  const double start = toolkit.clock.ClockSeconds();
  const double target = start + seconds;
  // The clock starts again at 0 at midnight, so a target beyond the last reading would never be
  // reached; such a wait is given up rather than hanging the program.
  if (target > kLastClockTarget) return;
  // The clock polled this fast rests between its ticks. A reading below the start means it went
  // back: midnight passed while the program was held up between two polls, or the local time was
  // set back. The target then lies a day or an hour away, so the wait ends there too.
  for (;;) {
    const double now = toolkit.clock.ClockSeconds();
    if (now > target || now < start) return;
  }
}

void PauseWithPointer(ToolkitState& toolkit, double seconds) {
  ShowPointer(toolkit);
  Delay(toolkit, seconds);
  HidePointer(toolkit);
}

void WaitKeyOrClick(ToolkitState& toolkit) {
  for (;;) {
    if (ButtonPresses(toolkit, 0).presses > 0) return;
    if (!toolkit.keyboard.ReadKey().empty()) return;
  }
}

int AskYesNoAbort(ToolkitState& toolkit, int col, int row) {
  Screen& screen = toolkit.screen;
  const int x0 = 8 * col - 8;
  const int y0 = 8 * row - 8;
  const int callerColor = screen.TextColor();
  screen.SetTextColor(15);
  screen.PrintAt(row, col, kYesNoAbortBar);
  screen.SetTextColor(callerColor);

  // The printed words and the pixel row under them are turned into black on white: the bar is
  // painted white and the text put back over it with XOR. The row under the text is captured
  // too, so that it comes back as it was.
  IntArray work(ImageArraySize(160, 9));
  screen.GetImage(x0, y0, x0 + 159, y0 + 8, work);
  screen.ClearRect(x0, y0, x0 + 159, y0 + 8);
  for (int y = y0; y <= y0 + 7; ++y)
    screen.DrawLine(x0, y, x0 + 159, y, 15);
  // The line above the bar is broken over the two separators, so the three answers read as
  // three buttons.
  screen.DrawLine(x0 + 4, y0 - 1, x0 + 155, y0 - 1, 15);
  for (int x : {x0 + 51, x0 + 52, x0 + 91, x0 + 92})
    screen.SetPixel(x, y0 - 1, 0);
  screen.PutImage(x0, y0, work, 0, PutAction::Xor);

  ShowPointer(toolkit);
  const int result =
      RunInputLoop(toolkit, LoopButtons::Left, NoPause,
                   [&](const ModalInput& input) { return StepYesNoAbort(x0, y0, input); });
  HidePointer(toolkit);
  return result;
}

// The bar's three buttons: "[Y]es" from its left end over 51 pixels, "[N]o" and "[A]bort" past
// the two-pixel separators; a press on a separator or off the bar's rows is no answer.
std::optional<int> StepYesNoAbort(int x0, int y0, const ModalInput& input) {
  if (input.source == ModalInput::Source::Key) {
    const std::string& key = input.key;
    if (key == "y" || key == "Y") return kYes;
    if (key == "n" || key == "N") return kNo;
    if (key == "a" || key == "A") return kAbort;
    return std::nullopt;
  }
  const ButtonPress& press = input.press;
  if (press.y <= y0 || press.y >= y0 + 8) return std::nullopt;
  if (press.x >= x0 && press.x <= x0 + 50) return kYes;
  if (press.x >= x0 + 53 && press.x <= x0 + 90) return kNo;
  if (press.x >= x0 + 93 && press.x <= x0 + 154) return kAbort;
  return std::nullopt;
}

bool ConfirmExit(ToolkitState& toolkit) {
  Screen& screen = toolkit.screen;
  OpenWindow(toolkit, 29, 15, 22, 7);
  screen.SetTextColor(15);
  screen.PrintAt(toolkit.WindowRow + 1, toolkit.WindowCol, " Exit this program?");
  const int answer = AskYesNoAbort(toolkit, toolkit.WindowCol, toolkit.WindowRow + 3);
  CloseWindow(toolkit);
  if (answer != 1) return false;
  screen.ClearScreen();
  toolkit.QuitRequested = true;
  return true;
}

}  // namespace sw
