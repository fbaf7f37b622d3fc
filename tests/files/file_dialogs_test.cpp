/*
 * Drives the name, path and mask dialogs and the save of the active frame with scripted keys, and
 * checks both what they return and what they draw. The dialog tests queue keys on a fresh
 * FilesRig, run the dialog and then read the screens its keyboard copied as keys were taken: copy
 * 0 shows the box as it opened, the last copy the final question. The queue has to hold entries,
 * Enter and answers in the order the dialogs ask for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/FileSelector.h"
#include "files/SingleFrames.h"
#include "tests/files/FilesRig.h"

namespace sw::test {
namespace {

TEST(AskFileName, AddsTheKindsExtensionAndAsksWithItsWord) {
  struct Case {
    NameLength mode;
    FileKind kind;
    std::string keys;  // the entry, Enter, and the answer to the confirmation
    // Empty when the name is aborted, although the confirmation had already shown a complete one.
    std::string result;
    std::string limits;  // the entry page's second line
    std::string confirm;
    std::string shown;
  };
  // Twelve is 8 for the name, 1 for the dot and 3 for the extension.
  const std::string twelve = " (12 characters maximum - XXXXXXXX.XXX)";
  const std::string eight = " (8 characters maximum - NO extension.)";
  const std::vector<Case> cases = {
      {NameLength::WithDot, FileKind::Frame, "ab.c.d\ry", "AB.CD", twelve,
       " Save frame as:", " -> AB.CD"},
      {NameLength::WithDot, FileKind::Frames, "walk.frm\ry", "WALK.FRM", twelve,
       " Save frames as:", " -> WALK.FRM"},
      {NameLength::WithoutDot, FileKind::Palette, "my.pal\ry", "MYPAL.PAL", eight,
       " Save palette as:", " -> MYPAL.PAL"},
      {NameLength::WithoutDot, FileKind::Patterns, "bricks\ry", "BRICKS.PAT", eight,
       " Save patterns as:", " -> BRICKS.PAT"},
      {NameLength::WithoutDot, FileKind::SetFile, "anim\ry", "ANIM.SET", eight,
       " Save .SET file as:", " -> ANIM.SET"},
      {NameLength::WithDot, FileKind::Frame, "frame\ra", "", twelve,
       " Save frame as:", " -> FRAME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FilesRig files;
    files.rig.Type(c.keys);
    // Kept to show that the dialog puts back the pixels it drew over, whether the name is accepted
    // or aborted.
    const std::vector<uint8_t> before = files.rig.screen.Pixels();
    std::string result = "unset";
    ASSERT_TRUE(files.rig.Run([&] { result = AskFileName(*files.editor, c.mode, c.kind); }));
    EXPECT_EQ(result, c.result);
    // A key left over would mean that the dialog ended a step early, for example before the
    // confirmation.
    EXPECT_TRUE(files.rig.input.events.empty());
    EXPECT_TRUE(
        ShowsLines(files.SeenAtKey(0), {{11, 21, std::string(40, '-')},
                                        {12, 21, "|              FILE  NAME              |"},
                                        {13, 21, std::string(40, '-')},
                                        {15, 21, " Please enter a file name:"},
                                        {17, 21, c.limits},
                                        {19, 21, " -> "}}));
    // The last key taken answers the confirmation, so the last copy holds that question, drawn on
    // the same rows as the entry page.
    EXPECT_TRUE(
        ShowsLines(files.keyboard.seen.back(),
                   {{15, 21, c.confirm}, {17, 21, c.shown}, {19, 21, "\xE2\x96\x90[Y]es"}}));
    EXPECT_EQ(files.rig.screen.Pixels(), before);
  }
}

TEST(AskFileName, AnEmptyEntryEndsAtOnceAndNoStartsAFreshEntry) {
  FilesRig empty;
  empty.rig.Key("\r");
  std::string result = "unset";
  ASSERT_TRUE(empty.rig.Run(
      [&] { result = AskFileName(*empty.editor, NameLength::WithDot, FileKind::Frame); }));
  EXPECT_EQ(result, "");

  FilesRig again;
  // Counting from 0, the letters of first are keys 0 to 4, Enter is 5, n is 6 and the s of second
  // is 7, so the screen at key 7 is the new field before anything is typed.
  again.rig.Type("first\rnsecond\ry");
  ASSERT_TRUE(again.rig.Run(
      [&] { result = AskFileName(*again.editor, NameLength::WithDot, FileKind::Frame); }));
  EXPECT_EQ(result, "SECOND");
  // The key after No is the first of the new entry, typed on an empty field.
  EXPECT_TRUE(ShowsLines(again.SeenAtKey(7),
                         {{15, 21, " Please enter a file name:"}, {19, 21, " ->           "}}));
}

TEST(AskFilePath, GivesZeroForYesAndMinusOneForAbortWithThePathAsEdited) {
  struct Case {
    std::string start;
    std::string keys;
    int result;
    std::string path;
    std::string firstShown;
  };
  const std::vector<Case> cases = {
      {"C:\\OLD\\", "y", 0, "C:\\OLD\\", " -> C:\\OLD\\"},
      {"C:\\OLD\\", "a", -1, "C:\\OLD\\", " -> C:\\OLD\\"},
      {"C:\\OLD\\", "n\ry", 0, "", " -> C:\\OLD\\"},
      {"", "na:\\sprites\ra", -1, "A:\\SPRITES\\", " -> (default)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FilesRig files;
    files.rig.Type(c.keys);
    std::string path = c.start;
    // Neither 0 nor -1, so a result that was not set fails the check.
    int result = 5;
    ASSERT_TRUE(
        files.rig.Run([&] { result = AskFilePath(*files.editor, path, PathPurpose::Load); }));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(path, c.path);
    EXPECT_TRUE(
        ShowsLines(files.SeenAtKey(0), {{12, 21, "|              FILE  PATH              |"},
                                        {15, 21, " Search for files on path:"},
                                        {17, 21, c.firstShown}}));
  }
}

// An empty mask turns into *.*, both when the dialog starts with one and when Enter is pressed on
// an empty entry, which is how the third case loses *.SW.
TEST(AskFileMask, NeverLeavesTheMaskEmpty) {
  struct Case {
    std::string start;
    std::string keys;
    int result;
    std::string mask;
  };
  const std::vector<Case> cases = {
      {"", "y", 0, "*.*"},
      {"*.SW", "a", -1, "*.SW"},
      {"*.SW", "n\ry", 0, "*.*"},
      {"", "nfr?me.*\ry", 0, "FR?ME.*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FilesRig files;
    files.rig.Type(c.keys);
    std::string mask = c.start;
    int result = 5;
    ASSERT_TRUE(files.rig.Run([&] { result = AskFileMask(*files.editor, mask); }));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(mask, c.mask);
    // The mask stands on the question's own row, so a replacement by *.* is on the screen before
    // the answer is given.
    EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(),
                           {{12, 21, "|              FILE  MASK              |"},
                            {15, 21, " Search for file mask: " + c.mask + " "},
                            {18, 21, "\xE2\x96\x90[Y]es"}}));
  }
}

TEST(DriveOfPath, IsTheFirstCharacterOfThePathOrTheCurrentDrive) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "C"}, {"B:\\SPRITES\\", "B"}, {"A:\\", "A"}, {"SPRITES\\", "S"}, {"\\X\\", "\\"}};
  for (const auto& [path, drive] : cases) {
    FilesRig files;
    files.editor->FilePath = path;
    EXPECT_EQ(DriveOfPath(*files.editor), drive) << path;
  }
}

TEST(SaveActiveFrame, KeepsThePathOnlyWhenTheDialogIsAccepted) {
  FilesRig aborted;
  aborted.editor->FilePath = "C:\\OLD\\";
  // The n turns down the path shown, c:\new and Enter give another, and a aborts at the question
  // that follows.
  aborted.rig.Type("nc:\\new\ra");
  ASSERT_TRUE(aborted.rig.Run([&] { SaveActiveFrame(*aborted.editor); }));
  EXPECT_EQ(aborted.editor->FilePath, "C:\\OLD\\");

  // An empty name ends the save, but the path was accepted before it.
  FilesRig accepted;
  accepted.editor->FilePath = "C:\\OLD\\";
  // Once y has accepted the path, the lone Enter is the empty name.
  accepted.rig.Type("nc:\\new\ry\r");
  ASSERT_TRUE(accepted.rig.Run([&] { SaveActiveFrame(*accepted.editor); }));
  EXPECT_EQ(accepted.editor->FilePath, "C:\\NEW\\");
  // No file is written, and no folder is made for the new path either.
  EXPECT_TRUE(std::filesystem::is_empty(accepted.rig.folder));
}

}  // namespace
}  // namespace sw::test
