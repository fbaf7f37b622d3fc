// One step of a palette preview as the window shows it: a key in ChangePaletteColor sets one
// palette entry, a key in ChangeColor15 sets attribute 1 and fills the preview box, and either
// way the next presentation converts the whole picture, since every pixel of the changed
// attribute changes colour. Each step is timed from the palette change to the end of the
// presentation, at the window sizes the editor opens with (N times 640 x 480), and is given as a
// share of a 60 Hz display frame.
//
// SDL's dummy video driver is used unless SDL_VIDEODRIVER names another, so the figure is the
// conversion into the window's framebuffer; under a real display (SDL_VIDEODRIVER=x11) it
// includes sending the pixels to the display server.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/BenchEditor.h"
#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "shell/Initialise.h"
#include "window/SdlDisplay.h"

namespace {

constexpr double kDisplayFrameSeconds = 1.0 / 60.0;

struct NoKeys : sw::Keyboard {
  std::string ReadKey() override { return ""; }
};

struct Bench : bench::BenchEditor {
  NoKeys keys;
  Bench() : BenchEditor(keys) {
    sw::BuildCursorImages(editor);
    sw::DrawMainScreen(editor);
    FillFrame();
  }
};

// A window of `scale` times 640 x 480 with the main screen presented once, as it stands when a
// preview begins.
struct Window {
  explicit Window(sw::Screen& screen, int scale) {
    window = SDL_CreateWindow("palette preview", 0, 0, 640 * scale, 480 * scale, SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
      std::fprintf(stderr, "no window: %s\n", SDL_GetError());
      std::exit(1);
    }
    display = new sw::SdlDisplay(window, screen);
    display->Present({});
  }
  ~Window() {
    delete display;
    SDL_DestroyWindow(window);
  }
  SDL_Window* window = nullptr;
  sw::SdlDisplay* display = nullptr;
};

void Report(benchmark::State& state, double seconds) {
  const double step = seconds / static_cast<double>(state.iterations());
  state.counters["step_ms"] = step * 1000.0;
  state.counters["of_display_frame"] = step / kDisplayFrameSeconds;
}

// ChangePaletteColor: attribute 8 steps between two colours; every stored and drawn pixel of
// that attribute changes colour on the next presentation.
void PaletteColorStep(benchmark::State& state) {
  Bench bench;
  Window window(bench.screen, static_cast<int>(state.range(0)));
  double seconds = 0;
  int value = 56;
  for (auto _ : state) {
    value = value == 56 ? 57 : 56;
    const auto start = std::chrono::steady_clock::now();
    bench.screen.SetPaletteEntry(8, value);
    window.display->Present({});
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Report(state, seconds);
}
BENCHMARK(PaletteColorStep)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// ChangeColor15: attribute 1 takes the candidate and the preview box is filled with it.
void Color15Step(benchmark::State& state) {
  Bench bench;
  sw::Screen& screen = bench.screen;
  const sw::ScreenBox box = sw::kColor15PreviewLines;
  screen.ClearRect(box);
  screen.DrawLine(box.x1, box.y1, box.x2, box.y1, 15);
  screen.DrawLine(box.x2, box.y1, box.x2, box.y2, 15);
  screen.DrawLine(box.x2, box.y2, box.x1, box.y2, 15);
  screen.DrawLine(box.x1, box.y2, box.x1, box.y1, 15);
  Window window(screen, static_cast<int>(state.range(0)));
  double seconds = 0;
  int value = 62;
  for (auto _ : state) {
    value = value == 62 ? 61 : 62;
    const auto start = std::chrono::steady_clock::now();
    screen.SetPaletteEntry(1, value);
    screen.FloodFill(sw::kColor15PreviewSeedX, sw::kColor15PreviewSeedY, 1, 15);
    window.display->Present({});
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Report(state, seconds);
}
BENCHMARK(Color15Step)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  std::printf("video driver: %s\n", SDL_GetCurrentVideoDriver());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
