#!/usr/bin/env bash
# Sets up, builds and runs every test: the back end's tests through CTest, the
# same under the sanitizers (build-asan) and the fuzz harnesses, then the
# page's logic tests and the end-to-end tests when the page exists.
#
# Once the normal build is done, three lanes run side by side, since none
# waits for another: its tests; the checked build, its tests and the fuzz
# harnesses (these two at once); the page's tests and the end-to-end tests.
# Each lane's output goes to build/test-logs/LANE.log and is shown when the
# lane ends; any lane that fails fails the run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
bash tools/setup.sh
# Folders include only the folders below them.
python3 tools/layer_check.py
# The C++ sources keep the style of .clang-format.
bash tools/format_check.sh
# A compiler warning fails the build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_WERROR=ON
cmake --build build
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_WERROR=ON \
  -DQV_SANITIZE=address,undefined -DQV_BUILD_FUZZ=ON -DQV_BUILD_SHELL=OFF -DQV_BUILD_BENCH=OFF >/dev/null

normal() {
  ctest --test-dir build --output-on-failure -j "$(nproc)"
}
# The checked build: the same tests under AddressSanitizer and UBSan, where
# a leak fails a test too, and every fuzz harness for a minute beside them.
# Its compiling runs at a lower priority, so the other lanes' tests keep
# their pace.
checked() {
  nice -n 10 cmake --build build-asan
  # Long model runs take minutes under the sanitizers (a whole PX-9 prediction,
  # even of a small file, about five: the encoder's kernels are instrumented);
  # the normal build runs them. The refusals, chain, store, report and tool
  # tests around them still run here.
  local rc=0 fuzz
  bash tests/fuzz/run.sh build-asan &
  fuzz=$!
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" \
    -E "^(UmapReference\\.|Px9Encoder\\.EqualCellsGiveEqualBits|Px9Refit\\.|Px9ModelToolRun\\.|Px9SimulatedFile\\.|Px9Run\\.(MacsQuant|MassCytometry|SimulatedFile|AllEight|RequestedLists|WrittenFiles)|PredictPopulationsCommand\\.(MacsQuant|EmptyList))" ||
    rc=1
  wait "$fuzz" || rc=1
  return "$rc"
}
page() {
  if [ -f ui/package.json ]; then
    (cd ui && npm run check --silent && npm test --silent)
  fi
  if [ -f tests/e2e/run.sh ]; then
    bash tests/e2e/run.sh
  fi
}

logs="$here/build/test-logs"
mkdir -p "$logs"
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
