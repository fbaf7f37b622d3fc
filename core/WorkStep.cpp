#include "core/WorkStep.h"

#include <cassert>

namespace sw {
namespace {

// Two runs this close are kept as one: the elements between them cost less than a second run.
constexpr int kJoinGap = 2;

std::optional<ArrayChange> CompareArrays(int which, const IntArray& before, const IntArray& after) {
  const std::vector<int16_t>& from = before.Elements();
  const std::vector<int16_t>& to = after.Elements();
  assert(from.size() == to.size() && "a snapshot's arrays always have the same sizes");
  if (from == to) return std::nullopt;
  ArrayChange change;
  change.array = which;
  const int size = static_cast<int>(from.size());
  int at = 0;
  while (at < size) {
    if (from[static_cast<std::size_t>(at)] == to[static_cast<std::size_t>(at)]) {
      ++at;
      continue;
    }
    const int first = at;
    int last = at;
    for (int next = at + 1; next < size && next <= last + kJoinGap + 1; ++next) {
      if (from[static_cast<std::size_t>(next)] != to[static_cast<std::size_t>(next)]) last = next;
    }
    change.runs.push_back({first, last - first + 1});
    change.before.insert(change.before.end(), from.begin() + first, from.begin() + last + 1);
    change.after.insert(change.after.end(), to.begin() + first, to.begin() + last + 1);
    at = last + 1;
  }
  change.runs.shrink_to_fit();
  change.before.shrink_to_fit();
  change.after.shrink_to_fit();
  return change;
}

}  // namespace

std::size_t WorkStep::Bytes() const {
  std::size_t bytes = sizeof(WorkStep) + arrays.capacity() * sizeof(ArrayChange);
  for (const ArrayChange& change : arrays) {
    bytes += change.runs.capacity() * sizeof(ArrayChange::Run) +
             (change.before.capacity() + change.after.capacity()) * sizeof(int16_t);
  }
  for (const auto* patterns : {&patternsBefore, &patternsAfter}) {
    bytes += patterns->capacity() * sizeof(std::string);
    for (const std::string& pattern : *patterns) {
      // Short patterns live inside the string itself; longer ones take a block of their own.
      if (pattern.capacity() > std::string().capacity()) bytes += pattern.capacity() + 1;
    }
  }
  return bytes;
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
