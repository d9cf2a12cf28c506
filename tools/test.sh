#!/usr/bin/env bash
# Sets up, builds and runs every test: the back end's tests through CTest, then
# the page's logic tests and the end-to-end tests when the page exists.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ -f ui/package.json ]; then
  (cd ui && npm test --silent)
fi
if [ -f tests/e2e/run.sh ]; then
  bash tests/e2e/run.sh
fi
