/*
 * Runs the whole startup and main loop with a scripted keyboard, whose callback gets the number of
 * the key request and returns the key, or an empty string for none. Because the callback runs in
 * the middle of the loop, it is also where the tests look at the screen, pointer and clock. In
 * each script call 1 gets past the title, and the run ends when the exit question is answered with
 * yes, giving status 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen/TextReader.h"
#include "shell/Startup.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.input.idleLimit = 1L << 40; }
  int Run() {
    int status = -1;
    EXPECT_TRUE(rig.Run([&] { status = RunStartup(editor); }));
    return status;
  }

  test::TestRig rig;
  test::CallbackKeyboard keyboard;
  Services services{rig.screen, keyboard, rig.mouse, rig.clock, rig.speaker, *rig.disk};
  Editor editor{services};
};

TEST(MainLoopQuit, NoAndAbortLeaveTheScreenExactlyAsBefore) {
  // Every answer gets a rig and editor of its own, since a run goes on until the editor exits.
  for (const char* answer : {"n", "N", "a", "A"}) {
    test::TestRig fresh;
    fresh.input.idleLimit = 1L << 40;
    test::CallbackKeyboard keys;
    Services freshServices{fresh.screen, keys,          fresh.mouse,
                           fresh.clock,  fresh.speaker, *fresh.disk};
    Editor freshEditor(freshServices);
    std::vector<uint8_t> before;
    std::array<int, 16> paletteBefore{};
    // Starts false, so a run that never reaches the comparison at call 5 fails.
    bool same = false;
    keys.answer = [&](int call) -> std::string {
      switch (call) {
        case 1:
          return " ";
        case 2:
          return "";
        case 3:
          // The picture is taken at call 3 and not at call 2, because the mode label is drawn only
          // between those two calls and would make the screens differ.
          before = fresh.screen.Pixels();
          for (int a = 0; a < 16; ++a)
            paletteBefore[a] = fresh.screen.PaletteEntry(a);
          return "q";
        case 4:
          EXPECT_TRUE(CellsShow(fresh.screen, 17, 30, " Exit this program?"));
          return answer;
        case 5:
          same = fresh.screen.Pixels() == before;
          for (int a = 0; a < 16; ++a)
            EXPECT_EQ(fresh.screen.PaletteEntry(a), paletteBefore[a]);
          return "q";
        default:
          return "y";
      }
    };
    int status = -1;
    ASSERT_TRUE(fresh.Run([&] { status = RunStartup(freshEditor); })) << answer;
    EXPECT_TRUE(same) << answer;
    EXPECT_EQ(status, 0) << answer;
  }
}

TEST_F(MainLoopTest, FirstPassShowsDotModeAndPassesAreHiddenPointerAndPaced) {
  std::vector<double> passTimes;
  keyboard.answer = [&](int call) -> std::string {
    if (call == 1) return " ";
    // Call 7 comes from the exit question, which shows the pointer while it waits.
    if (call == 7) return "y";
    EXPECT_EQ(rig.mouse.shown, 0) << "call " << call;
    // Calls 2 to 6 are recorded, which gives five times and the four gaps checked below.
    passTimes.push_back(rig.clock.now);
    if (call == 2) {
      EXPECT_FALSE(CellsShow(rig.screen, 3, 39, "Dot Mode:"));
    } else if (call == 3) {
      EXPECT_TRUE(CellsShow(rig.screen, 3, 39, "Dot Mode:"));
    }
    return call < 6 ? "" : "q";
  };
  EXPECT_EQ(Run(), 0);
  ASSERT_GE(passTimes.size(), 5u);
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_GE(passTimes[i] - passTimes[i - 1], 0.1) << i;
    EXPECT_LT(passTimes[i] - passTimes[i - 1], 0.2) << i;
  }
}

TEST_F(MainLoopTest, YesEndsTheRunOnAClearedScreenWithEmptyPagesStored) {
  keyboard.answer = [](int call) -> std::string {
    if (call == 1) return " ";
    // Q is the answer to the first request after the title, so the pages must be stored even when
    // the user leaves at once. Capitals work here as small letters do in the other tests.
    return call == 2 ? "Q" : "Y";
  };
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(test::ReadRegion(rig.screen, 0, 0, 640, 350),
            test::ReadRegion(Screen{}, 0, 0, 640, 350));
  // Page 1 is the current page at the start, and its entry stays at size 2 while pages 2 to 6 each
  // receive a full picture.
  EXPECT_EQ(editor.FramePage[1].Size(), 2);
  for (int page = 2; page <= 6; ++page) {
    const IntArray& picture = editor.FramePage[static_cast<std::size_t>(page)];
    ASSERT_EQ(picture.Size(), 23523);
    // A new screen is blank, so the pixels checked below can only come from the stored picture.
    Screen shown;
    ASSERT_TRUE(shown.PutImage(1, 202, picture, 0, PutAction::Pset));
    // The stored picture is the empty storage area: grid lines between empty cells.
    EXPECT_EQ(shown.GetPixel(53, 210), 15);
    EXPECT_EQ(shown.GetPixel(30, 238), 15);
    EXPECT_EQ(shown.GetPixel(30, 220), 0);
    EXPECT_EQ(shown.GetPixel(635, 348), 0);
  }
  EXPECT_EQ(editor.OrdinalNames[3], "3rd");
  // Slot 13 is at (3, 241), so slot 48 lies 583 = 11 * 53 to the right and 74 = 2 * 37 below,
  // which fits rows of twelve slots.
  EXPECT_EQ(editor.SlotTable[48][1], 586);
  EXPECT_EQ(editor.SlotTable[48][2], 315);
}

TEST_F(MainLoopTest, ClosingTheWindowAsksTheExitQuestion) {
  int questions = 0;
  keyboard.answer = [&](int call) -> std::string {
    if (call == 1) return " ";
    // This is tested before the call number, so that a request made while the question is up gets
    // an answer and does not raise another close request.
    if (CellsShow(rig.screen, 17, 30, " Exit this program?")) {
      // No keeps the editor running; Yes to the second request ends it.
      return ++questions == 1 ? "n" : "y";
    }
    if (call == 3 || call == 6) keyboard.closeRequests = 1;
    return "";
  };
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(questions, 2);
}

}  // namespace
}  // namespace sw
