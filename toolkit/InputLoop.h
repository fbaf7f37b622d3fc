#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Input.h"
#include "toolkit/ToolkitState.h"

namespace sw {

// The scan code of an extended key (character 0 and the code), or -1 for any other answer.
inline int ScanCodeOf(std::string_view key) {
  if (key.size() == 2 && key[0] == '\0') return static_cast<unsigned char>(key[1]);
  return -1;
}

// The four arrow keys, decoded here for every picker.
enum class Arrow { None, Up, Down, Left, Right };
inline Arrow ArrowOf(std::string_view key) {
  switch (ScanCodeOf(key)) {
    case kScanUp:
      return Arrow::Up;
    case kScanDown:
      return Arrow::Down;
    case kScanLeft:
      return Arrow::Left;
    case kScanRight:
      return Arrow::Right;
    default:
      return Arrow::None;
  }
}

// A selection in a grid of cells, as the pickers move it with the arrow keys.
struct GridSelection {
  int col;
  int row;
  int firstCol;
  int lastCol;
  int firstRow;
  int lastRow;
};
// Moves the selection one cell; a step that would leave the grid is not taken.
inline void MoveSelection(GridSelection& selection, Arrow arrow) {
  switch (arrow) {
    case Arrow::Up:
      if (selection.row > selection.firstRow) --selection.row;
      break;
    case Arrow::Down:
      if (selection.row < selection.lastRow) ++selection.row;
      break;
    case Arrow::Left:
      if (selection.col > selection.firstCol) --selection.col;
      break;
    case Arrow::Right:
      if (selection.col < selection.lastCol) ++selection.col;
      break;
    case Arrow::None:
      break;
  }
}

// One input of a modal loop: a key that was waiting, or a button that was pressed.
struct ModalInput {
  enum class Source { Key, LeftButton, RightButton };
  Source source = Source::Key;
  std::string key;    // Source::Key: ReadKey's answer, never empty
  ButtonPress press;  // the buttons: at least one press since the last query
};
inline ModalInput KeyInput(std::string_view key) {
  return {ModalInput::Source::Key, std::string(key), {}};
}
inline ModalInput LeftInput(const ButtonPress& press) {
  return {ModalInput::Source::LeftButton, {}, press};
}
inline ModalInput RightInput(const ButtonPress& press) {
  return {ModalInput::Source::RightButton, {}, press};
}

// Which inputs a pass reads after the key.
enum class LoopButtons {
  None,           // no button: a line input field reads keys only
  Left,           // the left button, when the key did not end the loop
  LeftThenRight,  // the left and then the right button, each when what came before went on
  LeftIfNoKey,    // the left button only in a pass in which no key was waiting
};

// The loop every picker, menu and modal command runs: each pass calls `pause` (the blinking and
// the waits with the pointer shown), reads one key and hands it to `step` when one was waiting,
// then the buttons as `buttons` says, each only when it was pressed. A button is read only when
// the input before it did not end the loop, so a press made together with Enter or Esc is left
// for whatever asks next. `step` takes a ModalInput and returns the loop's result once it is done.
template <typename Pause, typename Step>
auto RunInputLoop(ToolkitState& toolkit, LoopButtons buttons, Pause&& pause, Step&& step) {
  for (;;) {
    pause();
    const std::string key = toolkit.keyboard.ReadKey();
    if (!key.empty()) {
      if (auto result = step(KeyInput(key))) return *result;
      if (buttons == LoopButtons::LeftIfNoKey) continue;
    }
    if (buttons == LoopButtons::None) continue;
    const ButtonPress left = toolkit.mouse.QueryButton(0);
    if (left.presses > 0) {
      if (auto result = step(LeftInput(left))) return *result;
    }
    if (buttons != LoopButtons::LeftThenRight) continue;
    const ButtonPress right = toolkit.mouse.QueryButton(1);
    if (right.presses > 0) {
      if (auto result = step(RightInput(right))) return *result;
    }
  }
}

// The result of a loop that ends without one.
struct Ended {};

// A loop with nothing to do between its polls.
inline void NoPause() {}

}  // namespace sw
