#!/usr/bin/env bash
# Sets up, builds and runs every test: the back end's tests through CTest, the
# same under the sanitizers (build-asan) and the fuzz harnesses, then the
# page's logic tests and the end-to-end tests when the page exists.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
bash tools/setup.sh
# Folders include only the folders below them.
python3 tools/layer_check.py
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The checked build: the same tests under AddressSanitizer and UBSan, where
# a leak fails a test too, then every fuzz harness for a minute.
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQV_SANITIZE=address,undefined -DQV_BUILD_FUZZ=ON -DQV_BUILD_SHELL=OFF -DQV_BUILD_BENCH=OFF
cmake --build build-asan
# Long model runs take minutes under the sanitizers (a whole PX-9 prediction,
# even of a small file, about five: the encoder's kernels are instrumented);
# the normal build runs them. The refusals, chain, store, report and tool
# tests around them still run here.
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" \
  -E "^(UmapReference\\.|Px9Encoder\\.EqualCellsGiveEqualBits|Px9Refit\\.|Px9ModelToolRun\\.|Px9SimulatedFile\\.|Px9Run\\.(MacsQuant|MassCytometry|SimulatedFile|AllEight|RequestedLists|WrittenFiles)|PredictPopulationsCommand\\.(MacsQuant|EmptyList))"
bash tests/fuzz/run.sh build-asan
if [ -f ui/package.json ]; then
  (cd ui && npm run check --silent && npm test --silent)
fi
if [ -f tests/e2e/run.sh ]; then
  bash tests/e2e/run.sh
fi
