// How much faster than real time a headless script runs. The script is made of real commands, in
// rounds as a user drawing sprites gives them: dots, drags, lines and a rectangle, a solid fill,
// the image menu, Put and Get, an undo and a redo; at the end the sprites are saved as a set and
// loaded back. Checks along the way make a script that went astray fail the
// benchmark instead of timing something else. The "speedup" counter is virtual seconds per
// wall-clock second; "commands_per_s" counts the script's lines run a second.
//
// A second benchmark drives the headless driver alone with a loop shaped like the editor's main
// loop and 1,000 keys, which no command follows: what the driver costs by itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "disk/DosDisk.h"
#include "headless/HeadlessDriver.h"
#include "shell/Startup.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// One round of the script, which begins and ends on the main screen in dot mode with an empty
// active frame: a sprite drawn as a user draws one, with the tools and menus it takes, and kept in
// the round's slot (SLOT stands for the slot's x).
constexpr std::string_view kRound =
    R"(# Thirty dots, three drags, lines in line mode and a rectangle.
click 285 83
click 255 89
click 165 29
click 51 191
click 15 71
click 243 173
click 93 167
click 273 83
click 267 17
click 255 95
click 57 59
click 81 191
click 147 149
click 93 17
click 9 119
click 207 53
click 195 23
click 249 11
click 177 131
click 123 173
click 165 83
click 21 107
click 75 155
click 165 65
click 21 47
click 27 59
click 207 23
click 21 167
click 81 149
click 231 41
drag 30 60 90 60
drag 100 20 100 120
drag 150 150 250 190
key M
key 2
click 33 71
click 153 131
click 200 40
click 260 180
key M
key 1
key S
key 2
click 542 175
click 16 30
click 46 48
# A solid fill inside the rectangle, colour 4 up to colour 10.
key S
key 4
click 440 175
click 542 175
click 28 36
# The image menu: a flip.
key I
key 1
# The sprite into this round's slot, taken back, and put there again after an undo and a redo
# of the Get.
key P
click SLOT 214
key G
click SLOT 214
key CtrlZ
key CtrlY
key P
click SLOT 214
expect-text 3 39 "Dot Mode:"
)";
// After the rounds, the sprites are saved as a set and loaded back.
constexpr std::string_view kEnding =
    R"(# The eight sprites saved as a set and loaded back into the second row of slots.
key D
key 2
click 13 214
click 384 214
key Y
type sprites.frm
key Enter
key Y
key Space
expect-text 3 39 "Dot Mode:"
expect-file SPRITES.FRM 6183
key D
key 6
key Y
key N
type sprites.frm
key Enter
key Y
key Enter
key Y
click 13 251
expect-text 3 39 "Dot Mode:"
expect-magnified 1 202 423 36 1 239 1
)";
constexpr int kRounds = 8;

std::string RealScript() {
  std::string text = "key Space\nexpect-text 3 39 \"Dot Mode:\"\n";
  for (int round = 0; round < kRounds; ++round) {
    std::string part(kRound);
    const std::string x = std::to_string(13 + 53 * round);
    for (auto at = part.find("SLOT"); at != std::string::npos; at = part.find("SLOT"))
      part.replace(at, 4, x);
    text += part;
  }
  return text += kEnding;
}

struct RunEnded {
  int status;
};

void BM_HeadlessRealCommands(benchmark::State& state) {
  std::string error;
  const auto script = ParseScript(RealScript(), error);
  if (!script) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Drive C lies in memory where the system has a memory file system, so that the figure is the
  // editor's and not the time a disk takes to flush the set's files.
  std::error_code ignored;
  const fs::path base =
      fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path folder = base / "spritewerk-headless-bench";
  double virtualSeconds = 0;
  double wallSeconds = 0;
  double commands = 0;
  for (auto _ : state) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    Screen screen;
    DosDisk disk({{'C', folder}}, 'C', SPRITEWERK_DATA_DIR);
    HeadlessDriver driver(*script, "real.sws", screen, disk, {folder, folder, SPRITEWERK_DATA_DIR},
                          1e6, [](int status) { throw RunEnded{status}; });
    Services services{screen, driver, driver, driver, driver, disk};
    driver.Attach(services);
    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    try {
      if (driver.RunOpeningSetUp()) {
        RunEditor(services);
        status = driver.EditorEnded();
      } else {
        status = driver.Status();
      }
    } catch (const RunEnded& ended) {
      status = ended.status;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) {
      state.SkipWithError("the script did not run to its end with every check passed");
      return;
    }
    virtualSeconds += static_cast<double>(driver.Elapsed()) / 1e6;
    commands += static_cast<double>(driver.CommandsStarted());
  }
  fs::remove_all(folder);
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["virtual_s"] = virtualSeconds / iterations;
  state.counters["commands"] = commands / iterations;
  state.counters["speedup"] = virtualSeconds / wallSeconds;
  state.counters["commands_per_s"] = commands / wallSeconds;
}
BENCHMARK(BM_HeadlessRealCommands)->Unit(benchmark::kMillisecond);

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
