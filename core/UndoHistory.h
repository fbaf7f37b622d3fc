#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/WorkStep.h"

namespace sw {

// The steps the user can undo and redo, oldest first. A new step after some undos drops the steps
// that could have been redone. The history keeps at most kMostSteps steps and kMostBytes of memory
// for them; past either the oldest steps go.
//
// A step is kept packed: for each changed array its runs, one side of their elements and the
// difference between the sides, byte by byte. Each element is told as its difference from the one
// a row above it where that one is kept too, and the bytes are packed (core/ByteRuns.h). Which side
// is kept is whichever packs smaller, so a step that clears pages keeps the empty side and the
// difference, which is the old picture, and nothing twice. The user patterns, 48 tiles of 32 bytes,
// are kept on both sides as they are, in the rare steps that change them.
class UndoHistory {
 public:
  static constexpr std::size_t kMostSteps = 256;
  static constexpr std::size_t kMostBytes = std::size_t{32} * 1024 * 1024;

  void Add(WorkStep step);
  // The step to undo, which becomes the next one to redo; none when nothing is left to undo. The
  // step stays valid until the history is used again.
  const WorkStep* TakeUndo();
  // The step to redo, which becomes the next one to undo; none when nothing was undone.
  const WorkStep* TakeRedo();

  std::size_t UndoCount() const { return done_; }
  std::size_t RedoCount() const { return steps_.size() - done_; }
  // The memory the steps hold.
  std::size_t Bytes() const { return bytes_; }

 private:
  struct PackedChange {
    int array = 0;
    std::vector<uint8_t> runs;  // each run's distance from the last one's end and its count
    StepSide kept = StepSide::Before;
    std::vector<uint8_t> side;        // the kept side's elements as bytes, packed
    std::vector<uint8_t> difference;  // before XOR after, byte by byte, packed
    std::size_t elements = 0;
  };
  struct PackedStep {
    std::vector<PackedChange> arrays;
    WorkSettings before;
    WorkSettings after;
    std::vector<std::string> patternsBefore;
    std::vector<std::string> patternsAfter;
    std::size_t bytes = 0;
  };

  static PackedStep Pack(const WorkStep& step);
  static WorkStep Unpack(const PackedStep& step);
  static std::size_t BytesOf(const PackedStep& step);
  void DropOldest();

  std::deque<PackedStep> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
  std::size_t bytes_ = 0;
  WorkStep taken_;  // the step TakeUndo or TakeRedo gave last, unpacked
};

}  // namespace sw
