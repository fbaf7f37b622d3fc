// Start-up to the first title frame: the shared arrays, both title files read, checked and test
// drawn, the pictures placed and the first border tile drawn round the screen, up to the first
// look at the keyboard. The clock is virtual, so only the work is timed, never a wait.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "disk/DosDisk.h"
#include "shell/Startup.h"

namespace {

struct FirstFrameShown {};

class StopAtFirstKeyRead : public sw::Keyboard {
 public:
  std::string ReadKey() override { throw FirstFrameShown{}; }
};

class NoMouse : public sw::Mouse {
 public:
  bool Reset() override { return false; }
  void ShowPointer() override {}
  void HidePointer() override {}
  sw::ButtonPress QueryButton(int) override { return {}; }
};

class VirtualClock : public sw::Clock {
 public:
  double ClockSeconds() override { return now += 0.001; }
  double now = 43200.0;
};

class Silent : public sw::Speaker {
 public:
  void Beep() override {}
};

void BM_StartupToFirstTitleFrame(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "spritewerk-startup-bench";
  std::filesystem::create_directories(folder);
  sw::DosDisk disk({{'C', folder}}, 'C', SPRITEWERK_DATA_DIR);
  StopAtFirstKeyRead keyboard;
  NoMouse mouse;
  VirtualClock clock;
  Silent speaker;
  for (auto _ : state) {
    sw::Screen screen;
    sw::Services services{screen, keyboard, mouse, clock, speaker, disk};
    try {
      sw::RunEditor(services);
      state.SkipWithError("the title screen never looked at the keyboard");
    } catch (const FirstFrameShown&) {
    }
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupToFirstTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
