#!/usr/bin/env bash
# Sets up, builds and starts the application. With no display it serves the
# page on the loopback bridge instead (quarivent --serve).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/quarivent "$@"
fi
exec build/quarivent --serve "$@"
