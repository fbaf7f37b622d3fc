#pragma once

// What the window watches share: the time, the median, the processor time of a process and the
// wait for the editor's window.
#include <X11/Xlib.h>
#include <dirent.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace sw::bench {

inline double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

inline void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Nanoseconds every thread of the process has run, from the scheduler's own accounting.
inline long long RunNanoseconds(pid_t pid) {
  long long total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (folder == nullptr) return -1;
  while (dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    long long ran = 0;
    if (stat >> ran) total += ran;
  }
  closedir(folder);
  return total;
}

// Waits for a top-level window of that name to map (the root window's substructure events must
// be selected); gives its id, or 0.
inline Window WaitForMap(Display* display, const char* name, double limit) {
  const double end = Now() + limit;
  while (Now() < end) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify) continue;
      char* title = nullptr;
      if (XFetchName(display, event.xmap.window, &title) != 0 && title != nullptr) {
        const bool match = std::strcmp(title, name) == 0;
        XFree(title);
        if (match) return event.xmap.window;
      }
    }
    Sleep(0.0002);
  }
  return 0;
}

}  // namespace sw::bench
