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
(cd "$WORK/headless" && "$EDITOR" --headless --script "$WORK/drag.sws") ||
  fail "the headless run failed"
convert "$WORK/headless/drag.png" "$WORK/headless.ppm" || fail "convert could not read the snap"

start_xvfb
(cd "$WORK/window" && SDL_AUDIODRIVER=dummy exec "$EDITOR" --scale 1) 2>"$WORK/editor.err" &
APP_PID=$!
find_window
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
kill -0 "$APP_PID" 2>/dev/null || fail "the editor ended: $(cat "$WORK/editor.err")"
# Window (40, 50) is screen (40, 36).
matched=""
for attempt in $(seq 5); do
  screenshot window
  if "$COMPARE" "$WORK/window.ppm" "$WORK/headless.ppm" --pointer 40 36 2>"$WORK/compare.err"; then
    matched=yes
    break
  fi
  sleep 0.5
done
[[ -n "$matched" ]] || fail "the window differs from the headless drag: $(cat "$WORK/compare.err")"
xdotool key y
wait_for 5 bash -c "! kill -0 $APP_PID" || fail "Yes did not end the editor"
wait "$APP_PID"
status=$?
APP_PID=""
[[ $status -eq 0 ]] || fail "the editor ended with status $status: $(cat "$WORK/editor.err")"
echo "drag smoke test passed"
