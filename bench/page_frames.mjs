// Frame times of the page's dot plot in headless Chromium over the loopback
// bridge: 100,000 points panned and wheel-zoomed, and a gate handle dragged.
// Besides the frame interval (bound here by software WebGL), it prints the
// page's own work per frame: the input's handlers plus every animation-frame
// callback (the plot's render among them), timed in the page.
// Run by hand (it prints figures and judges nothing):
//   node bench/page_frames.mjs            (starts build/quarivent --serve)
//   QUARIVENT_E2E_URL=... node bench/page_frames.mjs
//   BENCH_TRACE=trace.json                  (also writes a Chromium performance trace, with samples, of the pan and zoom)
import { join } from 'node:path';
import { cpus, loadavg } from 'node:os';
import { choosePaths, launchBrowser, sharedData, startServer } from '../tests/e2e/harness.mjs';

const file = join(sharedData('fcs', 'QUARIVENT_SHARED_FCS'), 'compensation', 'Compensation Controls_Blue B Stained Control_005.fcs');
const POINTS = Number(process.env.BENCH_POINTS ?? 100_000);
const STEPS = 200;

const server = await startServer('bench');
const browser = await launchBrowser({ webgl: true });
const figures = (label, t) => {
  const s = [...t].sort((a, b) => a - b);
  const q = (p) => s[Math.min(s.length - 1, Math.floor(p * s.length))];
  console.log(`${label}: median ${q(0.5).toFixed(1)} ms, p90 ${q(0.9).toFixed(1)} ms, max ${s.at(-1).toFixed(1)} ms (${s.length} frames)`);
};

try {
  const page = await (await browser.newContext({ viewport: { width: 1400, height: 900 } })).newPage();
  await page.addInitScript(() => {
    window.__QUARIVENT_TEST__ = true;
    // time spent in animation-frame callbacks, summed until read
    const raf = window.requestAnimationFrame.bind(window);
    window.__RAF_WORK__ = 0;
    window.requestAnimationFrame = (cb) =>
      raf((t) => {
        const t0 = performance.now();
        try {
          cb(t);
        } finally {
          window.__RAF_WORK__ += performance.now() - t0;
        }
      });
  });
  await page.goto(server.url);
  await page.click('[data-menu="file"]');
  await page.click('[data-item="open-fcs-files"]');
  await choosePaths(page, [file]);
  await page.waitForFunction(() => window.__QUARIVENT_PLOTS__?.panels?.[0]?.reply(), null, { timeout: 30000 });
  await page.waitForTimeout(500);

  const categories = ['devtools.timeline', 'v8.execute', 'disabled-by-default-devtools.timeline', 'disabled-by-default-v8.cpu_profiler', 'v8', 'disabled-by-default-v8.gc'];
  if (process.env.BENCH_TRACE) await browser.startTracing(page, { path: process.env.BENCH_TRACE, categories });
  const pan = await page.evaluate(async ([n, steps]) => {
    const h = window.__QUARIVENT_PLOTS__.panels[0];
    const b = h.transform.getDataBounds();
    const xs = new Float64Array(n);
    const ys = new Float64Array(n);
    for (let i = 0; i < n; i++) {
      xs[i] = b.xMin + (((i * 7919) % n) / n) * (b.xMax - b.xMin);
      ys[i] = b.yMin + (((i * 104729) % n) / n) * (b.yMax - b.yMin);
    }
    h.setPoints(xs, ys);
    // gates on the plot, as an analyst pans them: a rectangle and a polygon,
    // labelled with their counts (none selected: a press that pans clears it)
    const s = window.__QUARIVENT_PAGE_STORES__.gates;
    const w = b.xMax - b.xMin;
    const ht = b.yMax - b.yMin;
    const at = (fx, fy) => [b.xMin + w * fx, b.yMin + ht * fy];
    const xi = h.reply().x_index ?? 0;
    const yi = h.reply().y_index ?? 1;
    s.addGate({ type: 'rectangle', x_param_index: xi, y_param_index: yi, x_min: at(0.65, 0)[0], x_max: at(0.9, 0)[0], y_min: at(0, 0.1)[1], y_max: at(0, 0.35)[1] }, 'Pan box', null);
    s.addGate({ type: 'polygon', x_param_index: xi, y_param_index: yi, vertices: [at(0.1, 0.1), at(0.25, 0.15), at(0.2, 0.35), at(0.08, 0.3)] }, 'Pan poly', null);
    s.setDrawingMode(null);
    s.selectGate(null);
    await new Promise((ok) => setTimeout(ok, 800));
    const frame = () => new Promise((ok) => requestAnimationFrame(ok));
    await frame();
    await frame();
    const canvas = h.renderer.getCanvas();
    const r = canvas.getBoundingClientRect();
    const cx = r.left + r.width / 2;
    const cy = r.top + r.height / 2;
    const uploads = h.uploads();
    const texts = h.textsMade();
    const times = [];
    const work = [];
    canvas.dispatchEvent(new PointerEvent('pointerdown', { clientX: cx, clientY: cy, bubbles: true, pointerId: 1 }));
    const frames0 = h.renderer.frames;
    // what the moves and wheel steps make again (the press may draw once)
    const rebuilds = h.rebuilds?.() ?? null;
    let last = performance.now();
    for (let k = 0; k < steps; k++) {
      // this frame's work: the handlers now, the callbacks of the frame it asks for
      window.__RAF_WORK__ = 0;
      const t0 = performance.now();
      if (k % 4 === 3) canvas.dispatchEvent(new WheelEvent('wheel', { deltaY: k % 8 === 3 ? -100 : 100, clientX: cx, clientY: cy, bubbles: true, cancelable: true }));
      else canvas.dispatchEvent(new PointerEvent('pointermove', { clientX: cx + (k % 40) * 3, clientY: cy + (k % 20) * 2, bubbles: true, pointerId: 1 }));
      const handlers = performance.now() - t0;
      await frame();
      work.push(handlers + window.__RAF_WORK__);
      const now = performance.now();
      times.push(now - last);
      last = now;
    }
    const after = h.rebuilds?.() ?? null;
    canvas.dispatchEvent(new PointerEvent('pointerup', { clientX: cx, clientY: cy, bubbles: true, pointerId: 1 }));
    const rebuilt = rebuilds && after ? { axes: after.axes - rebuilds.axes, gates: after.gates - rebuilds.gates } : null;
    for (const id of s.gates.map((g) => g.id)) s.removeGate(id);
    return { times, work, rendered: h.renderer.frames - frames0, uploads: h.uploads() - uploads, texts: h.textsMade() - texts, rebuilt, drawn: h.drawnCount() };
  }, [POINTS, STEPS]);
  if (process.env.BENCH_TRACE) await browser.stopTracing();
  figures(`pan and wheel zoom, ${pan.drawn.toLocaleString('en')} points, frame`, pan.times);
  figures(`pan and wheel zoom, ${pan.drawn.toLocaleString('en')} points, page work per frame (goal ≤ 4 ms)`, pan.work);
  console.log(`  frames rendered: ${pan.rendered} of ${pan.times.length}; point uploads during the gestures: ${pan.uploads}; text objects made: ${pan.texts}; axes' ticks or background made again: ${pan.rebuilt?.axes ?? '?'}; gate shapes drawn again: ${pan.rebuilt?.gates ?? '?'}`);

  const drag = await page.evaluate(async (steps) => {
    const s = window.__QUARIVENT_PAGE_STORES__.gates;
    const h = window.__QUARIVENT_PLOTS__.panels[0];
    h.transform.reset();
    const b = h.transform.getDataBounds();
    const w = b.xMax - b.xMin;
    const ht = b.yMax - b.yMin;
    const id = s.addGate({ type: 'rectangle', x_param_index: h.reply().x_index ?? 0, y_param_index: h.reply().y_index ?? 1, x_min: b.xMin + w * 0.2, x_max: b.xMin + w * 0.6, y_min: b.yMin + ht * 0.2, y_max: b.yMin + ht * 0.6 }, 'Bench', null);
    s.setDrawingMode(null);
    s.selectGate(id);
    // the new gate's first count comes in before the drag starts
    await s.evaluateGate(id, window.__QUARIVENT_PAGE_STORES__.files.activeFile.path).catch(() => {});
    await new Promise((ok) => setTimeout(ok, 500));
    const frame = () => new Promise((ok) => requestAnimationFrame(ok));
    await frame();
    await frame();
    const canvas = h.renderer.getCanvas();
    const r = canvas.getBoundingClientRect();
    const g = s.find(id).gate;
    const corner = h.transform.dataToPixel(g.x_max, g.y_max);
    const px = r.left + corner.x;
    const py = r.top + corner.y;
    const evaluations = { n: 0 };
    const evaluate = s.evaluateGate.bind(s);
    s.evaluateGate = (...a) => {
      evaluations.n += 1;
      return evaluate(...a);
    };
    canvas.dispatchEvent(new PointerEvent('pointerdown', { clientX: px, clientY: py, bubbles: true, pointerId: 2 }));
    const handler = [];
    const frames = [];
    let last = performance.now();
    for (let k = 0; k < steps; k++) {
      const t0 = performance.now();
      canvas.dispatchEvent(new PointerEvent('pointermove', { clientX: px + (k % 50), clientY: py - (k % 30), bubbles: true, pointerId: 2 }));
      handler.push(performance.now() - t0);
      await frame();
      const now = performance.now();
      frames.push(now - last);
      last = now;
    }
    const during = evaluations.n;
    canvas.dispatchEvent(new PointerEvent('pointerup', { clientX: px + 20, clientY: py - 10, bubbles: true, pointerId: 2 }));
    await new Promise((ok) => setTimeout(ok, 500));
    s.evaluateGate = evaluate;
    return { handler, frames, during, after: evaluations.n - during };
  }, STEPS);
  figures('gate handle drag, work per pointer move', drag.handler);
  figures('gate handle drag, frame', drag.frames);
  console.log(`  count requests while dragging: ${drag.during}; on release: ${drag.after}`);
  // The floor of this browser here: a bare WebGL canvas of the plot's size cleared every frame.
  const floor = await (await browser.newContext({ viewport: { width: 1400, height: 900 } })).newPage();
  await floor.setContent('<canvas width="600" height="450"></canvas>');
  const bare = await floor.evaluate(async (steps) => {
    const gl = document.querySelector('canvas').getContext('webgl2');
    const times = [];
    let last = performance.now();
    for (let k = 0; k < steps; k++) {
      gl.clearColor((k % 10) / 10, 0, 0, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      await new Promise((ok) => requestAnimationFrame(ok));
      const now = performance.now();
      times.push(now - last);
      last = now;
    }
    return times;
  }, STEPS);
  figures('bare WebGL canvas, for comparison', bare);
  console.log(`machine: ${cpus().length} cores, load ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
} finally {
  await browser.close();
  server.stop();
}
