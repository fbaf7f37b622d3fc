// One pass of the main loop with a command's keys queued, the gcov counters reset just before it
// and written just after, so that they hold only what the command ran from its key to the pixels.
// Built in a build with -DSPRITEWERK_PATH_FILES=ON; bench/path_files.sh reads the counters back.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/Dispatch.h"
#include "tests/shell/EditingRig.h"

extern "C" void __gcov_reset(void);
extern "C" void __gcov_dump(void);

namespace {

using sw::test::EditingRig;

void QueueGet(EditingRig& rig) {
  rig.Key("g");
  rig.Key("\r");
}

// A slot that holds a frame, so that the Get changes the work and the undo history keeps a step.
void QueueGetDrawnFrame(EditingRig& rig) {
  rig.DrawSlot(1, "12\n34");
  QueueGet(rig);
}

// Shape > User Pattern Fill with the first pattern, at the cursor, stopping at colour 0.
void QueueUserPatternFill(EditingRig& rig) {
  for (int n = 1; n <= 48; ++n)
    rig.Ed().UserPatterns[static_cast<std::size_t>(n)] = std::string(32, '\x55');
  rig.Key("s");
  rig.Key("5");
  rig.Key("\r");
  rig.Key("\r");
  rig.Key("\r");
}

struct Command {
  std::string_view name;
  void (*queue)(EditingRig& rig);
};

constexpr Command kCommands[] = {{"Get", QueueGet},
                                 {"GetDrawnFrame", QueueGetDrawnFrame},
                                 {"UserPatternFill", QueueUserPatternFill}};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view wanted = argc == 2 ? argv[1] : "";
  for (const Command& command : kCommands) {
    if (command.name != wanted) continue;
    EditingRig rig;
    command.queue(rig);
    __gcov_reset();
    const bool returned = rig.Run([&] { sw::MainLoopPass(rig.Ed()); });
    __gcov_dump();
    // Leaving without the destructors keeps their lines out of the counters, which the exit would
    // write again.
    std::_Exit(returned ? 0 : 1);
  }
  std::fprintf(stderr, "usage: path_files COMMAND, one of:");
  for (const Command& command : kCommands)
    std::fprintf(stderr, " %.*s", static_cast<int>(command.name.size()), command.name.data());
  std::fprintf(stderr, "\n");
  return 2;
}
