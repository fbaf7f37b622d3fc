#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchEditor.h"
#include "core/FrameStore.h"
#include "core/MainScreen.h"

namespace {

// Refreshing the edit grid touches only the screen, so no keys are needed.
struct NoKeys : sw::Keyboard {
  std::string ReadKey() override { return ""; }
};

// A 48 x 32 frame in which no two neighbouring pixels share a colour.
struct Bench : bench::BenchEditor {
  NoKeys keys;
  Bench() : BenchEditor(keys) { FillFrame(); }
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
  int color = 0;
  for (auto _ : state) {
    color = (color + 1) % 16;
    bench.screen.SetPixel(302 + 20, 158 + 10, color);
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
