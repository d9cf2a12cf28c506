// Histogram drawing: bars, one-dimensional axis ticks, count ticks and
// range gates, and the pointer handling of range gates.
import { Graphics } from '$lib/platform/pixi.js';
import { TextPool } from './textPool.js';
import { axisTicks, transformFromUnit, transformToUnit } from './scales.js';
import { anchoredBox, labelPill, thinTickLabels } from './geometry.js';
import { DARK_PLOT_THEME, PLOT_MARGINS, plotViewport, colorNumber } from './theme.js';
import { TITLE_MARK } from './axes.js';

/** Axis record of a histogram axis {type, min, max}. */
export function histogramAxisRecord(type, min, max) {
  const rec = { type, min, max };
  if (type === 'log') rec.decades = Math.max(1, Math.ceil(Math.log10(Math.max(10, max))));
  if (type === 'logicle' || type === 'hyperlog') rec.t = max > 0 ? max : 262144;
  return rec;
}

/** Ticks of a one-dimensional axis with positions 0..1 along it. */
export function oneDimensionalTicks(axis) {
  let lower = transformFromUnit(0, axis);
  let upper = transformFromUnit(1, axis);
  if (!Number.isFinite(lower) || !Number.isFinite(upper) || !(upper > lower)) {
    lower = axis.min;
    upper = axis.max;
  }
  const out = [];
  for (const t of axisTicks(axis.type, lower, upper)) {
    let pos = transformToUnit(t.value, axis);
    pos = Number.isFinite(pos) ? Math.min(1, Math.max(0, pos)) : 0;
    const prev = out[out.length - 1];
    if (prev && Math.abs(prev.position - pos) < 1e-9) {
      if (Math.abs(t.value) < Math.abs(prev.value)) out[out.length - 1] = { ...t, position: pos };
      continue;
    }
    out.push({ ...t, position: pos });
  }
  return out;
}

/** Step of the count axis: 1, 2, 5 or 10 times a power of ten. */
export function countStep(x) {
  if (!(x > 0)) return 1;
  const p = Math.pow(10, Math.floor(Math.log10(x)));
  const m = x / p;
  for (const k of [1, 2, 5]) if (k >= m) return k * p;
  return 10 * p;
}

export function countTicks(maximum) {
  const step = countStep(maximum / 4);
  const out = [];
  for (let v = 0; v <= maximum + 1e-9 * step; v += step) out.push(v);
  return out;
}

export function formatCount(v) {
  if (v >= 1e6) return `${(v / 1e6).toFixed(1)}M`;
  if (v >= 1000) return `${(v / 1000).toFixed(0)}K`;
  return String(v);
}

/** Bars never thinner than this many pixels, so many bins still show. */
export const MIN_BAR_WIDTH = 1;

/** Bar rectangles in pixels. */
export function histogramBars(counts, area, gap = 1) {
  const n = counts?.length ?? 0;
  if (n === 0) return [];
  let maximum = 0;
  for (const c of counts) if (c > maximum) maximum = c;
  if (!(maximum > 0)) maximum = 1;
  const w = area.width / n;
  const bw = Math.max(MIN_BAR_WIDTH, w - gap);
  const bars = [];
  for (let i = 0; i < n; i++) {
    const h = (Math.max(0, counts[i]) / maximum) * area.height;
    bars.push({ x: area.x + i * w, y: area.y + area.height - h, width: bw, height: h });
  }
  return bars;
}

export function histogramMaximum(...lists) {
  let m = 0;
  for (const l of lists) for (const c of l ?? []) if (c > m) m = c;
  return m > 0 ? m : 1;
}

/** Pixel x of a data value on the histogram axis. */
export function valueToX(value, axis, area) {
  return area.x + transformToUnit(value, axis) * area.width;
}

/** Data value at a pixel x (fraction clamped to the axis). */
export function xToValue(px, axis, area) {
  const f = area.width > 0 ? Math.min(1, Math.max(0, (px - area.x) / area.width)) : 0;
  return transformFromUnit(f, axis);
}

/** A range gate's band clamped to the plot area, or null when empty. */
export function rangeBand(gate, axis, area) {
  const a = Math.max(area.x, Math.min(area.x + area.width, valueToX(gate.min, axis, area)));
  const b = Math.max(area.x, Math.min(area.x + area.width, valueToX(gate.max, axis, area)));
  if (!Number.isFinite(a) || !Number.isFinite(b) || b <= a) return null;
  return { x0: a, x1: b };
}

export const BOUNDARY_PX = 10;
export const MIN_RANGE_PX = 5;

/**
 * Pointer handling of range gates on one histogram. The drag previews the
 * gate and the store changes once, on release, when the gate changed.
 * deps: gates() → [{id, gate, color, name}], store {selectGate, updateGate,
 * addGate, evaluateGate, setDrawingMode, drawingMode}, parentId(), path(),
 * paramIndex(), axis(), area(), redraw()
 */
export class HistogramRangeController {
  state = 'idle';
  drawStart = 0;
  drawEnd = 0;
  resize = null;
  preview = null;

  constructor(deps) {
    this.deps = deps;
  }
  #inArea(x) {
    const a = this.deps.area();
    return a && x >= a.x && x <= a.x + a.width;
  }
  boundaryAt(x) {
    const axis = this.deps.axis();
    const area = this.deps.area();
    for (const g of this.deps.gates()) {
      if (Math.abs(valueToX(g.gate.min, axis, area) - x) <= BOUNDARY_PX) return { id: g.id, side: 'min', gate: g.gate };
      if (Math.abs(valueToX(g.gate.max, axis, area) - x) <= BOUNDARY_PX) return { id: g.id, side: 'max', gate: g.gate };
    }
    return null;
  }
  bandAt(x) {
    const axis = this.deps.axis();
    const area = this.deps.area();
    return this.deps.gates().find((g) => {
      const b = rangeBand(g.gate, axis, area);
      return b && x >= b.x0 && x <= b.x1;
    });
  }
  /** Returns true when the press was taken (the caller captures the pointer). */
  press(x) {
    if (!this.#inArea(x)) return false;
    const store = this.deps.store;
    if (store.drawingMode === 'range') {
      this.state = 'drawing';
      this.drawStart = this.drawEnd = x;
      this.deps.redraw();
      return true;
    }
    const hit = this.boundaryAt(x);
    if (hit) {
      this.state = 'resizing';
      this.resize = { id: hit.id, side: hit.side, original: { ...hit.gate } };
      this.preview = { id: hit.id, gate: { ...hit.gate } };
      store.selectGate(hit.id);
      this.deps.redraw();
      return true;
    }
    store.selectGate(this.bandAt(x)?.id ?? null);
    this.deps.redraw();
    return false;
  }
  move(x) {
    if (this.state === 'resizing') {
      const value = xToValue(x, this.deps.axis(), this.deps.area());
      const g = this.preview.gate;
      if (this.resize.side === 'min') g.min = Math.min(value, g.max);
      else g.max = Math.max(value, g.min);
      this.deps.redraw();
      return;
    }
    if (this.state === 'drawing') {
      this.drawEnd = x;
      this.deps.redraw();
    }
  }
  cursorAt(x) {
    if (this.deps.store.drawingMode === 'range') return 'crosshair';
    if (!this.#inArea(x)) return 'default';
    if (this.boundaryAt(x)) return 'ew-resize';
    if (this.bandAt(x)) return 'pointer';
    return 'default';
  }
  async release() {
    const store = this.deps.store;
    if (this.state === 'resizing') {
      const { id, original } = this.resize;
      const g = this.preview.gate;
      this.state = 'idle';
      this.resize = null;
      this.preview = null;
      const next = { type: 'range', param_index: original.param_index, min: g.min, max: g.max };
      const changed = next.min !== original.min || next.max !== original.max;
      if (changed) {
        store.updateGate(id, { ...original, ...next });
        this.deps.redraw();
        await store.evaluateGate(id, this.deps.path())?.catch?.(() => {});
      }
      this.deps.redraw();
      return;
    }
    if (this.state === 'drawing') {
      this.state = 'idle';
      const a = this.drawStart;
      const b = this.drawEnd;
      this.deps.redraw();
      if (Math.abs(b - a) < MIN_RANGE_PX) return;
      const axis = this.deps.axis();
      const area = this.deps.area();
      const v0 = xToValue(Math.min(a, b), axis, area);
      const v1 = xToValue(Math.max(a, b), axis, area);
      const id = store.addGate(
        { type: 'range', param_index: this.deps.paramIndex(), min: v0, max: v1 },
        undefined,
        this.deps.parentId(),
        undefined,
        undefined,
        undefined,
        { kind: 'drawn', tool: 'range' }
      );
      store.setDrawingMode(null);
      this.deps.redraw();
      await store.evaluateGate(id, this.deps.path())?.catch?.(() => {});
      this.deps.redraw();
    }
  }
  /** Gate list to draw: the one being dragged replaced by its preview. */
  displayed(gates) {
    if (!this.preview) return gates;
    return gates.map((g) => (g.id === this.preview.id ? { ...g, gate: this.preview.gate } : g));
  }
}

export class HistogramRenderer {
  #container;
  #renderer;
  #bars = new Graphics();
  #gates = new Graphics();
  #axes = new Graphics();
  #pool;
  theme = DARK_PLOT_THEME;
  margins = PLOT_MARGINS;

  constructor(container, renderer) {
    this.#container = container;
    this.#renderer = renderer;
    container.addChild(this.#bars, this.#gates, this.#axes);
    this.#pool = new TextPool(container);
  }
  area(width, height) {
    return plotViewport(width, height, this.margins);
  }
  #text(s, size, color = this.theme.textColor) {
    return this.#pool.get(s, size, color);
  }
  #add(t) {
    t.visible = true;
  }
  /**
   * @param {{counts: number[], axis: object, title: string, countTitle: string,
   *   gates: Array<{id, gate, color, name, label, selected}>, preview: {x0, x1} | null,
   *   overlays?: Array<{counts: number[], color?: any}> | null}} scene
   */
  draw(width, height, scene) {
    this.#pool.begin();
    const th = this.theme;
    const area = this.area(width, height);
    const bars = this.#bars.clear();
    bars.rect(area.x, area.y, area.width, area.height).fill(th.plotBackgroundColor);
    const overlays = scene.overlays ?? null;
    const max = overlays ? histogramMaximum(scene.counts, ...overlays.map((o) => o.counts)) : histogramMaximum(scene.counts);
    if (overlays) {
      // Population bars in grey beneath each overlay's bars and outline.
      this.#series(bars, scene.counts, area, max, 0.5, 0x555555, 0.3);
      for (const o of overlays) {
        const color = colorNumber(o.color);
        this.#series(bars, o.counts, area, max, 0.5, color, 0.4);
        const n = o.counts?.length ?? 0;
        if (!n) continue;
        const w = area.width / n;
        const bottom = area.y + area.height;
        bars.moveTo(area.x, bottom);
        for (let i = 0; i < n; i++) bars.lineTo(area.x + (i + 0.5) * w, bottom - (Math.max(0, o.counts[i]) / max) * area.height);
        bars.lineTo(area.x + area.width, bottom).stroke({ width: 1.5, color, alpha: 0.9 });
      }
    } else {
      const list = histogramBars(scene.counts, area);
      for (const b of list) if (b.height > 0) bars.rect(b.x, b.y, b.width, b.height);
      if (list.some((b) => b.height > 0)) bars.fill(th.pointColor);
    }
    this.#drawGates(area, scene);
    this.#drawAxes(area, width, height, { ...scene, maximum: max, countTicks: !overlays });
    this.#pool.end();
    this.#renderer?.invalidate?.();
    return area;
  }
  #series(g, counts, area, max, gap, color, alpha) {
    const n = counts?.length ?? 0;
    if (!n) return;
    const w = area.width / n;
    let any = false;
    for (let i = 0; i < n; i++) {
      if (!(counts[i] > 0)) continue;
      const h = (counts[i] / max) * area.height;
      g.rect(area.x + i * w, area.y + area.height - h, Math.max(0.5, w - gap), h);
      any = true;
    }
    if (any) g.fill({ color, alpha });
  }
  #drawGates(area, scene) {
    const g = this.#gates.clear();
    for (const entry of scene.gates ?? []) {
      const band = rangeBand(entry.gate, scene.axis, area);
      if (!band) continue;
      const color = colorNumber(entry.color);
      g.rect(band.x0, area.y, band.x1 - band.x0, area.height).fill({ color, alpha: 0.2 });
      g.moveTo(band.x0, area.y).lineTo(band.x0, area.y + area.height).moveTo(band.x1, area.y).lineTo(band.x1, area.y + area.height);
      g.stroke({ width: entry.selected ? 2 : 1.5, color });
      if (entry.selected) {
        const my = area.y + area.height / 2;
        for (const x of [band.x0, band.x1]) g.rect(x - 4, my - 4, 8, 8).fill(0xffffff).stroke({ width: 1, color });
      }
      if (entry.label) {
        const t = this.#text(entry.label, 11);
        t.anchor.set(0.5, 0.5);
        const cx = (band.x0 + band.x1) / 2;
        const pill = labelPill({ x: cx, y: area.y + 6 + (t.height + 4) / 2 }, t.width, t.height, area);
        if (pill) {
          g.roundRect(pill.x, pill.y, pill.width, pill.height, pill.radius)
            .fill({ color: this.theme.plotBackgroundColor, alpha: 0.85 })
            .stroke({ width: 1, color, alpha: 0.9 });
          t.position.set(pill.textX, pill.textY);
        } else t.visible = false;
      }
    }
    if (scene.preview && scene.preview.x1 > scene.preview.x0) {
      const p = scene.preview;
      g.rect(p.x0, area.y, p.x1 - p.x0, area.height).fill({ color: 0x4fc3f7, alpha: 0.2 }).stroke({ width: 1.5, color: 0x4fc3f7 });
    }
  }
  #drawAxes(area, width, height, scene) {
    const th = this.theme;
    const g = this.#axes.clear();
    const ticks = oneDimensionalTicks(scene.axis);
    const max = scene.maximum ?? histogramMaximum(scene.counts);
    const counts = scene.countTicks === false ? [] : countTicks(max);
    const bottom = area.y + area.height;
    for (const t of ticks) {
      const x = area.x + t.position * area.width;
      g.moveTo(x, area.y).lineTo(x, bottom);
    }
    for (const c of counts) {
      const y = bottom - (c / max) * area.height;
      g.moveTo(area.x, y).lineTo(area.x + area.width, y);
    }
    g.stroke({ width: 1, color: th.gridColor, alpha: 0.6 });
    g.moveTo(area.x, bottom).lineTo(area.x + area.width, bottom).moveTo(area.x, area.y).lineTo(area.x, bottom);
    for (const t of ticks) {
      const x = area.x + t.position * area.width;
      g.moveTo(x, bottom).lineTo(x, bottom + 5);
    }
    g.stroke({ width: 1, color: th.axisColor });
    const place = (items) => {
      const kept = new Set(thinTickLabels(items));
      for (const c of items) if (!kept.has(c)) c.text.visible = false;
    };
    place(
      ticks.map((t) => {
        const text = this.#text(t.label, 11);
        const x = area.x + t.position * area.width;
        text.anchor.set(0.5, 0);
        text.position.set(x, bottom + 8);
        return { value: t.value, text, box: anchoredBox(x, bottom + 8, text.width, text.height, 0.5, 0) };
      })
    );
    place(
      counts.map((c) => {
        const text = this.#text(formatCount(c), 11);
        const y = bottom - (c / max) * area.height;
        text.anchor.set(1, 0.5);
        text.position.set(area.x - 8, y);
        return { value: c, text, box: anchoredBox(area.x - 8, y, text.width, text.height, 1, 0.5) };
      })
    );
    const xt = this.#text(`${scene.title ?? ''}${TITLE_MARK}`, 12);
    xt.anchor.set(0.5, 0);
    xt.position.set(area.x + area.width / 2, height - 20);
    this.#add(xt);
    const yt = this.#text(scene.countTitle ?? 'Count', 12);
    yt.anchor.set(0.5, 1);
    yt.rotation = -Math.PI / 2;
    yt.position.set(15, area.y + area.height / 2);
    this.#add(yt);
    void width;
  }
  destroy() {
    this.#pool.destroy();
    this.#bars.destroy();
    this.#gates.destroy();
    this.#axes.destroy();
  }
}
