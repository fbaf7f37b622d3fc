#include <gtest/gtest.h>

#include <string>

#include "platform/KeyQueue.h"

namespace sw {
namespace {

TEST(KeyQueue, HoldsFifteenKeysInOrderAndRefusesTheSixteenth) {
  KeyQueue queue;
  for (int k = 0; k < 15; ++k)
    EXPECT_EQ(queue.Push(std::string(1, static_cast<char>('a' + k)), false),
              KeyQueue::Pushed::Queued);
  EXPECT_EQ(queue.Push("z", false), KeyQueue::Pushed::Full);
  EXPECT_EQ(queue.Size(), 15u);
  EXPECT_EQ(queue.Pop(), "a");
  EXPECT_EQ(queue.Push("\x1b", false), KeyQueue::Pushed::Queued);
  std::string rest;
  while (!queue.Empty())
    rest += queue.Pop();
  EXPECT_EQ(rest, "bcdefghijklmno\x1b");
  EXPECT_EQ(queue.Pop(), "");
}

// A held key's repeat goes only into an empty queue, and a repeat that finds keys waiting is
// dropped without counting as a full queue, however full it is.
TEST(KeyQueue, RepeatsOnlyIntoAnEmptyQueue) {
  KeyQueue queue;
  EXPECT_EQ(queue.Push(std::string("\0H", 2), true), KeyQueue::Pushed::Queued);
  EXPECT_EQ(queue.Push(std::string("\0H", 2), true), KeyQueue::Pushed::RepeatDropped);
  for (int k = 0; k < 14; ++k)
    queue.Push("x", false);
  EXPECT_EQ(queue.Push("x", true), KeyQueue::Pushed::RepeatDropped);
  EXPECT_EQ(queue.Push("x", false), KeyQueue::Pushed::Full);
  EXPECT_EQ(queue.Pop(), std::string("\0H", 2));
}

// A burst of 200 presses in one second, while the main loop takes one key a pass of 165 ms: the
// queue is empty again 15 passes after it filled, and an Esc pressed then is the next key taken.
TEST(KeyQueue, ABurstIsOverWithinFifteenPasses) {
  KeyQueue queue;
  int refused = 0;
  int passes = 0;
  int pressed = 0;
  for (; pressed < 200; ++pressed) {
    if (queue.Push("k", false) == KeyQueue::Pushed::Full) ++refused;
    if (pressed % 33 == 32) {
      queue.Pop();
      ++passes;
    }
  }
  int after = 0;
  while (!queue.Empty()) {
    queue.Pop();
    ++after;
  }
  EXPECT_EQ(after, 15);
  EXPECT_EQ(refused, 200 - 15 - passes);
  EXPECT_EQ(queue.Push("\x1b", false), KeyQueue::Pushed::Queued);
  EXPECT_EQ(queue.Pop(), "\x1b");
}

}  // namespace
}  // namespace sw
