#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/HostClock.h"
#include "platform/Input.h"
#include "platform/KeyQueue.h"
#include "platform/WheelKeys.h"
#include "screen/Screen.h"
#include "window/SdlDisplay.h"
#include "window/SdlSpeaker.h"
#include "window/SdlWindow.h"

namespace sw {

// The window's side of the editor's polling: every keyboard, mouse and clock poll first handles
// the window's pending events and presents the screen when it changed and a display refresh has
// passed. Polls that come again before anything could have changed wait for the next event
// instead of spinning, so an idle editor costs next to nothing.
class SdlSession final : public Keyboard, public Mouse, public Clock {
 public:
  SdlSession(SDL_Window* window, Screen& screen, SdlSpeaker& speaker, WindowStats* stats);

  std::string ReadKey() override;
  bool TakeCloseRequest() override;

  bool Reset() override;
  void ShowPointer() override;
  void HidePointer() override;
  ButtonPress QueryButton(int button) override;
  PointerStatus QueryPointer() override;

  double ClockSeconds() override;

 private:
  void Pump();
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  // F12 and Shift+F12: the shot, and its name in the title for a while.
  void TakeScreenShot(bool wholeScreen);
  // The help box's own keys and clicks: true when the event was the box's and the editor must
  // not see it.
  bool HelpTakesKey(const SDL_KeyboardEvent& key);
  void HandleWheel(const SDL_MouseWheelEvent& wheel);
  void Queue(const std::string& key, bool repeated);
  void MovePointer(int windowX, int windowY);
  void PresentIfDue(double now);
  // Sleeps until an event comes or `seconds` pass, waking early for a presentation that is due.
  // Under X it waits on the window's connection itself: SDL's own timed wait, whenever an event
  // arrives during it, posts a wake-up message to the window through a second connection of its
  // own, and nothing orders that message before the window's destruction on the first. When the
  // server takes them the other way round, the message fails (BadWindow) and Xlib ends the program
  // with status 1 as SDL closes that connection.
  void Wait(double seconds);
  PointerView NextFrame() const;

  SDL_Window* window_;
  int xConnection_ = -1;  // the X server connection's descriptor, when the window is an X one
  const Screen& screen_;
  SdlDisplay display_;
  SdlSpeaker& speaker_;
  WindowStats* stats_;
  double refreshInterval_ = 1.0 / 60;
  double lastPresent_ = -1;

  KeyQueue keys_;  // keys pressed while the editor is busy wait here
  double lastEmptyRead_ = -1;
  bool textRepeats_ = false;  // the last key-down was a repeat, so its text is one too
  double lastPointerQuery_ = -1;

  struct Button {
    bool down = false;
    int presses = 0;
    ScreenPoint lastPress;
  };
  std::array<Button, 2> buttons_;
  ScreenPoint pointer_{kScreenWidth / 2, kScreenHeight / 2};
  int pointerCounter_ = -1;  // the driver's counter: shown at 0
  bool shownSincePresent_ = false;
  bool systemCursorShown_ = true;

  // F12 writes the screen to a numbered PNG here, the folder the editor started in.
  std::filesystem::path shotFolder_;
  double titleUntil_ = -1;  // when the title that names a shot gives way to the plain one

  WheelKeys wheel_;

  TickPacer pacer_;
  bool windowClosed_ = false;    // the window's close button was used at least once
  bool closeRequested_ = false;  // and the editor has not taken that request yet
};

}  // namespace sw
