// Gates drawn with the pointer on the plots the analyst looks at, on a real
// file, in headless Chromium over the loopback bridge: every gate tool on
// the main plot and on a panel of the 2 × 2 grid, each counted by the back
// end exactly as the picture shows it (the events whose drawn points fall
// inside it, counted here independently); a double click on a gate opens
// its population on that plot; a histogram range drag changes the gate
// once; a saved workspace reopens with the same panels, axes and scales;
// the plot keeps a usable size at 1400 × 900 with the statistics open; a
// compact panel's More menu is worked from the keyboard and its annotation
// tools prompt on the plot.
// Screenshots go to build/e2e-screenshots/.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { choosePaths, drawPolygon, layoutSettled, openFiles, run, screenshots, sharedData } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const file = join(fcsDir, 'compensation', 'Compensation Controls_Blue B Stained Control_005.fcs');
const shot = screenshots('plots');

const work = mkdtempSync(join(tmpdir(), 'quarivent-plots-e2e-'));

const panelSel = (i) => `[data-testid="plot-panel"][data-panel-index="${i}"]`;

await run('plots', async ({ page, errors, step }) => {
  await openFiles(page, [file]);

  /** The plot hook of panel i once it shows a reply of this kind. */
  const ready = (i, kind) =>
    page.waitForFunction(
      ([i, kind]) => {
        const h = window.__QUARIVENT_PLOTS__?.panels?.[i];
        const v = document.querySelector(`[data-testid="plot-panel"][data-panel-index="${i}"] [data-testid="plot-view"]`);
        return h && h.kind === kind && h.reply() && v?.dataset.loading === 'false';
      },
      [i, kind],
      { timeout: 30000 }
    );
  const canvasBox = async (i) => {
    const box = await page.locator(`${panelSel(i)} [data-testid="plot-canvas"] canvas`).boundingBox();
    assert.ok(box, `panel ${i} has no plot canvas`);
    return box;
  };
  /** Page pixel of a unit position inside panel i's plot area. */
  const at = async (i, fx, fy) => {
    const box = await canvasBox(i);
    const v = await page.evaluate((i) => window.__QUARIVENT_PLOTS__.panels[i].transform.getViewport(), i);
    return { x: box.x + v.x + fx * v.width, y: box.y + v.y + (1 - fy) * v.height };
  };
  const gateCount = () => page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
  /** The gate's back-end count and an independent count of panel i's drawn points inside it. */
  const countsOf = async (i, id) => {
    // Read in one go once the count is there: a re-evaluation elsewhere may clear the results for a moment.
    const handle = await page.waitForFunction(([i, id]) => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      const path = s.files.activeFile.path;
      if (!s.gates.results[path]?.[id]) return null;
      const node = s.gates.find(id);
      const g = node.gate;
      // a histogram's events are those its panel showed as a dot plot on the same x parameter
      // a histogram's or density plot's events are those the main dot plot showed on the same axes
      const r = window.__QUARIVENT_PLOTS__.panels[i].kind !== 'scatter' ? window.__plotsE2eEvents : window.__QUARIVENT_PLOTS__.panels[i].reply();
      const inPoly = (x, y, v) => {
        let inside = false;
        for (let a = 0, b = v.length - 1; a < v.length; b = a++) {
          const [xi, yi] = v[a];
          const [xj, yj] = v[b];
          if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
      };
      const inside = (x, y) => {
        switch (g.type) {
          case 'rectangle': return x >= g.x_min && x <= g.x_max && y >= g.y_min && y <= g.y_max;
          case 'ellipse': return ((x - g.center_x) / g.radius_x) ** 2 + ((y - g.center_y) / g.radius_y) ** 2 <= 1;
          case 'polygon': return inPoly(x, y, g.vertices);
          case 'quadrant': {
            const right = x >= g.center_x;
            const up = y >= g.center_y;
            return [right && up, !right && up, !right && !up, right && !up][g.quadrant_index];
          }
          case 'range': return x >= g.min && x <= g.max;
          default: return false;
        }
      };
      let shown = 0;
      for (let k = 0; k < r.x_values.length; k++) if (inside(r.x_values[k], r.y_values?.[k])) shown++;
      return { type: g.type, backEnd: s.gates.results[path][id].count, shown, total: r.x_values.length, population: r.population_events, parentId: node.parentId ?? null };
    }, [i, id], { timeout: 20000 });
    return handle.jsonValue();
  };
  const newGates = async (before) => page.evaluate((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.slice(n).map((g) => g.id), before);
  const drag = async (a, b) => {
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
    await page.mouse.move(b.x, b.y, { steps: 4 });
    await page.mouse.up();
  };

  /** Every two-dimensional tool on panel i; returns the ids it made. */
  async function drawEveryTool(i, label) {
    const made = {};
    await step(`${label}: a rectangle dragged on the plot counts the events it shows`, async () => {
      const before = await gateCount();
      await page.click('[data-tool="rectangle"]');
      await drag(await at(i, 0.2, 0.2), await at(i, 0.6, 0.7));
      await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 1, before);
      const [id] = await newGates(before);
      const c = await countsOf(i, id);
      assert.equal(c.type, 'rectangle');
      assert.ok(c.shown > 0 && c.shown < c.total, JSON.stringify(c));
      assert.equal(c.backEnd, c.shown);
      made.rectangle = id;
    });
    await step(`${label}: an ellipse dragged from its centre counts the events it shows`, async () => {
      const before = await gateCount();
      await page.click('[data-tool="ellipse"]');
      await drag(await at(i, 0.4, 0.35), await at(i, 0.55, 0.5));
      await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 1, before);
      const [id] = await newGates(before);
      const c = await countsOf(i, id);
      assert.equal(c.type, 'ellipse');
      assert.ok(c.shown > 0, JSON.stringify(c));
      assert.equal(c.backEnd, c.shown);
      made.ellipse = id;
    });
    await step(`${label}: a polygon clicked vertex by vertex and closed by a double click counts the events it shows`, async () => {
      const before = await gateCount();
      const corners = [];
      for (const [fx, fy] of [[0.1, 0.1], [0.5, 0.15], [0.45, 0.6], [0.15, 0.5]]) corners.push(await at(i, fx, fy));
      await drawPolygon(page, corners);
      await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 1, before);
      const [id] = await newGates(before);
      const c = await countsOf(i, id);
      assert.equal(c.type, 'polygon');
      assert.ok(c.shown > 0, JSON.stringify(c));
      assert.equal(c.backEnd, c.shown);
      made.polygon = id;
    });
    await step(`${label}: a quadrant click makes four gates that share out the plot's events`, async () => {
      const before = await gateCount();
      await page.click('[data-tool="quadrant"]');
      const p = await at(i, 0.3, 0.3);
      await page.mouse.click(p.x, p.y);
      await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 4, before);
      const ids = await newGates(before);
      let sum = 0;
      for (const id of ids) {
        const c = await countsOf(i, id);
        assert.equal(c.type, 'quadrant');
        assert.equal(c.backEnd, c.shown, JSON.stringify(c));
        sum += c.backEnd;
      }
      const total = await page.evaluate((i) => window.__QUARIVENT_PLOTS__.panels[i].reply().population_events, i);
      assert.equal(sum, total);
      made.quadrants = ids;
      await page.click('[data-tool="navigate"]');
    });
    return made;
  }

  await step('the plot keeps a usable size at 1400 × 900 with the statistics open and a notice showing', async () => {
    await ready(0, 'scatter');
    // a notice of the kind a file brings
    await page.evaluate(() => {
      const f = window.__QUARIVENT_PAGE_STORES__.files;
      f.fileNotices = [{ fileId: f.files[0].id, fileName: f.files[0].name, warnings: [{ code: 'test', message: 'A notice for the layout check' }] }];
    });
    await layoutSettled(page);
    assert.ok(await page.isVisible('[data-testid="stats-panel"]'), 'the statistics panel is open');
    const box = await canvasBox(0);
    const v = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].transform.getViewport());
    assert.ok(v.width >= 360 && v.height >= 360, `plot area ${Math.round(v.width)} × ${Math.round(v.height)}`);
    assert.ok(v.width / v.height < 1.6 && v.height / v.width < 1.6, `square-ish: ${Math.round(v.width)} × ${Math.round(v.height)}`);
    const toolbar = await page.locator('[data-testid="gate-toolbar"]').boundingBox();
    assert.ok(toolbar && toolbar.y + toolbar.height <= box.y, 'the gate tools sit above the plot');
    await shot(page, 'main-with-notice');
    await page.evaluate(() => (window.__QUARIVENT_PAGE_STORES__.files.fileNotices = []));
  });

  await step('the dot plot shows every event of the file and redraws pan and zoom without new uploads or texts', async () => {
    const r = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].reply());
    assert.equal(r.x_values.length, r.population_events);
    const before = await page.evaluate(() => ({ u: window.__QUARIVENT_PLOTS__.panels[0].uploads(), t: window.__QUARIVENT_PLOTS__.panels[0].textsMade() }));
    const c = await at(0, 0.5, 0.5);
    await page.mouse.move(c.x, c.y);
    for (let k = 0; k < 4; k++) await page.mouse.wheel(0, k % 2 ? 100 : -100);
    await page.mouse.down();
    await page.mouse.move(c.x + 30, c.y + 20, { steps: 5 });
    await page.mouse.up();
    await page.mouse.dblclick(c.x + 30, c.y + 20); // empty space: the zoom resets
    const after = await page.evaluate(() => ({ u: window.__QUARIVENT_PLOTS__.panels[0].uploads(), t: window.__QUARIVENT_PLOTS__.panels[0].textsMade(), zoomed: window.__QUARIVENT_PLOTS__.panels[0].transform.isZoomed() }));
    assert.equal(after.u, before.u, 'points uploaded again during pan or zoom');
    assert.equal(after.zoomed, false);
    assert.ok(after.t - before.t < 30, `texts made during pan and zoom: ${after.t - before.t}`);
  });

  await step('a new X channel on another scale places the points once, when its reply has come', async () => {
    const sel = `${panelSel(0)} [data-testid="x-param"]`;
    const scaleOf = () => page.inputValue(`${panelSel(0)} [data-testid="x-scale"]`);
    const uploads = () => page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].uploads());
    const x0 = await page.inputValue(sel);
    const scale0 = await scaleOf();
    const options = await page.$$eval(`${sel} option`, (os) => os.map((o) => ({ value: o.value, text: o.textContent.trim() })));
    const other = options.find((o) => o.value !== x0 && !/^(FSC|SSC|Time)/i.test(o.text));
    assert.ok(other, `a fluorescence channel among ${options.map((o) => o.text).join(', ')}`);
    // there and back: the old points are never placed on the new channel's scale
    for (const [to, name] of [[other.value, other.text], [x0, 'the first channel']]) {
      const before = await uploads();
      await page.selectOption(sel, to);
      await page.waitForFunction(
        (b) => {
          const v = document.querySelector('[data-testid="plot-panel"][data-panel-index="0"] [data-testid="plot-view"]');
          return window.__QUARIVENT_PLOTS__.panels[0].uploads() > b && v?.dataset.loading === 'false';
        },
        before,
        { timeout: 30000 }
      );
      await page.waitForTimeout(300);
      assert.equal((await uploads()) - before, 1, `points placed more than once for ${name}`);
      if (to === other.value) assert.notEqual(await scaleOf(), scale0, `${other.text} is shown on another scale than the first channel`);
    }
    assert.equal(await scaleOf(), scale0);
  });

  const main = await drawEveryTool(0, 'main plot');
  await shot(page, 'main-gates');

  await step('a double click on a gate opens its population on that plot in one step', async () => {
    assert.ok(main.rectangle, 'the rectangle was drawn');
    const g = await page.evaluate((id) => window.__QUARIVENT_PAGE_STORES__.gates.find(id).gate, main.rectangle);
    const p = await page.evaluate((g) => window.__QUARIVENT_PLOTS__.panels[0].transform.dataToPixel(g.x_max - (g.x_max - g.x_min) * 0.05, g.y_max - (g.y_max - g.y_min) * 0.05), g);
    const box = await canvasBox(0);
    await page.mouse.dblclick(box.x + p.x, box.y + p.y);
    await page.waitForFunction((id) => document.querySelector('[data-testid="plot-panel"][data-panel-index="0"] [data-testid="population"]')?.value === id, main.rectangle, { timeout: 5000 });
    await ready(0, 'scatter');
    const r = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].reply());
    const count = await page.evaluate((id) => {
      const s = window.__QUARIVENT_PAGE_STORES__;
      return s.gates.results[s.files.activeFile.path][id].count;
    }, main.rectangle);
    assert.equal(r.population_events, count);
    await shot(page, 'drilled');
    await page.click(`${panelSel(0)} [data-testid="go-up"]`);
    await ready(0, 'scatter');
  });

  await step('a histogram range drag counts the events between its ends, leaves range mode and a boundary drag is one change', async () => {
    await page.evaluate(() => (window.__plotsE2eEvents = window.__QUARIVENT_PLOTS__.panels[0].reply()));
    await page.selectOption(`${panelSel(0)} [data-testid="plot-type"]`, 'histogram');
    await ready(0, 'histogram');
    await page.waitForFunction(() => window.__QUARIVENT_PLOTS__.panels[0].area());
    const before = await gateCount();
    await page.click('[data-tool="range"]');
    const box = await canvasBox(0);
    const area = await page.evaluate(() => window.__QUARIVENT_PLOTS__.panels[0].area());
    const y = box.y + area.y + area.height / 2;
    const x0 = box.x + area.x + area.width * 0.25;
    const x1 = box.x + area.x + area.width * 0.6;
    await drag({ x: x0, y }, { x: x1, y });
    await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 1, before);
    const [id] = await newGates(before);
    const c = await countsOf(0, id);
    const mode = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.drawingMode);
    assert.equal(mode, null);
    assert.ok(c.shown > 0, JSON.stringify(c));
    assert.equal(c.backEnd, c.shown);
    const undo = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.undoStack.length);
    await page.mouse.move(x1, y);
    await page.mouse.down();
    await page.mouse.move(x1 + 40, y, { steps: 10 });
    await page.mouse.up();
    await page.waitForFunction((u) => window.__QUARIVENT_PAGE_STORES__.gates.undoStack.length === u + 1, undo);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.undoStack.length), undo + 1);
    await shot(page, 'histogram-range');
    await page.selectOption(`${panelSel(0)} [data-testid="plot-type"]`, 'scatter');
    await ready(0, 'scatter');
  });

  await step('the 2 × 2 grid shows four plots whose toolbars stay inside their panels', async () => {
    await page.click('[data-testid="layout-2x2"]');
    for (const i of [0, 1, 2, 3]) await ready(i, 'scatter');
    const boxes = [];
    for (const i of [0, 1, 2, 3]) {
      const panel = await page.locator(panelSel(i)).boundingBox();
      const controls = await page.locator(`${panelSel(i)} > .controls`).boundingBox();
      const canvas = await canvasBox(i);
      assert.ok(controls.x >= panel.x - 1 && controls.x + controls.width <= panel.x + panel.width + 1, `panel ${i} toolbar leaves its panel`);
      assert.ok(controls.y + controls.height <= canvas.y + 1, `panel ${i} toolbar covers its plot`);
      assert.equal(await page.getAttribute(panelSel(i), 'data-compact'), 'true');
      boxes.push({ panel, controls });
    }
    // no toolbar reaches into another panel (where that panel's axis titles are)
    for (const a of boxes) for (const b of boxes) {
      if (a === b) continue;
      const c = a.controls;
      const p = b.panel;
      const overlap = c.x < p.x + p.width && p.x < c.x + c.width && c.y < p.y + p.height && p.y < c.y + c.height;
      assert.ok(!overlap, 'a toolbar covers a neighbouring panel');
    }
    await shot(page, 'grid-2x2');
  });

  await step('a compact panel\'s More menu works from the keyboard and its annotation tools prompt on the plot', async () => {
    const button = `${panelSel(0)} [data-testid="more-menu"]`;
    const menu = `${panelSel(0)} [role="menu"]`;
    const focused = () => page.evaluate(() => document.activeElement?.dataset?.testid ?? document.activeElement?.textContent ?? null);
    const hint = `${panelSel(0)} [data-testid="annotation-hint"]`;
    // a mouse click opens the menu and leaves focus on its button
    await page.click(button);
    await page.waitForSelector(menu);
    assert.equal(await focused(), 'more-menu');
    assert.equal(await page.getAttribute(button, 'aria-expanded'), 'true');
    // a press outside closes it
    await page.getByText('Layout:', { exact: true }).click();
    await page.waitForSelector(menu, { state: 'detached' });
    // [key, focused test id after it]: Arrow Up opens on the last item, moves wrap, Home and End jump
    await page.focus(button);
    const keys = [
      ['ArrowUp', 'add-arrow'],
      ['ArrowDown', 'export-png'],
      ['ArrowUp', 'add-arrow'],
      ['ArrowUp', 'add-text'],
      ['Home', 'export-png'],
      ['End', 'add-arrow'],
      ['Escape', 'more-menu']
    ];
    for (const [key, want] of keys) {
      await page.keyboard.press(key);
      assert.equal(await focused(), want, `after ${key}`);
    }
    await page.waitForSelector(menu, { state: 'detached' });
    assert.equal(await page.getAttribute(button, 'aria-expanded'), 'false');
    // Enter on the button opens on the first item; Tab closes
    await page.keyboard.press('Enter');
    await page.waitForSelector(menu);
    assert.equal(await focused(), 'export-png');
    await page.keyboard.press('Tab');
    await page.waitForSelector(menu, { state: 'detached' });
    // Arrow Down opens on the first item; choosing Add Text closes the menu, gives focus back and starts the tool
    await page.focus(button);
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'export-png');
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowUp');
    assert.equal(await focused(), 'add-text');
    assert.equal(await page.getAttribute(`${panelSel(0)} [data-testid="add-text"]`, 'role'), 'menuitemcheckbox');
    assert.equal(await page.getAttribute(`${panelSel(0)} [data-testid="add-text"]`, 'aria-checked'), 'false');
    await page.keyboard.press('Enter');
    await page.waitForSelector(menu, { state: 'detached' });
    assert.equal(await focused(), 'more-menu');
    await page.waitForSelector(hint);
    assert.equal((await page.textContent(hint)).trim(), 'Click on the plot to place text annotation');
    const cursor = await page.evaluate((sel) => getComputedStyle(document.querySelector(sel)).cursor, `${panelSel(0)} [data-testid="annotation-layer"]`);
    assert.equal(cursor, 'crosshair');
    // the active tool is checked in the menu
    await page.keyboard.press('ArrowDown');
    const text = `${panelSel(0)} [data-testid="add-text"]`;
    assert.equal(await page.getAttribute(text, 'aria-checked'), 'true');
    assert.match(await page.textContent(text), /^✓ /);
    await shot(page, 'more-menu-keyboard');
    // Add Arrow: the hint asks for the start, then after one click for the end
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === 'Click to set arrow start point', hint);
    const p = await at(0, 0.3, 0.3);
    await page.mouse.click(p.x, p.y);
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === 'Click to set arrow endpoint', hint);
    await shot(page, 'arrow-end-hint');
    // Escape ends the tool and its hint
    await page.keyboard.press('Escape');
    await page.waitForSelector(hint, { state: 'detached' });
    await page.waitForSelector(`${panelSel(0)} [data-testid="annotation-layer"]`, { state: 'detached' });
  });

  await drawEveryTool(1, 'grid panel 2');
  await shot(page, 'grid-gates');

  await step('a rectangle dragged on a density panel of the grid counts the events in it', async () => {
    await page.selectOption(`${panelSel(3)} [data-testid="plot-type"]`, 'density');
    await ready(3, 'density');
    const before = await gateCount();
    await page.click('[data-tool="rectangle"]');
    // the bottom row lies below the fold of the grown grid
    await page.locator(`${panelSel(3)} [data-testid="plot-canvas"]`).scrollIntoViewIfNeeded();
    await layoutSettled(page);
    await drag(await at(3, 0.25, 0.3), await at(3, 0.7, 0.75));
    await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 1, before);
    const [id] = await newGates(before);
    const c = await countsOf(3, id);
    assert.equal(c.type, 'rectangle');
    assert.ok(c.shown > 0, JSON.stringify(c));
    assert.equal(c.backEnd, c.shown);
    await shot(page, 'grid-density-gate');
  });

  await step('a saved workspace reopens with the same panels, axes, scales and populations', async () => {
    // Panel 3 as a histogram on another axis and scale, panel 2 drilled into a gate.
    await page.selectOption(`${panelSel(3)} [data-testid="plot-type"]`, 'histogram');
    await page.selectOption(`${panelSel(3)} [data-testid="x-param"]`, '3');
    await page.selectOption(`${panelSel(3)} [data-testid="x-scale"]`, 'log');
    await page.selectOption(`${panelSel(2)} [data-testid="y-scale"]`, 'logicle');
    await page.selectOption(`${panelSel(2)} [data-testid="population"]`, main.rectangle);
    await ready(3, 'histogram');
    await ready(2, 'scatter');
    const panels = () =>
      page.evaluate(() =>
        [0, 1, 2, 3].map((i) => {
          const root = document.querySelector(`[data-testid="plot-panel"][data-panel-index="${i}"]`);
          const val = (k) => root.querySelector(`[data-testid="${k}"]`)?.value ?? null;
          return { kind: val('plot-type'), x: val('x-param'), y: val('y-param'), xs: val('x-scale'), ys: val('y-scale'), population: val('population') };
        })
      );
    const before = await panels();
    const saved = join(work, 'panels.qvws');
    await page.click('[data-testid="workspace-save"]');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__.currentPath !== null && !window.__QUARIVENT_WORKSPACE__.isDirty);
    const doc = JSON.parse(readFileSync(saved, 'utf8'));
    assert.equal(doc.views.layout, '2x2');
    assert.equal(doc.views.grid[3].plotType, 'histogram');
    assert.equal(doc.views.grid[3].viewStack.at(-1).x.transform, 'log');
    assert.equal(doc.views.grid[2].viewStack.at(-1).populationGateId, main.rectangle);
    await page.reload();
    await page.waitForSelector('[data-menu="file"]');
    await page.keyboard.press('Control+Shift+O');
    await choosePaths(page, [saved]);
    await page.waitForFunction(() => window.__QUARIVENT_WORKSPACE__?.currentPath && !window.__QUARIVENT_WORKSPACE__.isBusy, null, { timeout: 30000 });
    await ready(3, 'histogram');
    await ready(2, 'scatter');
    const after = await panels();
    assert.deepEqual(after, before);
    assert.equal(await page.evaluate(() => window.__QUARIVENT_WORKSPACE__.isDirty), false, 'reopening is not an edit');
    await shot(page, 'reopened');
  });

  await step('no page errors', async () => {
    assert.deepEqual(errors, []);
  });
}, { browser: { webgl: true }, page: { ready: '[data-menu="file"]' }, pageErrors: false, cleanup: () => rmSync(work, { recursive: true, force: true }) });
