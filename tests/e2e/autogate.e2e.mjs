// Auto-gating and UMAP in the page, in headless Chromium over the loopback
// bridge, on a real file (MACSQuant, 66,165 events) read in place: an FSC-A ×
// SSC-A dot plot is auto-gated by k-means into three root ellipse gates with
// counts, DBSCAN warns about its noise, the elbow and BIC scans set their
// suggestion, Escape closes the popover before it ends a drawing mode, and a
// UMAP of 5,000 events shows its stages and ends as a
// UMAP1 × UMAP2 dot plot; the same request again answers from the cache.
// Screenshots go to build/e2e-screenshots/.
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { gateCounts, openFiles, run, screenshots, sharedData } from './harness.mjs';

const macs = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'instruments', 'Miltenyi Biotec - MACSQuant Analyzer.fcs');
const shot = screenshots('autogate');

const panel = '[data-testid="plot-panel"][data-panel-index="0"]';
const view = `${panel} [data-testid="plot-view"]`;

await run('autogate', async ({ page, step }) => {
  const stores = () => page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.map((g) => ({ name: g.name, type: g.gate.type, parentId: g.parentId, origin: g.origin })));
  await openFiles(page, [macs]);
  await page.waitForFunction((p) => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.path === p && window.__QUARIVENT_PAGE_STORES__.files.activeFile.info, macs, { timeout: 30000 });
  await page.waitForSelector(panel);

  await step('an FSC-A × SSC-A dot plot auto-gated by k-means into three ellipse gates with counts', async () => {
    await page.selectOption(`${panel} [data-testid="plot-type"]`, 'scatter');
    await page.selectOption(`${panel} [data-testid="x-param"]`, '1');
    await page.selectOption(`${panel} [data-testid="y-param"]`, '2');
    await page.waitForSelector(`${view}[data-loading="false"]`, { timeout: 30000 });
    const button = page.locator(`${panel} [data-testid="auto-gate-button"]`);
    assert.equal(await button.count(), 1, 'Auto button');
    assert.equal(await button.getAttribute('title'), 'Auto-gate using clustering');
    await button.click();
    await page.waitForSelector('[data-testid="auto-gate-popover"]');
    assert.equal((await page.textContent('[data-testid="auto-gate-popover"] h3')).trim(), 'Auto-Gate');
    assert.equal((await page.textContent('[data-testid="auto-gate-k-value"]')).trim(), '3');
    await page.click('[data-testid="auto-gate-run"]');
    await page.waitForSelector('[data-testid="auto-gate-popover"]', { state: 'detached', timeout: 60000 });
    const gates = await stores();
    assert.deepEqual(gates.map((g) => g.name), ['Pop 1', 'Pop 2', 'Pop 3']);
    for (const g of gates) {
      assert.equal(g.type, 'ellipse');
      assert.equal(g.parentId, null);
      assert.equal(g.origin.kind, 'clustering');
      assert.equal(g.origin.tool, 'k-means');
    }
    const counts = await gateCounts(page, macs);
    for (const n of ['Pop 1', 'Pop 2', 'Pop 3']) assert.ok(Number(counts[n]) > 0, `count of ${n}: ${counts[n]}`);
    await page.waitForTimeout(500);
    await shot(page, 'kmeans');
  });

  await step('a second k-means run makes unique names; DBSCAN warns about its noise', async () => {
    await page.click(`${panel} [data-testid="auto-gate-button"]`);
    await page.click('[data-testid="auto-gate-run"]');
    await page.waitForSelector('[data-testid="auto-gate-popover"]', { state: 'detached', timeout: 60000 });
    assert.deepEqual((await stores()).map((g) => g.name).slice(3), ['Pop 1 (2)', 'Pop 2 (2)', 'Pop 3 (2)']);
    await page.click(`${panel} [data-testid="auto-gate-button"]`);
    await page.click('[data-testid="auto-gate-dbscan"]');
    await page.fill('[data-testid="auto-gate-eps"]', '0.02');
    await page.click('[data-testid="auto-gate-run"]');
    await page.waitForSelector('[data-testid="auto-gate-noise"]', { timeout: 120000 });
    const warning = (await page.textContent('[data-testid="auto-gate-noise"]')).replace(/\s+/g, ' ').trim();
    assert.match(warning, /^Warning: [\d,]+ events \(\d+\.\d%\) classified as noise and excluded from gates\.$/);
    const dbscan = (await stores()).filter((g) => g.origin?.tool === 'DBSCAN');
    assert.ok(dbscan.length > 0 && dbscan.every((g) => /^Cluster \d+/.test(g.name)));
    await shot(page, 'dbscan-noise');
  });

  await step('the elbow and BIC buttons set their suggestion', async () => {
    await page.click('[data-testid="auto-gate-kmeans"]');
    await page.click('[data-testid="auto-gate-elbow"]');
    await page.waitForSelector('[data-testid="auto-gate-suggested"]', { timeout: 60000 });
    const k = /suggested: (\d+)/.exec(await page.textContent('[data-testid="auto-gate-suggested"]'))[1];
    assert.equal((await page.textContent('[data-testid="auto-gate-k-value"]')).trim(), k);
    assert.equal(await page.locator('[data-testid="auto-gate-elbow-chart"] .bar').count(), 8);
    await page.click('[data-testid="auto-gate-gmm"]');
    await page.click('[data-testid="auto-gate-bic"]');
    await page.waitForSelector('[data-testid="auto-gate-bic-chart"]', { timeout: 60000 });
    const c = /suggested: (\d+)/.exec(await page.textContent('[data-testid="auto-gate-suggested"]'))[1];
    assert.equal((await page.textContent('[data-testid="auto-gate-components-value"]')).trim(), c);
    assert.equal(await page.locator('[data-testid="auto-gate-bic-chart"] .bar[title$="(best)"]').count(), 1);
    await shot(page, 'bic');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-testid="auto-gate-popover"]', { state: 'detached' });
  });

  await step('with the popover open and a drawing mode set, Escape closes the popover, a second ends the mode', async () => {
    const mode = () => page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.drawingMode);
    await page.click('[data-tool="rectangle"]');
    await page.click(`${panel} [data-testid="auto-gate-button"]`);
    await page.waitForSelector('[data-testid="auto-gate-popover"]');
    assert.equal(await mode(), 'rectangle');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-testid="auto-gate-popover"]', { state: 'detached' });
    assert.equal(await mode(), 'rectangle', 'the press that closed the popover also ended the drawing mode');
    await page.keyboard.press('Escape');
    assert.equal(await mode(), null);
  });

  await step('UMAP of 5,000 events goes through its stages and ends as a UMAP1 × UMAP2 dot plot', async () => {
    const button = page.locator(`${panel} [data-testid="umap-button"]`);
    assert.equal(await button.count(), 1, 'UMAP button');
    await button.click();
    await page.waitForSelector('[data-testid="umap-dialog"]');
    assert.equal((await page.textContent('#umap-title')).trim(), 'UMAP Embedding');
    assert.equal((await page.textContent('[data-testid="umap-param-count"]')).trim(), 'Parameters (7 of 10)');
    await page.fill('[data-testid="umap-max-events"]', '5000');
    assert.match(await page.textContent('[data-testid="umap-subsample-note"]'), /^5,000 of 66,165 events will be embedded\./);
    const stagesSeen = new Set();
    // Every stage the dialog shows is noted by the page itself: a stage that comes
    // and goes between two looks from here is seen all the same.
    await page.evaluate(() => {
      window.__umapStages = [];
      const note = () => {
        const s = document.querySelector('[data-testid="umap-stage"]')?.textContent?.trim();
        if (s && window.__umapStages.at(-1) !== s) window.__umapStages.push(s);
      };
      window.__umapObserver?.disconnect();
      window.__umapObserver = new MutationObserver(note);
      window.__umapObserver.observe(document.body, { childList: true, subtree: true, characterData: true });
    });
    await page.click('[data-testid="umap-compute"]');
    let shotTaken = false;
    // Bounded by time, not by polls: the embedding runs as background work,
    // which takes longer on a busy machine.
    const deadline = Date.now() + 180000;
    while (Date.now() < deadline) {
      if ((await page.locator('[data-testid="umap-dialog"]').count()) === 0) break;
      // a short read: the dialog may close between the look above and this one
      const s = await page.locator('[data-testid="umap-stage"]').textContent({ timeout: 1000 }).catch(() => null);
      if (s) {
        const m = /^(.*) (\d+)%$/.exec(s.trim());
        if (!shotTaken && m && m[1] === 'Laying out the embedding') {
          await shot(page, 'umap-progress');
          shotTaken = true;
        }
      }
      await page.waitForTimeout(50);
    }
    assert.equal(await page.locator('[data-testid="umap-dialog"]').count(), 0, 'the dialog closed');
    for (const s of await page.evaluate(() => (window.__umapObserver.disconnect(), window.__umapStages))) {
      const m = /^(.*) (\d+)%$/.exec(s);
      if (m) stagesSeen.add(m[1]);
    }
    assert.ok(stagesSeen.has('Laying out the embedding'), `stages seen: ${[...stagesSeen].join(', ')}`);
    assert.ok(stagesSeen.size >= 2, `stages seen: ${[...stagesSeen].join(', ')}`);
    await page.waitForFunction(
      (sel) => {
        const x = document.querySelector(`${sel} [data-testid="x-param"]`);
        const y = document.querySelector(`${sel} [data-testid="y-param"]`);
        return x?.value === '10' && y?.value === '11' && /UMAP ?1/.test(x.selectedOptions[0]?.textContent ?? '') && /UMAP ?2/.test(y.selectedOptions[0]?.textContent ?? '');
      },
      panel,
      { timeout: 30000 }
    );
    assert.equal(await page.inputValue(`${panel} [data-testid="x-scale"]`), 'linear');
    assert.equal(await page.inputValue(`${panel} [data-testid="y-scale"]`), 'linear');
    await page.waitForSelector(`${view}[data-loading="false"]`, { timeout: 30000 });
    await page.waitForTimeout(500);
    await shot(page, 'umap-plot');
  });

  await step('the same request again answers from the cache at once', async () => {
    await page.click(`${panel} [data-testid="umap-button"]`);
    await page.waitForSelector('[data-testid="umap-has-embedding"]');
    await page.fill('[data-testid="umap-max-events"]', '5000');
    const started = Date.now();
    const reply = page.waitForResponse((r) => /compute_embedding/.test(r.url() + (r.request().postData() ?? '')));
    await page.click('[data-testid="umap-compute"]');
    const body = await (await reply).json().catch(() => null);
    await page.waitForSelector('[data-testid="umap-dialog"]', { state: 'detached', timeout: 10000 });
    assert.ok(Date.now() - started < 3000, `took ${Date.now() - started} ms`);
    if (body) assert.match(JSON.stringify(body), /"cached":true/);
  });
});
