#!/usr/bin/env bash
# Runs every fuzz target (or those named) for SECONDS each, all at once at the lowest priority,
# and prints for each the executions, the coverage (edges and features) and whether it crashed.
# Each target starts from its seed corpus in fuzz/corpus/ and keeps what it finds in
# fuzz-long/<target>/ of the fuzz build (the repository's corpus is left as it is); a crash leaves its
# input there as crash-*, to be made into a unit test. Needs the fuzz build: ./dev test makes it
# in build-fuzz; FUZZ_BUILD names another (a second fuzz build, while the first one runs).
#
#   [FUZZ_BUILD=DIR] bench/fuzz.sh SECONDS [TARGET...]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: bench/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(ls fuzz/corpus)
fi
build=${FUZZ_BUILD:-build-fuzz}
out=$build/fuzz-long
for target in "${targets[@]}"; do
  mkdir -p "$out/$target/found"
  nice -n 19 "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$out/$target/" "$out/$target/found" \
    "fuzz/corpus/$target" >"$out/$target/log" 2>&1 &
done
wait
printf '%-16s %12s %8s %8s %8s %s\n' target executions seconds edges features crashes
for target in "${targets[@]}"; do
  log=$out/$target/log
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')
  time=$(grep -o 'Done [0-9]* runs in [0-9]*' "$log" | grep -o '[0-9]*$')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  crashes=$(find "$out/$target" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' \
    -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*' | wc -l)
  printf '%-16s %12s %8s %8s %8s %s\n' "$target" "${runs:-?}" "${time:-?}" "${cov:-?}" \
    "${ft:-?}" "$crashes"
done
