#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/SingleFrames.h"
#include "tests/files/FilesRig.h"

namespace sw::test {
namespace {

// The load runs from the warning to the refusal of a file whose length field is 773: the frame
// and its size stay, and the pointer's counter ends where it started although the size box hides
// the pointer while it is up.
TEST(LoadSingleFrame, ARefusedFileLeavesFrameSizeFlagAndPointerAsTheyWere) {
  FilesRig files;
  Editor& editor = *files.editor;
  WriteBytes(files.File("BIG.SW"), {0xFD, 0, 0, 0, 0, 0x05, 0x03});
  editor.FrameWidth = 20;
  editor.FrameHeight = 12;
  files.rig.screen.SetPixel(303, 159, 7);
  // Warning, path and mask Yes; Enter on the first name; Yes to " Load File:"; a key for the box.
  files.rig.Type("yyy\ry ");
  const int pointer = files.rig.mouse.shown;
  ASSERT_TRUE(files.rig.Run([&] { LoadSingleFrame(editor); }));
  EXPECT_TRUE(files.rig.input.events.empty());
  EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(),
                         {{3, 39, "Loading..."}, {23, 26, " The maximum file size for a  "}}));
  EXPECT_EQ(editor.FrameWidth, 20);
  EXPECT_EQ(editor.FrameHeight, 12);
  EXPECT_EQ(editor.ErrorFlag, 0);
  EXPECT_EQ(files.rig.mouse.shown, pointer);
  EXPECT_EQ(files.rig.screen.GetPixel(303, 159), 7);
  EXPECT_EQ(files.rig.screen.TextRows(), 43);
  EXPECT_EQ(editor.FilePath, "");
  EXPECT_EQ(editor.FileMask, "*.*");
}

}  // namespace
}  // namespace sw::test
