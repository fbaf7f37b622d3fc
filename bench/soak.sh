#!/usr/bin/env bash
# Runs the soak (fuzz/soak/Soak.cpp) for any number of random events, in the sanitizer build when
# there is one (./dev test makes it), else in build/.
#
#   bench/soak.sh EVENTS [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:?usage: bench/soak.sh EVENTS [SEED]}
seed=${2:-1}
build=build-sanitize
[[ -x $build/spritewerk_soak ]] || build=build
exec "$build/spritewerk_soak" --data-dir "$build" --seed "$seed" --events "$events" \
  --failure-script "$build/soak-failure-$seed.sws"
