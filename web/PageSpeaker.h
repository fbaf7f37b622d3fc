#pragma once

#include "platform/Input.h"

namespace sw {

// The beep through the page's audio: the same short 800 Hz square-wave tone as the window's.
// Browsers let a page play sound only after the user has pressed a key or clicked in it, which
// the editor asks for before anything beeps.
class PageSpeaker final : public Speaker {
 public:
  void Beep() override;
};

}  // namespace sw
