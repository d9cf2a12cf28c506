// One pixi application per plot: five layers, the plot-area mask and
// rendering only when the scene changed. The canvas only ever grows: setting
// a WebGL canvas's size reallocates its drawing buffer and waits for the GPU
// process, so a plot that shrinks (a panel docked below it) or grows back
// within the size it has had draws in the canvas's top-left corner, and the
// element shows only that corner.
import { Application, Container, Graphics } from '$lib/platform/pixi.js';
import { DARK_PLOT_THEME, PLOT_MARGINS, plotViewport } from './theme.js';
import { nextTask, plotApplicationOptions, takeSpareRenderer } from './spareRenderer.js';

export const RENDER_GROUP_WARNING = '[plots] Unrecognised Pixi render-group shape; rendering every frame.';
let warned = false;

/** Whether the stage's render group reports work; null when its shape is unknown. */
export function renderGroupChanged(rg) {
  if (!rg || typeof rg.structureDidChange !== 'boolean' || !rg.childrenRenderablesToUpdate || !rg.childrenToUpdate) return null;
  if (rg.structureDidChange) return true;
  if (rg.childrenRenderablesToUpdate.index > 0) return true;
  for (const k in rg.childrenToUpdate) if (rg.childrenToUpdate[k].index > 0) return true;
  if (Array.isArray(rg.renderGroupChildren) && rg.renderGroupChildren.length > 0) return true;
  const onRender = rg._onRenderContainers;
  return Array.isArray(onRender) && onRender.length > 0;
}

/** An element's size, whole pixels up, so that its first observed size fits the canvas made for it. */
export function elementSize(element) {
  const r = element?.getBoundingClientRect?.();
  return r && r.width > 0 && r.height > 0 ? { width: Math.ceil(r.width), height: Math.ceil(r.height) } : { width: 0, height: 0 };
}

/**
 * The canvas's style for a plot of `size` CSS pixels: its box is the plot's,
 * and it shows the drawing buffer's top-left corner unscaled (the buffer's
 * pixels are CSS pixels times `resolution`).
 */
export function cornerStyle(size, resolution) {
  const k = resolution || 1;
  return {
    width: `${size.width * k}px`,
    height: `${size.height * k}px`,
    objectFit: 'none',
    objectPosition: '0 0',
    transformOrigin: '0 0',
    transform: k === 1 ? '' : `scale(${1 / k})`
  };
}

export class PlotRenderer {
  app = null;
  layers = null;
  theme = DARK_PLOT_THEME;
  margins = PLOT_MARGINS;
  #element = null;
  #mask = null;
  #observer = null;
  #onResize = null;
  #force = true;
  #last = { w: -1, h: -1, res: -1, bg: -1 };
  #tick = null;
  /** the plot's own size in CSS pixels; the canvas may be larger */
  #size = { width: 0, height: 0 };
  /** frames actually drawn (the benchmark reads it) */
  frames = 0;
  /** times the canvas's drawing buffer was resized after it was made (the benchmark reads it) */
  canvasResizes = 0;
  /** set while the plot waits for its first data: nothing is drawn and the canvas is hidden */
  #held = false;

  constructor(theme, margins) {
    if (theme) this.theme = theme;
    if (margins) this.margins = margins;
  }

  async init(element) {
    if (this.app) this.destroy();
    this.#element = element;
    let app = await takeSpareRenderer(this.theme);
    if (!app) {
      app = new Application();
      await app.init(plotApplicationOptions(this.theme, elementSize(element)));
    }
    // Making the context is one long task and the first drawing another:
    // answers that came in meanwhile (a file's counts) are drawn in between.
    await nextTask();
    this.app = app;
    this.#installRenderOnDemand();
    app.canvas.style.display = 'block';
    if (this.#held) app.canvas.style.visibility = 'hidden';
    this.#fit(elementSize(element));
    element.appendChild(app.canvas);
    const layer = () => new Container();
    this.layers = { axes: layer(), backgate: layer(), points: layer(), gates: layer(), ui: layer() };
    // One clipped container for the three layers inside the plot area: one
    // mask pass per frame instead of three.
    const clipped = new Container();
    clipped.addChild(this.layers.backgate, this.layers.points, this.layers.gates);
    app.stage.addChild(this.layers.axes, clipped, this.layers.ui);
    this.#mask = new Graphics();
    app.stage.addChild(this.#mask);
    clipped.mask = this.#mask;
    this.updateViewportMask();
    if (typeof ResizeObserver !== 'undefined') {
      this.#observer = new ResizeObserver((entries) => {
        for (const e of entries) {
          const { width, height } = e.contentRect;
          if (!(width > 0 && height > 0) || !this.app) continue;
          if (width === this.#size.width && height === this.#size.height) continue;
          this.#fit({ width, height });
          this.updateViewportMask();
          this.invalidate();
          this.#onResize?.(width, height);
        }
      });
      this.#observer.observe(element);
    }
    app.canvas.addEventListener?.('webglcontextrestored', () => this.invalidate());
  }

  /** Takes the element's size: the canvas grows when it must, and shows its top-left corner of that size. */
  #fit(size) {
    const r = this.app.renderer;
    const need = { width: Math.ceil(size.width), height: Math.ceil(size.height) };
    if (need.width > r.width || need.height > r.height) {
      r.resize(Math.max(need.width, r.width), Math.max(need.height, r.height));
      this.canvasResizes += 1;
    }
    this.#size = { width: size.width, height: size.height };
    Object.assign(this.app.canvas.style, cornerStyle(size, r.resolution));
  }

  #installRenderOnDemand() {
    const app = this.app;
    app.ticker.remove(app.render, app);
    this.#tick = () => {
      if (!this.app || this.#held) return;
      const r = app.renderer;
      const bg = r.background?.color?.toNumber?.() ?? -1;
      let draw = this.#force;
      const { width: w, height: h } = this.#size;
      if (w !== this.#last.w || h !== this.#last.h || r.resolution !== this.#last.res || bg !== this.#last.bg) draw = true;
      if (!draw) {
        const changed = renderGroupChanged(app.stage.renderGroup);
        if (changed === null) {
          if (!warned) {
            warned = true;
            console.warn(RENDER_GROUP_WARNING);
          }
          draw = true;
        } else draw = changed;
      }
      if (!draw) return;
      this.#force = false;
      this.#last = { w, h, res: r.resolution, bg };
      app.render();
      this.frames += 1;
    };
    app.ticker.add(this.#tick, null, -25);
  }

  /**
   * Draws nothing, and shows no canvas, until `release()`: a plot waiting for
   * its first data would draw empty axes under its loading notice, and with
   * software graphics each such frame of the plot costs about as much as the
   * one that shows the data, which waits for it.
   */
  hold() {
    this.#held = true;
    if (this.app?.canvas) this.app.canvas.style.visibility = 'hidden';
  }
  /** Ends `hold()`: the next frame draws, and the canvas shows again. */
  release() {
    if (!this.#held) return;
    this.#held = false;
    this.#force = true;
    if (this.app?.canvas) this.app.canvas.style.visibility = '';
  }
  get held() {
    return this.#held;
  }

  /** Draw on the next frame even if pixi saw no change (canvas textures). */
  invalidate() {
    this.#force = true;
  }

  getLayers() {
    return this.layers;
  }
  getCanvas() {
    return this.app?.canvas ?? null;
  }
  getApp() {
    return this.app;
  }
  /** The plot's size in CSS pixels (the canvas may be larger). */
  getDimensions() {
    return this.app ? { ...this.#size } : { width: 0, height: 0 };
  }
  getViewport() {
    const d = this.getDimensions();
    return plotViewport(d.width, d.height, this.margins);
  }
  setTheme(theme) {
    this.theme = theme;
    if (this.app) this.app.renderer.background.color = theme.backgroundColor;
    this.invalidate();
  }
  onResize(callback) {
    this.#onResize = callback;
  }
  updateViewportMask() {
    if (!this.#mask) return;
    const v = this.getViewport();
    this.#mask.clear();
    this.#mask.rect(v.x, v.y, v.width, v.height).fill(0xffffff);
  }
  render() {
    this.invalidate();
  }
  destroy() {
    this.#observer?.disconnect();
    this.#observer = null;
    const app = this.app;
    this.app = null;
    if (app) {
      const gl = app.renderer?.gl;
      try {
        app.canvas?.remove();
        app.destroy({ removeView: true }, { children: true, texture: true });
      } catch {
        // a half-started application may fail to tear down; nothing to keep
      }
      try {
        gl?.getExtension('WEBGL_lose_context')?.loseContext();
      } catch {
        // already lost
      }
    }
    this.layers = null;
    this.#mask = null;
    this.#onResize = null;
  }
}
