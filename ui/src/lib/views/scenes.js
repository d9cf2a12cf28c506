// Replies of the plot-data commands turned into the scene a view shows and
// exports: density images and contours on a 2-D canvas, histogram series.
import { axisBounds } from './requests.js';

const PALETTES = {
  jet: [[0, 0, 0.5], [0, 0, 1], [0, 1, 1], [1, 1, 0], [1, 0, 0], [0.5, 0, 0]],
  viridis: [[0.267, 0.005, 0.329], [0.229, 0.322, 0.546], [0.128, 0.567, 0.551], [0.369, 0.789, 0.383], [0.993, 0.906, 0.144]],
  inferno: [[0.001, 0, 0.014], [0.341, 0.062, 0.429], [0.735, 0.216, 0.33], [0.978, 0.557, 0.035], [0.988, 0.998, 0.645]],
  grayscale: [[0.15, 0.15, 0.15], [1, 1, 1]]
};

export function paletteColor(name, f) {
  const stops = PALETTES[name] ?? PALETTES.jet;
  const x = Math.min(1, Math.max(0, f)) * (stops.length - 1);
  const i = Math.min(stops.length - 2, Math.floor(x));
  const t = x - i;
  return stops[i].map((c, k) => Math.round(255 * (c + (stops[i + 1][k] - c) * t)));
}

/** Colour level of a bin: log-scaled count, or one of `bands` steps for zebra plots. */
export function binLevel(count, maxCount, bands = 0) {
  if (!(count > 0) || !(maxCount > 0)) return null;
  const f = Math.log1p(count) / Math.log1p(maxCount);
  return bands > 0 ? Math.min(bands - 1, Math.floor(f * bands)) / Math.max(1, bands - 1) : f;
}

/** The density grid as an image (y from the top), or null without a canvas. */
export function densityImage(reply, { palette = 'jet', bands = 0, create } = {}) {
  const w = reply.x_bins;
  const h = reply.y_bins;
  const make = create ?? ((cw, ch) => (typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(cw, ch) : null));
  const canvas = make(w, h);
  const ctx = canvas?.getContext?.('2d');
  if (!ctx) return null;
  const img = ctx.createImageData(w, h);
  for (let yi = 0; yi < h; yi++) {
    for (let xi = 0; xi < w; xi++) {
      const level = binLevel(reply.counts[yi * w + xi], reply.max_count, bands);
      if (level === null) continue;
      const [r, g, b] = paletteColor(palette, level);
      const o = ((h - 1 - yi) * w + xi) * 4;
      img.data[o] = r;
      img.data[o + 1] = g;
      img.data[o + 2] = b;
      img.data[o + 3] = 255;
    }
  }
  ctx.putImageData(img, 0, 0);
  return canvas;
}

/**
 * Contour segments of the grid at a few log levels, with grid values placed
 * at cell centres (data units, so they line up with the density image).
 */
export function contourSegments(reply, { levels = 6, palette = 'viridis' } = {}) {
  const w = reply.x_bins;
  const h = reply.y_bins;
  const dx = (reply.x_max - reply.x_min) / w;
  const dy = (reply.y_max - reply.y_min) / h;
  const cx = (i) => reply.x_min + (i + 0.5) * dx;
  const cy = (j) => reply.y_min + (j + 0.5) * dy;
  const v = (i, j) => Math.log1p(reply.counts[j * w + i] ?? 0);
  const top = Math.log1p(reply.max_count || 0);
  const out = [];
  if (!(top > 0)) return out;
  for (let l = 1; l <= levels; l++) {
    const level = (top * l) / (levels + 1);
    const [r, g, b] = paletteColor(palette, l / levels);
    const color = (r << 16) | (g << 8) | b;
    for (let j = 0; j < h - 1; j++) {
      for (let i = 0; i < w - 1; i++) {
        const corners = [[i, j], [i + 1, j], [i + 1, j + 1], [i, j + 1]];
        const vals = corners.map(([a, c]) => v(a, c));
        const pts = [];
        for (let k = 0; k < 4; k++) {
          const a = vals[k];
          const b2 = vals[(k + 1) % 4];
          if ((a < level) !== (b2 < level)) {
            const t = (level - a) / (b2 - a);
            const [i0, j0] = corners[k];
            const [i1, j1] = corners[(k + 1) % 4];
            pts.push([cx(i0) + (cx(i1) - cx(i0)) * t, cy(j0) + (cy(j1) - cy(j0)) * t]);
          }
        }
        for (let k = 0; k + 1 < pts.length; k += 2) out.push({ points: [pts[k], pts[k + 1]], color, width: 1, closed: false });
      }
    }
  }
  return out;
}

/** Count ticks of a histogram: 0 and nice steps up to the largest count. */
export function countTicks(maxCount) {
  if (!(maxCount > 0)) return [{ value: 0, label: '0' }];
  const raw = maxCount / 4;
  const mag = Math.pow(10, Math.floor(Math.log10(raw)));
  const f = raw / mag;
  const step = Math.max(1, (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * mag);
  const out = [];
  for (let c = 0; c <= maxCount; c += step) out.push({ value: c, label: String(c) });
  return out;
}

export function scatterAxes(reply, { xTitle, yTitle, xTransform, yTransform, xIndex, yIndex }) {
  const xb = axisBounds(reply.x_range, reply.x_values);
  const yb = axisBounds(reply.y_range, reply.y_values);
  return {
    x: { label: xTitle, type: xTransform, min: xb.min, max: xb.max, index: xIndex },
    y: { label: yTitle, type: yTransform, min: yb.min, max: yb.max, index: yIndex }
  };
}
