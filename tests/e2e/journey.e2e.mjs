// An analyst's session from start to finish, in headless Chromium over the
// loopback bridge, on three real files from different instruments: open them,
// turn compensation on for the one with its own matrix, gate cells on
// scatter, a polygon within them and a quadrant on a compensated
// fluorescence pair, read the counts, export statistics, events, Gating-ML and
// a figure, save the workspace, reload the page, open it and find every count again.
//
// Counts are checked against a count made here from the event values the back
// end hands out, and quadrants must share out their parent exactly. Every
// step goes through the page's own controls: one that is missing fails the
// step with its selector.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve` (URL with its token);
// without it the test starts build/quarivent --serve itself with a fresh data
// folder. Screenshots go to build/e2e-screenshots/.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, drawPolygon, fileItem, gateCounts, openFiles, plotShows, readCsv, run, saveTo, screenshots, sharedData } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
// A stained sample with its own SPILL matrix (with real spillover: the
// compensation controls carry identity matrices), and two instruments
// without one.
const stained = join(fcsDir, 'instruments', 'Saeys_11.fcs');
const macsquant = join(fcsDir, 'instruments', 'Miltenyi Biotec - MACSQuant Analyzer.fcs');
const attune = join(fcsDir, 'instruments', 'Applied Biosystems - Attune.fcs');
const files = [stained, macsquant, attune];
const work = mkdtempSync(join(tmpdir(), 'quarivent-journey-'));

const shot = screenshots('journey');

const item = fileItem;

// ---- counting here, from the values the back end hands out ----------------

const quantile = (values, q) => {
  const s = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))];
};
const inRect = (x, y, r) => x >= r.x_min && x <= r.x_max && y >= r.y_min && y <= r.y_max;
function inPolygon(x, y, vs) {
  let inside = false;
  for (let i = 0, j = vs.length - 1; i < vs.length; j = i++) {
    const [xi, yi] = vs[i];
    const [xj, yj] = vs[j];
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}
const inQuadrant = (x, y, q) =>
  [x >= q.center_x && y >= q.center_y, x < q.center_x && y >= q.center_y, x < q.center_x && y < q.center_y, x >= q.center_x && y < q.center_y][
    q.quadrant_index
  ];

await run('journey', async ({ page, errors, step }) => {
  const invoke = (cmd, args) => page.evaluate(([c, a]) => window.__QUARIVENT_SHELL_API__.invoke(c, a), [cmd, args]);
  const spilloverArgs = () => page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs());
  const activate = async (path) => {
    await page.click(item(path));
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p, path);
  };
  /** name → count on a file once every gate has a result or an error there. */
  const countsOn = (path) => gateCounts(page, path);


  const info = {};
  let fsc, ssc, fx, fy; // parameter indices on the stained file
  const gates = {}; // name → gate as drawn
  let expected = null; // name → count made here
  let counted = null; // name → count the page shows

  await step('three files from different instruments open with their event counts', async () => {
    await openFiles(page, files, { wait: true });
    assert.equal(await page.locator('[data-testid="file-item"]').count(), 3);
    for (const p of files) info[p] = await invoke('get_fcs_info', { path: p });
    assert.deepEqual(
      files.map((p) => info[p].total_events),
      [50000, 66165, 22188]
    );
    const shown = [];
    for (const p of files) shown.push((await page.textContent(`${item(p)} [data-testid="file-events"]`)).trim());
    assert.deepEqual(shown, ['50.0K events', '66.2K events', '22.2K events']);
    assert.equal(new Set(files.map((p) => info[p].cytometer)).size, 3, 'three different instruments');
    await shot(page, 'opened');
  });

  await step('compensation is on for the file that carries a matrix', async () => {
    await activate(stained);
    if (!(await page.isVisible('[data-testid="comp-panel"]'))) await page.click('[data-testid="toggle-comp-panel"]');
    await page.waitForSelector('[data-testid="comp-toggle"]');
    // off, then on again, as the analyst would check it
    if ((await spilloverArgs()).spilloverChannels) await page.click('[data-testid="comp-toggle"]');
    await page.waitForFunction(() => !window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs().spilloverChannels);
    await page.click('[data-testid="comp-toggle"]');
    await page.waitForFunction(() => !!window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs().spilloverChannels);
    await page.waitForSelector(`${item(stained)} [data-testid="file-comp-on"]`);
    for (const p of [macsquant, attune]) assert.equal(await page.locator(`${item(p)} [data-testid^="file-comp"]`).count(), 0);
    const args = await spilloverArgs();
    assert.deepEqual(args.spilloverChannels, info[stained].compensation_channels);
    const names = info[stained].parameters.map((p) => p.short_name);
    fsc = names.indexOf('FSC-A');
    ssc = names.indexOf('SSC-A');
    // The pair with the largest spillover: fy receives most from fx.
    const n = args.spilloverChannels.length;
    let best = [0, 1];
    for (let i = 0; i < n; i++)
      for (let j = 0; j < n; j++)
        if (i !== j && Math.abs(args.spilloverValues[i * n + j]) > Math.abs(args.spilloverValues[best[0] * n + best[1]])) best = [i, j];
    fx = names.indexOf(args.spilloverChannels[best[0]]);
    fy = names.indexOf(args.spilloverChannels[best[1]]);
    assert.ok(Math.abs(args.spilloverValues[best[0] * n + best[1]]) > 0.05, 'the matrix has real spillover');
    assert.ok(fsc >= 0 && ssc >= 0 && fx >= 0 && fy >= 0, names.join(', '));
    // compensation changes the values of matrix channels, not of scatter
    const raw = await invoke('get_parameter_data', { path: stained, parameterIndex: fy });
    const comp = await invoke('get_compensated_parameter_data', { path: stained, parameterIndex: fy, ...args });
    assert.equal(comp.values.length, 50000);
    const changed = comp.values.filter((v, i) => Math.abs(v - raw.values[i]) > 1e-6).length;
    assert.ok(changed > 25000, `compensation changed ${changed} of 50000 values`);
    await shot(page, 'compensated');
  });

  await step('a scatter gate, a polygon within it and a quadrant on the compensated pair', async () => {
    const args = await spilloverArgs();
    const column = async (i) => (await invoke('get_compensated_parameter_data', { path: stained, parameterIndex: i, ...args })).values;
    const [X, Y, FX, FY] = [await column(fsc), await column(ssc), await column(fx), await column(fy)];
    // Bounds between data values, so no event sits on an edge.
    const rect = { type: 'rectangle', x_param_index: fsc, y_param_index: ssc, x_min: quantile(X, 0.05) + 0.37, x_max: quantile(X, 0.95) + 0.37, y_min: quantile(Y, 0.05) + 0.37, y_max: quantile(Y, 0.9) + 0.37 };
    const [mx, my] = [quantile(X, 0.5) + 0.21, quantile(Y, 0.5) + 0.21];
    const [dx, dy] = [(rect.x_max - rect.x_min) / 3, (rect.y_max - rect.y_min) / 3];
    const polygon = { type: 'polygon', x_param_index: fsc, y_param_index: ssc, vertices: [[mx - dx, my], [mx, my - dy], [mx + dx, my], [mx + dx / 2, my + dy], [mx - dx / 2, my + dy]] };
    const center = [quantile(FX, 0.5) + 0.13, quantile(FY, 0.5) + 0.13];

    // Drawn with the pointer on the main plot.
    const names = info[stained].parameters.map((p) => p.short_name);
    const panel = '[data-testid="plot-panel"][data-panel-index="0"]';
    const canvas = page.locator(`${panel} [data-testid="plot-canvas"] canvas`);
    const show = async (x, y, population) => {
      await page.selectOption(`${panel} [data-testid="x-param"]`, String(x));
      await page.selectOption(`${panel} [data-testid="y-param"]`, String(y));
      if (population) await page.selectOption(`${panel} [data-testid="population"]`, { label: population });
      await plotShows(page, names[x], names[y]);
      await canvas.scrollIntoViewIfNeeded();
    };
    const pixel = async ([x, y]) => {
      const box = await canvas.boundingBox();
      const p = await page.evaluate(([x, y]) => window.__QUARIVENT_PLOTS__.panels[0].transform.dataToPixel(x, y), [x, y]);
      return { x: box.x + p.x, y: box.y + p.y };
    };
    const gateCount = () => page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
    const lastGate = async (name) =>
      page.evaluate((name) => {
        const s = window.__QUARIVENT_PAGE_STORES__.gates;
        const g = s.gates.at(-1);
        if (name) s.renameGate(g.id, name);
        return { id: g.id, gate: JSON.parse(JSON.stringify(g.gate)) };
      }, name);

    // Room for the plot: the matrix table folds away.
    if (await page.isVisible('[data-testid="comp-panel"]')) await page.click('[data-testid="toggle-comp-panel"]');
    await show(fsc, ssc, null);
    await page.click('[data-tool="rectangle"]');
    const [r0, r1] = [await pixel([rect.x_min, rect.y_min]), await pixel([rect.x_max, rect.y_max])];
    await page.mouse.move(r0.x, r0.y);
    await page.mouse.down();
    await page.mouse.move((r0.x + r1.x) / 2, (r0.y + r1.y) / 2, { steps: 4 });
    await page.mouse.move(r1.x, r1.y, { steps: 4 });
    await page.mouse.up();
    await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n, 1);
    const cells = await lastGate('Cells');

    await show(fsc, ssc, 'Cells');
    const corners = [];
    for (const v of polygon.vertices) corners.push(await pixel(v));
    await drawPolygon(page, corners);
    await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n, 2);
    const inner = await lastGate('Inner');

    await show(fx, fy, 'Inner');
    await page.click('[data-tool="quadrant"]');
    const c = await pixel(center);
    const before = await gateCount();
    await page.mouse.click(c.x, c.y);
    await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 4, before);
    const quads = await page.evaluate(() =>
      window.__QUARIVENT_PAGE_STORES__.gates.gates.filter((g) => g.gate.type === 'quadrant').map((g) => ({ name: g.name, gate: JSON.parse(JSON.stringify(g.gate)), parentId: g.parentId }))
    );
    assert.ok(quads.every((q) => q.parentId === inner.id));
    assert.equal(inner.gate.type, 'polygon');
    assert.equal(cells.gate.type, 'rectangle');
    // Counts follow the geometry the pointer made.
    Object.assign(rect, cells.gate);
    polygon.vertices = inner.gate.vertices;
    center[0] = quads[0].gate.center_x;
    center[1] = quads[0].gate.center_y;
    const ids = { quadNames: quads.map((q) => q.name) };
    gates.Cells = rect;
    gates.Inner = polygon;
    quads.forEach((q) => (gates[q.name] = q.gate));

    expected = Object.fromEntries(Object.keys(gates).map((n) => [n, 0]));
    for (let i = 0; i < X.length; i++) {
      if (!inRect(X[i], Y[i], rect)) continue;
      expected.Cells++;
      if (!inPolygon(X[i], Y[i], polygon.vertices)) continue;
      expected.Inner++;
      for (const n of ids.quadNames) if (inQuadrant(FX[i], FY[i], gates[n])) expected[n]++;
    }
    counted = await countsOn(stained);
    assert.deepEqual(counted, expected);
    assert.ok(expected.Inner > 100 && expected.Inner < expected.Cells, JSON.stringify(expected));
    assert.equal(ids.quadNames.reduce((a, n) => a + counted[n], 0), counted.Inner, 'quadrants share out their parent');
    console.log(`counts: ${JSON.stringify(counted)}`);
    await shot(page, 'gates');
  });

  await step('the statistics panel shows every population', async () => {
    const populationGate = (name) =>
      page.evaluate(
        ([n, p]) => {
          const s = window.__QUARIVENT_PAGE_STORES__.gates;
          return s.getPopulationGate(s.gates.find((g) => g.name === n).id, p);
        },
        [name, stained]
      );
    // read once the reload after the last gate has answered, not whatever the panel held before
    await page
      .waitForFunction(
        (counts) => {
          const t = document.querySelector('[data-testid="stats-table"]')?.textContent ?? '';
          return !document.querySelector('[data-testid="stats-updating"]') && counts.every((c) => t.includes(String(c)) || t.includes(c.toLocaleString('en-US')));
        },
        Object.values(counted),
        { timeout: 15000 }
      )
      .catch(() => {});
    const text = await page.textContent('[data-testid="stats-table"]');
    for (const [n, c] of Object.entries(counted)) {
      assert.ok(text.includes(n), `${n} in the table`);
      assert.ok(text.includes(String(c)) || text.includes(c.toLocaleString('en-US')), `count of ${n} in the table`);
    }
    // The batch statistics of the whole tree count what the gate list counts.
    const tree = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => ({ id: g.id, name: g.name })));
    const requests = [];
    for (const g of tree) requests.push({ id: g.id, gate: await populationGate(g.name), ancestor_ids: [], parameter_indices: [fsc, ssc, fx, fy] });
    const batch = await invoke('get_batch_gate_statistics', { path: stained, requests, ...(await spilloverArgs()) });
    const byName = Object.fromEntries(batch.results.map((r, i) => [tree[i].name, r.count ?? r.statistics?.count ?? r]));
    assert.deepEqual(byName, counted);
    await shot(page, 'statistics');
  });

  await step('statistics CSV, events CSV and Gating-ML are written', async () => {
    const statsCsv = join(work, 'statistics.csv');
    await page.click('[data-testid="stats-export"]');
    await page.click('[data-testid="stats-export-table"]');
    await saveTo(page, statsCsv);
    // One row per population of the active file, each with the count the gate list shows.
    const rows = readCsv(statsCsv).trimEnd().split(/\r?\n/);
    for (const [n, c] of Object.entries(counted)) {
      const row = rows.find((l) => l.startsWith('Saeys_11.fcs,') && (l.includes(`,${n},`) || l.includes(`,"${n}",`)));
      assert.ok(row, `a row for ${n} in\n${rows.join('\n')}`);
      assert.ok(row.split(',').includes(String(c)), `count ${c} of ${n} in ${row}`);
    }

    const eventsCsv = join(work, 'inner-events.csv');
    const innerId = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.find((g) => g.name === 'Inner').id);
    await page.click('[data-testid="toolbar-export"]');
    await page.click(`[data-export-gate="${innerId}"]`);
    await saveTo(page, eventsCsv, { timeout: 60000 });
    await page.waitForFunction(() => document.querySelector('[data-testid="export-status"]')?.textContent.startsWith('Exported'), null, { timeout: 60000 });
    const lines = readCsv(eventsCsv).trim().split(/\r?\n/);
    assert.equal(lines.length, counted.Inner + 1);
    assert.ok(lines[0].includes(`Comp-${info[stained].parameters[fy].short_name}`), lines[0]);

    await page.click('[data-testid="export-gatingml"]');
    await choosePaths(page, [join(work, 'gates.xml')]);
    await page.waitForSelector('[data-testid="gate-message"] span:has-text("Wrote")');
    assert.match(readFileSync(join(work, 'gates.xml'), 'utf8'), /<gating:Gating-ML/);
    await shot(page, 'exported');
  });

  await step('a figure is exported as PNG', async () => {
    const menu = '[data-testid="plot-panel"][data-panel-index="0"] [data-testid="export-menu"]';
    const button = '[data-testid="plot-panel"][data-panel-index="0"] [data-testid="export-png"]';
    await shot(page, 'plot');
    const out = join(work, 'figure.png');
    await page.click(menu);
    await page.click(button);
    await page.waitForSelector('[data-testid="export-settings"]');
    await page.click('[data-testid="export-confirm"]');
    await saveTo(page, out);
    const bytes = readFileSync(out);
    assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    const [w, h] = [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
    assert.ok(w >= 400 && h >= 300, `a ${w} × ${h} figure`);
  });

  await step('the workspace is saved, the page reloaded, and every count comes back', async () => {
    const saved = join(work, 'journey.qvws');
    await page.click('[data-testid="workspace-save"]');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__?.currentPath && !window.__QUARIVENT_WORKSPACE__.isDirty, null, { timeout: 60000 });
    const doc = JSON.parse(readFileSync(saved, 'utf8'));
    assert.equal(doc.version, 2);
    assert.deepEqual([...doc.files.paths].sort(), [...files].sort());
    await page.reload();
    await page.waitForSelector('[data-testid="plot-area"]');
    assert.equal(await page.locator('[data-testid="file-item"]').count(), 0);
    await page.click('[data-testid="workspace-load"]');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__?.currentPath && !window.__QUARIVENT_WORKSPACE__.isBusy, null, { timeout: 60000 });
    assert.equal(await page.locator('[data-testid="file-item"]').count(), files.length);
    await activate(stained);
    await page.waitForFunction(() => !!window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs().spilloverChannels);
    const again = await countsOn(stained);
    assert.deepEqual(again, counted);
    await shot(page, 'reloaded');
  });

  assert.deepEqual(errors, []);
}, { browser: { webgl: true }, pageErrors: false, cleanup: () => rmSync(work, { recursive: true, force: true }) });
