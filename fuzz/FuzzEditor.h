#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/Editor.h"
#include "disk/DosDisk.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "screen/Screen.h"

namespace sw::fuzz {

// A keyboard that answers every read with a blank, so each failure box the editor shows is
// dismissed at once and a load runs to its end.
class DismissingKeyboard : public Keyboard {
 public:
  std::string ReadKey() override { return " "; }
};

// A mouse driver that is present and never pressed.
class StillMouse : public Mouse {
 public:
  bool Reset() override { return true; }
  void ShowPointer() override {}
  void HidePointer() override {}
  ButtonPress QueryButton(int) override { return {}; }
};

// Time that moves on a millisecond a poll, so the editor's timed waits end.
class SteppingClock : public Clock {
 public:
  double ClockSeconds() override {
    now_ += 0.001;
    if (now_ >= 86400.0) now_ -= 86400.0;
    return now_;
  }

 private:
  double now_ = 43200.0;
};

class SilentSpeaker : public Speaker {
 public:
  void Beep() override {}
};

// A whole editor whose drive C is a folder of its own, made once per fuzzing process: each input
// is written there as a file and read back through the DOS disk view, as the editor reads a file
// from another program. The editor is made afresh for every input, so no input sees another's
// state.
class FuzzEditor {
 public:
  FuzzEditor();
  ~FuzzEditor();
  FuzzEditor(const FuzzEditor&) = delete;
  FuzzEditor& operator=(const FuzzEditor&) = delete;

  // Replaces the file `name` on drive C with `bytes`.
  void WriteFile(std::string_view name, std::span<const uint8_t> bytes);
  Editor& Fresh();

  Screen screen;

 private:
  std::filesystem::path folder_;
  DismissingKeyboard keyboard_;
  StillMouse mouse_;
  SteppingClock clock_;
  SilentSpeaker speaker_;
  DosDisk disk_;
  Services services_;
  std::unique_ptr<Editor> editor_;
};

// The process's editor, made on first use.
FuzzEditor& SharedFuzzEditor();

}  // namespace sw::fuzz
