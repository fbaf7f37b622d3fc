#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/Editor.h"
#include "disk/DosDisk.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "screen/Screen.h"

namespace sw::test {

// Thrown when the code under test waits for input the test did not give, so a test that forgot a
// key fails instead of hanging.
struct InputExhausted {};

// Keys and clicks in the order the user gives them, one at a time: a key is taken by ReadKey only
// when it is at the front, a click by a query of its button only when it is at the front.
struct ScriptedInput {
  struct Click {
    int button;
    int x;
    int y;
    int count;
  };
  std::deque<std::variant<std::string, Click>> events;
  long idlePolls = 0;
  long idleLimit = 200000;
  void Idle();
};

class FakeKeyboard : public Keyboard {
 public:
  explicit FakeKeyboard(ScriptedInput& input) : input_(input) {}
  std::string ReadKey() override;

 private:
  ScriptedInput& input_;
};

// Answers each ReadKey through a function of the call's number, so a test can look at the screen
// at the moment the editor asks for a key. `closeRequests` stand for uses of the window's close
// button. Stops the code under test after far more calls than any test needs.
class CallbackKeyboard : public Keyboard {
 public:
  std::string ReadKey() override {
    if (++calls > 100000) throw InputExhausted{};
    return answer(calls);
  }
  bool TakeCloseRequest() override {
    const bool requested = closeRequests > 0;
    if (requested) --closeRequests;
    return requested;
  }
  std::function<std::string(int)> answer = [](int) { return std::string(" "); };
  int calls = 0;
  int closeRequests = 0;
};

class FakeMouse : public Mouse {
 public:
  explicit FakeMouse(ScriptedInput& input) : input_(input) {}
  bool Reset() override { return true; }
  void ShowPointer() override { ++shown; }
  void HidePointer() override { --shown; }
  ButtonPress QueryButton(int button) override;
  int shown = 0;  // the driver's counter: 1 when visible

 private:
  ScriptedInput& input_;
};

// Virtual time: every poll moves on by a millisecond; the reading moves in 18.2 Hz ticks.
class FakeClock : public Clock {
 public:
  double ClockSeconds() override;
  double now = 43200.0;
  double step = 0.001;
};

class FakeSpeaker : public Speaker {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// A whole editor on fake input, a real screen and a real disk over a fresh temporary folder
// (drive C). Keys and clicks are queued with Key/Type/Click before the code under test runs.
struct TestRig {
  TestRig();
  ~TestRig();
  void Key(std::string key);         // "A", "\r", "\x1b", or Extended(72)
  void Type(std::string_view text);  // one key per character
  void Click(int x, int y, int button = 0, int count = 1);
  static std::string Extended(int scanCode) { return std::string(1, '\0') + char(scanCode); }
  // Runs `code`; true when it returned, false when it waited for more input than was given.
  bool Run(const std::function<void()>& code);

  std::filesystem::path folder;
  ScriptedInput input;
  Screen screen;
  FakeKeyboard keyboard{input};
  FakeMouse mouse{input};
  FakeClock clock;
  FakeSpeaker speaker;
  std::unique_ptr<DosDisk> disk;
  std::unique_ptr<Services> services;
  std::unique_ptr<Editor> editor;
};

// A new empty folder under the system's temporary folder, its name telling what it is for.
std::filesystem::path FreshFolder(const std::string& purpose);

// Pixel regions as hex maps: one digit per attribute, rows separated by '\n'.
std::string ReadRegion(const Screen& screen, int x, int y, int width, int height);
void DrawRegion(Screen& screen, int x, int y, std::string_view map);
// Every pixel of the screen in a pattern that no two neighbours, rows or groups of eight share.
void PaintPattern(Screen& screen);
// `count` bytes of an array as its file holds them, from element `first` on.
std::vector<int> ArrayBytes(const IntArray& array, int first, int count);
// Text on the screen is read with platform/TextReader.h (CellsShow, ReadCells).

}  // namespace sw::test
