#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace sw {

// An array of 16-bit integers, the home of every picture, palette and pattern table the editor
// keeps. Element access is checked: an index outside the array is a programming error and stops
// the program. Byte access reads the elements as little-endian pairs of bytes, the order in which
// a FrameImage and a memory-image file lay them out.
//
// The array counts the chances it gave to change it: every element handed out for writing, every
// re-dimensioning and every assignment moves its revision on. A reader that noted the revision can
// tell later that the array cannot have changed since, without looking at its elements.
class IntArray {
 public:
  IntArray() = default;
  explicit IntArray(int count) : elements_(static_cast<std::size_t>(count), 0) {}
  IntArray(const IntArray&) = default;
  IntArray(IntArray&&) noexcept = default;
  IntArray& operator=(const IntArray& other) {
    elements_ = other.elements_;
    ++revision_;
    return *this;
  }
  IntArray& operator=(IntArray&& other) noexcept {
    elements_ = std::move(other.elements_);
    ++revision_;
    ++other.revision_;
    return *this;
  }
  ~IntArray() = default;

  int Size() const { return static_cast<int>(elements_.size()); }
  uint64_t Revision() const { return revision_; }

  // Gives the array `count` elements, all 0, as re-dimensioning an array does.
  void Redim(int count) {
    elements_.assign(static_cast<std::size_t>(count), 0);
    ++revision_;
  }

  int16_t& operator[](int index) {
    ++revision_;
    return elements_[Checked(index)];
  }
  int16_t operator[](int index) const { return elements_[Checked(index)]; }

  // Bytes from element `first` on: byte 0 is the low byte of element `first`.
  int BytesFrom(int first) const { return first < 0 || first > Size() ? 0 : 2 * (Size() - first); }
  uint8_t Byte(int first, int offset) const {
    const auto element = static_cast<uint16_t>((*this)[first + offset / 2]);
    return static_cast<uint8_t>(offset % 2 == 0 ? element & 0xFF : element >> 8);
  }
  void SetByte(int first, int offset, uint8_t value) {
    auto element = static_cast<uint16_t>((*this)[first + offset / 2]);
    element = offset % 2 == 0 ? static_cast<uint16_t>((element & 0xFF00) | value)
                              : static_cast<uint16_t>((element & 0x00FF) | (value << 8));
    (*this)[first + offset / 2] = static_cast<int16_t>(element);
  }

  const std::vector<int16_t>& Elements() const { return elements_; }
  // The `count` elements from `first` on, as bytes to be written in one sweep: a picture written
  // a row at a time would otherwise pay the check and the revision of every element. Handing them
  // out counts as one chance to change them.
  uint8_t* BytesToWrite(int first, int count) {
    if (count > 0) {
      Checked(first);
      Checked(first + count - 1);
    }
    ++revision_;
    return reinterpret_cast<uint8_t*>(elements_.data() + first);
  }

 private:
  std::size_t Checked(int index) const {
    if (index < 0 || index >= Size()) {
      std::fprintf(stderr, "IntArray: index %d outside 0..%d\n", index, Size() - 1);
      std::abort();
    }
    return static_cast<std::size_t>(index);
  }

  std::vector<int16_t> elements_;
  uint64_t revision_ = 0;
};

// A number as one element: -32768 to 32767 as it is, 32768 to 65535 as the unsigned reading of
// the same 16 bits. A number outside both is a programming error and stops the program.
inline int16_t ToElement(int value) {
  if (value < -32768 || value > 65535) {
    std::fprintf(stderr, "IntArray: %d does not fit an element\n", value);
    std::abort();
  }
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

}  // namespace sw
