#pragma once

#include <array>
#include <string_view>

#include "core/Editor.h"
#include "formats/IntArray.h"
#include "screen/ScreenRects.h"

namespace sw {

// What one key or press did while a block is placed. PlaceBlock returns the last three: Place
// (stamp at the cursor), End (the user is done) or Again (a frame was got or put, so the caller
// prints its prompt afresh); Continue means placing goes on.
enum class PlacementStep { Continue, Place, End, Again };

// The markers on the cells of the other three corners of where a block would land, each drawn as
// the cursor block over the content it saved. A marker whose cell is the cursor's own or another
// marker's is not drawn a second time, and one whose cell does not lie wholly on the screen is not
// drawn at all, so putting the saved contents back always leaves the screen as it was.
struct CornerMarkers {
  struct Marker {
    bool shown = false;
    ScreenBox cell;
    IntArray under{ImageArraySize(6, 6)};
  };
  std::array<Marker, 3> markers;
};

// A block of (w + 1) x (h + 1) pixels on its way to a place in the frame; its upper-left corner
// goes to the cursor.
struct BlockPlacement {
  int w = 0;
  int h = 0;
  CornerMarkers corners;
};

// One input to a placement: a ReadKey result, or a press of button 0 (left) or 1 (right) at a
// screen pixel.
struct PlacementInput {
  std::string_view key;
  int button = -1;
  int x = 0;
  int y = 0;
  static PlacementInput Key(std::string_view key) { return {key}; }
  static PlacementInput Press(int button, int x, int y) { return {{}, button, x, y}; }
};

// Applies one input: the cursor keys and edit-grid presses move the cursor, the page keys and
// buttons turn pages, Get and Put run from their keys, buttons and regions, Enter and a press on
// a cell of the frame place the block, Esc and a press anywhere else end.
PlacementStep StepPlacement(Editor& editor, const PlacementInput& input);

// Saves the marker cells for the cursor's present place and draws the markers.
void ShowCornerMarkers(Editor& editor, BlockPlacement& placement);
// Draws the cursor block with XOR on the markers shown: the brief flash before they go.
void FlashCornerMarkers(Editor& editor, const BlockPlacement& placement);
// Puts back what the markers shown covered.
void RemoveCornerMarkers(Editor& editor, BlockPlacement& placement);

// Lets the user choose where a block of (w + 1) x (h + 1) pixels goes: the cursor, with the
// corner markers, blinks in the edit grid until an input ends the placement. Never Continue.
PlacementStep PlaceBlock(Editor& editor, int w, int h);

// Copies the (w + 1) x (h + 1) screen rectangle from (sx, sy) into the view with its upper-left
// pixel on the cursor's pixel. Colour 0 is transparent, and what falls beyond the frame's right or
// bottom edge is left out.
void StampBlock(Editor& editor, int w, int h, int sx, int sy);

}  // namespace sw
