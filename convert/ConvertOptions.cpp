/*
 * Turns the command line into a ConvertOptions or one line of error text, and holds the help text.
 * The table in Commands() decides which command words exist, how many file names each takes and
 * which options it accepts, and the parser consults it before it reads an option's value. Parsing
 * is one pass from left to right, so a command must come before its options, while file names and
 * options may mix after it. Checks that need the whole line, such as the number of files and
 * options that exclude each other, come after that pass and are skipped for --help and --version.
 */
#include "convert/ConvertOptions.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace sw {

namespace {

struct CommandForm {
  const char* name;
  ConvertCommand command;
  int files;                         // operands: the input, then the output
  std::vector<std::string> options;  // the options it takes besides --help and --version
};

// The table is built on the first call and then stays in place, so the parser may keep a pointer
// to a row. A new option needs its name in a row here, an entry in TakesValue if it has a value,
// and a branch in ParseConvertOptions. Without the branch it would be accepted and ignored;
// without the entry its value would be read as an argument of its own, such as a file name.
const std::vector<CommandForm>& Commands() {
  static const std::vector<CommandForm> commands = {
      {"info", ConvertCommand::Info, 1, {}},
      {"png",
       ConvertCommand::Png,
       2,
       {"--palette", "--scale", "--aspect", "--transparent", "--force"}},
      {"sheet",
       ConvertCommand::Sheet,
       2,
       {"--palette", "--scale", "--aspect", "--transparent", "--columns", "--force"}},
      {"gif",
       ConvertCommand::Gif,
       2,
       {"--palette", "--scale", "--aspect", "--transparent", "--delay", "--force"}},
      {"basic",
       ConvertCommand::Basic,
       2,
       {"--dialect", "--embed", "--palette", "--delay", "--image", "--columns", "--transparent",
        "--force"}},
      {"import",
       ConvertCommand::Import,
       2,
       {"--grid", "--count", "--set", "--scale", "--aspect", "--transparent", "--palette",
        "--save-palette", "--force"}},
  };
  return commands;
}

// Options that take a value.
bool TakesValue(const std::string& option) {
  // An option missing from this list is a plain switch, like --aspect, and leaves the argument
  // after it alone.
  static const std::initializer_list<const char*> valued = {
      "--palette", "--scale", "--transparent", "--columns", "--delay",
      "--dialect", "--image", "--grid",        "--count",   "--save-palette"};
  return std::any_of(valued.begin(), valued.end(),
                     [&](const char* name) { return option == name; });
}

// Searches the options of all the commands, so that the parser can tell a misspelt option from a
// real one given to the wrong command: --scale after info is known here and gets the more exact
// message later.
bool IsKnown(const std::string& option) {
  if (option == "--help" || option == "--version") return true;
  for (const CommandForm& form : Commands()) {
    if (std::find(form.options.begin(), form.options.end(), option) != form.options.end()) {
      return true;
    }
  }
  return false;
}

// The whole text must be one decimal number from least to most, both included. from_chars skips no
// blanks and takes no plus sign, so " 5" and "+5" fail; for "5x" it stops after the 5, which the
// end check catches. Empty text and a number too large for an int come back as errors.
std::optional<int> Number(const std::string& text, int least, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

Result<ConvertOptions, std::string> ParseConvertOptions(const std::vector<std::string>& args) {
  ConvertOptions options;
  // Null until the command word is found, then the table row that rules the rest of the line.
  const CommandForm* form = nullptr;
  // The options met so far, by name. It catches repeats, and after the loop it tells an option
  // that was given from one left at its default.
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Words that do not start with two dashes, "-" and "-x" among them, are the command if there
    // is none yet, else file names. "--" alone is no end-of-options mark: it goes on to the option
    // checks and is refused as unknown.
    if (arg.size() < 2 || arg.rfind("--", 0) != 0) {
      if (form == nullptr) {
        const auto found = std::find_if(Commands().begin(), Commands().end(),
                                        [&](const CommandForm& c) { return arg == c.name; });
        if (found == Commands().end()) {
          return "\"" + arg + "\" is no command (info, png, sheet, gif, basic, import)";
        }
        form = &*found;
        options.command = form->command;
      } else {
        options.files.push_back(arg);
      }
      continue;
    }
    // Handled before the command checks, so --help works without a command and may be repeated.
    // The loop goes on, so a bad argument elsewhere on the line is still reported instead of the
    // help.
    if (arg == "--help") {
      options.help = true;
      continue;
    }
    if (arg == "--version") {
      options.version = true;
      continue;
    }
    // The order of these checks picks the message: a misspelt option first, then one that precedes
    // the command, then one that belongs to another command.
    if (!IsKnown(arg)) return "unknown option " + arg;
    if (form == nullptr) return arg + " comes before the command it belongs to";
    if (std::find(form->options.begin(), form->options.end(), arg) == form->options.end()) {
      return arg + " is not an option of " + form->name;
    }
    if (std::find(seen.begin(), seen.end(), arg) != seen.end()) return arg + " is given twice";
    seen.push_back(arg);
    std::string value;
    // The next argument is the value whatever it looks like, so "--palette --force" names a
    // palette file "--force". Moving i on keeps the loop from reading the value again.
    if (TakesValue(arg)) {
      if (i + 1 >= args.size()) return arg + " needs a value";
      value = args[++i];
    }
    const auto number = [&](int least, int most) { return Number(value, least, most); };
    // For "--scale 20" this gives: --scale takes a number from 1 to 16, not "20".
    const auto bad = [&](const std::string& wanted) {
      return arg + " takes " + wanted + ", not \"" + value + "\"";
    };
    if (arg == "--palette") {
      options.palette = value;
    } else if (arg == "--scale") {
      const auto scale = number(1, kMostConvertScale);
      if (!scale) return bad("a number from 1 to " + std::to_string(kMostConvertScale));
      options.scale = *scale;
    } else if (arg == "--aspect") {
      options.aspect = true;
    } else if (arg == "--transparent") {
      // The field is itself optional, so the parsed number goes straight in and is tested there.
      // --scale and --delay have plain int fields with defaults, so they go through a local first.
      options.transparent = number(0, 15);
      if (!options.transparent) return bad("an attribute from 0 to 15");
    } else if (arg == "--columns") {
      options.columns = number(1, 32767);
      if (!options.columns) return bad("a number from 1");
    } else if (arg == "--delay") {
      const auto delay = number(1, 99);
      if (!delay) return bad("hundredths of a second from 1 to 99");
      options.delay = *delay;
    } else if (arg == "--dialect") {
      if (value == "gwbasic") {
        options.dialect = BasicDialect::GwBasic;
      } else if (value == "qbasic") {
        options.dialect = BasicDialect::QBasic;
      } else if (value == "qb64") {
        options.dialect = BasicDialect::Qb64;
      } else {
        return bad("gwbasic, qbasic or qb64");
      }
    } else if (arg == "--embed") {
      options.embed = true;
    } else if (arg == "--image") {
      options.image = value;
    } else if (arg == "--grid") {
      // Splits at the first x of either case: "16x24" gives 16 and 24. Without an x both sides are
      // empty and the value is refused; "16x24x2" leaves "24x2" for the height, which Number
      // refuses.
      const std::size_t by = value.find_first_of("xX");
      const auto width =
          by == std::string::npos ? std::nullopt : Number(value.substr(0, by), 1, 48);
      const auto height =
          by == std::string::npos ? std::nullopt : Number(value.substr(by + 1), 1, 32);
      if (!width || !height) return bad("a frame size WxH from 1x1 to 48x32");
      options.grid = FrameImageSize{*width, *height};
    } else if (arg == "--count") {
      options.count = number(1, 32767);
      if (!options.count) return bad("a number from 1");
    } else if (arg == "--set") {
      options.set = true;
    } else if (arg == "--save-palette") {
      options.savePalette = value;
    } else if (arg == "--force") {
      options.force = true;
    }
  }
  if (options.help || options.version) return options;
  if (form == nullptr) return std::string("no command given");
  // "png A" ends here with "png takes an input and an output; 1 name was given".
  if (static_cast<int>(options.files.size()) != form->files) {
    const std::size_t given = options.files.size();
    return std::string(form->name) + " takes " +
           (form->files == 1 ? "a file" : "an input and an output") + "; " + std::to_string(given) +
           (given == 1 ? " name was" : " names were") + " given";
  }
  // The dialect starts as QBasic, so this needs an explicit --dialect qb64. It waits for the end
  // of the pass because the two options may come in either order.
  if (options.embed && options.dialect == BasicDialect::Qb64) {
    return std::string("--embed is for the gwbasic and qbasic dialects; qb64 loads a PNG");
  }
  // The command test matters: the dialect keeps its QBasic default under the other commands too,
  // and a sheet with --columns would be refused without it.
  if (options.command == ConvertCommand::Basic && options.dialect != BasicDialect::Qb64) {
    for (const char* only : {"--image", "--columns", "--transparent"}) {
      if (std::find(seen.begin(), seen.end(), only) != seen.end()) {
        return std::string(only) + " is for the qb64 dialect only";
      }
    }
  }
  if (options.command == ConvertCommand::Import) {
    // --set does not stand in for --grid here: import with --set and --count but no --grid is
    // refused.
    if (options.count && !options.grid) return std::string("--count needs --grid");
    if (options.savePalette && (options.grid || options.set)) {
      return std::string("--save-palette is for a frame file; a set keeps its palette in its .SET");
    }
  }
  return options;
}

// The text repeats values the code holds elsewhere, such as kMostConvertScale, the range and
// default of --delay and the default dialect. A change to one of them must be made here by hand.
std::string ConvertHelp() {
  return R"(Usage: spritewerk-convert COMMAND FILE... [OPTION]...
Converts the editor's files to PNG pictures, sprite sheets, animated GIFs and BASIC
programs, and PNG pictures back to frames. FILE is a frame file, or a set: its frames
file, or its .SET when one frames file beside it fits it.

Commands:
  info FILE             tell what FILE is: a frame file, a .SET description, a frames
                        file, a .PAL or a .PAT file, with its sizes, counts and palette
  png FILE OUT.png      the frame as an indexed PNG; a set's frames go to OUT-01.png,
                        OUT-02.png and on
  sheet FILE OUT.png    all the frames in one PNG, and their rectangles in OUT.json
  gif FILE OUT.gif      the frames as an animated GIF that plays in a loop
  basic FILE OUT.BAS    a BASIC program that loads FILE with BLOAD and shows it on
                        SCREEN 9 with PUT, a set's frames in a loop (--embed: the
                        frames in DATA lines instead); the qb64 form loads a PNG
                        instead and writes that PNG too
  import IN.png OUT     a PNG picture (indexed or RGB) as the frame file OUT, or with
                        --grid or --set as the frames file OUT and its .SET

Options:
  --palette FILE        the palette (of a .PAL, .PAT or .SET file) to show the frames
                        in, instead of the set's or the default one; for import, the
                        colours that keep their attributes
  --scale N             show each pixel N times across and down (1 to 16; default 1);
                        for import, take each N x N block of one colour as one pixel
  --aspect              show pixels as tall as the EGA does (640 x 350 on a 4:3 screen);
                        for import, take back the rows export stretched so
  --transparent A       make attribute A (0 to 15) transparent; for import, the
                        attribute that transparent pixels take (default 0)
  --columns N           frames to a row of a sheet (default 12, or fewer when there are
                        fewer frames)
  --delay N             show each frame N hundredths of a second (1 to 99; default 10)
  --dialect D           the BASIC: gwbasic (line numbers), qbasic (VARSEG; the
                        default) or qb64 (_LOADIMAGE and _PUTIMAGE)
  --embed               gwbasic and qbasic: the frames (and a set's .SET) go into the
                        program as DATA lines, so it needs no file beside it and runs
                        in any BASIC of the family, PC-BASIC too
  --image NAME.png      the PNG a qb64 program loads, written beside it (default: the
                        name of FILE up to its first dot, with .png)
  --grid WxH            import: cut the picture into frames of W x H, row by row
  --count N             import: take only the first N frames of the grid
  --set                 import: write a set (frames file and .SET) even of one frame
  --save-palette FILE   import of a frame file: also write the palette found as a .PAL
  --force               replace outputs that exist (an input is never replaced)
  --version             show the program's version
  --help                show this help

Every refusal is one line on stderr naming the file and what is wrong. Exit status: 0
when all was done, 1 when a file was refused (nothing is written then), 2 for bad usage.
)";
}

}  // namespace sw
