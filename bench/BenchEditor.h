#pragma once

#include <filesystem>

#include "core/Editor.h"
#include "disk/DosDisk.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "screen/Screen.h"

namespace bench {

// An editor on a real screen whose mouse, clock and speaker do nothing, for timing commands that
// draw; its keys come from the keyboard the benchmark gives.
struct BenchEditor {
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

  explicit BenchEditor(sw::Keyboard& keys) : services{screen, keys, mouse, clock, speaker, disk} {}

  // Fills the 48 x 32 view so that no two neighbouring pixels share a colour.
  void FillFrame() {
    for (int j = 1; j <= 32; ++j) {
      for (int i = 1; i <= 48; ++i)
        screen.SetPixel(302 + i, 158 + j, (i * 3 + j * 5) % 16);
    }
  }

  sw::Screen screen;
  NoMouse mouse;
  StillClock clock;
  Silent speaker;
  sw::DosDisk disk{
      {{'C', std::filesystem::temp_directory_path()}}, 'C', std::filesystem::temp_directory_path()};
  sw::Services services;
  sw::Editor editor{services};
};

}  // namespace bench
