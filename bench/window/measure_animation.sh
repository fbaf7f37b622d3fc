#!/usr/bin/env bash
# Measures the animation playback in the real window under a private Xvfb: for frame delays 5, 10
# and 50, the interval between successive frames of a run of 20 as the window shows them (median
# and worst, against the asked pause and against the pause the editor's 18.2 Hz clock gives), the
# frames dropped, and the processor share of the editor while it plays.
#
#   bench/window/measure_animation.sh BUILD [ROUNDS]
#
# Each round (default 3) starts the editor afresh. Everything the editor and the watch write stays
# in a temporary folder, removed at the end.
set -uo pipefail
BUILD=$(cd "${1:?usage: measure_animation.sh BUILD [ROUNDS]}" && pwd)
ROUNDS=${2:-3}
WORK=$(mktemp -d)
source "$(cd "$(dirname "$0")" && pwd)/../../tests/window/XvfbSession.sh"
trap 'stop_all; rm -rf "$WORK"' EXIT
start_xvfb
WATCH="$BUILD/animation_watch"
[[ -x "$WATCH" ]] || fail "$WATCH is missing: build the animation_watch target"

for round in $(seq "$ROUNDS"); do
  run="$WORK/run-$round"
  mkdir -p "$run"
  if ! "$WATCH" "$run" "$BUILD/spritewerk" --scale 1 >"$run.out" 2>"$run.err"; then
    echo "round $round failed: $(tail -n 2 "$run.err")"
    continue
  fi
  sed "s/^/round $round: /" "$run.out"
  cat "$run.out" >>"$WORK/all.lines"
done

[[ -s "$WORK/all.lines" ]] || exit 1
echo
echo "over all rounds (median of the medians; the worst interval of all, farthest from the clock):"
# field NAME LINE...: the value after NAME on each line.
field() { awk -v name="$1" '{ for (f = 1; f < NF; ++f) if ($f == name) print $(f + 1) }'; }
for delay in 5 10 50; do
  lines=$(grep "^delay $delay " "$WORK/all.lines")
  [[ -n "$lines" ]] || continue
  medians=$(field median_ms <<<"$lines" | sort -g)
  count=$(wc -l <<<"$medians")
  worst=$(awk '{ for (f = 1; f < NF; ++f) if ($f == "worst_off_clock_ms") d = $(f + 1);
                 a = d < 0 ? -d : d; if (NR == 1 || a > best) { best = a; line = $0 } }
               END { print line }' <<<"$lines")
  printf '  delay %2d: asked %s ms, clock %s ms; median %s ms; worst %s ms (%s ms from the clock, %s ms from the asked); dropped %s; cpu at most %s%%\n' \
    "$delay" "$(field asked_ms <<<"$worst")" "$(field clock_ms <<<"$worst")" \
    "$(sed -n "$(((count + 1) / 2))p" <<<"$medians")" "$(field worst_ms <<<"$worst")" \
    "$(field worst_off_clock_ms <<<"$worst")" "$(field worst_off_asked_ms <<<"$worst")" \
    "$(field dropped <<<"$lines" | awk '{ s += $1 } END { print s }')" \
    "$(field cpu_pct <<<"$lines" | sort -g | tail -n 1)"
done
