// Idles in the real window the way the editor's main loop does: a 6 x 6 cursor block shown,
// inverted by XOR and restored, the pointer shown only during waits of 0.04, 0.03 and 0.03
// seconds, then a key read and both buttons queried. After WARMUP seconds it counts the frames
// presented over the next SECONDS and prints the rate; it then idles on until killed or "q".
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/IntArray.h"
#include "screen/Screen.h"
#include "window/SdlClock.h"
#include "window/SdlWindow.h"

namespace {

void Delay(sw::Clock& clock, double seconds) {
  const double target = clock.ClockSeconds() + seconds;
  if (target > 86399.9) return;
  while (clock.ClockSeconds() <= target) {
  }
}

void PointerWait(sw::Services& services, double seconds) {
  services.mouse.ShowPointer();
  Delay(services.clock, seconds);
  services.mouse.HidePointer();
}

int Idle(sw::Services& services, const sw::WindowStats& stats, double warmup, double seconds) {
  sw::Screen& screen = services.screen;
  services.mouse.Reset();
  // Something like the main screen's busier parts, so presentation has real pixels to show.
  for (int y = 0; y < sw::kScreenHeight; y += 8)
    screen.DrawLine(0, y, 639, y, 1 + y / 8 % 15);
  screen.SetTextColor(15);
  screen.PrintAt(2, 40, " Dot Mode:");
  sw::IntArray block(sw::ImageArraySize(6, 6));
  for (int y = 0; y < 6; ++y)
    screen.DrawLine(100, 100 + y, 105, 100 + y, 15);
  screen.GetImage(100, 100, 105, 105, block, 0);

  const double start = sw::SteadySeconds();
  long firstFrames = -1;
  bool reported = false;
  for (;;) {
    for (int y = 0; y < 6; ++y)
      screen.DrawLine(100, 100 + y, 105, 100 + y, 15);
    PointerWait(services, 0.04);
    screen.PutImage(100, 100, block, 0, sw::PutAction::Xor);
    PointerWait(services, 0.03);
    screen.PutImage(100, 100, block, 0, sw::PutAction::Xor);
    PointerWait(services, 0.03);
    const std::string key = services.keyboard.ReadKey();
    services.mouse.QueryButton(0);
    services.mouse.QueryButton(1);
    if (key == "q") return 0;

    const double elapsed = sw::SteadySeconds() - start;
    if (firstFrames < 0 && elapsed >= warmup) firstFrames = stats.presentedFrames;
    if (!reported && elapsed >= warmup + seconds) {
      std::printf("presented frames per second: %.1f\n",
                  static_cast<double>(stats.presentedFrames - firstFrames) / seconds);
      std::fflush(stdout);
      reported = true;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const double warmup = argc > 1 ? std::atof(argv[1]) : 3;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  sw::PlatformOptions options;
  options.scale = 1;
  sw::WindowStats stats;
  return sw::RunWindowWithStats(
      options, ".", [&](sw::Services& services) { return Idle(services, stats, warmup, seconds); },
      &stats);
}
