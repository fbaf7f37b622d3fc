#pragma once

namespace sw {

// The PC clock ticks 1193180 / 65536 times a second (about 18.2) and counts from midnight.
inline constexpr double kTicksPerSecond = 1193180.0 / 65536.0;
// The BIOS starts counting again at this many ticks, a couple of milliseconds before midnight.
inline constexpr long long kTicksPerDay = 0x1800B0;
long long TickAt(double secondsSinceMidnight);
double TickStart(long long tick);

// Decides when a clock read rests until the next tick, so that a loop polling the clock does not
// spin. A wait reads the clock once to fix its end and then polls it, and the tick that ends one
// wait is where the next one starts: so two reads of a tick come free (the one that sees it begin
// and the one that starts the next wait), and only a third rests. Resting on the second would
// make every wait a tick longer than the clock itself makes it.
class TickPacer {
 public:
  static constexpr int kFreeReadsPerTick = 2;
  // True when a read that finds `tick` should rest until the next tick before it answers.
  bool ShouldRest(long long tick) const { return tick == lastTick_ && reads_ >= kFreeReadsPerTick; }
  // A read answered with `tick`.
  void Answered(long long tick) {
    if (tick != lastTick_) reads_ = 0;
    ++reads_;
    lastTick_ = tick;
  }

 private:
  long long lastTick_ = -1;
  int reads_ = 0;
};

// Seconds since local midnight, to the host clock's resolution.
double LocalSecondsSinceMidnight();
// Seconds on a steady clock, for pacing presentations and waits.
double SteadySeconds();

}  // namespace sw
