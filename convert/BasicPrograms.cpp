#include "convert/BasicPrograms.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "convert/GwBasicMemory.h"

namespace sw {

namespace {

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
    std::vector<std::pair<std::string, std::string>> jumps;
    for (std::size_t j = 0; j < lines_.size(); ++j) {
      if (!lines_[j].label.empty())
        jumps.emplace_back("@" + lines_[j].label + "@", std::to_string(Number(j)));
    }
    std::string program;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      std::string text = lines_[i].text;
      for (const auto& [jump, number] : jumps) {
        for (std::size_t at = text.find(jump); at != std::string::npos; at = text.find(jump))
          text.replace(at, jump.size(), number);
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
  if (facts.embedded) return facts.embedded->Size();
  return std::max(facts.count * facts.arraySize, facts.fileElements);
}

bool Embedded(const BasicProgramFacts& facts) {
  return facts.embedded.has_value();
}

// The name as the program's BLOAD gives it. GW-BASIC adds ".BAS" to a name without a dot, so a
// name without an extension ends with a dot, which names the same file.
std::string LoadName(const std::string& name, BasicDialect dialect) {
  if (dialect == BasicDialect::GwBasic && name.find('.') == std::string::npos) return name + ".";
  return name;
}

// The DATA lines that carry `values`, as many to a line as keep it short enough to type in.
void AddData(ProgramText& text, const std::vector<int>& values) {
  constexpr std::size_t kMostDataText = 72;
  std::string line;
  for (int value : values) {
    const std::string number = std::to_string(value);
    if (!line.empty() && line.size() + 1 + number.size() > kMostDataText) {
      text.Add(line);
      line.clear();
    }
    line += line.empty() ? "DATA " + number : "," + number;
  }
  if (!line.empty()) text.Add(line);
}

// The description a ".SET" file holds: count, width, height, spacing, then the palette.
std::vector<int> SetWords(const BasicProgramFacts& facts) {
  std::vector<int> words{facts.count, facts.size.width, facts.size.height, facts.arraySize};
  words.insert(words.end(), facts.setPalette.begin(), facts.setPalette.end());
  return words;
}

// What the program holds in memory, for the GW-BASIC rule.
struct ProgramParts {
  std::string text;
  GwBasicVariables variables;
};

// GW-BASIC and QBasic: integer arrays filled by BLOAD or by READ, drawn with PUT on SCREEN 9.
ProgramParts ArrayProgram(const BasicProgramFacts& facts, BasicDialect dialect) {
  const bool gw = dialect == BasicDialect::GwBasic;
  const bool set = IsSet(facts);
  const bool data = facts.palette.has_value();
  const bool embedded = Embedded(facts);
  ProgramParts parts;
  ProgramText text;
  if (set) {
    text.Comment(dialect, What(facts, dialect));
    text.Comment(dialect, "Played on SCREEN 9 with PUT, " + Pace(facts));
    text.Comment(dialect, embedded
                              ? "The frames and the .SET are in its DATA lines; any key ends it."
                              : "Run it in the folder that holds both files; any key ends it.");
  } else {
    text.Comment(dialect, What(facts, dialect) + ", shown on SCREEN 9 with PUT");
    text.Comment(dialect, embedded ? std::string("The frame is in its DATA lines; any key ends it.")
                                   : "Run it in the folder that holds " + facts.fileName +
                                         "; any key ends it.");
  }
  // GW-BASIC moves its arrays whenever a new simple variable appears, so every variable is made
  // before the first BLOAD. QBasic keeps large arrays apart from the rest, in segments of their
  // own that VARSEG names.
  if (gw) {
    text.Add(std::string("DEFINT A-Z: I = 0:") +
             (set ? " K = 0: X = 0: Y = 0: S! = 0: K$ = \"\"" : " X = 0: Y = 0"));
    parts.variables.scalars = {'%', '%', '%'};
    if (set) parts.variables.scalars.insert(parts.variables.scalars.end(), {'%', '!', '$'});
  } else {
    text.Add("DEFINT A-Z");
    text.Add("'$DYNAMIC");
  }
  const std::string frames = set ? "F" : "A";
  const int elements = Elements(facts);
  // GW-BASIC's PUT takes a whole array, never an element of one, so each frame of a set is
  // copied into an array of its own before it is drawn.
  const bool copied = set && gw;
  std::string arrays = "DIM ";
  if (data) arrays += "P(15), ";
  if (set) arrays += "D(20), ";
  arrays += frames + "(" + std::to_string(elements) + ")";
  if (copied) arrays += ", G(" + std::to_string(facts.arraySize) + ")";
  text.Add(arrays);
  if (data) parts.variables.integerArrays.push_back(16);
  if (set) parts.variables.integerArrays.push_back(21);
  parts.variables.integerArrays.push_back(elements + 1LL);
  if (copied) parts.variables.integerArrays.push_back(facts.arraySize + 1LL);
  if (data) text.Add("FOR I = 0 TO 15: READ P(I): NEXT I");
  const auto fill = [&](const std::string& file, const std::string& array, int count, bool first) {
    if (embedded) {
      text.Add("FOR I = 0 TO " + std::to_string(count - 1) + ": READ " + array + "(I): NEXT I");
    } else if (gw) {
      text.Add(std::string(first ? "DEF SEG: " : "") + "BLOAD " + Quoted(LoadName(file, dialect)) +
               ", VARPTR(" + array + "(0))");
    } else {
      text.Add("DEF SEG = VARSEG(" + array + "(0))");
      text.Add("BLOAD " + Quoted(file) + ", VARPTR(" + array + "(0))");
      text.Add("DEF SEG");
    }
  };
  // A BASIC whose BLOAD cannot reach an array, or a file that holds no frames, leaves the array
  // empty: the program says so and ends rather than play nothing forever.
  const auto guard = [&](const std::string& condition, const std::string& file) {
    if (embedded) return;
    text.Add("IF " + condition + " THEN PRINT " + Quoted(file + " did not load into its array") +
             ": END");
  };
  if (set) {
    fill(facts.setName, "D", 20, true);
    guard("D(0) < 1 OR D(3) < 1", facts.setName);
    fill(facts.fileName, frames, elements, false);
  } else {
    fill(facts.fileName, frames, elements, true);
    guard("A(0) < 1 OR A(1) < 1", facts.fileName);
  }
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
      text.Add("FOR I = 0 TO D(3) - 1: G(I) = F(K * D(3) + I): NEXT I");
      text.Add("PUT (X, Y), G, PSET");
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
  if (embedded) {
    if (set) AddData(text, SetWords(facts));
    const auto& words = facts.embedded->Elements();
    AddData(text, std::vector<int>(words.begin(), words.end()));
  }
  parts.text = text.Render(gw);
  return parts;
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
  ProgramParts program = ArrayProgram(facts, dialect);
  if (dialect == BasicDialect::GwBasic) {
    const long long needed =
        GwBasicProgramBytes(program.text) + GwBasicVariableBytes(program.variables);
    if (needed > kGwBasicFreeBytes) {
      return ProgramRefusal{"GW-BASIC has " + std::to_string(kGwBasicFreeBytes) +
                            " bytes for a program, its variables and its arrays, and this one "
                            "needs " +
                            std::to_string(needed) +
                            (Embedded(facts)
                                 ? "; without --embed, or in the QBasic form, it needs less"
                                 : "; the QBasic form has room for it")};
    }
  }
  return std::move(program.text);
}

}  // namespace sw
