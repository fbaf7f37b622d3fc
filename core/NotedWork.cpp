#include "core/NotedWork.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

#include "core/Editor.h"
#include "core/FrameStore.h"
#include "core/ScreenRegions.h"

namespace sw {
namespace {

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

const IntArray& PagePictureOf(const Editor& editor, int page, IntArray& empty) {
  const IntArray& kept = editor.FramePage[static_cast<std::size_t>(page)];
  if (kept.Size() == kPageArraySize) return kept;
  empty = EmptyPagePicture();
  return empty;
}

}  // namespace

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

void NotedWork::Take(Editor& editor) {
  work_ = TakeWorkSnapshot(editor);
  ReadPixels(editor.screen, kActualSizeView, viewPixels_);
  ReadPixels(editor.screen, kStorageArea, areaPixels_);
  taken_ = true;
  Mark(editor);
}

void NotedWork::Mark(Editor& editor) {
  editor.screen.MarkDrawn();
  for (int page = 1; page <= 6; ++page) {
    const auto k = static_cast<std::size_t>(page);
    pageRevisions_[k] = editor.FramePage[k].Revision();
  }
}

std::optional<ArrayChange> NotedWork::CompareWhole(IntArray& noted, const IntArray& now,
                                                   int which) {
  std::optional<ArrayChange> change = CompareArrays(which, noted, now);
  if (change) noted = now;
  return change;
}

std::optional<ArrayChange> NotedWork::CompareDrawn(Editor& editor, const ScreenBox& box,
                                                   IntArray& noted, std::vector<uint8_t>& pixels,
                                                   int which) {
  const std::vector<Span> spans = DrawnSpans(editor.screen, box);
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
    KeepDiffering(editor.screen, box, row,
                  pixels.data() + static_cast<std::ptrdiff_t>(row) * box.Width(), columns);
    if (columns.empty()) continue;
    // The row is read once from its first column to its last; its own plane runs then start on
    // elements as the region's do.
    const int from = columns.front().first;
    const int x1 = box.x1 + kPixelsPerElement * from;
    const int x2 = std::min(box.x2, box.x1 + kPixelsPerElement * (columns.back().second + 1) - 1);
    const int readElements = PlaneBytes(x2 - x1 + 1) / 2;
    scratch_.Redim(ImageArraySize(x2 - x1 + 1, 1));
    const bool read = editor.screen.GetImage(x1, box.y1 + row, x2, box.y1 + row, scratch_);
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

std::optional<WorkStep> NotedWork::Update(Editor& editor) {
  if (!taken_) {
    Take(editor);
    return std::nullopt;
  }
  WorkStep step;
  step.before = SettingsOf(work_);
  if (auto change =
          CompareDrawn(editor, kActualSizeView, work_.view, viewPixels_, ArrayChange::kView)) {
    step.arrays.push_back(std::move(*change));
  }
  const int shown = editor.CurrentPage;
  const int wasShown = work_.currentPage;
  IntArray empty;
  for (int page = 1; page <= 6; ++page) {
    const auto k = static_cast<std::size_t>(page);
    IntArray& noted = work_.pages[k];
    std::optional<ArrayChange> change;
    if (page == shown && page == wasShown) {
      // The storage area showed this page at the mark too, so only what was drawn can differ.
      change = CompareDrawn(editor, kStorageArea, noted, areaPixels_, page);
    } else if (page == shown) {
      // The area came into view since, whole, drawn or not, so it is read whole.
      scratch_.Redim(kPageArraySize);
      const bool read = editor.screen.GetImage(kStorageArea, scratch_);
      assert(read && "the storage area lies on the screen, outside any viewport");
      (void)read;
      change = CompareWhole(noted, scratch_, page);
      ReadPixels(editor.screen, kStorageArea, areaPixels_);
    } else if (page == wasShown || editor.FramePage[k].Revision() != pageRevisions_[k]) {
      change = CompareWhole(noted, PagePictureOf(editor, page, empty), page);
    }
    if (change) step.arrays.push_back(std::move(*change));
  }
  if (work_.patterns != editor.UserPatterns) {
    step.patternsBefore.assign(work_.patterns.begin(), work_.patterns.end());
    step.patternsAfter.assign(editor.UserPatterns.begin(), editor.UserPatterns.end());
    work_.patterns = editor.UserPatterns;
  }
  work_.currentPage = shown;
  work_.frameWidth = editor.FrameWidth;
  work_.frameHeight = editor.FrameHeight;
  work_.palette = editor.PaletteArray;
  work_.programColorsInverted = editor.ProgramColorsInverted;
  step.after = SettingsOf(work_);
  Mark(editor);

  WorkSettings turned = step.before;
  turned.currentPage = step.after.currentPage;
  if (step.arrays.empty() && step.patternsBefore.empty() && turned == step.after) {
    return std::nullopt;
  }
  step.arrays.shrink_to_fit();
  return step;
}

}  // namespace sw
