/*
 * Checks the waits and questions that stop the editor: Delay, the wait for a key or click, the
 * Yes/No/Abort bar and the exit window. The Delay tests put their own clock into a second Services
 * and Editor, because the rig's editor reads the rig's clock, and borrow the other devices from
 * the rig. The question tests use the rig's editor with queued input; where a question must stay
 * open, Run returns false at the idle limit and the bar is still on the screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screen/TextReader.h"
#include "tests/support/TestSupport.h"
#include "toolkit/Prompts.h"

namespace sw::test {
namespace {

// A clock that moves on by a millisecond a poll and counts the polls; it gives up, failing the
// test, when a wait runs far longer than any test needs.
class CountingClock : public Clock {
 public:
  explicit CountingClock(double start) : now(start) {}
  double ClockSeconds() override {
    if (++polls > 100000) throw InputExhausted{};
    // Taken before the step, so the first reading is start itself and the last one given is now -
    // 0.001.
    const double reading = now;
    now += 0.001;
    if (now >= 86400.0) now -= 86400.0;
    return reading;
  }
  double now;
  int polls = 0;
};

TEST(Delay, WaitsUntilTheClockPassesTheTargetUnlessThatCrossesMidnight) {
  struct Case {
    double start;
    double seconds;
    bool atOnce;
  };
  // A target close to the end of the day makes Delay return at its first poll: 86399.95 + 0.04 =
  // 86399.99 does so although it is short of 86400, while 86399.85 + 0.04 = 86399.89 is waited
  // for. The cut-off therefore lies between these two.
  const Case cases[] = {
      {86399.95, 0.04, true}, {86399.85, 0.04, false}, {43200.0, 0.25, false},
      {86399.0, 1.0, true},   {0.0, 0.03, false},
  };
  for (const Case& c : cases) {
    TestRig rig;
    CountingClock clock(c.start);
    Services services{rig.screen, rig.keyboard, rig.mouse, clock, rig.speaker, *rig.disk};
    Editor editor(services);
    ASSERT_TRUE(rig.Run([&] { Delay(editor, c.seconds); })) << "started at " << c.start;
    if (c.atOnce) {
      EXPECT_EQ(clock.polls, 1) << "started at " << c.start;
    } else {
      const double lastReading = clock.now - 0.001;
      // The wait goes on until a reading is past the target, not equal to it. Readings are 1 ms
      // apart, so the first one past is about 1 ms late at most, and 2.5 ms leaves room for one
      // further poll.
      EXPECT_GT(lastReading, c.start + c.seconds) << "started at " << c.start;
      EXPECT_LT(lastReading, c.start + c.seconds + 0.0025) << "started at " << c.start;
    }
  }
}

// A clock that gives the listed readings, one a poll, and fails the test when they run out.
class ReadingsClock : public Clock {
 public:
  explicit ReadingsClock(std::vector<double> list) : readings(std::move(list)) {}
  double ClockSeconds() override {
    // One poll more than the list holds ends Run with false, so a Delay that does not stop at the
    // last reading fails the test.
    if (polls == readings.size()) throw InputExhausted{};
    return readings[polls++];
  }
  std::vector<double> readings;
  std::size_t polls = 0;
};

TEST(Delay, EndsWhenTheClockGoesBack) {
  // Midnight passed between two polls, so the target was never read; and the local time set
  // back an hour in the middle of a wait.
  const std::vector<double> cases[] = {{86399.8, 86399.84, 0.1}, {7200.0, 3600.01}};
  // The first target is 86399.8 + 0.05 = 86399.85: the reading 86399.84 is short of it, and 0.1 is
  // lower than the reading before, which ends the wait. In the second case the first poll after
  // the start, 3600.01, already does.
  for (const std::vector<double>& readings : cases) {
    TestRig rig;
    ReadingsClock clock(readings);
    Services services{rig.screen, rig.keyboard, rig.mouse, clock, rig.speaker, *rig.disk};
    Editor editor(services);
    EXPECT_TRUE(rig.Run([&] { Delay(editor, 0.05); })) << "started at " << readings[0];
    // A smaller count would mean that Delay gave up before the clock went back.
    EXPECT_EQ(clock.polls, readings.size());
  }
}

TEST(WaitKeyOrClick, EndsOnAnyKeyOrALeftClickGivenBeforeIt) {
  for (const std::string& key :
       {std::string("x"), std::string(" "), std::string("\x1b"), TestRig::Extended(59)}) {
    TestRig rig;
    rig.Key(key);
    rig.Key("z");
    EXPECT_TRUE(rig.Run([&] { WaitKeyOrClick(*rig.editor); }));
    ASSERT_EQ(rig.input.events.size(), 1u) << "only the first key is consumed";
    EXPECT_EQ(rig.mouse.shown, 0);
  }
  TestRig clicked;
  clicked.Click(10, 10);
  EXPECT_TRUE(clicked.Run([&] { WaitKeyOrClick(*clicked.editor); }));
  EXPECT_TRUE(clicked.input.events.empty());

  TestRig idle;
  EXPECT_FALSE(idle.Run([&] { WaitKeyOrClick(*idle.editor); }));
  EXPECT_EQ(idle.mouse.shown, 0) << "the pointer stays hidden during this wait";
}

// The bar at column 10, row 10: x0 = y0 = 72.
constexpr int kCol = 10;
constexpr int kRow = 10;
// A text cell is 8 pixels wide and high and cells count from 1, so cell 10 starts at 8 * (10 - 1)
// = 72; kX0 and kY0 must change along with kCol and kRow.
constexpr int kX0 = 72;
constexpr int kY0 = 72;

// The bar from (80,16): "[Y]es" x 80..130, "[N]o" 133..170, "[A]bort" 173..234, rows 17 to 23.
TEST(StepYesNoAbort, LettersAndTheThreeButtonsAnswerAndTheSeparatorsDoNot) {
  struct Case {
    ModalInput input;
    std::optional<int> answer;
  };
  // A press that hits no button gives no result, since 0 already means No. The gaps at x 131 to
  // 132 and 171 to 172 are the separators' dark columns; y 16 is above the zones and y 24 below
  // them.
  for (const Case& c :
       {Case{KeyInput("y"), 1}, Case{KeyInput("N"), 0}, Case{KeyInput("a"), 2},
        Case{KeyInput("q"), {}}, Case{KeyInput("\r"), {}}, Case{LeftInput({0, 1, 80, 20}), 1},
        Case{LeftInput({0, 1, 130, 20}), 1}, Case{LeftInput({0, 1, 131, 20}), {}},
        Case{LeftInput({0, 1, 133, 20}), 0}, Case{LeftInput({0, 1, 171, 20}), {}},
        Case{LeftInput({0, 1, 234, 20}), 2}, Case{LeftInput({0, 1, 235, 20}), {}},
        Case{LeftInput({0, 1, 100, 16}), {}}, Case{LeftInput({0, 1, 100, 17}), 1},
        Case{LeftInput({0, 1, 100, 24}), {}}}) {
    EXPECT_EQ(StepYesNoAbort(80, 16, c.input), c.answer)
        << c.input.key << c.input.press.x << ", " << c.input.press.y;
  }
}

TEST(AskYesNoAbort, AnswersTheLetterKeysInBothCasesAndIgnoresOthers) {
  struct Case {
    std::vector<std::string> keys;
    int answer;
  };
  const Case cases[] = {
      {{"Y"}, 1},
      {{"y"}, 1},
      {{"N"}, 0},
      {{"n"}, 0},
      {{"A"}, 2},
      {{"a"}, 2},
      {{"\x1b", "\r", " ", "q", "1", TestRig::Extended(21), "n"}, 0},
  };
  for (const Case& c : cases) {
    TestRig rig;
    for (const std::string& key : c.keys)
      rig.Key(key);
    // -1 is no valid answer, so an unset result cannot pass as No.
    int answer = -1;
    ASSERT_TRUE(rig.Run([&] { answer = AskYesNoAbort(*rig.editor, kCol, kRow); }));
    EXPECT_EQ(answer, c.answer) << "last key " << c.keys.back();
    EXPECT_EQ(rig.mouse.shown, 0) << "the pointer is hidden again";
  }
  TestRig waiting;
  for (const char* key : {"\x1b", "\r", " "})
    waiting.Key(key);
  EXPECT_FALSE(waiting.Run([&] { AskYesNoAbort(*waiting.editor, kCol, kRow); }))
      << "Esc, Enter and space leave the question open";
  EXPECT_TRUE(waiting.input.events.empty());
  EXPECT_EQ(waiting.mouse.shown, 1) << "the pointer is shown while the question waits";
}

TEST(AskYesNoAbort, AnswersClicksInItsThreeZonesOnly) {
  struct Case {
    int x;
    int y;
    int answer;  // -1: ignored, the question stays
  };
  // The zones follow the drawn bar: its dark separator columns are x0 + 51 and 52, and x0 + 91 and
  // 92. The first zone begins at x0, although the white starts at x0 + 4, and the last ends at x0
  // + 154, one pixel before the last white column.
  const Case cases[] = {
      {kX0, kY0 + 1, 1},       {kX0 + 50, kY0 + 7, 1},   {kX0 + 51, kY0 + 4, -1},
      {kX0 + 52, kY0 + 4, -1}, {kX0 + 53, kY0 + 4, 0},   {kX0 + 90, kY0 + 4, 0},
      {kX0 + 91, kY0 + 4, -1}, {kX0 + 92, kY0 + 4, -1},  {kX0 + 93, kY0 + 4, 2},
      {kX0 + 154, kY0 + 4, 2}, {kX0 + 155, kY0 + 4, -1}, {kX0 - 1, kY0 + 4, -1},
      {kX0 + 20, kY0, -1},     {kX0 + 20, kY0 - 1, -1},  {kX0 + 20, kY0 + 8, -1},
  };
  for (const Case& c : cases) {
    TestRig rig;
    rig.Click(c.x, c.y);
    int answer = -1;
    const bool answered = rig.Run([&] { answer = AskYesNoAbort(*rig.editor, kCol, kRow); });
    EXPECT_EQ(answered, c.answer >= 0) << "click at x0 + " << c.x - kX0 << ", y0 + " << c.y - kY0;
    if (answered) {
      EXPECT_EQ(answer, c.answer) << "click at x0 + " << c.x - kX0;
    }
    // An ignored click is taken from the queue all the same.
    EXPECT_TRUE(rig.input.events.empty());
  }
}

// The bar is nine pixel rows high, the line at y0 - 1 and the eight rows of the text cells; in the
// maps below F is the bar and 0 is black.
TEST(AskYesNoAbort, DrawsTheInverseBarUnderABrokenLine) {
  TestRig rig;
  rig.screen.SetTextColor(4);
  // Whatever lies two rows above and in the pixel row under the text must survive.
  DrawRegion(rig.screen, kX0 - 1, kY0 - 2, "123456789");
  DrawRegion(rig.screen, kX0 - 1, kY0 + 8, "987654321");
  DrawRegion(rig.screen, kX0 + 152, kY0 + 8, "ABCDEFABC");
  rig.Key("n");
  ASSERT_TRUE(rig.Run([&] { AskYesNoAbort(*rig.editor, kCol, kRow); }));
  EXPECT_EQ(rig.screen.TextColor(), 4) << "the caller's text colour is kept";

  // The left half block blacks out the outer half of the first cell.
  EXPECT_EQ(ReadRegion(rig.screen, kX0 - 1, kY0 - 2, 9, 11),
            "123456789\n"
            "00000FFFF\n"
            "00000FFFF\n"
            "00000FFFF\n"
            "00000FFFF\n"
            "00000FFFF\n"
            "00000FFFF\n"
            "00000FFFF\n"
            "00000FFFF\n"
            "00000FFFF\n"
            "987654321");
  // The first separator cell: the bar shows black where the line above is broken.
  EXPECT_EQ(ReadRegion(rig.screen, kX0 + 48, kY0 - 1, 8, 10),
            "FFF00FFF\n"
            "FFF00FFF\n"
            "FFF00FFF\n"
            "FFF00FFF\n"
            "FFF00FFF\n"
            "FFF00FFF\n"
            "FFF00FFF\n"
            "FFF00FFF\n"
            "FFF00FFF\n"
            "00000000");
  EXPECT_EQ(ReadRegion(rig.screen, kX0 + 88, kY0 - 1, 8, 1), "FFF00FFF");
  // The right half block ends the bar at x0 + 155.
  EXPECT_EQ(ReadRegion(rig.screen, kX0 + 152, kY0 - 1, 9, 10),
            "FFFF00000\n"
            "FFFF00000\n"
            "FFFF00000\n"
            "FFFF00000\n"
            "FFFF00000\n"
            "FFFF00000\n"
            "FFFF00000\n"
            "FFFF00000\n"
            "FFFF00000\n"
            "ABCDEFABC");
  EXPECT_TRUE(CellsShow(rig.screen, kRow, kCol + 1, "[Y]es│[N]o│[A]bort"));
  EXPECT_EQ(ReadCellsInverse(rig.screen, kRow, kCol + 1, 5), "[Y]es");
}

// Gives each pixel row one attribute that differs from its neighbours', so a window put back one
// row off would show in the comparison.
void DrawStripes(Screen& screen) {
  for (int y = 0; y < kScreenHeight; ++y)
    screen.DrawLine(0, y, 639, y, y % 16);
}

TEST(ConfirmExit, AsksInItsWindow) {
  TestRig rig;
  rig.screen.SetTextColor(4);
  EXPECT_FALSE(rig.Run([&] { ConfirmExit(*rig.editor); }));
  const Editor& e = *rig.editor;
  // Columns 29-50, rows 15-21: the window and everything in it are in attribute 15 on 0.
  EXPECT_EQ(ReadRegion(rig.screen, 224, 112, 176, 56).find_first_not_of("0F\n"), std::string::npos);
  EXPECT_EQ(e.WindowCol, 30);
  EXPECT_EQ(e.WindowRow, 16);
  EXPECT_TRUE(CellsShow(rig.screen, 15, 29, "╔════════════════════╗"));
  EXPECT_TRUE(CellsShow(rig.screen, 17, 30, " Exit this program?"));
  EXPECT_TRUE(CellsShow(rig.screen, 19, 31, "[Y]es│[N]o│[A]bort"));
  EXPECT_TRUE(CellsShow(rig.screen, 21, 29, "╚════════════════════╝"));
  // The bar's line above sits on the last pixel row of text row 18.
  EXPECT_EQ(ReadRegion(rig.screen, 232 + 50, 143, 4, 1), "F00F");
}

TEST(ConfirmExit, YesClearsTheScreenAndQuitsOtherAnswersRestoreIt) {
  struct Case {
    const char* key;
    bool quits;
  };
  for (const Case& c : {Case{"y", true}, Case{"Y", true}, Case{"n", false}, Case{"a", false}}) {
    TestRig rig;
    DrawStripes(rig.screen);
    const std::vector<uint8_t> before = rig.screen.Pixels();
    rig.Key(c.key);
    // Starts as the wrong answer, so the check fails if no result is stored.
    bool quit = !c.quits;
    ASSERT_TRUE(rig.Run([&] { quit = ConfirmExit(*rig.editor); }));
    EXPECT_EQ(quit, c.quits) << c.key;
    EXPECT_EQ(rig.editor->QuitRequested, c.quits) << c.key;
    // Yes leaves 640 by 350 zero pixels, while No and Abort both put back what was under the
    // window; WindowCol is 1 again in either case.
    EXPECT_EQ(rig.editor->WindowCol, 1);
    if (c.quits) {
      EXPECT_TRUE(rig.screen.Pixels() == std::vector<uint8_t>(640 * 350, 0)) << c.key;
    } else {
      EXPECT_TRUE(rig.screen.Pixels() == before) << c.key;
    }
  }
}

}  // namespace
}  // namespace sw::test
