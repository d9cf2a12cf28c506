#!/usr/bin/env bash
# Sets up, builds and runs every test: the back end's tests through CTest, the
# same under the sanitizers (build-asan) and the fuzz harnesses, then the
# page's logic tests and the end-to-end tests when the page exists.
#
# Three lanes run side by side, since none waits for another except where
# said: the normal build and its tests; the checked build (compiled in the
# idle scheduling class, so it takes what the other lanes leave of the processors),
# its tests and the fuzz harnesses; the page's tests and the end-to-end tests,
# once the normal build has made the program. Each lane's output goes to
# build/test-logs/LANE.log and is shown when the lane ends; any lane that
# fails fails the run.
#
# Both builds carry line tables only: enough for every stack trace the
# sanitizers and a crash print, at about three quarters of the compile time
# of full debug information (the code generated is the same).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
bash tools/setup.sh
# Folders include only the folders below them.
python3 tools/layer_check.py
# The C++ sources keep the style of .clang-format.
bash tools/format_check.sh
# A compiler warning fails the build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_WERROR=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_WERROR=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
  -DQV_SANITIZE=address,undefined -DQV_BUILD_FUZZ=ON -DQV_BUILD_SHELL=OFF -DQV_BUILD_BENCH=OFF >/dev/null

logs="$here/build/test-logs"
mkdir -p "$logs"
# The normal lane writes its build's exit status here for the page lane.
built="$logs/normal-build.status"
# The page lane leaves this when it ends, passed or not, for the checked lane.
page_ended="$logs/page.ended"
rm -f "$built" "$page_ended"

normal() {
  local rc=0
  cmake --build build || rc=$?
  echo "$rc" >"$built.part" && mv "$built.part" "$built"
  [ "$rc" -eq 0 ] || return "$rc"
  ctest --test-dir build --output-on-failure -j "$(nproc)"
}
# The checked build: the same tests under AddressSanitizer and UBSan, where
# a leak fails a test too, and every fuzz harness for a minute beside them.
# Its compiling runs in the idle scheduling class, so the other lanes keep
# their pace, the program's own background work (embeddings, model runs at
# nice 10, which the journeys wait on) included.
# Once the journeys have ended, the rest of the build runs at normal priority:
# on a machine kept busy by other work, the idle class gets next to no
# processor time, and the lane would never end.
checked_build() {
  if ! command -v chrt >/dev/null 2>&1; then
    nice -n 19 cmake --build build-asan
    return
  fi
  chrt --idle 0 ninja -C build-asan &
  local b=$!
  until [ -f "$page_ended" ] || ! kill -0 "$b" 2>/dev/null; do sleep 2; done
  if kill -0 "$b" 2>/dev/null; then
    # ninja stops its compilers and removes their partial outputs
    kill -TERM "$b" 2>/dev/null || true
    wait "$b" || true
    cmake --build build-asan
  else
    wait "$b"
  fi
}
checked() {
  checked_build
  # Whole-model runs take minutes under the sanitizers; the normal build
  # runs them (tests/long_model_runs.txt lists them).
  local long
  long=$(grep -v '^#' tests/long_model_runs.txt | grep . | paste -sd '|')
  local rc=0 fuzz
  bash tests/fuzz/run.sh build-asan &
  fuzz=$!
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" \
    -E "$long" ||
    rc=1
  wait "$fuzz" || rc=1
  return "$rc"
}
page() {
  trap 'touch "$page_ended"' EXIT
  # The page's checks share ui/.svelte-kit with the normal build's page
  # build, and the journeys need the program: both wait for that build.
  until [ -f "$built" ]; do sleep 2; done
  if [ "$(cat "$built")" != 0 ]; then
    echo "page: the normal build failed (see the normal lane)"
    return 1
  fi
  if [ -f ui/package.json ]; then
    (cd ui && npm run check --silent && npm test --silent)
  fi
  if [ -f tests/e2e/run.sh ]; then
    bash tests/e2e/run.sh
  fi
}

lanes=(normal checked page)
pids=()
for lane in "${lanes[@]}"; do
  ( set -euo pipefail; "$lane" ) >"$logs/$lane.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!lanes[@]}"; do
  lane="${lanes[$i]}"
  if wait "${pids[$i]}"; then
    echo "== $lane: passed"
    cat "$logs/$lane.log"
  else
    failed=1
    echo "== $lane: FAILED" >&2
    cat "$logs/$lane.log" >&2
  fi
done
exit "$failed"
