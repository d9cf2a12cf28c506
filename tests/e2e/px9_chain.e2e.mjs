// The PX-9 chain editor in the page, in headless Chromium over the loopback
// bridge: on the training pipeline's simulated file (the model declines the
// MACSQuant panel) the run fills "Proposed — not yet gates" above the gate
// list; the scatter steps are drawn with the pointer, the first cut is
// previewed on its own axes and applied as a rectangle under them and
// counted, a skip orphans the steps below it until "Undo skip", and the
// list-wide Strict refit moves the later thresholds while the applied gates
// stay. A second page runs the panel in German.
// Screenshots go to build/e2e-screenshots/.
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { gateCounts, openFiles, openPage, root, run, screenshots } from './harness.mjs';

const simulated = join(root, 'tests', 'data', 'px9', 'sim_golden.fcs');
const shot = screenshots('px9-chain');
const stores = () => window.__QUARIVENT_PAGE_STORES__;

async function openActive(page, path) {
  await openFiles(page, [path]);
  await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, path, { timeout: 30000 });
}

async function predict(page) {
  await page.click('[data-testid="ai-gating-button"]');
  await page.waitForSelector('[data-testid="ai-gating-panel"]');
  await page.click('[data-testid="px9-run"]');
  await page.waitForSelector('[data-testid="px9-card"]', { timeout: 180000 });
  return page.evaluate((p) => window.__QUARIVENT_SHELL_API__.invoke('ai_predict_populations', { filePath: p }), simulated);
}

const stepRow = (id) => `[data-testid="px9-chain"] li[data-step="${id}"]`;
const statusOf = (page, id) => page.getAttribute(stepRow(id), 'data-status');

/** A polygon over the middle of the plot, drawn with the pointer. */
async function drawOverPlot(page) {
  const box = await page.locator('[data-testid="plot-canvas"]').first().boundingBox();
  const at = (fx, fy) => ({ x: box.x + box.width * fx, y: box.y + box.height * fy });
  const vertices = [at(0.2, 0.15), at(0.9, 0.15), at(0.9, 0.85), at(0.2, 0.85)];
  for (const v of vertices.slice(0, -1)) await page.mouse.click(v.x, v.y);
  await page.mouse.dblclick(vertices.at(-1).x, vertices.at(-1).y);
}

await run('px9-chain', async ({ page, step, browser }) => {
  await openActive(page, simulated);
  let report;
  let steps;

  await step('the run lists the proposed steps above the gate list, indented under their parents', async () => {
    report = await predict(page);
    assert.notEqual(report.verdict, 'abstain', 'the model answers on its own simulated file');
    steps = [];
    for (const p of report.chain_proposals) for (const s of p.steps) if (!steps.find((x) => x.id === s.id)) steps.push(s);
    assert.ok(steps.some((s) => s.kind === 'scatter') && steps.some((s) => s.kind !== 'scatter' && s.threshold !== null), steps.map((s) => s.id).join(', '));
    await page.click('[data-testid="ai-gating-panel"] .close');
    const list = page.locator('[data-testid="sidebar-gates"] [data-testid="px9-chain"]');
    assert.match(await list.locator('h4').textContent(), /^Proposed — not yet gates$/);
    assert.equal((await page.textContent('[data-testid="px9-chain-count"]')).trim(), `${steps.length} steps`);
    const ids = await page.$$eval('[data-testid="px9-chain"] li[data-step]', (els) => els.map((e) => e.dataset.step));
    assert.deepEqual(ids, steps.map((s) => s.id));
    const top = steps.find((s) => s.parentId === null);
    const child = steps.find((s) => s.parentId === top.id);
    const pad = (id) => page.$eval(stepRow(id), (e) => e.style.paddingLeft);
    assert.deepEqual([await pad(top.id), await pad(child.id)], ['12px', '24px']);
    assert.equal(await statusOf(page, top.id), 'ready');
    assert.equal(await statusOf(page, child.id), 'blocked');
    assert.match(await page.textContent(stepRow(child.id)), new RegExp(`waiting on ${top.label}`));
    assert.match(await page.textContent(stepRow(top.id)), /scatter cleanup — draw on the plot/);
    const firstCut = steps.find((s) => s.kind !== 'scatter' && s.threshold !== null);
    assert.match(await page.textContent(stepRow(firstCut.id)), new RegExp(`${firstCut.marker} (high|low) · cut [0-9.,]+`));
    assert.match(await page.textContent('[data-testid="px9-strictness"]'), /Strictness all steps not yet accepted Widest p1Inclusive p5Balanced p10Strict p25/);
    // the first step is selected and the plot is on its axes
    assert.equal(Number(await page.inputValue('[data-testid="x-param"]')), top.xParamIndex);
    assert.equal(Number(await page.inputValue('[data-testid="y-param"]')), top.yParamIndex);
    assert.match(await page.textContent('[data-testid="px9-grounding"]'), /no boundary to propose — the plot is on the axes you would draw on/);
  });

  let cutStep;
  await step('scatter steps are drawn with the pointer; the first cut is previewed on its own axes, applied under them and counted', async () => {
    // draw every scatter step the chain starts with
    for (let guard = 0; guard < 4; guard++) {
      const next = await page.evaluate(() => {
        const rows = [...document.querySelectorAll('[data-testid="px9-chain"] li[data-step][data-status="ready"]')];
        const row = rows.find((r) => r.querySelector('[data-action="draw"]'));
        return row?.dataset.step ?? null;
      });
      if (!next) break;
      await page.click(`${stepRow(next)} [data-action="draw"]`);
      assert.match(await page.textContent(`${stepRow(next)} [data-testid="px9-drawing"]`), /Draw it on the plot…/);
      const label = steps.find((s) => s.id === next).label;
      const before = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
      await drawOverPlot(page);
      await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 1, before, { timeout: 10000 });
      await page.waitForSelector(stepRow(next), { state: 'detached', timeout: 10000 });
      const drawn = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.at(-1));
      assert.equal(drawn.name, label);
      assert.equal(drawn.gate.type, 'polygon');
    }
    cutStep = steps.find((s) => s.kind !== 'scatter' && s.threshold !== null);
    assert.equal(await statusOf(page, cutStep.id), 'ready', 'the first cut waits on nothing once its scatter steps are drawn');
    // select it (the next undecided step is selected already when it is first)
    const selected = await page.evaluate((id) => document.querySelector(`[data-testid="px9-chain"] li[data-step="${id}"]`).classList.contains('selected'), cutStep.id);
    if (!selected) await page.click(`${stepRow(cutStep.id)} [data-action="preview"]`);
    assert.equal((await page.textContent(`${stepRow(cutStep.id)} [data-action="preview"]`)).trim(), 'Stop preview');
    assert.equal(Number(await page.inputValue('[data-testid="x-param"]')), cutStep.xParamIndex);
    await page.waitForSelector('[data-testid="plot-view"][data-chain-preview="on"][data-chain-boundary="shown"]', { timeout: 10000 });
    const parent = steps.find((s) => s.id === cutStep.parentId);
    assert.match(await page.textContent(`${stepRow(cutStep.id)} [data-testid="px9-grounding"]`), new RegExp(`^boundary shown inside ${parent.label}$`));
    await page.waitForSelector('[data-testid="plot-view"][data-loading="false"]');
    await shot(page, 'preview');
    // moving the plot off the step's axes hides the boundary but keeps the ancestor population
    const other = cutStep.xParamIndex === 0 ? 1 : 0;
    await page.selectOption('[data-testid="x-param"]', String(other));
    await page.waitForSelector('[data-testid="plot-view"][data-chain-preview="on"][data-chain-boundary="none"]', { timeout: 10000 });
    await page.selectOption('[data-testid="x-param"]', String(cutStep.xParamIndex));
    await page.waitForSelector('[data-testid="plot-view"][data-chain-boundary="shown"]', { timeout: 10000 });

    await page.click(`${stepRow(cutStep.id)} [data-action="apply"]`);
    const accept = page.getByRole('button', { name: /Use acquisition compensation and apply|Turn compensation off and apply/ });
    await Promise.race([accept.click({ timeout: 5000 }).catch(() => {}), page.waitForSelector(stepRow(cutStep.id), { state: 'detached', timeout: 5000 }).catch(() => {})]);
    await page.waitForSelector(stepRow(cutStep.id), { state: 'detached', timeout: 30000 });
    const gates = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => ({ id: g.id, name: g.name, parentId: g.parentId, gate: g.gate, provenance: g.provenance })));
    const rect = gates.find((g) => g.provenance?.modelProvenance === `chain step ${cutStep.id}`);
    assert.ok(rect, 'the cut became a gate');
    assert.equal(rect.gate.type, 'rectangle');
    const t = cutStep.threshold;
    if (cutStep.direction === 'low') assert.deepEqual([rect.gate.x_min, rect.gate.x_max], [-1e9, t]);
    else assert.deepEqual([rect.gate.x_min, rect.gate.x_max], [t, 1e9]);
    assert.equal(rect.parentId, gates.find((g) => g.name === parent.label).id, 'the rectangle sits under its parent step’s gate');
    const counts = await gateCounts(page, simulated);
    assert.equal(typeof counts[rect.name], 'number', `${rect.name}: ${counts[rect.name]}`);
    assert.match((await page.textContent('[data-testid="px9-chain-count"]')).trim(), new RegExp(`^\\d+/${steps.length}$`));
  });

  await step('a skip orphans the steps below it until "Undo skip"', async () => {
    const pending = await page.$$eval('[data-testid="px9-chain"] li[data-step]', (els) => els.map((e) => [e.dataset.step, e.dataset.status]));
    const ready = pending.find(([id, st]) => st === 'ready' && steps.some((s) => s.parentId === id));
    if (!ready) return; // nothing below any ready step
    const id = ready[0];
    const label = steps.find((s) => s.id === id).label;
    const below = steps.filter((s) => s.parentId === id);
    await page.click(`${stepRow(id)} [data-action="skip"]`);
    assert.equal(await statusOf(page, id), 'skipped');
    for (const b of below) {
      assert.equal(await statusOf(page, b.id), 'orphaned');
      assert.match(await page.textContent(stepRow(b.id)), new RegExp(`not created — ${label} was skipped`));
    }
    assert.equal(await page.getAttribute(`${stepRow(id)} [data-action="unskip"]`, 'title'), 'Bring this step back, and every step below it that was waiting on it');
    await page.click(`${stepRow(id)} [data-action="unskip"]`);
    assert.equal(await statusOf(page, id), 'ready');
    for (const b of below) assert.equal(await statusOf(page, b.id), 'blocked');
  });

  await step('Strict refits the steps not yet accepted; applied gates stay', async () => {
    const before = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => JSON.stringify(g.gate)));
    const thresholds = async () => page.evaluate(() => Object.fromEntries(window.__QUARIVENT_CHAIN__?.steps.map((s) => [s.id, s.threshold]) ?? []));
    const old = await thresholds();
    await page.click('[data-testid="px9-strictness"] button[data-level="25"]');
    await page.waitForFunction(() => !document.querySelector('[data-testid="px9-strictness"] button[disabled]'), null, { timeout: 60000 });
    assert.equal(await page.getAttribute('[data-testid="px9-strictness"] button.on', 'data-level'), '25');
    assert.equal(await page.locator('[data-testid="px9-chain-error"]').count(), 0);
    const now = await thresholds();
    const later = steps.filter((s) => s.kind !== 'scatter' && s.threshold !== null && s.id !== cutStep.id);
    assert.ok(later.some((s) => now[s.id] !== old[s.id]), `a later threshold moved: ${JSON.stringify([old, now])}`);
    assert.equal(now[cutStep.id], old[cutStep.id], 'the applied cut keeps its threshold');
    assert.deepEqual(await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => JSON.stringify(g.gate))), before);
    // a revise offers the step's own levels, highlighted at its percentile
    const id = later.find((s) => s.parentId === cutStep.id)?.id ?? later[0].id;
    if (await page.locator(`${stepRow(id)} [data-action="revise"]`).count()) {
      await page.click(`${stepRow(id)} [data-action="revise"]`);
      assert.match(await page.textContent(`${stepRow(id)} [data-testid="px9-revise"]`), /Cut strictness — higher is stricter, and re-fits every step below this one\./);
      assert.equal(await page.getAttribute(`${stepRow(id)} [data-testid="px9-revise"] button.on`, 'data-level'), '25');
    }
    await shot(page, 'editor');
  });

  await step('the panel and the list in German', async () => {
    const opened = await openPage(browser, {
      url: page.url(),
      context: { locale: 'de-DE' },
      init: () => localStorage.setItem('quarivent-locale', 'de')
    });
    const de = opened.page;
    await openActive(de, simulated);
    await de.click('[data-testid="ai-gating-button"]');
    await de.waitForSelector('[data-testid="ai-gating-panel"]');
    assert.equal((await de.textContent('[data-testid="ai-gating-panel"] h2')).trim(), 'KI-gestütztes Gating');
    await de.click('[data-testid="px9-run"]');
    const reading = await de.waitForSelector('[data-testid="px9-reading"]', { timeout: 10000 }).catch(() => null);
    const n = report.n_cells;
    if (reading) assert.equal((await reading.textContent()).trim(), `Lese ${new Intl.NumberFormat('de').format(n)} Zellen…`);
    await de.waitForSelector('[data-testid="px9-card"]', { timeout: 180000 });
    await de.click('[data-testid="px9-card"] .toggle');
    assert.match(await de.textContent('[data-testid="px9-detail"]'), new RegExp(`\\(${new Intl.NumberFormat('de').format(n).replace('.', '\\.')} Ereignisse\\)`));
    await shot(de, 'de-card');
    await de.click('[data-testid="ai-gating-panel"] .close');
    assert.equal((await de.textContent('[data-testid="px9-chain"] h4')).trim(), 'Vorgeschlagen — noch keine Gates');
    assert.equal((await de.textContent('[data-testid="px9-chain-count"]')).trim(), `${steps.length} Schritte`);
    assert.match(await de.textContent('[data-testid="px9-strictness"]'), /Strenge/);
    const firstCut = steps.find((s) => s.kind !== 'scatter' && s.threshold !== null);
    assert.match(await de.textContent(stepRow(firstCut.id)), new RegExp(`${firstCut.marker} (hoch|niedrig) · Schnitt `));
    await shot(de, 'de-list');
    if (opened.errors.length) throw new Error(`page errors: ${opened.errors.join('; ')}`);
    await opened.context.close();
  });
});
