#!/usr/bin/env bash
# Painting by dragging in the real window under Xvfb: the left button pressed on cell (3, 5) of the
# edit grid and moved with the button held to cell (7, 5) paints those five cells, and the window
# then shows exactly the screen the headless driver gives for the same drag (checked with the exit
# question open, when nothing blinks). Arguments: the editor, the compare tool, a work folder.
set -uo pipefail
EDITOR=$(realpath "$1")
COMPARE=$(realpath "$2")
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK/window" "$WORK/headless"
source "$(dirname "$0")/XvfbSession.sh"

printf '%s\n' 'key Space' 'expect-text 3 39 "Dot Mode:"' 'drag 16 36 40 36' \
  'expect-pixel 305 163 8' 'expect-pixel 309 163 8' 'key q' 'snap drag.png' >"$WORK/drag.sws"
headless_screens "$WORK/drag.sws" drag

start_editor --scale 1
sleep 2
xdotool key space
sleep 1.5
# A 640 x 480 window shows screen row y at window rows from y * 480 / 350: screen (16, 36) is
# window (16, 50), the middle of cell (3, 5); window x 40 is cell 7.
xdotool mousemove --window "$WINDOW_ID" 16 50 mousedown 1
for x in $(seq 18 2 40); do
  xdotool mousemove --window "$WINDOW_ID" "$x" 50
  sleep 0.02
done
xdotool mouseup 1
sleep 0.5
xdotool key q
sleep 1
expect_running
# Window (40, 50) is screen (40, 36).
shows window drag --pointer 40 36 || fail "the window differs from the headless drag: $(cat "$WORK/compare.err")"
end_with_yes
echo "drag smoke test passed"
