#include "window/SdlSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/HostClock.h"
#include "window/ScreenShot.h"
#include "window/SdlKeys.h"

namespace sw {

namespace {

// Keys pressed while the editor is busy wait here. Only fresh presses fill it, since a held key's
// repeats are taken only into an empty queue, so it is long enough that typing never overflows it:
// at fifteen keys a second it holds some seventeen seconds of typing.
constexpr std::size_t kKeyQueueLength = 256;
// A ReadKey that finds nothing again this soon after the previous empty read is taken to be a
// waiting loop, and may sleep until something happens.
constexpr double kBusyPollGap = 0.002;
constexpr double kLongestKeyWait = 0.008;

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
}

std::string SdlSession::ReadKey() {
  Pump();
  const double now = SteadySeconds();
  if (keys_.empty() && lastEmptyRead_ >= 0 && now - lastEmptyRead_ < kBusyPollGap) {
    Wait(kLongestKeyWait);
  }
  if (keys_.empty()) {
    lastEmptyRead_ = SteadySeconds();
    return {};
  }
  lastEmptyRead_ = -1;
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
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
  PresentIfDue(now);
}

void SdlSession::Wait(double seconds) {
  if (display_.Stale(NextFrame())) {
    seconds = std::min(seconds, lastPresent_ + refreshInterval_ - SteadySeconds());
  }
  const int milliseconds = std::clamp(static_cast<int>(std::ceil(seconds * 1000)), 1, 60);
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, milliseconds)) Handle(event);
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
      button.down = event.type == SDL_MOUSEBUTTONDOWN;
      if (button.down) {
        ++button.presses;
        button.lastPress = pointer_;
      }
      break;
    }
    default:
      break;
  }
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
  // F12 is the window's own key, which no command of the editor uses.
  if (code == SDLK_F12) {
    if (key.repeat != 0) return;
    const auto shot = SaveScreenShot(screen_, shotFolder_);
    if (!shot) std::fprintf(stderr, "spritewerk: no screenshot: %s\n", shot.Why().c_str());
    return;
  }
  const bool repeated = key.repeat != 0;
  textRepeats_ = repeated;
  const std::string dos = DosKeyFor(code, key.keysym.mod);
  if (!dos.empty()) Queue(dos, repeated);
}

void SdlSession::Queue(const std::string& key, bool repeated) {
  // A held key repeats faster than a busy editor takes keys; queued only into an empty queue, its
  // repeats never pile up, so it stops as soon as it is let go.
  if (repeated && !keys_.empty()) return;
  if (keys_.size() < kKeyQueueLength) keys_.push_back(key);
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
