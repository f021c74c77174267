#!/usr/bin/env bash
# The window's scene-switch figures: the Release app in a real window (under Xvfb when there is
# no display) against the devserver walks scripts/switch-walk.txt with a trace. Each trace line
# is stamped with the wall clock as it is written; for each switch this prints the seconds from
# its start to the new scene in sight (the overlay faded off it) and to
# the end of the transition (the screen reported ready). Needs a Release build in build/
# (run.sh makes one); BUILD=dir names another.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
WALK=${WALK:-scripts/switch-walk.txt}
OUT=$(mktemp -d)
NAME=switch-figures
. scripts/window-session.sh
: >"$OUT/trace.jsonl"

"$BUILD/app/huddle" --config "$OUT/config.json" --data-dir "$OUT/data" --cache-dir "$OUT/cache" \
  --script "$WALK" --trace "$OUT/trace.jsonl" >"$OUT/app.out" 2>&1 &
APP=$!
PIDS+=($APP)

# Stamps each trace line with the wall clock while the app runs, then reads the switches.
python3 - "$OUT/trace.jsonl" "$APP" <<'PY'
import json, os, sys, time
path, app = sys.argv[1], int(sys.argv[2])
def running():
    try:
        os.kill(app, 0)
        return True
    except OSError:
        return False
stamped, rest = [], ""
with open(path) as trace:
    while True:
        chunk = trace.read()
        now = time.monotonic()
        if chunk:
            rest += chunk
            *lines, rest = rest.split("\n")
            stamped += [(now, json.loads(line)) for line in lines if line.strip()]
        elif not running():
            break
        else:
            time.sleep(0.005)
start = shown = None
for at, event in stamped:
    if "switch" in event:
        start, shown = at, None
    elif "shown" in event and start is not None:
        shown = at
    elif "scene" in event and start is not None:
        seen = shown if shown is not None else at
        print(f"{event['scene']:<16} in sight after {seen - start:5.2f} s, ready after {at - start:5.2f} s")
        start = None
PY
wait "$APP" || echo "switch-figures: the app ended with status $?" >&2
