#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/HostClock.h"
#include "platform/Input.h"
#include "platform/KeyQueue.h"
#include "platform/WheelKeys.h"
#include "screen/Screen.h"
#include "web/PageBridge.h"

namespace sw {

// The page's side of the editor's polling. The browser delivers its events, and shows what was
// drawn, only while the editor lets it run; so every keyboard, mouse and clock poll takes the
// events the page has queued, presents the screen when it changed and a display refresh has
// passed, and lets the browser run when it has not done so for a while. Polls that come again
// before anything could have changed rest in the browser instead of spinning, as in the window,
// so an idle editor costs next to nothing.
class PageSession final : public Keyboard, public Mouse, public Clock {
 public:
  explicit PageSession(Screen& screen);

  std::string ReadKey() override;
  bool Reset() override;
  void ShowPointer() override;
  void HidePointer() override;
  ButtonPress QueryButton(int button) override;
  PointerStatus QueryPointer() override;
  double ClockSeconds() override;

  // Shows what the editor drew last, once it has ended and polls no more.
  void PresentLast();

 private:
  struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
  };
  struct Button {
    bool down = false;
    int presses = 0;
    Point lastPress;
  };

  void Pump();
  void Handle(const PageEvent& event);
  void Queue(const std::string& key, bool repeated);
  // F1's help box over the picture (platform/HelpOverlay.h).
  void ShowHelp(bool shown);
  // True when the help, shown, takes the key.
  bool HelpTakesKey(const PageEvent& event);
  // Rests in the browser for about `seconds`, or until input comes, then takes what came.
  void Rest(double seconds);
  void RestUntilTick();
  bool PaletteChanged() const;
  bool PointerStale() const;
  // The canvas or the pointer differ from the screen.
  bool Stale() const;
  void PresentIfDue(double now);
  // The picture at the size the page shows it, or with `wholeScreen` the 640 x 350 screen itself,
  // offered as SWSHOT01.PNG to SWSHOT99.PNG.
  void SaveScreenShot(bool wholeScreen);

  Screen& screen_;
  std::vector<uint8_t> picture_;
  std::array<int, 16> shownPalette_{};
  bool shownOnce_ = false;
  double lastPresent_ = -1;
  double lastYield_ = -1;

  KeyQueue keys_;  // keys pressed while the editor is busy wait here, as in the window
  double lastEmptyRead_ = -1;
  double lastPointerQuery_ = -1;
  std::array<Button, 2> buttons_;
  Point pointer_{kScreenWidth / 2, kScreenHeight / 2};
  int pointerCounter_ = -1;  // the driver's counter: shown at 0
  bool shownSincePresent_ = false;
  bool pointerShown_ = false;
  Point pointerShownAt_;
  int screenShots_ = 0;
  bool helpShown_ = false;
  WheelKeys wheel_;

  TickPacer pacer_;
};

}  // namespace sw
