// What the page keeps of a file while another one is shown, in headless
// Chromium over the loopback bridge, on three instruments' files of the
// shared data: a UMAP view on the MACSQuant file is shown again when the
// analyst comes back to it from another file, and a statistics column added
// on Saeys' PE-A comes back from a workspace saved and opened with the
// MACSQuant file active as PE-A, with Saeys' values, not as the MACSQuant
// file's parameter at PE-A's index.
// Screenshots go to build/e2e-screenshots/.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, fileItem, openFiles, run, screenshots, sharedData, plotSettled } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const saeys = join(fcsDir, 'instruments', 'Saeys_11.fcs');
const macs = join(fcsDir, 'instruments', 'Miltenyi Biotec - MACSQuant Analyzer.fcs');
const attune = join(fcsDir, 'instruments', 'Applied Biosystems - Attune.fcs');
const shot = screenshots('file-switch');
const work = mkdtempSync(join(tmpdir(), 'quarivent-file-switch-'));

const panel = '[data-testid="plot-panel"][data-panel-index="0"]';
const view = `${panel} [data-testid="plot-view"]`;
const settled = (page) => plotSettled(page);
const axisText = (page) =>
  page.evaluate((sel) => ['x-param', 'y-param'].map((k) => document.querySelector(`${sel} [data-testid="${k}"]`)?.selectedOptions[0]?.textContent?.trim() ?? ''), panel);
const activePath = (page) => page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path ?? null);
// as the analyst does: a click on the file in the list
async function show(page, path) {
  await page.click(fileItem(path));
  await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__.files.activeFile?.path === p, path);
  await settled(page);
}
// the cells of a statistics column on the shown rows, by file
const cells = (page, id) =>
  page.evaluate((col) => {
    const header = document.querySelector(`[data-testid="stats-table"] th[data-column="${col}"]`);
    const values = [...document.querySelectorAll(`[data-testid="stats-table"] td[data-column="${col}"]`)].map((td) => td.textContent.trim());
    return { header: header ? header.textContent.replace(/\s+/g, ' ').trim() : null, values };
  }, id);
const filled = (page, id) =>
  page.waitForFunction(
    (col) => {
      const tds = [...document.querySelectorAll(`[data-testid="stats-table"] td[data-column="${col}"]`)];
      return tds.length > 0 && tds.every((td) => td.textContent.trim() !== '-');
    },
    id,
    { timeout: 30000 }
  );

await run('file_switch_views', async ({ page, step }) => {
  await openFiles(page, [saeys, macs, attune], { wait: true });

  await step('a UMAP view on the MACSQuant file is shown again after another file was shown', async () => {
    await show(page, macs);
    await page.click(`${panel} [data-testid="umap-button"]`);
    await page.waitForSelector('[data-testid="umap-dialog"]');
    // few events: this is about the view, not the embedding, which runs at a
    // low priority and is slow on a machine busy with other work
    await page.fill('[data-testid="umap-max-events"]', '500');
    await page.click('[data-testid="umap-compute"]');
    await page.waitForSelector('[data-testid="umap-dialog"]', { state: 'detached', timeout: 180000 });
    await page.waitForFunction((sel) => /UMAP ?1/.test(document.querySelector(`${sel} [data-testid="x-param"]`)?.selectedOptions[0]?.textContent ?? ''), panel);
    await settled(page);
    const axes = await axisText(page);
    assert.match(axes[0], /UMAP ?1/);
    assert.match(axes[1], /UMAP ?2/);
    const scales = () => page.evaluate((sel) => ['x-scale', 'y-scale'].map((k) => document.querySelector(`${sel} [data-testid="${k}"]`)?.value ?? null), panel);
    const before = { axes, scales: await scales() };
    await shot(page, 'umap');

    await show(page, saeys);
    const elsewhere = await axisText(page);
    assert.ok(!elsewhere.some((a) => /UMAP/.test(a)), `Saeys_11 has no UMAP columns: ${elsewhere}`);
    await show(page, attune);
    await show(page, macs);
    const after = { axes: await axisText(page), scales: await scales() };
    assert.deepEqual(after, before);
    assert.equal(await page.locator(`${view} [data-testid="plot-error"]`).count(), 0);
    const r = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].reply());
    assert.ok(r.x_values.length > 0, 'the UMAP view was drawn again');
    await shot(page, 'umap-again');
  });

  const saved = join(work, 'pe.qvws');
  let peIndex = -1;
  let onSaeys = null;
  await step('a PE-A column added on Saeys_11 is saved with the MACSQuant file active', async () => {
    await show(page, saeys);
    await page.evaluate(async () => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      await s.gates.addGate({ type: 'rectangle', x_param_index: 0, y_param_index: 3, x_min: 0, x_max: 1e7, y_min: 0, y_max: 1e7 }, 'Gate 1', null);
    });
    peIndex = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.files.activeFile.info.parameters.findIndex((p) => p.short_name === 'PE-A'));
    assert.ok(peIndex >= 0, 'Saeys_11 has PE-A');
    await page.click('[data-testid="stats-add"]');
    await page.waitForSelector('[data-testid="stats-add-popover"]');
    await page.check(`[data-testid="stats-add-popover"] input[data-param="${peIndex}"]`);
    await page.click('[data-testid="stats-add-columns"]');
    await filled(page, 'par:PE-A:median');
    onSaeys = await cells(page, 'par:PE-A:median');
    assert.match(onSaeys.header, /^PE-A\s*Median/);
    assert.ok(onSaeys.values.every((v) => /\d/.test(v)), JSON.stringify(onSaeys));

    await show(page, macs);
    await page.click('[data-testid="workspace-save"]');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath !== null && !window.__QUARIVENT_WORKSPACE__.isDirty, null, { timeout: 30000 });
    const doc = JSON.parse(readFileSync(saved, 'utf8'));
    assert.deepEqual(doc.statsTable.columns.at(-1).param.channel, 'PE-A');
  });

  await step('after a reload the workspace opens with the column still on PE-A, with the same values', async () => {
    await page.reload();
    await page.waitForSelector('[data-testid="workspace-bar"]');
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__ && window.__QUARIVENT_PAGE_STORES__?.gates);
    await page.keyboard.press('Control+Shift+O');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath && !window.__QUARIVENT_WORKSPACE__.isBusy, null, { timeout: 60000 });
    assert.equal(await activePath(page), macs);
    const ids = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.statsTable.store.columns.map((c) => c.id));
    assert.ok(ids.includes('par:PE-A:median'), JSON.stringify(ids));
    // the MACSQuant file has no PE-A: its column says so instead of showing another channel
    const onMacs = await cells(page, 'par:PE-A:median');
    assert.match(onMacs.header ?? '', /^PE-A\s*Median/);
    assert.ok(onMacs.values.length > 0 && onMacs.values.every((v) => v === '-'), JSON.stringify(onMacs));
    await show(page, saeys);
    await filled(page, 'par:PE-A:median');
    assert.deepEqual(await cells(page, 'par:PE-A:median'), onSaeys);
    await shot(page, 'reopened-saeys');
  });
}, { browser: { webgl: true }, page: { ready: '[data-menu="file"]' }, cleanup: () => rmSync(work, { recursive: true, force: true }) });
