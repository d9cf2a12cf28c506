// What a plot view asks the back end for, and when it need not ask again.
// Pure functions over the view's inputs and the stores' answers.

export const PLOT_TYPES = ['scatter', 'density', 'zebra', 'contour', 'histogram', 'overlay'];
export const TWO_PARAMETER_TYPES = ['scatter', 'density', 'zebra', 'contour'];

/** Spillover arguments only when compensation yields values. */
export function spilloverPart(spill) {
  return spill && Array.isArray(spill.spilloverValues)
    ? { spilloverChannels: spill.spilloverChannels, spilloverValues: spill.spilloverValues }
    : null;
}

/**
 * The request memory of a dot plot. The population's gate description is in
 * it, so an edit of the population's own or an ancestor's gate refetches;
 * so is the colour parameter, whose values come with the points.
 */
export function scatterMemory({ path, xIndex, yIndex, populationId, gate, spill, labelSetId, previewKey, colorIndex }) {
  return JSON.stringify([
    path, xIndex, yIndex, populationId ?? null, gate ?? null,
    spilloverPart(spill)?.spilloverValues.join(',') ?? null, labelSetId ?? null, previewKey ?? '', colorIndex ?? null
  ]);
}

/** Dot plot request; `colorIndex` only when colouring by a parameter. */
export function scatterRequest({ path, xIndex, yIndex, gate, spill, maxEvents, labelSetId, colorIndex }) {
  const sp = spilloverPart(spill);
  const args = { path, xIndex, yIndex, ...(sp ?? {}), gate: gate ?? null, maxEvents, labelSetId: labelSetId ?? null };
  if (colorIndex !== undefined && colorIndex !== null) args.colorIndex = colorIndex;
  return { command: sp ? 'get_compensated_scatter_data' : 'get_gated_scatter_data', args };
}

export function densityMemory({ path, xIndex, yIndex, populationId, gate, spill, previewKey, xScale, yScale, xBins, yBins }) {
  return JSON.stringify([
    path, xIndex, yIndex, populationId ?? null, gate ?? null, previewKey ?? '',
    spilloverPart(spill)?.spilloverValues.join(',') ?? null, `${xScale}|${yScale}`, xBins, yBins
  ]);
}

export function densityRequest({ path, xIndex, yIndex, gate, spill, xBins, yBins, xScale, yScale }) {
  const sp = spilloverPart(spill);
  return {
    command: sp ? 'get_compensated_density_data' : 'get_density_data',
    args: { path, xIndex, yIndex, ...(sp ?? {}), gate: gate ?? null, xBins, yBins, xScale, yScale }
  };
}

export function histogramMemory({ path, paramIndex, spill, scale, bins, gate }) {
  return JSON.stringify([path, paramIndex, spilloverPart(spill)?.spilloverValues ?? null, scale, bins, gate ?? null]);
}

export function histogramRequest({ path, paramIndex, gate, spill, scale, bins, axis }) {
  const args = { path, parameterIndex: paramIndex, gate: gate ?? null, ...(spilloverPart(spill) ?? {}), scale, bins };
  if (axis) {
    args.axisMin = axis.min;
    args.axisMax = axis.max;
  }
  return { command: 'get_histogram_data', args };
}

/** Colour of a fraction 0..1 on the blue–cyan–green–yellow–red ramp. */
export function rampColor(f) {
  let r;
  let g;
  let b;
  if (f < 0.25) [r, g, b] = [0, (255 * f) / 0.25, 255];
  else if (f < 0.5) [r, g, b] = [0, 255, 255 * (1 - (f - 0.25) / 0.25)];
  else if (f < 0.75) [r, g, b] = [(255 * (f - 0.5)) / 0.25, 255, 0];
  else [r, g, b] = [255, 255 * (1 - (f - 0.75) / 0.25), 0];
  return (Math.round(r) << 16) | (Math.round(g) << 8) | Math.round(b);
}

export function parameterColors(values, min, max) {
  const span = max - min;
  return values.map((v) => {
    let f = Number.isFinite(span) && span > 0 ? (v - min) / span : 0.5;
    if (!Number.isFinite(f)) f = 0.5;
    return rampColor(Math.min(1, Math.max(0, f)));
  });
}

function inPolygon(x, y, vs) {
  let inside = false;
  for (let i = 0, j = vs.length - 1; i < vs.length; j = i++) {
    const [xi, yi] = vs[i];
    const [xj, yj] = vs[j];
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

/** Whether the gate holds each point (data units), as the page tests it. */
export function containsPoints(gate, xs, ys, xIndex, yIndex) {
  const n = Math.min(xs.length, ys.length);
  const out = new Array(n).fill(false);
  if (!gate) return out;
  switch (gate.type) {
    case 'rectangle':
      for (let i = 0; i < n; i++) out[i] = xs[i] >= gate.x_min && xs[i] <= gate.x_max && ys[i] >= gate.y_min && ys[i] <= gate.y_max;
      break;
    case 'polygon':
      for (let i = 0; i < n; i++) out[i] = inPolygon(xs[i], ys[i], gate.vertices ?? []);
      break;
    case 'ellipse': {
      const c = Math.cos(-(gate.rotation || 0));
      const s = Math.sin(-(gate.rotation || 0));
      for (let i = 0; i < n; i++) {
        const dx = xs[i] - gate.center_x;
        const dy = ys[i] - gate.center_y;
        const rx = dx * c - dy * s;
        const ry = dx * s + dy * c;
        out[i] = (rx / gate.radius_x) ** 2 + (ry / gate.radius_y) ** 2 <= 1;
      }
      break;
    }
    case 'quadrant': {
      const q = gate.quadrant_index;
      for (let i = 0; i < n; i++) {
        const right = xs[i] >= gate.center_x;
        const up = ys[i] >= gate.center_y;
        out[i] = q === 0 ? right && up : q === 1 ? !right && up : q === 2 ? !right && !up : q === 3 ? right && !up : false;
      }
      break;
    }
    case 'range': {
      const vals = gate.param_index === xIndex ? xs : gate.param_index === yIndex ? ys : null;
      if (vals) for (let i = 0; i < n; i++) out[i] = vals[i] >= gate.min && vals[i] <= gate.max;
      break;
    }
    case 'boolean': {
      const ops = (gate.operands ?? []).map((o) => containsPoints(o, xs, ys, xIndex, yIndex));
      if (!ops.length) break;
      const op = gate.operation;
      for (let i = 0; i < n; i++) {
        out[i] = op === 'or' ? ops.some((m) => m[i]) : op === 'not' ? !ops[0][i] : ops.every((m) => m[i]);
      }
      break;
    }
    default:
      break;
  }
  return out;
}

/** A gate drawn on the swapped axes, in this plot's axes. */
export function transposeGate(g) {
  switch (g.type) {
    case 'rectangle':
      return { ...g, x_param_index: g.y_param_index, y_param_index: g.x_param_index, x_min: g.y_min, x_max: g.y_max, y_min: g.x_min, y_max: g.x_max };
    case 'polygon':
      return { ...g, x_param_index: g.y_param_index, y_param_index: g.x_param_index, vertices: (g.vertices ?? []).map(([x, y]) => [y, x]) };
    case 'ellipse':
      return { ...g, x_param_index: g.y_param_index, y_param_index: g.x_param_index, center_x: g.center_y, center_y: g.center_x, radius_x: g.radius_y, radius_y: g.radius_x, rotation: -(g.rotation || 0) };
    case 'quadrant':
      return { ...g, x_param_index: g.y_param_index, y_param_index: g.x_param_index, center_x: g.center_y, center_y: g.center_x, quadrant_index: [0, 3, 2, 1][g.quadrant_index] ?? g.quadrant_index };
    default:
      return g;
  }
}

const GEOMETRIC = ['rectangle', 'polygon', 'ellipse', 'quadrant'];

/**
 * Colour by gate: grey, then each visible child gate of the displayed
 * population on these axes, then label gates by code; later masks win.
 * @returns {number[] | null} colours, or null when no gate applies
 */
export function gateColors({ xs, ys, labelCodes, gates, populationId, xIndex, yIndex, isVisible = () => true }) {
  const n = Math.min(xs.length, ys.length);
  const colors = new Array(n).fill(0x888888);
  let any = false;
  const paint = (mask, color) => {
    const c = parseInt(String(color ?? '#888888').replace('#', ''), 16);
    for (let i = 0; i < n; i++) if (mask[i]) colors[i] = c;
    any = true;
  };
  for (const node of gates) {
    const g = node.gate;
    if (!isVisible(node.id) || !GEOMETRIC.includes(g?.type) || (node.parentId ?? null) !== (populationId ?? null)) continue;
    let gate = g;
    if (g.x_param_index === yIndex && g.y_param_index === xIndex && xIndex !== yIndex) gate = transposeGate(g);
    else if (g.x_param_index !== xIndex || g.y_param_index !== yIndex) continue;
    paint(containsPoints(gate, xs, ys, xIndex, yIndex), node.color);
  }
  if (labelCodes) {
    for (const node of gates) {
      if (!isVisible(node.id) || node.gate?.type !== 'label') continue;
      paint(labelCodes.map((c) => c === node.gate.code), node.color);
    }
  }
  return any ? colors : null;
}

/** Axis bounds: the reply's range when usable, else the robust range of the values. */
export function axisBounds(range, values = []) {
  if (range && Number.isFinite(range.min) && Number.isFinite(range.max) && range.max > range.min) return { min: range.min, max: range.max };
  const finite = values.filter(Number.isFinite).sort((a, b) => a - b);
  if (!finite.length) return { min: 0, max: 1 };
  const lo = finite[Math.floor(0.005 * (finite.length - 1))];
  const hi = finite[Math.ceil(0.995 * (finite.length - 1))];
  if (hi > lo) {
    const pad = (hi - lo) * 0.02;
    return { min: lo - pad, max: hi + pad };
  }
  const d = Math.max(Math.abs(lo) * 0.05, 0.5);
  return { min: lo - d, max: lo + d };
}

/** The file name of a path ("/" or "\" separated). */
export function lastComponent(p) {
  return String(p ?? '').split(/[/\\]/).pop();
}

export const COMPARE_COLORS = ['#e57373', '#64b5f6', '#81c784', '#ffb74d', '#ba68c8', '#4dd0e1', '#aed581', '#ff8a65'];

/** Gates that descend from the population (every gate for all events), in list order. */
export function descendantGates(gates, populationId) {
  if (!populationId) return gates;
  const byId = new Map(gates.map((g) => [g.id, g]));
  return gates.filter((g) => {
    const seen = new Set();
    for (let p = g.parentId; p && !seen.has(p); p = byId.get(p)?.parentId) {
      if (p === populationId) return true;
      seen.add(p);
    }
    return false;
  });
}
