// What a plot view asks the back end for, and when it need not ask again.
// Pure functions over the view's inputs and the stores' answers.
import { containsPoints, gateOnAxes } from '$lib/plots/gateGeometry.js';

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

/**
 * Dot plot request; `colorIndex` only when colouring by a parameter.
 * @param {{path: string, xIndex: number, yIndex: number, gate?: any, spill?: any, maxEvents?: number,
 *   labelSetId?: string | null, colorIndex?: number | null}} inputs
 */
export function scatterRequest({ path, xIndex, yIndex, gate, spill, maxEvents, labelSetId, colorIndex }) {
  const sp = spilloverPart(spill);
  /** @type {Record<string, any>} */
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

/**
 * @param {{path: string, paramIndex: number, gate?: any, spill?: any, scale: string, bins: number,
 *   axis?: {min: number, max: number} | null}} inputs
 */
export function histogramRequest({ path, paramIndex, gate, spill, scale, bins, axis }) {
  /** @type {Record<string, any>} */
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

/**
 * Colour by gate: grey, then each visible child gate of the displayed
 * population on these axes, then label gates by code; later masks win.
 * @param {{xs: ArrayLike<number>, ys: ArrayLike<number>, labelCodes?: any, labelSetId?: string | null, gates: any[], populationId?: string | null,
 *   xIndex: number, yIndex: number, isVisible?: (id: string) => boolean}} inputs
 * @returns {number[] | null} colours, or null when no gate applies
 */
export function gateColors({ xs, ys, labelCodes, labelSetId = null, gates, populationId, xIndex, yIndex, isVisible = () => true }) {
  const n = Math.min(xs.length, ys.length);
  const colors = new Array(n).fill(0x888888);
  let any = false;
  const paint = (mask, color) => {
    const c = parseInt(String(color ?? '#888888').replace('#', ''), 16);
    for (let i = 0; i < n; i++) if (mask[i]) colors[i] = c;
    any = true;
  };
  for (const node of gates) {
    if (!isVisible(node.id) || (node.parentId ?? null) !== (populationId ?? null)) continue;
    const gate = gateOnAxes(node.gate, xIndex, yIndex);
    if (!gate) continue;
    paint(containsPoints(gate, xs, ys, xIndex, yIndex), node.color);
  }
  if (labelCodes) {
    for (const node of gates) {
      // the codes are those of one set: another set's code numbers mean other cells
      if (!isVisible(node.id) || node.gate?.type !== 'label' || (labelSetId !== null && node.gate.set_id !== labelSetId)) continue;
      paint(labelCodes.map((c) => c === node.gate.code), node.color);
    }
  }
  return any ? colors : null;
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

/**
 * Short names of a panel's axes that are computed (embedding) parameters:
 * the x axis, and the y axis for the two-parameter kinds.
 */
export function derivedAxes(settings, parameters) {
  if (!settings) return [];
  const axes = TWO_PARAMETER_TYPES.includes(settings.plotType) ? [settings.xIndex, settings.yIndex] : [settings.xIndex];
  const out = [];
  for (const i of axes) {
    const p = parameters.find((q) => q.index === i);
    if (p?.derived && !out.includes(p.short_name)) out.push(p.short_name);
  }
  return out;
}
