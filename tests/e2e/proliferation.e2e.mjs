// The Proliferation Analysis dialog in headless Chromium over the loopback
// bridge, on a dye-dilution file this test writes: runs with and without a
// gate show the metrics and the generation table of the command's own reply
// (asked through quarivent-invoke), the slider's value is what the page
// sends as maxGenerations, a limit of 3 shows the unassigned line, and an FL
// channel of a real instrument file runs cleanly. Screenshots go to
// build/e2e-screenshots/.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { openFiles, root, run, screenshots, seededNormal, sharedData, writeFcsFloat } from './harness.mjs';

// Missing real data fails the script; it is never skipped.
const accuri = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'instruments', 'Accuri - C6.fcs');
const shot = screenshots('proliferation');

/** Six generations halving from 80,000 over a background of 200; FSC-A is the event's place in the file. */
function dyeRows() {
  const normal = seededNormal(33);
  const counts = [1500, 2500, 3500, 3000, 2000, 1000];
  const rows = [];
  let scale = 80000 - 200;
  for (const n of counts) {
    for (let i = 0; i < n; i++) rows.push([0, 200 + scale * Math.exp(0.1 * normal()) + 15 * normal()]);
    scale *= 0.5;
  }
  // shuffle (by seeded random keys) so a gate on FSC-A cuts across every generation
  const keyed = rows.map((r) => [normal(), r]).sort((a, b) => a[0] - b[0]);
  rows.splice(0, rows.length, ...keyed.map(([, r]) => r));
  rows.forEach((r, i) => (r[0] = i));
  return rows;
}

function backEnd(command, args) {
  const out = execFileSync(join(root, 'build', 'quarivent-invoke'), [command, JSON.stringify(args)], { encoding: 'utf8' });
  return JSON.parse(out);
}

// The page's number texts in en-US.
const nf = (v, o) => new Intl.NumberFormat('en-US', o).format(v);
const ok = (v) => typeof v === 'number' && Number.isFinite(v);
const fixed = (v, d) => (ok(v) ? nf(v, { minimumFractionDigits: d, maximumFractionDigits: d }) : '-');
const whole = (v) => (ok(v) ? nf(Math.round(v), { maximumFractionDigits: 0 }) : '-');
const pct = (v) => (ok(v) ? `${fixed(v, 1)}%` : '-');

function expectedMetrics(r) {
  return {
    division_index: fixed(r.division_index, 3),
    proliferation_index: fixed(r.proliferation_index, 3),
    percent_divided: pct(r.percent_divided),
    expansion_index: fixed(r.expansion_index, 3),
    replication_index: fixed(r.replication_index, 3),
    precursor_count: whole(r.precursor_count),
    peak_ratio: fixed(r.peak_ratio, 3),
    total_events: whole(r.total_events)
  };
}
function expectedTable(r) {
  return r.generations.map((g) => [
    `Gen ${g.number}`,
    whole(g.event_count),
    pct(g.fraction * 100),
    whole(g.peak_intensity),
    whole(g.mean_intensity),
    g.std_dev === null ? '-' : whole(g.std_dev),
    whole(g.precursors)
  ]);
}

async function shown(page) {
  const metrics = await page.$$eval('[data-testid="prolif-metrics"] [data-metric]', (els) =>
    Object.fromEntries(els.map((e) => [e.dataset.metric, e.querySelector('strong').textContent.trim()]))
  );
  const table = await page.$$eval('[data-testid="prolif-table"] tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent.trim())));
  return { metrics, table };
}

const work = mkdtempSync(join(tmpdir(), 'quarivent-prolif-files-'));
const dyeFile = writeFcsFloat(join(work, 'dye-dilution.fcs'), ['FSC-A', 'FL1-A'], dyeRows());
const bareFile = writeFcsFloat(join(work, 'scatter-only.fcs'), ['FSC-A', 'SSC-A'], dyeRows().slice(0, 500).map((r) => [r[0], r[0] / 2]));

await run('proliferation', async ({ page, step, server }) => {
  const sent = [];
  page.on('request', (req) => {
    if (req.url().includes('/ipc/analyze_proliferation_cmd')) sent.push(JSON.parse(req.postData() ?? '{}'));
  });
  await page.goto(server.url);
  await page.waitForSelector('[data-menu="file"]');

  const openFile = async (path) => {
    await openFiles(page, [path]);
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, path, { timeout: 30000 });
  };
  const runAndWait = async () => {
    const before = sent.length;
    await page.click('[data-testid="prolif-run"]');
    await page.waitForFunction(() => !document.querySelector('[data-testid="prolif-run"]')?.disabled && document.querySelector('[data-testid="prolif-metrics"], [data-testid="prolif-error"]'), null, { timeout: 60000 });
    assert.equal(sent.length, before + 1, 'one call per run');
    return sent[sent.length - 1];
  };

  await step('the dialog opens from the toolbar with its controls', async () => {
    await openFile(dyeFile);
    await page.click('[data-testid="toolbar-proliferation"]');
    await page.waitForSelector('[data-testid="proliferation-dialog"]');
    assert.equal(await page.textContent('#prolif-title'), 'Proliferation Analysis');
    const box = await page.locator('[data-testid="proliferation-dialog"]').boundingBox();
    assert.equal(Math.round(box.width), 850);
    const params = await page.$$eval('[data-testid="prolif-param"] option', (os) => os.map((o) => o.textContent.trim()));
    assert.deepEqual(params, ['FSC-A', 'FL1-A']);
    const gates = await page.$$eval('[data-testid="prolif-gate"] option', (os) => os.map((o) => o.textContent.trim()));
    assert.deepEqual(gates, ['All events']);
    assert.equal(await page.inputValue('[data-testid="prolif-max"]'), '8');
    assert.equal((await page.textContent('[data-testid="prolif-run"]')).trim(), 'Run Analysis');
    assert.equal((await page.textContent('[data-testid="prolif-empty"]')).trim(), 'Select a dye parameter and run analysis');
    await shot(page, 'open');
  });

  await step('all events: metrics and table are those of the command', async () => {
    await page.selectOption('[data-testid="prolif-param"]', { label: 'FL1-A' });
    const args = await runAndWait();
    assert.deepEqual(args, { path: dyeFile, paramIndex: 1, gate: null, maxGenerations: 8 });
    const reply = backEnd('analyze_proliferation_cmd', args);
    assert.equal(reply.generations.length, 6);
    const got = await shown(page);
    assert.deepEqual(got.metrics, expectedMetrics(reply));
    assert.deepEqual(got.table, expectedTable(reply));
    assert.equal(await page.locator('[data-testid="prolif-chart"]').count(), 1);
    const canvas = await page.locator('[data-testid="prolif-chart"]').boundingBox();
    assert.equal(Math.round(canvas.height), 220);
    assert.equal(await page.locator('[data-testid="prolif-unassigned"]').count(), reply.unassigned_events > 0 ? 1 : 0);
    await shot(page, 'all-events');
  });

  await step('a limit of 3 is sent and shows the unassigned line', async () => {
    await page.fill('[data-testid="prolif-max"]', '3');
    assert.equal((await page.textContent('[data-testid="prolif-max-value"]')).trim(), '3');
    const args = await runAndWait();
    assert.equal(args.maxGenerations, 3);
    const reply = backEnd('analyze_proliferation_cmd', args);
    assert.ok(reply.unassigned_events > 0, 'generations 3 to 5 are dimmer than the model');
    const got = await shown(page);
    assert.deepEqual(got.metrics, expectedMetrics(reply));
    assert.deepEqual(got.table, expectedTable(reply));
    const line = (await page.textContent('[data-testid="prolif-unassigned"]')).replace(/\s+/g, ' ').trim();
    const percent = pct((100 * reply.unassigned_events) / Math.max(reply.total_events, 1));
    assert.equal(
      line,
      `Not in any generation (dimmer than Gen ${reply.generations_modelled - 1}): ${whole(reply.unassigned_events)} events (${percent}) Raise Max Generations to include them.`
    );
    await shot(page, 'limit-3');
  });

  await step('with a gate: the population gate is sent and the reply shown', async () => {
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.addGate({ type: 'range', param_index: 0, min: 0, max: 6000 }, 'First events'));
    await page.waitForFunction(() => [...document.querySelectorAll('[data-testid="prolif-gate"] option')].some((o) => o.textContent.trim() === 'First events'));
    await page.selectOption('[data-testid="prolif-gate"]', { label: 'First events' });
    await page.fill('[data-testid="prolif-max"]', '8');
    const args = await runAndWait();
    assert.equal(args.maxGenerations, 8);
    assert.ok(args.gate && args.gate.type === 'range', `gate sent: ${JSON.stringify(args.gate)}`);
    const reply = backEnd('analyze_proliferation_cmd', args);
    assert.equal(reply.total_events, 6001);
    const got = await shown(page);
    assert.deepEqual(got.metrics, expectedMetrics(reply));
    assert.deepEqual(got.table, expectedTable(reply));
    await shot(page, 'gated');
  });

  await step('a gate that is gone: "Selected gate not found." and no call', async () => {
    const before = sent.length;
    // The chosen gate's population gate can no longer be built.
    await page.evaluate(() => {
      window.__QUARIVENT_PAGE_STORES__.gates.getPopulationGate = () => null;
    });
    await page.click('[data-testid="prolif-run"]');
    await page.waitForSelector('[data-testid="prolif-error"]');
    assert.equal((await page.textContent('[data-testid="prolif-error"]')).trim(), 'Selected gate not found.');
    await page.waitForTimeout(200);
    assert.equal(sent.length, before);
    await page.evaluate(() => delete window.__QUARIVENT_PAGE_STORES__.gates.getPopulationGate);
  });

  await step('closing by the × button and by Escape wherever the focus is in the dialog', async () => {
    await page.click('[data-testid="proliferation-dialog"] button.close');
    await page.waitForSelector('[data-testid="proliferation-dialog"]', { state: 'detached' });
    // Escape used to close it only while the backdrop itself had the focus
    for (const focused of ['[data-testid="proliferation-backdrop"]', '[data-testid="prolif-param"]', '[data-testid="prolif-max"]', '[data-testid="prolif-run"]']) {
      await page.click('[data-testid="toolbar-proliferation"]');
      await page.waitForSelector('[data-testid="proliferation-dialog"]');
      await page.focus(focused);
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-testid="proliferation-dialog"]', { state: 'detached', timeout: 5000 });
    }
  });

  await step('an FL channel of a real instrument file runs cleanly', async () => {
    assert.ok(existsSync(accuri), `${accuri} is missing`);
    await openFile(accuri);
    await page.click('[data-testid="toolbar-proliferation"]');
    await page.waitForSelector('[data-testid="proliferation-dialog"]');
    // another file: no result of the first one stays on show
    assert.equal(await page.locator('[data-testid="prolif-metrics"]').count(), 0);
    await page.selectOption('[data-testid="prolif-param"]', { label: 'FL1-A' });
    const args = await runAndWait();
    assert.equal(args.path, accuri);
    assert.equal(await page.locator('[data-testid="prolif-error"]').count(), 0);
    const reply = backEnd('analyze_proliferation_cmd', args);
    const got = await shown(page);
    assert.deepEqual(got.metrics, expectedMetrics(reply));
    assert.deepEqual(got.table, expectedTable(reply));
    await shot(page, 'accuri');
  });

  await step('a gate on a channel the active file lacks: the message names the channel, and no call', async () => {
    await page.evaluate((p) => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      s.files.activeFileId = s.files.files.find((f) => f.path === p).id;
    }, dyeFile);
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p, dyeFile);
    // drawn on the dye file's FL1-A, which the bare file does not have
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.addGate({ type: 'range', param_index: 1, min: 0, max: 1000 }, 'Dim'));
    await page.click('[data-testid="proliferation-dialog"] button.close');
    await openFile(bareFile);
    await page.click('[data-testid="toolbar-proliferation"]');
    await page.waitForSelector('[data-testid="proliferation-dialog"]');
    await page.waitForFunction(() => [...document.querySelectorAll('[data-testid="prolif-gate"] option')].some((o) => o.textContent.trim() === 'Dim'));
    await page.selectOption('[data-testid="prolif-gate"]', { label: 'Dim' });
    const before = sent.length;
    await page.click('[data-testid="prolif-run"]');
    await page.waitForSelector('[data-testid="prolif-error"]');
    const text = (await page.textContent('[data-testid="prolif-error"]')).trim();
    assert.match(text, /FL1-A/);
    assert.notEqual(text, 'Selected gate not found.');
    await page.waitForTimeout(200);
    assert.equal(sent.length, before);
    await shot(page, 'missing-channel');
  });
  // the steps share the open dialog: none is closed before a step
}, { page: { url: null, context: { deviceScaleFactor: 1 } }, closeDialogs: false, cleanup: () => rmSync(work, { recursive: true, force: true }) });
