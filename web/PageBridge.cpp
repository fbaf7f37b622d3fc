/*
 * Carries calls from the editor into the browser through small JavaScript bodies, most of which
 * pass on to one script object on the module. Strings and buffers cross as addresses in the
 * program's memory, which the script reads or fills during the call. Input comes the other way by
 * polling: a shared counter says whether events wait, and each fetch unpacks one of them into a
 * struct. Keeping the drive and resting suspend the C++ caller until the browser resumes it.
 */
#include "web/PageBridge.h"

#include <emscripten.h>

#include "platform/Pointer.h"

namespace sw {

namespace {

// clang-format off
EM_JS(int, sw_page_next_event, (int* numbers, char* text, int size), {
  return Module.spritewerkPage.nextEvent(numbers, text, size);
});
EM_JS(void, sw_page_watch_events, (const int* waiting), {
  Module.spritewerkPage.watchEvents(waiting);
});
EM_JS(double, sw_page_local_seconds, (), {
  return Module.spritewerkPage.localSeconds();
});
EM_JS(double, sw_page_steady_seconds, (), {
  return performance.now() / 1000;
});
EM_JS(void, sw_page_show_picture, (const uint8_t* rgba, int x, int y, int width, int height), {
  Module.spritewerkPage.showPicture(rgba, x, y, width, height);
});
EM_JS(void, sw_page_show_layer, (const uint8_t* rgba), {
  Module.spritewerkPage.showLayer(rgba);
});
EM_JS(void, sw_page_show_pointer, (int visible, int x, int y, const char* shape), {
  Module.spritewerkPage.showPointer(visible, x, y, UTF8ToString(shape));
});
// HEAP32 is indexed in 4-byte units, so the byte address is shifted right by two: address 1000
// becomes index 250, and the height goes to 251.
EM_JS(void, sw_page_shown_size, (int* size), {
  const shown = Module.spritewerkPage.shownSize();
  HEAP32[size >> 2] = shown.width;
  HEAP32[(size >> 2) + 1] = shown.height;
});
// The slice copies the bytes out of the program's memory, so the download stays intact after the
// caller's vector is freed.
EM_JS(void, sw_page_download, (const char* name, const uint8_t* bytes, int length), {
  Module.spritewerkPage.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
});
EM_ASYNC_JS(int, sw_page_keep_drive, (), {
  return (await Module.spritewerkPage.keepDrive()) ? 1 : 0;
});
EM_JS(void, sw_page_rest, (int milliseconds), {
  Asyncify.handleSleep((wakeUp) => Module.spritewerkPage.rest(milliseconds, wakeUp));
});
EM_JS(void, sw_page_beep, (), {
  Module.spritewerkPage.beep();
});
EM_JS(void, sw_page_took, (int keys, int presses), {
  Module.spritewerkPage.keysTaken += keys;
  Module.spritewerkPage.pressesTaken += presses;
});
EM_JS(void, sw_page_ended, (int status), {
  Module.spritewerkPage.ended(status);
});
// clang-format on

// The pointer's rows one after the other, as the page's script draws it.
std::string PointerShape() {
  std::string shape;
  for (int row = 0; row < kPointerHeight; ++row) {
    for (int column = 0; column < kPointerWidth; ++column)
      shape += PointerPixel(column, row);
  }
  return shape;
}

// How many events the page holds. The page is told once where the count lives and writes it at
// every change of its queue.
const volatile int& EventsWaiting() {
  // Static storage keeps the address valid for as long as the script writes to it, and volatile
  // makes each poll read memory again, since the compiler cannot see those writes.
  static const volatile int* const word = [] {
    static volatile int waiting = 0;
    sw_page_watch_events(const_cast<const int*>(&waiting));
    return &waiting;
  }();
  return *word;
}

}  // namespace

bool PageEventsWaiting() {
  return EventsWaiting() != 0;
}

double PageLocalSecondsSinceMidnight() {
  return sw_page_local_seconds();
}

double PageSteadySeconds() {
  return sw_page_steady_seconds();
}

PageEvent NextPageEvent() {
  int numbers[5] = {};
  char text[32] = {};
  PageEvent event;
  // The script's return value must match the numbers of PageEvent::Kind, as it is cast unchecked.
  event.kind = static_cast<PageEvent::Kind>(sw_page_next_event(numbers, text, sizeof text));
  if (event.kind == PageEvent::Key) {
    event.key = text;
    // The first number packs the modifiers as bits: 5, for example, is 4 + 1, so Alt and Ctrl are
    // held.
    event.ctrl = (numbers[0] & 1) != 0;
    event.shift = (numbers[0] & 2) != 0;
    event.alt = (numbers[0] & 4) != 0;
    event.repeat = (numbers[0] & 8) != 0;
  } else if (event.kind == PageEvent::Wheel) {
    // Wheel turns arrive in thousandths because the array holds integers: 1500 gives 1.5 notches.
    event.notches = numbers[4] / 1000.0;
  } else {
    event.button = numbers[1];
    event.x = numbers[2];
    event.y = numbers[3];
  }
  return event;
}

void ShowPicture(const std::vector<uint8_t>& rgba, int x, int y, int width, int height) {
  sw_page_show_picture(rgba.data(), x, y, width, height);
}

void ShowPageLayer(const std::vector<uint8_t>& rgba) {
  // A null address stands for no layer; data() of an empty vector need not be null, so the case is
  // chosen here.
  sw_page_show_layer(rgba.empty() ? nullptr : rgba.data());
}

void ShowPagePointer(bool visible, int x, int y) {
  static const std::string shape = PointerShape();
  sw_page_show_pointer(visible ? 1 : 0, x, y, shape.c_str());
}

PageSize ShownPictureSize() {
  int size[2] = {};
  sw_page_shown_size(size);
  return {size[0], size[1]};
}

void OfferDownload(const std::string& name, const std::vector<uint8_t>& bytes) {
  sw_page_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

bool KeepDriveC() {
  return sw_page_keep_drive() != 0;
}

void PlayBeep() {
  sw_page_beep();
}

void YieldToPage(int milliseconds) {
  sw_page_rest(milliseconds);
}

void TookKey() {
  sw_page_took(1, 0);
}

void TookPresses() {
  sw_page_took(0, 1);
}

void EditorEnded(int status) {
  sw_page_ended(status);
}

}  // namespace sw
