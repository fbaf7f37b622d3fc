// Watches one run of a program in the real window from outside, as a user would see it, and
// prints what it measured on one line:
//
//   window_watch [--title NAME] [--startup-only | --idle-only] WORK_FOLDER SECONDS PROGRAM [ARG...]
//
// It starts the program in WORK_FOLDER (with HOME there too, so nothing is written elsewhere) and
// times, from just before the start, when its window (titled NAME, by default "Spritewerk") maps
// and when it first shows anything but black. With --startup-only it stops there. With
// --idle-only it leaves the program alone for SECONDS after a short settling time and measures
// only the idle cost (for another program, whose screens it does not know). Otherwise it presses
// Space and, on the editor's main screen, measures for SECONDS in three parts: the pass time, from
// the blinking of the cursor cell (one white phase a pass); the key-to-screen latency, from
// pressing Right or Left until the cursor's new cell turns white; and, while nobody touches it,
// the processor time per second of every thread of the program and, where the kernel lets a
// process count them, the instructions its threads execute per second.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <linux/perf_event.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/ipc.h>
#include <sys/shm.h>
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

// A window may go before the watch has read its name (a program's short-lived helper windows);
// such errors only mean the window is no longer there.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

class Watch {
 public:
  explicit Watch(Display* display) : display_(display) {}

  Window WaitForMap(const char* name, double limit) {
    const double end = Now() + limit;
    while (Now() < end) {
      const Window window = NextMap(name);
      if (window != 0) return window;
      Sleep(0.0002);
    }
    return 0;
  }

  // The window of that name that mapped since the last look, or 0; does not wait.
  Window NextMap(const char* name) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != MapNotify) continue;
      char* title = nullptr;
      if (XFetchName(display_, event.xmap.window, &title) != 0 && title != nullptr) {
        const bool match = std::strcmp(title, name) == 0;
        XFree(title);
        if (match) return event.xmap.window;
      }
    }
    return 0;
  }

  // Whether any pixel of the window is lit. Polled while the program starts, so it reads the
  // window through shared memory where the server allows it: a whole-window read through the
  // socket would take the server longer than the program's own first presentation, and hold that
  // presentation up.
  bool AnyLit(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0) return false;
    const auto width = static_cast<unsigned>(attributes.width);
    const auto height = static_cast<unsigned>(attributes.height);
    XImage* image = nullptr;
    if (SharedImage(attributes) && XShmGetImage(display_, window, shared_, 0, 0, AllPlanes)) {
      image = shared_;
    }
    XImage* copied = nullptr;
    if (image == nullptr) {
      copied = XGetImage(display_, window, 0, 0, width, height, AllPlanes, ZPixmap);
      image = copied;
    }
    if (image == nullptr) return false;
    bool lit = false;
    for (unsigned y = 0; y < height && !lit; y += 2) {
      for (unsigned x = 0; x < width && !lit; x += 2)
        lit = (XGetPixel(image, static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF) != 0;
    }
    if (copied != nullptr) XDestroyImage(copied);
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
  // A shared image the size of the window, made once; false where the server has no shared
  // memory or the window's size changed. Its segment is marked for removal at once, so it goes
  // with the watch's process.
  bool SharedImage(const XWindowAttributes& attributes) {
    if (shared_ != nullptr) {
      return shared_->width == attributes.width && shared_->height == attributes.height;
    }
    if (triedShared_ || !XShmQueryExtension(display_)) return false;
    triedShared_ = true;
    shared_ = XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth),
                              ZPixmap, nullptr, &segment_, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height));
    if (shared_ == nullptr) return false;
    segment_.shmid = shmget(IPC_PRIVATE,
                            static_cast<std::size_t>(shared_->bytes_per_line) *
                                static_cast<std::size_t>(shared_->height),
                            IPC_CREAT | 0600);
    void* address = segment_.shmid >= 0 ? shmat(segment_.shmid, nullptr, 0) : nullptr;
    if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (address == nullptr || address == reinterpret_cast<void*>(-1)) {
      XDestroyImage(shared_);
      shared_ = nullptr;
      return false;
    }
    segment_.shmaddr = shared_->data = static_cast<char*>(address);
    segment_.readOnly = False;
    XShmAttach(display_, &segment_);
    XSync(display_, False);
    return true;
  }

  Display* display_;
  XImage* shared_ = nullptr;
  XShmSegmentInfo segment_{};
  bool triedShared_ = false;
};

// Asks the program to end, and makes it end if it has not within three seconds (a program may
// answer the request with a question of its own).
void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 30 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
    Sleep(0.1);
  if (waitpid(pid, nullptr, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

// The processor share, and where counted the instructions per second, of a program nobody touches
// for `span` seconds; printed on the line being written.
void PrintIdleCost(pid_t pid, double span) {
  std::vector<int> counters = OpenInstructionCounters(pid);
  for (int fd : counters) {
    ioctl(fd, PERF_EVENT_IOC_RESET, 0);
    ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
  }
  const long long ranBefore = RunNanoseconds(pid);
  const double idleStart = Now();
  Sleep(span);
  const long long ranAfter = RunNanoseconds(pid);
  const double idleTime = Now() - idleStart;
  const long long instructions = ReadCounters(counters);
  for (int fd : counters)
    close(fd);
  std::printf(" cpu_pct %.3f", 100.0 * static_cast<double>(ranAfter - ranBefore) / 1e9 / idleTime);
  if (!counters.empty()) {
    std::printf(" instructions_per_s %.0f", static_cast<double>(instructions) / idleTime);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* title = "Spritewerk";
  bool startupOnly = false;
  bool idleOnly = false;
  int first = 1;
  for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
    if (std::strcmp(argv[first], "--title") == 0 && first + 1 < argc) {
      title = argv[++first];
    } else if (std::strcmp(argv[first], "--startup-only") == 0) {
      startupOnly = true;
    } else if (std::strcmp(argv[first], "--idle-only") == 0) {
      idleOnly = true;
    } else {
      break;
    }
  }
  if (argc - first < 3) {
    std::fprintf(stderr,
                 "usage: window_watch [--title NAME] [--startup-only | --idle-only] WORK_FOLDER "
                 "SECONDS PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  char* absolute = realpath(argv[first], nullptr);
  if (absolute == nullptr) {
    std::fprintf(stderr, "window_watch: no folder %s\n", argv[first]);
    return 2;
  }
  // The program runs in that folder with HOME there, so the path must not depend on where it runs.
  const std::string work = absolute;
  std::free(absolute);
  const double seconds = std::atof(argv[first + 1]);
  char** program = argv + first + 2;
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
  XSetErrorHandler(IgnoreError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  Watch watch(display);

  const double started = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(work.c_str()) != 0) _exit(126);
    setenv("HOME", work.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execvp(program[0], program);
    _exit(127);
  }
  Window window = watch.WaitForMap(title, 10);
  const double mapped = Now();
  if (window == 0) {
    std::fprintf(stderr, "window_watch: no window appeared\n");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  }
  // Some programs replace their first window by another of the same name before they draw.
  while (!watch.AnyLit(window) && Now() - mapped < 10) {
    if (const Window replacement = watch.NextMap(title); replacement != 0) window = replacement;
    Sleep(0.0002);
  }
  const double firstFrame = Now();
  std::printf("map_ms %.1f frame_ms %.1f", 1000 * (mapped - started),
              1000 * (firstFrame - started));
  if (startupOnly) {
    Stop(pid);
    std::printf("\n");
    XCloseDisplay(display);
    return 0;
  }
  if (idleOnly) {
    Sleep(2.5);
    PrintIdleCost(pid, seconds);
    Stop(pid);
    std::printf("\n");
    XCloseDisplay(display);
    return 0;
  }
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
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

  double longest = 0;
  for (double latency : latencies)
    longest = std::max(longest, latency);
  std::printf(" pass_ms %.1f key_median_ms %.1f key_max_ms %.1f keys %zu", 1000 * passTime,
              1000 * Median(latencies), 1000 * longest, latencies.size());

  // Idle: nobody touches the editor and the watch does not read the window.
  PrintIdleCost(pid, seconds - passSpan - keySpan);
  Stop(pid);
  std::printf("\n");
  XCloseDisplay(display);
  return 0;
}
