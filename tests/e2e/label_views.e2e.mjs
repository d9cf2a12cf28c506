// Label sets and embeddings on the plot of real files, in headless Chromium
// over the loopback bridge: populations made by clustering one file colour
// that file's plot "By Gate" while the other file's plot shows without a
// label-set error; a UMAP embedding shown on the plot is saved in a
// workspace, and a new session, whose file has no embedding, reopens it on
// the file's first two parameters with a note saying why.
// Screenshots go to build/e2e-screenshots/.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, openFiles, openPage, run, screenshots, sharedData, startServer, plotSettled } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const fileA = join(fcsDir, 'compensation', 'Compensation Controls_Blue B Stained Control_005.fcs');
const fileB = join(fcsDir, 'compensation', 'Compensation Controls_Red A Stained Control_004.fcs');
const shot = screenshots('labels');
const work = mkdtempSync(join(tmpdir(), 'quarivent-label-views-'));

const panel = '[data-testid="plot-panel"][data-panel-index="0"]';
const view = `${panel} [data-testid="plot-view"]`;
const settled = (page) => plotSettled(page);
const activate = (page, path) =>
  page.evaluate((p) => {
    const s = window.__QUARIVENT_PAGE_STORES__.files;
    s.activeFileId = s.files.find((f) => f.path === p).id;
  }, path);

await run('label_views', async ({ page, step, browser }) => {
  await openFiles(page, [fileA, fileB], { wait: true });
  await activate(page, fileA);
  await settled(page);

  await step('clustering file A makes label populations that colour its plot by gate', async () => {
    await page.click('[data-testid="cluster-open"]');
    await page.waitForSelector('[data-testid="cluster-dialog"]');
    await page.fill('[data-testid="cluster-k"]', '3');
    await page.click('[data-testid="cluster-run"]');
    await page.waitForSelector('[data-testid="cluster-dialog"]', { state: 'detached', timeout: 60000 });
    const labels = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.filter((g) => g.gate.type === 'label').length);
    assert.equal(labels, 3);
    await page.selectOption(`${panel} [data-testid="color-mode"]`, 'gate');
    await settled(page);
    assert.equal(await page.locator(`${view} [data-testid="plot-error"]`).count(), 0);
    const coloured = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].reply().label_codes?.length ?? 0);
    assert.ok(coloured > 0, 'the plot of file A got its label codes');
    await shot(page, 'file-a-by-gate');
  });

  await step('file B, which holds no label set, shows its plot by gate without a label-set error', async () => {
    // settled on file B's own reply, not on the one file A left
    await page.evaluate(() => (window.__shownBefore = window.__QUARIVENT_PLOTS__.panels[0].reply()));
    await activate(page, fileB);
    await page.waitForFunction(() => window.__QUARIVENT_PLOTS__?.panels?.[0]?.reply() !== window.__shownBefore || document.querySelector('[data-testid="plot-error"]'), null, { timeout: 60000 });
    await settled(page);
    // the message is read only when there is an error: a locator that finds nothing waits out its timeout
    const error = page.locator(`${view} [data-testid="plot-error"]`);
    if ((await error.count()) > 0) assert.fail(`plot error: ${await error.textContent()}`);
    const r = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].reply());
    assert.ok(r.x_values.length > 0);
    assert.equal(r.label_codes, undefined, 'no label set was asked for on file B');
    await shot(page, 'file-b-by-gate');
    await activate(page, fileA);
    await settled(page);
    assert.ok((await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].reply().label_codes?.length ?? 0)) > 0);
  });

  const saved = join(work, 'umap.qvws');
  await step('a UMAP embedding shown on the plot is saved in a workspace', async () => {
    await page.selectOption(`${panel} [data-testid="color-mode"]`, 'none');
    await page.click(`${panel} [data-testid="umap-button"]`);
    await page.waitForSelector('[data-testid="umap-dialog"]');
    // few events: this is about the view, not the embedding, which runs at a
    // low priority and is slow on a machine busy with other work
    await page.fill('[data-testid="umap-max-events"]', '500');
    await page.click('[data-testid="umap-compute"]');
    await page.waitForSelector('[data-testid="umap-dialog"]', { state: 'detached', timeout: 180000 });
    await page.waitForFunction((sel) => /UMAP ?1/.test(document.querySelector(`${sel} [data-testid="x-param"]`)?.selectedOptions[0]?.textContent ?? ''), panel);
    await settled(page);
    await shot(page, 'umap-shown');
    await page.click('[data-testid="workspace-save"]');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath !== null && !window.__QUARIVENT_WORKSPACE__.isDirty, null, { timeout: 30000 });
    const doc = JSON.parse(readFileSync(saved, 'utf8'));
    assert.deepEqual([doc.views.main.viewStack.at(-1).x.channel, doc.views.main.viewStack.at(-1).y.channel], ['UMAP1', 'UMAP2']);
  });

  await step('a new session reopens it on the file\'s first two parameters and says why', async () => {
    const second = await startServer('label-views-second', { dataDir: join(work, 'second-home') });
    try {
      const { page: p2, errors } = await openPage(browser, { url: second.url, ready: '[data-menu="file"]' });
      await p2.keyboard.press('Control+Shift+O');
      await choosePaths(p2, [saved]);
      await p2.waitForFunction(() => window.__QUARIVENT_WORKSPACE__?.currentPath && !window.__QUARIVENT_WORKSPACE__.isBusy, null, { timeout: 60000 });
      await settled(p2);
      const banner = (await p2.textContent('[data-testid="workspace-error"]')).trim();
      assert.match(banner, /The plot showed UMAP1, UMAP2, computed columns that a workspace does not keep; it shows the file's first two parameters instead\./);
      const axes = await p2.evaluate((sel) => [sel, 'x-param', 'y-param'].slice(1).map((k) => Number(document.querySelector(`${sel} [data-testid="${k}"]`).value)), panel);
      assert.deepEqual(axes, [0, 1]);
      assert.equal(await p2.locator(`${view} [data-testid="plot-error"]`).count(), 0);
      await shot(p2, 'reopened-new-session');
      assert.deepEqual(errors, []);
      await p2.context().close();
    } finally {
      second.stop();
    }
  });
}, { browser: { webgl: true }, page: { ready: '[data-menu="file"]' }, cleanup: () => rmSync(work, { recursive: true, force: true }) });
