#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "operations/ImageMenu.h"
#include "platform/DosDisk.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "shell/Editor.h"
#include "shell/FrameStore.h"

namespace {

// Every read of the keyboard gives the next of the answers, round and round, so the rotation's
// warning and the replacement's two colour picks run straight through.
struct AnswerKeys : sw::Keyboard {
  std::vector<std::string> answers{"Y"};
  std::size_t next = 0;
  std::string ReadKey() override {
    const std::string& key = answers[next];
    next = (next + 1) % answers.size();
    return key;
  }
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

  // A full 48 x 32 frame in which no two neighbouring pixels share a colour, so a quarter turn
  // moves nearly every pixel to one of another colour and its edit-grid cell is repainted.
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

// The runs take turns: colour 8 becomes 9 (the current colour 8, one step up, 9), then 9 becomes
// 8 again, so every run changes real pixels and repaints their cells: 96 in the first run, the same
// 192 in every later one.
void ReplaceColourInFullFrame(benchmark::State& state) {
  Bench bench;
  bench.keys.answers = {"\r", ">", "\r", "\r", "<", "\r"};
  for (auto _ : state)
    sw::ReplaceImageColor(bench.editor);
}
BENCHMARK(ReplaceColourInFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
