#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/PictureLayout.h"
#include "screen/Screen.h"

namespace sw {

// What the pointer looks like in one presented frame.
struct PointerView {
  bool visible = false;
  ScreenPoint at;
  bool operator==(const PointerView&) const = default;
};

// Shows the screen in the window through the window's own framebuffer (no GPU path): each
// presentation converts only the rectangles the screen reports drawn since the previous one (and
// where the pointer was and is), scales them with nearest sampling and sends just those. Nothing
// compares or copies the whole screen. The pointer is drawn into the window only, never into
// screen memory.
class SdlDisplay {
 public:
  SdlDisplay(SDL_Window* window, Screen& screen);
  ~SdlDisplay();
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // True when the screen, the palette or the pointer differ from what the window shows.
  bool Stale(const PointerView& pointer) const;
  void Present(const PointerView& pointer);
  // After a resize or an expose: the next presentation redraws the whole window.
  void Invalidate() { invalid_ = true; }

  // Shows or takes away the help box over the picture (platform/HelpOverlay.h); the pointer stays
  // drawn over it.
  void ShowHelp(bool shown);
  bool HelpShown() const { return !help_.empty(); }

  // Where the picture lies in the window's pixels, as the next presentation draws it.
  PictureRect Picture() const;

  // The screen pixel under a window coordinate (as mouse events give them), and whether that
  // coordinate lies on the picture rather than on a bar.
  ScreenPoint ScreenPixelAt(int windowX, int windowY) const;
  bool OverPicture(int windowX, int windowY) const;

  long PresentedFrames() const { return presentedFrames_; }

 private:
  void Relayout(SDL_Surface* surface);
  void Draw(SDL_Surface* target, const ScreenRect& area, const PointerView& pointer);
  // Places a window coordinate in the framebuffer and gives the picture's place there.
  PictureRect ToOutput(int windowX, int windowY, int& outputX, int& outputY) const;

  SDL_Window* window_;
  Screen& screen_;
  bool invalid_ = true;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  PictureRect picture_;
  std::vector<int> sourceColumn_;  // per output column of the picture
  std::vector<int> sourceRow_;     // per output row of the picture
  SDL_Surface* shadow_ = nullptr;  // used only when the window's pixels are not 32-bit

  std::vector<uint32_t> help_;  // the help box over the screen, empty while it is not shown
  std::array<int, 16> shownPalette_{};
  PointerView shownPointer_;
  long presentedFrames_ = 0;
};

}  // namespace sw
