#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "headless/Headless.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// Whole headless runs of small editors, each in a fresh folder, which is drive C. Most of them end
// the process with the status the run gives back, as the program's main does, so that the status
// and everything the run printed are seen as the caller of the program sees them.
class HeadlessExitTest : public testing::Test {
 protected:
  HeadlessExitTest() {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("spritewerk-exit-" + std::to_string(random()));
    fs::create_directories(folder_);
    options_.headless = true;
    options_.scriptPath = (folder_ / "test.sws").string();
    options_.drives = {{'C', folder_.string()}};
  }
  ~HeadlessExitTest() override {
    std::error_code ignored;
    fs::current_path(startFolder_, ignored);
    fs::remove_all(folder_, ignored);
    // A failed check leaves the screen it saw beside the folder the run started in.
    fs::remove(folder_.string() + ".seen.png", ignored);
  }

  void Script(std::string_view text) { std::ofstream(options_.scriptPath) << text; }
  int Run(const EditorEntry& editor) {
    fs::current_path(folder_);
    return RunHeadless(options_, folder_.string(), editor);
  }
  [[noreturn]] void RunAsProgram(const EditorEntry& editor) { std::exit(Run(editor)); }

  fs::path startFolder_ = fs::current_path();
  fs::path folder_;
  PlatformOptions options_;
};

// Reads keys like a main loop and echoes them to stderr, where the death tests can see them.
int EchoKeys(Services& services) {
  while (true) {
    const std::string key = services.keyboard.ReadKey();
    if (key == "q") return 0;
    if (key == "b")
      services.speaker.Beep();
    else if (!key.empty())
      std::fprintf(stderr, "[%s]", key.c_str());
    services.clock.ClockSeconds();
  }
}

TEST_F(HeadlessExitTest, EndsWithStatus0OnceTheScriptRanOutAndTheEditorSettled) {
  Script("type hi\nkey b\nexpect-beeps 1\n");
  EXPECT_EXIT(RunAsProgram(EchoKeys), testing::ExitedWithCode(0), "^\\[h\\]\\[i\\]$");
}

TEST_F(HeadlessExitTest, AFailedCheckEndsWithStatus1AndTellsTheLineAndWhatWasSeen) {
  Script("key x\n# a comment\nexpect-beeps 2\nkey y\n");
  EXPECT_EXIT(RunAsProgram(EchoKeys), testing::ExitedWithCode(1),
              "^\\[x\\].*test.sws:3: expect-beeps 2\n  seen: 0 beeps\n$");
}

TEST_F(HeadlessExitTest, AFailedCheckNamesThePictureOfTheScreenItSaw) {
  Script("key x\nexpect-beeps 2\n");
  const std::string picture = folder_.string() + ".seen.png";
  EXPECT_EXIT(RunAsProgram(EchoKeys), testing::ExitedWithCode(1),
              "test.sws:2: the screen as seen: " + picture + "\n.*test.sws:2: expect-beeps 2\n");
  EXPECT_TRUE(fs::is_regular_file(picture));
}

// Reads keys until an "x", then only the clock: an editor busy with something that reads no input.
int BusyAfterX(Services& services) {
  while (services.keyboard.ReadKey() != "x") {
  }
  while (true)
    services.clock.ClockSeconds();
}

TEST_F(HeadlessExitTest, RunningOutOfVirtualTimeEndsWithStatus3) {
  options_.maxSeconds = 5;
  Script("key x\nclick 1 1\n");
  EXPECT_EXIT(
      RunAsProgram(BusyAfterX), testing::ExitedWithCode(3),
      "ran out of time.*\n[^\n]*/test.sws:2: click 1 1\n  the editor had not taken this input\n$");
  Script("key x\nwait 9\n");
  EXPECT_EXIT(RunAsProgram(EchoKeys), testing::ExitedWithCode(3),
              "/test.sws:2: wait 9\n  the wait was not over\n$");
}

// A run that ends while the editor is deep in its loop unwinds the editor: what it holds is
// destroyed, and the status comes back from RunHeadless instead of ending the process.
TEST_F(HeadlessExitTest, AnEndInsideTheEditorUnwindsItAndGivesBackTheStatus) {
  struct Held {
    bool& released;
    ~Held() { released = true; }
  };
  options_.maxSeconds = 5;
  // The first run gives a failure status, so a run that ended the process would fail this too.
  const std::pair<const char*, int> runs[] = {
      {"key x\nexpect-beeps 2\n", 1},
      {"key x\nwait 9\n", 3},
      {"type hi\n", 0},
  };
  for (const auto& [text, status] : runs) {
    Script(text);
    bool released = false;
    EXPECT_EQ(Run([&](Services& services) {
                Held held{released};
                return EchoKeys(services);
              }),
              status)
        << text;
    EXPECT_TRUE(released) << text;
  }
}

TEST_F(HeadlessExitTest, ASetUpFailureEndsWithStatus2BeforeTheEditorStarts) {
  Script("remove NOTHING.SW\nkey x\n");
  EXPECT_EXIT(RunAsProgram(EchoKeys), testing::ExitedWithCode(2), "^[^[]*nothing to remove\n$");
}

TEST_F(HeadlessExitTest, ABadScriptRunsNothing) {
  Script("key x\nwrite-file RAN.BIN 00\nkey Home\n");
  bool ran = false;
  EXPECT_EQ(Run([&](Services&) { return ran = true, 0; }), 2);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(fs::exists(folder_ / "RAN.BIN"));

  options_.scriptPath = (folder_ / "missing.sws").string();
  EXPECT_EQ(Run([&](Services&) { return ran = true, 0; }), 2);
  options_.scriptPath.clear();
  EXPECT_EQ(Run([&](Services&) { return ran = true, 0; }), 2);
  EXPECT_FALSE(ran);
}

TEST_F(HeadlessExitTest, AnEditorThatEndsEndsTheRun) {
  Script("type xq\nexpect-file OUT.BIN 2\n");
  auto saver = [](Services& services) {
    EchoKeys(services);
    std::ofstream("OUT.BIN") << "ok";
    return 0;
  };
  EXPECT_EQ(Run(saver), 0);
  Script("type xq\nexpect-file OUT.BIN 3\n");
  EXPECT_EXIT(RunAsProgram(saver), testing::ExitedWithCode(1),
              "expect-file OUT.BIN 3\n  seen: a file");
}

TEST_F(HeadlessExitTest, SnapsAndDumpsGoToTheStartingFolder) {
  fs::create_directories(folder_ / "other");
  options_.drives = {{'C', (folder_ / "other").string()}};
  Script("write-file ON-C.BIN 00\ndump SCREEN.DMP\nsnap screen.png\n");
  EXPECT_EXIT(RunAsProgram(EchoKeys), testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::exists(folder_ / "other" / "ON-C.BIN"));
  EXPECT_EQ(fs::file_size(folder_ / "SCREEN.DMP"), 640u * 350u + 16u);
  EXPECT_TRUE(fs::exists(folder_ / "screen.png"));
}

// Two dumps compare byte for byte; a failed comparison names the first pixel that differs.
TEST_F(HeadlessExitTest, DumpsCompareAndTheFirstDifferenceIsNamed) {
  const EditorEntry drawer = [](Services& services) {
    while (true) {
      const std::string key = services.keyboard.ReadKey();
      if (key == "q") return 0;
      if (key == "p") services.screen.SetPixel(7, 3, 12);
      services.clock.ClockSeconds();
    }
  };
  Script(
      "dump a\ndump b\nexpect-same-dump a b\nkey p\ndump c\nexpect-different-dump a c\n"
      "key q\n");
  EXPECT_EQ(Run(drawer), 0);
  Script("dump a\nkey p\ndump c\nexpect-same-dump a c\nkey q\n");
  EXPECT_EXIT(
      RunAsProgram(drawer), testing::ExitedWithCode(1),
      "expect-same-dump a c\n  seen: pixel \\(7, 3\\) is 0 in the first and 12 in the second");
  Script("dump a\ndump b\nexpect-different-dump a b\nkey q\n");
  EXPECT_EXIT(RunAsProgram(drawer), testing::ExitedWithCode(1), "seen: the same dump");
  Script("dump a\nexpect-same-dump a missing\nkey q\n");
  EXPECT_EXIT(RunAsProgram(drawer), testing::ExitedWithCode(2), "no dump");
}

}  // namespace
}  // namespace sw
