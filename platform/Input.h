#pragma once

#include <string>

namespace sw {

// The scan codes of the extended keys the editor reads, as ReadKey gives them after character 0.
inline constexpr int kScanUp = 72;
inline constexpr int kScanDown = 80;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanPageUp = 73;
inline constexpr int kScanPageDown = 81;
inline constexpr int kScanCtrlPageUp = 132;
inline constexpr int kScanCtrlPageDown = 118;
inline constexpr int kScanCtrlLeft = 115;
inline constexpr int kScanCtrlRight = 116;
inline constexpr int kScanHome = 71;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanCtrlHome = 119;
inline constexpr int kScanCtrlEnd = 117;
inline constexpr int kScanInsert = 82;
inline constexpr int kScanDelete = 83;
inline constexpr int kScanShiftTab = 15;
// F1; F2 to F10 follow it.
inline constexpr int kScanF1 = 59;
inline constexpr int kScanF11 = 133;
inline constexpr int kScanF12 = 134;

// The keyboard: ReadKey never waits. It gives "" when no key is waiting, one character for an
// ordinary key (backspace 8, Enter 13, Esc 27), or character 0 and the scan code for an extended
// key, one of those named above.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual std::string ReadKey() = 0;
  // True once for each time the user asked to close the program's window since the last call.
  // A platform without a window never has such a request.
  virtual bool TakeCloseRequest() { return false; }
};

// What the mouse driver tells of one button.
struct ButtonPress {
  int down = 0;     // 1 while the button is held
  int presses = 0;  // presses since the previous query of this button
  int x = 0;        // screen pixel of the last of those presses
  int y = 0;
};

// What the mouse driver tells of the pointer at this moment.
struct PointerStatus {
  int buttons = 0;  // bit 0 while the left button is held, bit 1 the right
  int x = 0;        // screen pixel under the pointer
  int y = 0;
};

// The mouse driver's functions: reset (0), show the pointer (1), hide it (2), button press
// information (5) for button 0 (left) or 1 (right), and the buttons held and the pointer's
// position now (3), which painting by dragging follows. Each press query resets that button's
// count; a status query changes nothing. A platform that cannot follow the pointer reports no
// button held, so a drag ends where it began.
class Mouse {
 public:
  virtual ~Mouse() = default;
  virtual bool Reset() = 0;
  virtual void ShowPointer() = 0;
  virtual void HidePointer() = 0;
  virtual ButtonPress QueryButton(int button) = 0;
  virtual PointerStatus QueryPointer() { return {}; }
};

// Seconds since midnight, advancing in ticks about 18.2 times a second. An implementation may
// sleep briefly when polled faster than it can change, so waiting loops do not burn a core.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double ClockSeconds() = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Beep() = 0;
};

}  // namespace sw
