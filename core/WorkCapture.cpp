/*
 * Copies the user's work into one self-contained snapshot. The view and the page in view are read
 * off the screen, the other pages from their arrays. Each page comes out kPageArraySize elements
 * long, filled or not, as CompareArrays needs.
 */
#include "core/WorkCapture.h"

#include <cassert>
#include <cstddef>

#include "core/ScreenRegions.h"

namespace sw {

WorkSnapshot TakeWorkSnapshot(Editor& editor) {
  WorkSnapshot snapshot;
  Screen& screen = editor.screen;
  snapshot.view.Redim(ImageArraySize(kActualSizeView.Width(), kActualSizeView.Height()));
  bool taken = screen.GetImage(kActualSizeView, snapshot.view);
  for (int page = 1; page <= 6; ++page) {
    IntArray& picture = snapshot.pages[static_cast<std::size_t>(page)];
    const IntArray& kept = editor.FramePage[static_cast<std::size_t>(page)];
    if (page == editor.CurrentPage) {
      picture.Redim(kPageArraySize);
      // GetImage stands before `&& taken`, so the page is still read when the view failed; the
      // assert then covers both reads.
      taken = screen.GetImage(kStorageArea, picture) && taken;
    } else if (kept.Size() == kPageArraySize) {
      picture = kept;
    } else {
      picture = EmptyPagePicture();
    }
  }
  assert(taken && "the view and the storage area lie on the screen, outside any viewport");
  (void)taken;
  snapshot.currentPage = editor.CurrentPage;
  snapshot.frameWidth = editor.FrameWidth;
  snapshot.frameHeight = editor.FrameHeight;
  snapshot.palette = editor.PaletteArray;
  snapshot.programColorsInverted = editor.ProgramColorsInverted;
  snapshot.patterns = editor.UserPatterns;
  return snapshot;
}

}  // namespace sw
