import { describe, it, expect, vi, beforeEach } from 'vitest';

const made = [];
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
  return { Application, Container: Node, Graphics };
});
vi.mock('./axes.js', () => ({ AxisRenderer: class { setTransform() {} update() {} destroy() {} } }));
vi.mock('./scatter.js', () => ({ ScatterLayer: class { setTransform() {} setTheme() {} setData() {} update() {} destroy() {} } }));

const theme = { backgroundColor: 0x123456 };

describe('the spare plot application', () => {
  beforeEach(() => {
    vi.resetModules();
    made.length = 0;
    failInit = false;
    globalThis.document = {};
    globalThis.devicePixelRatio = 2;
  });

  it('is made once, drawn once, and taken by the first plot only, sized to it and running', async () => {
    const { prepareSpareRenderer, takeSpareRenderer } = await import('./spareRenderer.js');
    const a = prepareSpareRenderer(theme);
    expect(prepareSpareRenderer(theme)).toBe(a);
    const element = { id: 'plot' };
    const app = await takeSpareRenderer({ backgroundColor: 0xabcdef }, element);
    expect(made).toHaveLength(1);
    expect(app).toBe(made[0]);
    expect(app.options).toMatchObject({ antialias: true, resolution: 2, autoDensity: true, preference: 'webgl', autoStart: false });
    expect(app.renders).toBe(1);
    expect(app.stage.children).toHaveLength(0);
    expect(app.resizeTo).toBe(element);
    expect(app.started).toBe(true);
    expect(app.renderer.background.color).toBe(0xabcdef);
    // the next plot makes its own, and no second spare is made
    expect(await takeSpareRenderer(theme, element)).toBeNull();
    await prepareSpareRenderer(theme);
    expect(made).toHaveLength(1);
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

  it('gives every plot the same application options', async () => {
    const { plotApplicationOptions } = await import('./spareRenderer.js');
    const element = {};
    const own = plotApplicationOptions(theme, element);
    const ahead = plotApplicationOptions(theme, null);
    expect(own.resizeTo).toBe(element);
    const { resizeTo: _r, ...rest } = own;
    const { width: _w, height: _h, autoStart: _s, ...same } = ahead;
    expect(same).toEqual(rest);
  });
});
