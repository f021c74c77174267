#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh                  every fuzz/fuzz_*.cpp target
#   scripts/fuzz.sh fuzz_zip fuzz_xml  only these
# FUZZ_SECONDS (default 60) is the time per target; FUZZ_BUILD_DIR (default build-fuzz).
# Each target keeps its corpus in fuzz-corpus/<target>/, its output in fuzz-corpus/<target>.log
# and crashing inputs in fuzz-corpus/<target>-findings/. Exits non-zero when a target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
case "$SECONDS_EACH" in
  ''|*[!0-9]*|0) echo "fuzz: FUZZ_SECONDS must be a whole number of seconds, at least 1" >&2; exit 2 ;;
esac
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is needed (Debian package clang)" >&2
  exit 2
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
for target in "${targets[@]}"; do
  if [ ! -f "fuzz/$target.cpp" ]; then
    echo "fuzz: no target $target (expected fuzz/$target.cpp)" >&2
    exit 2
  fi
done

CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUDDLE_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target "${targets[@]}"

# Writes a few valid inputs into an empty corpus, so the fuzzer starts from real shapes.
seed_corpus() {
  local target=$1 corpus=$2
  [ -z "$(ls -A "$corpus")" ] || return 0
  case "$target" in
    fuzz_zip)
      # Made with libarchive's zip writer: a folder, a file and an inner link (deflated); and
      # "../x", "/tmp/abs", a link to "../.." and a plain file (stored).
      base64 -d >"$corpus/seed-plain.zip" <<'ZIP'
UEsDBBQAAAAAAAAAIQAAAAAAAAAAAAAAAAAGABQAbG9nb3MvVVQBAAB1eAsAAQQAAAAABAAAAABQSwMEFAAIAAgAAAAhAAAAAAAA
AAAADwAAABEAFABsb2dvcy9ORV9sb2dvLnBuZ1VUAQAAdXgLAAEEAAAAAAQAAAAAK8hLVyhAYABQSwcI94zvJAgAAAAPAAAAUEsD
BBQAAAAAAAAAIQAZJY9vEQAAABEAAAAHABQAY3VycmVudFVUAQAAdXgLAAEEAAAAAAQAAAAAbG9nb3MvTkVfbG9nby5wbmdQSwEC
FAMUAAAAAAAAACEAAAAAAAAAAAAAAAAABgAUAAAAAAAAAAAApEEAAAAAbG9nb3MvVVQBAAB1eAsAAQQAAAAABAAAAABQSwECFAMU
AAgACAAAACEA94zvJAgAAAAPAAAAEQAUAAAAAAAAAAAApIE4AAAAbG9nb3MvTkVfbG9nby5wbmdVVAEAAHV4CwABBAAAAAAEAAAA
AFBLAQIUAxQAAAAAAAAAIQAZJY9vEQAAABEAAAAHABQAAAAAAAAAAACkoZMAAABjdXJyZW50VVQBAAB1eAsAAQQAAAAABAAAAABQ
SwUGAAAAAAMAAwDkAAAA3QAAAAAA
ZIP
      base64 -d >"$corpus/seed-hostile.zip" <<'ZIP'
UEsDBAoACAAAAAAAIQAAAAAAAQAAAAEAAAAEABQALi4veFVUAQAAdXgLAAEEAAAAAAQAAAAAeFBLBwiDFtyMAQAAAAEAAABQSwME
CgAIAAAAAAAhAAAAAAABAAAAAQAAAAgAFAAvdG1wL2Fic1VUAQAAdXgLAAEEAAAAAAQAAAAAYVBLBwhDvrfoAQAAAAEAAABQSwME
FAAAAAAAAAAhAEu7/hwFAAAABQAAAAMAFABvdXRVVAEAAHV4CwABBAAAAAAEAAAAAC4uLy4uUEsDBAoACAAAAAAAIQAAAAAAAgAA
AAIAAAACABQAb2tVVAEAAHV4CwABBAAAAAAEAAAAAG9rUEsHCEfd3HkCAAAAAgAAAFBLAQIKAwoACAAAAAAAIQCDFtyMAQAAAAEA
AAAEABQAAAAAAAAAAACkgQAAAAAuLi94VVQBAAB1eAsAAQQAAAAABAAAAABQSwECCgMKAAgAAAAAACEAQ7636AEAAAABAAAACAAU
AAAAAAAAAAAApIFHAAAAL3RtcC9hYnNVVAEAAHV4CwABBAAAAAAEAAAAAFBLAQIUAxQAAAAAAAAAIQBLu/4cBQAAAAUAAAADABQA
AAAAAAAAAACkoZIAAABvdXRVVAEAAHV4CwABBAAAAAAEAAAAAFBLAQIKAwoACAAAAAAAIQBH3dx5AgAAAAIAAAACABQAAAAAAAAA
AACkgcwAAABva1VUAQAAdXgLAAEEAAAAAAQAAAAAUEsFBgAAAAAEAAQAGQEAABIBAAAAAA==
ZIP
      ;;
    fuzz_xml)
      printf '%s' '<?xml version="1.0"?><rss version="2.0"><channel><title>News</title><item><title>A &amp; B</title><description><![CDATA[<p>x</p>]]></description><enclosure url="https://e.example/1.jpg"/></item></channel></rss>' >"$corpus/seed-feed.xml"
      ;;
    fuzz_colour)
      for text in '#F00' '#f80a' '#FF8000' '#11223344' 'darkblue' 'Grey'; do
        printf '%s' "$text" >"$corpus/seed-$(printf '%s' "$text" | tr -dc 'a-zA-Z0-9')"
      done
      ;;
    fuzz_percent)
      printf '%s' 'caf%C3%A9%20au%2Blait' >"$corpus/seed-escaped"
      printf '%s' '2024-01-02 10:00:00&q=a/b' >"$corpus/seed-plain"
      ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  corpus="fuzz-corpus/$target"
  findings="fuzz-corpus/$target-findings"
  mkdir -p "$corpus" "$findings"
  seed_corpus "$target" "$corpus"
  log="fuzz-corpus/$target.log"
  echo "fuzz: $target for ${SECONDS_EACH}s (log: $log)"
  if "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  else
    tail -n 40 "$log" >&2
    echo "fuzz: $target found a fault; inputs are in $findings/" >&2
    status=1
  fi
done
exit $status
