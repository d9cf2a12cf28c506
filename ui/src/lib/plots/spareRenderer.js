// One plot application made ahead, while the page waits for its first file:
// creating the graphics context and compiling the shader programs of a
// plot's first frame (lines and fills, tick labels and titles, the points' shader drawn
// into a picture, the masked plot area) is most of a first plot's time. It is
// made as large as the area the plots will take, so that the first plot
// needs no resize of its canvas. The first plot takes it; every later plot
// makes its own.
import { Application, Container, Graphics, getMaxFragmentPrecision, isWebGLSupported, loadEnvironmentExtensions } from '$lib/platform/pixi.js';
import { AxisRenderer } from './axes.js';
import { ScatterLayer } from './scatter.js';
import { DARK_PLOT_THEME, plotViewport } from './theme.js';
import { PlotTransform } from './transform.js';

const WIDTH = 320;
const HEIGHT = 240;

/**
 * The options of every plot's application, made at `size` (CSS pixels); one
 * made ahead does not start.
 * @returns {Partial<import('pixi.js').ApplicationOptions>}
 */
export function plotApplicationOptions(theme, size, ahead = false) {
  return {
    width: Math.max(1, size?.width || WIDTH),
    height: Math.max(1, size?.height || HEIGHT),
    ...(ahead ? { autoStart: false } : {}),
    background: theme.backgroundColor,
    antialias: true,
    resolution: globalThis.devicePixelRatio || 1,
    autoDensity: true,
    preference: 'webgl',
    // The plot takes the pointer itself (interaction.js): pixi's own hit
    // tests of the stage on every pointer move are work for nothing.
    eventFeatures: { move: false, globalMove: false, click: false, wheel: false }
  };
}

/** One frame of what a dot plot draws, then an empty stage again. */
function drawSampleFrame(app, theme) {
  const axesLayer = new Container();
  const pointsLayer = new Container();
  const clipped = new Container();
  clipped.addChild(pointsLayer);
  const mask = new Graphics();
  app.stage.addChild(axesLayer, clipped, mask);
  const v = plotViewport(WIDTH, HEIGHT);
  mask.rect(v.x, v.y, v.width, v.height).fill(0xffffff);
  clipped.mask = mask;
  const transform = new PlotTransform({ xMin: 0, xMax: 1, yMin: 0, yMax: 1 }, v);
  const axes = new AxisRenderer(axesLayer, theme);
  axes.setTransform(transform);
  // Titles carry a mark most fonts lack: the first text drawn with it waits
  // for the browser to find a font that has it.
  axes.setAxes({ label: 'FSC-A', min: 0, max: 1 }, { label: 'SSC-A', min: 0, max: 1 });
  axes.update(WIDTH, HEIGHT);
  const points = new ScatterLayer(pointsLayer, { app, invalidate() {} });
  points.setTransform(transform);
  points.setTheme(theme);
  points.setData([0.2, 0.5, 0.8], [0.3, 0.6, 0.1]);
  points.update();
  const gate = new Graphics().rect(v.x + 10, v.y + 10, 40, 30).fill({ color: 0x2196f3, alpha: 0.15 }).stroke({ width: 2, color: 0x2196f3 });
  pointsLayer.addChild(gate);
  app.render();
  points.destroy();
  axes.destroy();
  for (const child of app.stage.removeChildren()) child.destroy({ children: true });
}

let spare = null;
/** Set once a plot waits for the spare: its steps then go on at once. */
let wanted = false;
/** @type {() => void} */
let wake = () => {};

const idle = () =>
  new Promise((/** @type {(v?: any) => void} */ ok) => {
    wake = () => ok();
    if (globalThis.requestIdleCallback) globalThis.requestIdleCallback(() => ok(), { timeout: 1000 });
    else setTimeout(() => ok(), 50);
  });
/** Resolves in a later task: what the page has queued runs first. */
export const nextTask = () => new Promise((ok) => setTimeout(ok, 0));
// How long the page may keep the making waiting (a long back-end call).
const MOST_WAIT_MS = 5000;

/**
 * Page work of its own comes first: each step of the making (each holds the
 * page for a while, far longer with software graphics) waits for a pause in
 * which the page waits for no back-end answer, whose handling it would hold up.
 */
async function pause(busy) {
  // Wanted, its steps go on at once, though each in a task of its own: an
  // answer that came in meanwhile is handled and drawn between them.
  if (wanted) return nextTask();
  const start = Date.now();
  while (!wanted) {
    await idle();
    if (!busy() || Date.now() - start >= MOST_WAIT_MS) return;
  }
}

/**
 * The steps of making it, each short enough to wait for a pause of its own:
 * the library's modules are fetched, then each graphics context is made on
 * its own (pixi keeps the support test's and the precision probe's), so
 * that a file or workspace opened meanwhile waits for one step, not for all.
 * Each step's result is kept by pixi, so `app.init` repeats none of them.
 */
export const SPARE_STEPS = [
  async () => {
    await loadEnvironmentExtensions(false);
    await import('./webglRenderer.js');
  },
  () => void isWebGLSupported(),
  () => void getMaxFragmentPrecision()
];

/**
 * Starts making the spare application (once; later calls wait for the same
 * one), `size()` CSS pixels large when it is made: the area the plots will
 * share. `busy()` says the page is waiting for the back end or opening
 * files. A page without graphics gets none, quietly.
 */
export function prepareSpareRenderer(theme = DARK_PLOT_THEME, size = () => null, busy = () => false) {
  if (spare || typeof document === 'undefined') return spare;
  spare = (async () => {
    for (const step of SPARE_STEPS) {
      await pause(busy);
      await step();
    }
    await pause(busy);
    const app = new Application();
    await app.init(plotApplicationOptions(theme, size(), true));
    await pause(busy);
    try {
      // a plot waiting for it draws the same frame itself
      if (!wanted) drawSampleFrame(app, theme);
    } catch (e) {
      app.destroy(true);
      throw e;
    }
    return app;
  })().catch(() => null);
  return spare;
}

/**
 * The spare application, running, or null when none was made or it no
 * longer fits (another pixel ratio). Its canvas keeps the size it was made
 * at; the plot fits itself in it.
 */
export async function takeSpareRenderer(theme) {
  const pending = spare;
  if (!pending) return null;
  wanted = true;
  wake();
  const app = await pending;
  if (spare !== pending) return null; // another plot took it meanwhile
  spare = Promise.resolve(null);
  if (!app) return null;
  if (app.renderer.resolution !== (globalThis.devicePixelRatio || 1)) {
    app.destroy(true);
    return null;
  }
  app.renderer.background.color = theme.backgroundColor;
  app.start();
  return app;
}
