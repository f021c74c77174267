#!/usr/bin/env bash
# Setup, a Release build, the devserver on a free loopback port, and the app against it: in a
# window when there is a display, else headless with a screenshot. Arguments go to the app.
# Exits with the app's status.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
BUILD=build
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j"$(nproc)" --target huddle devserver

SERVER_OUT="$BUILD/devserver.out"
CONFIG="$BUILD/run-config.json"
SCREENSHOT="$BUILD/screenshot.png"

"$BUILD/devserver/devserver" --port 0 >"$SERVER_OUT" 2>&1 &
SERVER_PID=$!
stop_server() {
  kill "$SERVER_PID" 2>/dev/null || true
  wait "$SERVER_PID" 2>/dev/null || true
}
trap stop_server EXIT

# The devserver prints its port once it is listening.
PORT=""
for _ in $(seq 1 100); do
  PORT=$(sed -n 's/^devserver listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$SERVER_OUT" | head -n 1)
  [ -n "$PORT" ] && break
  if ! kill -0 "$SERVER_PID" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ -z "$PORT" ]; then
  echo "run: the devserver did not start:" >&2
  cat "$SERVER_OUT" >&2
  exit 1
fi
BASE_URL="http://127.0.0.1:$PORT"
echo "run: devserver at $BASE_URL (output in $SERVER_OUT)"

# The settings point every loopback base URL at this devserver.
if [ -f config/app.json ]; then
  sed -E "s#http://127\.0\.0\.1:[0-9]+#$BASE_URL#g" config/app.json >"$CONFIG"
  if ! grep -q "$BASE_URL" "$CONFIG"; then
    echo "run: config/app.json names no http://127.0.0.1:<port> URL; the app will not reach the devserver" >&2
  fi
else
  printf '{"devserverBaseUrl": "%s"}\n' "$BASE_URL" >"$CONFIG"
fi

APP_ARGS=(--config "$CONFIG")
HEADLESS=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  HEADLESS=1
  rm -f "$SCREENSHOT"
  APP_ARGS+=(--headless --seconds 10 --screenshot "$SCREENSHOT")
fi

set +e
"$BUILD/app/huddle" "${APP_ARGS[@]}" "$@"
STATUS=$?
set -e

if [ "$HEADLESS" = 1 ]; then
  if [ -f "$SCREENSHOT" ]; then
    echo "run: no display; the screenshot is at $(pwd)/$SCREENSHOT"
  else
    echo "run: no display; the app wrote no screenshot (expected at $(pwd)/$SCREENSHOT)"
  fi
fi
exit "$STATUS"
