// The "Parameter Correlations" panel and the dose-response dialog in headless
// Chromium over the loopback bridge, on a real instrument file: the matrix for
// all events and for a gate, Spearman and Pearson, cell by cell equal to the
// command's own reply (asked through quarivent-invoke) under the panel's
// colour rule; the dose-response dialog fitting its example, an excluded
// zero concentration, the CSV read back, and the gated mode over the four
// bead controls as a titration. Screenshots go to build/e2e-screenshots/.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { openFiles, readCsv, root, run, saveTo, screenshots, sharedData } from './harness.mjs';

// Missing real data fails the script; it is never skipped.
const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const cytek = join(fcsDir, 'instruments', 'Cytek NL-2000.fcs');
const beads = [
  'Compensation Controls_Red B Stained Control_003.fcs',
  'Compensation Controls_Red A Stained Control_004.fcs',
  'Compensation Controls_Blue B Stained Control_005.fcs',
  'Compensation Controls_Green A Stained Control_006.fcs'
].map((n) => join(fcsDir, 'compensation', n));
const shot = screenshots('correlation');
const work = mkdtempSync(join(tmpdir(), 'quarivent-dose-'));

function backEnd(command, args) {
  const out = execFileSync(join(root, 'build', 'quarivent-invoke'), [command, JSON.stringify(args)], { encoding: 'utf8', maxBuffer: 1 << 26 });
  return JSON.parse(out);
}

// The cells' colour rule, written out independently of the page's module.
function expectedColour(r) {
  if (r === null) return 'rgba(0, 0, 0, 0)';
  const d = Math.round(Math.abs(r) * 200) / 3;
  return r > 0 ? [100 - d, 130 - d, 255] : [255, 130 - d, 100 - d];
}
const rgbOf = (css) => css.match(/[\d.]+/g).slice(0, 3).map(Number);
const sameColour = (css, want) =>
  typeof want === 'string' ? css === want : rgbOf(css).every((v, i) => Math.abs(v - want[i]) <= 0.5);

async function shownMatrix(page) {
  return page.$$eval('[data-testid="correlation-table"] tbody tr', (trs) =>
    trs.map((tr) =>
      [...tr.querySelectorAll('td')].map((td) => ({
        text: td.textContent.trim(),
        value: td.dataset.value === '' ? null : Number(td.dataset.value),
        background: getComputedStyle(td).backgroundColor,
        title: td.title
      }))
    )
  );
}

function checkMatrix(cells, reply) {
  assert.equal(cells.length, reply.size);
  for (let i = 0; i < reply.size; i++) {
    assert.equal(cells[i].length, reply.size);
    for (let j = 0; j < reply.size; j++) {
      const v = reply.values[i * reply.size + j];
      const r = typeof v === 'number' ? v : null;
      const c = cells[i][j];
      assert.equal(c.value, r, `cell ${i},${j}`);
      assert.equal(c.text, r === null ? '-' : i === j ? '1.0' : r.toFixed(2), `text ${i},${j}`);
      assert.ok(sameColour(c.background, expectedColour(r)), `colour ${i},${j}: ${c.background} for ${r}`);
      assert.ok(c.title.endsWith(r === null ? 'undefined (a channel does not vary)' : `: ${r.toFixed(3)}`), c.title);
    }
  }
}

await run('correlation', async ({ page, step, server }) => {
  assert.ok(existsSync(cytek), `${cytek} is missing`);
  const sent = [];
  page.on('request', (req) => {
    if (req.url().includes('/ipc/get_correlation_matrix')) sent.push(JSON.parse(req.postData() ?? '{}'));
  });
  const statSent = [];
  page.on('request', (req) => {
    if (req.url().includes('/ipc/get_gate_statistics')) statSent.push(JSON.parse(req.postData() ?? '{}'));
  });
  await page.goto(server.url);
  await page.waitForSelector('[data-menu="file"]');

  // Waits until n requests went out and the panel shows the latest one's reply; returns that request.
  const settled = async (n) => {
    const start = Date.now();
    while (sent.length < n) {
      if (Date.now() - start > 30000) throw new Error(`expected ${n} matrix requests, saw ${sent.length}`);
      await page.waitForTimeout(50);
    }
    await page.waitForFunction(() => document.querySelector('[data-testid="correlation-matrix"]')?.dataset.loading === 'false', null, { timeout: 60000 });
    return sent[sent.length - 1];
  };

  let names = [];
  await step('all events: the Spearman table equals the command reply', async () => {
    await openFiles(page, [cytek]);
    await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, cytek, { timeout: 30000 });
    // the panel is hidden until the View menu shows it
    assert.equal(await page.locator('[data-testid="correlation-table"]').count(), 0);
    // The file's suggested scales are held back, as a busy machine may do: the table
    // asked without them shows, but as loading, for it is asked again once they come.
    let release;
    const released = new Promise((ok) => (release = ok));
    let held = 0;
    await page.route('**/ipc/suggest_transforms*', async (route) => {
      held += 1;
      await released;
      await route.continue();
    });
    await page.click('[data-menu="view"]');
    await page.click('[data-item="parameter-correlations"]');
    await page.waitForSelector('[data-testid="correlation-table"]', { timeout: 60000 });
    assert.equal(held, 1, 'the panel asks for the file\'s suggested scales');
    assert.equal(await page.getAttribute('[data-testid="correlation-matrix"]', 'data-loading'), 'true', 'the table without the suggested scales is shown as settled');
    release();
    // settled only once the scales came back and the table asked with them answered
    const args = await settled(1);
    await page.unroute('**/ipc/suggest_transforms*');
    assert.equal(args.path, cytek);
    assert.equal(args.method, 'spearman');
    assert.equal(args.maxEvents, 10000);
    assert.equal(args.population, null);
    const params = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.files.activeFile.info.parameters.map((p) => p.short_name));
    const kept = params.map((n, i) => [n, i]).filter(([n]) => !/^(FSC|SSC)/i.test(n) && n.toUpperCase() !== 'TIME');
    assert.deepEqual(args.parameterIndices, kept.map(([, i]) => i));
    assert.equal(args.scales.length, args.parameterIndices.length);
    const reply = backEnd('get_correlation_matrix', args);
    names = reply.param_names;
    checkMatrix(await shownMatrix(page), reply);
    const scope = (await page.textContent('[data-testid="correlation-scope"]')).trim();
    const nf = (v) => new Intl.NumberFormat('en-US').format(v);
    assert.equal(
      scope,
      reply.population_events > reply.n_events
        ? `All Events · n = ${nf(reply.n_events)} (random sample of ${nf(reply.population_events)})`
        : `All Events · n = ${nf(reply.n_events)}`
    );
    const legend = await page.$$eval('[data-testid="correlation-legend"] .swatch-item', (els) =>
      els.map((e) => ({ label: e.textContent.trim(), colour: getComputedStyle(e.querySelector('.swatch')).backgroundColor }))
    );
    assert.deepEqual(legend.map((l) => l.label), ['-1', '0', '+1']);
    [-1, 0, 1].forEach((r, k) => assert.ok(sameColour(legend[k].colour, expectedColour(r)), `swatch ${r}: ${legend[k].colour}`));
    await page.locator('[data-testid="correlation-panel"]').scrollIntoViewIfNeeded();
    await shot(page, 'all-events');
  });

  await step('a selected gate: its population is sent and the table follows', async () => {
    const before = sent.length;
    const id = await page.evaluate(() => {
      const g = window.__QUARIVENT_PAGE_STORES__.gates;
      const info = window.__QUARIVENT_PAGE_STORES__.files.activeFile.info;
      const fsc = info.parameters.find((p) => /^FSC/i.test(p.short_name)) ?? info.parameters[0];
      const id = g.addGate({ type: 'range', param_index: fsc.index, min: 0, max: 1e12 }, 'Positive FSC');
      g.selectGate(id ?? g.gates[g.gates.length - 1].id);
      return id ?? g.gates[g.gates.length - 1].id;
    });
    assert.ok(id);
    await page.waitForFunction(() => document.querySelector('[data-testid="correlation-scope"]')?.textContent.includes('Positive FSC'), null, { timeout: 60000 });
    const args = await settled(before + 1);
    assert.ok(args.population && args.population.type === 'range', `population sent: ${JSON.stringify(args.population)}`);
    const reply = backEnd('get_correlation_matrix', args);
    assert.ok(reply.population_events <= reply.total_events);
    checkMatrix(await shownMatrix(page), reply);
    await shot(page, 'gated');
  });

  await step('Pearson: the method word is sent and the cells are the reply', async () => {
    const before = sent.length;
    await page.selectOption('[data-testid="correlation-method"]', 'pearson');
    const args = await settled(before + 1);
    assert.equal(args.method, 'pearson');
    const reply = backEnd('get_correlation_matrix', args);
    assert.equal(reply.method, 'pearson');
    checkMatrix(await shownMatrix(page), reply);
    assert.deepEqual(reply.param_names, names);
    await shot(page, 'pearson');
  });


  const openDose = async () => {
    await page.click('[data-menu="view"]');
    await page.click('[data-item="dose-response"]');
    await page.waitForSelector('[data-testid="dose-dialog"]');
  };
  const fitSent = [];
  page.on('request', (req) => {
    if (req.url().includes('/ipc/fit_dose_response_cmd')) fitSent.push(JSON.parse(req.postData() ?? '{}'));
  });
  const runFit = async () => {
    const before = fitSent.length;
    await page.click('[data-testid="dose-run"]');
    await page.waitForFunction(() => !document.querySelector('[data-testid="dose-run"]')?.disabled && document.querySelector('[data-testid="dose-result"], [data-testid="dose-error"]'), null, { timeout: 60000 });
    return fitSent.length > before ? fitSent[fitSent.length - 1] : null;
  };
  const lineValues = () =>
    page.$$eval('[data-testid="dose-result"] [data-line]', (els) => Object.fromEntries(els.map((e) => [e.dataset.line, e.querySelector('strong').textContent.trim()])));

  await step('the dose-response dialog fits its example data', async () => {
    await openDose();
    assert.equal((await page.textContent('#dose-title')).trim(), 'Dose-Response Analysis (4PL)');
    assert.match(await page.textContent('[data-testid="dose-empty"]'), /Enter concentration-response data and click "Fit Curve"/);
    const args = await runFit();
    assert.deepEqual(args, { concentrations: [0.01, 0.1, 1, 3, 10, 30, 100, 1000], responses: [95, 92, 78, 55, 30, 12, 6, 4], constrainSlope: null });
    const reply = backEnd('fit_dose_response_cmd', args);
    assert.equal(reply.excluded.length, 0);
    const lines = await lineValues();
    assert.equal(lines.bottom, reply.bottom.toFixed(2));
    assert.equal(lines.top, reply.top.toFixed(2));
    assert.equal(lines.ec50, String(Number(reply.ec50.toPrecision(4))));
    assert.equal(lines.hill_slope, reply.hill_slope.toFixed(3));
    assert.equal(lines.r_squared, reply.r_squared.toFixed(4));
    assert.equal(lines.converged, `${reply.converged ? 'Yes' : 'No'} (${reply.iterations} iter)`);
    assert.equal(await page.locator('[data-testid="dose-chart"]').count(), 1);
    const box = await page.locator('[data-testid="dose-chart"]').boundingBox();
    assert.ok(box.height >= 300, `chart height ${box.height}`);
    await shot(page, 'dose-example');
  });

  await step('a "0, 100" line is excluded with its note; the CSV is written and read back', async () => {
    await openDose();
    const text = await page.inputValue('[data-testid="dose-data"]');
    await page.fill('[data-testid="dose-data"]', `${text}\n0, 100`);
    const args = await runFit();
    assert.equal(args.concentrations.at(-1), 0);
    const note = (await page.textContent('[data-note="excluded"]')).trim();
    assert.equal(note, 'Excluded from the log fit: 1 of 9 data points, at concentration 0. A concentration ≤ 0 has no logarithm, so it has no place on the log axis.');
    const reply = backEnd('fit_dose_response_cmd', args);
    const out = join(work, 'dose_response.csv');
    await page.click('[data-testid="dose-export"]');
    await saveTo(page, out, { timeout: 20000 });
    const lines = readCsv(out).split('\n');
    assert.equal(lines[0], 'Concentration,Response,Fitted,Residual');
    assert.equal(lines[1], `0.01,95,${reply.fitted_y[0]},${reply.residuals[0]}`);
    assert.equal(lines[9], '0,100,excluded (concentration <= 0),');
    assert.equal(lines[11], 'Parameter,Value,Std. Error,95% CI lower,95% CI upper');
    assert.equal(lines[12].split(',')[1], String(reply.bottom));
    assert.ok(lines.includes(`R²,${reply.r_squared}`));
    assert.ok(lines.includes('Points fitted,8'));
    assert.equal(lines.at(-1), '');
    await shot(page, 'dose-excluded');
  });

  await step('three positive concentrations: the local message and no call', async () => {
    await openDose();
    const before = fitSent.length;
    await page.fill('[data-testid="dose-data"]', '1, 10\n10, 20\n100, 30\n0, 5');
    await page.click('[data-testid="dose-run"]');
    assert.equal((await page.textContent('[data-testid="dose-error"]')).trim(), 'Need at least 4 valid data points (concentration > 0)');
    assert.equal(fitSent.length, before);
  });

  await step('closing by "×", the backdrop and Escape', async () => {
    await openDose();
    await page.click('[data-testid="dose-dialog"] button.close');
    await page.waitForSelector('[data-testid="dose-dialog"]', { state: 'detached' });
    await openDose();
    await page.mouse.click(5, 500);
    await page.waitForSelector('[data-testid="dose-dialog"]', { state: 'detached' });
    await openDose();
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-testid="dose-dialog"]', { state: 'detached' });
  });

  await step('gated mode: the four bead controls as a titration', async () => {
    beads.forEach((b) => assert.ok(existsSync(b), `${b} is missing`));
    await openFiles(page, beads);
    await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.files.files.filter((f) => f.info && /Compensation Controls/.test(f.path)).length === 4, null, { timeout: 60000 });
    await page.evaluate((paths) => {
      const f = window.__QUARIVENT_PAGE_STORES__.files;
      const g = f.createGroup('Titration');
      f.addToGroup(g, paths.map((p) => f.files.find((x) => x.path === p).id));
      window.__QUARIVENT_PAGE_STORES__.gates.addGate({ type: 'range', param_index: 0, min: 20000, max: 200000 }, 'Beads');
    }, beads);
    await openDose();
    await page.click('[data-testid="dose-mode-gated"]');
    await page.selectOption('[data-testid="dose-group"]', { label: 'Titration (4)' });
    await page.selectOption('[data-testid="dose-gate"]', { label: 'Beads' });
    const fields = page.locator('[data-testid="dose-conc"]');
    assert.equal(await fields.count(), 4);
    for (const [k, v] of ['1', '10', '100'].entries()) await fields.nth(k).fill(v);
    const statsBefore = statSent.length;
    assert.equal(await runFit(), null);
    assert.equal((await page.textContent('[data-testid="dose-error"]')).trim(), 'Need at least 4 samples with a positive concentration and a valid readout (got 3, skipped 1).');
    await fields.nth(3).fill('1000');
    const args = await runFit();
    assert.ok(args, 'a fit was sent');
    assert.deepEqual(args.concentrations, [1, 10, 100, 1000]);
    const mine = statSent.slice(statsBefore).filter((a) => a.parameterIndices === null);
    const stats = [1, 2, 3, 4].map((k) => backEnd('get_gate_statistics', mine.filter((a) => a.path === beads[k - 1]).at(-1)));
    const expected = stats.map((r) => (r.parent_count === null || r.parent_count === undefined ? r.percent_of_total : r.percent_of_parent));
    args.responses.forEach((r, k) => assert.ok(Math.abs(r - expected[k]) <= 1e-9 * Math.max(1, Math.abs(expected[k])), `response ${k}: ${r} vs ${expected[k]}`));
    const text = await page.inputValue('[data-testid="dose-data"]');
    assert.equal(text.split('\n')[0], '# Titration — % of Parent of "Beads"');
    await page.waitForSelector('[data-testid="dose-result"]');
    await shot(page, 'dose-gated');
  });

}, {
  page: { url: null, viewport: { width: 1400, height: 1000 }, context: { deviceScaleFactor: 1 } },
  cleanup: () => rmSync(work, { recursive: true, force: true })
});
