#pragma once

namespace sw {

// The PC clock ticks 1193180 / 65536 times a second (about 18.2) and counts from midnight.
inline constexpr double kTicksPerSecond = 1193180.0 / 65536.0;
// The BIOS starts counting again at this many ticks, a couple of milliseconds before midnight.
inline constexpr long long kTicksPerDay = 0x1800B0;
long long TickAt(double secondsSinceMidnight);
double TickStart(long long tick);

// Seconds since local midnight, to the host clock's resolution.
double LocalSecondsSinceMidnight();
// Seconds on a steady clock, for pacing presentations and waits.
double SteadySeconds();

}  // namespace sw
