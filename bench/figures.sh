#!/usr/bin/env bash
# `make bench`: every benchmark in BUILD/bench, the soak, the damaged-store
# cases, a short run of each fuzz target and the desktop and web figures
# scripts, gathered into one table (bench/figures_table.py) with each figure's
# goal and the reference measured in the same run.
#   bench/figures.sh [BUILD] [FUZZ_BUILD] [FUZZ_SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build} fuzz_build=${2:-build-fuzz} fuzz_seconds=${3:-30}

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
step() { echo "bench: $*" >&2; }
missing() { echo "$1: $2" >>"$results/missing.txt"; }

for bench in "$build"/bench/*_bench; do
  step "$(basename "$bench")"
  "$bench" --benchmark_format=json --benchmark_out="$results/$(basename "$bench").json" >/dev/null
done

step "soak and damaged-store tests"
"$build/bin/soak_tests" --gtest_output="json:$results/soak.json" >/dev/null || true
"$build/bin/damaged_store_tests" --gtest_output="json:$results/damaged_store.json" >/dev/null || true

step "fuzz targets, ${fuzz_seconds} s each"
fuzz/run.sh "$fuzz_build" "$fuzz_seconds" --fresh >/dev/null || true
mkdir -p "$results/fuzz" && cp "$fuzz_build"/fuzz/*.json "$results/fuzz/"

if [[ ! -x $build/bin/velquor ]]; then
  missing "desktop figures" "$build/bin/velquor is not built"
else
  step "desktop figures"
  bench/desktop_figures.sh "$build" >"$results/desktop.txt" || missing "desktop figures" "bench/desktop_figures.sh failed"
fi

if [[ ! -f $build/web/index.html ]]; then
  missing "web figures" "$build/web is not built (make web)"
else
  step "web figures"
  node bench/web_figures.mjs "$build/web" >"$results/web.txt" || missing "web figures" "bench/web_figures.mjs failed"
fi

bench/figures_table.py "$results"
