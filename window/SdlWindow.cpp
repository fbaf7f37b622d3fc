#include <SDL.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "disk/DosDisk.h"
#include "screen/Screen.h"
#include "window/SdlSession.h"
#include "window/SdlSpeaker.h"
#include "window/SdlWindow.h"

namespace sw {

namespace {

// Each screen pixel is shown about 1.37 times as tall as wide, so the picture is 4:3.
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

// --scale N gives N times 640 x 480; without it, the largest whole multiple that fits the
// desktop, leaving room for the window's frame.
std::pair<int, int> WindowSize(int scale) {
  if (scale <= 0) {
    SDL_Rect usable{0, 0, kPictureWidth, kPictureHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, kPictureWidth, kPictureHeight};
    constexpr int kFrameAllowance = 64;
    scale = std::max(
        1, std::min(usable.w / kPictureWidth, (usable.h - kFrameAllowance) / kPictureHeight));
  }
  return {kPictureWidth * scale, kPictureHeight * scale};
}

std::vector<std::pair<char, std::filesystem::path>> Drives(const PlatformOptions& options) {
  std::error_code error;
  std::vector<std::pair<char, std::filesystem::path>> drives{
      {'C', std::filesystem::current_path(error)}};
  for (const auto& [letter, folder] : options.drives) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    std::erase_if(drives, [upper](const auto& drive) { return drive.first == upper; });
    drives.emplace_back(upper, folder);
  }
  return drives;
}

// Without a session bus to find (none named in the environment, none at its usual place), the
// message-bus library that SDL asks for one would try to start a bus of its own: a child process
// on every start (some milliseconds, more on a busy machine), and, where that helper is
// installed, a bus daemon left running after the editor ends. The window needs no bus of its own,
// so while SDL starts the library is given an address that fails at once; the environment is
// restored afterwards, and a session that has a bus is left alone.
class NoPrivateBus {
 public:
  NoPrivateBus() {
    if (std::getenv(kAddress) != nullptr || SessionBusSocketExists()) return;
    set_ = setenv(kAddress, "disabled:", 0) == 0;
  }
  ~NoPrivateBus() {
    if (set_) unsetenv(kAddress);
  }
  NoPrivateBus(const NoPrivateBus&) = delete;
  NoPrivateBus& operator=(const NoPrivateBus&) = delete;

 private:
  static constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";

  static bool SessionBusSocketExists() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    struct stat status {};
    return stat((std::string(runtime) + "/bus").c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
  }

  bool set_ = false;
};

// Finding no display, SDL does not fail but falls back on a driver whose windows are shown nowhere,
// and the editor would run on unseen with nothing to end it. Such a driver is taken only when it is
// asked for by name (SDL_VIDEODRIVER).
bool ShowsWindows() {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, "offscreen") != 0 &&
         std::strcmp(driver, "dummy") != 0;
}

}  // namespace

int RunWindow(const PlatformOptions& options, const std::string& dataFolder,
              const EditorEntry& editor) {
  return RunWindowWithStats(options, dataFolder, editor, nullptr);
}

int RunWindowWithStats(const PlatformOptions& options, const std::string& dataFolder,
                       const EditorEntry& editor, WindowStats* stats) {
  // The window's own framebuffer, filled by the processor, is far lighter than a GPU render path
  // that falls back to software GL (which costs many threads and tens of megabytes).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int started = 0;
  {
    const NoPrivateBus noPrivateBus;
    started = SDL_Init(SDL_INIT_VIDEO);
  }
  if (started != 0) {
    std::fprintf(stderr, "spritewerk: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  if (!ShowsWindows()) {
    std::fprintf(stderr, "spritewerk: cannot open a window: no display\n");
    SDL_Quit();
    return 1;
  }
  const auto [width, height] = WindowSize(options.scale);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("Spritewerk", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window == nullptr) {
    std::fprintf(stderr, "spritewerk: cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  // Smaller than this, nearest sampling would drop whole rows or columns of the screen, and with
  // them the one-pixel lines of the main screen.
  SDL_SetWindowMinimumSize(window, kPictureWidth, kPictureHeight);
  SDL_StartTextInput();

  int status = 0;
  {
    Screen screen;
    DosDisk disk(Drives(options), 'C', dataFolder);
    SdlSpeaker speaker;
    SdlSession session(window, screen, speaker, stats);
    Services services{screen, session, session, session, speaker, disk};
    status = editor(services);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

}  // namespace sw
