/*
 * Keeps waiting keys in a ring: with first_ at 13 and 4 keys waiting, the next goes to slot (13 +
 * 4) % 15 = 2.
 */
#include "platform/KeyQueue.h"

#include <utility>

namespace sw {

KeyQueue::Pushed KeyQueue::Push(const std::string& key, bool repeated) {
  if (repeated && count_ > 0) return Pushed::RepeatDropped;
  if (count_ == kLength) return Pushed::Full;
  keys_[(first_ + count_) % kLength] = key;
  ++count_;
  return Pushed::Queued;
}

std::string KeyQueue::Pop() {
  if (count_ == 0) return {};
  std::string key = std::move(keys_[first_]);
  first_ = (first_ + 1) % kLength;
  --count_;
  return key;
}

}  // namespace sw
