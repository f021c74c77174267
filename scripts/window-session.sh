# Sourced by the window figures' scripts (NAME, BUILD and OUT set): checks the Release build,
# starts a display when there is none and the devserver on a free loopback port, writes
# $OUT/config.json for it, and stops what it started (and removes OUT unless KEEP) at exit.
[ -x "$BUILD/app/huddle" ] && [ -x "$BUILD/devserver/devserver" ] || { echo "$NAME: no Release build in $BUILD" >&2; exit 1; }

PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  [ -n "${KEEP:-}" ] && echo "$NAME: files in $OUT" >&2 || rm -rf "$OUT"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break; done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$OUT/xvfb.out" 2>&1 &
  PIDS+=($!)
  export DISPLAY=":$n"
  for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
fi

"$BUILD/devserver/devserver" --port 0 >"$OUT/devserver.out" 2>&1 &
PIDS+=($!)
PORT=""
for _ in $(seq 1 100); do
  PORT=$(sed -n 's/^devserver listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$OUT/devserver.out" | head -n 1)
  [ -n "$PORT" ] && break
  sleep 0.1
done
[ -n "$PORT" ] || { echo "$NAME: the devserver did not start" >&2; exit 1; }
sed -E "s#http://127\.0\.0\.1:[0-9]+#http://127.0.0.1:$PORT#g" config/app.json >"$OUT/config.json"
