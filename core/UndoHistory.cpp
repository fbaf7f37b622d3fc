#include "core/UndoHistory.h"

#include <cassert>
#include <utility>

#include "core/ByteRuns.h"
#include "core/FrameStore.h"
#include "core/ScreenRegions.h"

namespace sw {
namespace {

// An element as two bytes, low byte first, as a picture array lays them out.
void AppendBytes(const std::vector<int16_t>& elements, std::vector<uint8_t>& bytes) {
  bytes.reserve(bytes.size() + 2 * elements.size());
  for (const int16_t element : elements) {
    const auto value = static_cast<uint16_t>(element);
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
  }
}

std::vector<int16_t> ElementsOf(const std::vector<uint8_t>& bytes) {
  std::vector<int16_t> elements(bytes.size() / 2);
  for (std::size_t k = 0; k < elements.size(); ++k) {
    elements[k] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * k] | bytes[2 * k + 1] << 8));
  }
  return elements;
}

// Elements in one row of an array's picture: its four plane runs.
int RowElements(int array) {
  const ScreenBox& box = array == ArrayChange::kView ? kActualSizeView : kStorageArea;
  return 2 * PlaneBytes(box.Width());
}

// For each element of the runs, in the order they are kept, where the element one row above it
// in the picture is kept, or -1 when that one is in no run.
std::vector<int> RowAbove(const std::vector<ArrayChange::Run>& runs, int rowElements) {
  std::vector<int> above;
  if (runs.empty()) return above;
  const ArrayChange::Run& last = runs.back();
  std::vector<int> keptAt(static_cast<std::size_t>(last.first + last.count), -1);
  int kept = 0;
  for (const ArrayChange::Run& run : runs) {
    for (int k = 0; k < run.count; ++k)
      keptAt[static_cast<std::size_t>(run.first + k)] = kept++;
  }
  above.reserve(static_cast<std::size_t>(kept));
  for (const ArrayChange::Run& run : runs) {
    for (int k = 0; k < run.count; ++k) {
      const int up = run.first + k - rowElements;
      above.push_back(up >= 0 ? keptAt[static_cast<std::size_t>(up)] : -1);
    }
  }
  return above;
}

// Every element whose row above is kept too is told as its difference from that one. Sprites and
// the storage area's grid are mostly alike from row to row, so the differences are mostly 0,
// which packs into almost nothing.
void TellFromRowAbove(std::vector<uint8_t>& bytes, const std::vector<int>& above) {
  for (std::size_t k = above.size(); k-- > 0;) {
    if (above[k] < 0) continue;
    const auto up = static_cast<std::size_t>(above[k]);
    bytes[2 * k] ^= bytes[2 * up];
    bytes[2 * k + 1] ^= bytes[2 * up + 1];
  }
}

void UndoTellFromRowAbove(std::vector<uint8_t>& bytes, const std::vector<int>& above) {
  for (std::size_t k = 0; k < above.size(); ++k) {
    if (above[k] < 0) continue;
    const auto up = static_cast<std::size_t>(above[k]);
    bytes[2 * k] ^= bytes[2 * up];
    bytes[2 * k + 1] ^= bytes[2 * up + 1];
  }
}

// Numbers of seven bits a byte, the lowest first, the top bit set in every byte but the last.
void AppendNumber(std::vector<uint8_t>& bytes, unsigned value) {
  while (value >= 0x80) {
    bytes.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes.push_back(static_cast<uint8_t>(value));
}

unsigned ReadNumber(const std::vector<uint8_t>& bytes, std::size_t& at) {
  unsigned value = 0;
  for (int shift = 0;; shift += 7) {
    assert(at < bytes.size() && "a number of the runs is cut short");
    const uint8_t byte = bytes[at++];
    value |= static_cast<unsigned>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
}

std::vector<uint8_t> PackRuns(const std::vector<ArrayChange::Run>& runs) {
  std::vector<uint8_t> bytes;
  int end = 0;
  for (const ArrayChange::Run& run : runs) {
    assert(run.first >= end && run.count > 0 && "runs come in order, apart");
    AppendNumber(bytes, static_cast<unsigned>(run.first - end));
    AppendNumber(bytes, static_cast<unsigned>(run.count));
    end = run.first + run.count;
  }
  bytes.shrink_to_fit();
  return bytes;
}

std::vector<ArrayChange::Run> UnpackRuns(const std::vector<uint8_t>& bytes) {
  std::vector<ArrayChange::Run> runs;
  std::size_t at = 0;
  int end = 0;
  while (at < bytes.size()) {
    const int first = end + static_cast<int>(ReadNumber(bytes, at));
    const int count = static_cast<int>(ReadNumber(bytes, at));
    runs.push_back({first, count});
    end = first + count;
  }
  return runs;
}

std::size_t StringBytes(const std::vector<std::string>& strings) {
  std::size_t bytes = strings.capacity() * sizeof(std::string);
  for (const std::string& text : strings) {
    // Short strings live inside the string itself; longer ones take a block of their own.
    if (text.capacity() > std::string().capacity()) bytes += text.capacity() + 1;
  }
  return bytes;
}

}  // namespace

UndoHistory::PackedStep UndoHistory::Pack(const WorkStep& step) {
  PackedStep packed;
  packed.before = step.before;
  packed.after = step.after;
  packed.patternsBefore = step.patternsBefore;
  packed.patternsAfter = step.patternsAfter;
  packed.arrays.reserve(step.arrays.size());
  for (const ArrayChange& change : step.arrays) {
    assert(change.before.size() == change.after.size());
    PackedChange out;
    out.array = change.array;
    out.runs = PackRuns(change.runs);
    out.elements = change.before.size();
    std::vector<uint8_t> before, after;
    AppendBytes(change.before, before);
    AppendBytes(change.after, after);
    const std::vector<int> above = RowAbove(change.runs, RowElements(change.array));
    TellFromRowAbove(before, above);
    TellFromRowAbove(after, above);
    std::vector<uint8_t> difference(before.size());
    for (std::size_t k = 0; k < before.size(); ++k)
      difference[k] = static_cast<uint8_t>(before[k] ^ after[k]);
    out.difference = PackBytes(difference);
    std::vector<uint8_t> packedBefore = PackBytes(before);
    std::vector<uint8_t> packedAfter = PackBytes(after);
    const bool keepAfter = packedAfter.size() < packedBefore.size();
    out.kept = keepAfter ? StepSide::After : StepSide::Before;
    out.side = keepAfter ? std::move(packedAfter) : std::move(packedBefore);
    packed.arrays.push_back(std::move(out));
  }
  packed.bytes = BytesOf(packed);
  return packed;
}

WorkStep UndoHistory::Unpack(const PackedStep& packed) {
  WorkStep step;
  step.before = packed.before;
  step.after = packed.after;
  step.patternsBefore = packed.patternsBefore;
  step.patternsAfter = packed.patternsAfter;
  step.arrays.reserve(packed.arrays.size());
  for (const PackedChange& change : packed.arrays) {
    ArrayChange out;
    out.array = change.array;
    out.runs = UnpackRuns(change.runs);
    std::vector<uint8_t> side = UnpackBytes(change.side, 2 * change.elements);
    std::vector<uint8_t> other = UnpackBytes(change.difference, 2 * change.elements);
    for (std::size_t k = 0; k < other.size(); ++k)
      other[k] = static_cast<uint8_t>(other[k] ^ side[k]);
    const std::vector<int> above = RowAbove(out.runs, RowElements(change.array));
    UndoTellFromRowAbove(side, above);
    UndoTellFromRowAbove(other, above);
    const bool keptBefore = change.kept == StepSide::Before;
    out.before = ElementsOf(keptBefore ? side : other);
    out.after = ElementsOf(keptBefore ? other : side);
    step.arrays.push_back(std::move(out));
  }
  return step;
}

std::size_t UndoHistory::BytesOf(const PackedStep& step) {
  std::size_t bytes = sizeof(PackedStep) + step.arrays.capacity() * sizeof(PackedChange);
  for (const PackedChange& change : step.arrays) {
    bytes += change.runs.capacity() + change.side.capacity() + change.difference.capacity();
  }
  return bytes + StringBytes(step.patternsBefore) + StringBytes(step.patternsAfter);
}

void UndoHistory::DropOldest() {
  bytes_ -= steps_.front().bytes;
  steps_.pop_front();
  if (done_ > 0) --done_;
}

void UndoHistory::Add(WorkStep step) {
  while (steps_.size() > done_) {
    bytes_ -= steps_.back().bytes;
    steps_.pop_back();
  }
  PackedStep packed = Pack(step);
  bytes_ += packed.bytes;
  steps_.push_back(std::move(packed));
  done_ = steps_.size();
  // The newest step always stays, whatever it holds: it is the one the user most likely undoes.
  while (steps_.size() > 1 && (steps_.size() > kMostSteps || bytes_ > kMostBytes))
    DropOldest();
}

const WorkStep* UndoHistory::TakeUndo() {
  if (done_ == 0) return nullptr;
  taken_ = Unpack(steps_[--done_]);
  return &taken_;
}

const WorkStep* UndoHistory::TakeRedo() {
  if (done_ == steps_.size()) return nullptr;
  taken_ = Unpack(steps_[done_++]);
  return &taken_;
}

}  // namespace sw
