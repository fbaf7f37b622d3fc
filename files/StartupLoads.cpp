#include "files/StartupLoads.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/FileFailures.h"

namespace sw {

namespace {

constexpr int kLibraryPages = 8;
constexpr int kPatternsPerPage = 48;
constexpr std::size_t kRecordBytes = 34;
constexpr std::size_t kTileBytes = 32;
constexpr std::size_t kLibraryBytes = kRecordBytes * kLibraryPages * kPatternsPerPage;
constexpr int kUserPatternElements = 1552;

}  // namespace

// The library is read as plain records; a file that ends before the last record is as useless
// as a missing one.
bool LoadPatternLibrary(Editor& editor) {
  const std::string name = editor.disk.StartupFileName("SWPATS.SW");
  const auto bytes = editor.disk.ReadBytes(name, kLibraryBytes);
  if (!bytes || bytes->size() < kLibraryBytes) {
    RunFailureHandler(editor, FailureHandler::Quiet);
    return false;
  }
  std::size_t offset = 0;
  for (int page = 1; page <= kLibraryPages; ++page) {
    for (int pattern = 1; pattern <= kPatternsPerPage; ++pattern) {
      const auto* start = reinterpret_cast<const char*>(bytes->data() + offset);
      editor.PatternLibrary[static_cast<std::size_t>(page)][static_cast<std::size_t>(pattern)] =
          std::string(start, kTileBytes);
      offset += kRecordBytes;
    }
  }
  return true;
}

// The user patterns are a pattern file: a palette of 16 words, which start-up does not use, then
// 32 words per pattern, each holding one tile byte in its low half.
bool LoadUserPatterns(Editor& editor) {
  const std::string name = editor.disk.StartupFileName("USERPATS.PAT");
  IntArray words(kUserPatternElements);
  if (!editor.disk.LoadMemoryImage(name, words, 0)) {
    RunFailureHandler(editor, FailureHandler::Quiet);
    return false;
  }
  for (int i = 1; i <= 48; ++i) {
    std::string tile(kTileBytes, '\0');
    for (int j = 1; j <= 32; ++j) {
      tile[static_cast<std::size_t>(j - 1)] = static_cast<char>(words[32 * i - 17 + j] & 0xFF);
    }
    editor.UserPatterns[static_cast<std::size_t>(i)] = tile;
  }
  return true;
}

}  // namespace sw
