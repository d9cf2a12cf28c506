import { describe, it, expect, vi, beforeEach } from 'vitest';

const made = [];
vi.mock('$lib/platform/pixi.js', () => {
  class Node {
    children = [];
    addChild(...c) {
      this.children.push(...c);
      return c[0];
    }
    destroy() {}
  }
  class Graphics extends Node {
    clear() {
      return this;
    }
    rect() {
      return this;
    }
    fill() {
      return this;
    }
  }
  class Application {
    stage = Object.assign(new Node(), { renderGroup: { structureDidChange: false, childrenRenderablesToUpdate: { index: 0 }, childrenToUpdate: {} } });
    ticks = [];
    renders = 0;
    ticker = { add: (fn) => this.ticks.push(fn), remove() {} };
    render() {
      this.renders += 1;
    }
    canvas = { style: {}, remove() {}, addEventListener() {} };
    async init(options) {
      this.options = options;
      const r = { width: options.width, height: options.height, resolution: options.resolution, resizes: [], background: { color: 0 } };
      r.resize = (w, h) => {
        r.resizes.push([w, h]);
        r.width = w;
        r.height = h;
      };
      this.renderer = r;
      made.push(this);
    }
    destroy() {}
  }
  return { Application, Container: Node, Graphics };
});
vi.mock('./spareRenderer.js', () => ({
  takeSpareRenderer: async () => null,
  nextTask: () => new Promise((ok) => setTimeout(ok, 0)),
  plotApplicationOptions: (theme, size) => ({ width: size.width, height: size.height, resolution: globalThis.devicePixelRatio })
}));

let observed = null;
globalThis.ResizeObserver = class {
  constructor(cb) {
    observed = cb;
  }
  observe() {}
  disconnect() {}
};

const { PlotRenderer, cornerStyle } = await import('./renderer.js');

const element = (width, height) => ({ getBoundingClientRect: () => ({ width, height }), appendChild() {} });
const observe = (width, height) => observed([{ contentRect: { width, height } }]);

describe('the plot canvas', () => {
  beforeEach(() => {
    made.length = 0;
    globalThis.devicePixelRatio = 1;
  });

  it('is made at the element\'s size and only grows: a smaller plot draws in its top-left corner', async () => {
    const r = new PlotRenderer();
    await r.init(element(700.4, 500));
    const app = made[0];
    // whole pixels up, so the first observed size needs no resize
    expect(app.options).toMatchObject({ width: 701, height: 500 });
    const cases = [
      // element size → drawing-buffer resizes so far, the canvas's size, the plot's size
      { size: [700.4, 500], resizes: [], canvas: [701, 500] },
      { size: [700, 320], resizes: [], canvas: [701, 500] }, // a panel docked below
      { size: [700, 500], resizes: [], canvas: [701, 500] }, // and closed again
      { size: [900.5, 480], resizes: [[901, 500]], canvas: [901, 500] }, // wider: grows, keeps its height
      { size: [600, 640], resizes: [[901, 500], [901, 640]], canvas: [901, 640] },
      { size: [800, 600], resizes: [[901, 500], [901, 640]], canvas: [901, 640] }
    ];
    for (const c of cases) {
      observe(...c.size);
      expect(app.renderer.resizes, `${c.size}`).toEqual(c.resizes);
      expect([app.renderer.width, app.renderer.height], `${c.size}`).toEqual(c.canvas);
      expect(r.getDimensions()).toEqual({ width: c.size[0], height: c.size[1] });
      expect(app.canvas.style).toMatchObject({ width: `${c.size[0]}px`, height: `${c.size[1]}px`, objectFit: 'none', objectPosition: '0 0' });
      expect(r.getViewport().width).toBeLessThan(c.size[0]);
    }
    expect(r.canvasResizes).toBe(2);
    r.destroy();
    expect(r.getDimensions()).toEqual({ width: 0, height: 0 });
  });

  it('shows the buffer\'s corner unscaled at any pixel ratio', () => {
    expect(cornerStyle({ width: 300, height: 200 }, 1)).toEqual({ width: '300px', height: '200px', objectFit: 'none', objectPosition: '0 0', transformOrigin: '0 0', transform: '' });
    // two buffer pixels per CSS pixel: a box of the buffer's pixels, scaled down to the plot's size
    expect(cornerStyle({ width: 300, height: 200 }, 2)).toMatchObject({ width: '600px', height: '400px', transform: 'scale(0.5)' });
  });

  it('draws nothing and shows no canvas while held, and draws once on release', async () => {
    const r = new PlotRenderer();
    r.hold();
    await r.init(element(600, 400));
    const app = made[0];
    const tick = () => app.ticks.forEach((f) => f());
    // held from before the canvas was made: hidden as it is put in the page
    expect(app.canvas.style.visibility).toBe('hidden');
    tick();
    observe(580, 380); // the layout settling while the data is out
    r.render();
    tick();
    expect(app.renders).toBe(0);
    r.release();
    expect(app.canvas.style.visibility).toBe('');
    tick();
    expect(app.renders).toBe(1);
    tick(); // nothing changed since
    expect(app.renders).toBe(1);
    r.release(); // a second release draws nothing more
    tick();
    expect(app.renders).toBe(1);
    // held again once made
    r.hold();
    expect(app.canvas.style.visibility).toBe('hidden');
    observe(600, 400);
    tick();
    expect(app.renders).toBe(1);
    r.release();
    tick();
    expect(app.renders).toBe(2);
    r.destroy();
  });
});
