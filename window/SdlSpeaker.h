#pragma once

#include <SDL.h>

#include "platform/Input.h"

namespace sw {

// A short 800 Hz square-wave tone. The audio device is opened only for a beep and closed again
// once it has played, so an editor that does not beep runs no audio thread; where no audio
// device opens, beeping does nothing.
class SdlSpeaker final : public Speaker {
 public:
  SdlSpeaker() = default;
  ~SdlSpeaker() override;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  void Beep() override;
  // Called from the event pump: closes the device once the tone has played.
  void Idle(double now);

 private:
  bool unavailable_ = false;
  SDL_AudioDeviceID device_ = 0;
  double lastBeep_ = 0;
};

}  // namespace sw
