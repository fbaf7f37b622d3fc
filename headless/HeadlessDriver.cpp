#include "headless/HeadlessDriver.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace sw {

namespace {

// The pixels of the straight line from one point to another, both ends included.
std::vector<std::pair<int, int>> LinePixels(int x1, int y1, int x2, int y2) {
  std::vector<std::pair<int, int>> pixels{{x1, y1}};
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  for (int error = dx + dy; x1 != x2 || y1 != y2;) {
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
    pixels.emplace_back(x1, y1);
  }
  return pixels;
}

constexpr long long kMicroseconds = 1000000;
constexpr long long kDay = 86400 * kMicroseconds;
// The run starts at noon, so every run of a script sees the same clock.
constexpr long long kStartOfRun = 12 * 3600 * kMicroseconds;
// A clock poll lets a millisecond pass. Key and button polls let a little time pass too, so an
// editor that waits for input without looking at the clock still meets the time limit.
constexpr long long kClockPoll = 1000;
constexpr long long kInputPoll = 10;
// The clock counts ticks of the 1193180 Hz timer divided by 65536, about 18.2 a second.
constexpr long long kTimerHz = 1193180;
constexpr long long kTimerDivisor = 65536;
// The longest run the microsecond count can hold with room to spare, some 30,000 years; a longer
// limit given on the command line means the same: no limit at all.
constexpr double kLongestRun = 1e12;

}  // namespace

HeadlessDriver::HeadlessDriver(std::vector<ScriptCommand> script, std::string scriptName,
                               Screen& screen, DosDisk& disk, ScriptPlaces places,
                               double maxSeconds, FinishRun finish)
    : script_(std::move(script)),
      scriptName_(std::move(scriptName)),
      screen_(screen),
      disk_(disk),
      places_(std::move(places)),
      limit_(static_cast<long long>(std::min(maxSeconds, kLongestRun) * kMicroseconds)),
      finish_(std::move(finish)),
      start_(kStartOfRun) {}

bool HeadlessDriver::RunOpeningSetUp() {
  while (!finished_ && next_ < script_.size() && IsSetUp(script_[next_])) {
    const ScriptCommand& command = script_[next_++];
    Report(command, RunScriptCommand(command, {screen_, disk_, places_, beeps_, nullptr}));
  }
  return !finished_;
}

int HeadlessDriver::EditorEnded() {
  if (finished_) return status_;
  if (pending_) {
    std::fprintf(stderr, "%s:%d: the editor ended before it took this input: %s\n",
                 scriptName_.c_str(), script_[next_ - 1].line, script_[next_ - 1].source.c_str());
    pending_.reset();
  }
  // The editor's hooks may be gone with it, so `set` is skipped like input.
  while (!finished_ && next_ < script_.size()) {
    const ScriptCommand& command = script_[next_++];
    const ScriptKind kind = KindOf(command);
    if (IsInput(command) || kind == ScriptKind::Wait || kind == ScriptKind::Hook) {
      std::fprintf(stderr, "%s:%d: the editor had ended; skipped: %s\n", scriptName_.c_str(),
                   command.line, command.source.c_str());
      continue;
    }
    Report(command, RunScriptCommand(command, {screen_, disk_, places_, beeps_, nullptr}));
  }
  if (!finished_) {
    finished_ = true;
    status_ = kScriptPassed;
  }
  return status_;
}

void HeadlessDriver::End(int status) {
  if (finished_) return;
  finished_ = true;
  status_ = status;
  pending_.reset();
  if (finish_) finish_(status);
}

void HeadlessDriver::Report(const ScriptCommand& command, const ScriptResult& result) {
  if (result.outcome == ScriptOutcome::Done) return;
  const bool failed = result.outcome == ScriptOutcome::Failed;
  // A failed check leaves a picture of the screen it saw, named before the check itself, so the
  // check and what was seen stay the last lines.
  if (failed) {
    if (const auto picture = WriteScreenAsSeen(screen_, places_)) {
      std::fprintf(stderr, "%s:%d: the screen as seen: %s\n", scriptName_.c_str(), command.line,
                   picture->string().c_str());
    } else {
      std::fprintf(stderr, "%s:%d: the screen as seen could not be written beside %s\n",
                   scriptName_.c_str(), command.line, places_.output.string().c_str());
    }
  }
  std::fprintf(stderr, "%s:%d: %s\n  %s %s\n", scriptName_.c_str(), command.line,
               command.source.c_str(), failed ? "seen:" : "error:", result.message.c_str());
  std::fflush(stderr);
  End(failed ? kCheckFailed : kBadScript);
}

bool HeadlessDriver::Advance(long long microseconds) {
  if (finished_) return false;
  elapsed_ += microseconds;
  if (elapsed_ <= limit_) return true;
  std::fprintf(stderr, "%s: the script ran out of time: more than %g virtual seconds\n",
               scriptName_.c_str(), static_cast<double>(limit_) / kMicroseconds);
  // Naming the line the run was stuck on saves the writer of the script a bisection: most often
  // it is input the editor's loop of the moment does not read.
  const ScriptCommand* stuck = nullptr;
  const char* why = "the editor had not settled to run this line";
  if (pending_ || waitUntil_) {
    stuck = &script_[next_ - 1];
    why = pending_ ? "the editor had not taken this input" : "the wait was not over";
  } else if (next_ < script_.size()) {
    stuck = &script_[next_];
  }
  if (stuck != nullptr) {
    std::fprintf(stderr, "%s:%d: %s\n  %s\n", scriptName_.c_str(), stuck->line,
                 stuck->source.c_str(), why);
  }
  std::fflush(stderr);
  End(kOutOfTime);
  return false;
}

// Moves the script on as far as the editor's state allows.
void HeadlessDriver::StepScript() {
  // A `set` hook may draw, but it must not poll; if it did, the script would not move under it.
  if (stepping_) return;
  stepping_ = true;
  while (!finished_ && !pending_) {
    if (waitUntil_) {
      if (elapsed_ < *waitUntil_) break;
      // The commands after a wait see the editor settle afresh, after the wait is over.
      waitUntil_.reset();
      idlePolls_ = 0;
    }
    if (next_ == script_.size()) {
      if (idlePolls_ >= 2) End(kScriptPassed);
      break;
    }
    const ScriptCommand& command = script_[next_];
    const ScriptKind kind = KindOf(command);
    if (kind == ScriptKind::Key) {
      pending_ = Pending{};
      pending_->key = command.key;
    } else if (kind == ScriptKind::Click) {
      const auto& a = command.args;
      pending_ = Pending{};
      pending_->button = static_cast<int>(a[3]);
      pending_->presses = static_cast<int>(a[0]);
      pending_->x = static_cast<int>(a[1]);
      pending_->y = static_cast<int>(a[2]);
    } else if (kind == ScriptKind::Drag) {
      const auto& a = command.args;
      const int x1 = static_cast<int>(a[0]), y1 = static_cast<int>(a[1]);
      pending_ = Pending{};
      pending_->button = static_cast<int>(a[4]);
      pending_->presses = 1;
      pending_->x = x1;
      pending_->y = y1;
      pending_->path = LinePixels(x1, y1, static_cast<int>(a[2]), static_cast<int>(a[3]));
    } else if (kind == ScriptKind::Wait) {
      waitUntil_ = elapsed_ + command.args[0];
    } else {
      if (idlePolls_ < 2) break;
      ++next_;
      Report(command, RunScriptCommand(command, {screen_, disk_, places_, beeps_,
                                                 services_ ? services_->hooks : nullptr}));
      // A changed state shows fully only after the editor has run with it, so what follows a
      // `set` waits for the editor to settle again.
      if (kind == ScriptKind::Hook) idlePolls_ = 0;
      continue;
    }
    ++next_;
    idlePolls_ = 0;
  }
  stepping_ = false;
}

void HeadlessDriver::MoveDrag() {
  if (!pending_ || !pending_->held) return;
  if (pending_->along + 1 < pending_->path.size()) {
    pointerAt_ = pending_->path[++pending_->along];
    return;
  }
  pending_.reset();
  idlePolls_ = 0;
}

void HeadlessDriver::KeepUnaskedPress() {
  if (!pending_ || !pending_->key.empty() || pending_->held) return;
  if (++pending_->unaskedPolls < 2) return;
  const auto button = static_cast<std::size_t>(pending_->button);
  keptPresses_[button] += pending_->presses;
  lastPress_[button].x = pending_->x;
  lastPress_[button].y = pending_->y;
  pointerAt_ = pending_->path.empty() ? std::pair{pending_->x, pending_->y} : pending_->path.back();
  pending_.reset();
  idlePolls_ = 0;
}

std::string HeadlessDriver::ReadKey() {
  if (!Advance(kInputPoll)) return "";
  KeepUnaskedPress();
  Step();
  MoveDrag();
  if (!pending_) {
    ++idlePolls_;
    Step();
  } else if (pending_->key.empty()) {
    idlePolls_ = 0;  // a click is waiting, so the editor has not settled
  }
  if (pending_ && !pending_->key.empty()) {
    std::string key = std::move(pending_->key);
    pending_.reset();
    idlePolls_ = 0;
    return key;
  }
  return "";
}

bool HeadlessDriver::Reset() {
  pointer_ = -1;
  lastPress_ = {};
  keptPresses_ = {};
  return true;
}

void HeadlessDriver::ShowPointer() {
  if (pointer_ < 0) ++pointer_;
}

void HeadlessDriver::HidePointer() {
  --pointer_;
}

ButtonPress HeadlessDriver::QueryButton(int button) {
  assert(button == 0 || button == 1);
  if (button != 0 && button != 1) return {};
  if (!Advance(kInputPoll)) return {};
  Step();
  ButtonPress& last = lastPress_[static_cast<std::size_t>(button)];
  ButtonPress result{0, keptPresses_[static_cast<std::size_t>(button)], last.x, last.y};
  keptPresses_[static_cast<std::size_t>(button)] = 0;
  if (pending_ && pending_->held) {
    result.down = pending_->button == button ? 1 : 0;
    MoveDrag();
  } else if (pending_ && pending_->key.empty() && pending_->button == button) {
    result.presses += pending_->presses;
    result.x = last.x = pending_->x;
    result.y = last.y = pending_->y;
    pointerAt_ = {pending_->x, pending_->y};
    if (pending_->path.empty()) {
      pending_.reset();
    } else {
      pending_->held = true;
      result.down = 1;
    }
    idlePolls_ = 0;
  }
  return result;
}

PointerStatus HeadlessDriver::QueryPointer() {
  if (!Advance(kInputPoll)) return {};
  Step();
  MoveDrag();
  const int held = pending_ && pending_->held ? 1 << pending_->button : 0;
  return {held, pointerAt_.first, pointerAt_.second};
}

double HeadlessDriver::ClockSeconds() {
  Advance(kClockPoll);
  Step();
  // The editor's waits read the clock every millisecond and a tick lasts some 55, so the reading
  // is kept with the stretch of time it holds for.
  const long long now = start_ + elapsed_;
  if (now >= tickFrom_ && now < tickUntil_) return tickReading_;
  const long long timeOfDay = now % kDay;
  const long long ticks = timeOfDay * kTimerHz / (kTimerDivisor * kMicroseconds);
  tickReading_ = static_cast<double>(ticks) * kTimerDivisor / kTimerHz;
  if (now >= 0) {
    // Tick t begins at the first microsecond whose count reaches t, and the day ends the last.
    const auto tickStart = [](long long tick) {
      return (tick * kTimerDivisor * kMicroseconds + kTimerHz - 1) / kTimerHz;
    };
    tickFrom_ = now - timeOfDay + tickStart(ticks);
    tickUntil_ = now - timeOfDay + std::min(tickStart(ticks + 1), kDay);
  }
  return tickReading_;
}

}  // namespace sw
