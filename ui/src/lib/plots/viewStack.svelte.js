// What each plot shows as a stack of views from all events down a drill
// path, the stack operations, and the workspace form of the plot area's
// layout, panel settings and stacks.
import { SCALE_WORDS } from './scales.js';
import { t } from '$lib/i18n/index.svelte.js';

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

/** Axes that show a gate as the gate store displays it: [x, y], or [x] for a range. */
export function gateAxes(gate) {
  if (!gate) return null;
  if (gate.type === 'range') return Number.isInteger(gate.param_index) ? [gate.param_index] : null;
  if (Number.isInteger(gate.x_param_index) && Number.isInteger(gate.y_param_index)) return [gate.x_param_index, gate.y_param_index];
  return null;
}

/** Root-first drill path to a gate: its ancestors, then the gate. */
export function drillPath(gates, gateId) {
  return [...[...(gates?.getAncestorIds?.(gateId) ?? [])].reverse(), gateId];
}

/** The stack shown after a gate is removed: the entry below the first one that showed it. */
export function afterGateDeleted(stack, gateId) {
  const at = stack.findIndex((v) => v.populationGateId === gateId);
  if (at < 0) return stack;
  return navigateTo(stack, Math.max(0, at - 1));
}

/** Breadcrumbs of a stack: all events, then every entry whose gate exists. */
export function stackBreadcrumbs(stack, gates) {
  const crumbs = [{ id: null, name: t('plots.breadcrumb.allEvents') }];
  for (const v of stack) {
    const node = v.populationGateId ? gates?.find?.(v.populationGateId) : null;
    if (node) crumbs.push({ id: node.id, name: node.name });
  }
  return crumbs;
}

/**
 * The main plot's view stack. Drilling, going up, navigating and restoring
 * are not edits; the analyst's axis and chosen scale changes are.
 */
export class ViewStackStore {
  viewStack = $state.raw([defaultPlotView()]);
  revision = $state(0);
  /** {xParamIndex, yParamIndex} the main plot is asked to show, or null */
  requestedParams = $state(null);
  #gates;

  /** @param {() => any} gates the gate store (names and ancestry) */
  constructor(gates = () => null) {
    this.#gates = gates;
  }

  get currentView() {
    return currentView(this.viewStack);
  }

  get currentPopulationGateId() {
    return this.currentView.populationGateId ?? null;
  }

  setStack(stack, countsAsEdit = false) {
    if (stack === this.viewStack) return;
    this.viewStack = stack;
    if (countsAsEdit) this.revision += 1;
  }

  restore(stack) {
    this.viewStack = stack?.length ? stack : [defaultPlotView()];
  }

  getBreadcrumbs() {
    return stackBreadcrumbs(this.viewStack, this.#gates());
  }

  initialize(x, y) {
    this.updateParams(x, y);
  }

  drillDown(gateId) {
    const gates = this.#gates();
    if (!gateId || !gates?.find?.(gateId)) return;
    this.setStack(drillTo(this.viewStack, drillPath(gates, gateId)));
  }

  viewGate(gateId, filePath) {
    const gates = this.#gates();
    const node = gateId ? gates?.find?.(gateId) : null;
    if (!node) return;
    if (node.parentId) this.drillDown(node.parentId);
    else this.reset();
    const shown = gates.displayGate?.(gateId, filePath) ?? node;
    const axes = gateAxes(shown?.gate);
    if (axes?.length === 2) this.requestedParams = { xParamIndex: axes[0], yParamIndex: axes[1] };
    else if (axes?.length === 1) this.requestedParams = { xParamIndex: axes[0], yParamIndex: this.currentView.yParamIndex };
  }

  navigateTo(index) {
    this.setStack(navigateTo(this.viewStack, index));
  }

  goUp() {
    this.setStack(goUp(this.viewStack));
  }

  reset() {
    this.navigateTo(0);
  }

  updateParams(x, y, { edit = true } = {}) {
    this.setStack(setAxes(this.viewStack, x, y), edit);
  }

  updateTransform(axis, scale, { chosen } = /** @type {{chosen?: boolean}} */ ({})) {
    this.setStack(setScale(this.viewStack, axis, scale, chosen), chosen === true);
  }

  handleGateDeleted(gateId) {
    this.setStack(afterGateDeleted(this.viewStack, gateId));
  }
}

/** Settings of one plot panel (kind, colouring, palettes). */
export class PanelSettings {
  plotType = $state('scatter');
  colorMode = $state('none');
  colorParamIndex = $state(0);
  compareFiles = $state(false);
  showBackgate = $state(false);
  densityPalette = $state('jet');
  contourPalette = $state('viridis');
  zebraPalette = $state('jet');
  zebraBands = $state(16);

  constructor(fields = {}) {
    const known = defaultPanelSettings();
    for (const [k, v] of Object.entries(fields ?? {})) if (k in known && v !== undefined) this[k] = v;
  }

  toJSON() {
    return Object.fromEntries(Object.keys(defaultPanelSettings()).map((k) => [k, this[k]]));
  }
}

/** A grid panel: its settings, its own file and its own stack. */
export class GridPanel extends PanelSettings {
  filePath = $state(null);
  viewStack = $state.raw([defaultPlotView()]);

  constructor(fields = {}) {
    super(fields);
    if (typeof fields.filePath === 'string') this.filePath = fields.filePath;
    if (Array.isArray(fields.viewStack) && fields.viewStack.length) this.viewStack = fields.viewStack;
  }

  toJSON() {
    return { ...super.toJSON(), filePath: this.filePath, viewStack: this.viewStack };
  }
}

const freshGrid = () => [0, 1, 2, 3].map(() => new GridPanel());

/** Layout of the plot area, the main plot's settings and the four grid panels. */
export class PlotPanelStore {
  layout = $state('1x1');
  main = $state.raw(new PanelSettings());
  grid = $state.raw(freshGrid());
  revision = $state(0);

  setLayout(layout) {
    if (!LAYOUTS.includes(layout) || layout === this.layout) return;
    this.layout = layout;
    this.revision += 1;
  }

  set(panelSettings, key, value) {
    if (panelSettings[key] === value) return;
    panelSettings[key] = value;
    this.revision += 1;
  }

  setPanelFile(index, path) {
    const p = this.grid[index];
    if (!p || p.filePath === path) return;
    const shown = p.viewStack?.[p.viewStack.length - 1];
    p.filePath = path;
    // One view of the whole file, on the axes shown: the panel then follows
    // those channels by name into the new file, as every plot does.
    const fresh = defaultPlotView();
    if (shown) {
      for (const k of ['xParamIndex', 'yParamIndex', 'xTransform', 'yTransform', 'xTransformParams', 'yTransformParams', 'xScaleChosen', 'yScaleChosen']) {
        if (shown[k] !== undefined) fresh[k] = shown[k];
      }
    }
    p.viewStack = [fresh];
    this.revision += 1;
  }

  setPanelStack(index, stack, countsAsEdit = true) {
    const p = this.grid[index];
    if (!p || p.viewStack === stack) return;
    p.viewStack = stack;
    if (countsAsEdit) this.revision += 1;
  }

  navigatePanel(index, stack) {
    this.setPanelStack(index, stack, false);
  }

  reset() {
    this.layout = '1x1';
    this.main = new PanelSettings();
    this.grid = freshGrid();
  }

  restore({ layout, main, grid }) {
    this.layout = LAYOUTS.includes(layout) ? layout : '1x1';
    this.main = main instanceof PanelSettings ? main : new PanelSettings(main ?? {});
    const list = (Array.isArray(grid) ? grid : []).slice(0, 4).map((g) => (g instanceof GridPanel ? g : new GridPanel(g ?? {})));
    while (list.length < 4) list.push(new GridPanel());
    this.grid = list;
  }
}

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
    /** @type {{transform: any, paramIndex: any, transformParams?: object, scaleChosen?: boolean}} */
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
