#include "window/SdlSpeaker.h"

#include <vector>

#include "platform/HostClock.h"

namespace sw {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kToneHertz = 800;
constexpr double kToneSeconds = 0.15;
constexpr Sint16 kLoudness = 6000;

}  // namespace

SdlSpeaker::~SdlSpeaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlSpeaker::Beep() {
  if (unavailable_) return;
  if (device_ == 0) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      unavailable_ = true;
      return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
      // Without a sound device there is nothing to beep with; trying again on every beep would
      // only cost time.
      unavailable_ = true;
      return;
    }
  }
  // A beep that comes while one is still playing is not added to it.
  const int samples = static_cast<int>(kSampleRate * kToneSeconds);
  if (SDL_GetQueuedAudioSize(device_) == 0) {
    std::vector<Sint16> tone(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
      const bool high = (i * 2 * kToneHertz / kSampleRate) % 2 == 0;
      tone[static_cast<std::size_t>(i)] = high ? kLoudness : static_cast<Sint16>(-kLoudness);
    }
    SDL_QueueAudio(device_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(Sint16)));
  }
  SDL_PauseAudioDevice(device_, 0);
  lastBeep_ = SteadySeconds();
}

void SdlSpeaker::Idle(double now) {
  // Once the tone has played (with a margin for the device's own buffer) the device is closed,
  // so no audio thread runs while the editor idles.
  if (device_ != 0 && now - lastBeep_ > kToneSeconds + 0.35 &&
      SDL_GetQueuedAudioSize(device_) == 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
}

}  // namespace sw
