#include "files/FrameFiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ScreenRegions.h"
#include "files/FileFailures.h"
#include "formats/FrameImage.h"
#include "formats/MemoryImage.h"

namespace sw {

namespace {

constexpr int kLargestFrameBytes = FrameImageBytes(kMostFrameSize.width, kMostFrameSize.height);

// The first `count` bytes of the file; none when it cannot be opened. A file that cannot be
// opened, or that ends inside the bytes a check needs (one removed after it was listed, say), could
// not be read either, so the checks refuse it with the load-failure box rather than judge it on
// bytes it does not have.
std::vector<uint8_t> ReadStart(Editor& editor, std::string_view name, int count) {
  return editor.disk.ReadBytes(name, static_cast<std::size_t>(count))
      .value_or(std::vector<uint8_t>{});
}

// The header as the length checks read it, or nothing after the load-failure box.
std::optional<MemoryImageHeader> ReadHeader(Editor& editor, std::string_view name) {
  const auto header = ReadMemoryImageHeader(ReadStart(editor, name, kMemoryImageHeaderBytes));
  if (!header) {
    RunFailureHandler(editor, FailureHandler::Load);
    return std::nullopt;
  }
  return *header;
}

}  // namespace

void SaveImageBlock(Editor& editor, std::string_view name, const IntArray& array, int first,
                    int length) {
  if (!editor.disk.SaveMemoryImage(name, array, first, length)) {
    RunFailureHandler(editor, FailureHandler::Save);
  }
}

void SaveImageBlocks(Editor& editor, std::span<const Disk::MemoryImageWrite> files) {
  if (!editor.disk.SaveMemoryImages(files)) RunFailureHandler(editor, FailureHandler::Save);
}

void LoadImageBlock(Editor& editor, std::string_view name, IntArray& array, int first) {
  if (!editor.disk.LoadMemoryImage(name, array, first)) {
    RunFailureHandler(editor, FailureHandler::Load);
  }
}

bool LoadedFrameFitsView(const IntArray& array) {
  return CheckFrameImage(array, 0, kMostFrameSize).Ok();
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
  const auto signature = MemoryImageSignature(ReadStart(editor, name, kMemoryImageSignatureBytes));
  if (!signature) {
    RunFailureHandler(editor, FailureHandler::Load);
    return 1;
  }
  if (*signature == expected) return 0;
  ShowWrongFileType(editor, name);
  return 1;
}

int CheckImageLength(Editor& editor, int expected, std::string_view name) {
  const auto header = ReadHeader(editor, name);
  if (!header) return 1;
  if (header->length == expected) return 0;
  ShowWrongFileSize(editor, name);
  return 1;
}

int CheckSingleFrameSize(Editor& editor, std::string_view name) {
  editor.ErrorFlag = 0;
  const auto header = ReadHeader(editor, name);
  if (!header) return 1;
  if (header->length <= kLargestFrameBytes) return 0;
  ShowSingleFrameTooLarge(editor, name);
  return 1;
}

}  // namespace sw
