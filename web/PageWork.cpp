#include "web/PageWork.h"

#include <emscripten.h>

namespace sw {

namespace {

// clang-format off
EM_JS(void, sw_page_pass_ended, (int changed), {
  Module.spritewerkLeaving.passEnded(changed !== 0);
});
// clang-format on

}  // namespace

void TellPageOfWork(bool changed) {
  sw_page_pass_ended(changed ? 1 : 0);
}

}  // namespace sw
