#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchEditor.h"
#include "core/FrameStore.h"
#include "core/ScreenRegions.h"
#include "tools/PatternEditMode.h"

namespace {

// A display frame at 60 Hz, the yardstick the figures are given against.
constexpr double kDisplayFrameSeconds = 1.0 / 60.0;

struct NoKeys : sw::Keyboard {
  std::string ReadKey() override { return ""; }
};

// 48 patterns of mixed colours, so that every pixel of every board cell is drawn and read back
// with its four planes.
std::string MixedTile(int n) {
  std::string tile(32, '\0');
  for (int k = 0; k < 32; ++k)
    tile[static_cast<std::size_t>(k)] = static_cast<char>((n * 37 + k * 11) & 0xFF);
  return tile;
}

struct Bench : bench::BenchEditor {
  NoKeys keys;
  Bench() : BenchEditor(keys) {
    sw::FillSlotTable(editor);
    for (int n = 1; n <= 48; ++n)
      editor.UserPatterns[static_cast<std::size_t>(n)] = MixedTile(n);
    FillFrame();
    // Full slots, so the storage area kept and given back is a busy picture.
    for (int y = sw::kStorageArea.y1; y <= sw::kStorageArea.y2; ++y) {
      for (int x = sw::kStorageArea.x1; x <= sw::kStorageArea.x2; ++x)
        screen.SetPixel(x, y, (x + 2 * y) % 16);
    }
  }
};

// Entering the mode with a full 48 x 32 frame (keeping the storage area and the frame, drawing
// the board and its 48 patterns, the banner) and leaving it again (digitizing the 48 patterns,
// giving back both pictures, the edge lines and the edit grid of the whole frame), without the
// passes of the loop in between.
void EnterAndLeavePatternEdit(benchmark::State& state) {
  Bench bench;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const sw::PatternEditKeep keep = sw::EnterPatternEdit(bench.editor);
    sw::LeavePatternEdit(bench.editor, keep);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["of_display_frame"] =
      seconds / static_cast<double>(state.iterations()) / kDisplayFrameSeconds;
}
BENCHMARK(EnterAndLeavePatternEdit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
