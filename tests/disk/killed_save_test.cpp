#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "disk/DosDisk.h"
#include "files/FileList.h"
#include "screen/TextReader.h"
#include "tests/files/FilesRig.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {
namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

const Bytes kOldFile = {0xFD, 0, 0, 0, 0, 4, 0, 0x30, 0, 0x20, 0};

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> FindAll(DosDisk& disk) {
  std::vector<std::string> names;
  for (std::string name = disk.FindFirst("C:\\*.*"); !name.empty(); name = disk.FindNext())
    names.push_back(name);
  return names;
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

DosDisk DiskOn(const fs::path& folder) {
  return DosDisk({{'C', folder}}, 'C', fs::path());
}

// A save over HERO.SW by a child process that stops in the middle of writing the new data, as a
// save does when the program is killed there; the child is killed with SIGKILL at that moment.
// Gives the folder's entries as they were while the save was stopped.
std::vector<std::string> KillSaveHalfWay(const fs::path& folder, bool namedTemporary) {
  int stopped[2];
  EXPECT_EQ(pipe(stopped), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(stopped[0]);
    DosDisk disk = DiskOn(folder);
    disk.SetWriteSeams({[&] {
                          const char ready = 'x';
                          if (write(stopped[1], &ready, 1) != 1) _exit(3);
                          for (;;)
                            pause();
                        },
                        namedTemporary,
                        {}});
    IntArray frame(386);
    for (int i = 0; i < frame.Size(); ++i)
      frame[i] = static_cast<int16_t>(0x5555);
    disk.SaveMemoryImage("C:\\HERO.SW", frame, 0, 772);
    _exit(2);  // the save was meant to be stopped before it ended
  }
  close(stopped[1]);
  char ready = 0;
  EXPECT_EQ(read(stopped[0], &ready, 1), 1);
  close(stopped[0]);
  const std::vector<std::string> during = Entries(folder);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  return during;
}

bool UnnamedFilesWork(const fs::path& folder) {
#ifdef O_TMPFILE
  const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
#else
  return false;
#endif
}

class KilledSaveTest : public testing::Test {
 protected:
  KilledSaveTest() : folder_(test::FreshFolder("killed-save")) {
    std::ofstream(folder_ / "HERO.SW", std::ios::binary)
        .write(reinterpret_cast<const char*>(kOldFile.data()),
               static_cast<std::streamsize>(kOldFile.size()));
  }
  ~KilledSaveTest() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// The new data is written to a file with no name, so a save killed half way leaves nothing
// behind: the old file is there byte for byte and the folder holds nothing else.
TEST_F(KilledSaveTest, AKilledSaveLeavesTheOldFileAndNothingElse) {
  if (!UnnamedFilesWork(folder_)) GTEST_SKIP() << "the file system makes no unnamed files";
  const auto during = KillSaveHalfWay(folder_, false);
  EXPECT_EQ(during, std::vector<std::string>{"HERO.SW"});
  EXPECT_EQ(ReadFile(folder_ / "HERO.SW"), kOldFile);
  EXPECT_EQ(Entries(folder_), std::vector<std::string>{"HERO.SW"});
  DosDisk disk = DiskOn(folder_);
  EXPECT_EQ(FindAll(disk), std::vector<std::string>{"HERO.SW"});
}

// Where only named temporary files can be made, a killed save leaves its hidden one, which the
// file selector's search never lists and the next start clears.
TEST_F(KilledSaveTest, ANamedTemporaryFileOfAKilledSaveIsClearedAtTheNextStart) {
  const auto during = KillSaveHalfWay(folder_, true);
  ASSERT_EQ(during.size(), 2u);
  EXPECT_TRUE(during[0].starts_with(".HERO.SW.") && during[0].ends_with(".tmp")) << during[0];
  EXPECT_EQ(ReadFile(folder_ / "HERO.SW"), kOldFile);
  EXPECT_EQ(Entries(folder_).size(), 2u);
  DosDisk disk = DiskOn(folder_);
  EXPECT_EQ(Entries(folder_), std::vector<std::string>{"HERO.SW"});
  EXPECT_EQ(FindAll(disk), std::vector<std::string>{"HERO.SW"});
}

// The file selector lists only the old file after a killed save, even before anything clears the
// hidden temporary file that save left.
TEST(KilledSave, TheFileSelectorListsOnlyTheOldFile) {
  test::FilesRig rig;
  std::ofstream(rig.File("HERO.SW"), std::ios::binary)
      .write(reinterpret_cast<const char*>(kOldFile.data()),
             static_cast<std::streamsize>(kOldFile.size()));
  KillSaveHalfWay(rig.rig.folder, true);
  ASSERT_EQ(Entries(rig.rig.folder).size(), 2u);
  rig.rig.Key("\x1b");
  ASSERT_TRUE(rig.rig.Run([&] { EXPECT_EQ(ChooseFile(*rig.editor, "C:\\", "*.*"), ""); }));
  std::string listed;
  const Screen& list = rig.SeenAtKey(0);
  for (int row = 1; row <= list.TextRows(); ++row)
    listed += ReadCells(list, row, 1, 80) + "\n";
  EXPECT_NE(listed.find("HERO.SW"), std::string::npos) << listed;
  EXPECT_EQ(listed.find("TMP"), std::string::npos) << listed;
  EXPECT_EQ(listed.find("tmp"), std::string::npos) << listed;
  EXPECT_EQ(ReadFile(rig.File("HERO.SW")), kOldFile);
}

// Only stale files of the shape our saves make go: one a running save holds locked stays, and so
// do hidden files of other shapes.
TEST_F(KilledSaveTest, StartingClearsOnlyStaleTemporaryFilesOfOurOwn) {
  const std::vector<std::string> kept = {".HERO.SW.0badcafe.tmp", ".notes.tmp", ".X.1234.tmp",
                                         ".X.0000000g.tmp", "KEEP.0000abcd.tmp"};
  for (const std::string& name : kept)
    std::ofstream(folder_ / name) << "x";
  std::ofstream(folder_ / ".HERO.SW.12345678.tmp") << "x";
  std::ofstream(folder_ / ".A.00ff00ff.tmp") << "x";
  const int held = open((folder_ / ".HERO.SW.0badcafe.tmp").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  // A lock another process holds: flock locks belong to the open file, so a child takes it.
  int locked[2];
  ASSERT_EQ(pipe(locked), 0);
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open((folder_ / ".HERO.SW.0badcafe.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(locked[1], "x", 1) != 1) _exit(3);
    for (;;)
      pause();
  }
  char ready = 0;
  ASSERT_EQ(read(locked[0], &ready, 1), 1);
  DosDisk disk = DiskOn(folder_);
  std::vector<std::string> expected = kept;
  expected.push_back("HERO.SW");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(folder_), expected);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(held);
  close(locked[0]);
  close(locked[1]);
}

// A save that is not stopped still replaces the file whole, by either kind of temporary file.
TEST_F(KilledSaveTest, SavesThatRunToTheirEndReplaceTheFile) {
  for (const bool named : {false, true}) {
    DosDisk disk = DiskOn(folder_);
    disk.SetWriteSeams({{}, named, {}});
    IntArray frame(3);
    frame[0] = 1;
    frame[1] = 1;
    frame[2] = static_cast<int16_t>(0x8080);
    ASSERT_TRUE(disk.SaveMemoryImage("C:\\HERO.SW", frame, 0, 6));
    EXPECT_EQ(ReadFile(folder_ / "HERO.SW"),
              (Bytes{0xFD, 0, 0, 0, 0, 6, 0, 1, 0, 1, 0, 0x80, 0x80}));
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"HERO.SW"});
  }
}

}  // namespace
}  // namespace sw
