// Density, zebra and contour drawing of a binned grid. Images are built once
// per grid or setting at one pixel per bin; zoom and pan only stretch the
// sprite.
import { Graphics, Sprite, Texture } from '$lib/platform/pixi.js';
import { toUnit, fromUnit } from './scales.js';

export const PALETTES = ['jet', 'viridis', 'inferno', 'grayscale'];
const VIRIDIS = [[68, 1, 84], [72, 40, 120], [62, 74, 137], [49, 104, 142], [38, 130, 142], [31, 158, 137], [53, 183, 121], [109, 205, 89], [180, 222, 44], [253, 231, 37]];
const INFERNO = [[0, 0, 4], [40, 11, 84], [101, 21, 110], [159, 42, 99], [212, 72, 66], [245, 125, 21], [250, 193, 39], [252, 255, 164]];

function jet(e) {
  if (e < 0.125) return [0, 0, 0.5 + 4 * e];
  if (e < 0.375) return [0, 4 * (e - 0.125), 1];
  if (e < 0.625) return [4 * (e - 0.375), 1, 1 - 4 * (e - 0.375)];
  if (e < 0.875) return [1, 1 - 4 * (e - 0.625), 0];
  return [1 - 2 * (e - 0.875), 0, 0];
}

function anchored(anchors, index) {
  const a = (index / 255) * (anchors.length - 1);
  const i = Math.floor(a);
  const f = a - i;
  const p = anchors[i];
  const q = anchors[Math.min(i + 1, anchors.length - 1)];
  return [0, 1, 2].map((c) => Math.round(p[c] + (q[c] - p[c]) * f));
}

const tables = new Map();
/** 256 RGBA entries of a palette (unknown names: jet). */
export function paletteTable(name) {
  const key = PALETTES.includes(name) ? name : 'jet';
  let t = tables.get(key);
  if (t) return t;
  t = new Uint8ClampedArray(256 * 4);
  for (let i = 0; i < 256; i++) {
    let rgb;
    if (key === 'jet') rgb = jet(i / 255).map((c) => Math.round(c * 255));
    else if (key === 'viridis') rgb = anchored(VIRIDIS, i);
    else if (key === 'inferno') rgb = anchored(INFERNO, i);
    else rgb = [i, i, i];
    t.set([rgb[0], rgb[1], rgb[2], 255], i * 4);
  }
  tables.set(key, t);
  return t;
}

export function paletteIndex(level) {
  return Math.round(Math.min(1, Math.max(0, level)) * 255);
}

export function paletteColor(name, level) {
  const t = paletteTable(name);
  const o = paletteIndex(level) * 4;
  return (t[o] << 16) | (t[o + 1] << 8) | t[o + 2];
}

export function densityLevel(count, maxCount, logScale) {
  if (logScale) {
    const den = Math.log1p(maxCount);
    const num = Math.log1p(count);
    return den > 0 && num > 0 ? num / den : 0;
  }
  return maxCount > 0 ? count / maxCount : 0;
}

export function zebraBand(level, bands) {
  return Math.min(Math.floor(level * bands), bands - 1);
}

export const clampBands = (n) => Math.min(32, Math.max(4, Math.round(Number.isFinite(n) ? n : 16)));

/** RGBA pixels of the grid image, row 0 (lowest y) at the bottom. */
export function densityPixels(data, { palette = 'jet', logScale = true, threshold = 0, bands = null } = {}) {
  const nx = data.x_bins;
  const ny = data.y_bins;
  const out = new Uint8ClampedArray(nx * ny * 4);
  const table = paletteTable(palette);
  for (let j = 0; j < ny; j++) {
    const row = ny - 1 - j;
    for (let i = 0; i < nx; i++) {
      const c = data.counts[j * nx + i];
      if (!(c > threshold)) continue;
      const level = densityLevel(c, data.max_count, logScale);
      const e = paletteIndex(level) * 4;
      const o = (row * nx + i) * 4;
      let r = table[e];
      let g = table[e + 1];
      let b = table[e + 2];
      if (bands && zebraBand(level, bands) % 2 === 1) {
        r = Math.min(255, Math.round(r * 0.5 + 128));
        g = Math.min(255, Math.round(g * 0.5 + 128));
        b = Math.min(255, Math.round(b * 0.5 + 128));
      }
      out[o] = r;
      out[o + 1] = g;
      out[o + 2] = b;
      out[o + 3] = 255;
    }
  }
  return out;
}

class GridImageRenderer {
  #container;
  #renderer;
  #sprite = null;
  #canvas = null;
  #transform = null;
  #dirty = true;
  data = null;
  config = { palette: 'jet', logScale: true, threshold: 0 };
  /** images built so far (a redraw must not rebuild one) */
  builds = 0;
  contextError = 'Failed to get 2D context for density canvas';

  constructor(container, renderer) {
    this.#container = container;
    this.#renderer = renderer;
  }
  setData(data) {
    this.data = data ?? null;
    this.#dirty = true;
  }
  setPalette(p) {
    this.setConfig({ palette: p });
  }
  setLogScale(on) {
    this.setConfig({ logScale: on });
  }
  setConfig(partial) {
    const next = { ...this.config, ...partial };
    if (JSON.stringify(next) !== JSON.stringify(this.config)) this.#dirty = true;
    this.config = next;
  }
  setTransform(t) {
    this.#transform = t;
  }
  getConfig() {
    return { ...this.config };
  }
  hasData() {
    return !!this.data && this.data.x_bins > 0 && this.data.y_bins > 0;
  }
  pixelOptions() {
    return this.config;
  }
  #build() {
    this.#drop();
    this.#dirty = false;
    if (!this.hasData()) return;
    const d = this.data;
    const canvas = document.createElement('canvas');
    canvas.width = d.x_bins;
    canvas.height = d.y_bins;
    const ctx = canvas.getContext('2d');
    if (!ctx) throw new Error(this.contextError);
    const img = ctx.createImageData(d.x_bins, d.y_bins);
    img.data.set(densityPixels(d, this.pixelOptions()));
    ctx.putImageData(img, 0, 0);
    this.#canvas = canvas;
    const tex = Texture.from(canvas);
    tex.source.scaleMode = 'nearest';
    this.#sprite = new Sprite(tex);
    this.#container.addChild(this.#sprite);
    this.builds += 1;
  }
  update() {
    if (this.#dirty) this.#build();
    if (!this.#sprite || !this.#transform) return;
    const d = this.data;
    const a = this.#transform.dataToPixel(d.x_min, d.y_max);
    const b = this.#transform.dataToPixel(d.x_max, d.y_min);
    this.#sprite.position.set(a.x, a.y);
    this.#sprite.width = b.x - a.x;
    this.#sprite.height = b.y - a.y;
    this.#renderer?.invalidate?.();
  }
  getImage() {
    if (!this.#canvas || !this.data) return null;
    const d = this.data;
    return { image: this.#canvas, bounds: { xMin: d.x_min, xMax: d.x_max, yMin: d.y_min, yMax: d.y_max } };
  }
  #drop() {
    if (this.#sprite) this.#sprite.destroy({ texture: true, textureSource: true });
    this.#sprite = null;
    this.#canvas = null;
  }
  destroy() {
    this.#drop();
  }
}

export class DensityRenderer extends GridImageRenderer {}

export class ZebraRenderer extends GridImageRenderer {
  contextError = 'Failed to get 2D context for zebra density canvas';
  constructor(container, renderer) {
    super(container, renderer);
    this.config = { ...this.config, bands: 16 };
  }
  setBandCount(n) {
    this.setConfig({ bands: clampBands(n) });
  }
  pixelOptions() {
    return { ...this.config, bands: clampBands(this.config.bands) };
  }
}

// ---- contours

export const CONTOUR_LEVELS = [
  [0.05, 1], [0.08, 1], [0.12, 1], [0.16, 1], [0.2, 1],
  [0.25, 1.25], [0.3, 1.25], [0.35, 1.25],
  [0.4, 1.5], [0.45, 1.5], [0.5, 1.5], [0.55, 1.5],
  [0.6, 1.75], [0.65, 1.75], [0.7, 1.75],
  [0.75, 2], [0.8, 2], [0.85, 2],
  [0.9, 2.25], [0.95, 2.25]
].map(([level, width]) => ({ level, width }));

export function gaussianSmooth(values, nx, ny) {
  const r = Math.max(3, Math.floor(Math.min(nx, ny) / 20));
  const sigma = r / 2;
  const w = [];
  let sum = 0;
  for (let k = -r; k <= r; k++) {
    const e = Math.exp(-(k * k) / (2 * sigma * sigma));
    w.push(e);
    sum += e;
  }
  for (let k = 0; k < w.length; k++) w[k] /= sum;
  const tmp = new Float64Array(nx * ny);
  const out = new Float64Array(nx * ny);
  const clampI = (i, n) => (i < 0 ? 0 : i >= n ? n - 1 : i);
  for (let j = 0; j < ny; j++)
    for (let i = 0; i < nx; i++) {
      let s = 0;
      for (let k = -r; k <= r; k++) s += w[k + r] * values[j * nx + clampI(i + k, nx)];
      tmp[j * nx + i] = s;
    }
  for (let j = 0; j < ny; j++)
    for (let i = 0; i < nx; i++) {
      let s = 0;
      for (let k = -r; k <= r; k++) s += w[k + r] * tmp[clampI(j + k, ny) * nx + i];
      out[j * nx + i] = s;
    }
  return out;
}

const SEGMENTS = {
  1: [[0, 3]], 14: [[0, 3]], 2: [[0, 1]], 13: [[0, 1]], 3: [[3, 1]], 12: [[3, 1]],
  4: [[1, 2]], 11: [[1, 2]], 6: [[0, 2]], 9: [[0, 2]], 7: [[3, 2]], 8: [[3, 2]]
};

/** Marching squares on grid values (index j·nx + i); segments in grid coordinates. */
export function marchSquares(v, nx, ny, level) {
  const segs = [];
  const at = (i, j) => v[j * nx + i];
  for (let j = 0; j + 1 < ny; j++)
    for (let i = 0; i + 1 < nx; i++) {
      const a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      const code = (a >= level ? 1 : 0) | (b >= level ? 2 : 0) | (c >= level ? 4 : 0) | (d >= level ? 8 : 0);
      let pairs = SEGMENTS[code];
      if (code === 5 || code === 10) {
        const mean = (a + b + c + d) / 4;
        const hi = mean >= level;
        pairs = code === 5 ? (hi ? [[0, 3], [1, 2]] : [[0, 1], [3, 2]]) : hi ? [[0, 1], [3, 2]] : [[0, 3], [1, 2]];
      }
      if (!pairs) continue;
      const f = (p, q) => (q === p ? 0.5 : (level - p) / (q - p));
      const edge = (e) => {
        if (e === 0) return [i + f(a, b), j];
        if (e === 1) return [i + 1, j + f(b, c)];
        if (e === 2) return [i + f(d, c), j + 1];
        return [i, j + f(a, d)];
      };
      for (const [e0, e1] of pairs) segs.push([edge(e0), edge(e1)]);
    }
  return segs;
}

const key = (p) => `${p[0].toFixed(4)},${p[1].toFixed(4)}`;

export function joinSegments(segs) {
  const byStart = new Map();
  const byEnd = new Map();
  segs.forEach((s, i) => {
    const a = key(s[0]);
    const b = key(s[1]);
    if (!byStart.has(a)) byStart.set(a, []);
    byStart.get(a).push(i);
    if (!byEnd.has(b)) byEnd.set(b, []);
    byEnd.get(b).push(i);
  });
  const used = new Uint8Array(segs.length);
  const take = (map, k) => {
    const list = map.get(k);
    if (!list) return -1;
    for (const i of list) if (!used[i]) return i;
    return -1;
  };
  const lines = [];
  for (let s = 0; s < segs.length; s++) {
    if (used[s]) continue;
    used[s] = 1;
    const line = [segs[s][0], segs[s][1]];
    for (;;) {
      const k = key(line[line.length - 1]);
      let i = take(byStart, k);
      if (i >= 0) {
        used[i] = 1;
        line.push(segs[i][1]);
        continue;
      }
      i = take(byEnd, k);
      if (i >= 0) {
        used[i] = 1;
        line.push(segs[i][0]);
        continue;
      }
      break;
    }
    for (;;) {
      const k = key(line[0]);
      let i = take(byEnd, k);
      if (i >= 0) {
        used[i] = 1;
        line.unshift(segs[i][0]);
        continue;
      }
      i = take(byStart, k);
      if (i >= 0) {
        used[i] = 1;
        line.unshift(segs[i][1]);
        continue;
      }
      break;
    }
    const closed = line.length > 2 && key(line[0]) === key(line[line.length - 1]);
    lines.push({ points: line, closed });
  }
  return lines;
}

function distance(p, a, b) {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  const len = Math.hypot(dx, dy);
  if (len === 0) return Math.hypot(p[0] - a[0], p[1] - a[1]);
  return Math.abs(dy * p[0] - dx * p[1] + b[0] * a[1] - b[1] * a[0]) / len;
}

export function simplify(points, tolerance = 0.3) {
  if (points.length < 3) return points.slice();
  let worst = 0;
  let at = 0;
  const a = points[0];
  const b = points[points.length - 1];
  for (let i = 1; i < points.length - 1; i++) {
    const d = distance(points[i], a, b);
    if (d > worst) {
      worst = d;
      at = i;
    }
  }
  if (worst <= tolerance) return [a, b];
  const left = simplify(points.slice(0, at + 1), tolerance);
  const right = simplify(points.slice(at), tolerance);
  return left.slice(0, -1).concat(right);
}

/**
 * Contour paths of a density grid in data units. A grid value stands for
 * its cell, so grid point (gx, gy) sits at the centre of cell (gx, gy).
 */
export function contourPaths(data, axes, { levels = CONTOUR_LEVELS, palette = 'viridis', logScale = true, singleColor = false } = {}) {
  if (!data || !axes || !(data.max_count > 0)) return [];
  const nx = data.x_bins;
  const ny = data.y_bins;
  const norm = new Float64Array(nx * ny);
  for (let k = 0; k < nx * ny; k++) norm[k] = densityLevel(data.counts[k], data.max_count, logScale);
  const smooth = gaussianSmooth(norm, nx, ny);
  const ux0 = toUnit(data.x_min, axes.x);
  const ux1 = toUnit(data.x_max, axes.x);
  const uy0 = toUnit(data.y_min, axes.y);
  const uy1 = toUnit(data.y_max, axes.y);
  const place = ([gx, gy]) => ({
    x: fromUnit(ux0 + (ux1 - ux0) * ((gx + 0.5) / nx), axes.x),
    y: fromUnit(uy0 + (uy1 - uy0) * ((gy + 0.5) / ny), axes.y)
  });
  const paths = [];
  for (const { level } of levels) {
    for (const line of joinSegments(marchSquares(smooth, nx, ny, level))) {
      const pts = simplify(line.points, 0.3);
      if (pts.length < 3) continue;
      const entry = CONTOUR_LEVELS.find((l) => Math.abs(l.level - level) <= 0.02);
      paths.push({
        points: pts.map(place),
        closed: line.closed,
        color: singleColor ? 0xcccccc : paletteColor(palette, level),
        width: entry ? entry.width : 1,
        level
      });
    }
  }
  return paths;
}

export class ContourRenderer {
  #g = new Graphics();
  #renderer;
  #transform = null;
  #paths = null;
  data = null;
  levels = CONTOUR_LEVELS;
  palette = 'viridis';
  logScale = true;
  singleColor = false;
  /** contour computations so far (redraws reuse the last) */
  builds = 0;

  constructor(container, renderer) {
    container.addChild(this.#g);
    this.#renderer = renderer;
  }
  #stale() {
    this.#paths = null;
  }
  setData(d) {
    this.data = d ?? null;
    this.#stale();
  }
  setLevels(l) {
    this.levels = l;
    this.#stale();
  }
  setPalette(p) {
    if (p !== this.palette) this.#stale();
    this.palette = p;
  }
  setLogScale(on) {
    if (on !== this.logScale) this.#stale();
    this.logScale = on;
  }
  setSingleColor(on) {
    if (on !== this.singleColor) this.#stale();
    this.singleColor = on;
  }
  setTransform(t) {
    const types = t?.getTransformTypes?.();
    const was = this.#transform?.getTransformTypes?.();
    if (!was || !types || was.x !== types.x || was.y !== types.y) this.#stale();
    this.#transform = t;
  }
  hasData() {
    return !!this.data;
  }
  getPaths() {
    if (this.#paths) return this.#paths;
    const t = this.#transform;
    if (!this.data || !t) return [];
    const types = t.getTransformTypes();
    const d = this.data;
    const axes = { x: { type: types.x, min: d.x_min, max: d.x_max }, y: { type: types.y, min: d.y_min, max: d.y_max } };
    this.#paths = contourPaths(d, axes, { levels: this.levels, palette: this.palette, logScale: this.logScale, singleColor: this.singleColor });
    this.builds += 1;
    return this.#paths;
  }
  update() {
    const g = this.#g;
    g.clear();
    const t = this.#transform;
    if (!t) return;
    for (const p of this.getPaths()) {
      const px = p.points.map((q) => t.dataToPixel(q.x, q.y));
      g.moveTo(px[0].x, px[0].y);
      for (let i = 1; i < px.length; i++) g.lineTo(px[i].x, px[i].y);
      if (p.closed) g.closePath();
      g.stroke({ width: p.width, color: p.color });
    }
    this.#renderer?.invalidate?.();
  }
  destroy() {
    this.#g.destroy();
  }
}
