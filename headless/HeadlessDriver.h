#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "disk/DosDisk.h"
#include "headless/Script.h"
#include "headless/ScriptActions.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "screen/Screen.h"

namespace sw {

// Exit statuses of a headless run.
inline constexpr int kScriptPassed = 0;
inline constexpr int kCheckFailed = 1;
inline constexpr int kBadScript = 2;
inline constexpr int kOutOfTime = 3;

// The keyboard, mouse, clock and speaker of a headless run, driven by a script. The editor is in
// charge of the call stack, so the script is a state machine stepped from inside its polls:
// every ReadKey, QueryButton and ClockSeconds call moves the script on as far as it can go.
//
// Input is handed over one command at a time: a key is queued when the one before was taken by
// ReadKey, a click when the one before was reported by a query of its button. A drag is a press
// reported like a click; then the button stays down while every input poll (key, button or
// pointer) moves the pointer one pixel along the line, and the poll after the last pixel lets the
// button go. A press the editor does not ask for (it polls ReadKey twice with the press waiting
// and no query of its button in between) is kept in that button's count, as a mouse driver keeps
// it, and reported by the button's next query; a drag's pointer then ends at its last pixel.
// Checks, snaps and later set-up commands wait until the editor has settled: it has polled
// ReadKey twice in a row with nothing queued and no input taken in between. When the script is
// done, or a check fails, or the virtual time runs out, the driver calls `finish` with the exit
// status. That call may come from inside the editor's poll; a real run's `finish` unwinds the
// editor from there (Headless.cpp).
class HeadlessDriver final : public Keyboard, public Mouse, public Clock, public Speaker {
 public:
  using FinishRun = std::function<void(int status)>;

  HeadlessDriver(std::vector<ScriptCommand> script, std::string scriptName, Screen& screen,
                 DosDisk& disk, ScriptPlaces places, double maxSeconds, FinishRun finish);

  // The clock starts at noon, so every run of a script sees the same times; this moves the start.
  void StartClockAt(double secondsSinceMidnight) {
    start_ = std::llround(secondsSinceMidnight * 1000000);
  }
  // Gives `set` commands the hooks the editor installs in these services.
  void Attach(Services& services) { services_ = &services; }
  // Runs the set-up commands at the top of the script, before the editor starts. False (after
  // finishing with status 2) when one of them failed.
  bool RunOpeningSetUp();
  // The editor returned: the checks still waiting run on what it left; input it can no longer
  // take is skipped with a note. Gives the exit status (and finishes with it).
  int EditorEnded();

  bool Finished() const { return finished_; }
  // How many commands of the script have been started (input handed over counts as started).
  std::size_t CommandsStarted() const { return next_; }
  int Status() const { return status_; }
  // Virtual microseconds since the run started.
  long long Elapsed() const { return elapsed_; }
  int Beeps() const { return beeps_; }
  bool PointerVisible() const { return pointer_ == 0; }

  std::string ReadKey() override;
  bool Reset() override;
  void ShowPointer() override;
  void HidePointer() override;
  ButtonPress QueryButton(int button) override;
  PointerStatus QueryPointer() override;
  double ClockSeconds() override;
  void Beep() override { ++beeps_; }

 private:
  struct Pending {
    std::string key;  // empty for a click
    int button = 0;
    int presses = 0;
    int x = 0;
    int y = 0;
    // A drag: the pixels from the press to the release, and how far along them the pointer is
    // once the press has been taken (`held`).
    std::vector<std::pair<int, int>> path;
    std::size_t along = 0;
    bool held = false;
    // Key polls seen while this press waited without a query of its button.
    int unaskedPolls = 0;
  };

  // Moves virtual time on; false (after finishing with status 3) once the limit is passed.
  bool Advance(long long microseconds);
  // Every poll steps the script, and most find it waiting for the editor to take its input or for
  // a wait to end, so that is told here without a call.
  void Step() {
    if (stepping_ || finished_ || pending_ || (waitUntil_ && elapsed_ < *waitUntil_)) return;
    StepScript();
  }
  void StepScript();
  // A held drag moves on one pixel, or lets the button go after the last one.
  void MoveDrag();
  // A press the editor has settled without asking for goes into its button's count.
  void KeepUnaskedPress();
  void End(int status);
  void Report(const ScriptCommand& command, const ScriptResult& result);

  std::vector<ScriptCommand> script_;
  std::string scriptName_;
  Screen& screen_;
  DosDisk& disk_;
  ScriptPlaces places_;
  long long limit_;
  std::function<void(int)> finish_;
  Services* services_ = nullptr;

  std::size_t next_ = 0;
  std::optional<Pending> pending_;
  std::optional<long long> waitUntil_;
  int idlePolls_ = 0;
  bool stepping_ = false;
  bool finished_ = false;
  int status_ = 0;

  long long start_;
  long long elapsed_ = 0;
  // The last clock reading, and the times (start_ + elapsed_) from and until which it holds.
  double tickReading_ = 0;
  long long tickFrom_ = 0;
  long long tickUntil_ = 0;
  int beeps_ = 0;
  int pointer_ = -1;  // the driver's show counter: the pointer is visible at 0
  std::array<ButtonPress, 2> lastPress_{};
  std::array<int, 2> keptPresses_{};  // presses counted but not yet reported, per button
  std::pair<int, int> pointerAt_{kScreenWidth / 2, kScreenHeight / 2};
};

}  // namespace sw
