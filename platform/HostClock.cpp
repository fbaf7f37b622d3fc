/*
 * Converts between seconds since midnight and PC clock ticks, and reads the host's wall and steady
 * clocks.
 */
#include "platform/HostClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace sw {

long long TickAt(double secondsSinceMidnight) {
  // Rounds down to the tick in progress: 1.0 s is 18.2 ticks, so tick 18, which began at about
  // 0.989 s.
  const auto tick = static_cast<long long>(std::floor(secondsSinceMidnight * kTicksPerSecond));
  // Holds the last moments before midnight at tick 1573039.
  return std::clamp(tick, 0LL, kTicksPerDay - 1);
}

double TickStart(long long tick) {
  return static_cast<double>(tick) / kTicksPerSecond;
}

double LocalSecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         static_cast<double>(now.tv_nsec) / 1e9;
}

double SteadySeconds() {
  using namespace std::chrono;
  // The starting point is arbitrary; only differences between readings mean anything.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace sw
