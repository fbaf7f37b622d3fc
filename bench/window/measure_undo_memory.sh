#!/usr/bin/env bash
# The undo history's memory in the real window under a private Xvfb: the editor's resident set on
# the main screen, and again after CYCLES (default 128) rounds of two whole-page steps typed as a
# user types them: a set of 84 sprites loaded from slot 1 over the first page and a half (Disk 6),
# then Clear All Pages (Erase 3). The sprites are the 15 drawn ones of SWTITLE1.SW in turn, as in
# bench/undo_memory_bench.cpp. With OTHER_BUILD (say, a build of an earlier commit) both editors
# are measured, one after the other, on the same display.
#
#   bench/window/measure_undo_memory.sh BUILD [OTHER_BUILD] [CYCLES]
#
# Keys are typed with pauses longer than a pass of the main loop, so none meets a full keyboard
# buffer. Each run ends with a picture of the window compared with the one after its first round,
# so a run whose keys went astray says so instead of giving a figure.
set -uo pipefail
BUILD=$(cd "${1:?usage: measure_undo_memory.sh BUILD [OTHER_BUILD] [CYCLES]}" && pwd)
OTHER=""
if [[ -n "${2:-}" ]]; then OTHER=$(cd "$2" && pwd); fi
CYCLES=${3:-128}
WORK=$(mktemp -d)
source "$(cd "$(dirname "$0")" && pwd)/../../tests/window/XvfbSession.sh"
trap 'stop_all; rm -rf "$WORK"' EXIT
export HOME="$WORK/home"
mkdir -p "$HOME"
start_xvfb

# make_set FOLDER DATA: SPRITES.FRM (84 frames of 386 elements, 64848 bytes after the 7-byte
# header) and its SPRITES.SET (84 frames of 48 x 32, 386 elements apart, the default palette).
make_set() {
  local folder=$1 data=$2 k
  {
    printf '\xfd\x00\x00\x00\x00\x50\xfd'
    for ((k = 0; k < 84; ++k)); do
      tail -c +$((8 + (2 + k % 15) * 772)) "$data/SWTITLE1.SW" | head -c 772
    done
  } >"$folder/SPRITES.FRM"
  local word words=(84 48 32 386 0 1 2 3 4 5 20 7 56 57 58 59 60 61 62 63)
  {
    printf '\xfd\x00\x00\x00\x00\x28\x00'
    for word in "${words[@]}"; do printf "\\x$(printf %02x $((word & 255)))\\x$(printf %02x $((word >> 8)))"; done
  } >"$folder/SPRITES.SET"
}

resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$APP_PID/status"; }

# keys DELAY KEY...: typed one by one, DELAY milliseconds apart, then a pass's rest.
keys() {
  local delay=$1
  shift
  xdotool key --delay "$delay" "$@"
  sleep 0.3
}

cycle() {
  keys 250 d 6
  keys 120 y n s p r i t e s period f r m Return y Return y Return
  sleep 0.5
  keys 250 e 3 y
  sleep 0.3
}

# measure NAME BUILD: one editor's figures, on stdout.
measure() {
  local name=$1 build=$2 run="$WORK/$1"
  mkdir -p "$run"
  make_set "$run" "$build"
  (cd "$run" && SDL_AUDIODRIVER=dummy exec "$build/spritewerk" --scale 1 --data-dir "$build") \
    2>"$run.err" &
  APP_PID=$!
  find_window
  # The pointer waits outside the window, so no picture shows it.
  xdotool mousemove 1020 760
  sleep 2
  keys 250 space
  sleep 1
  local rest
  rest=$(resident)
  cycle
  screenshot "$name-first"
  for ((n = 2; n <= CYCLES; ++n)); do cycle; done
  sleep 1
  screenshot "$name-last"
  local after
  after=$(resident)
  kill -0 "$APP_PID" 2>/dev/null || fail "$name ended: $(cat "$run.err")"
  # The storage area and the status box (window rows 180-480 of 640 x 480), away from the
  # blinking cursor.
  local shot
  for shot in first last; do
    convert "$WORK/$name-$shot.ppm" -crop 640x300+0+180 +repage "$WORK/$name-$shot-area.ppm" ||
      fail "convert could not crop $name-$shot"
  done
  cmp -s "$WORK/$name-first-area.ppm" "$WORK/$name-last-area.ppm" ||
    fail "$name: the window after the last round differs from the one after the first"
  awk -v n="$name" -v r="$rest" -v a="$after" -v s=$((2 * CYCLES)) 'BEGIN {
    printf "%s: resident %.1f MB on the main screen, %.1f MB after %d whole-page steps, %.1f MB added\n",
      n, r / 1024, a / 1024, s, (a - r) / 1024 }'
  kill "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
measure this "$BUILD"
[[ -n "$OTHER" ]] && measure other "$OTHER"
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
