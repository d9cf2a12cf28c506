// Latency of the page's main-road interactions in headless Chromium over the
// loopback bridge, as an analyst meets them: two 1,000,000 × 30 float32 files
// with a 10-channel spillover written here, six real files of
// ../shared/data/fcs and one, then five gates. Each
// action is done with the pointer or the keyboard and timed in the page from
// the input to the frame after the result is drawn; the median of five runs
// is printed beside its goal, then the back end's own timings per command
// (QUARIVENT_COMMAND_TIMINGS) and the page's long main-thread tasks. The
// workspace is opened in fresh pages, in turn as soon as the page shows and
// 2 s later (the page's start-up work done, as after a click on the start page).
// Run by hand on a quiet machine (it judges nothing):
//   node bench/page_latency.mjs            (starts build/quarivent --serve)
//   QUARIVENT_BIN=/path/to/quarivent node bench/page_latency.mjs
//   BENCH_TRACE=trace.json                 (also writes a Chromium performance trace, with samples,
//   BENCH_TRACE_PHASE='channel 50k'         of one phase: by default 'matrix cell 1 file';
//   BENCH_TRACE_CATEGORIES=gpu,viz          more trace categories, comma-separated)
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { cpus, loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { choosePaths, launchBrowser, openPage, root, sharedData, startServer } from '../tests/e2e/harness.mjs';
import { bigNames, writeBigFcs } from './page_files.mjs';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const fcs = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const real = [
  join(fcs, 'instruments', 'Saeys_11.fcs'), // 50,000 events with a spillover matrix
  join(fcs, 'instruments', 'Miltenyi Biotec - MACSQuant Analyzer.fcs'),
  join(fcs, 'instruments', 'Accuri - C6.fcs'),
  join(fcs, 'compensation', 'test_comp_example.fcs'),
  join(fcs, 'compensation', 'Compensation Controls_Blue B Stained Control_005.fcs'),
  join(fcs, 'compensation', 'Compensation Controls_Red A Stained Control_004.fcs')
];
const mid = real[0];

const work = mkdtempSync(join(tmpdir(), 'quarivent-latency-'));
const big = join(work, 'bench_1M_30_a.fcs');
const big2 = join(work, 'bench_1M_30_b.fcs');
writeBigFcs(big, 1_000_000);
writeBigFcs(big2, 1_000_000, 777);

// ---- the served application, its per-command timings collected --------
const timings = [];
async function startTimedServer() {
  let phase = 'setup';
  const onOutput = (d) => {
    for (const line of String(d).split('\n')) {
      const m = /^\[quarivent-timing\] (\S+) (.*)$/.exec(line);
      if (m) timings.push({ phase, command: m[1], fields: Object.fromEntries(m[2].split(' ').map((kv) => kv.split('='))) });
    }
  };
  const server = await startServer('latency', {
    dataDir: join(work, 'data'),
    env: { QUARIVENT_COMMAND_TIMINGS: '1' },
    program: process.env.QUARIVENT_BIN ?? join(root, 'build', 'quarivent'),
    onOutput
  });
  return { url: server.url, setPhase: (p) => (phase = p), stop: server.stop };
}

const benchHooks = () => {
      // A file is chosen when the dialog's OK is clicked: the clock of the first plot starts there.
      document.addEventListener('click', (e) => {
        if (window.__T0_AT_OK__ && e.target?.closest?.('[data-shell-dialog-ok]')) {
          window.__T0_AT_OK__ = false;
          window.__T0__ = performance.now();
        }
      }, true);
      // Long main-thread tasks, for the findings.
      window.__LONG_TASKS__ = [];
      new PerformanceObserver((l) => l.getEntries().forEach((e) => window.__LONG_TASKS__.push(e.duration))).observe({ entryTypes: ['longtask'] });
      // What "done" means for each action (the page forbids evaluating text).
      const stores = () => window.__QUARIVENT_PAGE_STORES__;
      const plot = () => window.__QUARIVENT_PLOTS__?.panels?.[0];
      window.__BENCH__ = {
        listed: (ps) => ps.every((p) => [...document.querySelectorAll('[data-testid="file-item"]')].some((e) => e.dataset.path === p)),
        firstPlot: () => !!plot()?.reply() && plot().uploads() > 0,
        plotRedrawn: (a) => {
          const r = plot()?.reply();
          return !!r && plot().uploads() > a.uploads && (a.x == null || r.x_name === a.x) && (a.y == null || r.y_name === a.y);
        },
        // every gate counted anew (or refused: a gate whose channels the file lacks)
        countsDone: (a) =>
          plot().uploads() > a.uploads &&
          a.paths.every((p) =>
            stores().gates.gates.every((g) => stores().gates.errors[p]?.[g.id] || (stores().gates.results[p]?.[g.id] && stores().gates.results[p][g.id] !== window.__SEEN__?.[p]?.[g.id]))
          ),
        switched: (a) => stores().files.activeFile?.path === a.path && window.__BENCH__.plotRedrawn(a),
        gateAdded: (n) => stores().gates.gates.length === n,
        // the active file's gates all counted, as the gate list shows them
        activeCounted: () => {
          const s = stores().gates;
          const p = stores().files.activeFile?.path;
          return !!p && s.gates.length > 0 && s.gates.every((g) => s.results[p]?.[g.id] || s.errors[p]?.[g.id]);
        },
        lastCounted: () => {
          const s = stores().gates;
          return !!s.results[stores().files.activeFile.path]?.[s.gates.at(-1).id];
        }
      };
};

const server = await startTimedServer();
const browser = await launchBrowser({ webgl: true });
const results = [];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

try {
  const { page, errors } = await openPage(browser, { init: benchHooks });
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.goto(server.url);
  await page.waitForSelector('[data-testid="plot-area"]');
  const panel = '[data-testid="plot-panel"][data-panel-index="0"]';
  // Each phase names the back end's timings; one of them may be traced.
  const tracePhase = process.env.BENCH_TRACE_PHASE ?? 'matrix cell 1 file';
  let tracing = false;
  const phase = async (name) => {
    if (tracing) await browser.stopTracing();
    tracing = !!process.env.BENCH_TRACE && name === tracePhase;
    if (tracing) {
      const categories = ['devtools.timeline', 'v8.execute', 'disabled-by-default-devtools.timeline', 'disabled-by-default-v8.cpu_profiler', ...(process.env.BENCH_TRACE_CATEGORIES ?? '').split(',').filter(Boolean)];
      await browser.startTracing(page, { path: process.env.BENCH_TRACE, categories });
    }
    server.setPhase(name);
  };
  const item = (p) => `[data-testid="file-item"][data-path="${p.replace(/"/g, '\\"')}"]`;

  // In-page clock: mark before the input, then wait for `done` (a function
  // source over the page's hooks) and one frame more.
  const mark = () => page.evaluate(() => (window.__T0__ = performance.now()));
  const until = async (done, arg = null, timeout = 60000) => {
    await page.waitForFunction(
      ([name, a]) => {
        const ok = window.__BENCH__[name](a);
        if (ok && window.__T1__ == null) window.__T1__ = performance.now();
        return ok;
      },
      [done, arg],
      { timeout, polling: 'raf' }
    );
    await page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => ok())));
    return page.evaluate(() => {
      const t = window.__T1__ - window.__T0__;
      window.__T1__ = null;
      return t;
    });
  };
  const uploads = () => page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].uploads());
  const record = (action, goal, ms, note = '') => {
    results.push({ action, goal, ms, note });
    console.log(`${action}: median ${median(ms).toFixed(0)} ms (goal ≤ ${goal} ms) [${ms.map((m) => m.toFixed(0)).join(', ')}]${note ? ` ${note}` : ''}`);
  };
  const settle = () => page.waitForTimeout(600);

  // ---- first plot after choosing the 1M file ----
  await phase('open 1M');
  await page.click('[data-menu="file"]');
  await page.click('[data-item="open-fcs-files"]');
  await page.evaluate(() => {
    window.__T0__ = window.__T0_FILL__ = performance.now();
    window.__T0_AT_OK__ = true;
  });
  await choosePaths(page, [big]);
  const listed = await until('listed', [big]);
  // both from the dialog's OK: a plot may well be drawn before the frame that shows the list
  await page.evaluate(() => (window.__T1__ = null));
  const plotted = await until('firstPlot');
  const filling = await page.evaluate(() => window.__T0__ - window.__T0_FILL__);
  const resizes = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].renderer.canvasResizes ?? '?');
  record('first plot after choosing a 1M × 30 file', 300, [plotted], `(from the dialog's OK; listed at ${listed.toFixed(0)} ms; ${(plotted + filling).toFixed(0)} ms from before the dialog was filled in, as measured before; canvas resized ${resizes} times after it was made; one run)`);
  await settle();
  const names1M = bigNames;

  const channelRuns = async (label, goal, names) => {
    const ms = [];
    for (let r = 0; r < RUNS; r++) {
      const x = 2 + (r % 3);
      const before = await uploads();
      await mark();
      await page.selectOption(`${panel} [data-testid="x-param"]`, String(x));
      ms.push(await until('plotRedrawn', { uploads: before, x: names[x] }));
      await settle();
    }
    record(label, goal, ms);
  };
  // selecting the X channel is its <select> answered with the keyboard-free choice
  const currentX = await page.inputValue(`${panel} [data-testid="x-param"]`);
  if (currentX === '2') await page.selectOption(`${panel} [data-testid="x-param"]`, '0');
  await settle();
  await phase('channel 1M');
  await channelRuns('change the X channel, 1M events', 150, names1M);

  // ---- compensation off / on, 1M ----
  await phase('compensation 1M');
  if (!(await page.isVisible('[data-testid="comp-panel"]'))) await page.click('[data-testid="toggle-comp-panel"]');
  await page.waitForSelector('[data-testid="comp-toggle"]');
  {
    const ms = [];
    for (let r = 0; r < RUNS; r++) {
      const before = await uploads();
      await mark();
      await page.click('[data-testid="comp-toggle"]');
      ms.push(await until('plotRedrawn', { uploads: before }));
      await settle();
    }
    record('compensation off / on, 1M', 200, ms);
    const on = await page.evaluate(() => !!window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs().spilloverChannels);
    if (!on) await page.click('[data-testid="comp-toggle"]'), await settle();
  }

  const snapshotResults = (paths) => page.evaluate((ps) => {
    const s = window.__QUARIVENT_PAGE_STORES__.gates;
    window.__SEEN__ = Object.fromEntries(ps.map((p) => [p, { ...(s.results[p] ?? {}) }]));
  }, paths);
  let edits = 0; // every edit a new value, or nothing would change
  const editCell = async (label, goal, paths) => {
    const ms = [];
    for (let r = 0; r < RUNS; r++) {
      const before = await uploads();
      await snapshotResults(paths);
      await page.click('[data-testid="comp-cell"][data-row="0"][data-col="1"]');
      await page.waitForSelector('[data-testid="comp-cell-input"]');
      await page.fill('[data-testid="comp-cell-input"]', (0.1 + 0.001 * ++edits).toFixed(3));
      await mark();
      await page.press('[data-testid="comp-cell-input"]', 'Enter');
      ms.push(
        await until('countsDone', { uploads: before, paths }).catch(async (e) => {
          const why = await page.evaluate(([b, ps]) => {
            const s = window.__QUARIVENT_PAGE_STORES__;
            return JSON.stringify({ uploads: window.__QUARIVENT_PLOTS__.panels[0].uploads(), before: b, spill: s.compensation.spilloverArgs(ps[0]), results: ps.map((p) => s.gates.gates.map((g) => [g.name, !!s.gates.results[p]?.[g.id], s.gates.results[p]?.[g.id] === window.__SEEN__?.[p]?.[g.id], s.gates.errors[p]?.[g.id]])) });
          }, [before, paths]);
          throw new Error(`${label}: not done: ${why}`);
        })
      );
      await settle();
    }
    record(label, goal, ms);
  };

  // ---- one gate, then four more, on the 1M file (through the store: the setting, not the action) ----
  await phase('gates');
  const allCounted = () => page.waitForFunction((p) => {
    const s = window.__QUARIVENT_PAGE_STORES__.gates;
    return s.gates.every((g) => s.results[p]?.[g.id] || s.errors[p]?.[g.id]);
  }, big, { timeout: 60000 });
  await page.evaluate(() => {
    const s = window.__QUARIVENT_PAGE_STORES__.gates;
    s.addGate({ type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 30000, x_max: 110000, y_min: 10000, y_max: 80000 }, 'Cells', null);
    s.setDrawingMode(null);
  });
  await allCounted();
  await settle();
  await phase('matrix cell 1 gate');
  await editCell('edit one matrix cell, 1 file of 1M × 30, 1 gate (plot and count)', 100, [big]);
  await page.evaluate(() => {
    const s = window.__QUARIVENT_PAGE_STORES__.gates;
    const cells = s.gates.at(-1).id;
    s.addGate({ type: 'range', param_index: 2, min: 1000, max: 1e6 }, 'FL1+', cells);
    s.addGate({ type: 'range', param_index: 3, min: 3000, max: 1e6 }, 'FL2+', cells);
    s.addGate({ type: 'ellipse', x_param_index: 2, y_param_index: 3, center_x: 8000, center_y: 9000, radius_x: 6000, radius_y: 5000, rotation: 0.3 }, 'Blob', cells);
    s.addGate({ type: 'range', param_index: 4, min: 500, max: 1e6 }, 'FL3+', cells);
    s.setDrawingMode(null);
  });
  await allCounted();
  await settle();

  await phase('matrix cell 1 file');
  await editCell('edit one matrix cell, 1 file of 1M × 30, 5 gates (plot and counts)', 250, [big]);

  // ---- rectangle released → row, %, plot, 1M ----
  await phase('rectangle 1M');
  if (await page.isVisible('[data-testid="comp-panel"]')) await page.click('[data-testid="toggle-comp-panel"]');
  await page.selectOption(`${panel} [data-testid="x-param"]`, '0');
  await page.selectOption(`${panel} [data-testid="y-param"]`, '1');
  await settle();
  const canvas = page.locator(`${panel} [data-testid="plot-canvas"] canvas`);
  const pixel = async (x, y) => {
    const box = await canvas.boundingBox();
    const p = await page.evaluate(([x, y]) => window.__QUARIVENT_PLOTS__.panels[0].transform.dataToPixel(x, y), [x, y]);
    return { x: box.x + p.x, y: box.y + p.y };
  };
  {
    const rows = [];
    const pcts = [];
    for (let r = 0; r < RUNS; r++) {
      await page.click('[data-tool="rectangle"]');
      const a = await pixel(40000 + 1000 * r, 20000);
      const b = await pixel(90000, 70000);
      const n0 = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
      await page.mouse.move(a.x, a.y);
      await page.mouse.down();
      await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
      await page.mouse.move(b.x, b.y, { steps: 4 });
      await mark();
      await page.mouse.up();
      rows.push(await until('gateAdded', n0 + 1));
      pcts.push(
await until('lastCounted')
      );
      await settle();
      await page.evaluate(() => {
        const s = window.__QUARIVENT_PAGE_STORES__.gates;
        s.removeGate?.(s.gates.at(-1).id) ?? s.deleteGate?.(s.gates.at(-1).id);
      });
      await settle();
    }
    record('rectangle released → row listed, 1M', 150, rows);
    record('rectangle released → % shown, 1M', 150, pcts);
  }

  // ---- a second 1M × 30 file, then switching the active file between the two ----
  await phase('open second 1M');
  await page.click('[data-menu="file"]');
  await page.click('[data-item="open-fcs-files"]');
  await choosePaths(page, [big2]);
  await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p && !!window.__QUARIVENT_PLOTS__.panels[0].reply(), big2, { timeout: 60000 });
  await page.waitForFunction(() => window.__BENCH__.activeCounted(), null, { timeout: 60000 });
  await settle();
  await phase('switch file');
  {
    const ms = [];
    for (let r = 0; r < RUNS; r++) {
      const to = r % 2 === 0 ? big : big2;
      const before = await uploads();
      await mark();
      await page.click(item(to));
      ms.push(await until('switched', { uploads: before, path: to }));
      await settle();
    }
    record('switch the active file, 1M × 30 (plot redrawn)', 100, ms);
  }

  // ---- six real files open, then channel change at 50k, matrix cell with 6 files and 5 gates ----
  await phase('open 6 real files');
  await page.click('[data-menu="file"]');
  await page.click('[data-item="open-fcs-files"]');
  await mark();
  await choosePaths(page, real);
  const listed6 = await until('listed', real);
  console.log(`six real files listed ${listed6.toFixed(0)} ms after the dialog answered`);
  await page.click(item(mid));
  await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p, mid);
  await page.waitForFunction(() => !!window.__QUARIVENT_PLOTS__.panels[0].reply());
  await settle();
  const namesMid = await page.evaluate(async (p) => (await window.__QUARIVENT_SHELL_API__.invoke('get_fcs_info', { path: p })).parameters.map((q) => q.short_name), mid);
  await phase('channel 50k');
  await channelRuns('change the X channel, 50k events', 80, namesMid);

  await phase('matrix cell 6 files');
  if (!(await page.isVisible('[data-testid="comp-panel"]'))) await page.click('[data-testid="toggle-comp-panel"]');
  await page.waitForSelector('[data-testid="comp-cell"]');
  await editCell('edit one matrix cell, 6 files open, 5 gates', 400, [mid]);

  // ---- quadrant click → 4 gates listed, 50k ----
  await phase('quadrant 50k');
  if (await page.isVisible('[data-testid="comp-panel"]')) await page.click('[data-testid="toggle-comp-panel"]');
  await settle();
  {
    const ms = [];
    for (let r = 0; r < RUNS; r++) {
      await page.click('[data-tool="quadrant"]');
      const box = await canvas.boundingBox();
      const n0 = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
      await mark();
      await page.mouse.click(box.x + box.width * (0.4 + 0.03 * r), box.y + box.height * 0.5);
      ms.push(await until('gateAdded', n0 + 4));
      await settle();
      await page.evaluate((n) => {
        const s = window.__QUARIVENT_PAGE_STORES__.gates;
        while (s.gates.length > n) s.removeGate?.(s.gates.at(-1).id) ?? s.deleteGate?.(s.gates.at(-1).id);
      }, n0);
      await settle();
    }
    record('quadrant click → 4 gates listed, 50k', 150, ms);
  }

  // ---- open a workspace of these files and five gates, in a fresh page ----
  await phase('open workspace');
  {
    // six files: the two of 1M × 30 (the first active) and four real ones
    const all = [big, big2, ...real.slice(0, 4)];
    await page.evaluate((keep) => {
      const f = window.__QUARIVENT_PAGE_STORES__.files;
      f.closeFiles(f.files.filter((e) => !keep.includes(e.path)).map((e) => e.id));
      f.setActiveFile(f.files.find((e) => e.path === keep[0]).id);
    }, all);
    await settle();
    const doc = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.workspace.serializeWorkspace());
    const wsPath = join(work, 'bench.qvws');
    writeFileSync(wsPath, JSON.stringify(doc));
    const listedMs = [];
    let counts = [];
    const shownMs = [];
    const settledMs = [];
    const shownFrameMs = [];
    const settledFrameMs = [];
    // Opened as soon as the page shows, then (the shown figure only) once it has settled, as after a click on the start page.
    for (let r = 0; r < 2 * Math.min(RUNS, 3); r++) {
      const settled = r % 2 === 1;
      const fresh = await openPage(browser, { init: benchHooks });
      await fresh.page.goto(server.url);
      await fresh.page.waitForSelector('[data-testid="plot-area"]');
      if (settled) await fresh.page.waitForTimeout(2000);
      await fresh.page.evaluate(() => (window.__T0__ = performance.now()));
      fresh.page.evaluate((p) => window.__QUARIVENT_PAGE_STORES__.workspace.openWorkspacePath(p), wsPath).catch(() => {});
      // Two clocks: the frame in which the state first holds (as every other
      // row), and the page's next free moment after it, when this script's
      // next call runs there (what these rows recorded until now).
      const waitFor = async (name, arg) => {
        await fresh.page.waitForFunction(
          ([n, a]) => {
            const ok = window.__BENCH__[n](a);
            if (ok && window.__AT__ == null) window.__AT__ = performance.now();
            return ok;
          },
          [name, arg],
          { timeout: 120000, polling: 'raf' }
        );
        return fresh.page.evaluate(() => {
          const at = window.__AT__ - window.__T0__;
          window.__AT__ = null;
          return { frame: at, free: performance.now() - window.__T0__ };
        });
      };
      const listedAt = (await waitFor('listed', all)).free;
      const shownAt = await waitFor('activeCounted');
      if (settled) settledMs.push(shownAt.free), settledFrameMs.push(shownAt.frame);
      else listedMs.push(listedAt), shownMs.push(shownAt.free), shownFrameMs.push(shownAt.frame);
      if (r === 0) {
        // Every file's counts once all are in: the figures before and after a change must agree.
        counts = await fresh.page.waitForFunction(
          (ps) => {
            const s = window.__QUARIVENT_PAGE_STORES__.gates;
            if (!ps.every((p) => s.gates.every((g) => s.results[p]?.[g.id] || s.errors[p]?.[g.id]))) return null;
            return ps.map((p) => [p.split('/').pop(), ...s.gates.map((g) => s.results[p]?.[g.id]?.count ?? '-')]);
          },
          all,
          { timeout: 120000 }
        ).then((h) => h.jsonValue());
        counts.unshift(['file', ...(await fresh.page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => g.name)))]);
      }
      await fresh.context.close();
    }
    console.log('gate counts of the workspace, as the page shows them:');
    for (const row of counts) console.log(`  ${row.join(' | ')}`);
    record('open a workspace of 6 files and 5 gates → listed', 1500, listedMs);
    record('open a workspace of 6 files and 5 gates → the active file\'s counts shown', 400, shownMs);
    record('… the same, opened 2 s after the page showed', 400, settledMs);
    record('… counts shown, the frame they are first in', 400, shownFrameMs);
    record('… the same, opened 2 s after the page showed', 400, settledFrameMs);
  }

  if (tracing) await browser.stopTracing();
  // ---- the back end's own figures, per phase and command ----
  console.log('\nback end, per command (median total ms · median run ms · median reply bytes · calls):');
  const byKey = new Map();
  for (const t of timings) {
    const k = `${t.phase} | ${t.command}`;
    if (!byKey.has(k)) byKey.set(k, []);
    byKey.get(k).push(t.fields);
  }
  for (const [k, fs] of byKey) {
    const col = (f) => median(fs.map((x) => Number(x[f] ?? 0)));
    console.log(`  ${k}: total ${col('total_ms').toFixed(1)} · run ${col('run_ms').toFixed(1)} · reply ${col('bytes').toFixed(0)} B · ×${fs.length}`);
  }
  const longTasks = await page.evaluate(() => window.__LONG_TASKS__);
  console.log(`\npage long tasks (> 50 ms): ${longTasks.length}, total ${longTasks.reduce((a, b) => a + b, 0).toFixed(0)} ms, longest ${Math.max(0, ...longTasks).toFixed(0)} ms`);
  if (errors.length) console.log(`page errors: ${errors.join('; ')}`);
  console.log(`machine: ${cpus().length} cores, load ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
} finally {
  await browser.close();
  server.stop();
  rmSync(work, { recursive: true, force: true });
}
