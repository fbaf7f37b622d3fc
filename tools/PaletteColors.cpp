/*
 * Carries out the commands that change the sixteen-colour palette. Candidates are tried on the
 * screen's palette alone, while editor.PaletteArray keeps the accepted colours; a kept choice is
 * written to the array, and ApplyPaletteArray brings the screen back in line with it after a
 * cancel. Colour 15 takes a separate path, because menus and frames are drawn in it: its candidate
 * is previewed through attribute 1 inside a window of its own. The preview loops share one
 * pattern, in which a step function updates the preview and the loop ends on Keep or Cancel.
 */
#include "tools/PaletteColors.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/Cursor.h"
#include "core/MainScreen.h"
#include "core/Palette.h"
#include "core/ScreenRegions.h"
#include "screen/ScreenText.h"
#include "toolkit/InputLoop.h"
#include "toolkit/Prompts.h"
#include "toolkit/Windows.h"
#include "tools/PalettePreviews.h"

namespace sw {

namespace {

// Attribute 15 draws every menu, text and frame border; attribute 1 stands in for it while
// colour 15 is chosen.
constexpr int kTextAttribute = 15;
constexpr int kStandInAttribute = 1;
constexpr int kBackgroundAttribute = 0;
// These two are colour values stored in palette entries, whereas the three constants above are
// attributes, that is, indexes of entries.
constexpr int kBlack = 0;
constexpr int kWhiteColor = 63;

// The attribute must not be negative: -1 would turn into a huge index, which is why
// ChangePaletteColor returns on a negative pick before it gets here.
std::size_t Entry(int attribute) {
  return static_cast<std::size_t>(attribute);
}

// Any other step leaves the preview loop running.
bool Ends(PreviewStep step) {
  return step == PreviewStep::Keep || step == PreviewStep::Cancel;
}

// Window lines from row `rowOffset` of the open window on, `rowStep` rows apart.
void PrintLines(Editor& editor, int rowOffset, int colOffset,
                std::initializer_list<const char*> lines, int rowStep = 1) {
  Screen& screen = editor.screen;
  int row = editor.WindowRow + rowOffset;
  for (const char* line : lines) {
    screen.PrintAt(row, editor.WindowCol + colOffset, line);
    row += rowStep;
  }
}

// The candidate shows through the attribute being changed; the number is printed again only when
// it changed, so the line does not flicker while the user waits.
PreviewStep RunPaletteColorPreview(Editor& editor, PaletteColorPreview& preview) {
  Screen& screen = editor.screen;
  screen.SetPaletteEntry(preview.attribute, preview.value);
  // No palette value is -1, so the number is printed on the first pass.
  int shown = -1;
  const auto show = [&] {
    if (preview.value != shown) {
      PrintPromptLine(editor, 8, 0, "CURRENT COLOR =" + FormatNumber(preview.value));
      shown = preview.value;
    }
    PauseWithPointer(editor, 0.2);
  };
  // The step functions change preview.value in place and report Stepped when the screen has to
  // follow. Only the screen's entry is set here; PaletteArray is left to the caller, which still
  // has the old colour there if the user cancels.
  return RunInputLoop(editor, LoopButtons::Left, show, [&](const ModalInput& input) {
    const PreviewStep step = input.source == ModalInput::Source::Key
                                 ? StepPaletteColor(preview, input.key)
                                 : StepPaletteColor(preview, input.press);
    if (step == PreviewStep::Stepped) screen.SetPaletteEntry(preview.attribute, preview.value);
    return Ends(step) ? std::optional(step) : std::nullopt;
  });
}

// The fill starts at the seed point and is bounded by the attribute 15 box that OpenColor15Window
// draws, so that window must be open first. The candidate shows in attribute 1, and the text
// around it keeps its present colour.
void ShowColor15Candidate(Editor& editor, int value) {
  Screen& screen = editor.screen;
  screen.SetPaletteEntry(kStandInAttribute, value);
  screen.FloodFill(kColor15PreviewSeedX, kColor15PreviewSeedY, kStandInAttribute, kTextAttribute);
}

// The first candidate is shown before the loop starts, so the box is already filled while the
// first input is awaited.
PreviewStep RunColor15Preview(Editor& editor, Color15Preview& preview) {
  ShowColor15Candidate(editor, preview.value);
  return RunInputLoop(
      editor, LoopButtons::Left, [&] { PauseWithPointer(editor, 0.1); },
      [&](const ModalInput& input) {
        const PreviewStep step = input.source == ModalInput::Source::Key
                                     ? StepColor15(preview, input.key)
                                     : StepColor15(preview, input.press);
        if (step == PreviewStep::Stepped) ShowColor15Candidate(editor, preview.value);
        return Ends(step) ? std::optional(step) : std::nullopt;
      });
}

// The first window of ChangeColor15: why colour 15 has a command of its own, and the question.
bool ConfirmChangeColor15(Editor& editor) {
  OpenWindow(editor, 25, 15, 30, 24);
  editor.screen.SetTextColor(kTextAttribute);
  PrintLines(editor, 0, 0,
             {"----------------------------", "      Change Color  15      ",
              "----------------------------"});
  PrintLines(editor, 4, 0,
             {" Color 15 is the color of   ", " all of the menus and frame ",
              " boundaries. Changing this  ", " color with the New Palette ",
              " function proved difficult  ", " and confusing, especially  ",
              " to new users. This option  ", " allows you to change color ",
              " 15 without affecting the   ", " readability of menus until ",
              " AFTER you have finalized   ", " your selection.            "});
  PrintLines(editor, 18, 4, {" Change color 15?"});
  // The bar is 20 cells wide, so from offset 4 it ends within the 28 inside columns.
  const int answer = AskYesNoAbort(editor, editor.WindowCol + 4, editor.WindowRow + 20);
  CloseWindow(editor);
  // No and Abort are treated alike: both give up the command.
  return answer == kYes;
}

void OpenColor15Window(Editor& editor) {
  Screen& screen = editor.screen;
  OpenWindow(editor, kColor15WindowCol, kColor15WindowRow, kColor15WindowWidth,
             kColor15WindowHeight);
  screen.SetTextColor(kTextAttribute);
  PrintLines(editor, 1, 0, {"     [<]              [>]  "});
  // The button pictures sit at the same rectangles that name their click areas. These come from
  // constants rather than from WindowCol and WindowRow, so they have to agree with the window's
  // place if it is moved.
  screen.PutImage(kColor15DownClick.x1, kColor15DownClick.y1, editor.ColorDownButton, 0,
                  PutAction::Pset);
  screen.PutImage(kColor15UpClick.x1, kColor15UpClick.y1, editor.ColorUpButton, 0, PutAction::Pset);
  // With a row step of 2 these lines fall on offsets 5, 7, 9 and 11, and the mouse lines below on
  // 14, 16, 18 and 20.
  PrintLines(editor, 5, 0,
             {" Keyboard: Press the [<] or", " [>] keys to select the new",
              " color. Press [Enter] when", " done."},
             2);
  PrintLines(editor, 14, 0,
             {" Mouse: Click on the [<] and", " [>] buttons above to select",
              " the new color. Click on the", " color itself when done."},
             2);
  PrintLines(editor, 23, 0, {"    Press [Esc] to abort.  "});
  // Drawn last, this outline is the border that stops the flood fill of the preview.
  screen.DrawBox(kColor15PreviewLines, kTextAttribute);
}

}  // namespace

void ChangePaletteColor(Editor& editor) {
  ShowPrompt(editor, {"New Palette: Select color to change."});
  // Colour 15 is changed only by ChangeColor15, so picking it simply asks again.
  int attribute = PickColor(editor);
  while (attribute == kTextAttribute)
    attribute = PickColor(editor);
  // A negative pick means no colour was chosen. Nothing has been changed yet, so only the prompt
  // area needs to go back to the draw mode.
  if (attribute < 0) {
    ShowDrawMode(editor);
    return;
  }
  ShowPrompt(editor,
             {"New Palette: Use [<] and [>] to change", "the color. Press [Enter] to end. Mouse",
              "users may use the palette buttons below,", "clicking on the color to end."});
  PaletteColorPreview preview{attribute, editor.PaletteArray[Entry(attribute)]};
  // On Keep the screen already shows the chosen value and only the array has to catch up. On
  // Cancel it is the other way round: the array still holds the old colour and is applied to the
  // screen.
  if (RunPaletteColorPreview(editor, preview) == PreviewStep::Keep) {
    editor.PaletteArray[Entry(attribute)] = preview.value;
  } else {
    ApplyPaletteArray(editor);
  }
  ShowDrawMode(editor);
}

void RestoreDefaultPalette(Editor& editor) {
  TakeOverPalette(editor, editor.DefaultPalette);
}

void UseProgramPalette(Editor& editor) {
  TakeOverPalette(editor, editor.ProgramPalette);
}

void InverseProgramColors(Editor& editor) {
  OpenWindow(editor, 25, 15, 31, 16);
  editor.screen.SetTextColor(kTextAttribute);
  PrintLines(editor, 0, 0,
             {"-----------------------------", "       INVERSE PROGRAM       ",
              "-----------------------------"});
  PrintLines(editor, 4, 0,
             {" This routine changes the    ", " background color to white   ",
              " and color 15 (menu text and ", " frame borders) to black. It ",
              " will also change the colors ", " back again.                 "});
  PrintLines(editor, 11, 0, {"  Inverse program colors?"});
  const int answer = AskYesNoAbort(editor, editor.WindowCol + 1, editor.WindowRow + 13);
  // The window is closed before the answer is looked at, so every answer gets the screen back.
  CloseWindow(editor);
  if (answer != kYes) return;
  // The two entries get fixed colours, whatever they held, so two inversions always end in the
  // usual black background and white text.
  const bool inverting = editor.ProgramColorsInverted == 0;
  // From flag 0, entry 15 becomes 0 and entry 0 becomes 63; the next run swaps them and clears the
  // flag. A colour 15 of 14 set beforehand is therefore 63 after two runs, not 14.
  editor.ProgramColorsInverted = inverting ? 1 : 0;
  editor.PaletteArray[Entry(kTextAttribute)] = inverting ? kBlack : kWhiteColor;
  editor.PaletteArray[Entry(kBackgroundAttribute)] = inverting ? kWhiteColor : kBlack;
  ApplyPaletteArray(editor);
}

void ChangeColor15(Editor& editor) {
  if (!ConfirmChangeColor15(editor)) return;
  OpenColor15Window(editor);
  // The preview starts from the stored colour 15, so pressing Enter at once keeps it unchanged.
  Color15Preview preview{editor.PaletteArray[Entry(kTextAttribute)]};
  // Attribute 1 keeps its entry in PaletteArray throughout: applying PaletteArray gives it back
  // its own colour whether the choice was taken or not.
  if (RunColor15Preview(editor, preview) == PreviewStep::Keep) {
    editor.PaletteArray[Entry(kTextAttribute)] = preview.value;
  }
  // Applying the array comes before closing, so pixels of attribute 1 in the restored background
  // reappear in their own colour and not in the last candidate.
  ApplyPaletteArray(editor);
  CloseWindow(editor);
}

}  // namespace sw
