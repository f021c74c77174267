#!/usr/bin/env bash
# The window's idle figures: the Release app in a real window (under Xvfb when there is no
# display) against the devserver walks scripts/idle-walk.txt (WALK=file names another, such as
# scripts/idle-reveal-walk.txt: home after a pack reveal); while it idles on the home screen,
# its CPU time and resident memory are sampled from /proc for 30 s. Prints the share of one
# core and the memory (the peak and the last sample). Needs a Release build in build/ (run.sh
# makes one); BUILD=dir names another.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
WALK=${WALK:-scripts/idle-walk.txt}
OUT=$(mktemp -d)
SAMPLE_SECONDS=30
NAME=idle-figures
. scripts/window-session.sh
sed -E "s#^screenshot #screenshot $OUT/#" "$WALK" >"$OUT/script"

"$BUILD/app/huddle" --config "$OUT/config.json" --data-dir "$OUT/data" --cache-dir "$OUT/cache" \
  --script "$OUT/script" >"$OUT/app.out" 2>&1 &
APP=$!
PIDS+=($APP)

ticks() { awk '{print $14 + $15}' "/proc/$APP/stat"; }
main_ticks() { awk '{print $14 + $15}' "/proc/$APP/task/$APP/stat"; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$APP/status"; }
HZ=$(getconf CLK_TCK)

# The idle starts when the walk's first screenshot at home is written.
for _ in $(seq 1 1200); do
  [ -s "$OUT/idle-home.png" ] && break
  kill -0 "$APP" 2>/dev/null || { echo "idle-figures: the app stopped:" >&2; tail -n 5 "$OUT/app.out" >&2; exit 1; }
  sleep 0.1
done
[ -s "$OUT/idle-home.png" ] || { echo "idle-figures: home never came" >&2; exit 1; }

start=$(ticks); main_start=$(main_ticks); began=$(date +%s.%N); peak=0
for _ in $(seq 1 "$SAMPLE_SECONDS"); do
  sleep 1
  now=$(rss_kb); [ "$now" -gt "$peak" ] && peak=$now
done
end=$(ticks); main_end=$(main_ticks); ended=$(date +%s.%N)
awk -v t="$((end - start))" -v m="$((main_end - main_start))" -v hz="$HZ" -v a="$began" -v b="$ended" -v peak="$peak" -v last="$(rss_kb)" 'BEGIN {
  printf "idle on home: %.1f %% of a core over %.0f s; memory %.0f MB at most, %.0f MB at the end\n", 100 * t / hz / (b - a), b - a, peak / 1024, last / 1024
  printf "of which the main thread %.1f %%, other threads (the graphics driver\x27s among them) %.1f %%\n", 100 * m / hz / (b - a), 100 * (t - m) / hz / (b - a) }'
