#!/usr/bin/env bash
# Builds the fuzz harnesses and runs each for FUZZ_SECONDS (default 60), all
# at once. Seed corpora are gathered at run time from ../shared/data (copied
# into the build folder only), the hand-made seeds in tests/fuzz/seeds/ and
# earlier findings in tests/data/fuzz/. A crash, leak, input slower than 10 s
# or memory above 2 GB fails the run; the input is kept under
# BUILD/fuzz-run/<harness>/artifacts/ and belongs in tests/data/fuzz/<harness>/
# once the fault is fixed.
#
#   bash tests/fuzz/run.sh [BUILD]     # BUILD: build-asan unless given
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build-asan}"
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
seconds="${FUZZ_SECONDS:-60}"
shared="$here/../shared/data"
if [ ! -d "$shared" ]; then
  echo "fuzz: the shared data folder $shared is missing" >&2
  exit 1
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_SANITIZE=address,undefined -DQV_BUILD_FUZZ=ON -DQV_BUILD_SHELL=OFF -DQV_BUILD_BENCH=OFF
fi
cmake --build "$build" --target fuzzers

work="$build/fuzz-run"
rm -rf "$work"

# seed HARNESS FILE...: copies the files into the harness's corpus.
seed() {
  local t="$1"
  shift
  mkdir -p "$work/$t/corpus"
  local f
  for f in "$@"; do
    [ -f "$f" ] && cp "$f" "$work/$t/corpus/$(printf '%s' "$f" | md5sum | cut -c1-16)"
  done
  return 0
}
committed() {  # the hand-made seeds and earlier findings of a harness
  local d
  for d in "$here/tests/fuzz/seeds/$1" "$here/tests/data/fuzz/$1"; do
    [ -d "$d" ] && find "$d" -type f -print0 | xargs -0 -r cp -t "$work/$1/corpus/"
  done
  return 0
}

declare -A max_len=(
  [fcs_reader]=65536 [gating_ml_reader]=65536 [json_boundary]=16384
  [matrix_file_reader]=16384 [label_file_reader]=8192 [command_arguments]=4096
  [provider_reply]=16384 [provider_stream]=16384 [gguf_metadata]=8192 [px9_manifest]=196608
)

mapfile -d '' fcs < <(find "$shared/fcs/face" "$shared/fcs/not-fcs" -type f -size -64k ! -name '*.txt' -print0)
seed fcs_reader "${fcs[@]}"
seed gating_ml_reader "$shared"/gatingml/gates*.xml
seed json_boundary "$here/ui/package.json" "$here/tests/data/shell_site"/*.json
seed matrix_file_reader "$shared/fcs/compensation/comp_complete_example.csv"
mapfile -d '' labels < <(find "$shared/gatingml/expected/set_1" -type f -name 'Results_*' -print0 | head -z -n 4)
seed label_file_reader "${labels[@]}"
seed command_arguments
seed provider_reply
seed provider_stream
seed gguf_metadata
seed px9_manifest "$here/core/model/data/px9/manifest.json"
for t in "${!max_len[@]}"; do committed "$t"; done

# Leaks count; only the system libraries' one-time allocations are let go.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

pids=()
names=()
for t in "${!max_len[@]}"; do
  mkdir -p "$work/$t/artifacts"
  (
    cd "$work/$t"
    exec "$build/tests/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="${max_len[$t]}" -artifact_prefix="$work/$t/artifacts/" -print_final_stats=1 corpus \
      >"$work/$t/log" 2>&1
  ) &
  pids+=("$!")
  names+=("$t")
done

failed=0
for i in "${!pids[@]}"; do
  t="${names[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz: $t passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t/log" | grep -o '[0-9]*$') inputs)"
  else
    failed=1
    echo "fuzz: $t FAILED; its input is kept in $work/$t/artifacts/:" >&2
    ls -l "$work/$t/artifacts/" >&2 || true
    tail -n 60 "$work/$t/log" >&2
  fi
done
exit "$failed"
