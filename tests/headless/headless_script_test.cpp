/*
 * Checks how script text turns into a list of commands, or is refused, without running an editor.
 * Good text goes through a helper that reports a parse error and hands back a plain vector, whose
 * kinds, verbs, line numbers and values are then compared. Bad text goes straight to the parser,
 * which must give no list and leave a message in the error string that begins with the line
 * number. One test writes real files, because reading from disk adds rules about what may be
 * opened and how long lines are cut off. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "headless/Script.h"
#include "tests/support/TestSupport.h"

namespace sw {
namespace {

// A parse error is recorded with its message, but the test goes on with an empty vector, so a
// caller must check the size before it indexes the result.
std::vector<ScriptCommand> Parse(std::string_view text) {
  std::string error;
  auto commands = ParseScript(text, error);
  EXPECT_TRUE(commands) << error;
  return commands ? *commands : std::vector<ScriptCommand>{};
}

// The complaint is the middle of the message alone; the test puts the line number before it and
// the refused line after it.
struct BadLine {
  const char* line;
  const char* complaint;
};

// Every kind of mistake is refused with a message that names the line and what is wrong.
TEST(HeadlessScript, RefusesBadLines) {
  // Many cases sit just outside a limit. Text "abc" at column 79 would need columns 79 to 81, and
  // a print-text from column 75 has 80 - 75 + 1 = 6 columns left, so 7 is refused. SUB\..\..\X
  // climbs one folder more than it enters, which shows that backslashes count as separators in
  // this check.
  const BadLine cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"key", "takes 1 argument"},
      {"key Enter Esc", "takes 1 argument"},
      {"key Home", "unknown key \"Home\""},
      {"key F11", "unknown key \"F11\""},
      {"key AB", "unknown key \"AB\""},
      {"type", "nothing to type"},
      {"click 10", "takes 2 to 3 arguments"},
      {"click 640 10", "X must be 0 to 639"},
      {"click 10 350", "Y must be 0 to 349"},
      {"click 10 10 middle", "the button is left or right"},
      {"click ten 10", "X is not a number"},
      {"clicks 0 10 10", "the count must be 1 to 1000"},
      {"drag 1 2 3", "takes 4 to 5 arguments"},
      {"drag 1 2 3 350", "Y2 must be 0 to 349"},
      {"drag 1 2 3 4 middle", "the button is left or right"},
      {"wait -1", "the wait is 0 to 86400 seconds"},
      {"wait soon", "the wait is 0 to 86400 seconds"},
      {"wait +1", "the wait is 0 to 86400 seconds"},
      {"wait 0x10", "the wait is 0 to 86400 seconds"},
      {"wait 1e", "the wait is 0 to 86400 seconds"},
      {"wait 2.5s", "the wait is 0 to 86400 seconds"},
      {"wait inf", "the wait is 0 to 86400 seconds"},
      {"wait nan", "the wait is 0 to 86400 seconds"},
      {"wait 86400.5", "the wait is 0 to 86400 seconds"},
      {"snap", "takes 1 argument"},
      {"expect-text 3 39 Dot", "the text goes in quotes"},
      {"expect-text 3 39 \"Dot", "the text goes in quotes"},
      {"expect-text 3 \"Dot\"", "takes ROW COL \"TEXT\""},
      {"expect-text 44 1 \"x\"", "ROW must be 1 to 43"},
      {"expect-text 1 0 \"x\"", "COL must be 1 to 80"},
      {"expect-text 1 79 \"abc\"", "the text runs past column 80"},
      {"expect-text 1 1 \"\"", "the text is empty"},
      {"expect-text 1 1 \"\xE2\x82\xAC\"", "a character has no code page 437 code"},
      {"expect-pixel 1 2", "takes 3 arguments"},
      {"expect-pixel 1 2 16", "the attribute must be 0 to 15"},
      {"expect-palette 3 64", "the colour must be 0 to 63"},
      {"expect-file A.SW", "takes 2 arguments"},
      {"expect-file /etc/passwd 10", "the path must be relative to drive C"},
      {"expect-file C:\\A.SW 10", "the path must be relative to drive C"},
      {"expect-file ../A.SW 10", "the path must stay on drive C"},
      {"expect-bytes A.SW 0", "takes PATH OFFSET HEX..."},
      {"expect-same-dump a", "takes 2 arguments"},
      {"expect-different-dump a ../b", "the path must stay on drive C"},
      {"expect-bytes A.SW 0 F", "hex bytes come in pairs of digits"},
      {"expect-bytes A.SW 0 GG", "bad hex byte"},
      {"expect-bytes A.SW 0xZ 00", "the offset is not a number"},
      {"expect-beeps", "takes 1 argument"},
      {"expect-magnified 303 159 48 32 1 9", "takes 7 arguments"},
      {"expect-magnified 600 159 48 32 1 9 6", "the regions leave the screen"},
      {"expect-magnified 303 159 48 32 400 9 6", "the regions leave the screen"},
      {"print-text 1 75 7", "LEN must be 1 to 6"},
      {"write-file", "takes PATH HEX..."},
      {"write-file SUB\\..\\..\\X 00", "the path must stay on drive C"},
      {"copy-data ../SWPATS.SW", "NAME is a plain file name"},
      {"make-dir", "takes 1 argument"},
      {"remove ..", "the path must stay on drive C"},
      {"free-bytes CD 100", "DRIVE is a letter"},
      {"free-bytes C lots", "the byte count is not a number"},
      {"set FrameWidth", "takes 2 arguments"},
      {"set FrameWidth wide", "the value is not a number"},
      {"expect-screen", "takes 1 argument"},
      {"expect-screen a.png b.png", "takes 1 argument"},
      {"expect-screen ../main.png", "the picture must lie in the script's folder"},
      {"expect-screen shots\\..\\..\\main.png", "the picture must lie in the script's folder"},
      {"expect-screen /tmp/main.png", "the picture's path must be relative to the script's folder"},
      {"expect-screen C:main.png", "the picture's path must be relative to the script's folder"},
  };
  for (const BadLine& bad : cases) {
    std::string error;
    const std::string script = "# a comment\n\nkey A\n" + std::string(bad.line) + "\nkey B\n";
    EXPECT_FALSE(ParseScript(script, error)) << bad.line;
    EXPECT_EQ(error, "line 4: " + std::string(bad.complaint) + ": " + bad.line) << bad.line;
  }
}

TEST(HeadlessScript, NamedKeysGiveWhatReadKeyGives) {
  // Special keys are two characters, a NUL and a code. Their length is passed explicitly because a
  // string built from the bare literal would stop at the NUL and come out empty.
  const std::pair<const char*, std::string> cases[] = {
      {"Enter", "\r"},
      {"Esc", "\x1b"},
      {"Backspace", "\b"},
      {"Space", " "},
      {"Tab", "\t"},
      {"Up", std::string("\0H", 2)},
      {"Down", std::string("\0P", 2)},
      {"Left", std::string("\0K", 2)},
      {"Right", std::string("\0M", 2)},
      {"PgUp", std::string("\0I", 2)},
      {"PgDn", std::string("\0Q", 2)},
      {"CtrlPgUp", std::string("\0\x84", 2)},
      {"CtrlPgDn", std::string("\0v", 2)},
      {"CtrlLeft", std::string("\0s", 2)},
      {"CtrlRight", std::string("\0t", 2)},
      {"CtrlZ", "\x1a"},
      {"CtrlY", "\x19"},
      {"F1", std::string("\0;", 2)},
      {"F10", std::string("\0D", 2)},
      {"<", "<"},
      {"d", "d"},
      {"#", "#"},
  };
  for (const auto& [name, key] : cases) {
    const auto commands = Parse(std::string("key ") + name);
    // This must stop the test on failure, since the lines below index the first command.
    ASSERT_EQ(commands.size(), 1u) << name;
    EXPECT_EQ(KindOf(commands[0]), ScriptKind::Key);
    EXPECT_EQ(VerbName(commands[0]), "key");
    EXPECT_EQ(commands[0].key, key) << name;
  }
}

TEST(HeadlessScript, TypeGivesEveryCharacterOfTheRestOfTheLine) {
  // The first space separates the verb from its text and the second is typed. The trailing space
  // is kept while the carriage return is dropped, leaving five keys.
  const auto commands = Parse("type  a b \r\n");
  std::string keys;
  for (const auto& command : commands) {
    EXPECT_EQ(KindOf(command), ScriptKind::Key);
    EXPECT_EQ(VerbName(command), "type");
    EXPECT_EQ(command.line, 1);
    keys += command.key;
  }
  EXPECT_EQ(keys, " a b ");
}

// A long `type` line costs memory in proportion to its length: each key keeps a short excerpt of
// the line for its messages, not a copy of the whole line.
TEST(HeadlessScript, TypedKeysKeepAnExcerptOfTheirLine) {
  // 4096 is the longest text accepted; the test below refuses 4097.
  const std::string text(4096, 'x');
  const auto commands = Parse("type " + text);
  ASSERT_EQ(commands.size(), text.size());
  for (const auto& command : commands) {
    EXPECT_EQ(command.key, "x");
    // Whole copies would take 4096 times 4101 characters, nearly 17 million, for this one line.
    EXPECT_LT(command.source.size(), 80u);
  }
  EXPECT_TRUE(commands.back().source.starts_with("type xxx"));
}

// Lines far longer than any sensible script needs are refused before anything is made of them.
TEST(HeadlessScript, RefusesLinesTooLongToBeSensible) {
  // "write-file A " is 13 characters, so (1 << 20) - 12 digits make a line of 1048577, one over
  // the limit.
  const struct {
    std::string line;
    const char* complaint;
  } cases[] = {
      {"type " + std::string(4097, 'x'), "line 2: more than 4096 characters to type: type xxx"},
      {"type " + std::string(200000, 'x'), "line 2: more than 4096 characters to type: type xxx"},
      {"write-file A " + std::string((1 << 20) - 12, '0'),
       "line 2: longer than 1048576 characters: write-file A 000"},
  };
  for (const auto& bad : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript("key A\n" + bad.line + "\n", error));
    // The message ends in a cut-down copy of the line, so its start is compared and its size
    // bounded, even for 200000 typed characters.
    EXPECT_TRUE(error.starts_with(bad.complaint)) << error.substr(0, 80);
    EXPECT_LT(error.size(), 200u);
  }
  std::string error;
  // This line has 1048575 characters, one under the limit. A line of exactly 1048576 would hold an
  // odd number of digits and fail the rule that hex bytes come in pairs.
  EXPECT_TRUE(ParseScript("write-file A " + std::string((1 << 20) - 14, '0'), error)) << error;
}

// A NUL would cut the name the host is given short, so another file would be written or read.
TEST(HeadlessScript, RefusesANulInAName) {
  for (const std::string& line :
       {std::string("write-file A\0B 00", 16), std::string("expect-file A\0B 2", 16),
        std::string("snap S\0.png", 11), std::string("copy-data SWPATS.SW\0X", 21)}) {
    std::string error;
    EXPECT_FALSE(ParseScript(line + "\n", error)) << line;
    EXPECT_TRUE(error.starts_with("line 1: ")) << error;
  }
}

// The script file is read a line at a time, and a line too long is refused while it is read,
// comments too; a file that is not a regular file (a device that never ends, a folder) is refused
// before anything is read.
TEST(HeadlessScript, AScriptFileIsReadLineByLineWithTheLimitApplied) {
  const std::filesystem::path folder = test::FreshFolder("script-file");
  // Binary mode keeps line ends and lengths exactly as given. The temporary stream closes at the
  // end of its statement, so the file is complete before its path is returned.
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  };
  std::string error;
  // The comment line is exactly 1048576 characters without its line end, so it passes only if the
  // carriage return is not counted. The last line has no newline and must still be read.
  const auto good = ReadScriptFile(
      write("good.sws", "# " + std::string((1 << 20) - 2, 'c') + "\r\nkey A\n\ntype BC"), error);
  ASSERT_TRUE(good) << error;
  ASSERT_EQ(good->size(), 3u);
  EXPECT_EQ((*good)[0].line, 2);
  EXPECT_EQ((*good)[2].key, "C");
  EXPECT_EQ((*good)[2].line, 4);

  const struct {
    std::string path;
    std::string complaint;
  } cases[] = {
      {write("comment.sws", "key A\n#" + std::string(3 << 20, 'x') + "\nkey B\n"),
       "line 2: longer than 1048576 characters: #xxx"},
      {write("endless.sws", std::string((2 << 20) + 5, 'k')),
       "line 1: longer than 1048576 characters: kkk"},
      {write("bad.sws", "key A\nfly away\n"), "line 2: unknown command \"fly\""},
      {"/dev/zero", "the script is not a regular file"},
      {folder.string(), "the script is not a regular file"},
      {(folder / "none.sws").string(), "cannot read the script: "},
  };
  for (const auto& bad : cases) {
    EXPECT_FALSE(ReadScriptFile(bad.path, error)) << bad.path;
    // The error string is shared by all the cases, so this also shows that each failure replaces
    // the message left by the one before.
    EXPECT_TRUE(error.starts_with(bad.complaint)) << error.substr(0, 80);
    EXPECT_LT(error.size(), 200u);
  }
  std::filesystem::remove_all(folder);
}

TEST(HeadlessScript, ReadsArguments) {
  const auto commands = Parse(
      "  # indented comment\n"
      "clicks 3 100 200 right\n"
      "click 5 6\n"
      "drag 7 8 9 10 right\n"
      "wait 0.25\n"
      "expect-text 3 39 \"\xE2\x95\x94\"Dot\" mode\"\n"
      "expect-bytes sub\\A.SW 0x10 FD00 01\n"
      "free-bytes d: 779\n");
  // Eight lines give seven commands, as the indented comment gives none.
  ASSERT_EQ(commands.size(), 7u);
  EXPECT_EQ(KindOf(commands[0]), ScriptKind::Click);
  EXPECT_EQ(VerbName(commands[0]), "clicks");
  EXPECT_EQ(commands[0].line, 2);
  // Count, X, Y and then the button, where right is 1. A plain click gives the same layout with a
  // count of 1, and 0 when no button is named.
  EXPECT_EQ(commands[0].args, (std::vector<long long>{3, 100, 200, 1}));
  EXPECT_EQ(commands[1].args, (std::vector<long long>{1, 5, 6, 0}));
  EXPECT_EQ(KindOf(commands[2]), ScriptKind::Drag);
  EXPECT_EQ(commands[2].args, (std::vector<long long>{7, 8, 9, 10, 1}));
  // Waits are kept as whole microseconds: 0.25 seconds becomes 250000.
  EXPECT_EQ(commands[3].args, (std::vector<long long>{250000}));
  // The outermost quotes delimit the text, so the inner ones need no escape, and the character
  // outside ASCII stays in UTF-8.
  EXPECT_EQ(commands[4].text, "\xE2\x95\x94\"Dot\" mode");
  EXPECT_EQ(commands[4].args, (std::vector<long long>{3, 39}));
  // Backslashes in a path become forward slashes.
  EXPECT_EQ(commands[5].path, "sub/A.SW");
  // An offset may be written in hex, so 0x10 is 16, whereas a wait refuses that form.
  EXPECT_EQ(commands[5].args, (std::vector<long long>{16}));
  // Hex digits may be grouped freely in pairs: FD00 and 01 join into three bytes.
  EXPECT_EQ(commands[5].bytes, (std::vector<uint8_t>{0xFD, 0x00, 0x01}));
  // The drive letter is stored in upper case without its colon.
  EXPECT_EQ(commands[6].text, "D");
  EXPECT_EQ(commands[6].args, (std::vector<long long>{779}));
}

}  // namespace
}  // namespace sw
