/*
 * Sounds the page's beep by handing each request to PlayBeep.
 */
#include "web/PageSpeaker.h"

#include "web/PageBridge.h"

namespace sw {

void PageSpeaker::Beep() {
  PlayBeep();
}

}  // namespace sw
