// A small program that runs in the real window: it draws a known picture, logs every key and
// button press it is given, and changes the picture or shows the pointer on command, writing
// the screen it holds as a PPM file each time so the smoke test can compare it with what the
// window shows.
#include <cstdio>
#include <fstream>
#include <string>

#include "screen/Screen.h"
#include "window/SdlWindow.h"

namespace {

void WriteScreen(const sw::Screen& screen, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << sw::kScreenWidth << " " << sw::kScreenHeight << "\n255\n";
  for (int y = 0; y < sw::kScreenHeight; ++y) {
    for (int x = 0; x < sw::kScreenWidth; ++x) {
      const uint32_t rgb = sw::Screen::EgaRgb(screen.PaletteEntry(screen.Attribute(x, y)));
      out.put(static_cast<char>(rgb >> 16)).put(static_cast<char>(rgb >> 8));
      out.put(static_cast<char>(rgb));
    }
  }
}

void DrawKnownPicture(sw::Screen& screen) {
  for (int attribute = 0; attribute < 16; ++attribute) {
    for (int y = 0; y < 40; ++y) {
      screen.DrawLine(attribute * 40, y, attribute * 40 + 39, y, attribute);
    }
  }
  // Single-pixel lines show whether the scaling drops or doubles any row or column.
  for (int x = 0; x < sw::kScreenWidth; x += 3)
    screen.DrawLine(x, 50, x, 120, 15);
  for (int y = 130; y < 200; y += 2)
    screen.DrawLine(0, y, 639, y, 14);
  screen.DrawLine(0, 349, 639, 210, 12);
  screen.SetTextColor(11);
  screen.PrintAt(30, 10, "Spritewerk window probe <> [Y]es");
  screen.SetPixel(0, 349, 13);
  screen.SetPixel(639, 349, 13);
}

int Probe(sw::Services& services, const std::string& folder) {
  sw::Screen& screen = services.screen;
  std::ofstream log(folder + "/probe.log");
  services.mouse.Reset();
  DrawKnownPicture(screen);
  WriteScreen(screen, folder + "/expected.ppm");
  log << "ready" << std::endl;
  for (;;) {
    const std::string key = services.keyboard.ReadKey();
    for (int button = 0; button < 2; ++button) {
      const sw::ButtonPress press = services.mouse.QueryButton(button);
      if (press.presses > 0) {
        log << "button " << button << " presses " << press.presses << " at " << press.x << " "
            << press.y << std::endl;
      }
    }
    if (key.empty()) {
      services.clock.ClockSeconds();
      continue;
    }
    log << "key";
    for (unsigned char c : key)
      log << " " << static_cast<int>(c);
    log << std::endl;
    if (key == "z") {
      // A new palette entry and a changed area: both must reach the window.
      screen.SetPaletteEntry(1, 36);
      for (int y = 140; y < 180; ++y)
        screen.DrawLine(200, y, 260, y, 1);
      WriteScreen(screen, folder + "/expected.ppm");
      log << "changed" << std::endl;
    } else if (key == "p") {
      services.mouse.ShowPointer();
      WriteScreen(screen, folder + "/expected.ppm");
      log << "pointer" << std::endl;
    } else if (key == "b") {
      services.speaker.Beep();
      log << "beeped" << std::endl;
    } else if (key == "q") {
      return 7;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_probe FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  sw::PlatformOptions options;
  options.scale = 1;
  return sw::RunWindow(options, folder,
                       [&](sw::Services& services) { return Probe(services, folder); });
}
