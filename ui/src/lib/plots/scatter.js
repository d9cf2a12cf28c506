// Dot-plot points. Squares are written straight into a pixel buffer shown
// as one sprite: a redraw of 100,000 points costs a few milliseconds, so
// zoom and pan stay smooth.
import { Sprite, Texture } from '$lib/platform/pixi.js';
import { DARK_PLOT_THEME } from './theme.js';

export const MAX_POINTS = 100000;
export const SMALL_POINTS_ABOVE = 30000;
export const POINT_SIZE = 2;

/** Stride and square side for n points. */
export function pointPlan(n, size = POINT_SIZE) {
  const stride = n > MAX_POINTS ? Math.ceil(n / MAX_POINTS) : 1;
  const side = Math.min(n, MAX_POINTS) > SMALL_POINTS_ABOVE ? 1 : size;
  return { stride, side };
}

/**
 * Visible points as pixel centres (culled to the viewport widened by the
 * point size), with the index of each.
 */
export function visiblePoints(xs, ys, transform, size = POINT_SIZE) {
  const n = Math.min(xs?.length ?? 0, ys?.length ?? 0);
  const { stride, side } = pointPlan(n, size);
  const v = transform.getViewport();
  const toPixel = transform.createBatchTransformer();
  const x0 = v.x - size;
  const x1 = v.x + v.width + size;
  const y0 = v.y - size;
  const y1 = v.y + v.height + size;
  const px = [];
  const py = [];
  const index = [];
  for (let i = 0; i < n; i += stride) {
    const p = toPixel(xs[i], ys[i]);
    if (!(p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1)) continue;
    px.push(p.x);
    py.push(p.y);
    index.push(i);
  }
  return { px, py, index, side, stride };
}

/**
 * Paint squares into RGBA pixels (straight alpha, source-over).
 * The buffer covers the viewport at `res` device pixels per CSS pixel.
 */
export function paintSquares(buf, bw, bh, res, origin, pts, colorOf, alpha) {
  const half = pts.side / 2;
  const side = Math.max(1, Math.round(pts.side * res));
  for (let k = 0; k < pts.px.length; k++) {
    const c = colorOf(pts.index[k]);
    const r = (c >> 16) & 255;
    const g = (c >> 8) & 255;
    const b = c & 255;
    const sx = Math.round((pts.px[k] - half - origin.x) * res);
    const sy = Math.round((pts.py[k] - half - origin.y) * res);
    for (let dy = 0; dy < side; dy++) {
      const y = sy + dy;
      if (y < 0 || y >= bh) continue;
      for (let dx = 0; dx < side; dx++) {
        const x = sx + dx;
        if (x < 0 || x >= bw) continue;
        const o = (y * bw + x) * 4;
        const da = buf[o + 3] / 255;
        const oa = alpha + da * (1 - alpha);
        const w = alpha / oa;
        buf[o] = r * w + buf[o] * (1 - w);
        buf[o + 1] = g * w + buf[o + 1] * (1 - w);
        buf[o + 2] = b * w + buf[o + 2] * (1 - w);
        buf[o + 3] = oa * 255;
      }
    }
  }
}

export class ScatterLayer {
  #container;
  #renderer;
  #xs = [];
  #ys = [];
  #colors = null;
  #transform = null;
  #theme = DARK_PLOT_THEME;
  #color = null;
  #alpha = null;
  #canvas = null;
  #ctx = null;
  #image = null;
  #sprite = null;
  #texture = null;
  pointSize = POINT_SIZE;
  /** squares drawn by the last update */
  drawnCount = 0;

  constructor(container, renderer) {
    this.#container = container;
    this.#renderer = renderer;
  }
  setData(xs, ys) {
    this.#xs = xs ?? [];
    this.#ys = ys ?? [];
  }
  getData() {
    return { x: this.#xs, y: this.#ys, colors: this.#colors };
  }
  setPointColors(colors) {
    this.#colors = colors ?? null;
  }
  setTransform(t) {
    this.#transform = t;
  }
  setTheme(theme) {
    this.#theme = theme;
  }
  setColor(c) {
    this.#color = c;
  }
  setAlpha(a) {
    this.#alpha = a;
  }

  #surface(v, res) {
    const w = Math.max(1, Math.ceil(v.width * res));
    const h = Math.max(1, Math.ceil(v.height * res));
    if (!this.#canvas || this.#canvas.width !== w || this.#canvas.height !== h) {
      this.#dropSprite();
      this.#canvas = document.createElement('canvas');
      this.#canvas.width = w;
      this.#canvas.height = h;
      this.#ctx = this.#canvas.getContext('2d');
      this.#image = this.#ctx.createImageData(w, h);
      this.#texture = Texture.from(this.#canvas);
      this.#sprite = new Sprite(this.#texture);
      this.#container.addChild(this.#sprite);
    }
    this.#sprite.position.set(v.x, v.y);
    this.#sprite.width = v.width;
    this.#sprite.height = v.height;
    return { w, h };
  }

  update() {
    const t = this.#transform;
    const n = Math.min(this.#xs.length, this.#ys.length);
    this.drawnCount = 0;
    if (!t || n === 0) {
      if (this.#sprite) this.#sprite.visible = false;
      this.#renderer?.invalidate();
      return;
    }
    const v = t.getViewport();
    if (!(v.width > 0 && v.height > 0)) return;
    const res = this.#renderer?.app?.renderer?.resolution ?? 1;
    const { w, h } = this.#surface(v, res);
    const pts = visiblePoints(this.#xs, this.#ys, t, this.pointSize);
    const data = this.#image.data;
    data.fill(0);
    const base = this.#color ?? this.#theme.pointColor;
    const colors = this.#colors && this.#colors.length >= n ? this.#colors : null;
    const colorOf = colors ? (i) => colors[i] : () => base;
    paintSquares(data, w, h, res, { x: v.x, y: v.y }, pts, colorOf, this.#alpha ?? this.#theme.pointAlpha);
    this.#ctx.putImageData(this.#image, 0, 0);
    this.#texture.source.update();
    this.#sprite.visible = pts.px.length > 0;
    this.drawnCount = pts.px.length;
    this.#renderer?.invalidate();
  }

  #dropSprite() {
    if (this.#sprite) {
      this.#sprite.destroy();
      this.#texture?.destroy(true);
    }
    this.#sprite = null;
    this.#texture = null;
  }
  destroy() {
    this.#dropSprite();
    this.#canvas = null;
  }
}
