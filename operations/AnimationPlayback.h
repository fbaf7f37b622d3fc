#pragma once

#include <string_view>

#include "core/Editor.h"
#include "formats/IntArray.h"

namespace sw {

// The shortest and longest pause after an animation frame, and the pause a playback starts with,
// in hundredths of a second.
inline constexpr int kShortestFrameDelay = 1;
inline constexpr int kLongestFrameDelay = 99;
inline constexpr int kFirstFrameDelay = 10;

// A playback of `count` frames held back to back in one array, frame n (from 1) as a FrameImage
// from element (n - 1) x arraySize, shown in order again and again.
struct AnimationPlayback {
  int count = 0;
  int arraySize = 0;
  int next = 1;  // the frame shown next
  int FrameDelay = kFirstFrameDelay;
};

// One input read after a frame was shown: a ReadKey result or a left-button press at a screen
// pixel.
struct PlaybackInput {
  std::string_view key;
  bool press = false;
  int x = 0;
  int y = 0;
  static PlaybackInput Key(std::string_view key) { return {key}; }
  static PlaybackInput Press(int x, int y) { return {{}, true, x, y}; }
};

enum class PlaybackStep { Continue, Stop };

// Applies one input: ">" or "." and a press on "[>]" lengthen the pause by one hundredth, "<" or
// "," and a press on "[<]" shorten it, always within 1 to 99; Esc and a press on the command bar's
// "[Esc] Abort" stop the playback. Anything else changes nothing.
PlaybackStep StepPlayback(AnimationPlayback& playback, const PlaybackInput& input);

// Shows the next frame in the actual-size view, with the pause after "Frame delay =" in the
// prompt area, and moves on to the frame after it (the first after the last).
void ShowNextFrame(Editor& editor, AnimationPlayback& playback, const IntArray& frames);

// Plays the frames until the user stops it. After each frame it pauses for FrameDelay hundredths
// of a second on the editor's clock and then takes at most one key and one press, so however fast
// the user presses, the pause changes by at most one hundredth per frame shown each way.
void PlayFrames(Editor& editor, AnimationPlayback& playback, const IntArray& frames);

}  // namespace sw
