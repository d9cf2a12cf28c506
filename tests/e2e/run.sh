#!/usr/bin/env bash
# End-to-end tests: builds the program (and with it the page) and the stand-in engine and Ollama, starts
# `quarivent --serve` with a fresh data folder, runs every tests/e2e/*.e2e.mjs
# against it in headless Chromium (QUARIVENT_E2E_URL), then opens the desktop
# window under Xvfb and a private D-Bus session. Screenshots go to
# build/e2e-screenshots/ and their paths are printed.
#
# Names given (`run.sh stats journey desktop desktop_journey`) run only those
# tests. A test that prints a line starting "skip" has not shown the feature
# works and counts as failed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$here"
[ -d build ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target quarivent fake-llama-server fake-ollama >/dev/null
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
wanted=("$@")
chosen() {
  [ ${#wanted[@]} -eq 0 ] && return 0
  local w
  for w in "${wanted[@]}"; do [ "$w" = "$1" ] && return 0; done
  return 1
}
# runs one test, its output shown and kept, and counts it
run_one() {
  local name="$1"
  shift
  echo "e2e: $name"
  local out="$data/out.txt" rc=0 p
  # In a session of its own, so that what a test that died left running (its
  # server, a fake provider) is ended with it and holds no output open.
  setsid timeout -k 10 300 "$@" >"$out" 2>&1 &
  p=$!
  wait "$p" || rc=$?
  kill -- -"$p" 2>/dev/null || true
  cat "$out"
  if [ "$rc" -eq 0 ] && grep -q '^skip' "$out"; then
    echo "e2e: $name skipped a check, which counts as a failure"
    rc=1
  fi
  if [ "$rc" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "e2e: FAILED $name"; fi
}

for t in tests/e2e/*.e2e.mjs; do
  name="$(basename "$t" .e2e.mjs)"
  chosen "$name" || continue
  # each test starts without unsaved work of the one before, which the page would offer to restore
  rm -f "$data/home/unsaved-analysis.autosave"
  run_one "$t" node "$t"
done

chosen desktop && run_one "desktop window" bash tests/e2e/desktop.sh
chosen desktop_journey && run_one "desktop window journey" bash tests/e2e/desktop_journey.sh

echo "e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
