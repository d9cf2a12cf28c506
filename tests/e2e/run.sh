#!/usr/bin/env bash
# End-to-end tests: builds the program (and with it the page), starts
# `quarivent --serve` with a fresh data folder, runs every tests/e2e/*.e2e.mjs
# against it in headless Chromium (QUARIVENT_E2E_URL), then opens the desktop
# window under Xvfb and a private D-Bus session. Screenshots go to
# build/e2e-screenshots/ and their paths are printed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$here"
[ -d build ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target quarivent >/dev/null
mkdir -p build/e2e-screenshots

data="$(mktemp -d "${TMPDIR:-/tmp}/quarivent-e2e-XXXXXX")"
log="$data/serve.log"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

QUARIVENT_DATA_DIR="$data/home" build/quarivent --serve --test-commands >"$log" 2>&1 &
pid=$!
url=""
for _ in $(seq 1 100); do
  url="$(grep -o 'http://127\.0\.0\.1:[0-9]*/#token=[0-9a-f]*' "$log" | head -n1 || true)"
  [ -n "$url" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "e2e: quarivent --serve printed no address:" >&2
  cat "$log" >&2
  exit 1
fi
export QUARIVENT_E2E_URL="$url"

passed=0
failed=0
for t in tests/e2e/*.e2e.mjs; do
  echo "e2e: $t"
  # each test starts without unsaved work of the one before, which the page would offer to restore
  rm -f "$data/home/unsaved-analysis.autosave"
  if timeout 300 node "$t"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "e2e: FAILED $t"; fi
done

echo "e2e: desktop window"
if bash tests/e2e/desktop.sh; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "e2e: FAILED desktop window"; fi

echo "e2e: desktop window journey"
if bash tests/e2e/desktop_journey.sh; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "e2e: FAILED desktop window journey"; fi

echo "e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
