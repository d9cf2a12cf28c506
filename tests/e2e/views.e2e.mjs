// Plot views, panel and grid in the page, in headless Chromium over the
// loopback bridge, on a real compensation control: every plot kind shows the
// file's population, a dot plot refetches when its population's gate or the
// compensation changes, a plot goes out as SVG, PNG and PDF (the PDF turned
// into a PNG with pdftoppm), and the 2 × 2 grid exports every plot to a folder.
//
// QUARIVENT_E2E_URL names a running `quarivent --serve`; without it the test
// starts build/quarivent --serve itself. Screenshots go to build/e2e-screenshots/.
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, openFiles, run, saveTo, screenshots, sharedData, shotsDir as shots } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const fileA = join(fcsDir, 'compensation', 'Compensation Controls_Red A Stained Control_004.fcs');
const fileB = join(fcsDir, 'compensation', 'Compensation Controls_Blue B Stained Control_005.fcs');
// an instrument without the controls' fluorescence channels
const fileC = join(fcsDir, 'instruments', 'Beckman Coulter - Cyan.fcs');

const shot = screenshots('views');

const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

const work = mkdtempSync(join(tmpdir(), 'quarivent-views-files-'));

await run('views', async ({ page, errors, step, server }) => {
  const calls = [];
  page.on('request', (r) => {
    const m = /\/ipc\/([a-z_]+)/.exec(r.url()) ?? /"cmd":"([a-z_]+)"/.exec(r.postData() ?? '');
    if (m && /scatter|density|histogram/.test(m[1])) calls.push(m[1]);
  });
  await page.goto(server.url);
  await openFiles(page, [fileA, fileB]);
  await page.waitForSelector('[data-testid="plot-panel"]');
  const panel = '[data-testid="plot-panel"][data-panel-index="0"]';
  const view = `${panel} [data-testid="plot-view"]`;
  const settled = async () => {
    await page.waitForSelector(`${view}[data-loading="false"]`, { timeout: 30000 });
    await page.waitForTimeout(300);
  };
  const countText = async () => (await page.textContent(`${view} [data-testid="plot-count"]`))?.trim();

  await step('every plot kind shows the file', async () => {
    await page.evaluate(() => (window.__QUARIVENT_PAGE_STORES__.files.activeFileId = window.__QUARIVENT_PAGE_STORES__.files.files[0].id));
    for (const kind of ['scatter', 'density', 'zebra', 'contour', 'histogram', 'overlay']) {
      await page.selectOption('[data-testid="plot-type"]', kind);
      await page.waitForSelector(`${view}[data-plot-type="${kind}"]`);
      await settled();
      assert.equal(await page.locator(`${view} [data-testid="plot-error"]`).count(), 0, `${kind} failed`);
      // drawn on the plot's canvas, and what it shows is the scene an export writes
      await page.waitForSelector(`${view} [data-testid="plot-canvas"] canvas`, { timeout: 10000 });
      const scene = await page.evaluate(() => {
        const sc = window.__QUARIVENT_PLOTS__.panels[0].scene();
        return sc && { kind: sc.kind, events: (sc.events ?? []).map((e) => e.kind), contours: sc.contours?.length ?? 0, series: sc.series?.length ?? 0 };
      });
      assert.ok(scene, `${kind}: no scene`);
      if (kind === 'scatter') assert.deepEqual(scene.events, ['points']);
      if (kind === 'density' || kind === 'zebra') assert.deepEqual(scene.events, ['bins']);
      if (kind === 'contour') assert.ok(scene.contours > 0, 'no contour lines');
      if (kind === 'histogram' || kind === 'overlay') assert.equal(scene.kind, 'histogram');
      if (kind !== 'overlay') {
        await page.waitForFunction((sel) => /5,000 events/.test(document.querySelector(sel)?.textContent ?? ''), `${view} [data-testid="plot-count"]`, { timeout: 10000 });
      }
      if (['scatter', 'density', 'contour', 'histogram'].includes(kind)) await shot(page, kind);
    }
    await page.selectOption('[data-testid="plot-type"]', 'scatter');
    await settled();
  });

  await step('a dot plot follows its population gate and the compensation', async () => {
    await page.selectOption('[data-testid="x-param"]', '0');
    await page.selectOption('[data-testid="y-param"]', '3');
    await settled();
    const id = await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      s.addGate({ type: 'rectangle', x_param_index: 0, y_param_index: 3, x_min: 30000, x_max: 150000, y_min: 0, y_max: 262144 }, 'Cells', null);
      return s.gates.at(-1).id;
    });
    await page.selectOption('[data-testid="population"]', id);
    await settled();
    const first = await countText();
    assert.match(first, /^[\d,]+ events$/);
    assert.notEqual(first, '5,000 events');
    // The gate is edited elsewhere: the plot refetches.
    await page.evaluate((gid) => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      s.updateGate(gid, { ...s.find(gid).gate, x_max: 120000 });
    }, id);
    await page.waitForFunction((before) => {
      const el = document.querySelector('[data-testid="plot-panel"] [data-testid="plot-count"]');
      return el && el.textContent.trim() !== before;
    }, first, { timeout: 15000 }).catch(async (e) => {
      const info = await page.evaluate((gid) => JSON.stringify(window.__QUARIVENT_PAGE_STORES__.gates.find(gid).gate), id);
      throw new Error(`count stayed ${first} after the gate became ${info}: ${e.message}`);
    });
    await shot(page, 'gated');
    // Escape goes up to all events and back, not while a drawing mode has it.
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.setDrawingMode('rectangle'));
    await page.locator('body').press('Escape');
    await page.waitForTimeout(200);
    assert.equal(await page.inputValue('[data-testid="population"]'), id);
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.setDrawingMode(null));
    await page.locator('body').press('Escape');
    await page.waitForFunction(() => !document.querySelector('[data-testid="go-up"]'));
    await page.selectOption('[data-testid="population"]', id);
    await settled();
    const before = calls.length;
    // the plot asks again once the compensation store has changed, which takes its own
    // round trip: wait for that request, not for a pause, before the plot can settle
    const asked = page.waitForRequest((r) => r.url().includes('/ipc/get_gated_scatter_data'), { timeout: 30000 });
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.toggleApplied());
    await asked;
    await settled();
    const sent = calls.slice(before);
    // Compensation was on (the file's own matrix); off, the plain command follows.
    assert.ok(calls.slice(0, before).includes('get_compensated_scatter_data'), calls.join(','));
    assert.ok(sent.includes('get_gated_scatter_data'), `after the compensation changed: ${sent.join(',')}`);
    await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.compensation.toggleApplied());
    await settled();
    await page.selectOption('[data-testid="population"]', { index: 0 });
    await settled();
  });

  await step('the axis picker finds a parameter and its suggested scale applies', async () => {
    await page.click('[data-testid="plot-panel"][data-panel-index="0"] [data-testid="y-axis-control"]');
    await page.waitForSelector('[data-testid="axis-picker"]');
    await page.keyboard.type('blue b');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('[data-testid="axis-picker"]'));
    assert.equal(await page.inputValue('[data-testid="y-param"]'), '8');
    // Blue B-A is suggested logicle; an axis the analyst did not set follows it.
    await page.waitForFunction(() => document.querySelector('[data-testid="y-scale"]').value === 'logicle', null, { timeout: 10000 });
    await settled();
    // The picture is of the new axis on its new scale.
    await page.waitForFunction(() => {
      const y = window.__QUARIVENT_PLOTS__?.panels?.[0]?.scene()?.y;
      return y?.label === 'Blue B-A' && y.type === 'logicle';
    }, null, { timeout: 10000 });
    await shot(page, 'logicle');
    // A scale the analyst picks stays.
    await page.click('[data-testid="plot-panel"][data-panel-index="0"] [data-testid="y-axis-control"]');
    await page.click('[data-testid="axis-picker"] .scales button:has-text("Linear")');
    await page.keyboard.press('Escape');
    assert.equal(await page.inputValue('[data-testid="y-scale"]'), 'linear');
    await page.selectOption('[data-testid="y-param"]', '3');
    await settled();
  });

  await step('a text annotation stays on its data point when the bounds change', async () => {
    await page.click('[data-testid="plot-panel"][data-panel-index="0"] [data-testid="add-text"]');
    const layer = page.locator(`${view} [data-testid="annotation-layer"]`);
    const box = await layer.boundingBox();
    await layer.click({ position: { x: box.width / 2, y: box.height / 2 } });
    await page.fill('[data-testid="page-dialog"] input', 'CD4 blasts');
    await page.click('[data-testid="page-dialog"] button[type="submit"]');
    const where = () => page.locator(`${view} [data-testid="annotation"] text`).getAttribute('x');
    await page.waitForSelector(`${view} [data-testid="annotation"]`);
    const before = Number(await where());
    assert.ok(Math.abs(before - box.width / 2) < 2, `placed at ${before}, clicked ${box.width / 2}`);
    // Other events: the x bounds change and the annotation moves with its data.
    await page.selectOption('[data-testid="population"]', { index: 1 });
    await settled();
    await page.waitForFunction(([sel, x]) => Number(document.querySelector(sel)?.getAttribute('x')) !== x, [`${view} [data-testid="annotation"] text`, before], { timeout: 10000 });
    await shot(page, 'annotation');
    await page.selectOption('[data-testid="population"]', { index: 0 });
    await settled();
    assert.ok(Math.abs(Number(await where()) - before) < 0.5);
  });

  await step('a plot exported as SVG, PNG and PDF', async () => {
    for (const format of ['svg', 'png', 'pdf']) {
      const out = join(work, `plot.${format}`);
      await page.click('[data-testid="plot-panel"][data-panel-index="0"] [data-testid="export-menu"]');
      await page.click(`[data-testid="plot-panel"][data-panel-index="0"] [data-testid="export-${format}"]`);
      await page.waitForSelector('[data-testid="export-settings"]');
      await page.fill('[data-testid="export-settings"] input[type="number"] >> nth=0', '400');
      await page.fill('[data-testid="export-settings"] input[type="number"] >> nth=1', '300');
      await page.selectOption('[data-testid="export-settings"] select >> nth=0', '300');
      await page.fill('[data-testid="export-settings"] input[type="text"]', '');
      await page.click('[data-testid="export-confirm"]');
      await saveTo(page, out);
      const bytes = readFileSync(out);
      if (format === 'svg') {
        assert.match(bytes.toString('utf8'), /width="400pt" height="300pt"/);
        // 320 × 230 pt viewport at 300 DPI
        const img = /xlink:href="data:image\/png;base64,([^"]+)"/.exec(bytes.toString('utf8'));
        assert.ok(img, 'no points picture');
        assert.deepEqual(pngSize(Buffer.from(img[1], 'base64')), [1333, 958]);
      }
      if (format === 'png') {
        assert.deepEqual(pngSize(bytes), [1667, 1250]);
        copyFileSync(out, join(shots, 'views-export.png'));
        console.log(`screenshot: ${join(shots, 'views-export.png')}`);
      }
      if (format === 'pdf') {
        assert.equal(bytes.subarray(0, 8).toString(), '%PDF-1.7');
        const r = spawnSync('pdftoppm', ['-png', '-r', '72', '-singlefile', out, join(shots, 'views-export-pdf')]);
        assert.equal(r.status, 0, String(r.stderr));
        const png = join(shots, 'views-export-pdf.png');
        assert.deepEqual(pngSize(readFileSync(png)), [400, 300]);
        console.log(`screenshot: ${png}`);
      }
    }
  });

  await step('the 2 by 2 grid shows four panels and exports every plot', async () => {
    await page.click('[data-testid="layout-2x2"]');
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="plot-panel"]').length === 4);
    await page.waitForFunction(() => [...document.querySelectorAll('[data-testid="plot-view"]')].every((v) => v.dataset.loading === 'false'), null, { timeout: 30000 });
    await page.selectOption('[data-testid="plot-panel"][data-panel-index="1"] [data-testid="plot-type"]', 'histogram');
    await page.selectOption('[data-testid="plot-panel"][data-panel-index="3"] [data-testid="panel-file"]', fileB);
    await page.waitForFunction(() => [...document.querySelectorAll('[data-testid="plot-view"]')].every((v) => v.dataset.loading === 'false'), null, { timeout: 30000 });
    await page.waitForTimeout(800);
    await shot(page, 'grid');
    const folder = join(work, 'all');
    mkdirSync(folder);
    await page.click('[data-testid="export-all"]');
    await page.click('[data-testid="export-all-confirm"]');
    await choosePaths(page, [folder]);
    // a plot being written is first a hidden temporary file beside the others
    const plots = ['plot_1.svg', 'plot_2.svg', 'plot_3.svg', 'plot_4.svg'];
    for (let i = 0; i < 100 && readdirSync(folder).sort().join('\n') !== plots.join('\n'); i++) await page.waitForTimeout(100);
    assert.deepEqual(readdirSync(folder).sort(), plots);
    assert.match(readFileSync(join(folder, 'plot_4.svg'), 'utf8'), /<title>Compensation Controls_Blue B Stained Control_005\.fcs<\/title>/);
    await page.click('[data-testid="layout-1x1"]');
  });

  await step('a population that cannot be shown on another file leaves none of the last file drawn', async () => {
    await page.evaluate(() => (window.__QUARIVENT_PAGE_STORES__.files.activeFileId = window.__QUARIVENT_PAGE_STORES__.files.files[0].id));
    const id = await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      s.addGate({ type: 'range', param_index: 7, min: 1000, max: 262144 }, 'Red+', null);
      return s.gates.at(-1).id;
    });
    await page.selectOption(`${panel} [data-testid="plot-type"]`, 'scatter');
    await page.selectOption(`${panel} [data-testid="population"]`, id);
    await settled();
    assert.equal(await page.locator(`${view} [data-testid="plot-error"]`).count(), 0);
    const hidden = () => page.$eval(`${view} [data-testid="plot-canvas"]`, (el) => getComputedStyle(el).visibility === 'hidden');
    assert.equal(await hidden(), false);
    await openFiles(page, [fileC], { wait: true });
    await page.evaluate((p) => {
      const f = window.__QUARIVENT_PAGE_STORES__.files;
      f.activeFileId = f.files.find((x) => x.path === p).id;
    }, fileC);
    await page.waitForSelector(`${view} [data-testid="plot-error"]`, { timeout: 30000 });
    assert.match(await page.textContent(`${view} [data-testid="plot-error"]`), /Red A-A/);
    // the message stands on an empty plot, not over the control's dots and axes
    assert.equal(await hidden(), true, 'the last file\'s plot is still drawn under the message');
    await shot(page, 'population-not-on-file');
    await page.selectOption(`${panel} [data-testid="population"]`, '');
    await settled();
    assert.equal(await page.locator(`${view} [data-testid="plot-error"]`).count(), 0);
    assert.equal(await hidden(), false);
  });

  assert.deepEqual(errors, [], `page errors: ${errors.join('; ')}`);
}, {
  browser: { webgl: true },
  page: {
    url: null,
    init: () => {
      // Which plot commands the page sends, in order.
      window.__PLOT_CALLS__ = [];
    }
  },
  pageErrors: false,
  closeDialogs: false,
  cleanup: () => rmSync(work, { recursive: true, force: true })
});
