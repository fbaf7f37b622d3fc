#!/usr/bin/env bash
# The mouse wheel in the real window under Xvfb: one notch toward the user steps the current
# colour as ">" does, two notches away step it back twice as "<" does, and the window then shows
# exactly the screen the headless driver gives for those keys (checked with the exit question
# open, when nothing blinks). Arguments: the editor, the compare tool, a work folder.
set -uo pipefail
EDITOR=$(realpath "$1")
COMPARE=$(realpath "$2")
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK/window" "$WORK/headless"
source "$(dirname "$0")/XvfbSession.sh"

# The colour starts at 8: one step up is 9, two down from there 7; the marker above the palette
# moves with it.
printf '%s\n' 'key Space' 'expect-text 3 39 "Dot Mode:"' 'key >' 'expect-pixel 525 150 15' 'expect-pixel 508 150 0' \
  'key q' 'snap next.png' 'key n' 'key <' 'key <' 'expect-pixel 491 150 15' 'key q' \
  'snap back.png' >"$WORK/wheel.sws"
headless_screens "$WORK/wheel.sws" next back

start_editor --scale 1
# Window pixel (400, 400) stands for screen pixel (400, 291), in the storage area.
xdotool mousemove --window "$WINDOW_ID" 400 400
sleep 3
xdotool key space
sleep 1.5

# X reports the wheel as buttons 4 (away from the user) and 5 (toward).
xdotool click 5
sleep 0.5
xdotool key q
sleep 1
shows window-next next --pointer 400 291 || fail "a notch toward did not step to colour 9: $(cat "$WORK/compare.err")"
xdotool key n
sleep 0.5
xdotool click 4
sleep 0.3
xdotool click 4
sleep 0.5
xdotool key q
sleep 1
shows window-back back --pointer 400 291 || fail "two notches away did not step to colour 7: $(cat "$WORK/compare.err")"

end_with_yes
echo "wheel smoke test passed"
