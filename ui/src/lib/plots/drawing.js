// Gate drawing and editing on two-parameter plots: the drawing tool, the
// handle editor, hit tests and the gates a plot shows. Pixels go through
// the plot transform at every event; gates are kept in data units.

export const MIN_DRAW_PIXELS = 5;
export const HANDLE_PX = 8;
export const QUADRANT_HIT_PX = 12;

import { gateContains, gateOnAxes } from './gateGeometry.js';

const clone = (g) => JSON.parse(JSON.stringify(g));

export class GateDrawingTool {
  state = 'idle';
  type = null;
  rearmType = null;
  start = null;
  current = null;
  startPixel = null;
  vertices = [];
  centre = null;
  xIndex = 0;
  yIndex = 1;
  onGateComplete = null;
  onTempGateUpdate = null;

  constructor(transform) {
    this.transform = transform;
  }
  setTransform(t) {
    this.transform = t;
  }
  setParamIndices(x, y) {
    this.xIndex = x;
    this.yIndex = y;
  }
  #clear() {
    this.start = this.current = this.startPixel = this.centre = null;
    this.vertices = [];
  }
  #preview(g) {
    this.onTempGateUpdate?.(g);
  }
  startDrawing(type) {
    this.#clear();
    this.state = 'drawing';
    this.type = type;
    this.rearmType = type;
    this.#preview(null);
  }
  cancel() {
    this.#clear();
    this.state = 'idle';
    this.type = null;
    this.rearmType = null;
    this.#preview(null);
  }
  rearm() {
    this.#clear();
    this.#preview(null);
    if (this.rearmType) {
      this.state = 'drawing';
      this.type = this.rearmType;
    } else {
      this.state = 'idle';
      this.type = null;
    }
  }
  get pendingVertexCount() {
    return this.vertices.length;
  }
  #data(p) {
    return this.transform.pixelToData(p.x, p.y);
  }
  #complete(gate) {
    this.onGateComplete?.(gate);
    this.rearm();
  }
  #shape(a, b) {
    const x = this.xIndex;
    const y = this.yIndex;
    switch (this.type) {
      case 'rectangle':
        return { type: 'rectangle', x_param_index: x, y_param_index: y, x_min: Math.min(a.x, b.x), x_max: Math.max(a.x, b.x), y_min: Math.min(a.y, b.y), y_max: Math.max(a.y, b.y) };
      case 'ellipse':
        return { type: 'ellipse', x_param_index: x, y_param_index: y, center_x: a.x, center_y: a.y, radius_x: Math.abs(b.x - a.x), radius_y: Math.abs(b.y - a.y), rotation: 0 };
      case 'range':
        return { type: 'range', param_index: x, min: Math.min(a.x, b.x), max: Math.max(a.x, b.x) };
      default:
        return null;
    }
  }
  handleDrawStart(pixel) {
    if (this.state !== 'drawing') return;
    const p = this.#data(pixel);
    if (this.type === 'polygon') {
      this.vertices.push([p.x, p.y]);
      this.#preview({ type: 'polygon', x_param_index: this.xIndex, y_param_index: this.yIndex, vertices: this.vertices.map((v) => [...v]) });
      return;
    }
    if (this.type === 'quadrant') {
      this.#complete({ type: 'quadrant', x_param_index: this.xIndex, y_param_index: this.yIndex, center_x: p.x, center_y: p.y, quadrant_index: 0 });
      return;
    }
    this.start = p;
    this.current = p;
    this.startPixel = { x: pixel.x, y: pixel.y };
    if (this.type === 'ellipse') this.centre = p;
  }
  handleDrawMove(pixel) {
    if (this.state !== 'drawing') return;
    const p = this.#data(pixel);
    if (this.type === 'quadrant') {
      this.#preview({ type: 'quadrant', x_param_index: this.xIndex, y_param_index: this.yIndex, center_x: p.x, center_y: p.y, quadrant_index: 0 });
      return;
    }
    if (!this.start) return;
    this.current = p;
    this.#preview(this.#shape(this.centre ?? this.start, p));
  }
  handleDrawEnd(pixel) {
    if (this.state !== 'drawing' || this.type === 'polygon' || this.type === 'quadrant' || !this.start) return;
    const dx = pixel.x - this.startPixel.x;
    const dy = pixel.y - this.startPixel.y;
    const gate = this.#shape(this.centre ?? this.start, this.#data(pixel));
    // Sizes are judged on the screen only: a data-unit minimum would make
    // narrow-range parameters (0..1) impossible to gate.
    const flat = this.type === 'range' ? Math.abs(dx) < 1 : Math.abs(dx) < 1 || Math.abs(dy) < 1;
    if (Math.hypot(dx, dy) < MIN_DRAW_PIXELS || flat || !gate) {
      this.rearm();
      return;
    }
    this.#complete(gate);
  }
  handleDoubleClick() {
    if (this.state !== 'drawing' || this.type !== 'polygon') return;
    if (this.vertices.length < 3) return;
    this.#complete({ type: 'polygon', x_param_index: this.xIndex, y_param_index: this.yIndex, vertices: this.vertices.map((v) => [...v]) });
  }
}

// ---- handles

function ellipseAxes(g) {
  const r = g.rotation || 0;
  return { ux: { x: Math.cos(r), y: Math.sin(r) }, uy: { x: -Math.sin(r), y: Math.cos(r) } };
}

/** Handles of a gate in data units, in the order they are tested. */
export function gateHandles(gate) {
  switch (gate?.type) {
    case 'rectangle': {
      const { x_min: x0, x_max: x1, y_min: y0, y_max: y1 } = gate;
      const mx = (x0 + x1) / 2;
      const my = (y0 + y1) / 2;
      return [
        { type: 'corner', index: 0, x: x0, y: y1 },
        { type: 'edge', index: 0, x: mx, y: y1 },
        { type: 'corner', index: 1, x: x1, y: y1 },
        { type: 'edge', index: 1, x: x1, y: my },
        { type: 'corner', index: 2, x: x1, y: y0 },
        { type: 'edge', index: 2, x: mx, y: y0 },
        { type: 'corner', index: 3, x: x0, y: y0 },
        { type: 'edge', index: 3, x: x0, y: my }
      ];
    }
    case 'polygon':
      return (gate.vertices ?? []).map(([x, y], index) => ({ type: 'vertex', index, x, y }));
    case 'ellipse': {
      const { ux, uy } = ellipseAxes(gate);
      const c = { x: gate.center_x, y: gate.center_y };
      const at = (u, r) => ({ x: c.x + u.x * r, y: c.y + u.y * r });
      return [
        { type: 'center', index: 0, ...c },
        { type: 'radius', index: 0, ...at(uy, gate.radius_y) },
        { type: 'radius', index: 1, ...at(ux, gate.radius_x) },
        { type: 'radius', index: 2, ...at(uy, -gate.radius_y) },
        { type: 'radius', index: 3, ...at(ux, -gate.radius_x) }
      ];
    }
    case 'quadrant':
      return [{ type: 'center', index: 0, x: gate.center_x, y: gate.center_y }];
    case 'range':
      return [
        { type: 'edge', index: 0, x: gate.min, y: null },
        { type: 'edge', index: 1, x: gate.max, y: null }
      ];
    default:
      return [];
  }
}

const CURSORS = {
  corner: ['nwse-resize', 'nesw-resize', 'nwse-resize', 'nesw-resize'],
  edge: ['ns-resize', 'ew-resize', 'ns-resize', 'ew-resize'],
  radius: ['ns-resize', 'ew-resize', 'ns-resize', 'ew-resize']
};

export class GateHandleEditor {
  drag_ = null;
  onGateUpdate = null;
  onGateSelect = null;
  getQuadrantSiblings = null;

  constructor(transform) {
    this.transform = transform;
  }
  setTransform(t) {
    this.transform = t;
  }
  getHandleAt(gate, pixel) {
    for (const h of gateHandles(gate)) {
      const p = this.transform.dataToPixel(h.x, h.y ?? this.transform.getDataBounds().yMin);
      const near = h.y === null ? Math.abs(p.x - pixel.x) <= HANDLE_PX : Math.hypot(p.x - pixel.x, p.y - pixel.y) <= HANDLE_PX;
      if (near) return { type: h.type, index: h.index };
    }
    return null;
  }
  getCursorForHandle(handle, gate) {
    if (!handle) return 'move';
    if (handle.type === 'edge' && gate?.type === 'range') return 'ew-resize';
    if (CURSORS[handle.type]) return CURSORS[handle.type][handle.index] ?? 'move';
    if (handle.type === 'vertex') return 'pointer';
    return 'move';
  }
  startDrag(id, gate, pixel, type = 'body', index = 0) {
    this.drag_ = { id, type, index, press: this.transform.pixelToData(pixel.x, pixel.y), original: clone(gate), gate: clone(gate) };
  }
  isDragging() {
    return !!this.drag_;
  }
  drag(pixel) {
    const d = this.drag_;
    if (!d) return null;
    const p = this.transform.pixelToData(pixel.x, pixel.y);
    d.gate = dragGate(d.original, d.type, d.index, d.press, p);
    let siblings = null;
    if (d.gate.type === 'quadrant') {
      siblings = (this.getQuadrantSiblings?.(d.id) ?? []).map((s) => ({ id: s.id, gate: { ...s.gate, center_x: d.gate.center_x, center_y: d.gate.center_y } }));
    }
    this.onGateUpdate?.(d.id, d.gate, siblings);
    return d.gate;
  }
  endDrag() {
    const d = this.drag_;
    this.drag_ = null;
    return d ? { id: d.id, gate: d.gate, original: d.original } : null;
  }
}

/** The gate after a drag from `press` to `pointer` (data units), from its state at the press. */
export function dragGate(g0, type, index, press, pointer) {
  const g = clone(g0);
  const dx = pointer.x - press.x;
  const dy = pointer.y - press.y;
  if (type === 'body') {
    switch (g.type) {
      case 'rectangle':
        g.x_min += dx; g.x_max += dx; g.y_min += dy; g.y_max += dy;
        break;
      case 'polygon':
        g.vertices = g.vertices.map(([x, y]) => [x + dx, y + dy]);
        break;
      case 'ellipse':
      case 'quadrant':
        g.center_x += dx; g.center_y += dy;
        break;
      case 'range':
        g.min += dx; g.max += dx;
        break;
    }
    return g;
  }
  const setXMin = () => (g.x_min = Math.min(pointer.x, g0.x_max));
  const setXMax = () => (g.x_max = Math.max(pointer.x, g0.x_min));
  const setYMin = () => (g.y_min = Math.min(pointer.y, g0.y_max));
  const setYMax = () => (g.y_max = Math.max(pointer.y, g0.y_min));
  if (g.type === 'rectangle') {
    if (type === 'corner') {
      if (index === 0) { setXMin(); setYMax(); }
      if (index === 1) { setXMax(); setYMax(); }
      if (index === 2) { setXMax(); setYMin(); }
      if (index === 3) { setXMin(); setYMin(); }
    } else if (type === 'edge') {
      [setYMax, setXMax, setYMin, setXMin][index]?.();
    }
  } else if (g.type === 'polygon' && type === 'vertex') {
    if (g.vertices[index]) g.vertices[index] = [pointer.x, pointer.y];
  } else if (g.type === 'ellipse') {
    if (type === 'center') {
      g.center_x += dx;
      g.center_y += dy;
    } else if (type === 'radius') {
      const { ux, uy } = ellipseAxes(g0);
      const ox = pointer.x - g0.center_x;
      const oy = pointer.y - g0.center_y;
      if (index === 0 || index === 2) g.radius_y = Math.abs(ox * uy.x + oy * uy.y);
      else g.radius_x = Math.abs(ox * ux.x + oy * ux.y);
    }
  } else if (g.type === 'quadrant') {
    g.center_x += dx;
    g.center_y += dy;
  } else if (g.type === 'range' && type === 'edge') {
    if (index === 0) g.min = Math.min(pointer.x, g0.max);
    else g.max = Math.max(pointer.x, g0.min);
  }
  return g;
}

// ---- hit tests

/** Id of the topmost gate under a pixel (the last in list order), or null. */
export function hitTestGates(entries, pixel, transform) {
  const p = transform.pixelToData(pixel.x, pixel.y);
  for (let i = entries.length - 1; i >= 0; i--) {
    const g = entries[i].gate;
    if (g.type === 'quadrant') {
      const c = transform.dataToPixel(g.center_x, g.center_y);
      if (Math.hypot(c.x - pixel.x, c.y - pixel.y) <= QUADRANT_HIT_PX) return entries[i].id;
    } else if (gateContains(g, p.x, p.y)) return entries[i].id;
  }
  return null;
}

// ---- the gates one plot shows

/** Share of a gate result as the label shows it. */
export function gateLabel(name, result) {
  if (!result) return name;
  const share = result.percentOfParent ?? result.percent_of_parent ?? result.percentOfTotal ?? result.percent_of_total ?? result.percentage ?? result.percent;
  if (!Number.isFinite(share)) return name;
  return `${name}\n${share.toFixed(1)}%`;
}

/**
 * Gate entries of a two-parameter plot on (x, y) showing population `parentId`.
 * @param nodes the store's display gates for the plot's file
 * @param {{resultOf?: (id: string) => any, selectedId?: string | null, labels?: boolean}} [opts]
 */
export function plotGatesFor(nodes, x, y, parentId, opts = {}) {
  const out = [];
  for (const n of nodes ?? []) {
    if (n.visible === false || (n.parentId ?? null) !== (parentId ?? null)) continue;
    const gate = gateOnAxes(n.gate, x, y);
    if (!gate) continue;
    const entry = { id: n.id, gate, color: n.color, quadrantGroup: n.quadrant_group_id ?? null, name: n.name };
    if (opts.labels !== false) {
      entry.selected = n.id === opts.selectedId;
      entry.label = gateLabel(n.name, opts.resultOf?.(n.id));
    }
    out.push(entry);
  }
  return out;
}
