#include "core/UndoHistory.h"

#include <cassert>
#include <utility>

#include "core/ByteRuns.h"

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
    out.runs = change.runs;
    out.elements = change.before.size();
    std::vector<uint8_t> before, after;
    AppendBytes(change.before, before);
    AppendBytes(change.after, after);
    std::vector<uint8_t> difference(before.size());
    for (std::size_t k = 0; k < before.size(); ++k)
      difference[k] = static_cast<uint8_t>(before[k] ^ after[k]);
    out.difference = PackByteRuns(difference);
    std::vector<uint8_t> packedBefore = PackByteRuns(before);
    std::vector<uint8_t> packedAfter = PackByteRuns(after);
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
    out.runs = change.runs;
    const std::vector<uint8_t> side = UnpackByteRuns(change.side, 2 * change.elements);
    std::vector<uint8_t> other = UnpackByteRuns(change.difference, 2 * change.elements);
    for (std::size_t k = 0; k < other.size(); ++k)
      other[k] = static_cast<uint8_t>(other[k] ^ side[k]);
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
    bytes += change.runs.capacity() * sizeof(ArrayChange::Run) + change.side.capacity() +
             change.difference.capacity();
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
