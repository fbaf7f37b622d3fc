#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "bench/BenchEditor.h"
#include "core/FrameStore.h"
#include "toolkit/Windows.h"
#include "tools/PatternFill.h"
#include "tools/PatternTiles.h"

namespace {

// A display frame at 60 Hz, the yardstick the figures are given against.
constexpr double kDisplayFrameSeconds = 1.0 / 60.0;

struct NoKeys : sw::Keyboard {
  std::string ReadKey() override { return ""; }
};

// Two tiles without colour 15 whose pixels differ everywhere: 0-7 across the first, 8-15 less one
// across the second, row after row shifted, so every fill repaints every pixel and grid cell.
std::string ShiftedTile(int base) {
  std::string tile(32, '\0');
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const int attribute = base + (row + column) % (base == 0 ? 8 : 7);
      for (int plane = 0; plane < 4; ++plane) {
        if ((attribute >> plane & 1) != 0)
          tile[static_cast<std::size_t>(4 * row + plane)] |= static_cast<char>(0x80 >> column);
      }
    }
  }
  return tile;
}

struct Bench : bench::BenchEditor {
  NoKeys keys;
  Bench() : BenchEditor(keys) {}
};

void ReportAgainstDisplayFrame(benchmark::State& state, double seconds) {
  state.counters["of_display_frame"] =
      seconds / static_cast<double>(state.iterations()) / kDisplayFrameSeconds;
}

// The fill step of the command on the full 48 x 32 frame: the prompt, the tile fill through the
// frame's viewport, the edit-grid refresh and the drawing-mode label. The two tiles take turns
// and the stop colour 15 never occurs, so each run covers the whole frame with new colours.
void PatternFillFullFrame(benchmark::State& state) {
  Bench bench;
  const std::array<std::string, 2> tiles{ShiftedTile(0), ShiftedTile(8)};
  bench.editor.CursorX = 24;
  bench.editor.CursorY = 16;
  double seconds = 0;
  int turn = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    sw::TileFillAtCursor(bench.editor, tiles[static_cast<std::size_t>(turn)], 15);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    turn = 1 - turn;
  }
  ReportAgainstDisplayFrame(state, seconds);
}
BENCHMARK(PatternFillFullFrame)->Unit(benchmark::kMicrosecond);

// Opening the chooser with its 48 pictures and closing it again, as each page turn does.
void ChooserPage(benchmark::State& state) {
  Bench bench;
  std::array<std::string, 49> tiles{};
  for (int n = 1; n <= 48; ++n)
    tiles[static_cast<std::size_t>(n)] = ShiftedTile(n % 2 == 0 ? 0 : 8);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    sw::DrawPatternChooser(bench.editor, tiles);
    sw::CloseWindow(bench.editor);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportAgainstDisplayFrame(state, seconds);
}
BENCHMARK(ChooserPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
