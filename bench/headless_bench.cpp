// How much faster than real time a headless script runs: a script of 1,000 keys drives a loop
// shaped like the editor's main loop (a 6 x 6 block drawn and taken back, three timed waits that
// poll the clock, a key read and both button queries). The "speedup" counter is virtual seconds
// per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "headless/HeadlessDriver.h"

namespace sw {
namespace {

// Waits by polling the clock, as the editor's timed waits do, minding the wrap at midnight.
void Wait(Clock& clock, double seconds, const HeadlessDriver& driver) {
  const double start = clock.ClockSeconds();
  while (!driver.Finished()) {
    double passed = clock.ClockSeconds() - start;
    if (passed < 0) passed += 86400;
    if (passed >= seconds) break;
  }
}

void BM_HeadlessThousandKeys(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 1000; ++i)
    text += "key " + std::string(1, static_cast<char>('a' + i % 26)) + "\n";
  std::string error;
  const auto script = ParseScript(text, error);
  const auto folder = std::filesystem::temp_directory_path();
  double virtualSeconds = 0;
  double wallSeconds = 0;
  long keys = 0;
  for (auto _ : state) {
    Screen screen;
    DosDisk disk({{'C', folder}}, 'C', folder);
    HeadlessDriver driver(*script, "bench.sws", screen, disk, {folder, folder, folder}, 1e6,
                          [](int) {});
    const auto start = std::chrono::steady_clock::now();
    int x = 0;
    while (!driver.Finished()) {
      const int left = 6 * (x % 48) + 1;
      for (int row = 9; row < 15; ++row)
        screen.DrawLine(left, row, left + 5, row, 8);
      driver.ShowPointer();
      Wait(driver, 0.04, driver);
      screen.ClearRect(left, 9, left + 5, 14);
      Wait(driver, 0.03, driver);
      Wait(driver, 0.03, driver);
      driver.HidePointer();
      if (!driver.ReadKey().empty()) {
        ++keys;
        ++x;
      }
      driver.QueryButton(0);
      driver.QueryButton(1);
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    virtualSeconds += static_cast<double>(driver.Elapsed()) / 1e6;
  }
  state.counters["keys"] = static_cast<double>(keys) / static_cast<double>(state.iterations());
  state.counters["virtual_s"] = virtualSeconds / static_cast<double>(state.iterations());
  state.counters["speedup"] = virtualSeconds / wallSeconds;
}
BENCHMARK(BM_HeadlessThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw

BENCHMARK_MAIN();
