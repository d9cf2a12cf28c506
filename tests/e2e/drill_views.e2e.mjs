// The workspace toolbar and the plot's drill-down levels on a real file, in
// headless Chromium over the loopback bridge: the toolbar's controls in
// their order, a gate drawn with the pointer, its child drawn on other axes
// inside it, the gate list's "Drill down into gate", going up back to each
// level on the axes it had, and removing a shown gate, which shows the level
// below it; the "Auto" button, off while its clustering runs, and the AI
// gating panel, never open together. Screenshots go to build/e2e-screenshots/.
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { openFiles, run, screenshots, sharedData } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const file = join(fcsDir, 'compensation', 'Compensation Controls_Blue B Stained Control_005.fcs');
const shot = screenshots('drill');

const panel = '[data-testid="plot-panel"][data-panel-index="0"]';

await run('drill_views', async ({ page, step }) => {
  await openFiles(page, [file]);
  const ready = () =>
    page.waitForFunction(
      (sel) => {
        const h = window.__QUARIVENT_PLOTS__?.panels?.[0];
        return h && h.kind === 'scatter' && h.reply() && document.querySelector(`${sel} [data-testid="plot-view"]`)?.dataset.loading === 'false';
      },
      panel,
      { timeout: 30000 }
    );
  /** Page pixel of a unit position inside the plot area. */
  const at = async (fx, fy) => {
    const box = await page.locator(`${panel} [data-testid="plot-canvas"] canvas`).boundingBox();
    assert.ok(box, 'the plot has no canvas');
    const v = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].transform.getViewport());
    return { x: box.x + v.x + fx * v.width, y: box.y + v.y + (1 - fy) * v.height };
  };
  const drag = async (a, b) => {
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
    await page.mouse.move(b.x, b.y, { steps: 4 });
    await page.mouse.up();
  };
  const shown = () =>
    page.evaluate((sel) => ({
      x: Number(document.querySelector(`${sel} [data-testid="x-param"]`).value),
      y: Number(document.querySelector(`${sel} [data-testid="y-param"]`).value),
      population: document.querySelector(`${sel} [data-testid="population"]`).value || null,
      crumbs: [...document.querySelectorAll(`${sel} nav.crumbs > button:not([data-testid="go-up"]), ${sel} nav.crumbs > b`)].map((e) => e.textContent.trim())
    }), panel);
  // the file is listed a moment before it is the shown one
  await page.waitForFunction(() => window.__QUARIVENT_PAGE_STORES__?.files?.activeFile?.info, null, { timeout: 30000 });
  const names = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.files.activeFile.info.parameters.map((p) => p.short_name));
  const index = (n) => {
    const i = names.indexOf(n);
    assert.ok(i >= 0, `${n} is not a channel of the file (${names.join(', ')})`);
    return i;
  };
  const axes = async (x, y) => {
    await page.selectOption(`${panel} [data-testid="x-param"]`, String(index(x)));
    await page.selectOption(`${panel} [data-testid="y-param"]`, String(index(y)));
    await ready();
  };
  /** Drags a rectangle on the plot and renames the new gate. */
  const rectangle = async (name, a, b) => {
    const before = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
    await page.click('[data-tool="rectangle"]');
    await drag(await at(...a), await at(...b));
    await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 1, before);
    return page.evaluate((name) => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      const g = s.gates.at(-1);
      s.renameGate(g.id, name);
      return g.id;
    }, name);
  };

  const row = (name) => page.locator('[data-testid="gate-list"] li').filter({ hasText: name }).last();
  /** The gate list's row action, as the analyst reaches it: hover the row, press the button. */
  const drillInto = async (name) => {
    await row(name).hover();
    const button = row(name).locator('[data-testid="gate-drill-down"]');
    assert.equal(await button.getAttribute('title'), 'Drill down into gate');
    await button.click();
    await ready();
  };

  await step('the toolbar holds Undo, Redo, Export, Comp, Stats, Corr, Graph, Prolif, Dose-Resp, a separator and AI', async () => {
    const controls = await page.evaluate(() =>
      [...document.querySelectorAll('[data-testid="workspace-toolbar"] > *')].map((e) =>
        e.getAttribute('role') === 'separator' ? '|' : e.classList.contains('export-anchor') ? e.querySelector('button').textContent.trim() : e.getAttribute('aria-label') ?? e.textContent.trim()
      )
    );
    // Comp only with a matrix in the file or the store; Batch only with several files
    const hasComp = await page.evaluate(() => !!window.__QUARIVENT_PAGE_STORES__.files.activeFile.info.has_compensation || !!window.__QUARIVENT_PAGE_STORES__.compensation?.matrix);
    const expected = ['Undo (Ctrl+Z)', 'Redo (Ctrl+Y)', 'Export ▾', ...(hasComp ? ['Comp'] : []), 'Stats', 'Corr', 'Graph', 'Prolif', 'Dose-Resp', '|', 'AI'];
    assert.deepEqual(controls, expected);
    await shot(page, 'toolbar');
    // each opens what it names
    await page.click('[data-testid="toolbar-correlation"]');
    await page.waitForSelector('[data-testid="toolbar-correlation"].on');
    await page.click('[data-testid="toolbar-correlation"]');
    await page.waitForSelector('[data-testid="toolbar-correlation"]:not(.on)');
    for (const [button, dialog] of [['toolbar-graph', 'Graph Builder'], ['toolbar-dose-response', 'Dose'], ['toolbar-proliferation', 'Proliferation Analysis']]) {
      await page.click(`[data-testid="${button}"]`);
      const modal = page.locator('[role="dialog"]').filter({ hasText: dialog });
      await modal.first().waitFor({ timeout: 10000 });
      await page.keyboard.press('Escape');
      await modal.first().waitFor({ state: 'detached', timeout: 5000 });
    }
    await page.click('[data-testid="toolbar-copilot"]');
    await page.waitForSelector('[data-testid="toolbar-copilot"].on');
    await page.click('[data-testid="toolbar-copilot"]');
    await page.waitForSelector('[data-testid="toolbar-copilot"]:not(.on)');
  });

  let cells, singlets;
  await step('a gate drawn on scatter, and inside it a gate drawn on other axes', async () => {
    await axes('FSC-A', 'SSC-A');
    cells = await rectangle('Cells', [0.1, 0.05], [0.7, 0.6]);
    await drillInto('Cells');
    await page.waitForFunction(([sel, id]) => document.querySelector(`${sel} [data-testid="population"]`)?.value === id, [panel, cells]);
    await ready();
    await axes('FSC-A', 'FSC-H');
    singlets = await rectangle('Singlets', [0.05, 0.05], [0.8, 0.8]);
    const parent = await page.evaluate((id) => window.__QUARIVENT_PAGE_STORES__.gates.find(id).parentId, singlets);
    assert.equal(parent, cells, 'the second gate was drawn inside the first');
  });

  await step('"Drill down into gate" shows the child; going up shows each level on the axes it had', async () => {
    await drillInto('Singlets');
    // the child's level starts on the axes it was drilled on; then it gets its own
    await axes('SSC-A', 'SSC-H');
    assert.deepEqual(await shown(), { x: index('SSC-A'), y: index('SSC-H'), population: singlets, crumbs: ['All Events', 'Cells', 'Singlets'] });
    await shot(page, 'drilled-singlets');
    await page.click(`${panel} [data-testid="go-up"]`);
    await ready();
    assert.deepEqual(await shown(), { x: index('FSC-A'), y: index('FSC-H'), population: cells, crumbs: ['All Events', 'Cells'] });
    await shot(page, 'up-to-cells');
    await page.click(`${panel} [data-testid="go-up"]`);
    await ready();
    assert.deepEqual(await shown(), { x: index('FSC-A'), y: index('SSC-A'), population: null, crumbs: [] });
    await shot(page, 'up-to-all');
  });

  await step('removing a shown gate shows the level below it, on that level\'s axes', async () => {
    await drillInto('Singlets');
    await axes('SSC-A', 'SSC-H');
    const small = await rectangle('Small', [0.05, 0.05], [0.5, 0.5]);
    assert.equal(await page.evaluate((id) => window.__QUARIVENT_PAGE_STORES__.gates.find(id).parentId, small), singlets);
    await drillInto('Small');
    await axes('FSC-H', 'SSC-H');
    assert.deepEqual((await shown()).crumbs, ['All Events', 'Cells', 'Singlets', 'Small']);
    await shot(page, 'drilled-small');
    await row('Singlets').hover();
    await row('Singlets').locator('[data-testid="gate-remove"]').click();
    await page.waitForFunction((id) => !window.__QUARIVENT_PAGE_STORES__.gates.find(id), singlets);
    await ready();
    assert.deepEqual(await shown(), { x: index('SSC-A'), y: index('SSC-H'), population: cells, crumbs: ['All Events', 'Cells'] });
    await shot(page, 'removed-singlets');
  });

  await step('"Auto" is off while its clustering runs; it and the AI gating panel are never open together', async () => {
    const auto = `${panel} [data-testid="auto-gate-button"]`;
    await page.click(auto);
    await page.waitForSelector('[data-testid="auto-gate-popover"]');
    await page.click('[data-testid="ai-gating-button"]');
    await page.waitForSelector('[data-testid="ai-gating-panel"]');
    assert.equal(await page.locator('[data-testid="auto-gate-popover"]').count(), 0, 'the auto-gating popover stayed open under the AI panel');
    await shot(page, 'ai-panel-alone');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[data-testid="ai-gating-panel"]', { state: 'detached' });
    assert.equal(await page.locator('[data-testid="auto-gate-popover"]').count(), 0);
    // hold the clustering's reply until the button has been looked at
    let release;
    const held = new Promise((r) => (release = r));
    await page.route('**/ipc/auto_gate*', async (route) => {
      await held;
      await route.continue();
    });
    const before = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
    await page.click(auto);
    await page.click('[data-testid="auto-gate-run"]');
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === '...', auto);
    assert.equal(await page.isDisabled(auto), true, 'Auto can be pressed while its clustering runs');
    await shot(page, 'auto-running');
    release();
    await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length > n, before, { timeout: 30000 });
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === 'Auto', auto);
    assert.equal(await page.isDisabled(auto), false);
    await page.unroute('**/ipc/auto_gate*');
  });
});
