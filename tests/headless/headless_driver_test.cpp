#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "headless/HeadlessDriver.h"
#include "png/Png.h"
#include "screen/ScreenAsSeen.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// A driver over a fresh folder as drive C, whose end is recorded instead of ending the test.
class HeadlessDriverTest : public testing::Test {
 protected:
  HeadlessDriverTest() {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("spritewerk-driver-" + std::to_string(random()));
    fs::create_directories(folder_ / "data");
    std::ofstream(folder_ / "data" / "SWPATS.SW") << "PATTERNS";
    disk_ = std::make_unique<DosDisk>(std::vector<std::pair<char, fs::path>>{{'C', folder_}}, 'C',
                                      folder_ / "data");
  }
  ~HeadlessDriverTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    // A failed check leaves the screen it saw beside the folder the run started in.
    fs::remove(folder_.string() + ".seen.png", ignored);
  }

  HeadlessDriver& Start(std::string_view text, double maxSeconds = 600) {
    std::string error;
    auto script = ParseScript(text, error);
    EXPECT_TRUE(script) << error;
    driver_ = std::make_unique<HeadlessDriver>(
        std::move(*script), "test.sws", screen_, *disk_,
        ScriptPlaces{folder_, folder_, folder_ / "data", folder_}, maxSeconds,
        [this](int status) { ends_.push_back(status); });
    services_ = std::make_unique<Services>(
        Services{screen_, *driver_, *driver_, *driver_, *driver_, *disk_, hooks_});
    driver_->Attach(*services_);
    driver_->RunOpeningSetUp();
    return *driver_;
  }

  // Polls like an idle main loop until the driver ends the run; gives its status.
  int RunIdle(int maxPolls = 100000) {
    for (int poll = 0; poll < maxPolls && !driver_->Finished(); ++poll) {
      driver_->ReadKey();
      driver_->ClockSeconds();
    }
    EXPECT_TRUE(driver_->Finished());
    return driver_->Status();
  }

  fs::path folder_;
  Screen screen_;
  std::unique_ptr<DosDisk> disk_;
  std::unique_ptr<HeadlessDriver> driver_;
  ScriptHooks* hooks_ = nullptr;
  std::unique_ptr<Services> services_;
  std::vector<int> ends_;
};

TEST_F(HeadlessDriverTest, ChecksWaitForTwoIdleKeyPollsInARow) {
  HeadlessDriver& driver = Start("expect-pixel 5 5 3\n");
  driver.ClockSeconds();
  driver.ClockSeconds();
  EXPECT_EQ(driver.ReadKey(), "");
  EXPECT_FALSE(driver.Finished());
  // Drawn after the first idle poll, so the check must still see it.
  screen_.SetPixel(5, 5, 3);
  EXPECT_EQ(driver.ReadKey(), "");
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(ends_, std::vector<int>{kScriptPassed});
}

TEST_F(HeadlessDriverTest, TakenInputStartsTheSettlingAgain) {
  HeadlessDriver& driver = Start("key A\nexpect-pixel 5 5 3\n");
  EXPECT_EQ(driver.ReadKey(), "A");
  EXPECT_EQ(driver.ReadKey(), "");
  screen_.SetPixel(5, 5, 3);
  EXPECT_FALSE(driver.Finished());
  EXPECT_EQ(driver.ReadKey(), "");
  EXPECT_EQ(ends_, std::vector<int>{kScriptPassed});
}

TEST_F(HeadlessDriverTest, AWaitingClickKeepsTheEditorUnsettled) {
  HeadlessDriver& driver = Start("click 10 20\nexpect-beeps 0\n");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(driver.ReadKey(), "");
    driver.QueryButton(1);
  }
  EXPECT_FALSE(driver.Finished());
  EXPECT_EQ(driver.QueryButton(0).presses, 1);
  driver.ReadKey();
  EXPECT_FALSE(driver.Finished());
  driver.ReadKey();
  EXPECT_EQ(ends_, std::vector<int>{kScriptPassed});
}

// A click the editor does not ask for (a right click while it reads only the left button, any
// click while a name field reads keys) is kept in its button's count, as a mouse driver keeps a
// press, once the editor has polled the keyboard twice with it waiting; the script goes on, and
// the button's next query reports it with the presses of a later click of the same button.
TEST_F(HeadlessDriverTest, AnUnaskedClickIsKeptInItsButtonsCount) {
  HeadlessDriver& driver = Start("clicks 2 30 40 right\nkey A\nclick 50 60 right\n");
  std::string keys;
  for (int i = 0; i < 5; ++i) {
    keys += driver.ReadKey();
    EXPECT_EQ(driver.QueryButton(0).presses, 0);
  }
  EXPECT_EQ(keys, "A");
  EXPECT_FALSE(driver.Finished());
  const ButtonPress kept = driver.QueryButton(1);
  EXPECT_EQ(kept.presses, 3);
  EXPECT_EQ(kept.x, 50);
  EXPECT_EQ(kept.y, 60);
  EXPECT_EQ(driver.QueryButton(1).presses, 0);
  driver.ReadKey();
  driver.ReadKey();
  EXPECT_EQ(ends_, std::vector<int>{kScriptPassed});
}

// An unasked drag is a press where it starts; the pointer is left where it ends.
TEST_F(HeadlessDriverTest, AnUnaskedDragLeavesItsPressAndThePointerAtItsEnd) {
  HeadlessDriver& driver = Start("drag 10 20 13 22\nkey A\n");
  std::string keys;
  for (int i = 0; i < 3; ++i)
    keys += driver.ReadKey();
  EXPECT_EQ(keys, "A");
  const PointerStatus pointer = driver.QueryPointer();
  EXPECT_EQ(pointer.buttons, 0);
  EXPECT_EQ(pointer.x, 13);
  EXPECT_EQ(pointer.y, 22);
  const ButtonPress press = driver.QueryButton(0);
  EXPECT_EQ(press.presses, 1);
  EXPECT_EQ(press.x, 10);
  EXPECT_EQ(press.y, 20);
}

TEST_F(HeadlessDriverTest, DeliversInputOneAtATime) {
  HeadlessDriver& driver = Start("key A\nclick 10 20\nclicks 3 30 40 right\ntype xy\nkey Up\n");
  EXPECT_EQ(driver.ReadKey(), "A");
  // The click is next, so neither the key after it nor the right button sees anything yet.
  EXPECT_EQ(driver.ReadKey(), "");
  EXPECT_EQ(driver.QueryButton(1).presses, 0);
  const ButtonPress left = driver.QueryButton(0);
  EXPECT_EQ(left.presses, 1);
  EXPECT_EQ(left.x, 10);
  EXPECT_EQ(left.y, 20);
  EXPECT_EQ(left.down, 0);
  // A second query finds no new press but the place of the last one.
  const ButtonPress again = driver.QueryButton(0);
  EXPECT_EQ(again.presses, 0);
  EXPECT_EQ(again.x, 10);
  EXPECT_EQ(again.y, 20);
  EXPECT_EQ(driver.QueryButton(0).presses, 0);
  const ButtonPress right = driver.QueryButton(1);
  EXPECT_EQ(right.presses, 3);
  EXPECT_EQ(right.x, 30);
  EXPECT_EQ(right.y, 40);
  EXPECT_EQ(driver.ReadKey(), "x");
  EXPECT_EQ(driver.ReadKey(), "y");
  EXPECT_EQ(driver.ReadKey(), std::string("\0H", 2));
  EXPECT_EQ(driver.ReadKey(), "");
  EXPECT_EQ(driver.ReadKey(), "");
  EXPECT_EQ(ends_, std::vector<int>{kScriptPassed});
}

TEST_F(HeadlessDriverTest, ADragPressesMovesOnePixelAPollAndReleases) {
  HeadlessDriver& driver = Start("drag 10 20 13 22\nkey A\n");
  // Until the press is taken, the pointer follows nothing and no button is held.
  EXPECT_EQ(driver.QueryPointer().buttons, 0);
  EXPECT_EQ(driver.QueryButton(1).presses, 0);
  const ButtonPress press = driver.QueryButton(0);
  EXPECT_EQ(press.presses, 1);
  EXPECT_EQ(press.x, 10);
  EXPECT_EQ(press.y, 20);
  EXPECT_EQ(press.down, 1);
  // The straight line from (10, 20) to (13, 22), a pixel a poll, with the left button held.
  const int line[][2] = {{11, 21}, {12, 21}, {13, 22}};
  for (const auto& pixel : line) {
    const PointerStatus status = driver.QueryPointer();
    EXPECT_EQ(status.buttons, 1);
    EXPECT_EQ(status.x, pixel[0]);
    EXPECT_EQ(status.y, pixel[1]);
  }
  const PointerStatus released = driver.QueryPointer();
  EXPECT_EQ(released.buttons, 0);
  EXPECT_EQ(released.x, 13);
  EXPECT_EQ(released.y, 22);
  EXPECT_EQ(driver.QueryButton(0).presses, 0);
  EXPECT_EQ(driver.ReadKey(), "A");
}

TEST_F(HeadlessDriverTest, ADragNobodyFollowsStillEndsWhileTheEditorPollsKeys) {
  HeadlessDriver& driver = Start("drag 0 0 2 0 right\nkey A\n");
  EXPECT_EQ(driver.QueryButton(1).presses, 1);
  // Every poll moves the pointer on, whichever the editor makes.
  EXPECT_EQ(driver.QueryButton(1).down, 1);
  const PointerStatus last = driver.QueryPointer();
  EXPECT_EQ(last.buttons, 2);
  EXPECT_EQ(last.x, 2);
  // The last pixel was reached: the next poll lets go, and the key after the drag can come in it.
  EXPECT_EQ(driver.ReadKey(), "A");
  EXPECT_EQ(driver.QueryButton(1).down, 0);
}

TEST_F(HeadlessDriverTest, WaitLetsVirtualTimePassBeforeTheNextCommand) {
  HeadlessDriver& driver = Start("key A\nwait 1.5\nkey B\n");
  EXPECT_EQ(driver.ReadKey(), "A");
  const long long taken = driver.Elapsed();
  std::string key;
  while (key.empty() && driver.Elapsed() - taken < 3000000) {
    driver.ClockSeconds();
    key = driver.ReadKey();
  }
  EXPECT_EQ(key, "B");
  EXPECT_GE(driver.Elapsed() - taken, 1500000);
  EXPECT_LT(driver.Elapsed() - taken, 1502000);
}

TEST_F(HeadlessDriverTest, ClockStartsAtNoonAndMovesInTimerTicks) {
  HeadlessDriver& driver = Start("key A\n");
  constexpr double kTick = 65536.0 / 1193180.0;
  std::set<double> readings;
  double previous = 0;
  for (int poll = 0; poll < 1000; ++poll) {
    const double now = driver.ClockSeconds();
    EXPECT_GE(now, previous);
    previous = now;
    readings.insert(now);
    const double ticks = now / kTick;
    EXPECT_NEAR(ticks, std::round(ticks), 1e-6);
  }
  EXPECT_NEAR(*readings.begin(), 43200.0, kTick);
  // A thousand polls are one virtual second: 18 or 19 tick changes.
  EXPECT_GE(readings.size(), 18u);
  EXPECT_LE(readings.size(), 20u);
  EXPECT_EQ(driver.Elapsed(), 1000000);
}

TEST_F(HeadlessDriverTest, ClockWrapsAtMidnight) {
  HeadlessDriver& driver = Start("key A\n");
  driver.StartClockAt(86400 - 0.2);
  double previous = driver.ClockSeconds();
  int polls = 1;
  while (polls < 1000) {
    const double now = driver.ClockSeconds();
    ++polls;
    if (now < previous) break;
    previous = now;
  }
  // The 200th millisecond poll is at midnight exactly, and the reading starts again from 0.
  EXPECT_EQ(polls, 200);
  EXPECT_GT(previous, 86400.0 - 0.06);
  EXPECT_LT(previous, 86400.0);
  EXPECT_EQ(driver.ClockSeconds(), 0.0);
}

// Every reading is the timer's tick count at that moment, however the clock was set before it,
// across midnight and after the clock is moved.
TEST_F(HeadlessDriverTest, EveryReadingIsTheTickOfItsMoment) {
  HeadlessDriver& driver = Start("key A\n");
  const auto expected = [&](double startSeconds) {
    const long long start = std::llround(startSeconds * 1000000);
    const long long timeOfDay = (start + driver.Elapsed()) % (86400LL * 1000000);
    const long long ticks = timeOfDay * 1193180 / (65536LL * 1000000);
    return static_cast<double>(ticks) * 65536 / 1193180;
  };
  for (const double start : {86400 - 0.3, 43200.0, 0.0, 3600.027, 86400 - 0.0549}) {
    driver.StartClockAt(start);
    for (int poll = 0; poll < 400; ++poll) {
      const double reading = driver.ClockSeconds();
      ASSERT_EQ(reading, expected(start)) << "clock set to " << start << ", poll " << poll;
    }
  }
}

TEST_F(HeadlessDriverTest, RunningOutOfVirtualTimeEndsWithStatus3) {
  HeadlessDriver& driver = Start("key A\n", 2.0);
  int polls = 0;
  while (!driver.Finished() && polls < 10000) {
    driver.ClockSeconds();
    ++polls;
  }
  EXPECT_EQ(ends_, std::vector<int>{kOutOfTime});
  EXPECT_EQ(polls, 2001);
}

TEST_F(HeadlessDriverTest, AnyLimitTooLongToCountMeansNoLimit) {
  for (double maxSeconds : {1e12, 1e13, 1e300}) {
    Start("key A\n", maxSeconds);
    EXPECT_EQ(RunIdle(), kScriptPassed) << maxSeconds;
  }
}

TEST_F(HeadlessDriverTest, PointerCounterWorksLikeAMouseDriver) {
  HeadlessDriver& driver = Start("key A\n");
  EXPECT_TRUE(driver.Reset());
  EXPECT_FALSE(driver.PointerVisible());
  driver.ShowPointer();
  EXPECT_TRUE(driver.PointerVisible());
  driver.ShowPointer();  // already shown: the counter stays at 0
  driver.HidePointer();
  EXPECT_FALSE(driver.PointerVisible());
  driver.HidePointer();
  driver.ShowPointer();
  EXPECT_FALSE(driver.PointerVisible());
  driver.ShowPointer();
  EXPECT_TRUE(driver.PointerVisible());
}

struct CheckCase {
  const char* script;
  int status;
};

// Each check passes on the screen and files it describes and fails on any other.
TEST_F(HeadlessDriverTest, ChecksPassAndFail) {
  const CheckCase cases[] = {
      {"expect-pixel 7 8 12", kScriptPassed},
      {"expect-pixel 7 8 11", kCheckFailed},
      {"expect-palette 2 36", kScriptPassed},
      {"expect-palette 2 2", kCheckFailed},
      {"expect-beeps 2", kScriptPassed},
      {"expect-beeps 1", kCheckFailed},
      {"expect-file a.bin 3", kScriptPassed},
      {"expect-file A.BIN 4", kCheckFailed},
      {"expect-file B.BIN 3", kCheckFailed},
      {"expect-no-file B.BIN", kScriptPassed},
      {"expect-no-file a.bin", kCheckFailed},
      {"expect-bytes A.BIN 1 2003", kScriptPassed},
      {"expect-bytes A.BIN 0x0 FD2003", kScriptPassed},
      {"expect-bytes A.BIN 1 2004", kCheckFailed},
      {"expect-bytes A.BIN 2 0300", kCheckFailed},
      {"expect-magnified 100 100 2 1 200 200 3", kScriptPassed},
      {"expect-magnified 100 100 2 1 200 201 3", kCheckFailed},
      {"expect-text 3 39 \"Dot \"", kScriptPassed},
      {"expect-text 3 38 \" Dot\"", kScriptPassed},
      {"expect-text 3 39 \"Dog\"", kCheckFailed},
      {"expect-text 40 1 \" \"", kScriptPassed},
  };
  for (const CheckCase& check : cases) {
    ends_.clear();
    Start(std::string("write-file A.BIN FD 20 03\n") + check.script + "\n");
    screen_.PrintAt(3, 39, "Dot");
    screen_.SetPixel(7, 8, 12);
    screen_.SetPaletteEntry(2, 36);
    screen_.ClearRect(100, 100, 101, 100);
    screen_.ClearRect(200, 200, 205, 202);
    screen_.SetPixel(101, 100, 9);
    screen_.DrawLine(203, 200, 205, 200, 9);
    screen_.DrawLine(203, 201, 205, 201, 9);
    screen_.DrawLine(203, 202, 205, 202, 9);
    driver_->Beep();
    driver_->Beep();
    EXPECT_EQ(RunIdle(), check.status) << check.script;
    EXPECT_EQ(ends_.size(), 1u) << check.script;
  }
}

// The picture is taken of the screen as seen, so a palette change alone makes it differ.
TEST_F(HeadlessDriverTest, ExpectScreenComparesTheWholeScreenAsSeenWithAPicture) {
  screen_.SetPixel(5, 6, 12);
  ASSERT_TRUE(WritePng(folder_ / "main.png", {kScreenWidth, kScreenHeight, ScreenAsSeen(screen_)}));
  const int entry = screen_.PaletteEntry(12);
  struct Case {
    int x, y, attribute, entry;
    int status;
  };
  for (const Case& c : {Case{5, 6, 12, entry, kScriptPassed},
                        Case{639, 349, 1, entry, kCheckFailed}, Case{5, 6, 12, 36, kCheckFailed}}) {
    ends_.clear();
    Start("expect-screen main.png\n");
    screen_.SetPixel(c.x, c.y, c.attribute);
    screen_.SetPaletteEntry(12, c.entry);
    EXPECT_EQ(RunIdle(), c.status) << c.x << ", " << c.y << " entry " << c.entry;
    screen_.SetPixel(c.x, c.y, c.x == 5 ? 12 : 0);
    screen_.SetPaletteEntry(12, entry);
  }
  ends_.clear();
  Start("expect-screen none.png\n");
  EXPECT_EQ(RunIdle(), kBadScript);
}

TEST_F(HeadlessDriverTest, AFailedCheckLeavesTheScreenAsSeenBesideTheRunFolder) {
  Start("expect-pixel 7 8 11\n");
  screen_.SetPixel(7, 8, 12);
  EXPECT_EQ(RunIdle(), kCheckFailed);
  const std::optional<RgbImage> picture = ReadPng(folder_.string() + ".seen.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels, ScreenAsSeen(screen_));
}

TEST_F(HeadlessDriverTest, APassedRunOrAScriptErrorLeavesNoPicture) {
  for (const char* script : {"expect-pixel 7 8 0\n", "expect-screen none.png\n"}) {
    ends_.clear();
    Start(script);
    RunIdle();
    EXPECT_FALSE(fs::exists(folder_.string() + ".seen.png")) << script;
  }
}

TEST_F(HeadlessDriverTest, TextChecksReadTheCurrentGrid) {
  screen_.SetTextRows(25);
  screen_.PrintAt(25, 1, "Mask");
  Start("expect-text 25 1 \"Mask\"\n");
  EXPECT_EQ(RunIdle(), kScriptPassed);
  Start("expect-text 26 1 \" \"\n");
  EXPECT_EQ(RunIdle(), kCheckFailed);
}

TEST_F(HeadlessDriverTest, PrintTextGivesThePlainThenTheInverseReading) {
  screen_.PrintAt(2, 5, "Ok\xDB");
  Start("print-text 2 5 3\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunIdle(), kScriptPassed);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "2 5 plain   \"Ok\xE2\x96\x88\"\n2 5 inverse \"\xEF\xBF\xBD\xEF\xBF\xBD \"\n");
}

TEST_F(HeadlessDriverTest, OpeningSetUpRunsBeforeTheEditorAndLaterSetUpWhenReached) {
  HeadlessDriver& driver = Start(
      "make-dir SUB\nwrite-file SUB/ONE.BIN 01\ncopy-data swpats.sw\nkey X\n"
      "write-file sub/TWO.BIN 02\nremove SUB/one.bin\nfree-bytes C 779\n");
  EXPECT_TRUE(fs::exists(folder_ / "SUB" / "ONE.BIN"));
  EXPECT_TRUE(fs::exists(folder_ / "swpats.sw"));
  EXPECT_FALSE(fs::exists(folder_ / "SUB" / "TWO.BIN"));
  EXPECT_EQ(driver.ReadKey(), "X");
  EXPECT_EQ(RunIdle(), kScriptPassed);
  EXPECT_TRUE(fs::exists(folder_ / "SUB" / "TWO.BIN"));
  EXPECT_FALSE(fs::exists(folder_ / "SUB" / "ONE.BIN"));
  EXPECT_EQ(disk_->DriveFreeBytes("C"), 779);
}

// Set-up commands act only inside drive C's folder, wherever links on the way lead: drive C
// itself and anything outside it are script errors and stay as they were.
TEST_F(HeadlessDriverTest, SetUpNeverTouchesDriveCItselfOrAnythingOutsideIt) {
  const fs::path outside = folder_.string() + "-outside";
  fs::create_directories(outside);
  std::ofstream(outside / "KEEP") << "kept";
  fs::create_directory_symlink(outside, folder_ / "LINK");
  fs::create_symlink(outside / "KEEP", folder_ / "FILELINK");
  fs::create_directory_symlink("../" + outside.filename().string() + "/NEW", folder_ / "DANGLE");
  const char* scripts[] = {"remove .\n",
                           "remove ./\n",
                           "remove SUB/..\n",
                           "write-file LINK/X 00\n",
                           "write-file FILELINK 00\n",
                           "write-file DANGLE 00\n",
                           "remove LINK/KEEP\n",
                           "make-dir LINK/NEW\n",
                           "make-dir DANGLE/DEEPER\n",
                           "copy-data SWPATS.SW LINK/SWPATS.SW\n",
                           "write-file . 00\n"};
  for (const char* script : scripts) {
    ends_.clear();
    std::string error;
    if (!ParseScript(script, error)) continue;  // refused before it runs: as safe
    Start(script);
    EXPECT_EQ(ends_, std::vector<int>{kBadScript}) << script;
    EXPECT_TRUE(fs::is_directory(folder_ / "data")) << script;
    EXPECT_EQ(fs::file_size(outside / "KEEP"), 4u) << script;
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1)
        << script;
  }
  // Removing a link removes the link, not what it leads to; `make-dir .` makes nothing.
  ends_.clear();
  Start("remove LINK\nremove FILELINK\nmake-dir .\n");
  EXPECT_EQ(RunIdle(), kScriptPassed);
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "LINK")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "FILELINK")));
  EXPECT_EQ(fs::file_size(outside / "KEEP"), 4u);
  fs::remove_all(outside);
}

// Snaps and dumps are written, checks read and dumps compared only inside their folders: a link
// that leads outside is a script error, and nothing outside is read or written through it.
TEST_F(HeadlessDriverTest, ChecksSnapsAndDumpsNeverReachThroughALinkOutside) {
  const fs::path outside = folder_.string() + "-outside";
  fs::create_directories(outside);
  std::ofstream(outside / "KEEP") << "kept";
  fs::create_directory_symlink(outside, folder_ / "LINK");
  fs::create_symlink(outside / "KEEP", folder_ / "FILELINK");
  fs::create_symlink(outside / "NEW.PNG", folder_ / "DANGLE.PNG");
  const char* scripts[] = {"snap LINK/SHOT.PNG\n",
                           "snap FILELINK\n",
                           "snap DANGLE.PNG\n",
                           "dump FILELINK\n",
                           "dump LINK/SCREEN.DMP\n",
                           "expect-file FILELINK 4\n",
                           "expect-file LINK/KEEP 4\n",
                           "expect-bytes FILELINK 0 6B\n",
                           "expect-no-file LINK/KEEP\n",
                           "expect-same-dump FILELINK FILELINK\n",
                           "expect-different-dump LINK/KEEP FILELINK\n"};
  for (const char* script : scripts) {
    ends_.clear();
    Start(script);
    EXPECT_EQ(RunIdle(), kBadScript) << script;
    EXPECT_EQ(fs::file_size(outside / "KEEP"), 4u) << script;
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1)
        << script;
  }
  // Links that stay inside are followed as before.
  std::ofstream(folder_ / "REAL.BIN") << "k";
  fs::create_symlink("REAL.BIN", folder_ / "INSIDE");
  Start("expect-file INSIDE 1\nexpect-bytes INSIDE 0 6B\ndump D\ndump E\nexpect-same-dump D E\n");
  EXPECT_EQ(RunIdle(), kScriptPassed);
  fs::remove_all(outside);
}

TEST_F(HeadlessDriverTest, FailedSetUpIsAScriptError) {
  const char* scripts[] = {"copy-data NOSUCH.SW\n", "remove NOTHING\n",
                           "write-file NOFOLDER/A.BIN 00\n"};
  for (const char* script : scripts) {
    ends_.clear();
    Start(script);
    EXPECT_EQ(ends_, std::vector<int>{kBadScript}) << script;
  }
}

class FakeHooks : public ScriptHooks {
 public:
  bool SetState(std::string_view name, int value) override {
    if (name != "FrameWidth") return false;
    values[std::string(name)] = value;
    return true;
  }
  std::map<std::string, int> values;
};

TEST_F(HeadlessDriverTest, SetGoesToTheEditorsHooks) {
  FakeHooks hooks;
  hooks_ = &hooks;
  Start("set FrameWidth 16\n");
  EXPECT_EQ(RunIdle(), kScriptPassed);
  EXPECT_EQ(hooks.values["FrameWidth"], 16);

  Start("set FrameDepth 16\n");
  EXPECT_EQ(RunIdle(), kBadScript);
  hooks_ = nullptr;
  Start("set FrameWidth 16\n");
  EXPECT_EQ(RunIdle(), kBadScript);
}

TEST_F(HeadlessDriverTest, ChecksAfterASetWaitForTheEditorToSettleAgain) {
  FakeHooks hooks;
  hooks_ = &hooks;
  HeadlessDriver& driver = Start("set FrameWidth 16\nexpect-pixel 5 5 3\n");
  driver.ReadKey();
  driver.ReadKey();
  ASSERT_EQ(hooks.values["FrameWidth"], 16);
  EXPECT_FALSE(driver.Finished());
  // The editor shows the new state on its next pass; the check must see that pass.
  screen_.SetPixel(5, 5, 3);
  driver.ReadKey();
  driver.ReadKey();
  EXPECT_EQ(ends_, std::vector<int>{kScriptPassed});
}

TEST_F(HeadlessDriverTest, ChecksLeftWhenTheEditorEndsStillRun) {
  HeadlessDriver& driver = Start("key Q\nkey Y\nexpect-pixel 1 1 4\n");
  EXPECT_EQ(driver.ReadKey(), "Q");
  screen_.SetPixel(1, 1, 4);
  EXPECT_EQ(driver.EditorEnded(), kScriptPassed);

  Start("key Q\nexpect-pixel 1 1 5\n");
  EXPECT_EQ(driver_->EditorEnded(), kCheckFailed);
}

}  // namespace
}  // namespace sw
