#pragma once

#include <cstddef>
#include <deque>

#include "core/WorkStep.h"

namespace sw {

// The steps the user can undo and redo, oldest first. A new step after some undos drops the steps
// that could have been redone; past kMostSteps the oldest step goes.
class UndoHistory {
 public:
  static constexpr std::size_t kMostSteps = 256;

  void Add(WorkStep step);
  // The step to undo, which becomes the next one to redo; none when nothing is left to undo.
  const WorkStep* TakeUndo();
  // The step to redo, which becomes the next one to undo; none when nothing was undone.
  const WorkStep* TakeRedo();

  std::size_t UndoCount() const { return done_; }
  std::size_t RedoCount() const { return steps_.size() - done_; }
  // The memory the steps hold.
  std::size_t Bytes() const;

 private:
  std::deque<WorkStep> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
};

}  // namespace sw
