// Channels kept by name across files of different panels, in headless
// Chromium over the loopback bridge: a FITC-A statistics column keeps meaning
// FITC-A whichever file is active (its number where a file has the channel,
// "-" where it has not, in the panel and in both CSV layouts, equal to what
// the back end's batch statistics give), and plot axes keep their channels
// by name under a 2 × 2 grid, else take the view's default for that file.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve` (URL with its token);
// without it the test starts build/quarivent --serve itself.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { csvFields, openFiles, readCsv, root, run, saveTo, screenshots, sharedData } from './harness.mjs';

const fcs = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
// FITC-A at column 6, at column 3, and not at all (twice: a bead control and a panel of other names)
const yeast = join(fcs, 'instruments', 'Yeast_B1_B01.fcs');
const ecoli = join(fcs, 'instruments', 'ecoli.fcs');
const beads = join(fcs, 'compensation', 'Compensation Controls_Blue B Stained Control_005.fcs');
const data1 = join(sharedData('gatingml'), 'data1.fcs');
const files = [yeast, ecoli, beads, data1];

const shot = screenshots('channels');

function backEnd(command, args) {
  const out = execFileSync(join(root, 'build', 'quarivent-invoke'), [command, JSON.stringify(args)], { encoding: 'utf8', maxBuffer: 1 << 26 });
  return JSON.parse(out);
}

const fields = csvFields;

const work = mkdtempSync(join(tmpdir(), 'quarivent-channels-'));

await run('channels', async ({ page, errors, step }) => {
  await openFiles(page, files);
  await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.files.files.filter((f) => f.info).length === n, files.length);

  const activate = (path) =>
    page.evaluate((p) => {
      const s = window.__QUARIVENT_PAGE_STORES__.files;
      s.setActiveFile(s.files.find((f) => f.path === p).id);
    }, path);

  // one gate every file can count: all of Time, bound to that channel
  await activate(yeast);
  const gateId = await page.evaluate(async () => {
    const g = window.__QUARIVENT_PAGE_STORES__.gates;
    const ps = window.__QUARIVENT_PAGE_STORES__.files.activeFile.info.parameters;
    const time = ps.find((p) => p.short_name === 'Time').index;
    const node = await g.addGate({ type: 'range', param_index: time, min: -1e12, max: 1e12 }, 'All');
    return typeof node === 'string' ? node : (node?.id ?? g.gates[0].id);
  });

  /** path → FITC-A median of the gate by the back end, or null when the file has no FITC-A */
  const expected = {};
  for (const path of files) {
    const gate = await page.evaluate(({ id, p }) => {
      const g = window.__QUARIVENT_PAGE_STORES__.gates;
      return g.resolveGate(g.find(id), p);
    }, { id: gateId, p: path });
    const comp = await page.evaluate((p) => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs(p), path);
    const reply = backEnd('get_batch_gate_statistics', { path, requests: [{ id: gateId, gate, ancestor_ids: [], parameter_indices: null }], ...comp });
    const ps = reply.results[0].parameter_stats.find((p) => p.param_name === 'FITC-A');
    expected[path] = { count: reply.results[0].count, median: ps ? ps.median : null, stats: reply.results[0].parameter_stats };
  }
  assert.ok(expected[yeast].median !== null && expected[ecoli].median !== null, 'FITC-A must be in both instrument files');
  assert.equal(expected[beads].median, null);
  assert.equal(expected[data1].median, null);

  const column = 'th[data-column="par:FITC-A:median"]';
  const cell = '[data-testid="stats-table"] td[data-column="par:FITC-A:median"]';
  const medianText = (path) => (expected[path].median === null ? '-' : expected[path].median.toLocaleString('en-US', { maximumFractionDigits: 2 }));
  /** Waits until no reload is due or on its way and the cell reads `want`. */
  const settled = (want) =>
    page
      .waitForFunction(
        ({ sel, want }) => !document.querySelector('[data-testid="stats-updating"]') && document.querySelector(sel)?.textContent.trim() === want,
        { sel: cell, want },
        { timeout: 10000 }
      )
      .catch(() => {});

  await step('a FITC-A median column keeps meaning FITC-A whichever file is active', async () => {
    await page.click('[data-testid="stats-add"]');
    const fitc = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.files.activeFile.info.parameters.find((p) => p.short_name === 'FITC-A').index);
    await page.check(`[data-testid="stats-add-popover"] [data-param="${fitc}"]`);
    await page.click('[data-testid="stats-add-columns"]');
    await page.waitForSelector(column);
    for (const path of [yeast, ecoli, beads, data1, ecoli, yeast]) {
      await activate(path);
      // the file's own reload landed: a "-" left from the file before passes for a file without the channel
      await settled(medianText(path));
      assert.equal((await page.textContent(cell)).trim(), medianText(path), path);
      assert.match((await page.textContent(column)).trim(), /^FITC-A/, `header with ${path} active`);
      if (path === data1) await shot(page, 'data1-active');
    }
  });

  await step('a late reply for the file shown before never blanks the file shown now', async () => {
    await activate(ecoli);
    await settled(medianText(ecoli));
    // the beads reload leaves and its reply is held until ecoli is shown again, its reload still pending
    let release = () => {};
    const held = new Promise((ok) => (release = ok));
    let beadsAsked = () => {};
    const asked = new Promise((ok) => (beadsAsked = ok));
    const stats = '**/ipc/get_batch_gate_statistics*';
    await page.route(stats, async (route) => {
      if (JSON.parse(route.request().postData() ?? '{}').path === beads) {
        beadsAsked();
        await held;
      }
      await route.continue();
    });
    try {
      await activate(beads);
      await asked;
      const beadsReply = page.waitForResponse((r) => r.url().includes('get_batch_gate_statistics') && JSON.parse(r.request().postData() ?? '{}').path === beads);
      await activate(ecoli);
      // every text the cell shows from here on
      await page.evaluate((sel) => {
        const w = /** @type {any} */ (window);
        w.__cellTexts = [document.querySelector(sel)?.textContent.trim()];
        w.__cellWatch = new MutationObserver(() => w.__cellTexts.push(document.querySelector(sel)?.textContent.trim()));
        w.__cellWatch.observe(document.querySelector('[data-testid="stats-table"]'), { subtree: true, childList: true, characterData: true });
      }, cell);
      release();
      await beadsReply;
      await settled(medianText(ecoli));
      const texts = await page.evaluate(() => {
        const w = /** @type {any} */ (window);
        w.__cellWatch.disconnect();
        return w.__cellTexts;
      });
      assert.deepEqual([...new Set(texts)], [medianText(ecoli)], 'the ecoli cell while the beads reply came in');
    } finally {
      release();
      await page.unroute(stats);
    }
  });

  await step('both CSV layouts, exported with another panel active, carry FITC-A or "-"', async () => {
    await page.click('[data-testid="stats-scope-all"]');
    await activate(data1);
    await page.waitForFunction((n) => document.querySelectorAll('[data-testid="stats-table"] tbody tr').length === n, files.length);
    // Rows of the other files fill in as their statistics arrive.
    const want = Object.fromEntries(files.map((p) => [p, expected[p].median === null ? '-' : expected[p].median.toLocaleString('en-US', { maximumFractionDigits: 2 })]));
    await page
      .waitForFunction(
        (want) =>
          [...document.querySelectorAll('[data-testid="stats-table"] tbody tr')].every(
            (tr) => tr.querySelector('td[data-column="par:FITC-A:median"]')?.textContent.trim() === want[tr.dataset.file]
          ),
        want,
        { timeout: 15000 }
      )
      .catch(() => {});
    const rows = await page.$$eval('[data-testid="stats-table"] tbody tr', (trs) =>
      trs.map((tr) => [tr.dataset.file, tr.querySelector('td[data-column="par:FITC-A:median"]').textContent.trim()])
    );
    for (const [path, text] of rows) {
      assert.equal(text, expected[path].median === null ? '-' : expected[path].median.toLocaleString('en-US', { maximumFractionDigits: 2 }), path);
    }

    const tablePath = join(work, 'table.csv');
    await page.click('[data-testid="stats-export"]');
    await page.click('[data-testid="stats-export-table"]');
    await saveTo(page, tablePath);
    const lines = readCsv(tablePath).trimEnd().split('\n').map(fields);
    assert.equal(lines[0][9], 'FITC-A Median');
    assert.equal(lines.length, 1 + files.length);
    const nameOf = (p) => p.split('/').pop();
    for (const path of files) {
      const l = lines.find((x) => x[0] === nameOf(path));
      assert.ok(l, `${nameOf(path)} in the table CSV`);
      assert.equal(l[6], String(expected[path].count));
      assert.equal(l[9], expected[path].median === null ? '-' : expected[path].median.toFixed(2), nameOf(path));
      assert.match(l[4], /^Time/, `the gate's axis in ${nameOf(path)}`);
    }

    const allPath = join(work, 'all.csv');
    await page.click('[data-testid="stats-export"]');
    await page.click('[data-testid="stats-export-all"]');
    await saveTo(page, allPath);
    const all = readCsv(allPath).trimEnd().split('\n').map(fields);
    for (const path of files) {
      const fitc = all.filter((x) => x[0] === nameOf(path) && x[10] === 'FITC-A');
      if (expected[path].median === null) assert.equal(fitc.length, 0, nameOf(path));
      else assert.deepEqual(fitc.map((x) => x[12]), [expected[path].median.toFixed(2)], nameOf(path));
      assert.equal(all.filter((x) => x[0] === nameOf(path)).length, expected[path].stats.length);
    }
  });

  await step('under a 2 × 2 grid each panel keeps its axes by name across files, else the file’s default', async () => {
    await activate(yeast);
    await page.click('[data-testid="layout-2x2"]');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="plot-panel"]').length === 4);
    const panel = (i) => `[data-testid="plot-panel"][data-panel-index="${i}"]`;
    const settled = () =>
      page.waitForFunction(() => [...document.querySelectorAll('[data-testid="plot-view"]')].every((v) => v.dataset.loading === 'false'), null, { timeout: 30000 });
    const indexIn = (path, name) =>
      page.evaluate(({ p, n }) => window.__QUARIVENT_PAGE_STORES__.files.files.find((f) => f.path === p).info.parameters.find((x) => x.short_name === n)?.index, { p: path, n: name });
    await settled();
    // every panel on the yeast: FITC-A × SSC-A
    const fitc = await indexIn(yeast, 'FITC-A');
    const ssc = await indexIn(yeast, 'SSC-A');
    for (let i = 0; i < 4; i++) {
      await page.selectOption(`${panel(i)} [data-testid="x-param"]`, String(fitc));
      await page.selectOption(`${panel(i)} [data-testid="y-param"]`, String(ssc));
    }
    await settled();
    /** [x name, y name] a panel shows, checked against what its plot draws and its scale menus */
    const axesOf = async (i, path) => {
      const [x, y, xScale, yScale] = await page.$$eval(`${panel(i)} select`, (sels) => {
        const by = (id) => sels.find((s) => s.dataset.testid === id)?.value ?? null;
        return [by('x-param'), by('y-param'), by('x-scale'), by('y-scale')];
      });
      const names = await page.evaluate((p) => window.__QUARIVENT_PAGE_STORES__.files.files.find((f) => f.path === p).info.parameters.map((q) => q.short_name), path);
      assert.ok(x !== null && x !== '' && names[Number(x)] !== undefined, `panel ${i}: x selector shows a parameter of the file (${x})`);
      assert.ok(y !== null && y !== '' && names[Number(y)] !== undefined, `panel ${i}: y selector shows a parameter of the file (${y})`);
      const scene = await page.evaluate((k) => window.__QUARIVENT_PLOTS__.panels[k]?.scene(), i);
      assert.ok(scene, `panel ${i} draws a plot`);
      assert.deepEqual([scene.x.index, scene.y.index], [Number(x), Number(y)], `panel ${i}: drawn axes`);
      assert.deepEqual([scene.x.type, scene.y.type], [xScale, yScale], `panel ${i}: the scale menus show the drawn scales`);
      const text = await page.textContent(panel(i));
      assert.doesNotMatch(text, /out of range/, `panel ${i}`);
      return [names[Number(x)], names[Number(y)]];
    };
    const want = [
      [ecoli, ['FITC-A', 'SSC-A']],
      [beads, ['FSC-A', 'SSC-A']],
      [data1, ['FSC-H', 'SSC-H']],
      [yeast, ['FITC-A', 'SSC-A']]
    ];
    for (let i = 0; i < 4; i++) {
      const [path] = want[i];
      if (i < 3) await page.selectOption(`${panel(i)} [data-testid="panel-file"]`, path);
    }
    await settled();
    await page.waitForTimeout(500);
    await shot(page, 'grid');
    for (let i = 0; i < 4; i++) assert.deepEqual(await axesOf(i, want[i][0]), want[i][1], `panel ${i} on ${want[i][0]}`);
    // on: the data1 panel's FSC-H × SSC-H are found in the bead control, the bead panel's FSC-A × SSC-A in the E. coli file
    await page.selectOption(`${panel(2)} [data-testid="panel-file"]`, beads);
    await page.selectOption(`${panel(1)} [data-testid="panel-file"]`, ecoli);
    await settled();
    assert.deepEqual(await axesOf(2, beads), ['FSC-H', 'SSC-H']);
    assert.deepEqual(await axesOf(1, ecoli), ['FSC-A', 'SSC-A']);
    await page.click('[data-testid="layout-1x1"]');
  });

  await step('no page errors', async () => {
    assert.deepEqual(errors, []);
  });
}, { pageErrors: false, closeDialogs: false, cleanup: () => rmSync(work, { recursive: true, force: true }) });
