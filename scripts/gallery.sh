#!/usr/bin/env bash
# Walks the app's reachable screens headless against the devserver (through run.sh), as a new
# user would, and writes one PNG a screen plus an index page under build/gallery/. Exits with
# the app's status (the pictures taken before a failed step are kept and listed).
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=build/gallery
WORK="$OUT/run"
rm -rf "$OUT"
mkdir -p "$WORK"

# The walk (one screenshot a screen, named by its file) is shared with the app's contrast test;
# its pictures land here.
SCRIPT="$WORK/script"
sed -E "s#^screenshot #screenshot $(pwd)/$OUT/#" scripts/gallery-walk.txt >"$SCRIPT"

# run.sh builds, starts the devserver and points the app at it; the walk runs headless with
# folders of its own, so no earlier run's data changes what it shows.
set +e
bash scripts/run.sh --headless --seconds 420 --data-dir "$WORK/data" --cache-dir "$WORK/cache" \
  --script "$SCRIPT" >"$WORK/app.out" 2>&1
STATUS=$?
set -e
[ "$STATUS" -eq 0 ] || { echo "gallery: the walk stopped (status $STATUS):" >&2; tail -n 5 "$WORK/app.out" >&2; }

{
  echo '<!doctype html><html><head><meta charset="utf-8"><title>huddle gallery</title>'
  echo '<style>body{background:#0b1426;color:#fff;font-family:sans-serif}figure{display:inline-block;margin:12px}'
  echo 'img{width:270px;border:1px solid #2e4470}</style></head><body><h1>huddle: every screen</h1>'
  for picture in "$OUT"/*.png; do
    [ -e "$picture" ] || continue
    name=$(basename "$picture" .png)
    echo "<figure><a href=\"$name.png\"><img src=\"$name.png\" alt=\"$name\"></a><figcaption>$name</figcaption></figure>"
  done
  echo '</body></html>'
} >"$OUT/index.html"
echo "gallery: $(ls "$OUT"/*.png 2>/dev/null | wc -l) screens in $(pwd)/$OUT/index.html"
exit "$STATUS"
