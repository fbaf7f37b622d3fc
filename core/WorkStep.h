#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/WorkSnapshot.h"
#include "formats/IntArray.h"

namespace sw {

// The elements of one picture array that a command changed, as runs: each run's first element and
// count, and the runs' elements before and after the command, one run after another.
struct ArrayChange {
  static constexpr int kView = 0;  // the actual-size view; 1 to 6 are the pages
  int array = kView;
  struct Run {
    int first = 0;
    int count = 0;
  };
  std::vector<Run> runs;
  std::vector<int16_t> before;
  std::vector<int16_t> after;
};

// The small part of the work, kept whole on both sides of every step.
struct WorkSettings {
  int currentPage = 1;
  int frameWidth = 48;
  int frameHeight = 32;
  std::array<int, 16> palette{};
  int programColorsInverted = 0;
  bool operator==(const WorkSettings&) const = default;
};

enum class StepSide { Before, After };

// What one command changed in the user's work: only the changed runs of the pictures, the settings
// on both sides, and the user patterns on both sides when they changed (empty otherwise).
struct WorkStep {
  std::vector<ArrayChange> arrays;
  WorkSettings before;
  WorkSettings after;
  std::vector<std::string> patternsBefore;
  std::vector<std::string> patternsAfter;

  const WorkSettings& Settings(StepSide side) const {
    return side == StepSide::Before ? before : after;
  }
};

WorkSettings SettingsOf(const WorkSnapshot& snapshot);
// The step from `before` to `after`, or none when the work is the same on both sides. The page in
// view alone is no change: turning pages changes nothing the user made.
std::optional<WorkStep> MakeWorkStep(const WorkSnapshot& before, const WorkSnapshot& after);
// Gives the runs of `array` their elements of one side.
void PatchArray(IntArray& array, const ArrayChange& change, StepSide side);

// The runs of the elements where `after` differs from `before` (arrays of one size), or none.
std::optional<ArrayChange> CompareArrays(int which, const IntArray& before, const IntArray& after);

// Builds the change of one array from the elements found to differ, told in ascending order, so
// that a caller that knows where a change can lie looks only there. The runs come out as a
// comparison of the whole arrays gives them: elements that did not differ and lie between two
// that did are taken into the run when that is cheaper than a second run.
class ArrayChangeBuilder {
 public:
  ArrayChangeBuilder(int which, const IntArray& before) : before_(before) { change_.array = which; }
  // Element `index` held before_[index] and now holds `after`; read before_ before changing it.
  void Differs(int index, int16_t after);
  // The change, or none when no element differed.
  std::optional<ArrayChange> Finish();

 private:
  const IntArray& before_;
  ArrayChange change_;
  int last_ = -1;  // the last element of the open run; -1 while there is none
};

}  // namespace sw
