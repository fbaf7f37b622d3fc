#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/WorkSnapshot.h"
#include "core/WorkStep.h"
#include "formats/IntArray.h"
#include "screen/Screen.h"
#include "screen/ScreenRects.h"

namespace sw {

// What of the editor the work is read from: the screen, which shows the active frame and the page
// in view, the page arrays, and the settings that belong to the work. The undo steps above the
// editor make one from it, so that noting the work needs nothing else of the editor.
struct WorkInView {
  Screen& screen;
  const std::array<IntArray, 7>& pages;  // [1..6]
  int currentPage;
  int frameWidth;
  int frameHeight;
  const std::array<int, 16>& palette;
  int programColorsInverted;
  const std::array<std::string, 49>& patterns;
};

// The whole work as the editor holds it now. The page in view is read from the screen, the others
// are copied from their page arrays. A page array that holds no picture yet (an editor that has
// not started up) counts as an empty page.
WorkSnapshot TakeWorkSnapshot(const WorkInView& work);

// The settings of the work, as a step keeps them on both of its sides.
WorkSettings SettingsOf(const WorkSnapshot& snapshot);
// The step from `before` to `after`, or none when the work is the same on both sides. The page in
// view alone is no change: turning pages changes nothing the user made. Noting the work again
// gives the same step while reading only what changed since.
std::optional<WorkStep> MakeWorkStep(const WorkSnapshot& before, const WorkSnapshot& after);

// The work as it was last noted, kept so that noting it again costs what changed since rather than
// the whole work. Between two notings the screen records what was drawn and every page array its
// revision, so only the parts of the view and the storage area that were drawn, and the page
// arrays that were written, are read and compared; the settings and the user patterns are small
// and always compared.
class NotedWork {
 public:
  bool Taken() const { return taken_; }
  // Reads the whole work afresh, as when nothing has been noted yet.
  void Take(const WorkInView& work);
  // Brings the noted work up to the editor's and gives what changed since it was last noted, as a
  // step; none when nothing the user made changed (the first noting reads everything and gives
  // none). Either way the screen's record of what was drawn starts again from here.
  std::optional<WorkStep> Update(const WorkInView& work);
  // Forgets the noted work, so that the next noting reads everything.
  void Forget() { taken_ = false; }

  const WorkSnapshot& Work() const { return work_; }

 private:
  // What was drawn of `box` since the mark, compared with `noted`, the picture of the box, and
  // `pixels`, its pixels.
  std::optional<ArrayChange> CompareDrawn(Screen& screen, const ScreenBox& box, IntArray& noted,
                                          std::vector<uint8_t>& pixels, int which);
  // `now` compared with `noted` as a whole; `noted` becomes a copy of it.
  static std::optional<ArrayChange> CompareWhole(IntArray& noted, const IntArray& now, int which);
  void Mark(const WorkInView& work);

  WorkSnapshot work_;
  std::array<uint64_t, 7> pageRevisions_{};  // [1..6], of the editor's page arrays at the mark
  bool taken_ = false;
  // The view's and the storage area's pixels at the mark, row by row, compared first: a byte a
  // pixel compares faster than a picture's planes are put together.
  std::vector<uint8_t> viewPixels_;
  std::vector<uint8_t> areaPixels_;
  IntArray scratch_;  // one row of a region, or the whole storage area, as read off the screen
};

}  // namespace sw
