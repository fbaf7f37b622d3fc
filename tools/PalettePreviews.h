#pragma once

#include <string_view>

#include "platform/Input.h"

namespace sw {

// What one key or one look at the left button did to a colour preview.
enum class PreviewStep {
  Continue,  // nothing to show
  Stepped,   // the candidate colour changed
  Keep,      // take the candidate
  Cancel,    // give the colour back
};

// The colour of one attribute while it is changed in place: `value` is the candidate the screen
// shows through `attribute` itself.
struct PaletteColorPreview {
  int attribute = 0;
  int value = 0;
};

// One ReadKey answer (possibly empty): ">" or "." steps up and "<" or "," down, never past 63 or
// 0; Enter keeps the colour and Esc cancels. Other keys change nothing.
PreviewStep StepPaletteColor(PaletteColorPreview& preview, std::string_view key);
// The left button's presses since the last look: "[<]" and "[>]" beside the palette step as the
// keys do, the swatch being changed keeps the colour and the "[Esc] Abort" field cancels. No
// press, or one anywhere else, changes nothing.
PreviewStep StepPaletteColor(PaletteColorPreview& preview, const ButtonPress& left);

// The candidate for colour 15, shown through attribute 1 in the colour 15 window's preview box.
struct Color15Preview {
  int value = 0;
};

// The keys as for a palette colour: Enter takes the candidate, Esc cancels.
PreviewStep StepColor15(Color15Preview& preview, std::string_view key);
// A press beyond the window's inside cancels; within it the window's "[<]" and "[>]" step and a
// press inside the preview box takes the candidate. Anywhere else, or no press, changes nothing.
PreviewStep StepColor15(Color15Preview& preview, const ButtonPress& left);

}  // namespace sw
