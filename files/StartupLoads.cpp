#include "files/StartupLoads.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/FileFailures.h"
#include "formats/PatternFile.h"

namespace sw {

namespace {

constexpr int kLibraryPages = 8;
constexpr int kPatternsPerPage = 48;
constexpr std::size_t kRecordBytes = 34;
constexpr std::size_t kTileBytes = 32;
constexpr std::size_t kLibraryBytes = kRecordBytes * kLibraryPages * kPatternsPerPage;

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

// The user patterns are a pattern file; start-up takes its patterns and leaves its palette.
bool LoadUserPatterns(Editor& editor) {
  const std::string name = editor.disk.StartupFileName("USERPATS.PAT");
  IntArray words(kPatternFileWords);
  if (!editor.disk.LoadMemoryImage(name, words, 0)) {
    RunFailureHandler(editor, FailureHandler::Quiet);
    return false;
  }
  const PatternFile file = DecodePatternWords(words);
  for (int n = 1; n <= kFilePatterns; ++n) {
    const PatternTileBytes& tile = file.patterns[static_cast<std::size_t>(n - 1)];
    editor.UserPatterns[static_cast<std::size_t>(n)] = std::string(tile.begin(), tile.end());
  }
  return true;
}

}  // namespace sw
