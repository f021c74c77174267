#!/usr/bin/env bash
# Times the README's test command from a fresh build folder (setup, a sanitizer configure and
# build, one run of every test) and a fresh Release build, so that a change to the build can be
# compared. Builds into build-bench-* (removed first); no compiler
# cache is used. Usage: scripts/bench-build.sh [test|run|both] (default both).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_DISABLE=1
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
WHAT=${1:-both}

# The seconds a command took, and the CPU seconds (user and system) of all it ran: the CPU figure
# is the one to compare on a busy machine. A failed command stops the script.
seconds_of() {
  local start=$SECONDS cpu
  if ! cpu=$("$@" >/dev/null 2>&1 && times); then
    echo "bench-build: failed: $*" >&2
    exit 1
  fi
  # The second line of times: the children's user and system time, as 1m2.345s 0m6.789s.
  cpu=$(echo "$cpu" | awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] } printf "%.0f", t }')
  echo "$((SECONDS - start)) s (${cpu} CPU s)"
}

if [ "$WHAT" = test ] || [ "$WHAT" = both ]; then
  # The README's test command on a fresh build folder, setup included, then its parts.
  rm -rf build-bench-test
  start=$SECONDS
  setup=$(seconds_of bash scripts/setup.sh)
  build=$(seconds_of bash -c 'cmake -S . -B build-bench-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHUDDLE_SANITIZE=ON -DHUDDLE_BENCH=OFF && cmake --build build-bench-test -j"$(nproc)"')
  tests=$(seconds_of bash -c 'cd build-bench-test && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest -j"$(nproc)" --timeout 600')
  echo "bench-build: scripts/test.sh from fresh $((SECONDS - start)) s: setup ${setup}, sanitizer build ${build}, tests ${tests} ($(nproc) cores)"
fi
if [ "$WHAT" = run ] || [ "$WHAT" = both ]; then
  rm -rf build-bench-run
  build=$(seconds_of bash -c 'cmake -S . -B build-bench-run -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-bench-run -j"$(nproc)" --target huddle devserver')
  echo "bench-build: Release build of the app and devserver ${build} ($(nproc) cores)"
fi
