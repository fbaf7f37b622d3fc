#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace sw
