/*
 * Plays captured frames in a loop and lets the user change the pace. PlayFrames hands the input
 * loop a routine that shows a frame and waits, and a handler that turns a key or press into a
 * PlaybackInput for StepPlayback. The AnimationPlayback carries the position and the delay from
 * one turn to the next, so a changed delay is printed and takes effect with the next frame.
 */
#include "operations/AnimationPlayback.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/MainScreen.h"
#include "core/ScreenRegions.h"
#include "screen/ScreenText.h"
#include "toolkit/InputLoop.h"
#include "toolkit/Prompts.h"

namespace sw {
namespace {

constexpr std::string_view kEsc = "\x1b";

// The delay's figure stands right after "Frame delay =" on the prompt's fourth line.
constexpr int kDelayLine = 6;
constexpr int kDelayColumn = 13;

}  // namespace

PlaybackStep StepPlayback(AnimationPlayback& playback, const PlaybackInput& input) {
  int change = 0;
  if (input.press) {
    if (kAbortCorner.Contains(input.x, input.y)) return PlaybackStep::Stop;
    if (kColorDownClick.Contains(input.x, input.y)) change = -1;
    if (kColorUpClick.Contains(input.x, input.y)) change = 1;
  } else {
    if (input.key == kEsc) return PlaybackStep::Stop;
    if (input.key == ">" || input.key == ".") change = 1;
    if (input.key == "<" || input.key == ",") change = -1;
  }
  // Clamping after the change makes the ends hold: at 99 a lengthening leaves 99, at 1 a
  // shortening leaves 1.
  playback.FrameDelay =
      std::clamp(playback.FrameDelay + change, kShortestFrameDelay, kLongestFrameDelay);
  return PlaybackStep::Continue;
}

void ShowNextFrame(Editor& editor, AnimationPlayback& playback, const IntArray& frames) {
  HidePointer(editor);
  PrintPromptLine(editor, kDelayLine, kDelayColumn, FormatNumber(playback.FrameDelay));
  editor.screen.PutImage(kActualSizeView.x1, kActualSizeView.y1, frames,
                         (playback.next - 1) * playback.arraySize, PutAction::Pset);
  ShowPointer(editor);
  // Wraps within 1 to count: with 3 frames, 2 gives 3 and 3 gives 3 % 3 + 1 = 1. The count must be
  // above 0, or the remainder divides by zero.
  playback.next = playback.next % playback.count + 1;
}

// Esc ends the pass at once: the button is not asked, so a press made with it is left for
// whatever asks next.
void PlayFrames(Editor& editor, AnimationPlayback& playback, const IntArray& frames) {
  const auto show = [&] {
    ShowNextFrame(editor, playback, frames);
    // Hundredths to seconds, so 10 waits 0.1; an integer 100 would turn every delay from 1 to 99
    // into 0.
    Delay(editor, playback.FrameDelay / 100.0);
  };
  RunInputLoop(
      editor, LoopButtons::Left, show, [&](const ModalInput& input) -> std::optional<Ended> {
        const PlaybackInput given = input.source == ModalInput::Source::Key
                                        ? PlaybackInput::Key(input.key)
                                        : PlaybackInput::Press(input.press.x, input.press.y);
        if (StepPlayback(playback, given) == PlaybackStep::Stop) return Ended{};
        return std::nullopt;
      });
}

}  // namespace sw
