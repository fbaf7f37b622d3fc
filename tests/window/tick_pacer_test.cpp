#include <gtest/gtest.h>

#include "platform/HostClock.h"

namespace sw {
namespace {

// The window's clock on a simulated host clock: every read costs a little time, and a read the
// pacer sends to rest answers only once the next tick has begun.
class PacedClock {
 public:
  explicit PacedClock(double start) : now_(start) {}
  double Read() {
    now_ += 0.00002;
    ++reads_;
    long long tick = TickAt(now_);
    if (pacer_.ShouldRest(tick)) {
      now_ = TickStart(tick + 1) + 0.000001;
      tick = TickAt(now_);
    }
    pacer_.Answered(tick);
    return TickStart(tick);
  }
  // The editor's timed wait: its end is fixed from one reading, then the clock is polled past it.
  void Delay(double seconds) {
    const double target = Read() + seconds;
    while (Read() <= target) {
    }
  }
  double Now() const { return now_; }
  long Reads() const { return reads_; }

 private:
  double now_;
  long reads_ = 0;
  TickPacer pacer_;
};

constexpr double kTick = 65536.0 / 1193180.0;

TEST(TickPacer, EachShortWaitOfAPassLastsOneTick) {
  for (double start : {43200.0, 43200.013, 43200.041}) {
    PacedClock clock(start);
    clock.Delay(0.04);  // the first wait ends on a tick boundary; from there the passes are steady
    const double passStart = clock.Now();
    const long readsBefore = clock.Reads();
    for (int pass = 0; pass < 10; ++pass) {
      clock.Delay(0.04);
      clock.Delay(0.03);
      clock.Delay(0.03);
    }
    EXPECT_NEAR((clock.Now() - passStart) / 10, 3 * kTick, 0.0005) << "start " << start;
    // Polling rests between ticks instead of spinning: a handful of reads a wait.
    EXPECT_LE(clock.Reads() - readsBefore, 10 * 3 * 3);
  }
}

TEST(TickPacer, ALongerWaitEndsOnTheFirstTickPastIt) {
  PacedClock clock(43200.0);
  clock.Delay(0.04);
  const double start = clock.Now();
  clock.Delay(0.25);  // 4.6 ticks: over at the start of the fifth
  EXPECT_NEAR(clock.Now() - start, 5 * kTick, 0.0005);
}

TEST(TickPacer, TwoReadsOfATickComeFreeAndTheThirdRests) {
  TickPacer pacer;
  EXPECT_FALSE(pacer.ShouldRest(7));
  pacer.Answered(7);
  EXPECT_FALSE(pacer.ShouldRest(7));
  pacer.Answered(7);
  EXPECT_TRUE(pacer.ShouldRest(7));
  EXPECT_FALSE(pacer.ShouldRest(8));
  pacer.Answered(8);
  EXPECT_FALSE(pacer.ShouldRest(8));
}

}  // namespace
}  // namespace sw
