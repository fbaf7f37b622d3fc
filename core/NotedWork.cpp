#include "core/NotedWork.h"

#include <algorithm>
#include <cassert>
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

const IntArray& PagePictureOf(const Editor& editor, int page, IntArray& empty) {
  const IntArray& kept = editor.FramePage[static_cast<std::size_t>(page)];
  if (kept.Size() == kPageArraySize) return kept;
  empty = EmptyPagePicture();
  return empty;
}

}  // namespace

void NotedWork::Take(Editor& editor) {
  work_ = TakeWorkSnapshot(editor);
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
                                                   IntArray& noted, int which) {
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
  if (auto change = CompareDrawn(editor, kActualSizeView, work_.view, ArrayChange::kView)) {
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
      change = CompareDrawn(editor, kStorageArea, noted, page);
    } else if (page == shown) {
      // The area came into view since, whole, drawn or not, so it is read whole.
      scratch_.Redim(kPageArraySize);
      const bool read = editor.screen.GetImage(kStorageArea, scratch_);
      assert(read && "the storage area lies on the screen, outside any viewport");
      (void)read;
      change = CompareWhole(noted, scratch_, page);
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

std::size_t NotedWork::Bytes() const {
  std::size_t bytes = sizeof(NotedWork) + work_.view.Elements().capacity() * sizeof(int16_t) +
                      scratch_.Elements().capacity() * sizeof(int16_t);
  for (const IntArray& page : work_.pages)
    bytes += page.Elements().capacity() * sizeof(int16_t);
  for (const std::string& pattern : work_.patterns) {
    if (pattern.capacity() > std::string().capacity()) bytes += pattern.capacity() + 1;
  }
  return bytes;
}

}  // namespace sw
