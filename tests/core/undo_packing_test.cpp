#include <gtest/gtest.h>

#include <cstddef>
#include <random>

#include "core/FrameStore.h"
#include "core/NotedWork.h"
#include "core/UndoHistory.h"
#include "core/WorkStep.h"

namespace sw {
namespace {

WorkSnapshot EmptyWork() {
  WorkSnapshot work;
  work.view.Redim(ImageArraySize(48, 32));
  SetFrameImageSize(work.view, 0, {48, 32});
  for (int page = 1; page <= 6; ++page)
    work.pages[static_cast<std::size_t>(page)] = EmptyPagePicture();
  return work;
}

// Six pages of noise, which no packing makes smaller.
WorkSnapshot NoisyWork(unsigned seed) {
  WorkSnapshot work = EmptyWork();
  std::mt19937 random(seed);
  for (int page = 1; page <= 6; ++page) {
    IntArray& picture = work.pages[static_cast<std::size_t>(page)];
    for (int k = 2; k < kPageArraySize - 1; ++k)
      picture[k] = static_cast<int16_t>(random());
  }
  return work;
}

// A step comes back from the history exactly as it went in, whichever side it kept.
TEST(UndoHistoryPacking, StepsComeBackAsTheyWereMade) {
  const WorkSnapshot empty = EmptyWork();
  const WorkSnapshot noisy = NoisyWork(1);
  WorkSnapshot dot = empty;
  dot.view[40] = 0x0100;
  const std::optional<WorkStep> steps[] = {MakeWorkStep(empty, noisy), MakeWorkStep(noisy, empty),
                                           MakeWorkStep(noisy, NoisyWork(2)),
                                           MakeWorkStep(empty, dot)};
  UndoHistory history;
  for (const auto& step : steps)
    history.Add(*step);
  for (int k = 3; k >= 0; --k) {
    const WorkStep* back = history.TakeUndo();
    ASSERT_NE(back, nullptr);
    const WorkStep& made = *steps[k];
    ASSERT_EQ(back->arrays.size(), made.arrays.size()) << k;
    for (std::size_t a = 0; a < made.arrays.size(); ++a) {
      EXPECT_EQ(back->arrays[a].array, made.arrays[a].array);
      EXPECT_EQ(back->arrays[a].before, made.arrays[a].before) << k;
      EXPECT_EQ(back->arrays[a].after, made.arrays[a].after) << k;
      EXPECT_EQ(back->arrays[a].runs.size(), made.arrays[a].runs.size());
    }
  }
}

// Clearing six pages of noise keeps the noise once, not twice: the empty side and the difference.
TEST(UndoHistoryPacking, AClearedPageKeepsItsPictureOnce) {
  UndoHistory history;
  history.Add(*MakeWorkStep(NoisyWork(3), EmptyWork()));
  const std::size_t raw = 6 * 2 * (kPageArraySize - 3);
  EXPECT_LT(history.Bytes(), raw + raw / 64);
  EXPECT_GT(history.Bytes(), raw);
}

TEST(UndoHistoryPacking, ADotIsUnderAKilobyte) {
  const WorkSnapshot empty = EmptyWork();
  WorkSnapshot dot = empty;
  dot.view[200] = 0x0080;
  UndoHistory history;
  history.Add(*MakeWorkStep(empty, dot));
  EXPECT_LT(history.Bytes(), 1024u);
}

// Steps too big for 256 of them to fit: the oldest go once the history would pass its bytes, the
// newest stay, and it never passes them.
TEST(UndoHistoryPacking, TheOldestStepsGoPastTheMostBytes) {
  UndoHistory history;
  WorkSnapshot work = NoisyWork(10);
  std::size_t most = 0;
  for (unsigned n = 0; n < 120; ++n) {
    WorkSnapshot next = NoisyWork(11 + n);
    next.view[2] = static_cast<int16_t>(n);
    history.Add(*MakeWorkStep(work, next));
    most = std::max(most, history.Bytes());
    work = std::move(next);
  }
  EXPECT_LE(most, UndoHistory::kMostBytes);
  EXPECT_LT(history.UndoCount(), 120u);
  EXPECT_GT(history.Bytes(), UndoHistory::kMostBytes - UndoHistory::kMostBytes / 8);
  const WorkStep* newest = history.TakeUndo();
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->arrays.at(0).array, ArrayChange::kView);
  EXPECT_EQ(newest->arrays.at(0).after.at(0), 119);
}

}  // namespace
}  // namespace sw
