#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh                  every fuzz/fuzz_*.cpp target
#   scripts/fuzz.sh fuzz_zip fuzz_xml  only these
# FUZZ_SECONDS (default 60) is the time per target; FUZZ_PARALLEL (default 1) how many targets
# run at once, one core each; FUZZ_BUILD_DIR (default build-fuzz); FUZZ_BUILD_JOBS (default 8).
# Inputs go up to FUZZ_MAX_LEN bytes (default 1 MiB: a large reply, not libFuzzer's 4 KiB).
# Each target keeps its corpus in fuzz-corpus/<target>/, its output in fuzz-corpus/<target>.log
# and crashing inputs in fuzz-corpus/<target>-findings/. Exits non-zero when a target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
PARALLEL=${FUZZ_PARALLEL:-1}
MAX_LEN=${FUZZ_MAX_LEN:-1048576}
BUILD_JOBS=${FUZZ_BUILD_JOBS:-8}
for setting in "FUZZ_SECONDS=$SECONDS_EACH" "FUZZ_PARALLEL=$PARALLEL" "FUZZ_MAX_LEN=$MAX_LEN" \
    "FUZZ_BUILD_JOBS=$BUILD_JOBS"; do
  case "${setting#*=}" in
    ''|*[!0-9]*|0) echo "fuzz: ${setting%%=*} must be a whole number, at least 1" >&2; exit 2 ;;
  esac
done

# The fuzzing tool chain: clang and its libFuzzer and sanitizer run-times, beside the normal setup.
bash scripts/setup.sh clang libclang-rt-14-dev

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
cmake --build "$BUILD" -j"$BUILD_JOBS" --target "${targets[@]}"

# Text of n copies of a string.
repeat() {
  local n=$1 text=$2
  printf "%${n}s" '' | sed "s/ /$(printf '%s' "$text" | sed 's/[\/&]/\\&/g')/g"
}

# A list of n teams, as the teams reply lists them.
team_list() {
  local n=$1 i
  for ((i = 1; i <= n; i++)); do
    [ "$i" -eq 1 ] || printf ','
    printf '{"id":%d,"teamId":"T%d","name":"Team %d","market":"City %d","logo":"T%d_logo.png","color":"#C60C30"}' \
      "$i" "$i" "$i" "$i" "$i"
  done
}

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
      { printf '<rss><channel>'; repeat 3000 '<item><title>t</title><enclosure url="https://e.example/1.jpg"/></item>'
        printf '</channel></rss>'; } >"$corpus/seed-long-feed.xml"
      { repeat 50000 '<a>'; repeat 50000 '</a>'; } >"$corpus/seed-deep.xml"
      ;;
    fuzz_reply)
      local envelope='{"status":200,"message":"OK","timestamp":"1700000000","data":'
      printf '%s' "$envelope"'{"user_id":"u1","nick_name":"Ace","source":"Guest","team_id":"NE","coins":120,"on_boarding_v2":1,"modules_claimed":[4,6]}}' >"$corpus/seed-user"
      printf '%s' "$envelope"'{"token":"t0k3n","guestId":"g1","isSignedUp":false}}' >"$corpus/seed-login"
      printf '%s' '{"status":426,"message":"Update the app","timestamp":"1700000000","data":[{"platform":"android","url":"https://example.test/app"}]}' >"$corpus/seed-update"
      printf '%s' '{"status":401,"message":"Session expired","timestamp":"1700000000"}' >"$corpus/seed-refused"
      { printf '%s' "$envelope"'{"zip_url":"http://fuzz.test/teams.zip","zip_last_modified_time":"v2","list":['
        team_list 4000; printf ']}}'; } >"$corpus/seed-large-list"
      { printf '%s' "$envelope"; repeat 150000 '['; repeat 150000 ']'; printf '}'; } >"$corpus/seed-deep"
      { printf '%s' "$envelope"; repeat 200 '{"a":'; printf '1'; repeat 200 '}'; printf '}'; } >"$corpus/seed-deep-within"
      ;;
    fuzz_payload)
      # The first byte picks the user (registered, guest, onboarding); the rest is the payload.
      printf '\000%s' '{"t":"url","url":"https://example.test/news"}' >"$corpus/seed-url"
      printf '\000%s' '{"t":"trade","tradeId":"42"}' >"$corpus/seed-trade"
      printf '\001%s' '{"t":"store_packs","bId":"b1","pId":"p1"}' >"$corpus/seed-store-guest"
      printf '\002%s' '{"t":"contest","contestId":"c7","tournamentId":3,"tournamentLevelId":1}' >"$corpus/seed-contest"
      printf '\000%s' '{"t":"logout"}' >"$corpus/seed-logout"
      { printf '\000{"t":"friend","following_id":"f1","extra":['; team_list 4000; printf ']}'; } >"$corpus/seed-large-list"
      { printf '\000{"t":"quest","x":'; repeat 150000 '['; repeat 150000 ']'; printf '}'; } >"$corpus/seed-deep"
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

# Runs one target, then prints its executions and whether it found a fault.
run_target() {
  local target=$1
  local corpus="fuzz-corpus/$target" findings="fuzz-corpus/$target-findings" log="fuzz-corpus/$target.log"
  mkdir -p "$corpus" "$findings"
  seed_corpus "$target" "$corpus"
  echo "fuzz: $target for ${SECONDS_EACH}s (log: $log)"
  if "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -max_len="$MAX_LEN" -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1; then
    echo "fuzz: $target clean: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') executions," \
      "peak $(grep -E '^stat::peak_rss_mb' "$log" | awk '{print $2}') MB"
  else
    tail -n 40 "$log" >&2
    echo "fuzz: $target found a fault; inputs are in $findings/" >&2
    return 1
  fi
}

status=0
pids=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$PARALLEL" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
