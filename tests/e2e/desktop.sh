#!/usr/bin/env bash
# The desktop window under Xvfb and a private D-Bus session (so no helper
# process outlives the test): it opens with its title and size, shows the
# page (screenshot), and the page's command calls are answered.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$here"
shots="$here/build/e2e-screenshots"
mkdir -p "$shots"
data="$(mktemp -d "${TMPDIR:-/tmp}/quarivent-desktop-XXXXXX")"
trap 'rm -rf "$data"' EXIT
export QUARIVENT_DATA_DIR="$data/home" SHOTS="$shots" OUT="$data/probe.out" TREE="$data/tree.txt"

timeout 120 dbus-run-session -- xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  build/quarivent --test-commands --probe "$SHOTS" >"$OUT" 2>"$OUT.err" &
  p=$!
  for _ in $(seq 1 200); do
    grep -q "^probe:" "$OUT" && break
    kill -0 $p 2>/dev/null || break
    sleep 0.2
  done
  xwininfo -root -tree >"$TREE" 2>&1 || true
  kill $p 2>/dev/null || true
  wait $p 2>/dev/null || true
' >/dev/null 2>&1 || true

report="$(grep '^probe:' "$OUT" | head -n1 | sed 's/^probe: //' || true)"
if [ -z "$report" ]; then
  echo "desktop: the window gave no report" >&2
  cat "$OUT" "$OUT.err" >&2 || true
  exit 1
fi
REPORT="$report" TREE_FILE="$TREE" node --input-type=module -e '
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
const r = JSON.parse(process.env.REPORT);
const tree = readFileSync(process.env.TREE_FILE, "utf8");
// The X server sees a top-level window with the exact title and size.
assert.match(tree, /"Quarivent FCS": \([^)]*\)\s+1400x900\+/, tree);
assert.equal(r.title, "Quarivent FCS");
assert.equal(r.width, 1400);
assert.equal(r.height, 900);
const p = r.page;
assert.equal(p.kind, "window");
assert.equal(p.origin, "quarivent://localhost");
assert.deepEqual(p.answer, { echo: "from the window" });
assert.deepEqual(p.items, [{ index: 0 }, { index: 1 }, { index: 2 }]);
assert.deepEqual(p.events, [{ text: "from the window" }]);
assert.equal(p.version, "0.5.0");
// Every linked stylesheet was accepted (a wrong type leaves the page unstyled).
assert.ok(p.links > 0);
assert.equal(p.sheets, p.links);
assert.match(p.refused, /process\|exit/);
assert.equal(p.missing, "Command no_such_command not found");
assert.equal(p.prior, false);
assert.equal(p.language, null);
assert.ok(r.screenshot, "no screenshot");
console.log("ok - desktop window: title, size, page, command, channel and event");
console.log(`screenshot: ${r.screenshot}`);
'
