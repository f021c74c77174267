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

# One screen a picture: the step that reaches it, then its name. The waits let each screen finish
# its entrance. Names are the picture files and the captions of the index.
SCREENS=(
  "wait 2|01-intro"
  "wait 6|02-launch"
  "tap \"EXISTING USER\"
wait 2|03-log-in"
  "tap CANCEL
wait 2
tap \"NEW USER\"
wait 4|04-team-picker"
  "tap \"NEW ENGLAND MINUTEMEN\"
wait 1|05-team-chosen"
  "tap CONFIRM
waitfor MainCanvas/HomePanel 15
wait 3|06-home"
  "tap TopCanvas/TopPanel/TopPanelinfo/Coin_group/CoinsButton
wait 2|07-coins-pop-up"
  "back
wait 2
tap TopCanvas/TopPanel/TopPanelinfo/LeftButton
wait 2|08-drawer"
  "back
wait 2
tap TopCanvas/TopPanel/TopPanelinfo/Level_group/LevelButton
wait 2|09-level"
  "back
wait 2
tap TopCanvas/TopPanel/TopPanelinfo/RightButton
wait 2|10-notifications"
  "back
wait 2
tap TopCanvas/TopPanel/BottomMenu/Store
wait 4|11-store"
  "tap TopCanvas/TopPanel/BottomMenu/Collection
wait 4|12-album"
  "tap TopCanvas/TopPanel/BottomMenu/Social
wait 4|13-social"
  "tap TopCanvas/TopPanel/BottomMenu/News
wait 4|14-news"
  "tap TopCanvas/TopPanel/BottomMenu/Home
wait 4|15-home-again"
)

SCRIPT="$WORK/script"
: >"$SCRIPT"
for entry in "${SCREENS[@]}"; do
  printf '%s\nscreenshot %s/%s.png\n' "${entry%%|*}" "$(pwd)/$OUT" "${entry##*|}" >>"$SCRIPT"
done

# run.sh builds, starts the devserver and points the app at it; the walk runs headless with
# folders of its own, so no earlier run's data changes what it shows.
set +e
bash scripts/run.sh --headless --seconds 240 --data-dir "$WORK/data" --cache-dir "$WORK/cache" \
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
