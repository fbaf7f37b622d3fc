#include "core/UndoHistory.h"

#include <utility>

namespace sw {

void UndoHistory::Add(WorkStep step) {
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  steps_.push_back(std::move(step));
  if (steps_.size() > kMostSteps) steps_.pop_front();
  done_ = steps_.size();
}

const WorkStep* UndoHistory::TakeUndo() {
  if (done_ == 0) return nullptr;
  return &steps_[--done_];
}

const WorkStep* UndoHistory::TakeRedo() {
  if (done_ == steps_.size()) return nullptr;
  return &steps_[done_++];
}

std::size_t UndoHistory::Bytes() const {
  std::size_t bytes = 0;
  for (const WorkStep& step : steps_)
    bytes += step.Bytes();
  return bytes;
}

}  // namespace sw
