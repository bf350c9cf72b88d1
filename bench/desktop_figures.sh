#!/usr/bin/env bash
# Desktop figures (not a test): velquor against an empty SDL window that only
# clears and swaps, both at 1920x1080 under Xvfb with Mesa's llvmpipe on two
# cores, in alternating runs. Prints frames per second, time from process start
# to the first swapped frame and peak resident memory, with their goals.
# The game starts from a store that resumes puzzle 1, so it shows the cube and
# its buttons, the screen a player spends the game on. Then what that screen
# costs while nobody touches it: the processor time of one core and the frames
# drawn over 10 s after the reveal.
# Usage: bench/desktop_figures.sh [BUILD_DIR] [ROUNDS] [FRAMES]
set -euo pipefail

build=${1:-build}
rounds=${2:-5}
frames=${3:-300}
# An explicit window: with no window manager under Xvfb a full-screen request
# leaves the window at its first size.
size=1920x1080

if [[ -z ${VELQUOR_FIGURES_INSIDE:-} ]]; then
  for program in "$build/bin/velquor" "$build/bench/empty_window"; do
    [[ -x $program ]] || { echo "desktop_figures: $program is missing; build first" >&2; exit 1; }
  done
  VELQUOR_FIGURES_INSIDE=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$rounds" "$frames"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LP_NUM_THREADS=2

# One run: "fps first-frame-ms peak-rss-kb".
measure() {
  local start line
  start=$(date +%s%N)
  line=$(taskset -c 0,1 "$@" 2>&1 >/dev/null | grep '^figures:')
  [[ $line =~ first-frame-ns=([0-9]+).*fps=([0-9.]+).*peak-rss-kb=([0-9]+) ]] ||
    { echo "desktop_figures: no figures from $1" >&2; exit 1; }
  echo "${BASH_REMATCH[2]} $(((BASH_REMATCH[1] - start) / 1000000)) ${BASH_REMATCH[3]}"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for ((round = 1; round <= rounds; round++)); do
  rm -f "$work/store.db"
  sqlite3 "$work/store.db" \
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL); INSERT INTO settings VALUES('Spelkeus', 1);"
  measure "$build/bench/empty_window" --frames "$frames" --windowed "$size" >>"$work/empty"
  measure "$build/bin/velquor" --frames "$frames" --windowed "$size" --store "$work/store.db" >>"$work/game"
done

# The still play screen: processor ticks (1/100 s) of the game over the span,
# and the frames it logged as drawn.
idle_seconds=10
rm -f "$work/store.db"
sqlite3 "$work/store.db" \
  "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL); INSERT INTO settings VALUES('Spelkeus', 1);"
taskset -c 0,1 "$build/bin/velquor" --windowed "$size" --store "$work/store.db" --log-frames 2>"$work/idle.log" &
game=$!
sleep 6 # the reveal is over, also on a slow machine
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
drawn() { grep -c ' drawn at ' "$work/idle.log" || true; }
ticks_before=$(ticks) drawn_before=$(drawn)
sleep "$idle_seconds"
idle_cpu=$(awk -v a="$ticks_before" -v b="$(ticks)" -v s="$idle_seconds" 'BEGIN { printf "%.1f", (b - a) / s }')
idle_drawn=$(($(drawn) - drawn_before))
kill "$game"
wait "$game" || true

column() { awk -v c="$2" '{ print $c }' "$work/$1" | median; }
game_fps=$(column game 1) empty_fps=$(column empty 1)
game_ms=$(column game 2) empty_ms=$(column empty 2)
game_kb=$(column game 3) empty_kb=$(column empty 3)

echo "Desktop figures: 1920x1080, Xvfb, llvmpipe on 2 cores, median of $rounds runs of $frames frames"
awk -v gf="$game_fps" -v ef="$empty_fps" -v gm="$game_ms" -v em="$empty_ms" -v gk="$game_kb" -v ek="$empty_kb" 'BEGIN {
  printf "%-26s %12s %14s %16s %14s\n", "figure", "velquor", "empty window", "velquor/empty", "goal"
  printf "%-26s %12.1f %14.1f %15.2fx %14s\n", "frames per second", gf, ef, gf / ef, ">= 0.80x"
  printf "%-26s %12d %14d %15.2fx %14s\n", "start to first frame (ms)", gm, em, gm / em, "<= 1.30x"
  printf "%-26s %12.1f %14.1f %+15.1f %14s\n", "peak memory (MB)", gk / 1024, ek / 1024, (gk - ek) / 1024, "<= +15 MB"
}'
printf "%-26s  %11s  %13s  %15s  %13s\n" "idle 10 s: CPU, % of a core" "$idle_cpu" "—" "—" "< 2" \
  "idle 10 s: frames drawn" "$idle_drawn" "—" "—" "<= 0"
