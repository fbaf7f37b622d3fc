#include "tools/PaletteFiles.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/MainScreen.h"
#include "core/Palette.h"
#include "files/FileFailures.h"
#include "files/FileQuestions.h"
#include "files/FileSelector.h"
#include "files/FileSteps.h"
#include "files/FrameFiles.h"
#include "formats/MemoryImage.h"
#include "formats/PaletteFile.h"
#include "formats/PatternFile.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"

namespace sw {

namespace {

IntArray PaletteWords(const Editor& editor) {
  IntArray words(kPaletteWords);
  EncodePaletteWords(editor.PaletteArray, words, 0);
  return words;
}

IntArray PatternWords(const Editor& editor) {
  PatternFile file;
  file.palette = editor.PaletteArray;
  for (int n = 1; n <= kFilePatterns; ++n) {
    const std::string& tile = editor.UserPatterns[static_cast<std::size_t>(n)];
    PatternTileBytes& bytes = file.patterns[static_cast<std::size_t>(n - 1)];
    std::copy_n(tile.begin(), std::min(tile.size(), bytes.size()), bytes.begin());
  }
  return EncodePatternWords(file);
}

// Saves `words` as the data of a file of the kind; the free-space rule asks for the whole file.
void SaveWordsFile(Editor& editor, FileKind kind, const IntArray& words) {
  std::string path = editor.FilePath;
  if (AskFilePath(editor, path, PathPurpose::Save) != 0) return;
  editor.FilePath = path;
  const std::string name = AskFileName(editor, NameLength::WithoutDot, kind);
  if (name.empty()) return;
  const int length = 2 * words.Size();
  if (!DriveIsReady(editor, kMemoryImageHeaderBytes + length)) return;

  ShowPrompt(editor, {"Saving..."});
  const std::string fullName = editor.FilePath + name;
  int answer = 0;
  ConfirmOverwrite(editor, fullName, answer);
  if (answer == 0) {
    editor.ErrorFlag = 0;
    SaveImageBlock(editor, fullName, words, 0, length);
  }
  ShowDrawMode(editor);
}

// The data words of a file of `length` bytes that the user chose from the list for `mask` and
// that passed the header checks and the read. Nothing when the user gave up or the file was
// refused (after its box); the command has then ended, its prompt area restored where the list
// was shown.
std::optional<IntArray> ReadChosenFile(Editor& editor, std::string_view mask, int length) {
  std::string path = editor.FilePath;
  if (AskFilePath(editor, path, PathPurpose::Load) != 0) return std::nullopt;
  editor.FilePath = path;
  if (!DriveIsReady(editor, 0)) return std::nullopt;

  const std::string name = ChooseListedFile(editor, std::string(mask));
  if (name.empty()) {
    ShowDrawMode(editor);
    return std::nullopt;
  }
  ShowPrompt(editor, {"Loading..."});
  const std::string fullName = editor.FilePath + name;
  if (CheckImageFileType(editor, kMemoryImageSignature, fullName) != 0 ||
      CheckImageLength(editor, length, fullName) != 0) {
    ShowDrawMode(editor);
    return std::nullopt;
  }
  IntArray words(length / 2);
  editor.ErrorFlag = 0;
  LoadImageBlock(editor, fullName, words, 0);
  if (editor.ErrorFlag != 0) {
    ShowDrawMode(editor);
    return std::nullopt;
  }
  return words;
}

// A palette word that no EGA colour has cannot be shown, so the file cannot be loaded: the load
// failure's box, and the command ends with nothing changed.
bool RefusedPalette(Editor& editor, const Palette& palette) {
  if (HoldsEgaColors(palette)) return false;
  RunFailureHandler(editor, FailureHandler::Load);
  ShowDrawMode(editor);
  return true;
}

// 1 takes the file's palette; 0 and 2 keep the current one.
int AskPatternPaletteMismatch(Editor& editor) {
  Screen& screen = editor.screen;
  OpenWindow(editor, 25, 12, 32, 17);
  screen.SetTextColor(15);
  const char* const lines[] = {"------------------------------", "|  PATTERN PALETTE MISMATCH  |",
                               "------------------------------", nullptr,
                               " The pattern that was loaded  ", " was saved with a differrent  ",
                               " palette than the current one.", nullptr,
                               " Would you like to change the ", " current palette to match the ",
                               " palette that was loaded with ", " the pattern?"};
  int row = editor.WindowRow;
  for (const char* line : lines) {
    if (line != nullptr) screen.PrintAt(row, editor.WindowCol, line);
    ++row;
  }
  const int answer = AskYesNoAbort(editor, editor.WindowCol + 2, editor.WindowRow + 13);
  CloseWindow(editor);
  return answer;
}

}  // namespace

void SavePaletteFile(Editor& editor) {
  SaveWordsFile(editor, FileKind::Palette, PaletteWords(editor));
}

void SavePatternFile(Editor& editor) {
  SaveWordsFile(editor, FileKind::Patterns, PatternWords(editor));
}

void LoadPaletteFile(Editor& editor) {
  const auto words = ReadChosenFile(editor, "*.PAL", kPaletteFileLength);
  if (!words) return;
  const Palette palette = DecodePaletteWords(*words, 0);
  if (RefusedPalette(editor, palette)) return;
  TakeOverPalette(editor, palette);
  ShowDrawMode(editor);
}

void LoadPatternFile(Editor& editor) {
  const auto words = ReadChosenFile(editor, "*.PAT", kPatternFileLength);
  if (!words) return;
  const PatternFile file = DecodePatternWords(*words);
  if (RefusedPalette(editor, file.palette)) return;
  if (file.palette == editor.PaletteArray || AskPatternPaletteMismatch(editor) == kYes) {
    TakeOverPalette(editor, file.palette);
  }
  for (int n = 1; n <= kFilePatterns; ++n) {
    const PatternTileBytes& tile = file.patterns[static_cast<std::size_t>(n - 1)];
    editor.UserPatterns[static_cast<std::size_t>(n)] = std::string(tile.begin(), tile.end());
  }
  ShowDrawMode(editor);
}

}  // namespace sw
