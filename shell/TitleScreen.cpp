#include "shell/TitleScreen.h"

#include <array>
#include <string>

#include "core/ScreenRegions.h"
#include "files/FileFailures.h"
#include "files/FrameFiles.h"
#include "formats/FrameImage.h"
#include "toolkit/Prompts.h"

namespace sw {

namespace {

constexpr std::string_view kPictureFile = "SWTITLE1.SW";
constexpr int kPictureCount = 17;
constexpr int kPictureIntegers = ImageArraySize(48, 32);
constexpr std::string_view kTileFile = "SWTITLE2.SW";
constexpr int kTileCount = 12;
constexpr int kTileIntegers = ImageArraySize(32, 30);
constexpr int kLoadAttempts = 10;

// Every picture of the file is drawn into the actual-size view; one whose stated size does not fit
// the view, or that the screen refuses, spoils the attempt.
bool TestDrawImages(Editor& editor, const IntArray& images, int imageCount, int integersPerImage) {
  for (int i = 0; i < imageCount; ++i) {
    const int first = i * integersPerImage;
    const bool fits = CheckFrameImage(images, first, kMostFrameSize).Ok();
    if (!fits || !editor.screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, images, first,
                                         PutAction::Pset)) {
      RunFailureHandler(editor, FailureHandler::Quiet);
      editor.ErrorFlag = 0;
      return false;
    }
  }
  return true;
}

void DrawTitlePictures(Editor& editor, const IntArray& pictures) {
  Screen& screen = editor.screen;
  const auto draw = [&](int image, int x, int y) {
    screen.PutImage(x, y, pictures, image * kPictureIntegers, PutAction::Xor);
  };
  draw(0, 258, 40);
  draw(1, 306, 40);
  for (int k = 1; k <= 8; ++k)
    draw(k + 1, 71 + 50 * k, 80);
  for (int k = 1; k <= 7; ++k)
    draw(k + 9, 100 + 50 * k, 125);
}

// Tile 0 of the file is never shown; tiles 1 to 11 follow one another round the screen's edge
// until a key comes.
void AnimateBorder(Editor& editor, const IntArray& tiles) {
  Screen& screen = editor.screen;
  for (int tile = 1;; tile = tile == kTileCount - 1 ? 1 : tile + 1) {
    const int first = tile * kTileIntegers;
    for (int b = 0; b <= 19; ++b) {
      screen.PutImage(32 * b, 0, tiles, first, PutAction::Pset);
      screen.PutImage(32 * b, 319, tiles, first, PutAction::Pset);
    }
    for (int b = 1; b <= 9; ++b) {
      screen.PutImage(0, 32 * b, tiles, first, PutAction::Pset);
      screen.PutImage(608, 32 * b, tiles, first, PutAction::Pset);
    }
    if (!editor.keyboard.ReadKey().empty()) return;
    Delay(editor, 0.25);
  }
}

}  // namespace

bool LoadTitleImages(Editor& editor, std::string_view name, int imageCount, int integersPerImage,
                     IntArray& destination) {
  const std::string fileName = editor.disk.StartupFileName(name);
  if (editor.disk.FindFirst(fileName).empty()) return false;
  if (CheckImageLength(editor, imageCount * integersPerImage * 2, fileName) != 0) return false;
  bool loaded = false;
  for (int attempt = 1; attempt <= kLoadAttempts && !loaded; ++attempt) {
    // The test draws are hidden behind an all-black palette, but a failed read shows a box that
    // has to be read: the read runs with the colours visible, and the view is wiped after a failed
    // attempt so that nothing of the test draws shows while the colours are back.
    editor.screen.ApplyPalette(editor.DefaultPalette);
    LoadImageBlock(editor, fileName, destination, 0);
    editor.ErrorFlag = 0;
    editor.screen.ApplyPalette(std::array<int, 16>{});
    loaded = TestDrawImages(editor, destination, imageCount, integersPerImage);
    if (!loaded) editor.screen.ClearRect(kActualSizeView);
  }
  editor.screen.ClearScreen();
  editor.screen.ApplyPalette(editor.DefaultPalette);
  if (!loaded) ShowTransferCorrupt(editor);
  return loaded;
}

bool ShowTitleScreen(Editor& editor, std::string& failedFile) {
  Screen& screen = editor.screen;
  screen.SetScreenMode(ScreenMode::Graphics);
  screen.SetTextRows(43);
  editor.PaletteArray = editor.DefaultPalette;

  IntArray pictures(kPictureCount * kPictureIntegers + 1);
  if (!LoadTitleImages(editor, kPictureFile, kPictureCount, kPictureIntegers, pictures)) {
    failedFile = kPictureFile;
    return false;
  }
  IntArray tiles(kTileCount * kTileIntegers + 1);
  if (!LoadTitleImages(editor, kTileFile, kTileCount, kTileIntegers, tiles)) {
    failedFile = kTileFile;
    return false;
  }

  editor.PaletteArray = editor.ProgramPalette;
  screen.ApplyPalette(editor.PaletteArray);
  screen.ClearScreen();
  DrawTitlePictures(editor, pictures);
  screen.SetTextColor(15);
  screen.PrintAt(22, 1, std::string(28, ' ') + "PRESS [SPACE] TO CONTINUE");
  AnimateBorder(editor, tiles);
  return true;
}

}  // namespace sw
