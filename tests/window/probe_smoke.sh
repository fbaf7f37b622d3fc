#!/usr/bin/env bash
# The real window under Xvfb, driven by xdotool: keys arrive as DOS keys (F1 and F12 are the
# window's own, so F2 stands for the function keys), clicks at the screen pixels they were made
# on, and the window shows exactly the screen (scaled to 4:3), with the pointer drawn over it but
# not into it. Arguments: the probe, the compare tool, a work folder.
set -uo pipefail
PROBE=$(realpath "$1")
COMPARE=$(realpath "$2")
WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK"
source "$(dirname "$0")/XvfbSession.sh"
start_xvfb

SDL_AUDIODRIVER=dummy "$PROBE" "$WORK" 2>"$WORK/probe.err" &
APP_PID=$!
wait_for 10 grep -q '^ready' "$WORK/probe.log" || fail "the probe did not start"
find_window

all_keys_logged() { [[ $(grep -c '^key' "$WORK/probe.log") -ge 20 ]]; }

xdotool key --delay 30 a less greater space Return Escape BackSpace Tab Up Down Left Right Prior \
  Next ctrl+Prior ctrl+Next ctrl+Left ctrl+Right F2 F10
wait_for 10 all_keys_logged || fail "not every key arrived: $(cat "$WORK/probe.log")"
expected_keys="key 97
key 60
key 62
key 32
key 13
key 27
key 8
key 9
key 0 72
key 0 80
key 0 75
key 0 77
key 0 73
key 0 81
key 0 132
key 0 118
key 0 115
key 0 116
key 0 60
key 0 68"
got_keys=$(grep '^key' "$WORK/probe.log")
[[ "$got_keys" == "$expected_keys" ]] || fail "keys read as:
$got_keys"

# The window is 640 x 480, so window row r shows screen row r * 350 / 480.
xdotool mousemove --window "$WINDOW_ID" 100 240 click 1
xdotool mousemove --window "$WINDOW_ID" 639 479 click 3
wait_for 10 grep -q '^button 1' "$WORK/probe.log" || fail "no right click: $(cat "$WORK/probe.log")"
grep -q '^button 0 presses 1 at 100 175$' "$WORK/probe.log" ||
  fail "left click: $(grep '^button' "$WORK/probe.log")"
grep -q '^button 1 presses 1 at 639 349$' "$WORK/probe.log" ||
  fail "right click: $(grep '^button' "$WORK/probe.log")"

screenshot first
"$COMPARE" "$WORK/first.ppm" "$WORK/expected.ppm" || fail "the first picture differs"

# A changed area and palette entry must both reach the window.
xdotool key z
wait_for 10 grep -q '^changed' "$WORK/probe.log" || fail "no change"
sleep 0.3
screenshot changed
"$COMPARE" "$WORK/changed.ppm" "$WORK/expected.ppm" || fail "the changed picture differs"

# Window pixel (200, 200) stands for screen pixel (200, 145).
xdotool mousemove --window "$WINDOW_ID" 200 200
xdotool key p
wait_for 10 grep -q '^pointer' "$WORK/probe.log" || fail "no pointer"
sleep 0.3
screenshot pointer
"$COMPARE" "$WORK/pointer.ppm" "$WORK/expected.ppm" --pointer 200 145 ||
  fail "the pointer picture differs"

# Resized to 800 x 400 the picture is 533 x 400 between bars 133 pixels wide; window pixel
# (399, 200) stands for screen pixel (319, 175), for the drawing and for a click alike.
xdotool windowsize --sync "$WINDOW_ID" 800 400
xdotool mousemove --window "$WINDOW_ID" 399 200 click 1
wait_for 10 grep -q '^button 0 presses 1 at 319 175$' "$WORK/probe.log" ||
  fail "click on the resized window: $(grep '^button' "$WORK/probe.log")"
sleep 0.3
screenshot resized
"$COMPARE" "$WORK/resized.ppm" "$WORK/expected.ppm" --pointer 319 175 ||
  fail "the resized picture differs"

# A beep plays through an audio device opened for it, whose thread is gone again once the
# tone has played, so an idle editor runs on one thread.
threads() { awk '/^Threads/ { print $2 }' "/proc/$APP_PID/status"; }
one_thread() { [[ $(threads) -eq 1 ]]; }
xdotool key b
wait_for 10 grep -q '^beeped' "$WORK/probe.log" || fail "no beep"
[[ $(threads) -gt 1 ]] || fail "the beep opened no audio device"
wait_for 5 one_thread || fail "the audio device stayed open: $(threads) threads"

xdotool key q
wait "$APP_PID"
status=$?
APP_PID=""
[[ $status -eq 7 ]] || fail "the probe ended with status $status, not the editor's 7"

# A request to quit (closing the window; SDL turns SIGTERM into the same request) ends the
# program at once with status 0, whatever loop the editor is in.
rm -f "$WORK/probe.log"
SDL_AUDIODRIVER=dummy "$PROBE" "$WORK" 2>>"$WORK/probe.err" &
APP_PID=$!
wait_for 10 grep -q '^ready' "$WORK/probe.log" || fail "the probe did not start again"
kill -TERM "$APP_PID"
wait "$APP_PID"
status=$?
APP_PID=""
[[ $status -eq 0 ]] || fail "closing ended the program with status $status, not 0"
echo "window smoke test passed"
