#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless/HeadlessDriver.h"
#include "headless/Script.h"
#include "screen/TextReader.h"
#include "tests/support/TestSupport.h"
#include "toolkit/LineInput.h"

namespace sw::test {
namespace {

// Every field here starts at column 10, row 5.
constexpr int kCol = 10;
constexpr int kRow = 5;

const std::string kEsc = "\x1b";
const std::string kBack = "\b";
const std::string kEnter = "\r";
const std::string kUp = TestRig::Extended(72);
const std::string kLeft = TestRig::Extended(75);
const std::string kF1 = TestRig::Extended(59);

// Runs the field of `kind` and gives its result as text: strings as returned, numbers as the
// stream prints them.
std::string RunField(Editor& editor, LineInputKind kind, int maximum, int flag) {
  std::ostringstream out;
  switch (kind) {
    case LineInputKind::FileName:
      return FileNameField(editor, kCol, kRow, maximum, flag);
    case LineInputKind::RealNumber:
      out << RealNumberField(editor, kCol, kRow, maximum, flag);
      return out.str();
    case LineInputKind::Integer:
      out << IntegerField(editor, kCol, kRow, maximum, flag);
      return out.str();
    case LineInputKind::FileMask:
      return FileMaskField(editor, kCol, kRow, maximum);
    case LineInputKind::Text:
      return TextField(editor, kCol, kRow, maximum);
    case LineInputKind::Path:
      return PathField(editor, kCol, kRow, maximum);
  }
  return {};
}

struct Case {
  LineInputKind kind;
  int maximum;
  int flag;
  std::vector<std::string> keys;  // one string of several characters is typed key by key
  std::string result;
  std::string shown;  // the echo left in the field's cells, padded with blanks to its width
  int width;          // cells the field clears: the maximum it works with
};

using K = LineInputKind;

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // File names.
      {K::FileName, 12, 1, {"ab.c.d"}, "AB.CD", "ab.cd", 12},
      {K::FileName, 12, 1, {"a.", kBack, ".b"}, "A.B", "a.b", 12},
      {K::FileName, 12, 1, {"abc", kBack, kBack, "Z"}, "AZ", "aZ", 12},
      {K::FileName, 12, 0, {"a.b"}, "AB", "ab", 12},
      {K::FileName, 12, 2, {"a.b"}, "AB", "ab", 12},
      {K::FileName, 8, 0, {"abcdefgh"}, "ABCDEFGH", "abcdefgh", 8},
      {K::FileName, 8, 0, {"abcdefghi", "x"}, "X", "x", 8},
      {K::FileName, 20, 0, {"abcdefghijklm", "q"}, "Q", "q", 12},
      {K::FileName, 12, 1, {"a-b_c!1*?:\\ "}, "AB_C1", "ab_c1", 12},
      // Real numbers.
      {K::RealNumber, 6, 0, {"-1.5.2"}, "-1.52", "-1.52", 6},
      {K::RealNumber, 6, 0, {"1-2"}, "12", "12", 6},
      {K::RealNumber, 6, 1, {"-2.5"}, "2.5", "2.5", 6},
      {K::RealNumber, 6, 0, {"3."}, "3", "3.", 6},
      {K::RealNumber, 6, 0, {"-"}, "0", "-", 6},
      {K::RealNumber, 6, 0, {"."}, "0", ".", 6},
      {K::RealNumber, 6, 0, {"-0"}, "0", "-0", 6},
      {K::RealNumber, 6, 0, {"1.", kBack, "2.5"}, "12.5", "12.5", 6},
      // Integers: 32-bit results, clamped to the range for entries too long for it.
      {K::Integer, 3, 1, {"-12"}, "12", "12", 3},
      {K::Integer, 3, 0, {"-12"}, "-12", "-12", 3},
      {K::Integer, 3, 0, {"1-2"}, "12", "12", 3},
      {K::Integer, 3, 0, {"1.5"}, "15", "15", 3},
      {K::Integer, 3, 0, {"-"}, "0", "-", 3},
      {K::Integer, 3, 1, {"1234", "7"}, "7", "7", 3},
      {K::Integer, 12, 0, {"999999999999"}, "2147483647", "999999999999", 12},
      {K::Integer, 12, 0, {"-99999999999"}, "-2147483648", "-99999999999", 12},
      {K::Integer, 12, 0, {"2147483647"}, "2147483647", "2147483647", 12},
      {K::Integer, 12, 0, {"2147483648"}, "2147483647", "2147483648", 12},
      {K::Integer, 12, 0, {"-2147483648"}, "-2147483648", "-2147483648", 12},
      // File masks.
      {K::FileMask, 12, 0, {"*.b?s"}, "*.B?S", "*.b?s", 12},
      {K::FileMask, 12, 0, {"a.b.c"}, "A.BC", "a.bc", 12},
      {K::FileMask, 12, 0, {"a.", kBack, "_.x"}, "A_.X", "a_.x", 12},
      {K::FileMask, 12, 0, {"a:b\\-c"}, "ABC", "abc", 12},
      {K::FileMask, 30, 0, {"abcdefghijklm", "z"}, "Z", "z", 12},
      // Free text: case and blanks kept, nothing outside 32-126.
      {K::Text, 6, 0, {"Hi Yo!"}, "Hi Yo!", "Hi Yo!", 6},
      {K::Text, 6, 0, {"a", "\x7f", "\x80", "\xe9", "\x01", "\t", "\n", "~"}, "a~", "a~", 6},
      {K::Text, 6, 0, {"abcdefg", "z"}, "z", "z", 6},
      {K::Text, 6, 0, {" ", kBack, "  x"}, "  x", "  x", 6},
      // Paths: a colon only second, a closing backslash added.
      {K::Path, 28, 0, {"c:\\games"}, "C:\\GAMES\\", "c:\\games", 28},
      {K::Path, 28, 0, {"c:\\"}, "C:\\", "c:\\", 28},
      {K::Path, 28, 0, {":c"}, "C\\", "c", 28},
      {K::Path, 28, 0, {"ab:c"}, "ABC\\", "abc", 28},
      {K::Path, 28, 0, {"c::"}, "C:\\", "c:", 28},
      {K::Path, 28, 0, {"c:", kBack, kBack, "d:"}, "D:\\", "d:", 28},
      {K::Path, 28, 0, {"a.b*?"}, "AB\\", "ab", 28},
      {K::Path, 3, 0, {"abcd", "e"}, "E\\", "e", 3},
  };
  return cases;
}

// Types the keys: a key of one character as it is, a longer string character by character,
// except extended keys, which are one key of two characters.
void TypeKeys(TestRig& rig, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (key.size() == 2 && key[0] == '\0')
      rig.Key(key);
    else
      rig.Type(key);
  }
}

std::string Padded(const std::string& text, int width) {
  return text + std::string(static_cast<std::size_t>(width) - text.size(), ' ');
}

void ExpectField(const Case& c, const std::vector<std::string>& keys) {
  TestRig rig;
  // Marks in and after the field's cells, to show what the field clears and what it leaves.
  rig.screen.SetTextColor(7);
  rig.screen.PrintAt(kRow, kCol, std::string(40, '#'));
  rig.screen.SetTextColor(12);
  TypeKeys(rig, keys);
  rig.Key(kEnter);
  std::string result;
  ASSERT_TRUE(rig.Run([&] { result = RunField(*rig.editor, c.kind, c.maximum, c.flag); }))
      << "typed " << ::testing::PrintToString(keys);
  EXPECT_EQ(result, c.result) << "typed " << ::testing::PrintToString(keys);
  EXPECT_TRUE(rig.input.events.empty());
  EXPECT_EQ(ReadCells(rig.screen, kRow, kCol, c.width), Padded(c.shown, c.width))
      << "typed " << ::testing::PrintToString(keys);
  EXPECT_TRUE(CellsShow(rig.screen, kRow, kCol + c.width, std::string(40 - c.width, '#')))
      << "the screen after the field is left alone";
  for (int y = 8 * kRow - 8; y < 8 * kRow; ++y) {
    for (int x = 8 * kCol - 8; x < 8 * (kCol + c.width) - 8; ++x) {
      const int a = rig.screen.Attribute(x, y);
      ASSERT_TRUE(a == 0 || a == 12) << "the echo is in the current text colour";
    }
  }
  EXPECT_EQ(rig.screen.TextColor(), 12);
  EXPECT_EQ(rig.mouse.shown, 0) << "the fields do not show the pointer";
}

TEST(LineInputFields, AcceptTheirOwnCharactersEchoAndReturnTheEntry) {
  for (const Case& c : Cases())
    ExpectField(c, c.keys);
}

TEST(LineInputFields, EscCursorAndFunctionKeysChangeNothing) {
  for (const Case& c : Cases()) {
    // The same entry with the keys that must do nothing around and between its keys, and a
    // backspace on the still empty field.
    std::vector<std::string> keys{kBack, kEsc, kUp};
    for (const std::string& key : c.keys) {
      keys.push_back(key);
      keys.insert(keys.end(), {kEsc, kLeft, kF1});
    }
    ExpectField(c, keys);
  }
}

TEST(LineInputFields, AnEmptyEnterGivesAnEmptyEntryOrZero) {
  const Case empties[] = {
      {K::FileName, 12, 1, {}, "", "", 12}, {K::RealNumber, 6, 0, {}, "0", "", 6},
      {K::Integer, 3, 1, {}, "0", "", 3},   {K::FileMask, 12, 0, {}, "", "", 12},
      {K::Text, 6, 0, {}, "", "", 6},       {K::Path, 28, 0, {}, "", "", 28},
  };
  for (const Case& c : empties)
    ExpectField(c, c.keys);
}

TEST(LineInputFields, BackspaceBlanksTheLastCellAndPutsTheCursorThere) {
  TestRig rig;
  rig.Type("abc");
  rig.Key(kBack);
  EXPECT_FALSE(rig.Run([&] { TextField(*rig.editor, kCol, kRow, 6); }));
  EXPECT_EQ(ReadCells(rig.screen, kRow, kCol, 6), "ab    ");
  EXPECT_EQ(rig.screen.CursorRow(), kRow);
  EXPECT_EQ(rig.screen.CursorColumn(), kCol + 2);
}

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

// The keys as the headless driver delivers them to the editor: script key names for backspace,
// Enter and the keys that must do nothing.
TEST(LineInputFields, TakeTheHeadlessDriversKeys) {
  TestRig rig;
  std::string error;
  auto script = ParseScript(
      "type c:\\gamex\nkey Backspace\nkey Esc\nkey Up\nkey F1\nkey PgDn\ntype s\nkey Enter\n"
      "expect-text 5 10 \"c:\\games \"\n",
      error);
  ASSERT_TRUE(script) << error;
  std::vector<int> ends;
  HeadlessDriver driver(std::move(*script), "field.sws", rig.screen, *rig.disk,
                        ScriptPlaces{rig.folder, rig.folder, rig.folder}, 600,
                        [&](int status) { ends.push_back(status); });
  Services services{rig.screen, driver, driver, driver, driver, *rig.disk};
  driver.Attach(services);
  ASSERT_TRUE(driver.RunOpeningSetUp());
  Editor editor(services);
  EXPECT_EQ(PathField(editor, kCol, kRow, 28), "C:\\GAMES\\");
  for (int poll = 0; poll < 100 && !driver.Finished(); ++poll)
    driver.ReadKey();
  EXPECT_EQ(ends, std::vector<int>{kScriptPassed}) << "the echo check passed";
}

}  // namespace
}  // namespace sw::test
