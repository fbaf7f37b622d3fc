#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace sw {

// The keyboard buffer of the machine the editor was made for: it holds 15 keys, and a key that
// finds it full is lost with a beep, so a burst of typing while the editor is busy plays out in
// at most 15 passes of the main loop and a fresh key is never stuck behind a long backlog. A held
// key's repeats are taken only into an empty buffer, so they never pile up and the key stops as
// soon as it is let go; a repeat that finds keys waiting is dropped without a beep.
class KeyQueue {
 public:
  static constexpr std::size_t kLength = 15;

  enum class Pushed { Queued, RepeatDropped, Full };
  Pushed Push(const std::string& key, bool repeated);
  // The oldest key, or the empty string when none waits.
  std::string Pop();
  bool Empty() const { return count_ == 0; }
  std::size_t Size() const { return count_; }

 private:
  std::array<std::string, kLength> keys_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace sw
