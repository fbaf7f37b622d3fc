#include "core/NotedWork.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

#include "core/ScreenRegions.h"

namespace sw {
namespace {

// Two runs this close are kept as one: the elements between them cost less than a second run.
constexpr int kJoinGap = 2;

// Builds the change of one array from the elements found to differ, told in ascending order, so
// that a caller that knows where a change can lie looks only there. The runs come out as a
// comparison of the whole arrays gives them: elements that did not differ and lie between two
// that did are taken into the run when that is cheaper than a second run.
class ArrayChangeBuilder {
 public:
  ArrayChangeBuilder(int which, const IntArray& before) : before_(before) { change_.array = which; }

  // Element `index` held before_[index] and now holds `after`; read before_ before changing it.
  void Differs(int index, int16_t after) {
    assert(index > last_ && "differences come in ascending order");
    if (last_ >= 0 && index <= last_ + kJoinGap + 1) {
      for (int between = last_ + 1; between < index; ++between) {
        change_.before.push_back(before_[between]);
        change_.after.push_back(before_[between]);
      }
      change_.runs.back().count += index - last_;
    } else {
      change_.runs.push_back({index, 1});
    }
    change_.before.push_back(before_[index]);
    change_.after.push_back(after);
    last_ = index;
  }

  // The change, or none when no element differed.
  std::optional<ArrayChange> Finish() {
    if (change_.runs.empty()) return std::nullopt;
    change_.runs.shrink_to_fit();
    change_.before.shrink_to_fit();
    change_.after.shrink_to_fit();
    return std::move(change_);
  }

 private:
  const IntArray& before_;
  ArrayChange change_;
  int last_ = -1;  // the last element of the open run; -1 while there is none
};

// The runs of the elements where `after` differs from `before` (arrays of one size), or none.
std::optional<ArrayChange> CompareArrays(int which, const IntArray& before, const IntArray& after) {
  const std::vector<int16_t>& from = before.Elements();
  const std::vector<int16_t>& to = after.Elements();
  assert(from.size() == to.size() && "a snapshot's arrays always have the same sizes");
  if (from == to) return std::nullopt;
  ArrayChangeBuilder builder(which, before);
  for (std::size_t at = 0; at < from.size(); ++at) {
    if (from[at] != to[at]) builder.Differs(static_cast<int>(at), to[at]);
  }
  return builder.Finish();
}

// The step, or none when it changed nothing the user made: the page in view alone is no change.
std::optional<WorkStep> StepIfChanged(WorkStep step) {
  WorkSettings turned = step.before;
  turned.currentPage = step.after.currentPage;
  if (step.arrays.empty() && step.patternsBefore.empty() && turned == step.after) {
    return std::nullopt;
  }
  step.arrays.shrink_to_fit();
  return step;
}

// A picture's plane runs are compared in elements, each the 16 pixels of two plane bytes. That
// needs every run to start on an element, so the regions the work lives in have an even number
// of bytes in a run.
constexpr int kPixelsPerElement = 16;
static_assert(PlaneBytes(kActualSizeView.Width()) % 2 == 0);
static_assert(PlaneBytes(kStorageArea.Width()) % 2 == 0);

// Rows and element columns of a region, both inclusive and counted from the region's corner.
struct Span {
  int firstRow, lastRow, firstColumn, lastColumn;
};

std::vector<Span> DrawnSpans(const Screen& screen, const ScreenBox& box) {
  const ScreenRect region{box.x1, box.y1, box.Width(), box.Height()};
  std::vector<Span> spans;
  for (const ScreenRect& drawn : screen.DrawnSinceMark()) {
    const ScreenRect part = Intersect(drawn, region);
    if (part.Empty()) continue;
    spans.push_back({part.y - box.y1, part.y + part.height - 1 - box.y1,
                     (part.x - box.x1) / kPixelsPerElement,
                     (part.x + part.width - 1 - box.x1) / kPixelsPerElement});
  }
  return spans;
}

// The element columns of one row that some span covers, as joined, ascending intervals.
void ColumnsOfRow(const std::vector<Span>& spans, int row, std::vector<std::pair<int, int>>& out) {
  out.clear();
  for (const Span& span : spans) {
    if (row >= span.firstRow && row <= span.lastRow)
      out.emplace_back(span.firstColumn, span.lastColumn);
  }
  std::sort(out.begin(), out.end());
  std::size_t kept = 0;
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (kept > 0 && out[k].first <= out[kept - 1].second + 1) {
      out[kept - 1].second = std::max(out[kept - 1].second, out[k].second);
    } else {
      out[kept++] = out[k];
    }
  }
  out.resize(kept);
}

// The region's pixels as the screen holds them, row by row.
void ReadPixels(const Screen& screen, const ScreenBox& box, std::vector<uint8_t>& pixels) {
  const auto width = static_cast<std::size_t>(box.Width());
  pixels.resize(width * static_cast<std::size_t>(box.Height()));
  for (int y = box.y1; y <= box.y2; ++y) {
    const uint8_t* row = screen.Pixels().data() + y * kScreenWidth + box.x1;
    std::copy(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>((y - box.y1) * width));
  }
}

// Keeps, of a row's element columns, those where the screen's pixels differ from `kept` (the
// region's row as last noted), each narrowed to the columns that hold the differing pixels, and
// brings `kept` up to the screen there.
void KeepDiffering(const Screen& screen, const ScreenBox& box, int row, uint8_t* kept,
                   std::vector<std::pair<int, int>>& columns) {
  const uint8_t* now = screen.Pixels().data() + (box.y1 + row) * kScreenWidth + box.x1;
  std::size_t out = 0;
  for (const auto& [first, last] : columns) {
    const int from = kPixelsPerElement * first;
    const int to = std::min(box.Width(), kPixelsPerElement * (last + 1));
    int low = from;
    while (low < to && now[low] == kept[low])
      ++low;
    if (low == to) continue;
    int high = to - 1;
    while (now[high] == kept[high])
      --high;
    std::copy(now + low, now + high + 1, kept + low);
    columns[out++] = {low / kPixelsPerElement, high / kPixelsPerElement};
  }
  columns.resize(out);
}

const IntArray& PagePictureOf(const WorkInView& work, int page, IntArray& empty) {
  const IntArray& kept = work.pages[static_cast<std::size_t>(page)];
  if (kept.Size() == kPageArraySize) return kept;
  empty = EmptyPagePicture();
  return empty;
}

}  // namespace

WorkSnapshot TakeWorkSnapshot(const WorkInView& work) {
  WorkSnapshot snapshot;
  Screen& screen = work.screen;
  snapshot.view.Redim(ImageArraySize(kActualSizeView.Width(), kActualSizeView.Height()));
  bool taken = screen.GetImage(kActualSizeView, snapshot.view);
  for (int page = 1; page <= 6; ++page) {
    IntArray& picture = snapshot.pages[static_cast<std::size_t>(page)];
    const IntArray& kept = work.pages[static_cast<std::size_t>(page)];
    if (page == work.currentPage) {
      picture.Redim(kPageArraySize);
      taken = screen.GetImage(kStorageArea, picture) && taken;
    } else if (kept.Size() == kPageArraySize) {
      picture = kept;
    } else {
      picture = EmptyPagePicture();
    }
  }
  assert(taken && "the view and the storage area lie on the screen, outside any viewport");
  (void)taken;
  snapshot.currentPage = work.currentPage;
  snapshot.frameWidth = work.frameWidth;
  snapshot.frameHeight = work.frameHeight;
  snapshot.palette = work.palette;
  snapshot.programColorsInverted = work.programColorsInverted;
  snapshot.patterns = work.patterns;
  return snapshot;
}

WorkSettings SettingsOf(const WorkSnapshot& snapshot) {
  return {snapshot.currentPage, snapshot.frameWidth, snapshot.frameHeight, snapshot.palette,
          snapshot.programColorsInverted};
}

std::optional<WorkStep> MakeWorkStep(const WorkSnapshot& before, const WorkSnapshot& after) {
  WorkStep step;
  step.before = SettingsOf(before);
  step.after = SettingsOf(after);
  if (auto change = CompareArrays(ArrayChange::kView, before.view, after.view)) {
    step.arrays.push_back(std::move(*change));
  }
  for (int page = 1; page <= 6; ++page) {
    const auto k = static_cast<std::size_t>(page);
    if (auto change = CompareArrays(page, before.pages[k], after.pages[k])) {
      step.arrays.push_back(std::move(*change));
    }
  }
  if (before.patterns != after.patterns) {
    step.patternsBefore.assign(before.patterns.begin(), before.patterns.end());
    step.patternsAfter.assign(after.patterns.begin(), after.patterns.end());
  }
  return StepIfChanged(std::move(step));
}

void NotedWork::Take(const WorkInView& work) {
  work_ = TakeWorkSnapshot(work);
  ReadPixels(work.screen, kActualSizeView, viewPixels_);
  ReadPixels(work.screen, kStorageArea, areaPixels_);
  taken_ = true;
  Mark(work);
}

void NotedWork::Mark(const WorkInView& work) {
  work.screen.MarkDrawn();
  for (int page = 1; page <= 6; ++page) {
    const auto k = static_cast<std::size_t>(page);
    pageRevisions_[k] = work.pages[k].Revision();
  }
}

std::optional<ArrayChange> NotedWork::CompareWhole(IntArray& noted, const IntArray& now,
                                                   int which) {
  std::optional<ArrayChange> change = CompareArrays(which, noted, now);
  if (change) noted = now;
  return change;
}

std::optional<ArrayChange> NotedWork::CompareDrawn(Screen& screen, const ScreenBox& box,
                                                   IntArray& noted, std::vector<uint8_t>& pixels,
                                                   int which) {
  const std::vector<Span> spans = DrawnSpans(screen, box);
  if (spans.empty()) return std::nullopt;
  int firstRow = spans.front().firstRow;
  int lastRow = spans.front().lastRow;
  for (const Span& span : spans) {
    firstRow = std::min(firstRow, span.firstRow);
    lastRow = std::max(lastRow, span.lastRow);
  }
  const int runElements = PlaneBytes(box.Width()) / 2;
  ArrayChangeBuilder builder(which, noted);
  std::vector<std::pair<int, int>> columns;
  for (int row = firstRow; row <= lastRow; ++row) {
    ColumnsOfRow(spans, row, columns);
    // Most of what is drawn over the work puts back what was there (a menu closing, a cursor
    // blinking); only columns whose pixels differ are read in the picture's layout.
    KeepDiffering(screen, box, row, pixels.data() + static_cast<std::ptrdiff_t>(row) * box.Width(),
                  columns);
    if (columns.empty()) continue;
    // The row is read once from its first column to its last; its own plane runs then start on
    // elements as the region's do.
    const int from = columns.front().first;
    const int x1 = box.x1 + kPixelsPerElement * from;
    const int x2 = std::min(box.x2, box.x1 + kPixelsPerElement * (columns.back().second + 1) - 1);
    const int readElements = PlaneBytes(x2 - x1 + 1) / 2;
    scratch_.Redim(ImageArraySize(x2 - x1 + 1, 1));
    const bool read = screen.GetImage(x1, box.y1 + row, x2, box.y1 + row, scratch_);
    assert(read && "the view and the storage area lie on the screen, outside any viewport");
    (void)read;
    const IntArray& now = scratch_;
    for (int plane = 0; plane < 4; ++plane) {
      const int rowStart = 2 + (4 * row + plane) * runElements;
      for (const auto& [first, last] : columns) {
        for (int column = first; column <= last; ++column) {
          const int16_t value = now[2 + plane * readElements + column - from];
          const int index = rowStart + column;
          if (noted.Elements()[static_cast<std::size_t>(index)] == value) continue;
          builder.Differs(index, value);
          noted[index] = value;
        }
      }
    }
  }
  return builder.Finish();
}

std::optional<WorkStep> NotedWork::Update(const WorkInView& work) {
  if (!taken_) {
    Take(work);
    return std::nullopt;
  }
  WorkStep step;
  step.before = SettingsOf(work_);
  if (auto change =
          CompareDrawn(work.screen, kActualSizeView, work_.view, viewPixels_, ArrayChange::kView)) {
    step.arrays.push_back(std::move(*change));
  }
  const int shown = work.currentPage;
  const int wasShown = work_.currentPage;
  IntArray empty;
  for (int page = 1; page <= 6; ++page) {
    const auto k = static_cast<std::size_t>(page);
    IntArray& noted = work_.pages[k];
    std::optional<ArrayChange> change;
    if (page == shown && page == wasShown) {
      // The storage area showed this page at the mark too, so only what was drawn can differ.
      change = CompareDrawn(work.screen, kStorageArea, noted, areaPixels_, page);
    } else if (page == shown) {
      // The area came into view since, whole, drawn or not, so it is read whole.
      scratch_.Redim(kPageArraySize);
      const bool read = work.screen.GetImage(kStorageArea, scratch_);
      assert(read && "the storage area lies on the screen, outside any viewport");
      (void)read;
      change = CompareWhole(noted, scratch_, page);
      ReadPixels(work.screen, kStorageArea, areaPixels_);
    } else if (page == wasShown || work.pages[k].Revision() != pageRevisions_[k]) {
      change = CompareWhole(noted, PagePictureOf(work, page, empty), page);
    }
    if (change) step.arrays.push_back(std::move(*change));
  }
  if (work_.patterns != work.patterns) {
    step.patternsBefore.assign(work_.patterns.begin(), work_.patterns.end());
    step.patternsAfter.assign(work.patterns.begin(), work.patterns.end());
    work_.patterns = work.patterns;
  }
  work_.currentPage = shown;
  work_.frameWidth = work.frameWidth;
  work_.frameHeight = work.frameHeight;
  work_.palette = work.palette;
  work_.programColorsInverted = work.programColorsInverted;
  step.after = SettingsOf(work_);
  Mark(work);
  return StepIfChanged(std::move(step));
}

}  // namespace sw
