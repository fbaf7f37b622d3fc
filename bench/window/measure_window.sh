#!/usr/bin/env bash
# Measures the editor in the real window under a private Xvfb, as a user sees it: start-up (window
# mapped, first title frame), then on the main screen the pass time, the key-to-screen latency and
# the idle cost (processor share, and instructions per second where the kernel allows counting).
#
#   bench/window/measure_window.sh BUILD [OTHER_BUILD] [ROUNDS] [SECONDS]
#
# With OTHER_BUILD (say, a build of an earlier commit) the two editors take turns, round by round,
# in one run on the same display, so both see the same machine; each round lasts SECONDS
# (default 20) and ROUNDS (default 5) rounds are run for each. Prints every round and then the
# medians. Everything the editors and the tools write stays in a temporary folder, removed at the
# end.
set -uo pipefail
BUILD=$(cd "${1:?usage: measure_window.sh BUILD [OTHER_BUILD] [ROUNDS] [SECONDS]}" && pwd)
OTHER=""
if [[ -n "${2:-}" ]]; then OTHER=$(cd "$2" && pwd); fi
ROUNDS=${3:-5}
SECONDS_A_ROUND=${4:-20}
WORK=$(mktemp -d)
trap 'stop_all; rm -rf "$WORK"' EXIT
source "$(cd "$(dirname "$0")" && pwd)/../../tests/window/XvfbSession.sh"
trap 'stop_all; rm -rf "$WORK"' EXIT
start_xvfb
WATCH="$BUILD/window_watch"
[[ -x "$WATCH" ]] || fail "$WATCH is missing: build the window_watch target"

names=(this)
builds=("$BUILD")
if [[ -n "$OTHER" ]]; then
  names+=(other)
  builds+=("$OTHER")
fi

for round in $(seq "$ROUNDS"); do
  order=(0 1)
  ((round % 2 == 0)) && order=(1 0)
  for i in "${order[@]}"; do
    ((i < ${#builds[@]})) || continue
    run="$WORK/run-${names[$i]}-$round"
    mkdir -p "$run"
    line=$("$WATCH" "$run" "$SECONDS_A_ROUND" "${builds[$i]}/spritewerk" --scale 1 2>"$run.err")
    [[ -n "$line" ]] || line="failed: $(tail -n 2 "$run.err")"
    echo "${names[$i]} round $round: $line"
    echo "$line" >>"$WORK/${names[$i]}.lines"
  done
done

echo
for i in "${!builds[@]}"; do
  [[ -s "$WORK/${names[$i]}.lines" ]] || continue
  echo "${names[$i]} (${builds[$i]}), medians of $ROUNDS rounds:"
  for field in map_ms frame_ms pass_ms key_median_ms key_max_ms cpu_pct instructions_per_s; do
    values=$(awk -v name="$field" '{ for (f = 1; f < NF; ++f) if ($f == name) print $(f + 1) }' \
      "$WORK/${names[$i]}.lines" | sort -g)
    [[ -n "$values" ]] || continue
    count=$(wc -l <<<"$values")
    printf '  %-20s %s\n' "$field" "$(sed -n "$(((count + 1) / 2))p" <<<"$values")"
  done
done
