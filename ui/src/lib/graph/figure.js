// The Graph Builder's comparison figure: one layout routine turns the figure
// model into drawing items, which are painted on the panel's canvas or
// written as SVG, so screen and exported file agree.

import { escapeText, num } from '../figures/svgText.js';

export const FONT_FAMILY = "Arial, Helvetica, 'Liberation Sans', 'DejaVu Sans', sans-serif";
export const MARGIN = Object.freeze({ top: 50, right: 30, bottom: 60, left: 70 });
export const BRACKET_LEVEL_HEIGHT = 20;
export const GAP = 10;
export const TITLE_BAND = 24;
export const SCREEN_MIN_PLOT_HEIGHT = 160;
export const SCREEN_MIN_HEIGHT = 280;
export const EXPORT_MIN_PLOT_HEIGHT = 220;
export const EXPORT_WIDTH = 600;
export const EXPORT_HEIGHT = 400;

const GOLDEN = 0.6180339887498949;
const VIOLIN_STEPS = 50;

const finite = (v) => typeof v === 'number' && Number.isFinite(v);

function topMargin(levels, hasTitle) {
  return MARGIN.top + BRACKET_LEVEL_HEIGHT * levels + GAP + (hasTitle ? TITLE_BAND : 0);
}

/** Height that leaves the plot at least `minPlotHeight` below the brackets. */
export function figureHeight(levels, minHeight, minPlotHeight, hasTitle = false) {
  return Math.max(minHeight, topMargin(levels, hasTitle) + minPlotHeight + MARGIN.bottom);
}

/** Size of an SVG export: the requested size, never so small that the plot vanishes. */
export function exportSize(levels, hasTitle, request = {}) {
  const width = finite(request.width) && request.width > 0 ? request.width : EXPORT_WIDTH;
  const height =
    finite(request.height) && request.height > 0
      ? Math.max(request.height, figureHeight(levels, 0, 80, hasTitle))
      : figureHeight(levels, EXPORT_HEIGHT, EXPORT_MIN_PLOT_HEIGHT, hasTitle);
  return { width, height };
}

function roundSignificant(v) {
  const r = Number(v.toPrecision(12));
  return r === 0 ? 0 : r;
}

function niceNumber(r) {
  const e = Math.pow(10, Math.floor(Math.log10(r)));
  const a = r / e;
  return (a < 1.5 ? 1 : a < 3 ? 2 : a < 7 ? 5 : 10) * e;
}

function tickText(value, step) {
  const mag = Math.abs(value);
  const [divisor, suffix] = mag >= 1e6 ? [1e6, 'M'] : mag >= 1e3 ? [1e3, 'K'] : [1, ''];
  const decimals = Math.min(10, Math.max(0, -Math.floor(Math.log10(step / divisor) + 1e-9)));
  const text = (value / divisor).toFixed(decimals);
  return (/^-0(\.0*)?$/.test(text) ? text.slice(1) : text) + suffix;
}

/** Round axis over [low, high]: about 5 intervals of 1, 2, 5 or 10 times a power of ten. */
export function niceAxis(low, high) {
  let lo = finite(low) ? low : 0;
  let hi = finite(high) ? high : 1;
  if (lo > hi) [lo, hi] = [hi, lo];
  if (lo === hi) {
    if (lo === 0) hi = 1;
    else {
      const half = Math.abs(lo) / 2;
      lo -= half;
      hi += half;
    }
  }
  const step = niceNumber((hi - lo) / 5);
  const first = Math.floor(lo / step + 1e-9);
  const last = Math.ceil(hi / step - 1e-9);
  const ticks = [];
  for (let i = first; i <= last; i++) {
    const value = roundSignificant(i * step);
    ticks.push({ value, label: tickText(value, step) });
  }
  return { min: ticks[0].value, max: ticks[ticks.length - 1].value, step, ticks };
}

/** Ends of a group's error bar, or null when it has none. */
export function errorBarRange(summary, centerType, errorBarType) {
  if (!summary || errorBarType === 'none') return null;
  if (errorBarType === 'iqr') {
    const { q1, q3 } = summary;
    return finite(q1) && finite(q3) && q3 > q1 ? { low: q1, high: q3 } : null;
  }
  const field = { sem: 'sem', sd: 'std_dev', ci95: 'ci95_half_width' }[errorBarType];
  if (!field) return null;
  const centre = errorBarType === 'ci95' ? summary.mean : centreValue(summary, centerType);
  const half = summary[field];
  if (!finite(centre) || !finite(half) || !(half > 0)) return null;
  return { low: centre - half, high: centre + half };
}

function centreValue(summary, centerType) {
  const v = centerType === 'median' ? summary.median : summary.mean;
  return finite(v) ? v : null;
}

/** FNV-1a (32 bit) of the UTF-16 code units of `text`. */
export function fnv1a(text) {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 16777619) >>> 0;
  }
  return h >>> 0;
}

/** Horizontal offsets in [-0.5, 0.5) of a group's n points; the same for the same key. */
export function jitterOffsets(n, key) {
  const h = fnv1a(String(key)) / 4294967296;
  const out = new Array(n);
  for (let s = 0; s < n; s++) out[s] = ((h + (s + 1) * GOLDEN) % 1) - 0.5;
  return out;
}

/** Stack level of each bracket: the lowest on which it touches no other. */
export function bracketLevels(brackets) {
  const spans = brackets.map((b, i) => ({ i, lo: Math.min(b.a, b.b), hi: Math.max(b.a, b.b) }));
  const order = [...spans].sort((x, y) => x.hi - x.lo - (y.hi - y.lo) || x.lo - y.lo || x.i - y.i);
  const levels = new Array(brackets.length).fill(0);
  const taken = [];
  for (const s of order) {
    let level = 0;
    for (;;) {
      const row = taken[level] ?? (taken[level] = []);
      if (!row.some((o) => !(s.hi < o.lo || o.hi < s.lo))) {
        row.push(s);
        break;
      }
      level++;
    }
    levels[s.i] = level;
  }
  return levels;
}

export function levelCount(brackets) {
  return brackets.length ? Math.max(...bracketLevels(brackets)) + 1 : 0;
}

function pText(formatted) {
  const t = String(formatted ?? '').trim();
  if (/^[<>≤≥]/.test(t)) return `p ${t[0]} ${t.slice(1).replace(/^\s+/, '')}`;
  return `p = ${t}`;
}

/** Text written on a bracket for the label style "stars-p", "stars" or "p". */
export function bracketLabelText(bracket, labelStyle) {
  const mark = bracket.significance ?? '';
  if (labelStyle === 'stars') return mark;
  if (labelStyle === 'p') return pText(bracket.pFormatted);
  return mark === 'ns' ? 'ns' : `${mark} (${pText(bracket.pFormatted)})`;
}

export function textWidth(text, size, bold) {
  return String(text).length * size * (bold ? 0.62 : 0.56);
}

export function groupName(label) {
  const s = String(label ?? '');
  return s.length > 12 ? `${s.slice(0, 11)}...` : s;
}

function sampleSd(values) {
  const n = values.length;
  if (n < 2) return NaN;
  let mean = 0;
  for (const v of values) mean += v;
  mean /= n;
  let ss = 0;
  for (const v of values) ss += (v - mean) * (v - mean);
  return Math.sqrt(ss / (n - 1));
}

/** Grid (51 points from min to max) and Gaussian-kernel densities of a violin. */
export function violinDensity(values, min, max) {
  if (!(finite(min) && finite(max)) || max === min) return null;
  const step = (max - min) / VIOLIN_STEPS;
  const grid = [];
  for (let i = 0; i <= VIOLIN_STEPS; i++) {
    const x = min + i * step;
    grid.push(x > max && x - max <= step * 1e-9 ? max : x);
  }
  const n = values.length;
  const h = n < 2 ? 1 : 1.06 * sampleSd(values) * Math.pow(n, -0.2);
  if (!(h > 0)) return null;
  const norm = 1 / (n * h * Math.sqrt(2 * Math.PI));
  const c = -0.5 / (h * h);
  const v = Float64Array.from(values);
  const density = new Array(grid.length);
  let peak = -Infinity;
  let broken = false;
  for (let i = 0; i < grid.length; i++) {
    const x = grid[i];
    let s = 0;
    for (let k = 0; k < n; k++) {
      const d = x - v[k];
      s += Math.exp(c * d * d);
    }
    const dv = s * norm;
    density[i] = dv;
    if (dv > peak) peak = dv;
    else if (dv !== dv) broken = true;
  }
  return !broken && peak > 0 ? { grid, density, peak } : null;
}

// A redraw (resize, theme, title, bracket ticks) lays out the same groups
// again; the densities are the one costly part, so the last ones of each
// values list are kept and reused when the values and ends are unchanged.
const densityCache = new WeakMap();

function sameValues(a, b) {
  if (a.length !== b.length) return false;
  for (let k = 0; k < a.length; k++) if (!Object.is(a[k], b[k])) return false;
  return true;
}

function cachedDensity(source, values, min, max) {
  if (!source || typeof source !== 'object') return violinDensity(values, min, max);
  const hit = densityCache.get(source);
  if (hit && hit.min === min && hit.max === max && sameValues(hit.values, values)) return hit.kde;
  const kde = violinDensity(values, min, max);
  densityCache.set(source, { min, max, values: values.slice(), kde });
  return kde;
}

function valueRange(model) {
  const { summaries, values = [], chartType, centerType, errorBarType, showPoints } = model;
  const pts = chartType === 'scatter' || showPoints;
  let lo = 0;
  let hi = 0;
  const add = (v) => {
    if (finite(v)) {
      if (v < lo) lo = v;
      if (v > hi) hi = v;
    }
  };
  summaries.forEach((s, i) => {
    if (chartType === 'box' || chartType === 'violin') {
      add(s.whisker_low);
      add(s.min);
      add(s.whisker_high);
      add(s.max);
    } else {
      add(centreValue(s, centerType));
      const bar = errorBarRange(s, centerType, errorBarType);
      if (bar) {
        add(bar.low);
        add(bar.high);
      }
    }
    if (pts) for (const v of values?.[i] ?? []) add(v);
  });
  return [lo, hi];
}

/** Drawing items of the figure for a model (see the Graph Builder panel). */
export function buildFigure(model, width, height, theme) {
  const items = [];
  const hasTitle = String(model.title ?? '').trim() !== '';
  const brackets = model.brackets ?? [];
  const levels = bracketLevels(brackets);
  const nLevels = brackets.length ? Math.max(...levels) + 1 : 0;
  const top = topMargin(nLevels, hasTitle);
  const left = MARGIN.left;
  const plotW = width - MARGIN.left - MARGIN.right;
  const plotH = height - top - MARGIN.bottom;
  const bottom = top + plotH;
  items.push({ type: 'rect', x: 0, y: 0, w: width, h: height, fill: theme.background });
  if (hasTitle) {
    items.push({ type: 'text', x: width / 2, y: 26, text: String(model.title).trim(), size: 14, anchor: 'middle', fill: theme.textPrimary });
  }
  const summaries = model.summaries ?? [];
  if (!summaries.length) return { width, height, items };

  const { chartType, centerType, errorBarType } = model;
  const axis = niceAxis(...valueRange(model));
  const span = axis.max - axis.min || 1;
  const y = (v) => top + plotH - ((v - axis.min) / span) * plotH;
  const slot = plotW / summaries.length;
  const markW = Math.max(0, Math.min(60, 0.6 * slot));
  const cx = (i) => left + slot * (i + 0.5);

  for (const t of axis.ticks) {
    const ty = y(t.value);
    items.push({ type: 'line', x1: left, y1: ty, x2: left + plotW, y2: ty, stroke: theme.grid, strokeWidth: 0.5 });
    items.push({ type: 'text', x: left - 8, y: ty + 4, text: t.label, size: 11, anchor: 'end', fill: theme.textSecondary });
  }
  items.push({ type: 'line', x1: left, y1: top, x2: left, y2: bottom, stroke: theme.axis, strokeWidth: 1 });
  items.push({ type: 'line', x1: left, y1: bottom, x2: left + plotW, y2: bottom, stroke: theme.axis, strokeWidth: 1 });

  const errorBar = (x, s, capHalf) => {
    const bar = errorBarRange(s, centerType, errorBarType);
    if (!bar) return;
    const [y1, y2] = [y(bar.low), y(bar.high)];
    const style = { stroke: theme.markOutline, strokeWidth: 1.5 };
    items.push({ type: 'line', x1: x, y1, x2: x, y2, ...style });
    items.push({ type: 'line', x1: x - capHalf, y1, x2: x + capHalf, y2: y1, ...style });
    items.push({ type: 'line', x1: x - capHalf, y1: y2, x2: x + capHalf, y2, ...style });
  };

  summaries.forEach((s, i) => {
    const colour = theme.series[i % theme.series.length];
    const x = cx(i);
    const vals = (model.values?.[i] ?? []).filter(finite);
    if (chartType === 'bar') {
      const c = centreValue(s, centerType);
      if (c !== null) {
        const [ya, yb] = [y(c), y(0)];
        items.push({ type: 'rect', x: x - markW / 2, y: Math.min(ya, yb), w: markW, h: Math.abs(yb - ya), fill: colour, fillOpacity: 0.6, stroke: colour, strokeWidth: 1.5 });
        errorBar(x, s, 0.3 * markW);
      }
    } else if (chartType === 'box' || (chartType === 'violin' && vals.length < 2)) {
      boxPlot(items, s, x, markW, y, colour, theme);
    } else if (chartType === 'violin') {
      violin(items, s, vals, model.values?.[i], x, markW, y, colour, theme);
    }
    if ((chartType === 'scatter' || model.showPoints) && vals.length) {
      const scatter = chartType === 'scatter';
      const spread = (scatter ? 0.8 : 0.4) * markW;
      const small = scatter && vals.length <= 60;
      const r = small ? 3.5 : scatter ? 2 : 1.5;
      const offsets = jitterOffsets(vals.length, `${i}:${s.label ?? ''}`);
      for (let k = 0; k < vals.length; k++) {
        const cxk = x + offsets[k] * spread;
        const cyk = y(vals[k]);
        items.push(
          small
            ? { type: 'circle', cx: cxk, cy: cyk, r, fill: colour, fillOpacity: 0.9, stroke: theme.markOutline, strokeWidth: 0.5 }
            : { type: 'circle', cx: cxk, cy: cyk, r, fill: colour, fillOpacity: 0.6 }
        );
      }
    }
    if (chartType === 'scatter') {
      const c = centreValue(s, centerType);
      if (c !== null) {
        const half = 0.45 * markW;
        items.push({ type: 'line', x1: x - half, y1: y(c), x2: x + half, y2: y(c), stroke: theme.markOutline, strokeWidth: 2 });
      }
      errorBar(x, s, 0.25 * markW);
    }
    if (model.valueLabel && chartType === 'bar' && finite(s.mean)) {
      items.push({ type: 'text', x, y: y(s.mean) - 5, text: String(model.valueLabel(s.mean)), size: 10, anchor: 'middle', fill: theme.textPrimary });
    }
    items.push({ type: 'text', x, y: bottom + 17, text: groupName(s.label), size: 11, anchor: 'middle', fill: theme.textSecondary });
    if (model.showN) {
      items.push({ type: 'text', x, y: bottom + 29, text: `n=${s.count}`, size: 9, anchor: 'middle', fill: theme.textMuted });
    }
  });

  const drawn = brackets
    .map((b, i) => ({ b, level: levels[i], lo: Math.min(b.a, b.b), hi: Math.max(b.a, b.b) }))
    .filter(({ lo, hi }) => Number.isInteger(lo) && Number.isInteger(hi) && lo >= 0 && hi < summaries.length && lo !== hi)
    .sort((p, q) => q.level - p.level || p.lo - q.lo);
  for (const { b, level, lo, hi } of drawn) {
    const h = top - 15 - BRACKET_LEVEL_HEIGHT * level;
    const [xa, xb] = [cx(lo), cx(hi)];
    items.push({
      type: 'path',
      points: [[xa, h + 10], [xa, h], [xb, h], [xb, h + 10]],
      closed: false,
      stroke: theme.bracket,
      strokeWidth: 1
    });
    const text = bracketLabelText(b, model.labelStyle);
    const w = textWidth(text, 11, true) + 4;
    const mid = (xa + xb) / 2;
    items.push({ type: 'rect', x: mid - w / 2, y: h - 14, w, h: 12, fill: theme.background });
    items.push({ type: 'text', x: mid, y: h - 3, text, size: 11, anchor: 'middle', bold: true, fill: b.significant ? theme.accent : theme.bracket });
  }

  if (model.caption) {
    items.push({ type: 'text', x: MARGIN.left, y: height - 6, text: String(model.caption), size: 9, anchor: 'start', fill: theme.textMuted });
  }
  if (model.yLabel) {
    items.push({ type: 'text', x: 18, y: top + plotH / 2, text: String(model.yLabel), size: 12, anchor: 'middle', fill: theme.textPrimary, rotate: -90 });
  }
  return { width, height, items };
}

function boxPlot(items, s, x, markW, y, colour, theme) {
  const { q1, q3, median, whisker_low: wl, whisker_high: wh } = s;
  if (![q1, q3, median, wl, wh].every(finite)) return;
  const boxW = 0.8 * markW;
  const cap = 0.4 * boxW;
  const thin = { stroke: theme.markOutline, strokeWidth: 1 };
  items.push({ type: 'line', x1: x, y1: y(wl), x2: x, y2: y(q1), ...thin });
  items.push({ type: 'line', x1: x, y1: y(q3), x2: x, y2: y(wh), ...thin });
  items.push({ type: 'line', x1: x - cap, y1: y(wl), x2: x + cap, y2: y(wl), ...thin });
  items.push({ type: 'line', x1: x - cap, y1: y(wh), x2: x + cap, y2: y(wh), ...thin });
  const [yt, yb] = [y(q3), y(q1)];
  items.push({ type: 'rect', x: x - boxW / 2, y: Math.min(yt, yb), w: boxW, h: Math.abs(yb - yt), fill: colour, fillOpacity: 0.4, stroke: colour, strokeWidth: 1.5 });
  const ym = y(median);
  items.push({ type: 'line', x1: x - boxW / 2, y1: ym, x2: x + boxW / 2, y2: ym, stroke: theme.markHalo, strokeWidth: 4 });
  items.push({ type: 'line', x1: x - boxW / 2, y1: ym, x2: x + boxW / 2, y2: ym, stroke: theme.markContrast, strokeWidth: 2 });
  for (const o of s.outliers ?? []) {
    if (finite(o)) items.push({ type: 'circle', cx: x, cy: y(o), r: 2.5, fill: null, stroke: colour, strokeWidth: 1 });
  }
  if (finite(s.mean)) {
    const yc = y(s.mean);
    items.push({
      type: 'path',
      points: [[x, yc - 3], [x + 3, yc], [x, yc + 3], [x - 3, yc]],
      closed: true,
      fill: theme.markContrast,
      stroke: theme.markHalo,
      strokeWidth: 2
    });
  }
}

function violin(items, s, vals, source, x, markW, y, colour, theme) {
  const { min, max, q1, q3, median } = s;
  if (![min, max, q1, q3, median].every(finite)) return;
  const kde = cachedDensity(source, vals, min, max);
  if (!kde) return;
  const half = 0.45 * markW;
  const side = kde.grid.map((g, k) => [half * (kde.density[k] / kde.peak), y(g)]);
  const points = [...side.map(([w, gy]) => [x - w, gy]), ...side.reverse().map(([w, gy]) => [x + w, gy])];
  items.push({ type: 'path', points, closed: true, fill: colour, fillOpacity: 0.33, stroke: colour, strokeWidth: 1.5 });
  const [yt, yb] = [y(q3), y(q1)];
  items.push({ type: 'rect', x: x - 3, y: Math.min(yt, yb), w: 6, h: Math.abs(yb - yt), fill: theme.markContrast, fillOpacity: 0.27 });
  items.push({ type: 'circle', cx: x, cy: y(median), r: 3, fill: theme.markContrast, stroke: theme.markHalo, strokeWidth: 2 });
}

// The style attributes repeat over thousands of points, so each distinct
// fill/opacity/stroke/width is written once per figure and reused.
function painter() {
  const seen = new Map();
  return (it) => {
    const key = `${it.fill}|${it.fillOpacity}|${it.stroke}|${it.strokeWidth}`;
    let out = seen.get(key);
    if (out === undefined) {
      out = ` fill="${it.fill ? escapeText(it.fill) : 'none'}"`;
      if (finite(it.fillOpacity) && it.fillOpacity !== 1) out += ` fill-opacity="${num(it.fillOpacity)}"`;
      if (it.stroke) out += ` stroke="${escapeText(it.stroke)}" stroke-width="${num(it.strokeWidth ?? 1)}"`;
      seen.set(key, out);
    }
    return out;
  };
}

function itemSvg(it, paint) {
  switch (it.type) {
    case 'rect':
      return `<rect x="${num(it.x)}" y="${num(it.y)}" width="${num(it.w)}" height="${num(it.h)}"${paint(it)}/>`;
    case 'line':
      return `<line x1="${num(it.x1)}" y1="${num(it.y1)}" x2="${num(it.x2)}" y2="${num(it.y2)}" stroke="${escapeText(it.stroke ?? '#000000')}" stroke-width="${num(it.strokeWidth ?? 1)}"/>`;
    case 'path': {
      let d = '';
      const pts = it.points;
      for (let k = 0; k < pts.length; k++) d += `${k ? ' L' : 'M'}${num(pts[k][0])},${num(pts[k][1])}`;
      if (it.closed) d += ' Z';
      return `<path d="${d}"${paint(it)}/>`;
    }
    case 'circle':
      return `<circle cx="${num(it.cx)}" cy="${num(it.cy)}" r="${num(it.r)}"${paint(it)}/>`;
    case 'text': {
      let a = `<text x="${num(it.x)}" y="${num(it.y)}" text-anchor="${it.anchor ?? 'start'}" font-size="${num(it.size)}"`;
      if (it.bold) a += ' font-weight="bold"';
      a += ` fill="${escapeText(it.fill ?? '#000000')}"`;
      if (finite(it.rotate) && it.rotate !== 0) a += ` transform="rotate(${num(it.rotate)} ${num(it.x)} ${num(it.y)})"`;
      return `${a}>${escapeText(it.text)}</text>`;
    }
    default:
      return '';
  }
}

/** SVG text of a figure, one element per line. */
export function figureToSvg(figure) {
  const { width, height } = figure;
  const paint = painter();
  let out = `<svg xmlns="http://www.w3.org/2000/svg" width="${num(width)}" height="${num(height)}" viewBox="0 0 ${num(width)} ${num(height)}" font-family="${escapeText(FONT_FAMILY)}">\n`;
  for (const it of figure.items) {
    const el = itemSvg(it, paint);
    if (el) out += `${el}\n`;
  }
  return `${out}</svg>\n`;
}

/** Paints the figure's items on a 2-D canvas context (in the context's current units). */
export function drawFigureOnCanvas(ctx, figure) {
  const align = { start: 'left', middle: 'center', end: 'right' };
  for (const it of figure.items) {
    ctx.save();
    if (it.type === 'text') {
      ctx.font = `${it.bold ? 'bold ' : ''}${it.size}px ${FONT_FAMILY}`;
      ctx.textAlign = align[it.anchor ?? 'start'] ?? 'left';
      ctx.textBaseline = 'alphabetic';
      ctx.fillStyle = it.fill ?? '#000000';
      ctx.translate(it.x, it.y);
      if (finite(it.rotate) && it.rotate !== 0) ctx.rotate((it.rotate * Math.PI) / 180);
      ctx.fillText(String(it.text ?? ''), 0, 0);
      ctx.restore();
      continue;
    }
    ctx.beginPath();
    if (it.type === 'rect') ctx.rect(it.x, it.y, it.w, it.h);
    else if (it.type === 'line') {
      ctx.moveTo(it.x1, it.y1);
      ctx.lineTo(it.x2, it.y2);
    } else if (it.type === 'path') {
      it.points.forEach(([px, py], k) => (k ? ctx.lineTo(px, py) : ctx.moveTo(px, py)));
      if (it.closed) ctx.closePath();
    } else if (it.type === 'circle') ctx.arc(it.cx, it.cy, it.r, 0, 2 * Math.PI);
    if (it.fill && it.type !== 'line') {
      ctx.globalAlpha = finite(it.fillOpacity) ? it.fillOpacity : 1;
      ctx.fillStyle = it.fill;
      ctx.fill();
      ctx.globalAlpha = 1;
    }
    if (it.stroke) {
      ctx.strokeStyle = it.stroke;
      ctx.lineWidth = it.strokeWidth ?? 1;
      ctx.stroke();
    }
    ctx.restore();
  }
}

/** Sizes a canvas's backing store to its CSS size times the pixel ratio and draws the figure. */
export function paintCanvas(canvas, figure, ratio = 1) {
  canvas.width = Math.round(figure.width * ratio);
  canvas.height = Math.round(figure.height * ratio);
  const ctx = canvas.getContext('2d');
  if (!ctx) return false;
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  drawFigureOnCanvas(ctx, figure);
  return true;
}
