// Watches one run of the editor in the real window from outside, as a user would see it, and
// prints what it measured on one line:
//
//   window_watch WORK_FOLDER SECONDS EDITOR [ARGUMENT...]
//
// It starts the editor in WORK_FOLDER (with HOME there too, so nothing is written elsewhere) and
// times, from just before the start, when the window maps and when it first shows anything but
// black (the title). It then presses Space and, on the main screen, measures for SECONDS in
// three parts: the pass time, from the blinking of the cursor cell (one white phase a pass); the
// key-to-screen latency, from pressing Right or Left until the cursor's new cell turns white;
// and, while nobody touches it, the processor time per second of every thread of the editor and,
// where the kernel lets a process count them, the instructions its threads execute per second.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <linux/perf_event.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/window/WatchTools.h"

namespace {

using sw::bench::Median;
using sw::bench::Now;
using sw::bench::RunNanoseconds;
using sw::bench::Sleep;

// Counters of user-space instructions, one per thread the process has now.
std::vector<int> OpenInstructionCounters(pid_t pid) {
  std::vector<int> counters;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (folder == nullptr) return counters;
  while (dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    const long fd = syscall(SYS_perf_event_open, &attr, std::atoi(entry->d_name), -1, -1, 0);
    if (fd >= 0) counters.push_back(static_cast<int>(fd));
  }
  closedir(folder);
  return counters;
}

long long ReadCounters(const std::vector<int>& counters) {
  long long total = 0;
  for (int fd : counters) {
    long long value = 0;
    if (read(fd, &value, sizeof value) == sizeof value) total += value;
  }
  return total;
}

class Watch {
 public:
  explicit Watch(Display* display) : display_(display) {}

  Window WaitForMap(const char* name, double limit) {
    return sw::bench::WaitForMap(display_, name, limit);
  }

  bool AnyLit(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0) return false;
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool lit = false;
    for (int y = 0; y < image->height && !lit; y += 2) {
      for (int x = 0; x < image->width && !lit; x += 2)
        lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    }
    XDestroyImage(image);
    return lit;
  }

  bool White(Window window, int x, int y) {
    XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const bool white = (XGetPixel(image, 0, 0) & 0xFFFFFF) == 0xFFFFFF;
    XDestroyImage(image);
    return white;
  }

  void Tap(KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
  }

 private:
  Display* display_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_watch WORK_FOLDER SECONDS EDITOR [ARGUMENT...]\n");
    return 2;
  }
  const std::string work = argv[1];
  const double seconds = std::atof(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_watch: no display\n");
    return 1;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "window_watch: the display has no XTEST\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  Watch watch(display);

  const double started = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(work.c_str()) != 0) _exit(126);
    setenv("HOME", work.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(argv[3], argv + 3);
    _exit(127);
  }
  const Window window = watch.WaitForMap("Spritewerk", 10);
  const double mapped = Now();
  if (window == 0) {
    std::fprintf(stderr, "window_watch: no window appeared\n");
    kill(pid, SIGKILL);
    return 1;
  }
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  while (!watch.AnyLit(window) && Now() - mapped < 10) {
  }
  const double firstFrame = Now();

  // On the main screen the cursor sits on cell (1, 1): screen pixels 1-6 across and 9-14 down,
  // which a 640 x 480 window shows at x 1-6 and y 13-19. One cell to the right is x 7-12.
  watch.Tap(XK_space);
  Sleep(2.5);
  constexpr int kCellY = 16;
  constexpr int kHomeX = 3;
  constexpr int kRightX = 9;

  // The pass time: the cell turns white once a pass.
  const double passSpan = seconds * 0.25;
  std::vector<double> whiteStarts;
  bool wasWhite = true;
  for (const double end = Now() + passSpan; Now() < end;) {
    const bool white = watch.White(window, kHomeX, kCellY);
    if (white && !wasWhite) whiteStarts.push_back(Now());
    wasWhite = white;
    Sleep(0.0005);
  }
  double passTime = -1;
  if (whiteStarts.size() >= 2) {
    passTime =
        (whiteStarts.back() - whiteStarts.front()) / static_cast<double>(whiteStarts.size() - 1);
  }

  // The key latency, at gaps that fall on every phase of the pass.
  const double keySpan = seconds * 0.25;
  std::vector<double> latencies;
  bool right = true;
  unsigned gap = 12345;
  for (const double end = Now() + keySpan; Now() < end;) {
    const int target = right ? kRightX : kHomeX;
    const double sent = Now();
    watch.Tap(right ? XK_Right : XK_Left);
    while (!watch.White(window, target, kCellY) && Now() - sent < 2) {
      Sleep(0.0002);
    }
    latencies.push_back(Now() - sent);
    right = !right;
    gap = gap * 1103515245u + 12345u;
    Sleep(0.05 + (gap >> 16) % 200 / 1000.0);
  }
  // The cursor ends where it started, so the idle part sees the same screen every round.
  if (!right) {
    watch.Tap(XK_Left);
    Sleep(0.5);
  }

  // Idle: nobody touches the editor and the watch does not read the window.
  const double idleSpan = seconds - passSpan - keySpan;
  std::vector<int> counters = OpenInstructionCounters(pid);
  for (int fd : counters) {
    ioctl(fd, PERF_EVENT_IOC_RESET, 0);
    ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
  }
  const long long ranBefore = RunNanoseconds(pid);
  const double idleStart = Now();
  Sleep(idleSpan);
  const long long ranAfter = RunNanoseconds(pid);
  const double idleTime = Now() - idleStart;
  const long long instructions = ReadCounters(counters);
  for (int fd : counters)
    close(fd);

  kill(pid, SIGTERM);
  for (int i = 0; i < 30 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
    Sleep(0.1);
  if (waitpid(pid, nullptr, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }

  double longest = 0;
  for (double latency : latencies)
    longest = std::max(longest, latency);
  std::printf(
      "map_ms %.1f frame_ms %.1f pass_ms %.1f key_median_ms %.1f key_max_ms %.1f keys %zu "
      "cpu_pct %.3f",
      1000 * (mapped - started), 1000 * (firstFrame - started), 1000 * passTime,
      1000 * Median(latencies), 1000 * longest, latencies.size(),
      100.0 * static_cast<double>(ranAfter - ranBefore) / 1e9 / idleTime);
  if (!counters.empty()) {
    std::printf(" instructions_per_s %.0f", static_cast<double>(instructions) / idleTime);
  }
  std::printf("\n");
  XCloseDisplay(display);
  return 0;
}
