#include "platform/WheelKeys.h"

namespace sw {

std::vector<std::string> WheelKeys::Turn(double notches) {
  std::vector<std::string> keys;
  if (notches == 0) return keys;
  // Turned the other way, the part of a notch gathered so far counts for nothing.
  if ((notches > 0) != (travel_ > 0)) travel_ = 0;
  travel_ += notches;
  while (travel_ >= 1) {
    keys.push_back("<");
    travel_ -= 1;
  }
  while (travel_ <= -1) {
    keys.push_back(">");
    travel_ += 1;
  }
  return keys;
}

}  // namespace sw
