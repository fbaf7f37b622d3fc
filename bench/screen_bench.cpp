/*
 * Times four kinds of drawing work: capturing a large area, putting it back, flood filling and
 * printing text. Each benchmark sets up its own screen before the timed loop. Both picture
 * benchmarks paint a pattern first, so varied pixels are moved.
 */
#include <benchmark/benchmark.h>

#include "screen/Screen.h"

namespace sw {
namespace {

// The storage area: the picture captured and redrawn on every page turn.
constexpr int kLeft = 1, kTop = 202, kRight = 635, kBottom = 348;

void PaintPattern(Screen& screen) {
  for (int y = 0; y < kScreenHeight; ++y) {
    // As 7 is odd, 16 neighbouring pixels in a row take all 16 colours.
    for (int x = 0; x < kScreenWidth; ++x)
      screen.SetPixel(x, y, (x * 7 + y * 3) % 16);
  }
}

void GetStorageArea(benchmark::State& state) {
  Screen screen;
  PaintPattern(screen);
  // Corners are inclusive: 635 - 1 + 1 = 635 wide, 348 - 202 + 1 = 147 high.
  IntArray page(ImageArraySize(635, 147) + 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.GetImage(kLeft, kTop, kRight, kBottom, page));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(GetStorageArea);

void PutStorageArea(benchmark::State& state) {
  Screen screen;
  PaintPattern(screen);
  IntArray page(ImageArraySize(635, 147) + 1);
  screen.GetImage(kLeft, kTop, kRight, kBottom, page);
  const auto action = static_cast<PutAction>(state.range(0));
  for (auto _ : state) {
    // Under Xor the first pass turns the area to 0 and the second brings the picture back.
    benchmark::DoNotOptimize(screen.PutImage(kLeft, kTop, page, 0, action));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PutStorageArea)
    ->Arg(static_cast<int>(PutAction::Pset))
    ->Arg(static_cast<int>(PutAction::Xor));

void FloodFillWholeScreen(benchmark::State& state) {
  Screen screen;
  int color = 1;
  for (auto _ : state) {
    // Alternating the colour makes every pass repaint all 224,000 pixels.
    screen.FloodFill(320, 175, color, 15);
    // Gives 1, 2, 1 and so on, never the border colour 15.
    color = 3 - color;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FloodFillWholeScreen);

void PrintAtTenThousand(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    // 43 and 70 share no factor, so 3010 positions pass before one repeats.
    for (int k = 0; k < 10000; ++k) {
      screen.PrintAt(1 + k % 43, 1 + k % 70, "X= 123 ");
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PrintAtTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw

BENCHMARK_MAIN();
