/*
 * Decodes keys for the pickers and wraps keys and button presses as inputs of a modal loop. A key
 * string becomes a scan code, then an arrow, which moves a grid selection within its inclusive
 * bounds.
 */
#include "toolkit/InputLoop.h"

namespace sw {

int ScanCodeOf(std::string_view key) {
  // Without the cast a code of 128 or more could come out negative where char is signed, and 255
  // would look like the -1 that means no extended key.
  if (key.size() == 2 && key[0] == '\0') return static_cast<unsigned char>(key[1]);
  return -1;
}

Arrow ArrowOf(std::string_view key) {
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

void MoveSelection(GridSelection& selection, Arrow arrow) {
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

ModalInput KeyInput(std::string_view key) {
  return {ModalInput::Source::Key, std::string(key), {}};
}

ModalInput LeftInput(const ButtonPress& press) {
  return {ModalInput::Source::LeftButton, {}, press};
}

ModalInput RightInput(const ButtonPress& press) {
  return {ModalInput::Source::RightButton, {}, press};
}

}  // namespace sw
