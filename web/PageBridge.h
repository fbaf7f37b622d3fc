#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// The calls between the editor's side of the page and the page's script (web/page.js). The
// script keeps the browser's events in a queue until the editor polls for them, so nothing runs
// inside the editor while it waits.

// One event of the page, as the script queued it.
struct PageEvent {
  enum Kind { None = 0, Key = 1, ButtonDown = 2, ButtonUp = 3, Move = 4, Wheel = 5 };
  Kind kind = None;
  std::string key;  // the key's name in the page (KeyboardEvent.key) for Key
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool repeat = false;
  int button = 0;  // 0 left, 1 right, for ButtonDown and ButtonUp
  int x = 0;       // the screen pixel under the pointer
  int y = 0;
  double notches = 0;  // for Wheel: turned away from the user, in notches or parts of one
};
PageEvent NextPageEvent();
// True when the page holds an event the editor has not read. It reads a word of memory the page's
// script keeps up to date, so the editor's many polls while it waits cost no call into the page.
bool PageEventsWaiting();

// The page's clocks, each one call into the browser: seconds since local midnight by the
// browser's clock and time zone, and seconds on the page's steady clock (performance.now).
double PageLocalSecondsSinceMidnight();
double PageSteadySeconds();

// Shows the rectangle (x, y, width, height) of a 640 x 350 picture, 4 bytes (red, green, blue,
// opaque) a pixel, in the page's canvas.
void ShowPicture(const std::vector<uint8_t>& rgba, int x, int y, int width, int height);
// Shows a layer over the picture and under the pointer, 4 bytes a pixel as for ShowPicture with
// the fourth 0 where the picture shows through; an empty layer takes it away.
void ShowPageLayer(const std::vector<uint8_t>& rgba);
// Draws the arrow pointer at a screen pixel over the picture, or takes it away.
void ShowPagePointer(bool visible, int x, int y);
// The size in the display's own pixels at which the page shows the picture.
struct PageSize {
  int width = 0;
  int height = 0;
};
PageSize ShownPictureSize();
// Gives the page's user a file to keep.
void OfferDownload(const std::string& name, const std::vector<uint8_t>& bytes);
// Writes drive C's folder to the browser's own storage; returns once it is written, false when
// the browser refused it (storage full, or denied to the page).
bool KeepDriveC();
// Plays the beep.
void PlayBeep();
// Lets the browser run (its events, its drawing) for up to `milliseconds`, or less when an event
// of the page comes first.
void YieldToPage(int milliseconds);
// Tells the page that the editor has taken a key, or been told of a button's presses.
void TookKey();
void TookPresses();
// Tells the page that the editor has ended.
void EditorEnded(int status);

}  // namespace sw
