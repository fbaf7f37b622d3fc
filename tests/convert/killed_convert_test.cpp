#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "disk/DosDisk.h"
#include "formats/EgaColors.h"
#include "tests/convert/ConvertRig.h"
#include "tests/support/StoppedChild.h"

namespace sw {
namespace {

using test::Bytes;
using test::ConvertFolder;

enum class StopAt { Staged, Placed };

// The converter run with `args` in `folder` by a child process that stops once its outputs are
// written whole (before any takes its name), or once `placed` of them have taken their names;
// the child is killed with SIGKILL there. Gives the folder's names as they were while it was
// stopped.
std::vector<std::string> KillConvert(const ConvertFolder& folder,
                                     const std::vector<std::string>& args, StopAt stop,
                                     std::size_t placed = 0) {
  return test::StopChildAtSeam(
      [&](const std::function<void()>& halt) {
        HostWriteSeams seams;
        if (stop == StopAt::Staged) seams.staged = halt;
        seams.placed = [&](std::size_t k) {
          if (stop == StopAt::Placed && k == placed) halt();
        };
        if (chdir(folder.Path().c_str()) != 0) _exit(3);
        std::ostringstream out;
        std::ostringstream err;
        RunConvert(args, "9.8.7", out, err, seams);
      },
      [&] { return folder.Names(); });
}

std::size_t Hidden(const std::vector<std::string>& names) {
  return static_cast<std::size_t>(
      std::count_if(names.begin(), names.end(), [](const std::string& n) { return n[0] == '.'; }));
}

// The largest set, 84 frames of 48 x 32, in a folder of its own.
void WriteLargestSet(const ConvertFolder& folder) {
  std::vector<FramePixels> frames;
  for (int k = 0; k < 84; ++k)
    frames.push_back(test::PatternFrame(48, 32, k));
  folder.Write("WALK.FRM", test::FramesFile(frames));
  folder.Write("WALK.SET", EncodeSetFile(test::SetOf(frames, kDefaultPalette)));
}

std::string Numbered(int k) {
  return "walk-" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".png";
}

// What a run that is not stopped writes, name by name.
std::vector<std::pair<std::string, Bytes>> CleanOutputs(const std::vector<std::string>& args) {
  ConvertFolder clean;
  WriteLargestSet(clean);
  EXPECT_EQ(clean.Convert(args).status, 0);
  std::vector<std::pair<std::string, Bytes>> outputs;
  for (const std::string& name : clean.Names()) {
    if (name != "WALK.FRM" && name != "WALK.SET") outputs.emplace_back(name, clean.Read(name));
  }
  return outputs;
}

// Stopped while its 84 pictures take their names, with 5 in place: the next run of the converter,
// whatever it does, puts the other 79 in place and removes every hidden file; with --force over
// older pictures, none of the old ones is left among the new.
TEST(KilledConvert, StoppedBetweenItsNamesTheNextRunCompletesEveryOutput) {
  for (const bool force : {false, true}) {
    SCOPED_TRACE(force ? "replacing older pictures" : "new pictures");
    std::vector<std::string> args = {"png", "WALK.FRM", "walk.png"};
    if (force) args.push_back("--force");
    const auto expected = CleanOutputs(args);
    ASSERT_EQ(expected.size(), 84u);
    ConvertFolder folder;
    WriteLargestSet(folder);
    if (force) {
      for (int k = 1; k <= 84; ++k)
        folder.Write(Numbered(k), {'o', 'l', 'd'});
    }
    const auto during = KillConvert(folder, args, StopAt::Placed, 5);
    EXPECT_GT(Hidden(during), 79u);
    const auto next = folder.Convert({"info", "WALK.SET"});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(Hidden(folder.Names()), 0u);
    EXPECT_EQ(folder.Names().size(), 86u);
    for (const auto& [name, bytes] : expected)
      EXPECT_EQ(folder.Read(name), bytes) << name;
  }
}

// Stopped once every picture is whole but before any takes its name: the next run removes them,
// and the names hold what they held before, or nothing.
TEST(KilledConvert, StoppedBeforeItsNamesTheNextRunLeavesTheOldFiles) {
  for (const bool force : {false, true}) {
    SCOPED_TRACE(force ? "replacing older pictures" : "new pictures");
    ConvertFolder folder;
    WriteLargestSet(folder);
    if (force) folder.Write(Numbered(1), {'o', 'l', 'd'});
    std::vector<std::string> args = {"png", "WALK.FRM", "walk.png"};
    if (force) args.push_back("--force");
    const auto during = KillConvert(folder, args, StopAt::Staged);
    EXPECT_EQ(Hidden(during), 84u);
    folder.Convert({"info", "WALK.SET"});
    std::vector<std::string> expected = {"WALK.FRM", "WALK.SET"};
    if (force) expected.insert(expected.begin(), Numbered(1));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
    if (force) {
      EXPECT_EQ(folder.Read(Numbered(1)), (Bytes{'o', 'l', 'd'}));
    }
  }
}

// A sheet stopped after its picture took its name and before its index did gets its index at the
// next run; the editor's start, which settles drive C, does the same.
TEST(KilledConvert, ASheetStoppedBeforeItsIndexGetsItAtTheNextRun) {
  const std::vector<std::string> args = {"sheet", "WALK.FRM", "walk.png"};
  const auto expected = CleanOutputs(args);
  for (const bool editorStarts : {false, true}) {
    SCOPED_TRACE(editorStarts ? "the editor starts" : "the converter runs");
    ConvertFolder folder;
    WriteLargestSet(folder);
    KillConvert(folder, args, StopAt::Placed, 1);
    EXPECT_TRUE(folder.Has("walk.png"));
    EXPECT_FALSE(folder.Has("walk.json"));
    if (editorStarts) {
      DosDisk disk({{'C', folder.Path()}}, 'C', std::filesystem::path());
    } else {
      folder.Convert({"info", "WALK.FRM"});
    }
    EXPECT_EQ(Hidden(folder.Names()), 0u);
    for (const auto& [name, bytes] : expected)
      EXPECT_EQ(folder.Read(name), bytes) << name;
  }
}

}  // namespace
}  // namespace sw
