import { describe, it, expect, vi, beforeEach } from 'vitest';

const made = [];
const steps = [];
let failInit = false;
vi.mock('$lib/platform/pixi.js', () => {
  class Node {
    children = [];
    addChild(...c) {
      this.children.push(...c);
      return c[0];
    }
    removeChildren() {
      return this.children.splice(0);
    }
    destroy() {}
  }
  class Graphics extends Node {
    rect() {
      return this;
    }
    fill() {
      return this;
    }
    stroke() {
      return this;
    }
  }
  class Application {
    stage = new Node();
    renderer = { resolution: 1, background: { color: 0 } };
    resizeTo = null;
    started = false;
    destroyed = false;
    renders = 0;
    async init(options) {
      if (failInit) throw new Error('no WebGL');
      this.options = options;
      this.renderer.resolution = options.resolution;
      made.push(this);
    }
    render() {
      this.renders += 1;
    }
    start() {
      this.started = true;
    }
    destroy() {
      this.destroyed = true;
    }
  }
  return {
    Application,
    Container: Node,
    Graphics,
    WebGLRenderer: class {},
    loadEnvironmentExtensions: async () => void steps.push('modules'),
    isWebGLSupported: () => steps.push('support test') > 0,
    getMaxFragmentPrecision: () => (steps.push('precision'), 'highp')
  };
});
vi.mock('./axes.js', () => ({ AxisRenderer: class { setTransform() {} setAxes() {} update() {} destroy() {} } }));
vi.mock('./scatter.js', () => ({ ScatterLayer: class { setTransform() {} setTheme() {} setData() {} update() {} destroy() {} } }));

const theme = { backgroundColor: 0x123456 };

describe('the spare plot application', () => {
  beforeEach(() => {
    vi.resetModules();
    made.length = 0;
    steps.length = 0;
    failInit = false;
    globalThis.document = {};
    globalThis.devicePixelRatio = 2;
  });

  it('is made once at the size of the plots\' area, drawn once, and taken by the first plot only, running', async () => {
    const { prepareSpareRenderer, takeSpareRenderer } = await import('./spareRenderer.js');
    const a = prepareSpareRenderer(theme, () => ({ width: 1100, height: 833 }));
    expect(prepareSpareRenderer(theme)).toBe(a);
    await a;
    const app = await takeSpareRenderer({ backgroundColor: 0xabcdef });
    expect(made).toHaveLength(1);
    expect(app).toBe(made[0]);
    expect(app.options).toMatchObject({ width: 1100, height: 833, antialias: true, resolution: 2, autoDensity: true, preference: 'webgl', autoStart: false });
    expect(app.renders).toBe(1);
    expect(app.stage.children).toHaveLength(0);
    // the plot fits itself into the canvas as it is: nothing resizes it to the element
    expect(app.resizeTo).toBeNull();
    expect(app.started).toBe(true);
    expect(app.renderer.background.color).toBe(0xabcdef);
    // the next plot makes its own, and no second spare is made
    expect(await takeSpareRenderer(theme)).toBeNull();
    await prepareSpareRenderer(theme);
    expect(made).toHaveLength(1);
  });

  it('is not made while the page waits for the back end, unless a plot asks for it', async () => {
    const { prepareSpareRenderer, takeSpareRenderer } = await import('./spareRenderer.js');
    let busy = true;
    const made0 = prepareSpareRenderer(theme, () => null, () => busy);
    await new Promise((ok) => setTimeout(ok, 200));
    // not one of its steps: each makes or fetches something that holds the page
    expect(steps).toEqual([]);
    expect(made).toHaveLength(0);
    busy = false;
    await made0;
    expect(steps).toEqual(['modules', 'support test', 'precision']);
    expect(made).toHaveLength(1);

    vi.resetModules();
    made.length = 0;
    steps.length = 0;
    const again = await import('./spareRenderer.js');
    again.prepareSpareRenderer(theme, () => null, () => true);
    const app = await again.takeSpareRenderer(theme);
    expect(app).toBe(made[0]);
    expect(steps).toEqual(['modules', 'support test', 'precision']);
    // the plot that waits draws its own first frame
    expect(app.renders).toBe(0);
  });

  it('waits again for a pause between its steps when the page has become busy', async () => {
    const { prepareSpareRenderer } = await import('./spareRenderer.js');
    let busy = false;
    const pending = prepareSpareRenderer(theme, () => null, () => busy);
    await vi.waitFor(() => expect(steps).toEqual(['modules']));
    busy = true;
    await new Promise((ok) => setTimeout(ok, 200));
    expect(steps).toEqual(['modules']);
    expect(made).toHaveLength(0);
    busy = false;
    await pending;
    expect(steps).toEqual(['modules', 'support test', 'precision']);
    expect(made[0].renders).toBe(1);
  });

  it('lets the page handle what came in between its steps once a plot waits for it', async () => {
    const { prepareSpareRenderer, takeSpareRenderer } = await import('./spareRenderer.js');
    prepareSpareRenderer(theme, () => null, () => true);
    const order = [];
    const taken = takeSpareRenderer(theme).then(() => order.push('taken'));
    // an answer's handling, queued after the plot asked
    setTimeout(() => order.push('answer'), 0);
    await taken;
    expect(order).toEqual(['answer', 'taken']);
  });

  it('draws the titles as well as the tick labels in its sample frame', async () => {
    const axes = await import('./axes.js');
    const seen = [];
    axes.AxisRenderer.prototype.setAxes = function (x, y) {
      seen.push(x.label, y.label);
    };
    const { prepareSpareRenderer } = await import('./spareRenderer.js');
    await prepareSpareRenderer(theme);
    expect(seen).toEqual(['FSC-A', 'SSC-A']);
  });

  it('is not taken when none was made, the pixel ratio changed, or the graphics failed', async () => {
    let m = await import('./spareRenderer.js');
    expect(await m.takeSpareRenderer(theme, {})).toBeNull();

    vi.resetModules();
    m = await import('./spareRenderer.js');
    await m.prepareSpareRenderer(theme);
    globalThis.devicePixelRatio = 1;
    expect(await m.takeSpareRenderer(theme, {})).toBeNull();
    expect(made.at(-1).destroyed).toBe(true);

    vi.resetModules();
    m = await import('./spareRenderer.js');
    failInit = true;
    await expect(m.prepareSpareRenderer(theme)).resolves.toBeNull();
    expect(await m.takeSpareRenderer(theme, {})).toBeNull();
  });

  it('gives every plot the same application options, made at its size', async () => {
    const { plotApplicationOptions } = await import('./spareRenderer.js');
    const own = plotApplicationOptions(theme, { width: 640, height: 480 });
    const ahead = plotApplicationOptions(theme, { width: 640, height: 480 }, true);
    expect(own).toMatchObject({ width: 640, height: 480 });
    expect(own.resizeTo).toBeUndefined();
    const { autoStart, ...same } = ahead;
    expect(autoStart).toBe(false);
    expect(same).toEqual(own);
    // no size yet (an element not laid out): a small canvas, grown when the plot needs it
    expect(plotApplicationOptions(theme, { width: 0, height: 0 })).toMatchObject({ width: 320, height: 240 });
  });
});
