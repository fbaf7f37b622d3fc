/*
 * Checks the three tests made on a file's header before it is loaded: its type byte, an exact
 * length, and the size limit of a single frame. A table gives the file's bytes, the check to run
 * and the result, box and error flag expected; one loop runs every row on its own rig. A last test
 * covers how a long path is shortened inside the box.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "files/FrameFiles.h"
#include "tests/files/FilesRig.h"

namespace sw::test {
namespace {

enum class Check { Type, Length, SingleFrame };

// The result is 0 for a pass and 1 for a refusal, and the flag tells two refusals apart: a header
// that was read and found wrong leaves it 0, one that could not be read sets it to 1.
struct Case {
  const char* what;
  // An empty vector is not the same as nothing: it still creates the file, with no bytes in it.
  std::optional<std::vector<uint8_t>> file;  // nothing: no such file
  Check check;
  int expected;  // the type or length a caller asks for
  int result;
  std::vector<ShownLine> box;  // empty: no box, and no key is needed
  int errorFlag;
};

// The last two bytes are the length, low byte first: 04 03 is 0x0304 = 772. The four bytes before
// them are not zero, and the checks must accept that.
const std::vector<uint8_t> kHeader772 = {0xFD, 0x12, 0x34, 0x56, 0x78, 0x04, 0x03};

std::vector<uint8_t> WithLength(int low, int high) {
  return {0xFD, 0, 0, 0, 0, static_cast<uint8_t>(low), static_cast<uint8_t>(high)};
}

const std::vector<ShownLine> kLoadFailure = {{17, 26, " Unknown Load Failure"},
                                             {23, 26, " Press [SPACE] or the left"}};

TEST(HeaderChecks, PassOrRefuseWithTheirBoxAndTreatAnUnreadableHeaderAsALoadFailure) {
  // The rows sit on the edges of the rules. The wanted length is no mere upper limit: 13123
  // (0x3343) passes and 13122 does not. For a single frame 772 passes and 773 fails; 772 plus the
  // 7 header bytes is the 779 named in the box. Bytes 03 04 mean 0x0403 = 1027, but read in the
  // wrong order they would give 772 and pass.
  const std::vector<Case> cases = {
      {"signature FD", kHeader772, Check::Type, 253, 0, {}, 0},
      {"only the first byte is read", std::vector<uint8_t>{0xFD}, Check::Type, 253, 0, {}, 0},
      {"text file",
       std::vector<uint8_t>{'H', 'E', 'L', 'L', 'O', 0, 0},
       Check::Type,
       253,
       1,
       {{17, 26, " Wrong File Type Error."},
        {19, 26, " The file:"},
        {20, 26, " -> CHECKED.SW"},
        {21, 26, " is not a memory image file."},
        {30, 27, " Press [SPACE] or the left"}},
       0},
      {"empty file", std::vector<uint8_t>{}, Check::Type, 253, 1, kLoadFailure, 1},
      {"no file", std::nullopt, Check::Type, 253, 1, kLoadFailure, 1},
      {"the length asked for", WithLength(0x43, 0x33), Check::Length, 13123, 0, {}, 0},
      {"one byte short of it",
       WithLength(0x42, 0x33),
       Check::Length,
       13123,
       1,
       {{17, 26, " Wrong File Size Error."},
        {20, 26, " -> CHECKED.SW"},
        {21, 26, " is too large.              "},
        {23, 26, " Please consult the program "},
        {24, 26, " documentation for details. "},
        {30, 27, " Press [SPACE] or the left"},
        {31, 27, " mouse button to continue."}},
       0},
      {"six header bytes", std::vector<uint8_t>{0xFD, 0, 0, 0, 0, 0x43}, Check::Length, 13123, 1,
       kLoadFailure, 1},
      {"772 bytes of data", kHeader772, Check::SingleFrame, 0, 0, {}, 0},
      {"773 bytes of data",
       WithLength(0x05, 0x03),
       Check::SingleFrame,
       0,
       1,
       {{17, 26, " Wrong File Size Error."},
        {20, 26, " -> CHECKED.SW"},
        {23, 26, " The maximum file size for a  "},
        {24, 26, " single frame is 779 bytes.   "},
        {25, 26, "(ArrayDim * 2 + 7 byte header)"},
        {30, 26, " Press [SPACE] or the left"},
        {31, 26, " mouse button to continue."}},
       0},
      {"length bytes the wrong way round (1027)",
       WithLength(0x03, 0x04),
       Check::SingleFrame,
       0,
       1,
       {{17, 26, " Wrong File Size Error."}},
       0},
      {"no file", std::nullopt, Check::SingleFrame, 0, 1, kLoadFailure, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilesRig files;
    Editor& editor = *files.editor;
    if (c.file) WriteBytes(files.File("CHECKED.SW"), *c.file);
    // The single-frame check starts by clearing the flag; the other two leave it alone.
    editor.ErrorFlag = c.check == Check::SingleFrame ? 1 : 0;
    if (!c.box.empty()) files.rig.Key(" ");
    const std::vector<uint8_t> before = files.rig.screen.Pixels();
    const int pointer = files.rig.mouse.shown;

    // Neither 0 nor 1, so a check that never ran cannot match an expected result.
    int result = -1;
    ASSERT_TRUE(files.rig.Run([&] {
      switch (c.check) {
        case Check::Type:
          result = CheckImageFileType(editor, c.expected, "CHECKED.SW");
          break;
        case Check::Length:
          result = CheckImageLength(editor, c.expected, "CHECKED.SW");
          break;
        case Check::SingleFrame:
          result = CheckSingleFrameSize(editor, "CHECKED.SW");
          break;
      }
    }));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(editor.ErrorFlag, c.errorFlag);
    EXPECT_TRUE(files.rig.input.events.empty()) << "a box waits for its key";
    if (!c.box.empty()) {
      // Stops the test unless there was exactly one key wait, because the next line reads the
      // screen saved at the first.
      ASSERT_EQ(files.keyboard.seen.size(), 1u);
      EXPECT_TRUE(ShowsLines(files.SeenAtKey(0), c.box));
    }
    EXPECT_EQ(files.rig.screen.Pixels(), before) << "the box put back what it covered";
    EXPECT_EQ(files.rig.mouse.shown, pointer);
  }
}

TEST(HeaderChecks, ShowALongFullNameWithoutRunningPastTheBox) {
  FilesRig files;
  Editor& editor = *files.editor;
  std::filesystem::create_directories(files.File("A2345678/B2345678/C2345678"));
  const std::string name = "C:\\A2345678\\B2345678\\C2345678\\LONGNAME.SPR";
  // One byte other than 0xFD is enough for the type check to refuse the file and show its name.
  WriteBytes(files.File("A2345678/B2345678/C2345678/LONGNAME.SPR"), {'X'});
  files.rig.Key(" ");
  ASSERT_TRUE(files.rig.Run([&] { CheckImageFileType(editor, 253, name); }));
  // The window's inside ends at column 55; its right frame is column 56.
  EXPECT_TRUE(ShowsLines(files.SeenAtKey(0),
                         {{20, 26, " -> ...8\\C2345678\\LONGNAME.SPR"}, {20, 56, "\xE2\x95\x91"}}));
}

}  // namespace
}  // namespace sw::test
