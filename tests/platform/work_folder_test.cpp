/*
 * Checks that EnterWorkFolder makes and enters a Spritewerk folder under the home folder, and that
 * a refusal leaves the current folder as it was. The current folder belongs to the whole process,
 * so the fixture notes it before each test and restores it afterwards. MakeOptionPathsAbsolute is
 * tested alongside because relative paths would name other files once the current folder has
 * changed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/WorkFolder.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {
namespace fs = std::filesystem;

// Each test enters folders of its own; the folder the tests run in is given back afterwards.
class WorkFolderTest : public ::testing::Test {
 protected:
  WorkFolderTest() : before_(fs::current_path()), home_(test::FreshFolder("home")) {}
  ~WorkFolderTest() override {
    // The process steps out first, since the current folder may lie inside the home folder about
    // to be removed.
    fs::current_path(before_);
    // With an error code remove_all reports trouble without throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(home_, ignored);
  }
  fs::path before_;
  fs::path home_;
};

TEST_F(WorkFolderTest, TheFirstStartMakesTheFolderAndEveryStartWorksInIt) {
  const auto first = EnterWorkFolder(home_);
  ASSERT_TRUE(first) << first.Why();
  EXPECT_EQ(first->path, home_ / "Spritewerk");
  EXPECT_TRUE(first->made);
  EXPECT_TRUE(fs::is_directory(home_ / "Spritewerk"));
  EXPECT_TRUE(fs::equivalent(fs::current_path(), home_ / "Spritewerk"));
  EXPECT_EQ(WorkFolderNotice(*first), "made " + (home_ / "Spritewerk").string() +
                                          " for your work; the editor starts there (drive C)");

  // The file shows that a second start keeps what is in the folder, and stepping back out makes
  // that start enter it anew.
  std::ofstream(home_ / "Spritewerk" / "HERO.SPR") << "kept";
  fs::current_path(before_);
  const auto again = EnterWorkFolder(home_);
  ASSERT_TRUE(again) << again.Why();
  EXPECT_FALSE(again->made);
  // The bare name is found only if the current folder is the work folder again.
  EXPECT_TRUE(fs::exists("HERO.SPR"));
  EXPECT_EQ(WorkFolderNotice(*again), "your work is kept in " + (home_ / "Spritewerk").string() +
                                          "; the editor starts there (drive C)");
}

TEST_F(WorkFolderTest, WithoutAHomeOrWithAFileInTheWayNothingIsEntered) {
  const auto none = EnterWorkFolder({});
  ASSERT_FALSE(none);
  EXPECT_EQ(none.Why(), "no home folder to keep the work in (HOME names none)");
  EXPECT_FALSE(EnterWorkFolder("relative/home"));

  std::ofstream(home_ / "Spritewerk") << "a file";
  const auto blocked = EnterWorkFolder(home_);
  ASSERT_FALSE(blocked);
  EXPECT_EQ(blocked.Why(), (home_ / "Spritewerk").string() +
                               " is there but is no folder, so the work cannot be kept in it");
  EXPECT_TRUE(fs::equivalent(fs::current_path(), before_));
}

TEST_F(WorkFolderTest, TheOptionsPathsStillNameTheSameFilesInTheWorkFolder) {
  PlatformOptions options;
  options.scriptPath = "scripts/run.sws";
  options.dataDir = "data";
  options.drives = {{'D', "games"}};
  MakeOptionPathsAbsolute(options);
  EXPECT_EQ(options.scriptPath, (before_ / "scripts/run.sws").string());
  EXPECT_EQ(options.dataDir, (before_ / "data").string());
  EXPECT_EQ(options.drives.front().second, (before_ / "games").string());
  // A path that was not given must stay empty; joined to the current folder it would look like one
  // the user chose.
  PlatformOptions empty;
  MakeOptionPathsAbsolute(empty);
  EXPECT_EQ(empty.dataDir, "");
}

}  // namespace
}  // namespace sw
