// The page at the window's own size (1400 × 900) with a real file of 50,000
// events and a 13-channel matrix: each panel (statistics, compensation,
// correlations docked below or above, the Copilot beside) opened alone
// leaves the main plot at least half of the central area and a plot area of
// at least half of the window, wholly visible with its gate tools; the panels'
// dividers move and keep their place across a reload; a drag over the plot
// selects no text; the error notice covers none of the Layout buttons; the
// labels of nested gates stay apart. Screenshots go to build/e2e-screenshots/.
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { fileItem, layoutSettled, openFiles, run, screenshots, sharedData, shotsDir } from './harness.mjs';

// Missing real data fails the script; it is never skipped.
const fcs = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const file = join(fcs, 'instruments', 'Saeys_11.fcs');
// a long file name and a long sample name, which must give way to the count
const mass = join(fcs, 'mass', '130515_C2_stim_CD19-.fcs');
const shot = screenshots('layout');
const panel0 = '[data-testid="plot-panel"][data-panel-index="0"]';

// Where the main plot's canvas, its tools and the central area are on screen.
function measure(page) {
  return page.evaluate((panelSel) => {
    const rect = (el) => {
      if (!el) return null;
      const r = el.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, bottom: r.bottom, right: r.right };
    };
    const work = rect(document.querySelector('main.work'));
    const area = rect(document.querySelector('[data-testid="plot-area"]'));
    const canvas = rect(document.querySelector(`${panelSel} [data-testid="plot-canvas"]`));
    const top = Math.max(canvas.y, area.y, 0);
    const bottom = Math.min(canvas.bottom, area.bottom, window.innerHeight);
    // a tool is in reach when it is on screen and nothing covers its centre
    const reachable = (el) => {
      const r = el?.getBoundingClientRect();
      if (!r || r.width === 0) return false;
      const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
      return !!hit && (hit === el || el.contains(hit));
    };
    const tools = [...document.querySelectorAll('[data-tool]')];
    const share = (area.width * area.height) / (window.innerWidth * window.innerHeight);
    return { work, area, canvas, share, visible: Math.max(0, bottom - top), tools: tools.length, toolsInReach: tools.every(reachable) };
  }, panel0);
}

async function assertPlotRoom(page, label) {
  const m = await measure(page);
  assert.ok(m.tools > 0, `${label}: no gate tools`);
  assert.ok(m.toolsInReach, `${label}: a gate tool is off screen or covered`);
  assert.ok(m.visible >= m.work.height / 2, `${label}: plot shows ${m.visible} px of a ${m.work.height} px central area`);
  assert.ok(m.visible >= m.canvas.height - 1, `${label}: ${m.canvas.height - m.visible} px of the plot are hidden`);
  return m;
}

const panels = [
  {
    name: 'statistics',
    open: (page) => page.click('[data-testid="toolbar-stats"]'),
    isOpen: (page) => page.locator('[data-testid="stats-panel"] .content').count().then((n) => n > 0),
    close: (page) => page.click('[data-testid="toolbar-stats"]')
  },
  {
    name: 'compensation',
    open: (page) => page.click('[data-testid="toggle-comp-panel"]'),
    isOpen: (page) => page.isVisible('[data-testid="comp-panel"]'),
    close: (page) => page.click('[data-testid="toggle-comp-panel"]')
  },
  {
    name: 'correlation',
    open: async (page) => {
      await page.click('[data-menu="view"]');
      await page.click('[data-item="parameter-correlations"]');
    },
    isOpen: (page) => page.isVisible('[data-testid="correlation-panel"]'),
    close: async (page) => {
      await page.click('[data-menu="view"]');
      await page.click('[data-item="parameter-correlations"]');
    }
  },
  {
    name: 'copilot',
    open: (page) => page.click('[data-testid="toolbar-copilot"]'),
    isOpen: (page) => page.isVisible('[data-testid="copilot-panel"]'),
    close: (page) => page.click('[data-testid="toolbar-copilot"]'),
    beside: true
  }
];

async function closeAll(page) {
  for (const p of panels) if (await p.isOpen(page)) await p.close(page);
  for (const p of panels) assert.equal(await p.isOpen(page), false, `${p.name} still open`);
}

run('layout', async ({ step, page }) => {
  await openFiles(page, [file], { wait: true });
  await page.waitForFunction(() => !!window.__QUARIVENT_PLOTS__?.panels?.[0]?.reply(), null, { timeout: 60000 });
  const axes = [Number(await page.inputValue(`${panel0} [data-testid="x-param"]`)), Number(await page.inputValue(`${panel0} [data-testid="y-param"]`))];
  await page.evaluate(([xi, yi]) => {
    const s = window.__QUARIVENT_PAGE_STORES__.gates;
    const h = window.__QUARIVENT_PLOTS__.panels[0];
    const v = h.transform.getViewport();
    // a box of the plot area in data units, by fractions of its width and height
    const box = (x0, x1, y0, y1) => {
      const a = h.transform.pixelToData(v.x + v.width * x0, v.y + v.height * y1);
      const b = h.transform.pixelToData(v.x + v.width * x1, v.y + v.height * y0);
      return { x_min: a.x, x_max: b.x, y_min: a.y, y_max: b.y };
    };
    // gates of one population nested around one centre: their labels would sit on each other
    s.addGate({ type: 'rectangle', x_param_index: xi, y_param_index: yi, ...box(0.2, 0.8, 0.2, 0.8) }, 'Lymphocytes', null);
    s.addGate({ type: 'rectangle', x_param_index: xi, y_param_index: yi, ...box(0.35, 0.65, 0.35, 0.65) }, 'Singlets', null);
    const e = box(0.4, 0.6, 0.42, 0.58);
    s.addGate({ type: 'ellipse', x_param_index: xi, y_param_index: yi, center_x: (e.x_min + e.x_max) / 2, center_y: (e.y_min + e.y_max) / 2, radius_x: (e.x_max - e.x_min) / 2, radius_y: (e.y_max - e.y_min) / 2, rotation: 0 }, 'Core', null);
    s.setDrawingMode(null);
  }, axes);

  await step('the labels of nested gates stay apart', async () => {
    await page.waitForFunction(() => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      const p = s.files.activeFile.path;
      return s.gates.gates.every((g) => s.gates.results[p]?.[g.id]);
    }, null, { timeout: 30000 });
    // the labels as drawn with those counts: three of them, the same on two frames running
    await page
      .waitForFunction(() => {
        const w = /** @type {any} */ (window);
        const now = JSON.stringify(w.__QUARIVENT_PLOTS__.panels[0].labelBoxes());
        const same = now === w.__lastLabelBoxes;
        w.__lastLabelBoxes = now;
        return same && JSON.parse(now).length === 3;
      }, null, { timeout: 10000, polling: 'raf' })
      .catch(() => {});
    const pills = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].labelBoxes());
    assert.equal(pills.length, 3, JSON.stringify(pills));
    for (let i = 0; i < pills.length; i++)
      for (let j = 0; j < i; j++) {
        const [a, b] = [pills[i], pills[j]];
        assert.ok(!(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height), `labels ${i} and ${j} overlap: ${JSON.stringify(pills)}`);
      }
    const c = await page.locator(`${panel0} [data-testid="plot-canvas"]`).boundingBox();
    const path = join(shotsDir, 'layout-gate-labels.png');
    await page.screenshot({ path, clip: c });
    console.log(`screenshot: ${path}`);
  });

  await step('each panel opened alone leaves the plot half of the central area, whole, with its tools', async () => {
    await closeAll(page);
    const bare = await assertPlotRoom(page, 'no panel');
    await shot(page, 'no-panel');
    for (const p of panels) {
      await p.open(page);
      await layoutSettled(page);
      assert.equal(await p.isOpen(page), true, `${p.name} did not open`);
      const m = await assertPlotRoom(page, p.name);
      assert.ok(m.share >= 0.5, `${p.name}: the plot area is ${(100 * m.share).toFixed(1)} % of the window`);
      // a panel beside the plot takes width, the others height
      if (!p.beside) assert.ok(Math.abs(m.work.height - bare.work.height) < 1, `${p.name}: the central area changed size`);
      await shot(page, `panel-${p.name}`);
      await p.close(page);
      await layoutSettled(page);
    }
  });

  await step('a divider moves its panel, never into the plot, and keeps its place after a reload', async () => {
    for (const [open, divider, pane] of [
      [panels[0], '[data-testid="stats-divider"]', '[data-testid="stats-panel"]'],
      [panels[2], '[data-testid="correlation-pane-divider"]', '[data-testid="correlation-pane"]'],
      [panels[1], '[data-testid="comp-pane-divider"]', '[data-testid="comp-pane"]']
    ]) {
      await closeAll(page);
      await open.open(page);
      await layoutSettled(page);
      const height = async () => (await page.locator(pane).boundingBox()).height;
      const towardsPlot = open.name === 'compensation' ? 1 : -1;
      const drag = async (dy) => {
        const d = await page.locator(divider).boundingBox();
        await page.mouse.move(d.x + d.width / 2, d.y + d.height / 2);
        await page.mouse.down();
        await page.mouse.move(d.x + d.width / 2, d.y + d.height / 2 + dy, { steps: 5 });
        await page.mouse.up();
        await layoutSettled(page);
      };
      const before = await height();
      // away from the plot: the panel gives up that much
      await drag(-towardsPlot * 60);
      const smaller = await height();
      assert.ok(Math.abs(smaller - (before - 60)) <= 2, `${open.name}: ${before} - 60 gave ${smaller}`);
      // far into the plot: the panel grows back, and stops at the plot's floor
      await drag(towardsPlot * 700);
      await assertPlotRoom(page, `${open.name} dragged far`);
      const far = await height();
      assert.ok(far > smaller, `${open.name}: ${smaller} -> ${far} px, not grown`);
      // then a position of the analyst's own
      await drag(-towardsPlot * 40);
      const kept = await height();
      assert.ok(Math.abs(kept - (far - 40)) <= 2, `${open.name}: ${far} - 40 gave ${kept}`);
      await shot(page, `divider-${open.name}`);
      await page.reload();
      await page.waitForSelector('[data-testid="plot-area"]');
      await openFiles(page, [file], { wait: true });
      await page.waitForFunction(() => !!window.__QUARIVENT_PLOTS__?.panels?.[0]?.reply(), null, { timeout: 60000 });
      if (!(await open.isOpen(page))) await open.open(page);
      await layoutSettled(page);
      const again = (await page.locator(pane).boundingBox()).height;
      assert.ok(Math.abs(again - kept) <= 2, `${open.name}: ${kept} px before the reload, ${again} after`);
    }
    await closeAll(page);
  });

  await step('a drag over the plot, out onto the panel below, selects no text', async () => {
    await panels[0].open(page);
    await layoutSettled(page);
    const c = await page.locator(`${panel0} [data-testid="plot-canvas"]`).boundingBox();
    const stats = await page.locator('[data-testid="stats-panel"]').boundingBox();
    for (const tool of [null, 'rectangle']) {
      if (tool) await page.click(`[data-tool="${tool}"]`);
      await page.evaluate(() => window.getSelection().removeAllRanges());
      await page.mouse.move(c.x + c.width * 0.3, c.y + c.height * 0.3);
      await page.mouse.down();
      await page.mouse.move(c.x + c.width * 0.7, stats.y + stats.height * 0.6, { steps: 10 });
      await page.mouse.up();
      const selected = await page.evaluate(() => window.getSelection().toString());
      assert.equal(selected, '', `${tool ?? 'pan'}: selected "${selected}"`);
    }
    await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      s.setDrawingMode(null);
      // the drag may have drawn a gate; only the three of the set-up stay
      while (s.gates.length > 3) s.removeGate?.(s.gates.at(-1).id) ?? s.deleteGate?.(s.gates.at(-1).id);
    });
    await panels[0].close(page);
  });

  await step('the error notice covers none of the Layout buttons', async () => {
    await openFiles(page, ['/nonexistent/layout-e2e/missing.fcs']);
    await page.waitForSelector('[data-testid="file-error"]', { timeout: 30000 });
    await layoutSettled(page);
    const overlaps = await page.evaluate(() => {
      const box = document.querySelector('[data-testid="file-error"]').getBoundingClientRect();
      const buttons = [...document.querySelectorAll('[data-testid^="layout-"], [data-testid="export-all"], [data-tool]')];
      if (buttons.length < 5) return ['fewer buttons than expected'];
      return buttons
        .filter((b) => {
          const r = b.getBoundingClientRect();
          const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
          const covered = r.x < box.right && box.x < r.right && r.y < box.bottom && box.y < r.bottom;
          return covered || !(hit === b || b.contains(hit));
        })
        .map((b) => b.dataset.testid ?? b.dataset.tool);
    });
    assert.deepEqual(overlaps, []);
    await assertPlotRoom(page, 'with the error notice');
    await shot(page, 'error-notice');
    await page.click('[data-testid="file-error"] button');
    await page.waitForSelector(fileItem(file));
  });

  await step('in a 1024 × 700 window the file bar shows the whole event count and compensation state beside long names', async () => {
    await page.setViewportSize({ width: 1024, height: 700 });
    await openFiles(page, [mass], { wait: true });
    const bar = (name) =>
      page.evaluate((name) => {
        const el = document.querySelector('[data-testid="file-info-bar"]');
        if (!el?.textContent.includes(name)) return null;
        const item = (word) => [...el.children].find((c) => c.textContent.trim().startsWith(word));
        const whole = (c) => c && c.scrollWidth <= c.clientWidth;
        const names = [...el.children].filter((c) => c.title);
        return {
          events: item('Events:')?.textContent.trim(),
          eventsWhole: whole(item('Events:')),
          comp: item('Comp:')?.textContent.trim() ?? null,
          compWhole: whole(item('Comp:')),
          namesCut: names.some((c) => c.scrollWidth > c.clientWidth),
          titles: names.map((c) => c.title)
        };
      }, name);
    // the mass-cytometry file: long file and sample names, no matrix
    await page.click(fileItem(mass));
    await page.waitForFunction(() => document.querySelector('[data-testid="file-info-bar"]')?.textContent.includes('130515'));
    const m = await bar('130515');
    assert.equal(m.events, 'Events: 15,942');
    assert.equal(m.eventsWhole, true, 'the event count is cut');
    // the names gave way, and say themselves in full on hover
    assert.equal(m.namesCut, true, JSON.stringify(m));
    assert.ok(m.titles.includes('130515_C2_stim_CD19-.fcs'), JSON.stringify(m.titles));
    // a compensated file: its state is not cut either
    await page.click(fileItem(file));
    await page.waitForFunction(() => document.querySelector('[data-testid="file-info-bar"]')?.textContent.includes('Saeys_11'));
    const s = await bar('Saeys_11');
    assert.equal(s.events, 'Events: 50,000');
    assert.equal(s.eventsWhole, true, 'the event count is cut');
    assert.equal(s.comp, 'Comp: ON');
    assert.equal(s.compWhole, true, 'the compensation state is cut');
    await page.click(fileItem(mass));
    await shot(page, 'narrow-file-bar');
  });

});
