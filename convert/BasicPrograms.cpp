#include "convert/BasicPrograms.h"

#include <utility>
#include <vector>

namespace sw {

namespace {

// GW-BASIC 3.23 starts with 60300 bytes free for a program, its variables and its arrays.
constexpr long long kGwBasicFreeBytes = 60300;
// What its simple variables, the FOR stack and the string space take beside the arrays.
constexpr long long kGwBasicVariableBytes = 512;

// A program's lines, each with an optional label that jumps name as "@label@"; numbered lines
// get 10, 20, 30... and the jumps the numbers of their labels.
class ProgramText {
 public:
  void Add(std::string text, std::string label = {}) {
    lines_.push_back({std::move(label), std::move(text)});
  }
  void Comment(BasicDialect dialect, const std::string& text) {
    Add((dialect == BasicDialect::GwBasic ? "REM " : "' ") + text);
  }

  std::string Render(bool numbered) const {
    std::string program;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      std::string text = lines_[i].text;
      for (std::size_t j = 0; j < lines_.size(); ++j) {
        if (lines_[j].label.empty()) continue;
        const std::string jump = "@" + lines_[j].label + "@";
        for (std::size_t at = text.find(jump); at != std::string::npos; at = text.find(jump))
          text.replace(at, jump.size(), std::to_string(Number(j)));
      }
      program += (numbered ? std::to_string(Number(i)) + " " : std::string()) + text + "\r\n";
    }
    return program;
  }

 private:
  static int Number(std::size_t index) { return 10 * static_cast<int>(index + 1); }

  struct Line {
    std::string label;
    std::string text;
  };
  std::vector<Line> lines_;
};

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

bool FitsString(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

std::string PaletteData(const Palette& palette) {
  std::string data = "DATA ";
  for (std::size_t i = 0; i < palette.size(); ++i)
    data += (i == 0 ? "" : ", ") + std::to_string(palette[i]);
  return data;
}

std::string What(const BasicProgramFacts& facts, BasicDialect dialect) {
  const std::string size =
      std::to_string(facts.size.width) + " x " + std::to_string(facts.size.height);
  if (!IsSet(facts)) return facts.fileName + ": a frame of " + size + " from Spritewerk";
  const std::string frames = facts.fileName + ": " + std::to_string(facts.count) + " frames of " +
                             size + " from Spritewerk";
  return dialect == BasicDialect::Qb64 ? frames : frames + ", described by " + facts.setName;
}

std::string Pace(const BasicProgramFacts& facts) {
  return std::to_string(facts.delay) + " hundredths of a second a frame.";
}

int Elements(const BasicProgramFacts& facts) {
  return facts.count * facts.arraySize;
}

// GW-BASIC and QBasic: BLOAD into integer arrays and PUT on SCREEN 9.
std::string BloadProgram(const BasicProgramFacts& facts, BasicDialect dialect) {
  const bool gw = dialect == BasicDialect::GwBasic;
  const bool set = IsSet(facts);
  const bool data = facts.palette.has_value();
  ProgramText text;
  if (set) {
    text.Comment(dialect, What(facts, dialect));
    text.Comment(dialect, "Played on SCREEN 9 with PUT, " + Pace(facts));
    text.Comment(dialect, "Run it in the folder that holds both files; any key ends it.");
  } else {
    text.Comment(dialect, What(facts, dialect) + ", shown on SCREEN 9 with PUT");
    text.Comment(dialect,
                 "Run it in the folder that holds " + facts.fileName + "; any key ends it.");
  }
  // GW-BASIC moves its arrays whenever a new simple variable appears, so every variable is made
  // before the first BLOAD. QBasic keeps large arrays apart from the rest, in segments of their
  // own that VARSEG names.
  if (gw) {
    std::string variables = "DEFINT A-Z:";
    if (data) variables += " I = 0:";
    variables += set ? " K = 0: X = 0: Y = 0: S! = 0: K$ = \"\"" : " X = 0: Y = 0";
    text.Add(variables);
  } else {
    text.Add("DEFINT A-Z");
    text.Add("'$DYNAMIC");
  }
  const std::string frames = set ? "F" : "A";
  std::string arrays = "DIM ";
  if (data) arrays += "P(15), ";
  if (set) arrays += "D(20), ";
  arrays += frames + "(" + std::to_string(Elements(facts)) + ")";
  text.Add(arrays);
  if (data) text.Add("FOR I = 0 TO 15: READ P(I): NEXT I");
  const auto bload = [&](const std::string& file, const std::string& array, bool first) {
    if (gw) {
      text.Add(std::string(first ? "DEF SEG: " : "") + "BLOAD " + Quoted(file) + ", VARPTR(" +
               array + "(0))");
    } else {
      text.Add("DEF SEG = VARSEG(" + array + "(0))");
      text.Add("BLOAD " + Quoted(file) + ", VARPTR(" + array + "(0))");
    }
  };
  if (set) bload(facts.setName, "D", true);
  bload(facts.fileName, frames, !set);
  if (!gw) text.Add("DEF SEG");
  const std::string palette = data ? "P(0)" : "D(4)";
  if (gw) {
    text.Add("SCREEN 9: PALETTE USING " + palette);
  } else {
    text.Add("SCREEN 9");
    text.Add("PALETTE USING " + palette);
  }
  if (set) {
    text.Add("X = (640 - D(1)) \\ 2: Y = (350 - D(2)) \\ 2");
    const std::string wait =
        "TIMER >= S! AND TIMER < S! + " + std::to_string(facts.delay) + " / 100";
    if (gw) {
      // A wait that started before midnight ends when TIMER starts again from 0.
      text.Add("FOR K = 0 TO D(0) - 1", "play");
      text.Add("PUT (X, Y), F(K * D(3)), PSET");
      text.Add("S! = TIMER");
      text.Add("IF " + wait + " THEN @wait@", "wait");
      text.Add("K$ = INKEY$: IF K$ <> \"\" THEN @end@");
      text.Add("NEXT K");
      text.Add("GOTO @play@");
    } else {
      text.Add("DO");
      text.Add("  FOR K = 0 TO D(0) - 1");
      text.Add("    PUT (X, Y), F(K * D(3)), PSET");
      text.Add("    S! = TIMER");
      text.Add("    DO: LOOP WHILE " + wait);
      text.Add("    K$ = INKEY$");
      text.Add("    IF K$ <> \"\" THEN EXIT FOR");
      text.Add("  NEXT K");
      text.Add("LOOP WHILE K$ = \"\"");
    }
  } else {
    text.Add("X = (640 - A(0)) \\ 2: Y = (350 - A(1)) \\ 2");
    text.Add("PUT (X, Y), A, PSET");
    if (gw) {
      text.Add("IF INKEY$ = \"\" THEN @key@", "key");
    } else {
      text.Add("DO: LOOP WHILE INKEY$ = \"\"");
    }
  }
  if (gw) {
    text.Add("SCREEN 0: WIDTH 80: END", "end");
  } else {
    text.Add("SCREEN 0: WIDTH 80");
    text.Add("END");
  }
  if (data) text.Add(PaletteData(*facts.palette));
  return text.Render(gw);
}

// QB64: the frame's picture, or the set's sheet, drawn with _PUTIMAGE on a 32-bit screen.
std::string Qb64Program(const BasicProgramFacts& facts) {
  const BasicDialect dialect = BasicDialect::Qb64;
  const bool set = IsSet(facts);
  const std::string width = std::to_string(facts.size.width);
  const std::string height = std::to_string(facts.size.height);
  ProgramText text;
  text.Comment(dialect, What(facts, dialect) + ", from the " + (set ? "sheet " : "picture ") +
                            facts.imageName);
  if (set) text.Comment(dialect, "Played with _PUTIMAGE, " + Pace(facts));
  text.Comment(dialect,
               "Run it in the folder that holds " + facts.imageName + "; any key ends it.");
  if (set) {
    text.Add("CONST FRAMEWIDTH = " + width + ", FRAMEHEIGHT = " + height + ", FRAMECOUNT = " +
             std::to_string(facts.count) + ", SHEETCOLUMNS = " + std::to_string(facts.columns));
  } else {
    text.Add("CONST FRAMEWIDTH = " + width + ", FRAMEHEIGHT = " + height);
  }
  const std::string image = set ? "SHEET&" : "PICTURE&";
  text.Add("SCREEN _NEWIMAGE(640, 350, 32)");
  text.Add(image + " = _LOADIMAGE(" + Quoted(facts.imageName) + ", 32)");
  text.Add("IF " + image + " >= -1 THEN PRINT " + Quoted(facts.imageName + " cannot be loaded") +
           ": END");
  text.Add("X = (640 - FRAMEWIDTH) \\ 2: Y = (350 - FRAMEHEIGHT) \\ 2");
  if (set) {
    text.Add("DO");
    text.Add("  FOR K = 0 TO FRAMECOUNT - 1");
    text.Add("    SX = (K MOD SHEETCOLUMNS) * FRAMEWIDTH: SY = (K \\ SHEETCOLUMNS) * FRAMEHEIGHT");
    // Clearing the place first keeps a transparent pixel from showing the frame before it.
    text.Add("    LINE (X, Y)-(X + FRAMEWIDTH - 1, Y + FRAMEHEIGHT - 1), _RGB32(0, 0, 0), BF");
    text.Add(
        "    _PUTIMAGE (X, Y), SHEET&, 0, (SX, SY)-(SX + FRAMEWIDTH - 1, SY + FRAMEHEIGHT - 1)");
    text.Add("    _DELAY " + std::to_string(facts.delay) + " / 100");
    text.Add("    K$ = INKEY$");
    text.Add("    IF K$ <> \"\" THEN EXIT FOR");
    text.Add("  NEXT K");
    text.Add("LOOP WHILE K$ = \"\"");
  } else {
    text.Add("_PUTIMAGE (X, Y), PICTURE&, 0");
    text.Add("SLEEP");
  }
  text.Add("SYSTEM");
  return text.Render(false);
}

}  // namespace

bool IsSet(const BasicProgramFacts& facts) {
  return !facts.setName.empty();
}

Result<std::string, ProgramRefusal> MakeBasicProgram(const BasicProgramFacts& facts,
                                                     BasicDialect dialect) {
  std::vector<std::string> names;
  if (dialect == BasicDialect::Qb64) {
    names.push_back(facts.imageName);
  } else {
    names.push_back(facts.fileName);
    if (IsSet(facts)) names.push_back(facts.setName);
  }
  for (const std::string& name : names) {
    if (!FitsString(name)) {
      return ProgramRefusal{"the name \"" + name +
                            "\" cannot stand in a BASIC string (no quotes or control characters)"};
    }
  }
  if (dialect == BasicDialect::Qb64) return Qb64Program(facts);
  std::string program = BloadProgram(facts, dialect);
  if (dialect == BasicDialect::GwBasic) {
    // Every element takes two bytes, and each array one element more than its number.
    long long arrayBytes = 2LL * (Elements(facts) + 1);
    if (IsSet(facts)) arrayBytes += 2LL * (20 + 1);
    if (facts.palette) arrayBytes += 2LL * 16;
    const long long needed =
        arrayBytes + static_cast<long long>(program.size()) + kGwBasicVariableBytes;
    if (needed > kGwBasicFreeBytes) {
      return ProgramRefusal{"GW-BASIC has " + std::to_string(kGwBasicFreeBytes) +
                            " bytes for a program and its arrays, and this one needs about " +
                            std::to_string(needed) + "; the QBasic form has room for it"};
    }
  }
  return program;
}

}  // namespace sw
