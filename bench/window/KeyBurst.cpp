// A burst of key presses in the real window's keyboard handling, measured in passes of the main
// loop, which takes one key a pass: 200 presses within one second (33 in each of the first six
// passes of 165 ms, the pass the clock's 18.2 Hz ticks give), then an Esc. Prints how many passes
// after the burst began the keys kept coming, how many presses were taken and in which pass the
// Esc was. Runs on SDL's dummy video and audio drivers, so it needs no display:
//
//   key_burst
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/Screen.h"
#include "window/SdlSession.h"
#include "window/SdlSpeaker.h"
#include "window/SdlWindow.h"

namespace {

constexpr int kPresses = 200;
constexpr int kPressesAPass = 33;
constexpr double kPassSeconds = 0.165;

void PushText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
  SDL_PushEvent(&event);
}

void PushEsc() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_ESCAPE;
  event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&event);
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "key_burst: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("key burst", 0, 0, 640, 350, 0);
  if (window == nullptr) {
    std::fprintf(stderr, "key_burst: %s\n", SDL_GetError());
    return 1;
  }
  {
    sw::Screen screen;
    sw::SdlSpeaker speaker;
    sw::SdlSession session(window, screen, speaker, nullptr);
    int pushed = 0;
    int taken = 0;
    int burstEnd = 0;  // the pass in which the last press came
    int lastKeyPass = 0;
    int escPass = 0;
    for (int pass = 1; pass <= 400 && escPass == 0; ++pass) {
      // The Esc comes with the first pass after the burst.
      if (burstEnd != 0 && pass == burstEnd + 1) PushEsc();
      for (int k = 0; k < kPressesAPass && pushed < kPresses; ++k, ++pushed)
        PushText("k");
      if (pushed == kPresses && burstEnd == 0) burstEnd = pass;
      const std::string key = session.ReadKey();
      if (key == "\x1b") {
        escPass = pass;
      } else if (!key.empty()) {
        ++taken;
        lastKeyPass = pass;
      }
    }
    std::printf(
        "presses %d in passes 1-%d, taken %d, refused %d; the last taken %d passes (%.1f s) after "
        "the burst; the Esc pressed in pass %d taken in pass %d, %d passes (%.1f s) later\n",
        kPresses, burstEnd, taken, kPresses - taken, lastKeyPass - burstEnd,
        (lastKeyPass - burstEnd) * kPassSeconds, burstEnd + 1, escPass, escPass - burstEnd - 1,
        (escPass - burstEnd - 1) * kPassSeconds);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
