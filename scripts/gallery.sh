#!/usr/bin/env bash
# Walks the app's reachable screens headless against the devserver (through run.sh), as a new
# user and as the sample player would, and writes one PNG a screen plus an index page under build/gallery/. Exits with
# the app's status (the pictures taken before a failed step are kept and listed).
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=build/gallery
WORK="$OUT/run"
rm -rf "$OUT"
mkdir -p "$WORK"

# The four walks (the guest's, then the sample player's three; one screenshot a screen, named by its
# file) are shared with the app's layout and contrast tests; their pictures land here. run.sh
# builds, starts the devserver and points the app at it; each walk runs headless from a new
# install (folders of its own), so no earlier run's data changes what it shows.
STATUS=0
for walk in gallery-walk gallery-walk-player gallery-walk-market gallery-walk-contest; do
  SCRIPT="$WORK/$walk.script"
  sed -E "s#^screenshot #screenshot $(pwd)/$OUT/#" "scripts/$walk.txt" >"$SCRIPT"
  set +e
  bash scripts/run.sh --headless --seconds 420 --data-dir "$WORK/$walk/data" --cache-dir "$WORK/$walk/cache" \
    --script "$SCRIPT" >"$WORK/$walk.out" 2>&1
  RESULT=$?
  set -e
  if [ "$RESULT" -ne 0 ]; then
    echo "gallery: $walk stopped (status $RESULT):" >&2
    tail -n 5 "$WORK/$walk.out" >&2
    STATUS=$RESULT
  fi
done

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
