// The statistics panel and batch analysis in headless Chromium over the
// loopback bridge, on two real bead-control files: the panel lists a gate
// hierarchy on both files, sorts, copies as TSV and exports both CSV layouts
// with the numbers the back end's batch statistics give; batch analysis
// shades its matrix and exports it; the event export writes both files.
//
// The test always starts build/quarivent --serve of its own with a fresh data
// folder, whatever QUARIVENT_E2E_URL says: on the shared server an earlier
// test (label_views) leaves a UMAP embedding on file A, and the
// all-parameters layout then lists UMAP1/UMAP2 too, which the back end's
// numbers from a fresh quarivent-invoke never have.
// Screenshots go to build/e2e-screenshots/.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, csvFields, openFiles, readCsv, root, run, saveTo, screenshots, sharedData } from './harness.mjs';

const dataDir = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'compensation');
const fileA = join(dataDir, 'Compensation Controls_Blue B Stained Control_005.fcs');
const fileB = join(dataDir, 'Compensation Controls_Green A Stained Control_006.fcs');

const shot = screenshots('stats');

/** What the back end answers, asked as a user would from the command line. */
function backEnd(command, args) {
  const out = execFileSync(join(root, 'build', 'quarivent-invoke'), [command, JSON.stringify(args)], { encoding: 'utf8' });
  return JSON.parse(out);
}

const fields = csvFields;

const work = mkdtempSync(join(tmpdir(), 'quarivent-stats-files-'));

await run('stats', async ({ context, page, errors, step, server }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(server.url).origin });
  await page.goto(server.url);
  await page.waitForSelector('[data-testid="plot-area"]');
  await page.waitForTimeout(300);

  await openFiles(page, [fileA, fileB]);
  await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.files.files.length === 2);

  // a scatter gate on FSC-A × SSC-A and, inside it, a range on Blue B-A
  await page.evaluate(async () => {
    const g = window.__QUARIVENT_PAGE_STORES__.gates;
    const cells = await g.addGate(
      { type: 'rectangle', x_param_index: 0, y_param_index: 3, x_min: 50000, x_max: 250000, y_min: 20000, y_max: 250000 },
      'Cells'
    );
    await g.addGate({ type: 'range', param_index: 8, min: 10000, max: 262143 }, 'Blue+', cells);
    await g.addGate({ type: 'range', param_index: 0, min: 0, max: 50000 }, 'Debris');
  });

  const gateRequests = await page.evaluate(() => {
    const g = window.__QUARIVENT_PAGE_STORES__.gates;
    const path = window.__QUARIVENT_PAGE_STORES__.files.files[0].path;
    return g.gates.map((x) => ({ id: x.id, name: x.name, gate: g.resolveGate(x, path), ancestor_ids: g.getAncestorIds(x.id), parameter_indices: null }));
  });
  const expected = {};
  for (const path of [fileA, fileB]) {
    const comp = await page.evaluate((p) => window.__QUARIVENT_PAGE_STORES__.compensation.spilloverArgs(p), path);
    const reply = backEnd('get_batch_gate_statistics', {
      path,
      requests: gateRequests.map(({ name, ...r }) => r),
      ...comp
    });
    expected[path] = new Map(reply.results.map((r) => [r.gate_id, r]));
  }
  const nameOf = (id) => gateRequests.find((r) => r.id === id).name;
  const idOf = (name) => gateRequests.find((r) => r.name === name).id;

  await step('the panel lists the hierarchy on both files with the back end’s counts', async () => {
    await page.click('[data-testid="stats-scope-all"]');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="stats-table"] tbody tr').length === 6);
    // counted once the reload after the last change has answered
    await page.waitForFunction(
      () =>
        !document.querySelector('[data-testid="stats-updating"]') &&
        [...document.querySelectorAll('[data-testid="stats-table"] td[data-column="pop:count"]')].every((td) => td.textContent.trim() !== '-')
    );
    const rows = await page.$$eval('[data-testid="stats-table"] tbody tr', (trs) =>
      trs.map((tr) => ({ file: tr.dataset.file, gate: tr.dataset.gate, count: tr.querySelector('[data-column="pop:count"]').textContent.trim() }))
    );
    for (const r of rows) assert.equal(r.count, expected[r.file].get(r.gate).count.toLocaleString('en-US'), `${r.file} ${nameOf(r.gate)}`);
    assert.deepEqual(
      rows.filter((r) => r.file === fileA).map((r) => nameOf(r.gate)),
      ['Cells', 'Blue+', 'Debris']
    );
  });

  await step('a median column is added for Blue B-A and sorts within each parent', async () => {
    await page.click('[data-testid="stats-add"]');
    await page.check('[data-testid="stats-add-popover"] [data-param="8"]');
    await page.click('[data-testid="stats-add-columns"]');
    await page.waitForSelector('th[data-column="par:Blue B-A:median"]');
    await page.waitForFunction(
      () =>
        !document.querySelector('[data-testid="stats-updating"]') &&
        document.querySelector('td[data-column="par:Blue B-A:median"]') &&
        document.querySelector('td[data-column="par:Blue B-A:median"]').textContent.trim() !== '-'
    );
    await page.click('th[data-column="pop:count"]');
    await page.click('th[data-column="pop:count"]'); // ascending
    assert.equal(await page.getAttribute('th[data-column="pop:count"]', 'aria-sort'), 'ascending');
    const order = await page.$$eval(`[data-testid="stats-table"] tbody tr[data-file="${fileA}"]`, (trs) => trs.map((tr) => tr.dataset.gate));
    const cells = idOf('Cells');
    const debris = idOf('Debris');
    const roots = expected[fileA].get(cells).count <= expected[fileA].get(debris).count ? [cells, idOf('Blue+'), debris] : [debris, cells, idOf('Blue+')];
    assert.deepEqual(order, roots);
    const median = await page.textContent(`tr[data-file="${fileA}"][data-gate="${cells}"] td[data-column="par:Blue B-A:median"]`);
    const want = expected[fileA].get(cells).parameter_stats.find((p) => p.param_index === 8).median;
    assert.equal(median.trim(), want.toLocaleString('en-US', { maximumFractionDigits: 2 }));
    await shot(page, 'panel');
  });

  await step('copy gives tab-separated rows with the File column', async () => {
    await page.click('[data-testid="stats-copy"]');
    const text = await page.evaluate(() => navigator.clipboard.readText());
    const lines = text.split('\n');
    assert.equal(lines[0], 'File\tPopulation\tCount\t% Total\t% Parent\tBlue B-A Median');
    assert.equal(lines.length, 7);
    const blue = lines.find((l) => l.includes('\t  Blue+\t'));
    assert.ok(blue, text);
    const [fileName, , count] = blue.split('\t');
    const file = fileName.includes('Blue B') ? fileA : fileB;
    assert.equal(Number(count), expected[file].get(idOf('Blue+')).count);
  });

  await step('both CSV layouts carry the back end’s numbers', async () => {
    const tablePath = join(work, 'table.csv');
    await page.click('[data-testid="stats-export"]');
    await page.click('[data-testid="stats-export-table"]');
    await saveTo(page, tablePath, { timeout: 5000 });
    const lines = readCsv(tablePath).trimEnd().split('\n').map(fields);
    assert.deepEqual(lines[0], ['File Name', 'Path', 'Gate Name', 'Type', 'X axis', 'Y axis', 'Count', '% of Total', '% of Parent', 'Blue B-A Median', 'Compensation']);
    assert.equal(lines.length, 7);
    for (const l of lines.slice(1)) {
      const file = l[0].includes('Blue B') ? fileA : fileB;
      const e = expected[file].get(idOf(l[2]));
      assert.equal(l[6], String(e.count));
      assert.equal(l[7], e.percent_of_total.toFixed(2));
      assert.equal(l[8], e.percent_of_parent === null ? '' : e.percent_of_parent.toFixed(2));
      const median = e.parameter_stats.find((p) => p.param_index === 8).median;
      assert.equal(l[9], median === null ? '' : median.toFixed(2));
    }
    assert.deepEqual(lines.find((l) => l[2] === 'Blue+').slice(1, 6), ['Cells/Blue+', 'Blue+', 'range', 'Blue B-A', '']);

    const allPath = join(work, 'all.csv');
    await page.click('[data-testid="stats-export"]');
    await page.click('[data-testid="stats-export-all"]');
    await saveTo(page, allPath, { timeout: 5000 });
    const all = readCsv(allPath).trimEnd().split('\n').map(fields);
    assert.equal(all.length, 1 + 2 * 3 * 11);
    for (const l of all.slice(1)) {
      const file = l[0].includes('Blue B') ? fileA : fileB;
      const ps = expected[file].get(idOf(l[2])).parameter_stats.find((p) => p.param_name === l[10]);
      assert.equal(l[12], ps.median === null ? '' : ps.median.toFixed(2), `${l[0]} ${l[2]} ${l[10]}`);
      assert.equal(l[11], ps.mean === null ? '' : ps.mean.toFixed(2));
    }
  });

  await step('batch analysis shades its matrix and exports it', async () => {
    await page.click('[data-testid="toolbar-batch"]');
    await page.waitForSelector('[data-testid="batch-table"]');
    await page.selectOption('[data-testid="batch-metric"]', 'count');
    const debris = idOf('Debris');
    const shades = await page.$$eval(`[data-testid="batch-table"] td[data-gate="${debris}"]`, (tds) => tds.map((td) => td.style.background));
    const [ca, cb] = [fileA, fileB].map((f) => expected[f].get(debris).count);
    if (ca !== cb) assert.deepEqual(new Set(shades), new Set(['rgba(79, 195, 247, 0.05)', 'rgba(79, 195, 247, 0.45)']));
    await shot(page, 'batch');
    const matrixPath = join(work, 'batch.csv');
    await page.click('[data-testid="batch-export-matrix"]');
    await saveTo(page, matrixPath, { timeout: 5000 });
    const lines = readCsv(matrixPath).split('\n');
    assert.equal(lines[0], 'Batch Analysis - Count');
    assert.equal(lines[1], `File,${gateRequests.map((g) => `"${g.name}"`).join(',')},Compensation`);
    const row = fields(lines[2]);
    assert.deepEqual(row.slice(1, 4), gateRequests.map((g) => String(expected[fileA].get(g.id).count)));
    assert.equal(lines[5], 'Summary');
    await page.click('[data-testid="batch-dialog"] .close');
  });

  await step('batch event export writes one CSV per file', async () => {
    await page.click('[data-testid="toolbar-export"]');
    await page.click('[data-testid="export-batch"]');
    await choosePaths(page, [work]);
    await page.waitForFunction(() => document.querySelector('[data-testid="export-status"]')?.textContent.startsWith('Exported'));
    for (const f of [fileA, fileB]) {
      const out = join(work, `${f.split('/').pop().replace(/\.fcs$/, '')}_events.csv`);
      const lines = readCsv(out).trimEnd().split('\n');
      assert.equal(lines.length, 5001);
    }
    assert.deepEqual(errors, []);
  });
}, { server: { dataDir: join(work, 'home') }, page: { url: null }, pageErrors: false, closeDialogs: false, cleanup: () => rmSync(work, { recursive: true, force: true }) });
