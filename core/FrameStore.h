#pragma once

#include "core/Editor.h"
#include "core/ScreenRegions.h"

namespace sw {

void FillSlotTable(Editor& editor);
void PreviousPage(Editor& editor);
void NextPage(Editor& editor);
// Lets the user choose a slot of any page (of the page in view when lockPage is 1): 1-48, or 0.
int PickFrame(Editor& editor, int lockPage);
void GetFrame(Editor& editor);
void PutFrame(Editor& editor);
// Repaints every edit-grid cell whose colour differs from its actual-size view pixel.
void RefreshEditGrid(Editor& editor);

}  // namespace sw
