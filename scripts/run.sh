#!/usr/bin/env bash
# Setup, a Release build, the devserver on a free loopback port, and the app against it: in a
# window when there is a display, else headless with a screenshot. Arguments go to the app.
# Exits with the app's status.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
BUILD=build
GENERATOR=()
[ -f "$BUILD/CMakeCache.txt" ] || GENERATOR=(-G Ninja)
cmake -S . -B "$BUILD" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j"$(nproc)" --target huddle devserver

SERVER_OUT="$BUILD/devserver.out"
CONFIG="$BUILD/run-config.json"
SCREENSHOT="$BUILD/screenshot.png"

SERVER_PID=""
BROKER_PID=""
stop_server() {
  for pid in $SERVER_PID $BROKER_PID; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_server EXIT

# The chat broker first, on a free loopback port, with the app's access list: every user logs in
# with the password the devserver issues into the password file they share (the devserver tells
# the broker to read it again). The app runs without chat (and says so on its chat screens) when
# the broker cannot start.
BROKER_CONF="$BUILD/chat-broker.conf"
BROKER_OUT="$BUILD/chat-broker.out"
BROKER_PASSWORDS="$(pwd)/$BUILD/chat-broker.passwords"
MOSQUITTO=$(command -v mosquitto || true)
[ -z "$MOSQUITTO" ] && [ -x /usr/sbin/mosquitto ] && MOSQUITTO=/usr/sbin/mosquitto
if [ -n "$MOSQUITTO" ]; then
  : >"$BROKER_PASSWORDS"
  chmod 644 "$BROKER_PASSWORDS"
  for _ in $(seq 1 10); do
    CHAT_PORT=$((20000 + RANDOM % 40000))
    printf 'listener %s 127.0.0.1\nallow_anonymous false\npassword_file %s\nuse_username_as_clientid true\nmessage_size_limit 16384\nacl_file %s\npersistence false\n' \
      "$CHAT_PORT" "$BROKER_PASSWORDS" "$(pwd)/config/chat-broker.acl" >"$BROKER_CONF"
    "$MOSQUITTO" -c "$BROKER_CONF" >"$BROKER_OUT" 2>&1 &
    BROKER_PID=$!
    sleep 0.3
    if kill -0 "$BROKER_PID" 2>/dev/null; then break; fi
    wait "$BROKER_PID" 2>/dev/null || true
    BROKER_PID=""
  done
fi
SERVER_ARGS=(--port 0)
[ -n "$BROKER_PID" ] && SERVER_ARGS+=(--chat-passwords "$BROKER_PASSWORDS" --chat-broker-pid "$BROKER_PID" --rooms-broker "127.0.0.1:$CHAT_PORT")

"$BUILD/devserver/devserver" "${SERVER_ARGS[@]}" >"$SERVER_OUT" 2>&1 &
SERVER_PID=$!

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

if [ -n "$BROKER_PID" ]; then
  sed -i -E "s#\"chatAddress\": *\"[^\"]*\"#\"chatAddress\": \"127.0.0.1:$CHAT_PORT\"#" "$CONFIG"
  echo "run: chat broker at 127.0.0.1:$CHAT_PORT (output in $BROKER_OUT)"
else
  echo "run: the chat broker did not start (is mosquitto installed? scripts/setup.sh installs it); chat stays offline" >&2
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
