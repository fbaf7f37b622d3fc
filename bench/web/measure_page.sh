#!/usr/bin/env bash
# Builds the page (./dev web) and measures it in Debian's Chromium: bench/web/page_bench.js.
#
#   bench/web/measure_page.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
./dev web >/dev/null
NODE_PATH=$PWD/build-web/browser-test/node_modules exec node bench/web/page_bench.js "${1:-10}"
