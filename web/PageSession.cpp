#include "web/PageSession.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/HelpOverlay.h"
#include "platform/PictureLayout.h"
#include "png/Png.h"
#include "screen/ScreenAsSeen.h"
#include "screen/ScreenRects.h"
#include "web/PageKeys.h"

namespace sw {

namespace {

// A ReadKey that finds nothing again this soon after the previous empty read is taken to be a
// waiting loop, and rests until the clock ticks: nothing it waits for can change before then but
// input, and input ends the rest at once.
constexpr double kBusyPollGap = 0.002;
// The browser shows nothing and delivers no event while the editor runs, so a loop that polls
// only the mouse, or works for long, still lets it run this often.
constexpr double kLongestRun = 0.010;
constexpr double kRefreshInterval = 1.0 / 60;

}  // namespace

PageSession::PageSession(Screen& screen)
    : screen_(screen), picture_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4, 255) {}

std::string PageSession::ReadKey() {
  Pump();
  const double now = PageSteadySeconds();
  if (keys_.Empty() && lastEmptyRead_ >= 0 && now - lastEmptyRead_ < kBusyPollGap) {
    RestUntilTick();
  }
  if (keys_.Empty()) {
    lastEmptyRead_ = PageSteadySeconds();
    return {};
  }
  lastEmptyRead_ = -1;
  std::string key = keys_.Pop();
  TookKey();
  return key;
}

bool PageSession::Reset() {
  pointerCounter_ = -1;
  buttons_ = {};
  Pump();
  return true;
}

void PageSession::ShowPointer() {
  if (pointerCounter_ < 0) ++pointerCounter_;
  if (pointerCounter_ == 0) shownSincePresent_ = true;
}

void PageSession::HidePointer() {
  --pointerCounter_;
}

ButtonPress PageSession::QueryButton(int button) {
  Pump();
  if (button < 0 || button > 1) return {};
  Button& state = buttons_[static_cast<std::size_t>(button)];
  ButtonPress press{state.down ? 1 : 0, state.presses, state.lastPress.x, state.lastPress.y};
  state.presses = 0;
  if (press.presses > 0) TookPresses();
  return press;
}

PointerStatus PageSession::QueryPointer() {
  Pump();
  if (lastPointerQuery_ >= 0 && PageSteadySeconds() - lastPointerQuery_ < kBusyPollGap) {
    RestUntilTick();
  }
  lastPointerQuery_ = PageSteadySeconds();
  return {(buttons_[0].down ? 1 : 0) | (buttons_[1].down ? 2 : 0), pointer_.x, pointer_.y};
}

double PageSession::ClockSeconds() {
  Pump();
  double now = PageLocalSecondsSinceMidnight();
  long long tick = TickAt(now);
  if (pacer_.ShouldRest(tick)) {
    Rest(TickStart(tick + 1) - now);
    now = PageLocalSecondsSinceMidnight();
    tick = TickAt(now);
  }
  pacer_.Answered(tick);
  return TickStart(tick);
}

void PageSession::Pump() {
  const double now = PageSteadySeconds();
  if (lastYield_ < 0 || now - lastYield_ >= kLongestRun) {
    PresentIfDue(now);
    YieldToPage(0);
    lastYield_ = PageSteadySeconds();
  }
  while (PageEventsWaiting()) {
    const PageEvent event = NextPageEvent();
    if (event.kind == PageEvent::None) break;
    Handle(event);
  }
  PresentIfDue(PageSteadySeconds());
}

void PageSession::RestUntilTick() {
  const double now = PageLocalSecondsSinceMidnight();
  Rest(TickStart(TickAt(now) + 1) - now);
}

void PageSession::Rest(double seconds) {
  // A presentation that is due is made before the rest, and one that will be due ends it, so the
  // picture is never older than one refresh while the editor waits.
  const double now = PageSteadySeconds();
  PresentIfDue(now);
  if (Stale()) seconds = std::min(seconds, lastPresent_ + kRefreshInterval - now);
  const int milliseconds = std::clamp(static_cast<int>(std::ceil(seconds * 1000)), 1, 60);
  YieldToPage(milliseconds);
  lastYield_ = PageSteadySeconds();
  Pump();
}

void PageSession::PresentLast() {
  lastPresent_ = -1;
  PresentIfDue(PageSteadySeconds());
}

bool PageSession::PaletteChanged() const {
  for (int attribute = 0; attribute < 16; ++attribute) {
    if (screen_.PaletteEntry(attribute) != shownPalette_[static_cast<std::size_t>(attribute)]) {
      return true;
    }
  }
  return !shownOnce_;
}

bool PageSession::PointerStale() const {
  const bool visible = shownSincePresent_ || pointerCounter_ == 0;
  return visible != pointerShown_ || (visible && !(pointer_ == pointerShownAt_));
}

bool PageSession::Stale() const {
  return PaletteChanged() || !screen_.Drawn().Empty() || PointerStale();
}

void PageSession::PresentIfDue(double now) {
  if (now - lastPresent_ < kRefreshInterval || !Stale()) return;
  // After a palette change every pixel may show another colour; otherwise only what was drawn.
  std::vector<ScreenRect> areas;
  if (PaletteChanged()) {
    areas.push_back({0, 0, kScreenWidth, kScreenHeight});
  } else {
    areas.assign(screen_.Drawn().begin(), screen_.Drawn().end());
  }
  if (!areas.empty()) {
    std::array<uint32_t, 16> colours{};
    for (int attribute = 0; attribute < 16; ++attribute) {
      colours[static_cast<std::size_t>(attribute)] =
          Screen::EgaRgb(screen_.PaletteEntry(attribute));
    }
    const auto& pixels = screen_.Pixels();
    for (const ScreenRect& area : areas) {
      const ScreenRect clipped = Intersect(area, {0, 0, kScreenWidth, kScreenHeight});
      if (clipped.Empty()) continue;
      for (int y = clipped.y; y < clipped.y + clipped.height; ++y) {
        for (int x = clipped.x; x < clipped.x + clipped.width; ++x) {
          const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth + x;
          const uint32_t rgb = colours[pixels[at] & 15];
          picture_[4 * at] = static_cast<uint8_t>(rgb >> 16);
          picture_[4 * at + 1] = static_cast<uint8_t>(rgb >> 8);
          picture_[4 * at + 2] = static_cast<uint8_t>(rgb);
        }
      }
      ShowPicture(picture_, clipped.x, clipped.y, clipped.width, clipped.height);
    }
    screen_.ForgetDrawn();
    for (int attribute = 0; attribute < 16; ++attribute) {
      shownPalette_[static_cast<std::size_t>(attribute)] = screen_.PaletteEntry(attribute);
    }
    shownOnce_ = true;
  }
  if (PointerStale()) {
    const bool visible = shownSincePresent_ || pointerCounter_ == 0;
    ShowPagePointer(visible, pointer_.x, pointer_.y);
    pointerShown_ = visible;
    pointerShownAt_ = pointer_;
  }
  lastPresent_ = now;
  // A pointer shown at any moment since the last frame appears in the next one, so it does not
  // flicker while the editor hides it to draw.
  shownSincePresent_ = pointerCounter_ == 0;
}

void PageSession::Handle(const PageEvent& event) {
  switch (event.kind) {
    case PageEvent::Key: {
      // F12 is the page's own key, which no command of the editor uses: the screen shot, as in the
      // window; so is F1, the help.
      if (event.key == "F12") {
        if (!event.repeat) SaveScreenShot(event.shift);
        return;
      }
      if (HelpTakesKey(event)) return;
      const std::string dos = DosKeyForPage(event.key, event.ctrl, event.shift, event.alt);
      if (!dos.empty()) Queue(dos, event.repeat);
      break;
    }
    case PageEvent::Move:
      pointer_ = {event.x, event.y};
      break;
    case PageEvent::ButtonDown:
    case PageEvent::ButtonUp: {
      pointer_ = {event.x, event.y};
      if (event.button < 0 || event.button > 1) break;
      Button& button = buttons_[static_cast<std::size_t>(event.button)];
      // A click while the help is shown closes it and goes no further.
      if (event.kind == PageEvent::ButtonDown && helpShown_) {
        ShowHelp(false);
        break;
      }
      button.down = event.kind == PageEvent::ButtonDown;
      if (button.down) {
        ++button.presses;
        button.lastPress = pointer_;
      }
      break;
    }
    case PageEvent::Wheel:
      if (helpShown_) break;
      for (const std::string& key : wheel_.Turn(event.notches))
        Queue(key, false);
      break;
    case PageEvent::None:
      break;
  }
}

bool PageSession::HelpTakesKey(const PageEvent& event) {
  if (event.key == "F1") {
    if (!event.repeat) ShowHelp(!helpShown_);
    return true;
  }
  if (!helpShown_) return false;
  if (event.key == "Escape") ShowHelp(false);
  return true;
}

void PageSession::ShowHelp(bool shown) {
  if (shown == helpShown_) return;
  helpShown_ = shown;
  std::vector<uint8_t> layer;
  if (shown) {
    const std::vector<uint32_t> help = DrawHelpLayer(PageOwnKeys());
    layer.resize(help.size() * 4);
    for (std::size_t at = 0; at < help.size(); ++at) {
      layer[4 * at] = static_cast<uint8_t>(help[at] >> 16);
      layer[4 * at + 1] = static_cast<uint8_t>(help[at] >> 8);
      layer[4 * at + 2] = static_cast<uint8_t>(help[at]);
      layer[4 * at + 3] = static_cast<uint8_t>(help[at] >> 24);
    }
  }
  ShowPageLayer(layer);
}

void PageSession::Queue(const std::string& key, bool repeated) {
  if (keys_.Push(key, repeated) == KeyQueue::Pushed::Full) PlayBeep();
}

void PageSession::SaveScreenShot(bool wholeScreen) {
  const PageSize shown = ShownPictureSize();
  const bool stretched = !wholeScreen && shown.width > 0 && shown.height > 0;
  const RgbImage picture = stretched ? RgbImage{shown.width, shown.height,
                                                ShownPixels(screen_, shown.width, shown.height)}
                                     : RgbImage{kScreenWidth, kScreenHeight, ScreenAsSeen(screen_)};
  auto png = EncodePng(picture);
  if (!png) {
    std::fprintf(stderr, "spritewerk: no screenshot: %s\n", png.Why().c_str());
    return;
  }
  char name[16];
  screenShots_ = screenShots_ % 99 + 1;
  std::snprintf(name, sizeof name, "SWSHOT%02d.PNG", screenShots_);
  OfferDownload(name, *png);
}

}  // namespace sw
