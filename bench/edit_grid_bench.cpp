#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/DosDisk.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "shell/Editor.h"
#include "shell/FrameStore.h"

namespace {

// Refreshing the edit grid touches only the screen, so the other services are inert.
struct NoKeys : sw::Keyboard {
  std::string ReadKey() override { return ""; }
};
struct NoMouse : sw::Mouse {
  bool Reset() override { return false; }
  void ShowPointer() override {}
  void HidePointer() override {}
  sw::ButtonPress QueryButton(int) override { return {}; }
};
struct StillClock : sw::Clock {
  double ClockSeconds() override { return 0.0; }
};
struct Silent : sw::Speaker {
  void Beep() override {}
};

struct Bench {
  sw::Screen screen;
  NoKeys keys;
  NoMouse mouse;
  StillClock clock;
  Silent speaker;
  sw::DosDisk disk{
      {{'C', std::filesystem::temp_directory_path()}}, 'C', std::filesystem::temp_directory_path()};
  sw::Services services{screen, keys, mouse, clock, speaker, disk};
  sw::Editor editor{services};

  // A 48 x 32 frame in which no two neighbouring pixels share a colour.
  Bench() {
    for (int j = 1; j <= 32; ++j) {
      for (int i = 1; i <= 48; ++i)
        screen.SetPixel(302 + i, 158 + j, (i * 3 + j * 5) % 16);
    }
  }
};

// Every cell differs from its view pixel, as after Get into an empty grid.
void FullRefresh(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    state.PauseTiming();
    bench.screen.ClearRect(1, 9, 288, 200);
    state.ResumeTiming();
    sw::RefreshEditGrid(bench.editor);
  }
}
BENCHMARK(FullRefresh);

// One pixel changed, as after a dot is plotted or a short line drawn.
void OneCellRefresh(benchmark::State& state) {
  Bench bench;
  sw::RefreshEditGrid(bench.editor);
  int colour = 0;
  for (auto _ : state) {
    colour = (colour + 1) % 16;
    bench.screen.SetPixel(302 + 20, 158 + 10, colour);
    sw::RefreshEditGrid(bench.editor);
  }
}
BENCHMARK(OneCellRefresh);

// What reading the 48 x 32 view costs by itself, the floor under any refresh.
void ReadView(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    int sum = 0;
    for (int j = 1; j <= 32; ++j) {
      for (int i = 1; i <= 48; ++i)
        sum += bench.screen.GetPixel(302 + i, 158 + j);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(ReadView);

}  // namespace

BENCHMARK_MAIN();
