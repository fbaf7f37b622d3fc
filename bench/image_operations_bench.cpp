#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "operations/ImageMenu.h"
#include "platform/DosDisk.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "shell/Editor.h"
#include "shell/FrameStore.h"

namespace {

// The rotation's warning wants a Yes and the replacement two colour picks; every read of the
// keyboard gives Enter or Y, so both run straight through with the current colour.
struct AnswerKeys : sw::Keyboard {
  const char* answer = "Y";
  std::string ReadKey() override { return answer; }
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
  AnswerKeys keys;
  NoMouse mouse;
  StillClock clock;
  Silent speaker;
  sw::DosDisk disk{
      {{'C', std::filesystem::temp_directory_path()}}, 'C', std::filesystem::temp_directory_path()};
  sw::Services services{screen, keys, mouse, clock, speaker, disk};
  sw::Editor editor{services};

  // A full 48 x 32 frame in which no two neighbouring pixels share a colour, so every pixel the
  // operations visit differs from its neighbours and every edit-grid cell is repainted.
  Bench() {
    for (int j = 1; j <= 32; ++j) {
      for (int i = 1; i <= 48; ++i)
        screen.SetPixel(302 + i, 158 + j, (i * 3 + j * 5) % 16);
    }
    sw::RefreshEditGrid(editor);
  }
};

void RotateFullFrame(benchmark::State& state) {
  Bench bench;
  for (auto _ : state)
    sw::RotateImage(bench.editor, sw::RotateDirection::Right);
}
BENCHMARK(RotateFullFrame)->Unit(benchmark::kMillisecond);

// Colour 8 is replaced by itself, so every run finds the same pixels to change.
void ReplaceColourInFullFrame(benchmark::State& state) {
  Bench bench;
  bench.keys.answer = "\r";
  for (auto _ : state)
    sw::ReplaceImageColor(bench.editor);
}
BENCHMARK(ReplaceColourInFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
