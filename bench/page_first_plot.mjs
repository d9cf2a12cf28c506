// The first plot after a 1,000,000 × 30 file is chosen, many times over: each
// run opens a fresh page on one served application and chooses its own copy
// of the file (so the back end reads it anew), timed in the page from the
// dialog's OK to the frame after the points are uploaded, as
// bench/page_latency.mjs times its one run. Beside each time it prints the
// plot's own frames drawn by then and, on Linux, the processor time each of
// the browser's processes and the back end spent from the OK to that frame:
// with software graphics the graphics process's share is what the page's
// frames cost, and it shares the processors with the page and the back end.
// "Two frames later" is when the page begins its second frame after that one,
// which waits for the graphics process to draw the plot.
// Run by hand on a quiet machine (it judges nothing):
//   node bench/page_first_plot.mjs                (starts build/quarivent --serve)
//   QUARIVENT_BIN=/path/to/quarivent BENCH_RUNS=8 node bench/page_first_plot.mjs
//   BENCH_IDLE_MS=0                              (the file chosen as soon as the page shows; 1500 ms by default)
//   BENCH_TRACE=trace.json                        (a Chromium trace of the last run, with paint,
//                                                   raster and graphics-process events)
import { copyFileSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { choosePaths, launchBrowser, openPage, root, startServer } from '../tests/e2e/harness.mjs';
import { writeBigFcs } from './page_files.mjs';

const RUNS = Number(process.env.BENCH_RUNS ?? 8);
const work = mkdtempSync(join(tmpdir(), 'quarivent-first-plot-'));
const big = join(work, 'bench_1M_30.fcs');
writeBigFcs(big, 1_000_000);

const server = await startServer('first-plot', { dataDir: join(work, 'data'), program: process.env.QUARIVENT_BIN ?? join(root, 'build', 'quarivent') });
const url = server.url;

// Processor time (ms) of this script's descendants, by kind: the back end and
// each kind of browser process ('gpu-process', 'renderer', ...).
const statOf = (pid) => {
  const s = readFileSync(`/proc/${pid}/stat`, 'utf8');
  return s.slice(s.lastIndexOf(')') + 2).split(' ');
};
function processorTimes() {
  if (!existsSync('/proc/self/stat')) return null;
  const parent = new Map();
  const rows = [];
  for (const p of readdirSync('/proc')) {
    if (!/^\d+$/.test(p)) continue;
    try {
      const f = statOf(p);
      parent.set(p, f[1]);
      rows.push([p, Number(f[11]) + Number(f[12])]);
    } catch {
      // ended meanwhile
    }
  }
  const mine = (p) => {
    for (let q = parent.get(p), i = 0; q && i < 10; q = parent.get(q), i++) if (q === String(process.pid)) return true;
    return false;
  };
  const hz = 100;
  const byKind = {};
  for (const [p, ticks] of rows) {
    if (!mine(p)) continue;
    let kind = 'other';
    try {
      const cmd = readFileSync(`/proc/${p}/cmdline`, 'utf8');
      kind = String(server.pid) === p ? 'back end' : (/--type=([a-z-]+)/.exec(cmd)?.[1] ?? 'browser');
    } catch {
      continue;
    }
    byKind[kind] = (byKind[kind] ?? 0) + (ticks * 1000) / hz;
  }
  return byKind;
}

const hooks = () => {
  document.addEventListener(
    'click',
    (e) => {
      if (window.__T0_AT_OK__ && e.target?.closest?.('[data-shell-dialog-ok]')) {
        window.__T0_AT_OK__ = false;
        window.__T0__ = performance.now();
      }
    },
    true
  );
};

const browser = await launchBrowser({ webgl: true });
const times = [];
const shown = [];
const cpu = [];
try {
  for (let r = 0; r < RUNS; r++) {
    const path = join(work, `run${r}.fcs`);
    copyFileSync(big, path);
    const { page, context } = await openPage(browser, { init: hooks, url });
    // by default the page's start-up work is done first; BENCH_IDLE_MS=0 opens as soon as it shows, as page_latency.mjs does
    await page.waitForTimeout(Number(process.env.BENCH_IDLE_MS ?? 1500));
    await page.click('[data-menu="file"]');
    await page.click('[data-item="open-fcs-files"]');
    await page.evaluate(() => (window.__T0_AT_OK__ = true));
    const trace = process.env.BENCH_TRACE && r === RUNS - 1;
    if (trace) {
      const categories = ['devtools.timeline', 'v8.execute', 'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.frame', 'disabled-by-default-devtools.timeline.invalidationTracking', 'cc', 'viz', 'gpu', 'blink'];
      await browser.startTracing(page, { path: process.env.BENCH_TRACE, categories });
    }
    const before = processorTimes();
    await choosePaths(page, [path]);
    await page.waitForFunction(
      () => {
        const p = window.__QUARIVENT_PLOTS__?.panels?.[0];
        const ok = !!p?.reply() && p.uploads() > 0;
        if (ok && window.__T1__ == null) window.__T1__ = performance.now();
        return ok;
      },
      null,
      { timeout: 60000, polling: 'raf' }
    );
    // The page's next frames wait for the graphics process to draw the
    // plot's: the second one after starts once that frame is on its way.
    await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(() => ok((window.__T2__ = performance.now()))))));
    const after = processorTimes();
    const run = await page.evaluate(() => ({ ms: window.__T1__ - window.__T0__, shown: window.__T2__ - window.__T0__, frames: window.__QUARIVENT_PLOTS__.panels[0].frames() }));
    if (trace) await browser.stopTracing();
    times.push(run.ms);
    shown.push(run.shown);
    if (before && after) cpu.push(Object.fromEntries(Object.keys(after).map((k) => [k, after[k] - (before[k] ?? 0)])));
    console.log(`run ${r + 1}: first plot ${run.ms.toFixed(0)} ms, two frames later ${run.shown.toFixed(0)} ms, plot frames drawn ${run.frames}`);
    await context.close();
    rmSync(path, { force: true });
  }
} finally {
  await browser.close();
  server.stop();
  rmSync(work, { recursive: true, force: true });
}
const sorted = [...times].sort((a, b) => a - b);
console.log(`first plot after choosing a 1M × 30 file: median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms (goal ≤ 300 ms) [${times.map((m) => m.toFixed(0)).join(', ')}]`);
const later = [...shown].sort((a, b) => a - b);
console.log(`  two frames later: median ${later[Math.floor(later.length / 2)].toFixed(0)} ms [${shown.map((m) => m.toFixed(0)).join(', ')}]`);
for (const kind of [...new Set(cpu.flatMap(Object.keys))].sort().filter((k) => cpu.some((c) => (c[k] ?? 0) >= 50))) {
  console.log(`  processor time of ${kind} from the OK to that frame, ms: ${cpu.map((c) => (c[kind] ?? 0).toFixed(0)).join(', ')}`);
}
console.log(`load ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
