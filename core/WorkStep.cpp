/*
 * Reduces two snapshots to the step between them, and writes either side of a change back into an
 * array. MakeWorkStep compares the view and the pages one at a time; for each, a builder gathers
 * differing elements into runs. The values of all runs lie end to end, so PatchArray finds them by
 * walking the runs in the same order.
 */
#include "core/WorkStep.h"

#include <cassert>

namespace sw {
namespace {

// Two runs this close are kept as one: the elements between them cost less than a second run.
constexpr int kJoinGap = 2;

}  // namespace

void ArrayChangeBuilder::Differs(int index, int16_t after) {
  assert(index > last_ && "differences come in ascending order");
  // With last_ at 10, index 13 still joins: 11 and 12 are added and the count grows by 3. Index 14
  // would start a new run.
  if (last_ >= 0 && index <= last_ + kJoinGap + 1) {
    for (int between = last_ + 1; between < index; ++between) {
      change_.before.push_back(before_[between]);
      // The elements between are equal on both sides, so before_ serves for the after side too.
      change_.after.push_back(before_[between]);
    }
    change_.runs.back().count += index - last_;
  } else {
    change_.runs.push_back({index, 1});
  }
  change_.before.push_back(before_[index]);
  change_.after.push_back(after);
  last_ = index;
}

std::optional<ArrayChange> ArrayChangeBuilder::Finish() {
  if (change_.runs.empty()) return std::nullopt;
  change_.runs.shrink_to_fit();
  change_.before.shrink_to_fit();
  change_.after.shrink_to_fit();
  // The change is moved out, so the builder is spent after this call.
  return std::move(change_);
}

std::optional<ArrayChange> CompareArrays(int which, const IntArray& before, const IntArray& after) {
  const std::vector<int16_t>& from = before.Elements();
  const std::vector<int16_t>& to = after.Elements();
  assert(from.size() == to.size() && "a snapshot's arrays always have the same sizes");
  if (from == to) return std::nullopt;
  ArrayChangeBuilder builder(which, before);
  for (std::size_t at = 0; at < from.size(); ++at) {
    if (from[at] != to[at]) builder.Differs(static_cast<int>(at), to[at]);
  }
  return builder.Finish();
}

WorkSettings SettingsOf(const WorkSnapshot& snapshot) {
  return {snapshot.currentPage, snapshot.frameWidth, snapshot.frameHeight, snapshot.palette,
          snapshot.programColorsInverted};
}

std::optional<WorkStep> MakeWorkStep(const WorkSnapshot& before, const WorkSnapshot& after) {
  WorkStep step;
  step.before = SettingsOf(before);
  step.after = SettingsOf(after);
  if (auto change = CompareArrays(ArrayChange::kView, before.view, after.view)) {
    step.arrays.push_back(std::move(*change));
  }
  for (int page = 1; page <= 6; ++page) {
    const auto k = static_cast<std::size_t>(page);
    if (auto change = CompareArrays(page, before.pages[k], after.pages[k])) {
      step.arrays.push_back(std::move(*change));
    }
  }
  if (before.patterns != after.patterns) {
    step.patternsBefore.assign(before.patterns.begin(), before.patterns.end());
    step.patternsAfter.assign(after.patterns.begin(), after.patterns.end());
  }
  // Turning the page alone makes no step: with the page number evened out, the settings match
  // unless something else in them changed. An empty patternsBefore means equal patterns, since it
  // is filled only when they differ.
  WorkSettings turned = step.before;
  turned.currentPage = step.after.currentPage;
  if (step.arrays.empty() && step.patternsBefore.empty() && turned == step.after) {
    return std::nullopt;
  }
  step.arrays.shrink_to_fit();
  return step;
}

void PatchArray(IntArray& array, const ArrayChange& change, StepSide side) {
  const std::vector<int16_t>& values = side == StepSide::Before ? change.before : change.after;
  std::size_t next = 0;
  for (const ArrayChange::Run& run : change.runs) {
    for (int k = 0; k < run.count; ++k)
      array[run.first + k] = values[next++];
  }
}

}  // namespace sw
