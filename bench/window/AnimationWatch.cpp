// Watches the animation playback in the real window from outside, as a user would see it, and
// prints one line per frame delay measured:
//
//   animation_watch WORK_FOLDER EDITOR [ARGUMENT...]
//
// It starts the editor in WORK_FOLDER (with HOME there too), passes the title and, with the
// keyboard and the mouse as a user would, stores 20 frames in slots 1 to 20 of page 1: frame k
// holds one dot, at pixel (k, 16). It animates those 20 frames and, for frame delays 5, 10 and 50,
// times 20 successive frames as they appear in the window, telling each frame by the column of its
// dot. Per delay it prints the asked pause, the pause the editor's clock gives (the first whole
// number of 18.2 Hz ticks beyond the asked pause), the median and the worst interval between
// successive frames (the one farthest from the clock's pause), how far the worst lies from each
// of the two, the frames dropped, and the processor share of the editor's threads while playing.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/window/WatchTools.h"
#include "platform/HostClock.h"
#include "platform/PictureLayout.h"
#include "screen/Screen.h"

namespace {

using sw::bench::Median;
using sw::bench::Now;
using sw::bench::RunNanoseconds;
using sw::bench::Sleep;

constexpr int kFrames = 20;
// Frame k's dot sits at frame pixel (k, 16): screen (302 + k, 174).
constexpr int kDotRow = 16;
constexpr int kScreenDotY = 158 + kDotRow;

struct Point {
  int x = 0;
  int y = 0;
};

class Driver {
 public:
  Driver(Display* display, Window window) : display_(display), window_(window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    picture_ = sw::FitPicture(attributes.width, attributes.height);
  }

  // The window pixel in the middle of those that show a screen pixel.
  Point ToWindow(int x, int y) const {
    const sw::Span columns = sw::OutputSpan(x, x + 1, sw::kScreenWidth, picture_.width);
    const sw::Span rows = sw::OutputSpan(y, y + 1, sw::kScreenHeight, picture_.height);
    return {picture_.x + (columns.first + columns.last - 1) / 2,
            picture_.y + (rows.first + rows.last - 1) / 2};
  }

  void Click(int screenX, int screenY) {
    const Point at = ToWindow(screenX, screenY);
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), at.x, at.y, &rootX,
                          &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
    Sleep(0.3);
  }

  void Tap(KeySym symbol, double pause = 0.3) {
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
    Sleep(pause);
  }

  // Which frame the view shows: the k of the one lit pixel among (302 + k, 174), k = 1..20; 0
  // when none or several are lit.
  int ShownFrame() {
    const Point first = ToWindow(303, kScreenDotY);
    const Point last = ToWindow(302 + kFrames, kScreenDotY);
    XImage* image = XGetImage(display_, window_, first.x, first.y,
                              static_cast<unsigned>(last.x - first.x + 1), 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    int shown = 0;
    for (int k = 1; k <= kFrames; ++k) {
      const Point at = ToWindow(302 + k, kScreenDotY);
      if ((XGetPixel(image, at.x - first.x, 0) & 0xFFFFFF) == 0) continue;
      if (shown != 0) {
        shown = 0;
        break;
      }
      shown = k;
    }
    XDestroyImage(image);
    return shown;
  }

  bool Lit(int screenX, int screenY) {
    const Point at = ToWindow(screenX, screenY);
    XImage* image = XGetImage(display_, window_, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const bool lit = (XGetPixel(image, 0, 0) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return lit;
  }

 private:
  Display* display_;
  Window window_;
  sw::PictureRect picture_;
};

int SlotX(int slot) {
  return 3 + 53 * ((slot - 1) % 12);
}
int SlotY(int slot) {
  return 204 + 37 * ((slot - 1) / 12);
}

// The pause the editor's clock gives for an asked one: a pause ends at the first clock reading
// beyond its end, and the frames start on a tick.
double ClockPause(double asked) {
  const double tick = 1.0 / sw::kTicksPerSecond;
  return (std::floor(asked / tick) + 1) * tick;
}

struct Run {
  std::vector<double> intervals;
  int dropped = 0;
  double cpuPercent = 0;
  bool complete = false;
};

// Times `count` intervals between successive frames as they appear.
Run Measure(Driver& driver, pid_t editor, int count, double limit) {
  Run run;
  int last = driver.ShownFrame();
  double lastAt = Now();
  // The first change seen starts the run, so the first interval is a whole one.
  bool started = false;
  const double start = Now();
  double firstAt = 0;
  long long ranAtFirst = 0;
  while (static_cast<int>(run.intervals.size()) < count && Now() - start < limit) {
    const int shown = driver.ShownFrame();
    const double at = Now();
    if (shown != 0 && shown != last) {
      if (started) {
        run.intervals.push_back(at - lastAt);
        const int step = (shown - last + kFrames) % kFrames;
        run.dropped += step - 1;
      } else {
        started = true;
        firstAt = at;
        ranAtFirst = RunNanoseconds(editor);
      }
      last = shown;
      lastAt = at;
    }
    Sleep(0.0005);
  }
  const long long ranAfter = RunNanoseconds(editor);
  run.cpuPercent = 100.0 * static_cast<double>(ranAfter - ranAtFirst) / 1e9 / (Now() - firstAt);
  run.complete = static_cast<int>(run.intervals.size()) == count;
  return run;
}

void StopEditor(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 30 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
    Sleep(0.1);
  if (waitpid(pid, nullptr, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: animation_watch WORK_FOLDER EDITOR [ARGUMENT...]\n");
    return 2;
  }
  const std::string work = argv[1];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "animation_watch: no display\n");
    return 1;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "animation_watch: the display has no XTEST\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(work.c_str()) != 0) _exit(126);
    setenv("HOME", work.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  const Window window = sw::bench::WaitForMap(display, "Spritewerk", 10);
  if (window == 0) {
    std::fprintf(stderr, "animation_watch: no window appeared\n");
    kill(pid, SIGKILL);
    return 1;
  }
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  Sleep(2);
  Driver driver(display, window);
  driver.Tap(XK_space, 2.5);

  // Frame k: a click on the grid cell of pixel (k, 16) sets the dot, Put stores it in slot k.
  for (int k = 1; k <= kFrames; ++k) {
    driver.Click(6 * k - 3, 8 + 6 * kDotRow - 3);
    driver.Tap(XK_p);
    driver.Click(SlotX(k) + 24, SlotY(k) + 16);
  }
  for (int k = 1; k <= kFrames; ++k) {
    if (!driver.Lit(SlotX(k) + k - 1, SlotY(k) + kDotRow - 1)) {
      std::fprintf(stderr, "animation_watch: slot %d did not get its frame\n", k);
      StopEditor(pid);
      return 1;
    }
  }
  driver.Tap(XK_f);
  driver.Tap(XK_1);
  for (int k = 1; k <= kFrames; ++k)
    driver.Click(SlotX(k) + 24, SlotY(k) + 16);
  driver.Tap(XK_Escape, 1);

  int delay = 10;
  for (const int asked : {5, 10, 50}) {
    // The keys wait in the editor's queue and are taken one a frame, so the new delay is in
    // force after as many frames as keys were pressed.
    const int steps = std::abs(asked - delay);
    const double longest = ClockPause(std::max(asked, delay) / 100.0);
    for (; delay != asked; delay += asked < delay ? -1 : 1)
      driver.Tap(asked < delay ? XK_comma : XK_period, 0.01);
    Sleep((steps + 2) * longest + 0.5);
    const double pause = ClockPause(asked / 100.0);
    const Run run = Measure(driver, pid, kFrames, 40 * pause + 5);
    if (!run.complete) {
      std::fprintf(stderr, "animation_watch: at delay %d only %zu intervals were seen\n", asked,
                   run.intervals.size());
      StopEditor(pid);
      return 1;
    }
    double worst = run.intervals.front();
    for (double interval : run.intervals) {
      if (std::fabs(interval - pause) > std::fabs(worst - pause)) worst = interval;
    }
    std::printf(
        "delay %d asked_ms %.1f clock_ms %.1f median_ms %.1f worst_ms %.1f worst_off_asked_ms "
        "%.1f worst_off_clock_ms %.1f dropped %d cpu_pct %.2f\n",
        asked, 10.0 * asked, 1000 * pause, 1000 * Median(run.intervals), 1000 * worst,
        1000 * (worst - asked / 100.0), 1000 * (worst - pause), run.dropped, run.cpuPercent);
    std::fflush(stdout);
  }
  StopEditor(pid);
  XCloseDisplay(display);
  return 0;
}
