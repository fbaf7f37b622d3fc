/*
 * Checks that files are written to the host's disk whole or not at all, singly and in groups.
 * Tests work in a folder of their own, put old files there, call the writer, and then compare both
 * the contents and the list of names, so that leftover temporary files show up too. The last test
 * ends a child process in the middle of a write and lets the parent repair what it left.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "formats/AtomicFile.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

class AtomicFileTest : public ::testing::Test {
 protected:
  // The error code overload keeps a failed clean-up from throwing out of the fixture.
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // A file that cannot be opened reads as empty, so a missing file and an empty one look alike
  // here; Entries tells them apart.
  Bytes Read(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void Put(const fs::path& file, const Bytes& bytes) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are on hand for the call under test.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Everything in the folder, hidden temporary names included.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path folder_ = test::FreshFolder("atomic");
};

TEST_F(AtomicFileTest, NewFilesAreWrittenWholeAndNothingElseIsLeft) {
  const std::vector<HostFile> files = {{folder_ / "A.PNG", {1, 2, 3}}, {folder_ / "A.JSON", {4}}};
  // The returned value describes a failure, so false means success here; ReplaceHostFile works the
  // other way round and returns true on success.
  EXPECT_FALSE(WriteHostFiles(files, HostWriteMode::CreateOnly));
  EXPECT_EQ(Read(folder_ / "A.PNG"), (Bytes{1, 2, 3}));
  EXPECT_EQ(Read(folder_ / "A.JSON"), (Bytes{4}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"A.JSON", "A.PNG"}));
}

TEST_F(AtomicFileTest, CreatingRefusesAFileThatIsThereAndWritesNoneOfTheOthers) {
  Put(folder_ / "OLD.PNG", {9, 9});
  // The file in the way comes second, so NEW.PNG would be left behind if the writer placed files
  // one by one without checking or undoing.
  const std::vector<HostFile> files = {{folder_ / "NEW.PNG", {1}}, {folder_ / "OLD.PNG", {2}}};
  const auto failure = WriteHostFiles(files, HostWriteMode::CreateOnly);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file, folder_ / "OLD.PNG");
  EXPECT_TRUE(failure->exists);
  EXPECT_EQ(Read(folder_ / "OLD.PNG"), (Bytes{9, 9}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"OLD.PNG"}));
}

TEST_F(AtomicFileTest, ReplacingKeepsTheOldFilesPermissions) {
  Put(folder_ / "KEEP.SPR", {1});
  // Narrower than the mode a new file usually gets, so a replacement that merely took the default
  // permissions would be noticed.
  fs::permissions(folder_ / "KEEP.SPR", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(ReplaceHostFile(folder_ / "KEEP.SPR", {5, 6}));
  EXPECT_EQ(Read(folder_ / "KEEP.SPR"), (Bytes{5, 6}));
  EXPECT_EQ(fs::status(folder_ / "KEEP.SPR").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFileTest, AFileNoOneMayWriteIsNotReplaced) {
  Put(folder_ / "LOCKED.SPR", {1});
  // The owner can still read the file, which the comparison below needs.
  fs::permissions(folder_ / "LOCKED.SPR", fs::perms::owner_read);
  EXPECT_FALSE(ReplaceHostFile(folder_ / "LOCKED.SPR", {2}));
  EXPECT_EQ(Read(folder_ / "LOCKED.SPR"), (Bytes{1}));
}

TEST_F(AtomicFileTest, WhenOneFileFailsTheFilesAlreadyReplacedAreRestored) {
  Put(folder_ / "FIRST.PNG", {1, 1});
  fs::create_directory(folder_ / "SECOND.PNG");  // a folder in the way: no file can take its name
  // The failing file comes last, so there is work to undo on both kinds of target: FIRST.PNG must
  // get its old bytes back, and NEW.PNG, which had no earlier version, must disappear.
  const std::vector<HostFile> files = {
      {folder_ / "FIRST.PNG", {2}}, {folder_ / "NEW.PNG", {3}}, {folder_ / "SECOND.PNG", {4}}};
  const auto failure = WriteHostFiles(files, HostWriteMode::Replace);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file, folder_ / "SECOND.PNG");
  // The flag stays false although a folder holds the name; in this test the failure is not a
  // refusal to overwrite.
  EXPECT_FALSE(failure->exists);
  EXPECT_EQ(Read(folder_ / "FIRST.PNG"), (Bytes{1, 1}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"FIRST.PNG", "SECOND.PNG"}));
}

TEST_F(AtomicFileTest, AMissingFolderIsNamedInTheFailure) {
  const HostFile file{folder_ / "NOWHERE" / "A.PNG", {1}};
  const auto failure = WriteHostFiles(std::span(&file, 1), HostWriteMode::CreateOnly);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file, file.path);
  EXPECT_EQ(failure->why, "No such file or directory");
}

// A write of files in two folders, stopped after the first took its name, leaves a record in
// each folder: putting either folder in order completes the write in both, and leaves no hidden
// file in either. Stopped before the record was made, either folder's settling undoes it.
TEST_F(AtomicFileTest, AWriteAcrossTwoFoldersStoppedHalfWayIsCompletedFromEither) {
  const fs::path other = folder_ / "OTHER";
  fs::create_directory(other);
  for (const bool fromOther : {false, true}) {
    for (const bool beforeNames : {false, true}) {
      SCOPED_TRACE(std::string(fromOther ? "the other folder" : "the first folder") +
                   (beforeNames ? ", stopped before the names" : ", stopped between them"));
      // Both files are put back to their old bytes in each round, since an earlier round may have
      // completed the write.
      Put(folder_ / "A.PNG", {1});
      Put(other / "B.PAL", {2});
      const std::vector<HostFile> files = {{folder_ / "A.PNG", {10}}, {other / "B.PAL", {20}}};
      const pid_t child = fork();
      // The child leaves through _exit, which runs no destructors or exit handlers, so the fixture
      // does not delete the folder the parent still needs. Status 0 means a seam stopped the write
      // at the chosen point; 1 means the write returned without being stopped.
      if (child == 0) {
        HostWriteSeams seams;
        if (beforeNames) seams.staged = [] { _exit(0); };
        // The argument counts the files that have taken their names: at 1, A.PNG is new and B.PAL
        // still old. When the staged seam is set, it ends the child before this one is reached.
        seams.placed = [](std::size_t placed) {
          if (placed == 1) _exit(0);
        };
        WriteHostFiles(files, HostWriteMode::Replace, seams);
        _exit(1);
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      // The round decides which folder is settled first. The second call must then leave the
      // outcome as it is, whether the write was completed or undone.
      SettleInterruptedWrites(fromOther ? other : folder_);
      SettleInterruptedWrites(fromOther ? folder_ : other);
      EXPECT_EQ(Read(folder_ / "A.PNG"), beforeNames ? Bytes{1} : Bytes{10});
      EXPECT_EQ(Read(other / "B.PAL"), beforeNames ? Bytes{2} : Bytes{20});
      EXPECT_EQ(Entries(), (std::vector<std::string>{"A.PNG", "OTHER"}));
      std::vector<std::string> inOther;
      for (const auto& entry : fs::directory_iterator(other))
        inOther.push_back(entry.path().filename().string());
      EXPECT_EQ(inOther, std::vector<std::string>{"B.PAL"});
    }
  }
}

}  // namespace
}  // namespace sw
