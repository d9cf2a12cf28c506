// PX-9 in the page, in headless Chromium over the loopback bridge, on real
// files read in place: the gating toolbar's AI button opens the AI-guided
// gating panel; on the MACSQuant file the run shows "Reading 66,165 cells…"
// while another command is still answered, then the card with the model's
// verdict and its T-cell calls; the FC500 file's run ends in the model's
// decline text. A second served instance with the chain switch off shows the
// simulated file's proposed polygons and creates them, nested as the report says and counted.
// Screenshots go to build/e2e-screenshots/.
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { gateCounts, openFiles, openPage, root, run, screenshots, sharedData, startServer } from './harness.mjs';

const instruments = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'instruments');
const macs = join(instruments, 'Miltenyi Biotec - MACSQuant Analyzer.fcs');
const fc500 = join(instruments, 'Beckman Coulter - Cytomics FC500.LMD');
// The model declines the MACSQuant panel (far outside its training data), so
// the gate journey runs on the training pipeline's simulated file.
const simulated = join(root, 'tests', 'data', 'px9', 'sim_golden.fcs');
const shot = screenshots('px9');

async function openActive(page, path) {
  await openFiles(page, [path]);
  await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, path, { timeout: 30000 });
}

async function openPanel(page) {
  const button = page.locator('[data-testid="ai-gating-button"]');
  assert.equal(await button.getAttribute('title'), 'AI-guided gating');
  await button.click();
  await page.waitForSelector('[data-testid="ai-gating-panel"]');
  assert.equal((await page.textContent('[data-testid="ai-gating-panel"] h2')).trim(), 'AI-Guided Gating');
}

await run('px9', async ({ page, step, browser, setPage }) => {
  await openActive(page, macs);

  await step('the run reads 66,165 cells while other commands are answered, then shows the card', async () => {
    await openPanel(page);
    await page.click('[data-testid="px9-run"]');
    const reading = await page.waitForSelector('[data-testid="px9-reading"]', { timeout: 10000 });
    assert.equal((await reading.textContent()).trim(), 'Reading 66,165 cells…');
    // the run sits on the blocking pool: a histogram of the same file is answered meanwhile
    const hist = await page.evaluate((p) => window.__QUARIVENT_SHELL_API__.invoke('get_histogram_data', { path: p, parameterIndex: 0, bins: 64 }).then(() => 'ok', (e) => String(e?.message ?? e)), macs);
    const stillRunning = await page.locator('[data-testid="px9-reading"]').count();
    assert.equal(hist, 'ok');
    assert.equal(stillRunning, 1, 'the histogram came back before the run ended');
    const card = await page.waitForSelector('[data-testid="px9-card"]', { timeout: 180000 });
    const verdict = await card.getAttribute('data-verdict');
    assert.ok(['answer', 'qualified', 'abstain'].includes(verdict), verdict);
    const word = (await page.textContent('[data-testid="px9-verdict"]')).trim();
    assert.equal(word, { answer: 'Confident', qualified: 'Answered with caveats', abstain: 'Declined' }[verdict]);
    const report = await page.evaluate((p) => window.__QUARIVENT_SHELL_API__.invoke('ai_predict_populations', { filePath: p }), macs);
    assert.equal(report.verdict, verdict);
    for (const pop of ['Lymphocytes', 'CD4-T', 'CD8-T']) assert.ok(report.populations.find((x) => x.population === pop), pop);
    if (verdict !== 'abstain') {
      const calls = await page.textContent('[data-testid="px9-populations"]');
      for (const pop of ['Lymphocytes', 'CD4-T', 'CD8-T']) assert.ok(calls.includes(report.populations.find((x) => x.population === pop).label), `${pop} on the card`);
      // a population whose gate is unusable stays listed, without count or percentage
      const rows = await page.$$eval('[data-testid="px9-populations"] li', (lis) => lis.map((li) => li.textContent));
      for (const p of report.populations) {
        if (p.blocked_by) continue;
        const row = rows.find((r) => r.trim().startsWith(p.label));
        assert.ok(row, p.label);
        // the back end says which rows are withheld; the card follows it
        const own = report.suggested_gates.filter((g) => g.population === p.population);
        const unusable = own.length === 0 || own.some((g) => !g.usable);
        assert.equal(p.not_answered, unusable ? 'unusable_gate' : null, p.label);
        const withheld = p.not_answered !== null;
        assert.equal(/not answered/.test(row), withheld, row);
        assert.equal(/%/.test(row), !withheld, row);
      }
      if (report.chain_proposals.length) {
        const ids = new Set(report.chain_proposals.flatMap((c) => c.steps.map((s) => s.id)));
        assert.match(await page.textContent('[data-testid="px9-steps"]'), new RegExp(`^${ids.size} steps proposed — review them in the gate list`));
      }
    } else {
      // a declined report keeps its figures for the record, but the card shows only why
      const box = await page.textContent('[data-testid="px9-decline"]');
      assert.match(box, /Why the model declined[\s\S]*What to do instead:/);
      assert.equal(await page.locator('[data-testid="px9-populations"]').count(), 0);
    }
    await page.click('[data-testid="px9-card"] .toggle');
    assert.match(await page.textContent('[data-testid="px9-detail"]'), /\(66,165 events\)[\s\S]*trained on /);
    await shot(page, 'macsquant-card');
  });

  await step('a new active file clears the card; the FC500 run ends in the decline text', async () => {
    // the step runner closes open dialogs between steps; close it here if it is still there
    if (await page.locator('[data-testid="ai-gating-panel"]').count()) await page.click('[data-testid="ai-gating-panel"] .close');
    await openActive(page, fc500);
    await openPanel(page);
    assert.equal(await page.locator('[data-testid="px9-card"]').count(), 0);
    await page.click('[data-testid="px9-run"]');
    const error = await page.waitForSelector('[data-testid="px9-error"]', { timeout: 60000 });
    assert.match((await error.textContent()).trim(), /^The model declined to read this file: .*It was not gated\.$/);
    assert.equal(await page.locator('[data-testid="px9-card"]').count(), 0);
    await shot(page, 'fc500-declined');
  });

  // A second served instance with the chain switch off: the card proposes polygons.
  const second = await startServer('px9-gates', { env: { QUARIVENT_CHAIN_GATES: '0' } });
  try {
    const opened = await openPage(browser, { url: second.url });
    page = opened.page;
    setPage(page);
    await openActive(page, simulated);
      await step('with the chain switch off the card proposes polygons and creates them nested, with counts', async () => {
        await openPanel(page);
        await page.click('[data-testid="px9-run"]');
        await page.waitForSelector('[data-testid="px9-card"]', { timeout: 180000 });
        const report = await page.evaluate((p) => window.__QUARIVENT_SHELL_API__.invoke('ai_predict_populations', { filePath: p }), simulated);
        assert.deepEqual(report.chain_proposals, []);
        const usable = report.suggested_gates.filter((g) => g.usable);
        assert.ok(report.verdict !== 'abstain' && usable.length > 0, `verdict ${report.verdict}, ${usable.length} usable gates`);
        assert.match(await page.textContent('[data-testid="px9-card"]'), /Proposed gates — 2D approximation of the model’s call/);
        await shot(page, 'proposed-gates');
        await page.click('[data-testid="px9-create"]');
        // a compensation question may come first: accept it
        const accept = page.getByRole('button', { name: /Use acquisition compensation and apply|Turn compensation off and apply/ });
        await Promise.race([accept.click({ timeout: 5000 }).catch(() => {}), page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length > 0, null, { timeout: 5000 }).catch(() => {})]);
        await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length > 0, null, { timeout: 30000 });
        const counts = await gateCounts(page, simulated);
        const gates = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => ({ id: g.id, name: g.name, parentId: g.parentId, type: g.gate.type, provenance: g.provenance, origin: g.origin })));
        const byPopulation = new Map(gates.map((g) => [g.provenance?.population, g]));
        for (const g of gates) {
          assert.equal(g.type, 'polygon');
          assert.equal(g.provenance.source, 'px-9');
          assert.equal(g.provenance.modelProvenance, report.model_provenance);
          assert.equal(g.origin.tool, 'Create these gates');
          const proposed = report.suggested_gates.find((s) => s.population === g.provenance.population);
          const parent = proposed.parent_population ? byPopulation.get(proposed.parent_population)?.id : null;
          assert.equal(g.parentId, parent ?? null, `${g.name} nested under its parent population`);
          assert.equal(typeof counts[g.name], 'number', `${g.name}: ${counts[g.name]}`);
        }
        await page.click('[data-testid="ai-gating-panel"] .close');
        await page.waitForTimeout(500);
        await shot(page, 'created-gates');
      });
  } finally {
    await second.stop();
  }
});
