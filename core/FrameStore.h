#pragma once

#include <optional>

#include "core/Editor.h"
#include "core/ScreenRegions.h"
#include "toolkit/InputLoop.h"

namespace sw {

void FillSlotTable(Editor& editor);
void PreviousPage(Editor& editor);
void NextPage(Editor& editor);
// Lets the user choose a slot of any page (of the page in view when lockPage is 1): 1-48, or 0.
int PickFrame(Editor& editor, int lockPage);

// The frame pick while the user moves its box: the slot's column and row, from the first slot.
struct PickFrameState {
  GridSelection selection;
  int lockPage;
};
PickFrameState StartPickFrame(int lockPage);
int SelectedSlot(const PickFrameState& pick);
// One input: the arrows move the box without wrapping, PgUp and PgDn and the page buttons turn the
// page unless it is locked, Enter chooses the slot in the box and Esc gives up; a press in the
// storage area chooses the slot under it, one above the area and off the button bar gives up.
std::optional<int> StepPickFrame(Editor& editor, PickFrameState& pick, const ModalInput& input);
void GetFrame(Editor& editor);
void PutFrame(Editor& editor);

}  // namespace sw
