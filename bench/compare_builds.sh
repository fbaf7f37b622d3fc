#!/usr/bin/env bash
# Measures the editor's speed and memory in two builds side by side, in one run on one machine:
# the headless speed on a script of real commands (bench/headless_bench.cpp), the soak's events a
# second, the undo history's memory (bench/undo_memory_bench.cpp) and a burst of keys through the
# window's keyboard handling (bench/window/KeyBurst.cpp). The timed ones run ROUNDS times each
# (default 5), the builds taking turns, and the medians and their ratios are printed.
#
#   bench/compare_builds.sh BUILD OTHER_BUILD [ROUNDS]
#
# OTHER_BUILD is a build of an earlier commit, into which the three benchmark sources of this one
# have been copied (they use nothing an earlier build lacks). The soak's drive C and the headless
# benchmark's lie in /dev/shm where there is one, so no disk's flushing is timed.
set -euo pipefail
THIS=$(cd "${1:?usage: compare_builds.sh BUILD OTHER_BUILD [ROUNDS]}" && pwd)
OTHER=$(cd "${2:?usage: compare_builds.sh BUILD OTHER_BUILD [ROUNDS]}" && pwd)
ROUNDS=${3:-5}
EVENTS=${EVENTS:-20000}
[[ -d /dev/shm ]] && export TMPDIR=/dev/shm

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# speedup BUILD: virtual seconds per real second of the script of real commands.
speedup() {
  "$1/headless_bench" --benchmark_filter=RealCommands --benchmark_min_time=1 2>/dev/null |
    sed -n 's/.*speedup=\([0-9.]*\)\(k\?\).*/\1 \2/p' | awk '{ print ($2 == "k") ? $1 * 1000 : $1 }'
}

# soak BUILD: events a second of a soak of EVENTS events with seed 1.
soak() {
  local start end
  start=$(date +%s.%N)
  "$1/spritewerk_soak" --data-dir "$1" --seed 1 --events "$EVENTS" \
    --failure-script "$TMPDIR/compare-soak-failure.sws" >/dev/null
  end=$(date +%s.%N)
  awk -v e="$EVENTS" -v a="$start" -v b="$end" 'BEGIN { printf "%.0f\n", e / (b - a) }'
}

declare -A speeds soaks
for round in $(seq "$ROUNDS"); do
  order=(THIS OTHER)
  ((round % 2 == 0)) && order=(OTHER THIS)
  for name in "${order[@]}"; do
    build=${!name}
    s=$(speedup "$build")
    e=$(soak "$build")
    speeds[$name]+="$s "
    soaks[$name]+="$e "
    echo "round $round $name: headless ${s} x real time, soak $e events/s"
  done
done

this_speed=$(tr ' ' '\n' <<<"${speeds[THIS]}" | grep . | median)
other_speed=$(tr ' ' '\n' <<<"${speeds[OTHER]}" | grep . | median)
this_soak=$(tr ' ' '\n' <<<"${soaks[THIS]}" | grep . | median)
other_soak=$(tr ' ' '\n' <<<"${soaks[OTHER]}" | grep . | median)
echo
echo "headless, median: $this_speed x against $other_speed x real time, ratio" \
  "$(awk -v a="$this_speed" -v b="$other_speed" 'BEGIN { printf "%.1f", a / b }')"
echo "soak, median: $this_soak against $other_soak events/s, ratio" \
  "$(awk -v a="$this_soak" -v b="$other_soak" 'BEGIN { printf "%.1f", a / b }')"
echo
rest=$(mktemp -d)
printf 'key Space\nexpect-text 3 39 "Dot Mode:"\nclick 3 11\nexpect-text 3 39 "Dot Mode:"\n' \
  >"$rest/rest.sws"
for name in THIS OTHER; do
  build=${!name}
  echo "peak resident set of a headless run with one dot, $name:" \
    "$(cd "$rest" && /usr/bin/time -f "%M kB" "$build/spritewerk" --headless --script rest.sws \
      --data-dir "$build" 2>&1 | tail -n 1)"
  echo "undo memory, $name:"
  "$build/undo_memory_bench" 2>/dev/null | grep -E "Steps|Clears" | sed 's/^/  /'
  echo "key burst, $name: $("$build/key_burst")"
done
rm -rf "$rest"
