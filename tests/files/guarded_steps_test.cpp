/*
 * Checks the steps behind saving, loading and drawing a picture, both when they work and when they
 * fail. A test builds a fresh FilesRig and queues the keys first, because a step inside Run waits
 * for them as soon as it shows a question or a box. Afterwards it looks at the screen as it stood
 * during a key wait, since the box is gone by the end of the run. The error flag, beeps, array
 * contents and files on disk then show whether a failure left everything else alone.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "files/FileFailures.h"
#include "files/FrameFiles.h"
#include "files/SingleFrames.h"
#include "tests/files/FilesRig.h"

namespace sw::test {
namespace {

// A box must put back the pixels it covered, so the whole screen is compared before and after. The
// key queue must also end empty: a handler with a box takes the one key queued for it, while Quiet
// has to return without any key.
TEST(FailureHandlers, ShowTheirBoxSetErrorFlagAndBeepOnlyForACorruptTransfer) {
  struct Case {
    FailureHandler handler;
    // An entry gives row, column and text; a text of spaces asks for an empty stretch inside the
    // box.
    std::vector<ShownLine> box;  // empty: the handler shows nothing and waits for nothing
    int beeps;
  };
  const std::vector<Case> cases = {
      {FailureHandler::Save,
       {{13, 26, "------------------------------"},
        {14, 26, "***ERROR - FUNCTION ABORTED***"},
        {17, 26, " Unknown Save Failure"},
        {19, 26, " The path specified does not"},
        {20, 26, " exist, or the disk specified"},
        {21, 26, " reported and error."},
        {23, 26, " Press [SPACE] or the left"},
        {24, 26, " mouse button to continue."},
        {30, 26, "                              "}},
       0},
      {FailureHandler::Load,
       {{17, 26, " Unknown Load Failure"},
        {19, 26, " An unexpected error was "},
        {20, 26, " encountered during loading."},
        {23, 26, " Press [SPACE] or the left"},
        {24, 26, " mouse button to continue."},
        {30, 26, "                              "}},
       0},
      {FailureHandler::TransferCorrupt,
       {{17, 26, " Bload Transfer Corrupt"},
        {19, 26, " The data loaded from disk has"},
        {20, 26, "been corrupted during loading."},
        {21, 26, " Please try loading the file  "},
        {22, 26, " again. Repeated failures may "},
        {23, 26, " indicate a dammaged file or  "},
        {24, 26, " hardware problems.           "},
        {30, 26, "                              "},
        {31, 26, "                              "}},
       1},
      {FailureHandler::Quiet, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.handler));
    FilesRig files;
    if (!c.box.empty()) files.rig.Key(" ");
    const std::vector<uint8_t> before = files.rig.screen.Pixels();
    ASSERT_TRUE(files.rig.Run([&] { RunFailureHandler(*files.editor, c.handler); }));
    EXPECT_EQ(files.editor->ErrorFlag, 1);
    EXPECT_EQ(files.rig.speaker.beeps, c.beeps);
    EXPECT_TRUE(files.rig.input.events.empty());
    if (!c.box.empty()) {
      EXPECT_TRUE(ShowsLines(files.SeenAtKey(0), c.box));
    }
    EXPECT_EQ(files.rig.screen.Pixels(), before);
  }
}

TEST(SaveImageBlock, WritesTheBytesFromTheFirstElementAsAMemoryImage) {
  FilesRig files;
  IntArray array(6);
  for (int i = 0; i < 6; ++i)
    array[i] = static_cast<int16_t>(0x1101 * (i + 1));
  // The start is counted in elements and the length in bytes. Elements 2 to 4 hold 0x3303, 0x4404
  // and 0x5505, which go out low byte first as 03 33 04 44 05 55. In the seven header bytes before
  // them, the last two are the length 6, again low byte first.
  ASSERT_TRUE(files.rig.Run([&] { SaveImageBlock(*files.editor, "BLOCK", array, 2, 6); }));
  EXPECT_EQ(ReadAll(files.File("BLOCK")),
            (std::vector<uint8_t>{0xFD, 0, 0, 0, 0, 6, 0, 0x03, 0x33, 0x04, 0x44, 0x05, 0x55}));
  EXPECT_EQ(files.editor->ErrorFlag, 0);
}

TEST(SaveImageBlock, IntoAMissingFolderShowsTheSaveFailureAndCreatesNothing) {
  FilesRig files;
  IntArray array(4);
  files.rig.Key(" ");
  ASSERT_TRUE(
      files.rig.Run([&] { SaveImageBlock(*files.editor, "C:\\MISSING\\F.SW", array, 0, 8); }));
  EXPECT_EQ(files.editor->ErrorFlag, 1);
  EXPECT_TRUE(ShowsLines(files.SeenAtKey(0), {{17, 26, " Unknown Save Failure"}}));
  // An empty folder means that neither the file nor the MISSING directory was made on the way.
  EXPECT_TRUE(std::filesystem::is_empty(files.rig.folder));
}

// Limits the size of any file this process writes, so that a save fails half-way as on a full
// disk; the signal the kernel sends for it is ignored, so the write simply reports the failure.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, because SIGXFSZ ends the process by default.
  // Only the soft limit is lowered; the hard limit stays as it was, so the destructor can raise
  // the soft one again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Raises the limit before the old signal handling returns, so that no write can meet the low
  // limit while the default action is in force.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

// The typed name belongs to an existing file, so the failure comes after the user has agreed to
// overwrite it. Even then the old bytes must survive.
TEST(SaveActiveFrame, AWriteThatFailsShowsTheSaveFailureAndLeavesTheOldFile) {
  FilesRig files;
  Editor& editor = *files.editor;
  const std::vector<uint8_t> old = MemoryImage({1, 0, 1, 0, 0x80, 0, 0, 0});
  WriteBytes(files.File("OLD.SW"), old);
  files.rig.screen.SetPixel(303, 159, 9);
  // Path Yes, the name, Yes, Yes to the overwrite question, a key for the failure box.
  files.rig.Key("y");
  files.rig.Type("old.sw\r");
  files.rig.Key("y");
  files.rig.Key("y");
  files.rig.Key(" ");
  {
    // The limit holds for the whole process, so its scope ends with the run and the checks below
    // work under the normal limit.
    FileSizeLimit limit(100);
    ASSERT_TRUE(files.rig.Run([&] { SaveActiveFrame(editor); }));
  }
  EXPECT_TRUE(files.rig.input.events.empty());
  EXPECT_TRUE(ShowsLines(files.keyboard.seen.back(),
                         {{3, 39, "Saving..."}, {17, 26, " Unknown Save Failure"}}));
  EXPECT_EQ(editor.ErrorFlag, 1);
  EXPECT_EQ(ReadAll(files.File("OLD.SW")), old);
  // The one entry is OLD.SW itself; a temporary file left by the failed write would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.rig.folder),
                          std::filesystem::directory_iterator()),
            1)
      << "no half-written file is left beside it";
  // This spot showed "Saving..." during the run and must get its usual text back after a failure
  // too.
  EXPECT_TRUE(CellsShow(files.rig.screen, 3, 39, "Dot Mode:"));
}

TEST(LoadImageBlock, PlacesExactlyTheLengthFromTheFirstElementOrFailsPlacingNothing) {
  FilesRig files;
  Editor& editor = *files.editor;
  WriteBytes(files.File("SIX.BIN"), MemoryImage({0x01, 0x02, 0x03, 0x04, 0x05, 0x06}));
  IntArray array(6);
  // The value -1 marks elements the load must not touch. Six bytes from element 2 fill elements 2
  // to 4, low byte first, so 01 02 becomes 0x0201, while elements 0, 1 and 5 stay -1.
  for (int i = 0; i < 6; ++i)
    array[i] = -1;
  ASSERT_TRUE(files.rig.Run([&] { LoadImageBlock(editor, "six.bin", array, 2); }));
  EXPECT_EQ(array.Elements(), (std::vector<int16_t>{-1, -1, 0x0201, 0x0403, 0x0605, -1}));
  EXPECT_EQ(editor.ErrorFlag, 0);

  // Element 4 leaves room for four bytes only.
  files.rig.Key(" ");
  // The file needs 6 bytes, so the load has to refuse before it places any of them; filling
  // elements 4 and 5 with what fits would change this copy.
  const std::vector<int16_t> before = array.Elements();
  ASSERT_TRUE(files.rig.Run([&] { LoadImageBlock(editor, "SIX.BIN", array, 4); }));
  EXPECT_EQ(array.Elements(), before);
  EXPECT_EQ(editor.ErrorFlag, 1);
  EXPECT_TRUE(ShowsLines(files.SeenAtKey(0), {{17, 26, " Unknown Load Failure"}}));
}

TEST(ShowLoadedFrame, DrawsAPictureThatFitsTheViewWithXorAndRefusesAnyOther) {
  struct Case {
    int width;
    int height;
    bool drawn;
  };
  // The largest picture is 48 x 32, and the two sides are limited separately: 96 x 16 has the same
  // 1536 pixels and is still refused.
  const Case cases[] = {{16, 16, true}, {48, 32, true}, {1, 1, true},   {0, 1, false},
                        {49, 1, false}, {1, 33, false}, {96, 16, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    FilesRig files;
    Editor& editor = *files.editor;
    Screen& screen = files.rig.screen;
    // Pixel 1 of the picture is attribute 6; the view already holds 3 there, so XOR gives 5.
    IntArray picture(501);
    picture[0] = static_cast<int16_t>(c.width);
    picture[1] = static_cast<int16_t>(c.height);
    // A row keeps one run of whole bytes per colour plane, after the 4 bytes of the size words. At
    // width 16 a run is 2 bytes, so bytes 6 and 8 belong to planes 1 and 2 of the first row, and
    // bit 0x80 in both gives the leftmost pixel 2 + 4 = 6.
    const int planeBytes = (c.width + 7) / 8;
    picture.SetByte(0, 4 + planeBytes, 0x80);
    picture.SetByte(0, 4 + 2 * planeBytes, 0x80);
    screen.SetPixel(303, 159, 3);
    // Set beforehand, so that the 0 expected for a drawn picture proves the flag was cleared.
    editor.ErrorFlag = 1;
    if (!c.drawn) files.rig.Key(" ");
    const std::vector<uint8_t> before = screen.Pixels();
    ASSERT_TRUE(files.rig.Run([&] { ShowLoadedFrame(editor, picture); }));
    EXPECT_EQ(editor.ErrorFlag, c.drawn ? 0 : 1);
    EXPECT_EQ(files.rig.speaker.beeps, c.drawn ? 0 : 1);
    if (c.drawn) {
      EXPECT_EQ(screen.GetPixel(303, 159), 5);
    } else {
      EXPECT_EQ(screen.Pixels(), before);
      EXPECT_TRUE(ShowsLines(files.SeenAtKey(0), {{17, 26, " Bload Transfer Corrupt"}}));
    }
  }
}

}  // namespace
}  // namespace sw::test
