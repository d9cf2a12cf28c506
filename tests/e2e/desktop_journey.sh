#!/usr/bin/env bash
# The desktop window under Xvfb and a private D-Bus session, used as an
# analyst would: it starts, a real file dropped on the page opens and is
# listed with its event count in the styled page, its dot plot is drawn
# (screenshot), and the window's close button, answered "Don't Save" for the
# unsaved analysis, ends the program with status 0.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$here"
shared="${QUARIVENT_SHARED_FCS:-$(cd "$here/.." && pwd)/shared/data/fcs}"
for d in "$here/../shared/data/fcs" "$here/../../shared/data/fcs"; do
  [ -d "$shared" ] || shared="$d"
done
file="$shared/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs"
if [ ! -f "$file" ]; then
  echo "not ok - the shared real data file $file is missing"
  exit 1
fi
file="$(cd "$(dirname "$file")" && pwd)/$(basename "$file")"
shots="$here/build/e2e-screenshots"
mkdir -p "$shots"
data="$(mktemp -d "${TMPDIR:-/tmp}/quarivent-desktop-journey-XXXXXX")"
trap 'rm -rf "$data"' EXIT
export QUARIVENT_DATA_DIR="$data/home" SHOTS="$shots" OUT="$data/probe.out" RC="$data/rc" FILE="$file"

timeout 150 dbus-run-session -- xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  rc=0
  timeout 120 build/quarivent --test-commands --probe "$SHOTS" --probe-open "$FILE" >"$OUT" 2>"$OUT.err" || rc=$?
  echo "$rc" >"$RC"
' >/dev/null 2>&1 || true

report="$(grep '^probe:' "$OUT" | head -n1 | sed 's/^probe: //' || true)"
if [ -z "$report" ]; then
  echo "desktop journey: the window gave no report" >&2
  cat "$OUT" "$OUT.err" >&2 || true
  exit 1
fi
REPORT="$report" RC_VALUE="$(cat "$RC" 2>/dev/null || echo none)" node --input-type=module -e '
import assert from "node:assert/strict";
const r = JSON.parse(process.env.REPORT);
const p = r.page;
assert.ok(p && typeof p === "object", JSON.stringify(r));
assert.equal(p.kind, "window");
assert.equal(p.listed, true, "the dropped file is in the file list");
assert.equal(p.active, process.env.FILE);
assert.equal(p.total, 66165);
assert.equal(p.events, "66.2K events");
// Every style sheet of the page is read (a refused one shows an unstyled page).
assert.ok(p.sheets.length > 0 && p.sheets.every((s) => s.rules > 0), JSON.stringify(p.sheets));
assert.ok(r.screenshot, "no screenshot");
console.log("ok - desktop window: a dropped real file opens and is listed with its event count");
console.log(`screenshot: ${r.screenshot}`);
// The dot plot of the file is drawn, with the count of the events it stands for.
assert.equal(p.plot?.type, "scatter", JSON.stringify(p.plot));
assert.equal(p.plot.error, null);
assert.ok(p.plot.canvas && p.plot.size?.[0] > 0 && p.plot.size?.[1] > 0 && p.plot.scene?.includes("points"), JSON.stringify(p.plot));
assert.match(p.plot.count ?? "", /^66,165 events/);
assert.deepEqual(p.failures, []);
console.log("ok - desktop window: the dot plot of the file is drawn");
assert.equal(process.env.RC_VALUE, "0", "the close button ends the program with status 0");
console.log("ok - desktop window: closed from its close button with status 0");
'
