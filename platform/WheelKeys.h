#pragma once

#include <string>
#include <vector>

namespace sw {

// The mouse wheel as keys: each notch is the key that steps the colour, away from the user the
// previous one ("<"), toward the user the next (">"). They reach the editor as keys, so whatever
// reads those keys takes the wheel as it takes them. A touchpad turns it in parts of a notch;
// those are gathered until they make a whole one.
class WheelKeys {
 public:
  // The keys a turn gives; `notches` is positive away from the user, and may be a part of one.
  std::vector<std::string> Turn(double notches);

 private:
  double travel_ = 0;  // turned so far and not yet a whole notch
};

}  // namespace sw
