/*
 * Checks the boxes that ask before a file or the active frame is lost, and those that report a
 * failure or a finished save. Keys are queued first, the box runs through the rig, and the screen
 * copied as its key was taken shows what stood there while it waited. Tests that copy the pixels
 * beforehand also require the box to leave the screen as it found it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/FileFailures.h"
#include "files/FileQuestions.h"
#include "tests/files/FilesRig.h"

namespace sw::test {
namespace {

// The escapes are the UTF-8 bytes of the bar's edges and dividers. A hex escape runs on through
// any hex digits after it, so the bracket behind each divider also ends the escape; a bare A of
// Abort there would be read as part of it.
const std::string kBar = "\xE2\x96\x90[Y]es\xE2\x94\x82[N]o\xE2\x94\x82[A]bort\xE2\x96\x8C";

// The answer comes back through the last argument. Its 0 stands both for a missing file, where
// nothing is asked, and for Yes.
TEST(ConfirmOverwrite, AsksOnlyForAnExistingFileAndRecordsNoAsOneAndAbortAsMinusOne) {
  struct Case {
    bool exists;
    std::string key;
    int answer;
  };
  const Case cases[] = {{false, "", 0}, {true, "y", 0}, {true, "n", 1}, {true, "a", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    FilesRig files;
    std::filesystem::create_directories(files.File("SUB"));
    // Stored in mixed case and asked for as FRAME.SW, so the lookup has to ignore case as DOS
    // does, even on a host whose file names are case-sensitive.
    if (c.exists) WriteBytes(files.File("SUB/Frame.sw"), {0xFD});
    // Without a file there is no question, so a key queued then would be left over and fail the
    // check on the event queue.
    if (!c.key.empty()) files.rig.Key(c.key);
    const std::vector<uint8_t> before = files.rig.screen.Pixels();
    int answer = 0;
    ASSERT_TRUE(
        files.rig.Run([&] { ConfirmOverwrite(*files.editor, "C:\\SUB\\FRAME.SW", answer); }));
    EXPECT_EQ(answer, c.answer);
    EXPECT_TRUE(files.rig.input.events.empty());
    if (c.exists) {
      EXPECT_TRUE(ShowsLines(
          files.SeenAtKey(0),
          {{16, 30, " File Already Exists."}, {18, 30, "  O.K. to Overwrite?"}, {20, 31, kBar}}));
    }
    EXPECT_EQ(files.rig.screen.Pixels(), before);
  }
}

// Unlike ConfirmOverwrite, No and Abort give the same 0 here, and 1 means go on. With
// ActiveFrameWarnings at 0 the result is 1 without a box.
TEST(ConfirmEraseActiveFrame, GoesOnOnlyForYesAndAsksNothingWithWarningsOff) {
  struct Case {
    int warnings;
    std::string key;
    int result;
  };
  const Case cases[] = {{0, "", 1}, {1, "y", 1}, {1, "n", 0}, {1, "a", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    FilesRig files;
    files.editor->ActiveFrameWarnings = c.warnings;
    if (!c.key.empty()) files.rig.Key(c.key);
    const std::vector<uint8_t> before = files.rig.screen.Pixels();
    // The function's results are 0 and 1, so -1 shows up a result that was not set.
    int result = -1;
    ASSERT_TRUE(files.rig.Run([&] { result = ConfirmEraseActiveFrame(*files.editor); }));
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(files.rig.input.events.empty());
    if (c.warnings == 1) {
      EXPECT_TRUE(ShowsLines(files.SeenAtKey(0), {{16, 26, "------------------------------"},
                                                  {17, 26, "|    **    WARNING!    **    |"},
                                                  {20, 26, " Active frame will be erased."},
                                                  {22, 26, " Proceed with this function?"},
                                                  {24, 31, kBar}}));
    }
    EXPECT_EQ(files.rig.screen.Pixels(), before);
  }
}

// The boxes are closed with x, although their text names the space bar: another key ends the wait
// too.
TEST(MessageBoxes, PutEveryLineAtItsRowAndWaitForAKeyOrAClick) {
  struct Case {
    const char* what;
    // Gives calls with different arguments one shape. The result of CheckFileFound is dropped here
    // and checked in its own test.
    std::function<void(Editor&)> show;
    std::vector<ShownLine> lines;
  };
  const std::vector<Case> cases = {
      {"saved",
       [](Editor& e) { ShowFileSaved(e); },
       {{20, 28, "File Successfully Saved."},
        {22, 28, "Press [SPACE] or the left"},
        {23, 28, "mouse button to continue."}}},
      {"not found",
       [](Editor& e) { CheckFileFound(e, "MISSING.SW"); },
       {{14, 26, "***ERROR - FUNCTION ABORTED***"},
        {17, 26, " File Not Found Error."},
        {21, 26, " Cannot find file:"},
        {22, 26, " -> MISSING.SW"},
        {30, 27, " Press [SPACE] or the left"},
        {31, 27, " mouse button to continue."}}},
      {"transfer corrupt",
       [](Editor& e) { ShowTransferCorrupt(e); },
       {{17, 26, " Bload Transfer Corrupt"},
        {19, 26, " The data loaded from disk"},
        {20, 26, " has been corrupted during"},
        {21, 26, "loading. "},
        {23, 26, " Please try loading the file  "},
        {24, 26, " again. Repeated failures may "},
        {25, 26, " indicate a dammaged file or  "},
        {26, 26, " hardware problems.           "},
        {30, 27, " Press [SPACE] or the left"},
        {31, 27, " mouse button to continue."}}},
      {"bad drive",
       [](Editor& e) { ShowBadDrive(e, "Q"); },
       {{17, 26, " Bad Drive Specification "},
        {20, 26, " Drive Q does not exist or is"},
        {21, 26, " not responding."},
        {30, 27, " Press [SPACE] or the left"},
        {31, 27, " mouse button to continue."}}},
      {"insufficient space",
       [](Editor& e) { ShowInsufficientSpace(e, "A"); },
       {{17, 26, " Insufficient Space"},
        {20, 26, " Drive A does not have enough"},
        {21, 26, " bytes free to save the file."},
        {30, 27, " Press [SPACE] or the left"},
        {31, 27, " mouse button to continue."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilesRig files;
    files.rig.Key("x");
    const std::vector<uint8_t> before = files.rig.screen.Pixels();
    ASSERT_TRUE(files.rig.Run([&] { c.show(*files.editor); }));
    EXPECT_TRUE(files.rig.input.events.empty());
    EXPECT_TRUE(ShowsLines(files.SeenAtKey(0), c.lines));
    EXPECT_EQ(files.rig.screen.Pixels(), before);
    // The failure boxes are silent too; none of them sounds the speaker.
    EXPECT_EQ(files.rig.speaker.beeps, 0);

    // A left click ends the wait as well.
    FilesRig clicked;
    // With text rows 14 pixels high, y 100 is row 8, above the lines checked for these boxes, so
    // the click need not land on that text to end the wait.
    clicked.rig.Click(100, 100);
    ASSERT_TRUE(clicked.rig.Run([&] { c.show(*clicked.editor); }));
    EXPECT_TRUE(clicked.rig.input.events.empty());
  }
}

TEST(CheckFileFound, LooksForTheNameOnFilePath) {
  FilesRig files;
  Editor& editor = *files.editor;
  std::filesystem::create_directories(files.File("SETS"));
  WriteBytes(files.File("SETS/WALK.SET"), {0xFD});
  editor.FilePath = "C:\\SETS\\";
  int result = -1;
  // No key is queued for this call, as a file that is found shows no box. That also makes the key
  // of the second call number 0 in the copies read below.
  ASSERT_TRUE(files.rig.Run([&] { result = CheckFileFound(editor, "walk.set"); }));
  EXPECT_EQ(result, 0);
  editor.FilePath = "";
  files.rig.Key(" ");
  ASSERT_TRUE(files.rig.Run([&] { result = CheckFileFound(editor, "WALK.SET"); }));
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(ShowsLines(files.SeenAtKey(0), {{22, 26, " -> WALK.SET"}}));
}

}  // namespace
}  // namespace sw::test
