#pragma once

#include "core/CommandMenu.h"
#include "core/Editor.h"

namespace sw {

// The pattern edit mode's own menus: the Shape, Erase and Frame menus without the commands that
// would change the frame size, the storage pages or a file.
const CommandMenu& PatternEditShapeMenuCommands();
const CommandMenu& PatternEditEraseMenuCommands();
const CommandMenu& PatternEditFramesMenuCommands();
void PatternEditShapeMenu(Editor& editor);
void PatternEditEraseMenu(Editor& editor);
void PatternEditFramesMenu(Editor& editor);

// The five lines the prompt area shows while the mode lasts, again after every command that
// printed its own prompt there.
void ShowPatternEditBanner(Editor& editor);

}  // namespace sw
