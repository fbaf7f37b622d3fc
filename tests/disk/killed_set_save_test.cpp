#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "disk/DosDisk.h"
#include "tests/support/StoppedChild.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {
namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// A set as two memory-image files: a description of `words` and frames of `frames`, each word
// holding `fill`.
struct SetPair {
  IntArray description;
  IntArray frames;
};

SetPair MakeSet(int fill, int frameWords) {
  SetPair set{IntArray(20), IntArray(frameWords)};
  for (int i = 0; i < 20; ++i)
    set.description[i] = static_cast<int16_t>(fill);
  for (int i = 0; i < frameWords; ++i)
    set.frames[i] = static_cast<int16_t>(fill);
  return set;
}

Bytes FileOf(const IntArray& words) {
  return EncodeMemoryImage(words);
}

bool SavePair(DosDisk& disk, const std::string& folder, const SetPair& set) {
  const std::string description = folder + "WALK.SET";
  const std::string frames = folder + "WALK.FRM";
  const Disk::MemoryImageWrite files[] = {{description, set.description, 0, 40},
                                          {frames, set.frames, 0, 2 * set.frames.Size()}};
  return disk.SaveMemoryImages(files);
}

enum class StopAt { Staged, FirstName, SecondName };

// A save of the new pair over the old one by a child process that stops at `stop`; the child is
// killed with SIGKILL there. Gives the folder's entries as they were while it was stopped.
std::vector<std::string> KillSetSave(const fs::path& drive, const std::string& folder,
                                     const SetPair& set, StopAt stop) {
  const fs::path host =
      drive / fs::path(folder.empty() ? "." : folder.substr(0, folder.size() - 1));
  return test::StopChildAtSeam(
      [&](const std::function<void()>& halt) {
        DosDisk disk({{'C', drive}}, 'C', fs::path());
        DosDisk::WriteSeams seams;
        if (stop == StopAt::Staged) seams.several.staged = halt;
        seams.several.placed = [&](std::size_t placed) {
          if (placed == (stop == StopAt::FirstName ? 1u : 2u)) halt();
        };
        disk.SetWriteSeams(seams);
        SavePair(disk, folder, set);
      },
      [&] { return Entries(host); });
}

class KilledSetSaveTest : public testing::Test {
 protected:
  KilledSetSaveTest() : drive_(test::FreshFolder("killed-set-save")) {
    WriteFile(drive_ / "WALK.SET", FileOf(old_.description));
    WriteFile(drive_ / "WALK.FRM", FileOf(old_.frames));
  }
  ~KilledSetSaveTest() override { fs::remove_all(drive_); }

  // What the editor reads for the pair: both files must be one set's.
  void ExpectPair(const fs::path& folder, const SetPair& set) {
    EXPECT_EQ(ReadFile(folder / "WALK.SET"), FileOf(set.description));
    EXPECT_EQ(ReadFile(folder / "WALK.FRM"), FileOf(set.frames));
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"WALK.FRM", "WALK.SET"}));
  }

  fs::path drive_;
  SetPair old_ = MakeSet(0x1111, 66);
  SetPair new_ = MakeSet(0x2222, 130);
};

// Stopped once both new files are whole but before they take their names: the next start finds
// the old pair and removes the hidden files.
TEST_F(KilledSetSaveTest, StoppedBeforeTheNamesTheNextStartKeepsTheOldPair) {
  const auto during = KillSetSave(drive_, "", new_, StopAt::Staged);
  EXPECT_EQ(during.size(), 4u);
  DosDisk next({{'C', drive_}}, 'C', fs::path());
  ExpectPair(drive_, old_);
}

// Stopped between the two names, the one moment a reader would find a new description beside
// old frames, or after both: the record beside them lets the next start complete the save.
TEST_F(KilledSetSaveTest, StoppedBetweenOrAfterTheNamesTheNextStartCompletesTheNewPair) {
  for (const StopAt stop : {StopAt::FirstName, StopAt::SecondName}) {
    SCOPED_TRACE(stop == StopAt::FirstName ? "after the first name" : "after the second name");
    WriteFile(drive_ / "WALK.SET", FileOf(old_.description));
    WriteFile(drive_ / "WALK.FRM", FileOf(old_.frames));
    const auto during = KillSetSave(drive_, "", new_, stop);
    EXPECT_EQ(ReadFile(drive_ / "WALK.SET"), FileOf(new_.description));
    EXPECT_EQ(ReadFile(drive_ / "WALK.FRM"),
              FileOf(stop == StopAt::FirstName ? old_.frames : new_.frames));
    EXPECT_TRUE(std::any_of(during.begin(), during.end(),
                            [](const std::string& name) { return name.ends_with(".commit"); }));
    DosDisk next({{'C', drive_}}, 'C', fs::path());
    ExpectPair(drive_, new_);
  }
}

// A set in a folder below the drive's is not looked at by a start; the next load of that set
// settles its folder first.
TEST_F(KilledSetSaveTest, TheNextLoadOfASetInAFolderCompletesItsSave) {
  const fs::path sub = drive_ / "SPRITES";
  fs::create_directory(sub);
  WriteFile(sub / "WALK.SET", FileOf(old_.description));
  WriteFile(sub / "WALK.FRM", FileOf(old_.frames));
  KillSetSave(drive_, "SPRITES\\", new_, StopAt::FirstName);
  DosDisk next({{'C', drive_}}, 'C', fs::path());
  EXPECT_GT(Entries(sub).size(), 2u);
  next.SettleSaves("C:\\SPRITES\\WALK.SET");
  ExpectPair(sub, new_);
  IntArray loaded(131);
  ASSERT_TRUE(next.LoadMemoryImage("C:\\SPRITES\\WALK.FRM", loaded, 0));
  EXPECT_EQ(loaded[129], 0x2222);
}

// A save that cannot write one of the files changes neither: a read-only frames file, or a
// frames file whose name is taken by a folder, leaves the old description in place.
TEST_F(KilledSetSaveTest, ASaveThatCannotWriteOneFileChangesNeither) {
  DosDisk disk({{'C', drive_}}, 'C', fs::path());
  chmod((drive_ / "WALK.FRM").c_str(), 0444);
  EXPECT_FALSE(SavePair(disk, "", new_));
  chmod((drive_ / "WALK.FRM").c_str(), 0644);
  ExpectPair(drive_, old_);
  fs::remove(drive_ / "WALK.FRM");
  fs::create_directory(drive_ / "WALK.FRM");
  EXPECT_FALSE(SavePair(disk, "", new_));
  EXPECT_EQ(ReadFile(drive_ / "WALK.SET"), FileOf(old_.description));
  EXPECT_EQ(Entries(drive_), (std::vector<std::string>{"WALK.FRM", "WALK.SET"}));
  fs::remove(drive_ / "WALK.FRM");
  ASSERT_TRUE(SavePair(disk, "", new_));
  ExpectPair(drive_, new_);
}

}  // namespace
}  // namespace sw
