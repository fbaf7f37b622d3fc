#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Editor.h"
#include "disk/DosDisk.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "screen/Screen.h"

namespace sw::fuzz {

// A keyboard that first gives the keys a target queued (the answers that take a command to the
// file it loads), then answers every read from its closing round: by default a blank, so each
// failure box the editor shows is dismissed at once and a load runs to its end.
class DismissingKeyboard : public Keyboard {
 public:
  std::string ReadKey() override {
    if (!keys.empty()) {
      std::string key = keys.front();
      keys.pop_front();
      return key;
    }
    if (closing.empty()) return " ";
    return closing[next++ % closing.size()];
  }

  std::deque<std::string> keys;
  // A round of keys that every later question takes one of, such as Yes and Enter in turn, so a
  // question and a pick both find their answer within two reads.
  std::vector<std::string> closing;
  std::size_t next = 0;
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
// from another program. Every input gets an editor of its own, so no input sees another's state;
// a started one is copied from the editor and screen that start-up left the first time, which
// costs a small part of drawing them again.
class FuzzEditor {
 public:
  FuzzEditor();
  ~FuzzEditor();
  FuzzEditor(const FuzzEditor&) = delete;
  FuzzEditor& operator=(const FuzzEditor&) = delete;

  // Replaces the file `name` on drive C with `bytes`.
  void WriteFile(std::string_view name, std::span<const uint8_t> bytes);
  // A new editor on a blank screen, its keyboard with nothing queued.
  Editor& Fresh();
  // A new editor as the main loop finds it after start-up: the main screen drawn, the small
  // images built, pages 2 to 6 holding the empty storage area, the slot table and the ordinal
  // names filled. Start-up's files are not read: the fill patterns stay empty.
  Editor& Started();
  DismissingKeyboard& Keys() { return keyboard_; }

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
  // The editor and its screen as Started() first left them.
  std::unique_ptr<Editor> started_;
  std::unique_ptr<Screen> startedScreen_;
};

// Aborts, for the fuzzer to report, when the editor's state breaks what every command keeps: the
// page arrays of their sizes, a frame size of 1-48 by 1-32, and a palette of EGA colours that
// the screen shows.
void CheckEditorState(const Editor& editor);

// The process's editor, made on first use.
FuzzEditor& SharedFuzzEditor();

}  // namespace sw::fuzz
