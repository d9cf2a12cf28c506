// Gates drawn with the pointer on a real file's dot plot and histogram, in
// headless Chromium over the loopback bridge: each shape the tools make is
// counted by the back end exactly as the picture shows it (the events whose
// drawn points fall inside it), a histogram range drag changes the gate
// once, and the frame times of panning and zooming 100,000 points are
// printed. Screenshots go to build/e2e-screenshots/.
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { launchBrowser, openPage, screenshots, sharedData, startServer, steps } from './harness.mjs';

const fcsDir = sharedData('fcs', 'QUARIVENT_SHARED_FCS');
const file = join(fcsDir, 'compensation', 'Compensation Controls_Blue B Stained Control_005.fcs');

const shot = screenshots('plots');

const server = await startServer('plots');
const browser = await launchBrowser({ webgl: true });
const { step, finish } = steps('plots');

try {
  const { page, errors } = await openPage(browser);
  await page.goto(server.url);
  await page.waitForSelector('[data-menu="file"]');
  await page.click('[data-menu="file"]');
  await page.click('[data-item="open-fcs-files"]');
  await page.waitForSelector('[data-shell-dialog-input]');
  await page.fill('[data-shell-dialog-input]', file);
  await page.click('[data-shell-dialog-ok]');
  await page.waitForSelector('[data-testid="dot-plot"] canvas');
  await page.waitForFunction(() => window.__QUARIVENT_PLOTS__?.dot?.reply()?.x_values?.length > 0 && window.__QUARIVENT_PLOTS__?.histogram?.area());
  await page.waitForTimeout(300);
  // the drawing plots sit below the plot grid: bring them on screen
  await page.locator('[data-testid="histogram-plot"]').scrollIntoViewIfNeeded();
  await page.waitForTimeout(300);
  const dotBox = await page.locator('[data-testid="dot-plot"] canvas').boundingBox();
  const histBox = await page.locator('[data-testid="histogram-plot"] canvas').boundingBox();

  /** Page pixel of a unit position inside the dot plot's plot area. */
  const at = async (fx, fy) => {
    const v = await page.evaluate(() => window.__QUARIVENT_PLOTS__.dot.transform.getViewport());
    return { x: dotBox.x + v.x + fx * v.width, y: dotBox.y + v.y + (1 - fy) * v.height };
  };
  /** The last gate's back-end count and the count of drawn points inside it. */
  const lastGateCounts = () =>
    page.waitForFunction(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      const path = window.__QUARIVENT_PAGE_STORES__.files.activeFile.path;
      const g = s.gates.at(-1);
      return g && s.results[path]?.[g.id] ? true : false;
    }).then(() =>
      page.evaluate(() => {
        const s = window.__QUARIVENT_PAGE_STORES__.gates;
        const path = window.__QUARIVENT_PAGE_STORES__.files.activeFile.path;
        const node = s.gates.at(-1);
        const g = node.gate;
        const r = window.__QUARIVENT_PLOTS__.dot.reply();
        const inPoly = (x, y, v) => {
          let inside = false;
          for (let i = 0, j = v.length - 1; i < v.length; j = i++) {
            const [xi, yi] = v[i], [xj, yj] = v[j];
            if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
          }
          return inside;
        };
        const inside = (x, y) => {
          switch (g.type) {
            case 'rectangle': return x >= g.x_min && x <= g.x_max && y >= g.y_min && y <= g.y_max;
            case 'ellipse': return ((x - g.center_x) / g.radius_x) ** 2 + ((y - g.center_y) / g.radius_y) ** 2 <= 1;
            case 'polygon': return inPoly(x, y, g.vertices);
            case 'quadrant': return x >= g.center_x && y >= g.center_y;
            default: return false;
          }
        };
        let shown = 0;
        for (let i = 0; i < r.x_values.length; i++) if (inside(r.x_values[i], r.y_values[i])) shown++;
        return { type: g.type, backEnd: s.results[path][node.id].count, shown, total: r.x_values.length, population: r.population_events };
      })
    );

  await step('the dot plot shows every event of the file', async () => {
    const n = await page.evaluate(() => window.__QUARIVENT_PLOTS__.dot.reply());
    assert.equal(n.x_values.length, n.population_events);
    await shot(page, 'dot-plot');
  });

  const drawn = [];
  await step('a rectangle dragged on the dot plot counts the events it shows', async () => {
    await page.click('[data-tool="rectangle"]');
    const a = await at(0.2, 0.2);
    const b = await at(0.6, 0.7);
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
    await page.mouse.move(b.x, b.y, { steps: 4 });
    await page.mouse.up();
    const c = await lastGateCounts();
    drawn.push(c);
    assert.equal(c.type, 'rectangle');
    assert.ok(c.shown > 0);
    assert.equal(c.backEnd, c.shown);
  });

  await step('an ellipse dragged from its centre counts the events it shows', async () => {
    await page.click('[data-tool="ellipse"]');
    const a = await at(0.4, 0.35);
    const b = await at(0.55, 0.5);
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(b.x, b.y, { steps: 6 });
    await page.mouse.up();
    const c = await lastGateCounts();
    drawn.push(c);
    assert.equal(c.type, 'ellipse');
    assert.ok(c.shown > 0);
    assert.equal(c.backEnd, c.shown);
  });

  await step('a polygon clicked vertex by vertex and closed by a double click counts the events it shows', async () => {
    await page.click('[data-tool="polygon"]');
    for (const [fx, fy] of [[0.1, 0.1], [0.5, 0.15], [0.45, 0.6]]) {
      const p = await at(fx, fy);
      await page.mouse.click(p.x, p.y);
      await page.waitForTimeout(400);
    }
    const p = await at(0.15, 0.5);
    await page.mouse.dblclick(p.x, p.y);
    const c = await lastGateCounts();
    drawn.push(c);
    assert.equal(c.type, 'polygon');
    assert.ok(c.shown > 0);
    assert.equal(c.backEnd, c.shown);
  });

  await step('a quadrant click makes four gates; the upper right counts the events it shows', async () => {
    const before = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.gates.length);
    await page.click('[data-tool="quadrant"]');
    const p = await at(0.3, 0.3);
    await page.mouse.click(p.x, p.y);
    await page.waitForFunction((n) => window.__QUARIVENT_PAGE_STORES__.gates.gates.length === n + 4, before);
    await page.evaluate(() => {
      // the upper-right quarter is index 0: move it last for the count check
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      const i = s.gates.findIndex((g) => g.gate.type === 'quadrant' && g.gate.quadrant_index === 0);
      s.gates.push(s.gates.splice(i, 1)[0]);
    });
    const c = await lastGateCounts();
    assert.equal(c.type, 'quadrant');
    assert.equal(c.backEnd, c.shown);
    await page.click('[data-tool="navigate"]');
    await shot(page, 'dot-plot-gates');
  });

  await step('a histogram range drag counts the events between its ends and leaves range mode', async () => {
    await page.click('[data-tool="range"]');
    const area = await page.evaluate(() => window.__QUARIVENT_PLOTS__.histogram.area());
    const y = histBox.y + area.y + area.height / 2;
    const x0 = histBox.x + area.x + area.width * 0.25;
    const x1 = histBox.x + area.x + area.width * 0.6;
    await page.mouse.move(x0, y);
    await page.mouse.down();
    await page.mouse.move(x1, y, { steps: 6 });
    await page.mouse.up();
    await page.waitForFunction(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      const path = window.__QUARIVENT_PAGE_STORES__.files.activeFile.path;
      const g = s.gates.at(-1);
      return g.gate.type === 'range' && s.results[path]?.[g.id];
    });
    const c = await page.evaluate(() => {
      const s = window.__QUARIVENT_PAGE_STORES__.gates;
      const path = window.__QUARIVENT_PAGE_STORES__.files.activeFile.path;
      const node = s.gates.at(-1);
      const xs = window.__QUARIVENT_PLOTS__.dot.reply().x_values;
      const shown = xs.filter((x) => x >= node.gate.min && x <= node.gate.max).length;
      return { backEnd: s.results[path][node.id].count, shown, mode: s.drawingMode, undo: s.undoStack.length };
    });
    assert.equal(c.mode, null);
    assert.ok(c.shown > 0);
    assert.equal(c.backEnd, c.shown);

    // dragging the max boundary: one undo step, whatever the number of moves
    await page.mouse.move(x1, y);
    await page.mouse.down();
    await page.mouse.move(x1 + 40, y, { steps: 10 });
    await page.mouse.up();
    await page.waitForFunction((u) => window.__QUARIVENT_PAGE_STORES__.gates.undoStack.length === u + 1, c.undo);
    await page.waitForTimeout(300);
    const undo = await page.evaluate(() => window.__QUARIVENT_PAGE_STORES__.gates.undoStack.length);
    assert.equal(undo, c.undo + 1);
    await shot(page, 'histogram-range');
  });

  await step('frame times of panning and zooming 100,000 points are measured', async () => {
    const frames = await page.evaluate(async () => {
      const dot = window.__QUARIVENT_PLOTS__.dot;
      const n = 100000;
      const xs = new Float64Array(n);
      const ys = new Float64Array(n);
      const b = dot.transform.getDataBounds();
      for (let i = 0; i < n; i++) {
        xs[i] = b.xMin + ((i * 7919) % n) / n * (b.xMax - b.xMin);
        ys[i] = b.yMin + ((i * 104729) % n) / n * (b.yMax - b.yMin);
      }
      const canvas = dot.renderer.getCanvas();
      const r = canvas.getBoundingClientRect();
      window.__QUARIVENT_PLOTS__.dot.setPoints?.(xs, ys);
      const times = [];
      let last = performance.now();
      for (let k = 0; k < 120; k++) {
        const cx = r.left + r.width / 2;
        const cy = r.top + r.height / 2;
        if (k % 2) canvas.dispatchEvent(new WheelEvent('wheel', { deltaY: k % 4 === 1 ? -100 : 100, clientX: cx, clientY: cy, bubbles: true, cancelable: true }));
        else {
          canvas.dispatchEvent(new PointerEvent('pointerdown', { clientX: cx, clientY: cy, bubbles: true, pointerId: 1 }));
          canvas.dispatchEvent(new PointerEvent('pointermove', { clientX: cx + 3, clientY: cy + 2, bubbles: true, pointerId: 1 }));
          canvas.dispatchEvent(new PointerEvent('pointerup', { clientX: cx + 40, clientY: cy + 40, bubbles: true, pointerId: 1 }));
        }
        await new Promise((ok) => requestAnimationFrame(ok));
        const now = performance.now();
        times.push(now - last);
        last = now;
      }
      times.sort((a, b) => a - b);
      return { median: times[60], p90: times[108], drawn: dot.drawnCount?.() };
    });
    console.log(`frame times, 100,000 points panned and zoomed: median ${frames.median.toFixed(1)} ms, 90th percentile ${frames.p90.toFixed(1)} ms`);
    await shot(page, 'dot-plot-100k');
  });

  await step('no page errors', async () => {
    assert.deepEqual(errors, []);
  });
} finally {
  await browser.close();
  server.stop();
}
finish();
