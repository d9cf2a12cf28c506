// What each plot shows as a stack of views from all events down a drill
// path, the stack operations, and the workspace form of the plot area's
// layout, panel settings and stacks.
import { SCALE_WORDS } from './scales.js';

const newId = () => globalThis.crypto?.randomUUID?.() ?? `${Date.now().toString(16)}-${Math.random().toString(16).slice(2)}`;

export function defaultPlotView(fields = {}) {
  return { id: newId(), populationGateId: null, xParamIndex: 0, yParamIndex: 1, xTransform: 'linear', yTransform: 'linear', ...fields };
}

export const currentView = (stack) => stack[stack.length - 1];

export function setAxes(stack, x, y) {
  const cur = currentView(stack);
  if (cur.xParamIndex === x && cur.yParamIndex === y) return stack;
  const next = { ...cur, xParamIndex: x, yParamIndex: y };
  if (x !== cur.xParamIndex) delete next.xScaleChosen;
  if (y !== cur.yParamIndex) delete next.yScaleChosen;
  return [...stack.slice(0, -1), next];
}

export function setScale(stack, axis, scale, chosen) {
  const cur = currentView(stack);
  const tk = `${axis}Transform`;
  const ck = `${axis}ScaleChosen`;
  const flagChanges = chosen === true ? cur[ck] !== true : chosen === false ? cur[ck] !== undefined : false;
  if (cur[tk] === scale && !flagChanges) return stack;
  const next = { ...cur, [tk]: scale };
  if (cur[tk] !== scale) delete next[`${axis}TransformParams`];
  if (chosen === true) next[ck] = true;
  else if (chosen === false) delete next[ck];
  return [...stack.slice(0, -1), next];
}

export function drillTo(stack, path) {
  if (!path?.length || currentView(stack).populationGateId === path[path.length - 1]) return stack;
  const cur = currentView(stack);
  const { id: _id, populationGateId: _p, ...settings } = cur;
  return [{ ...stack[0], populationGateId: null }, ...path.map((g) => ({ ...structuredClone(settings), id: newId(), populationGateId: g }))];
}

export function goUp(stack) {
  if (stack.length > 1) return stack.slice(0, -1);
  if (stack[0].populationGateId !== null) return [{ ...stack[0], populationGateId: null }];
  return stack;
}

export function navigateTo(stack, index) {
  if (index < 0) return stack;
  if (index === 0) {
    if (stack.length === 1 && stack[0].populationGateId === null) return stack;
    return [{ ...stack[0], populationGateId: null }];
  }
  if (index < stack.length - 1) return stack.slice(0, index + 1);
  return stack;
}

// ---- plot panel

export const PLOT_TYPES = ['scatter', 'density', 'zebra', 'contour', 'histogram', 'overlay'];
export const COLOR_MODES = ['none', 'parameter', 'gate'];
export const PALETTE_NAMES = ['jet', 'viridis', 'inferno', 'grayscale'];
export const LAYOUTS = ['1x1', '1x2', '2x1', '2x2'];

export function defaultPanelSettings() {
  return { plotType: 'scatter', colorMode: 'none', colorParamIndex: 0, compareFiles: false, showBackgate: false, densityPalette: 'jet', contourPalette: 'viridis', zebraPalette: 'jet', zebraBands: 16 };
}
export const freshGridPanel = () => ({ ...defaultPanelSettings(), filePath: null, viewStack: [defaultPlotView()] });

// ---- workspace form

function paramRef(index, params) {
  const ref = { paramIndex: index };
  const p = params?.find((q) => q.index === index);
  if (p) {
    ref.channel = p.short_name;
    if (p.long_name && p.long_name.trim()) ref.marker = p.long_name;
  }
  return ref;
}

function writeSettings(s, params) {
  const o = {};
  for (const k of ['plotType', 'colorMode', 'compareFiles', 'showBackgate', 'densityPalette', 'contourPalette', 'zebraPalette', 'zebraBands']) o[k] = s[k];
  if (s.colorMode === 'parameter') o.colorParam = paramRef(s.colorParamIndex, params);
  return o;
}

function writeStack(stack, params) {
  const axis = (v, a) => {
    const o = { ...paramRef(v[`${a}ParamIndex`], params), transform: v[`${a}Transform`] };
    const tp = v[`${a}TransformParams`];
    if (tp && Object.keys(tp).length) o.transformParams = { ...tp };
    if (v[`${a}ScaleChosen`]) o.scaleChosen = true;
    return o;
  };
  return stack.map((v) => ({ populationGateId: v.populationGateId, x: axis(v, 'x'), y: axis(v, 'y') }));
}

/** @param paramsOf (path | null) → parameter list of that file (null: the active file) */
export function writeViews(viewStack, panel, paramsOf) {
  return {
    layout: panel.layout,
    main: { ...writeSettings(panel.main, paramsOf(null)), viewStack: writeStack(viewStack, paramsOf(null)) },
    grid: panel.grid.map((p) => {
      const params = paramsOf(p.filePath ?? null);
      return { ...writeSettings(p, params), filePath: p.filePath, viewStack: writeStack(p.viewStack, params) };
    })
  };
}

const isObj = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const isIndex = (v) => Number.isInteger(v) && v >= 0;

function readSettings(o) {
  const d = defaultPanelSettings();
  const pick = (k, list) => (list.includes(o[k]) ? o[k] : d[k]);
  const s = {
    plotType: pick('plotType', PLOT_TYPES),
    colorMode: pick('colorMode', COLOR_MODES),
    colorParamIndex: isIndex(o.colorParam?.paramIndex) ? o.colorParam.paramIndex : 0,
    compareFiles: typeof o.compareFiles === 'boolean' ? o.compareFiles : false,
    showBackgate: typeof o.showBackgate === 'boolean' ? o.showBackgate : false,
    densityPalette: pick('densityPalette', PALETTE_NAMES),
    contourPalette: pick('contourPalette', PALETTE_NAMES),
    zebraPalette: pick('zebraPalette', PALETTE_NAMES),
    zebraBands: Number.isFinite(o.zebraBands) ? Math.min(32, Math.max(4, Math.round(o.zebraBands))) : 16
  };
  return s;
}

function readStack(list) {
  if (!Array.isArray(list) || list.length === 0) return null;
  return list.map((e) => {
    if (!isObj(e)) return defaultPlotView();
    const v = defaultPlotView({ populationGateId: typeof e.populationGateId === 'string' ? e.populationGateId : null });
    for (const a of ['x', 'y']) {
      const ax = isObj(e[a]) ? e[a] : {};
      if (isIndex(ax.paramIndex)) v[`${a}ParamIndex`] = ax.paramIndex;
      if (SCALE_WORDS.includes(ax.transform)) v[`${a}Transform`] = ax.transform;
      if (ax.scaleChosen === true) v[`${a}ScaleChosen`] = true;
      if (isObj(ax.transformParams)) {
        const tp = Object.fromEntries(Object.entries(ax.transformParams).filter(([, n]) => typeof n === 'number' && Number.isFinite(n)));
        if (Object.keys(tp).length) v[`${a}TransformParams`] = tp;
      }
    }
    return v;
  });
}

/**
 * Stack repaired against the gate tree: unknown gates cut or skipped, and
 * with known parents each entry must be the child of the one before.
 * @param exists (id) → boolean; parentOf (id) → id | null, or null when parents are unknown
 */
export function repairStack(stack, exists, parentOf) {
  if (!stack?.length) return [defaultPlotView()];
  const first = { ...stack[0] };
  if (first.populationGateId && !exists(first.populationGateId)) first.populationGateId = null;
  const out = [first];
  for (const v of stack.slice(1)) {
    if (!v.populationGateId || !exists(v.populationGateId)) {
      if (parentOf) continue;
      break;
    }
    if (parentOf && (parentOf(v.populationGateId) ?? null) !== (out[out.length - 1].populationGateId ?? null)) break;
    out.push(v);
  }
  return out;
}

/** Views of a workspace document, or null when it has none. */
export function readViews(doc) {
  if (!isObj(doc)) return null;
  const main = isObj(doc.main) ? doc.main : {};
  const grid = Array.isArray(doc.grid) ? doc.grid.slice(0, 4) : [];
  return {
    layout: LAYOUTS.includes(doc.layout) ? doc.layout : '1x1',
    main: readSettings(main),
    mainStack: readStack(main.viewStack) ?? [defaultPlotView()],
    grid: grid.map((p) => (isObj(p) ? { ...readSettings(p), filePath: typeof p.filePath === 'string' ? p.filePath : null, viewStack: readStack(p.viewStack) ?? [defaultPlotView()] } : freshGridPanel()))
  };
}

/** An older document's single `plotView` as a stack. */
export function readLegacyPlotView(pv, gates) {
  const v = defaultPlotView();
  if (!isObj(pv)) return [v];
  if (isIndex(pv.xParamIndex)) v.xParamIndex = pv.xParamIndex;
  if (isIndex(pv.yParamIndex)) v.yParamIndex = pv.yParamIndex;
  const id = pv.populationGateId;
  if (typeof id === 'string' && gates?.find(id)) return drillTo([v], [...[...gates.getAncestorIds(id)].reverse(), id]);
  return [v];
}
