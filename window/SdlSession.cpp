#include "window/SdlSession.h"

#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/HostClock.h"
#include "window/ScreenShot.h"
#include "window/SdlKeys.h"
#include "window/XConnection.h"

namespace sw {

namespace {

// A ReadKey that finds nothing again this soon after the previous empty read is taken to be a
// waiting loop, and may sleep until something happens.
constexpr double kBusyPollGap = 0.002;
constexpr double kLongestKeyWait = 0.008;
// How long the title names the screenshot just written.
constexpr double kShotTitleSeconds = 4;
constexpr const char* kTitle = "Spritewerk";

int ButtonIndex(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_LEFT) return 0;
  if (sdlButton == SDL_BUTTON_RIGHT) return 1;
  return -1;
}

}  // namespace

SdlSession::SdlSession(SDL_Window* window, Screen& screen, SdlSpeaker& speaker, WindowStats* stats)
    : window_(window), screen_(screen), display_(window, screen), speaker_(speaker), stats_(stats) {
  std::error_code ignored;
  shotFolder_ = std::filesystem::current_path(ignored);
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    refreshInterval_ = 1.0 / mode.refresh_rate;
  }
  xConnection_ = XConnectionOf(window);
}

std::string SdlSession::ReadKey() {
  Pump();
  const double now = SteadySeconds();
  if (keys_.Empty() && lastEmptyRead_ >= 0 && now - lastEmptyRead_ < kBusyPollGap) {
    Wait(kLongestKeyWait);
  }
  if (keys_.Empty()) {
    lastEmptyRead_ = SteadySeconds();
    return {};
  }
  lastEmptyRead_ = -1;
  return keys_.Pop();
}

bool SdlSession::TakeCloseRequest() {
  Pump();
  const bool requested = closeRequested_;
  closeRequested_ = false;
  return requested;
}

bool SdlSession::Reset() {
  pointerCounter_ = -1;
  buttons_ = {};
  Pump();
  return true;
}

void SdlSession::ShowPointer() {
  if (pointerCounter_ < 0) ++pointerCounter_;
  if (pointerCounter_ == 0) shownSincePresent_ = true;
}

void SdlSession::HidePointer() {
  --pointerCounter_;
}

ButtonPress SdlSession::QueryButton(int button) {
  Pump();
  if (button < 0 || button > 1) return {};
  Button& state = buttons_[static_cast<std::size_t>(button)];
  ButtonPress press{state.down ? 1 : 0, state.presses, state.lastPress.x, state.lastPress.y};
  state.presses = 0;
  return press;
}

PointerStatus SdlSession::QueryPointer() {
  Pump();
  // A loop that follows the pointer asks again at once; it is woken by the next event instead.
  if (lastPointerQuery_ >= 0 && SteadySeconds() - lastPointerQuery_ < kBusyPollGap) {
    Wait(kLongestKeyWait);
  }
  lastPointerQuery_ = SteadySeconds();
  return {(buttons_[0].down ? 1 : 0) | (buttons_[1].down ? 2 : 0), pointer_.x, pointer_.y};
}

double SdlSession::ClockSeconds() {
  Pump();
  double now = LocalSecondsSinceMidnight();
  long long tick = TickAt(now);
  if (pacer_.ShouldRest(tick)) {
    // Nothing a caller waits for can change before the next tick, unless an event comes.
    Wait(TickStart(tick + 1) - now);
    now = LocalSecondsSinceMidnight();
    tick = TickAt(now);
  }
  pacer_.Answered(tick);
  return TickStart(tick);
}

void SdlSession::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    Handle(event);
  const double now = SteadySeconds();
  speaker_.Idle(now);
  if (titleUntil_ >= 0 && now >= titleUntil_) {
    SDL_SetWindowTitle(window_, kTitle);
    titleUntil_ = -1;
  }
  PresentIfDue(now);
}

void SdlSession::Wait(double seconds) {
  if (display_.Stale(NextFrame())) {
    seconds = std::min(seconds, lastPresent_ + refreshInterval_ - SteadySeconds());
  }
  const int milliseconds = std::clamp(static_cast<int>(std::ceil(seconds * 1000)), 1, 60);
  if (xConnection_ < 0) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, milliseconds)) Handle(event);
  } else {
    // Pumping reads everything the connection holds, so whatever the server sends next wakes the
    // poll.
    SDL_PumpEvents();
    if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
      pollfd connection{xConnection_, POLLIN, 0};
      poll(&connection, 1, milliseconds);
    }
  }
  Pump();
}

PointerView SdlSession::NextFrame() const {
  // A pointer shown at any moment since the last frame appears in the next one, so it does not
  // flicker while the editor hides it to draw.
  return {shownSincePresent_ || pointerCounter_ == 0, pointer_};
}

void SdlSession::PresentIfDue(double now) {
  const PointerView frame = NextFrame();
  if (now - lastPresent_ < refreshInterval_ || !display_.Stale(frame)) return;
  display_.Present(frame);
  if (stats_ != nullptr) stats_->presentedFrames = display_.PresentedFrames();
  lastPresent_ = now;
  shownSincePresent_ = pointerCounter_ == 0;
}

void SdlSession::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Closing the window has already become a request that the editor answers with its exit
      // question, for the frames it holds are on the screen only; a quit without a closed window
      // (the system asking the program to end) ends it at once.
      if (windowClosed_) break;
      SDL_Quit();
      std::exit(0);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        windowClosed_ = true;
        closeRequested_ = true;
      }
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        display_.Invalidate();
      }
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      // While the help is shown the keys are its own.
      if (display_.HelpShown()) break;
      // The text of a held key comes after its repeated key-down event.
      for (char c : DosTextFor(event.text.text))
        Queue(std::string(1, c), textRepeats_);
      textRepeats_ = false;
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MovePointer(event.button.x, event.button.y);
      const int index = ButtonIndex(event.button.button);
      if (index < 0) break;
      Button& button = buttons_[static_cast<std::size_t>(index)];
      // A click while the help is shown closes it and goes no further.
      if (event.type == SDL_MOUSEBUTTONDOWN && display_.HelpShown()) {
        display_.ShowHelp(false);
        break;
      }
      button.down = event.type == SDL_MOUSEBUTTONDOWN;
      if (button.down) {
        ++button.presses;
        button.lastPress = pointer_;
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      HandleWheel(event.wheel);
      break;
    default:
      break;
  }
}

void SdlSession::HandleWheel(const SDL_MouseWheelEvent& wheel) {
  if (display_.HelpShown()) return;
  float travel = wheel.preciseY;
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) travel = -travel;
  for (const std::string& key : wheel_.Turn(travel))
    Queue(key, false);
}

bool SdlSession::HelpTakesKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_F1) {
    if (key.repeat == 0) display_.ShowHelp(!display_.HelpShown());
    return true;
  }
  if (!display_.HelpShown()) return false;
  if (code == SDLK_ESCAPE) display_.ShowHelp(false);
  return true;
}

void SdlSession::TakeScreenShot(bool wholeScreen) {
  int width = kScreenWidth;
  int height = kScreenHeight;
  Result<std::filesystem::path, std::string> shot = std::string();
  if (wholeScreen) {
    shot = SaveScreenShot(screen_, shotFolder_);
  } else {
    const PictureRect picture = display_.Picture();
    width = picture.width;
    height = picture.height;
    shot = SaveScreenShot(ShownScreen(screen_, width, height), shotFolder_);
  }
  if (!shot) std::fprintf(stderr, "spritewerk: no screenshot: %s\n", shot.Why().c_str());
  SDL_SetWindowTitle(window_, ScreenShotTitle(shot, width, height).c_str());
  titleUntil_ = SteadySeconds() + kShotTitleSeconds;
}

void SdlSession::HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0) {
    if (key.repeat == 0) {
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      display_.Invalidate();
    }
    return;
  }
  // F12 is the window's own key, which no command of the editor uses; so is F1, the help.
  if (code == SDLK_F12) {
    if (key.repeat == 0) TakeScreenShot((key.keysym.mod & KMOD_SHIFT) != 0);
    return;
  }
  if (HelpTakesKey(key)) return;
  const bool repeated = key.repeat != 0;
  textRepeats_ = repeated;
  const std::string dos = DosKeyFor(code, key.keysym.mod);
  if (!dos.empty()) Queue(dos, repeated);
}

void SdlSession::Queue(const std::string& key, bool repeated) {
  if (keys_.Push(key, repeated) == KeyQueue::Pushed::Full) speaker_.Beep();
}

void SdlSession::MovePointer(int windowX, int windowY) {
  pointer_ = display_.ScreenPixelAt(windowX, windowY);
  // Over the picture the editor's own pointer stands for the mouse; over the bars the system's.
  const bool over = display_.OverPicture(windowX, windowY);
  if (over == systemCursorShown_) {
    SDL_ShowCursor(over ? SDL_DISABLE : SDL_ENABLE);
    systemCursorShown_ = !over;
  }
}

}  // namespace sw
