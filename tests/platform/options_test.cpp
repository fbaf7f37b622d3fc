/*
 * Checks how command-line arguments become PlatformOptions and how the folder with the data files
 * is picked. The Options tests send argument lists through Parse, which lays them out as main()
 * would receive them, and compare the filled fields or the exact error text. The DataFolder tests
 * build small folder trees on disk and ask ChooseDataFolder which place wins, then compare
 * ExecutableFolder with the link in /proc, so they rely on Linux.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/Options.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {
namespace fs = std::filesystem;

// Parses the arguments as main() receives them, the program's name first.
std::optional<PlatformOptions> Parse(std::vector<std::string> arguments, std::string& error) {
  // The first entry of argv is the program's name, so one has to stand before the first real
  // option.
  arguments.insert(arguments.begin(), "spritewerk");
  std::vector<char*> argv;
  // The loop takes references because argv keeps pointers into the strings themselves. Pointers
  // into loop copies would dangle, and the arguments vector must not grow once they are taken.
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  return ParsePlatformOptions(static_cast<int>(argv.size()), argv.data(), error);
}

using test::FreshFolder;

TEST(Options, NoArgumentsGiveTheWindowWithItsDefaults) {
  std::string error;
  const auto options = Parse({}, error);
  ASSERT_TRUE(options);
  EXPECT_FALSE(options->help);
  EXPECT_FALSE(options->version);
  EXPECT_FALSE(options->headless);
  EXPECT_FALSE(options->fullScreen);
  // 0 lies outside the 1 to 16 that --scale accepts, so it can only mean that no scale was given.
  EXPECT_EQ(options->scale, 0);
  EXPECT_EQ(options->maxSeconds, 600);
  EXPECT_TRUE(options->drives.empty());
  EXPECT_EQ(options->scriptPath, "");
  EXPECT_EQ(options->dataDir, "");
}

TEST(Options, EveryOptionReachesItsField) {
  // --drive accepts only a folder that exists, so a real one is made. The test creates neither
  // run.sws nor /opt/data, so parsing must not depend on them being there.
  const fs::path folder = FreshFolder("drive");
  std::string error;
  const auto options =
      Parse({"--headless", "--script", "run.sws", "--drive", "a=" + folder.string(), "--drive",
             "D=" + folder.string(), "--max-seconds", "2.5", "--data-dir", "/opt/data",
             "--fullscreen", "--scale", "3", "--version", "--help"},
            error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->scriptPath, "run.sws");
  // The drive letter given as "a" comes out as 'A', and repeated --drive options keep the order
  // they were given in.
  EXPECT_EQ(options->drives, (std::vector<std::pair<char, std::string>>{{'A', folder.string()},
                                                                        {'D', folder.string()}}));
  EXPECT_EQ(options->maxSeconds, 2.5);
  EXPECT_EQ(options->dataDir, "/opt/data");
  EXPECT_TRUE(options->fullScreen);
  EXPECT_EQ(options->scale, 3);
  // --version stands before --help in the list, so both fields being set shows that it does not
  // end the parse.
  EXPECT_TRUE(options->version);
  EXPECT_TRUE(options->help);
  fs::remove_all(folder);
}

TEST(Options, BadOptionsGiveNothingAndSayWhy) {
  const fs::path folder = FreshFolder("drive");
  // A plain file gives a path that exists but is no folder, which --drive has to refuse just as it
  // does a missing one.
  const std::string file = (folder / "plain").string();
  std::ofstream(file) << "x";
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // The numbers sit at the edges of what is allowed: 0 and 17 are the nearest whole numbers
  // outside 1 to 16. "5s" and "inf" are there because a strtod-style conversion would read 5 from
  // the one and infinity from the other, so the value must be used up whole and be finite.
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"run.sws"}, "unknown option \"run.sws\""},
      {{"--headless", "--script"}, "--script needs a value"},
      {{"--script", "run.sws"}, "--script needs --headless"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--drive"}, "--drive needs a value"},
      {{"--drive", "D"}, "--drive wants L=DIR, a drive letter and an existing folder, not \"D\""},
      {{"--drive", "D="}, "--drive wants L=DIR, a drive letter and an existing folder, not \"D=\""},
      {{"--drive", "1=" + folder.string()},
       "--drive wants L=DIR, a drive letter and an existing folder, not \"1=" + folder.string() +
           "\""},
      {{"--drive", "DD=" + folder.string()},
       "--drive wants L=DIR, a drive letter and an existing folder, not \"DD=" + folder.string() +
           "\""},
      {{"--drive", "D=" + (folder / "missing").string()},
       "--drive wants L=DIR, a drive letter and an existing folder, not \"D=" +
           (folder / "missing").string() + "\""},
      {{"--drive", "D=" + file},
       "--drive wants L=DIR, a drive letter and an existing folder, not \"D=" + file + "\""},
      {{"--max-seconds", "soon"}, "--max-seconds wants a positive number of seconds, not \"soon\""},
      {{"--max-seconds", "0"}, "--max-seconds wants a positive number of seconds, not \"0\""},
      {{"--max-seconds", "5s"}, "--max-seconds wants a positive number of seconds, not \"5s\""},
      {{"--max-seconds", "inf"}, "--max-seconds wants a positive number of seconds, not \"inf\""},
      {{"--scale", "0"}, "--scale wants a whole number from 1 to 16, not \"0\""},
      {{"--scale", "17"}, "--scale wants a whole number from 1 to 16, not \"17\""},
      {{"--scale", "2.5"}, "--scale wants a whole number from 1 to 16, not \"2.5\""},
      {{"--scale"}, "--scale needs a value"},
  };
  for (const Case& test : cases) {
    // A fresh string for each case keeps a message left by an earlier case from passing as this
    // one's.
    std::string error;
    EXPECT_FALSE(Parse(test.arguments, error)) << test.error;
    EXPECT_EQ(error, test.error);
  }
  fs::remove_all(folder);
}

TEST(Options, TheHelpNamesEveryOption) {
  const std::string help = PlatformHelp();
  for (const char* option :
       {"--headless", "--script FILE", "--drive L=DIR", "--max-seconds S", "--data-dir DIR",
        "--fullscreen", "--scale N", "--version", "--help"}) {
    // The search includes the name of the value, so changing FILE or DIR in the help text fails
    // here as well.
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

// A build folder holds the data beside the program; an installation, moved or not, holds it in
// share/spritewerk beside bin/. The build folder here has such a folder beside it too, and its own
// copy still comes first.
TEST(DataFolder, TheFirstPlaceThatAppliesWins) {
  // Seen from build, the path ../share/spritewerk leads to root/share/spritewerk, and from
  // prefix/bin to prefix/share/spritewerk. Seen from bare it leads to a folder that is never made,
  // so that program has no data near it.
  const fs::path root = FreshFolder("data-places");
  const fs::path build = root / "build";
  const fs::path prefix = root / "prefix";
  const fs::path bare = root / "bare" / "bin";
  for (const fs::path& folder : {build, root / "share" / "spritewerk", prefix / "bin",
                                 prefix / "share" / "spritewerk", bare})
    fs::create_directories(folder);
  // This file is what marks a folder as holding the data: prefix/bin exists without it and is
  // passed over. One byte of content is enough.
  for (const fs::path& folder :
       {build, root / "share" / "spritewerk", prefix / "share" / "spritewerk"})
    std::ofstream(folder / "SWTITLE1.SW") << "x";
  PlatformOptions given;
  given.dataDir = "/given";
  const PlatformOptions none;
  const fs::path beside = "../share/spritewerk";
  struct Case {
    // A reference is enough because given and none are locals that outlive the table.
    const PlatformOptions& options;
    DataPlaces places;
    std::string expected;
  };
  // The order is the folder given as an option, the program's own folder, the relative place, the
  // installed place, and last the program's folder again. "/given" and "/installed" are returned
  // although the test makes neither. An empty relative or installed place is skipped, and an empty
  // program folder rules out the relative place too. The third case expects a path without
  // "bin/..", so the result has to be normalized.
  const Case cases[] = {
      {given, {build, beside, "/installed"}, "/given"},
      {none, {build, beside, "/installed"}, build.string()},
      {none, {prefix / "bin", beside, "/installed"}, (prefix / "share" / "spritewerk").string()},
      {none, {bare, beside, "/installed"}, "/installed"},
      {none, {bare, beside, ""}, bare.string()},
      {none, {prefix / "bin", "", "/installed"}, "/installed"},
      {none, {"", beside, "/installed"}, "/installed"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.places.executableFolder);
    EXPECT_EQ(ChooseDataFolder(test.options, test.places), test.expected);
  }
  EXPECT_EQ(FindDataFolder(given, "spritewerk"), "/given");
  fs::remove_all(root);
}

TEST(DataFolder, TheExecutableIsFoundWhereverItWasStartedFrom) {
  // On Linux this link names the running program's file, whatever name or folder it was started
  // with. That is why a made-up name and a null pointer must both give the same folder.
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(ExecutableFolder("anything"), self.parent_path());
  EXPECT_EQ(ExecutableFolder(nullptr), self.parent_path());
}

}  // namespace
}  // namespace sw
