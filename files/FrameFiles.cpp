#include "files/FrameFiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ScreenRegions.h"
#include "files/FileFailures.h"

namespace sw {

namespace {

constexpr std::size_t kHeaderBytes = 7;
constexpr int kLargestFrameBytes = 2 * ImageArraySize(48, 32);

// The first `count` bytes of the file. A file that cannot be opened, or that ends inside the
// bytes the check needs (one removed after it was listed, say), could not be read either, so it
// is refused with the load-failure box rather than judged on bytes it does not have.
std::optional<std::vector<uint8_t>> ReadHeader(Editor& editor, std::string_view name,
                                               std::size_t count) {
  auto bytes = editor.disk.ReadBytes(name, count);
  if (!bytes || bytes->size() < count) {
    RunFailureHandler(editor, FailureHandler::Load);
    return std::nullopt;
  }
  return bytes;
}

// The header's length field: bytes 5 (low) and 6 (high).
int HeaderLength(const std::vector<uint8_t>& header) {
  return header[6] * 256 + header[5];
}

}  // namespace

void SaveImageBlock(Editor& editor, std::string_view name, const IntArray& array, int first,
                    int length) {
  if (!editor.disk.SaveMemoryImage(name, array, first, length)) {
    RunFailureHandler(editor, FailureHandler::Save);
  }
}

void LoadImageBlock(Editor& editor, std::string_view name, IntArray& array, int first) {
  if (!editor.disk.LoadMemoryImage(name, array, first)) {
    RunFailureHandler(editor, FailureHandler::Load);
  }
}

bool LoadedFrameFitsView(const IntArray& array) {
  const int width = static_cast<uint16_t>(array[0]);
  const int height = static_cast<uint16_t>(array[1]);
  return width >= 1 && width <= kActualSizeView.Width() && height >= 1 &&
         height <= kActualSizeView.Height();
}

void ShowLoadedFrame(Editor& editor, const IntArray& array) {
  editor.ErrorFlag = 0;
  // A picture larger than the view would still fit the screen at the view's corner and be drawn
  // over the palette, the status box or the stored frames below; it is as unusable as one the
  // screen refuses, so it fails the same way and nothing is drawn.
  if (!LoadedFrameFitsView(array) ||
      !editor.screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, array, 0, PutAction::Xor)) {
    RunFailureHandler(editor, FailureHandler::TransferCorrupt);
  }
}

int CheckImageFileType(Editor& editor, int expected, std::string_view name) {
  const auto header = ReadHeader(editor, name, 1);
  if (!header) return 1;
  if ((*header)[0] == expected) return 0;
  ShowWrongFileType(editor, name);
  return 1;
}

int CheckImageLength(Editor& editor, int expected, std::string_view name) {
  const auto header = ReadHeader(editor, name, kHeaderBytes);
  if (!header) return 1;
  if (HeaderLength(*header) == expected) return 0;
  ShowWrongFileSize(editor, name);
  return 1;
}

int CheckSingleFrameSize(Editor& editor, std::string_view name) {
  editor.ErrorFlag = 0;
  const auto header = ReadHeader(editor, name, kHeaderBytes);
  if (!header) return 1;
  if (HeaderLength(*header) <= kLargestFrameBytes) return 0;
  ShowSingleFrameTooLarge(editor, name);
  return 1;
}

}  // namespace sw
