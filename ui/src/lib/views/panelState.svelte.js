// Settings of the plot panels: the main panel and up to four grid panels,
// each with its own file, population, axes, kind and colouring, and their
// workspace `views` section (written as view stacks, read back from them or
// from an older document's single `plotView`).
import {
  GridPanel, PanelSettings, PlotPanelStore, ViewStackStore, afterGateDeleted, currentView, defaultPlotView, drillPath, drillTo,
  gateAxes, goUp, navigateTo, readLegacyPlotView, readViews, repairStack, setAxes, setScale, stackBreadcrumbs, writeViews
} from '$lib/plots/viewStack.svelte.js';
import { pageStores, registerPageStore } from '$lib/stores/registry.svelte.js';
import { bindingFor, channelIndexIn } from '$lib/gates/bindings.js';
export const GRID_LAYOUTS = { '1x1': [1, 1], '1x2': [2, 1], '2x1': [1, 2], '2x2': [2, 2] };

/** A panel's fields as they were before the stack kept them (tests and defaults). */
export function defaultPanel() {
  return {
    filePath: null,
    populationId: null,
    plotType: 'scatter',
    xIndex: 0,
    yIndex: 1,
    xTransform: 'linear',
    yTransform: 'linear',
    xChosen: false,
    yChosen: false,
    colorMode: 'none',
    colorParamIndex: 0,
    showBackgate: false,
    densityPalette: 'jet',
    contourPalette: 'viridis',
    zebraPalette: 'jet',
    bandCount: 16,
    compareFiles: false
  };
}

/** The settings field that holds a kind's palette. */
export function paletteKey(plotType) {
  return plotType === 'contour' ? 'contourPalette' : plotType === 'zebra' ? 'zebraPalette' : 'densityPalette';
}

const SETTING_FIELDS = ['plotType', 'colorMode', 'colorParamIndex', 'compareFiles', 'showBackgate', 'densityPalette', 'contourPalette', 'zebraPalette'];

/**
 * What one panel shows, read as flat fields: the kind and colouring from its
 * settings, the population, axes and scales from the top of its view stack.
 * Writing a field moves the stack without an edit (navigation, suggestions,
 * channels followed to another file); the analyst's edits go through
 * `PanelStates`. The main panel's stack is the view-stack store's.
 */
export class PanelView {
  #states;
  #index;

  /** @param {PanelStates} states @param {number | null} index grid index, null for the main panel */
  constructor(states, index) {
    this.#states = states;
    this.#index = index;
  }

  get isMain() {
    return this.#index === null;
  }

  get gridIndex() {
    return this.#index;
  }

  get settings() {
    return this.#index === null ? this.#states.plots.main : this.#states.plots.grid[this.#index];
  }

  get stack() {
    return this.#index === null ? this.#states.views.viewStack : this.#states.plots.grid[this.#index].viewStack;
  }

  /** Replaces the stack; `edit` raises the owning store's revision. */
  setStack(stack, edit = false) {
    if (this.#index === null) this.#states.views.setStack(stack, edit);
    else this.#states.plots.setPanelStack(this.#index, stack, edit);
  }

  get view() {
    return currentView(this.stack);
  }

  get populationId() {
    return this.view.populationGateId ?? null;
  }

  /** Shows a population: an entry of the stack is navigated to, any other gate drilled into. */
  set populationId(id) {
    this.showPopulation(id);
  }

  showPopulation(id) {
    const stack = this.stack;
    if (!id) return this.setStack(navigateTo(stack, 0));
    const at = stack.findIndex((v) => v.populationGateId === id);
    if (at > 0) return this.setStack(navigateTo(stack, at));
    const gates = this.#states.gates();
    if (!gates?.find?.(id)) return;
    this.setStack(drillTo(stack, drillPath(gates, id)));
  }

  goUp() {
    this.setStack(goUp(this.stack));
  }

  navigateTo(index) {
    this.setStack(navigateTo(this.stack, index));
  }

  breadcrumbs() {
    return stackBreadcrumbs(this.stack, this.#states.gates());
  }

  get xIndex() {
    return this.view.xParamIndex;
  }
  set xIndex(i) {
    this.setStack(setAxes(this.stack, i, this.view.yParamIndex));
  }
  get yIndex() {
    return this.view.yParamIndex;
  }
  set yIndex(i) {
    this.setStack(setAxes(this.stack, this.view.xParamIndex, i));
  }
  get xTransform() {
    return this.view.xTransform;
  }
  set xTransform(s) {
    this.setStack(setScale(this.stack, 'x', s));
  }
  get yTransform() {
    return this.view.yTransform;
  }
  set yTransform(s) {
    this.setStack(setScale(this.stack, 'y', s));
  }
  get xChosen() {
    return this.view.xScaleChosen === true;
  }
  set xChosen(on) {
    this.setStack(setScale(this.stack, 'x', this.view.xTransform, !!on));
  }
  get yChosen() {
    return this.view.yScaleChosen === true;
  }
  set yChosen(on) {
    this.setStack(setScale(this.stack, 'y', this.view.yTransform, !!on));
  }

  get bandCount() {
    return this.settings.zebraBands;
  }
  set bandCount(n) {
    this.settings.zebraBands = n;
  }

  get filePath() {
    return this.#index === null ? null : /** @type {GridPanel} */ (this.settings).filePath;
  }
  /** A panel adopting a file is not an edit; the analyst's choice goes through `setPanelFile`. */
  set filePath(path) {
    if (this.#index !== null) /** @type {GridPanel} */ (this.settings).filePath = path;
  }

  /** The flat fields and the stack, for test hooks and logs. */
  toJSON() {
    const o = { filePath: this.filePath, populationId: this.populationId };
    for (const k of [...SETTING_FIELDS, 'xIndex', 'yIndex', 'xTransform', 'yTransform', 'xChosen', 'yChosen', 'bandCount']) o[k] = this[k];
    o.viewStack = this.stack;
    return o;
  }
}
for (const key of SETTING_FIELDS) {
  Object.defineProperty(PanelView.prototype, key, {
    get() {
      return this.settings[key];
    },
    set(v) {
      this.settings[key] = v;
    }
  });
}

/**
 * A panel with the settings fields the loop above gives it.
 * @typedef {PanelView & Pick<PanelSettings, 'plotType' | 'colorMode' | 'colorParamIndex' | 'compareFiles' |
 *   'showBackgate' | 'densityPalette' | 'contourPalette' | 'zebraPalette'>} ShownPanel
 */

export class PanelStates {
  views;
  plots = new PlotPanelStore();
  gates;
  /** @type {ShownPanel} */
  main;
  /** @type {ShownPanel[]} */
  grid;

  /** @param {() => any} gates the gate store */
  constructor(gates = () => null) {
    this.gates = gates;
    this.views = new ViewStackStore(gates);
    this.main = /** @type {ShownPanel} */ (new PanelView(this, null));
    this.grid = [0, 1, 2, 3].map((i) => /** @type {ShownPanel} */ (new PanelView(this, i)));
  }

  get layout() {
    return this.plots.layout;
  }

  /** raised by the analyst's edits (the workspace turns dirty); not by drilling, suggestions or restoring */
  get revision() {
    return this.views.revision + this.plots.revision;
  }

  get dims() {
    return GRID_LAYOUTS[this.layout] ?? [1, 1];
  }

  get count() {
    const [c, r] = this.dims;
    return c * r;
  }

  setLayout(layout) {
    this.plots.setLayout(layout);
  }

  /** One setting changed by the analyst. */
  set(panel, key, value) {
    if (key === 'bandCount') key = 'zebraBands';
    this.plots.set(panel instanceof PanelView ? panel.settings : panel, key, value);
  }

  /** Settings of panel i: the main panel's while one panel is shown. */
  panel(i) {
    return this.count > 1 ? this.grid[i] : this.main;
  }

  setPanelFile(i, path) {
    this.plots.setPanelFile(i, path);
  }

  /** Picking a parameter lets scale suggestions apply to that axis again. */
  setAxis(panel, axis, index) {
    const v = panel.view;
    const [x, y] = axis === 'x' ? [index, v.yParamIndex] : [v.xParamIndex, index];
    let next = setAxes(panel.stack, x, y);
    next = setScale(next, axis, currentView(next)[`${axis}Transform`], false);
    panel.setStack(next, x !== v.xParamIndex || y !== v.yParamIndex);
  }

  setScale(panel, axis, scale, chosen = true) {
    // an automatic scale keeps an earlier choice; a chosen one marks it
    panel.setStack(setScale(panel.stack, axis, scale, chosen ? true : undefined), !!chosen);
  }

  reset() {
    this.views.restore([defaultPlotView()]);
    this.plots.reset();
  }

  /** Suggested scales go to axes whose scale the analyst did not choose. */
  applySuggestions(panel, suggestions) {
    const v = panel.view;
    const sx = suggestions?.[v.xParamIndex];
    const sy = suggestions?.[v.yParamIndex];
    let next = panel.stack;
    if (sx && !v.xScaleChosen && sx !== v.xTransform) next = setScale(next, 'x', sx);
    if (sy && !v.yScaleChosen && sy !== v.yTransform) next = setScale(next, 'y', sy);
    panel.setStack(next);
  }
}

/**
 * A panel moved to another file: its axes and colour-by parameter keep their
 * channels by name where the new file has them, and otherwise take the view's
 * default for that file (first and second parameter, colour by the first),
 * never an index the file does not have. An axis that changes channel drops
 * its chosen scale so the file's suggestion applies. `from` is the parameter
 * list the indices were picked on (none: an index is kept while in range).
 * Navigation, not an edit: no revision. Returns whether anything changed.
 */
/** panel settings → the parameter list their indices were picked on */
export const pickedOn = new WeakMap();

export function followChannels(settings, from, to) {
  if (settings instanceof PanelView) return followStack(settings, from, to);
  if (!Array.isArray(to) || to.length === 0) return false;
  const defaults = { xIndex: 0, yIndex: Math.min(1, to.length - 1), colorParamIndex: 0 };
  let changed = false;
  for (const key of ['xIndex', 'yIndex', 'colorParamIndex']) {
    const i = settings[key];
    const binding = Array.isArray(from) ? bindingFor(from, i) : null;
    const j = channelIndexIn(binding, i, to) ?? defaults[key];
    const sameChannel = binding ? channelIndexIn(binding, i, to) !== null : j === i;
    if (j !== i) {
      settings[key] = j;
      changed = true;
    }
    if (!sameChannel && key !== 'colorParamIndex') {
      const axis = key[0];
      if (settings[`${axis}Chosen`]) settings[`${axis}Chosen`] = false;
      if (settings[`${axis}Transform`] !== 'linear') settings[`${axis}Transform`] = 'linear';
      changed = true;
    }
  }
  return changed;
}

/**
 * panel → parameter list (by its channels) → the levels it showed on a file
 * whose axes the next file lacked (an embedding's columns, a channel of one
 * instrument), so that coming back shows them again instead of the defaults
 * the other file gave.
 */
const leftViews = new WeakMap();
const AXIS_FIELDS = ['xParamIndex', 'yParamIndex', 'xTransform', 'yTransform', 'xScaleChosen', 'yScaleChosen', 'xTransformParams', 'yTransformParams'];
const listKey = (ps) => JSON.stringify(ps.map((p) => [p?.short_name ?? null, p?.long_name ?? null]));

function losesAxis(stack, from, to) {
  return stack.some((v) =>
    [v.xParamIndex, v.yParamIndex].some((i) => {
      const binding = bindingFor(from, i);
      return !binding || channelIndexIn(binding, i, to) === null;
    })
  );
}

/** A level of the same population takes the axes and scales it had when the file was left. */
function withLeftAxes(stack, left) {
  return stack.map((v) => {
    const w = left.find((l) => (l.populationGateId ?? null) === (v.populationGateId ?? null));
    if (!w) return v;
    const next = { ...v };
    for (const k of AXIS_FIELDS) {
      if (w[k] === undefined) delete next[k];
      else next[k] = w[k];
    }
    return next;
  });
}

/** Every level of a panel's stack follows its channels, so going up shows the same channels too. */
function followStack(panel, from, to) {
  if (!Array.isArray(to) || to.length === 0) return false;
  let left = leftViews.get(panel);
  if (!left) leftViews.set(panel, (left = new Map()));
  if (Array.isArray(from) && from.length > 0 && losesAxis(panel.stack, from, to)) {
    left.set(listKey(from), { stack: $state.snapshot(panel.stack), colorParamIndex: panel.colorParamIndex });
  }
  const back = left.get(listKey(to)) ?? null;
  left.delete(listKey(to));
  let changed = false;
  const top = panel.stack.length - 1;
  const stack = panel.stack.map((v, i) => {
    const flat = {
      xIndex: v.xParamIndex, yIndex: v.yParamIndex, xTransform: v.xTransform, yTransform: v.yTransform,
      xChosen: v.xScaleChosen === true, yChosen: v.yScaleChosen === true,
      colorParamIndex: i === top ? panel.colorParamIndex : 0
    };
    if (!followChannels(flat, from, to)) return v;
    changed = true;
    if (i === top && flat.colorParamIndex !== panel.colorParamIndex) panel.colorParamIndex = flat.colorParamIndex;
    const next = { ...v, xParamIndex: flat.xIndex, yParamIndex: flat.yIndex, xTransform: flat.xTransform, yTransform: flat.yTransform };
    for (const a of ['x', 'y']) {
      if (flat[`${a}Chosen`]) next[`${a}ScaleChosen`] = true;
      else delete next[`${a}ScaleChosen`];
      if (next[`${a}Transform`] !== v[`${a}Transform`]) delete next[`${a}TransformParams`];
    }
    return next;
  });
  // levels drilled into meanwhile keep their followed axes
  if (back) {
    panel.setStack(withLeftAxes(stack, back.stack));
    if (back.colorParamIndex < to.length) panel.colorParamIndex = back.colorParamIndex;
    return true;
  }
  if (changed) panel.setStack(stack);
  return changed;
}

export const panelStates = new PanelStates(() => pageStores.gates);

/** Export title: the file's name, then the drilled gates' names. */
export function exportTitle(fileName, gateNames) {
  return gateNames.length ? `${fileName}: ${gateNames.join(' / ')}` : fileName;
}

/** Path of the file shown by a grid panel: its own when still open, else the active file. */
export function shownFile(panelPath, openPaths, activePath) {
  return panelPath && openPaths.includes(panelPath) ? panelPath : activePath;
}

export { gateAxes };

/**
 * The plot moves to a gate chosen in the list: its parent population on the
 * gate's own axes (asked of the main panel through `requestedParams`). A
 * removed gate that a panel shows sends that panel to the entry below it.
 */
export function connectGateHooks(gateStore, states = panelStates) {
  if (!gateStore) return;
  gateStore.viewGateHook = (id, path) => {
    const node = gateStore.find(id);
    if (!node) return;
    states.views.viewGate(id, path);
    // a range is shown on a histogram
    if (node.gate?.type === 'range' && states.main.plotType !== 'overlay') states.main.plotType = 'histogram';
  };
  gateStore.drillDownHook = (id) => {
    const p = states.panel(0);
    if (p.isMain) states.views.drillDown(id);
    else if (gateStore.find(id)) states.plots.navigatePanel(p.gridIndex, drillTo(p.stack, drillPath(gateStore, id)));
  };
  gateStore.gateDeletedHook = (id) => {
    states.views.handleGateDeleted(id);
    states.grid.forEach((p, i) => states.plots.navigatePanel(i, afterGateDeleted(p.stack, id)));
  };
}

/** Applies an axis request to the main panel (not an edit) and clears it. */
export function consumeRequestedParams(states = panelStates) {
  const r = states.views.requestedParams;
  if (!r) return false;
  states.views.requestedParams = null;
  states.views.updateParams(r.xParamIndex, r.yParamIndex, { edit: false });
  return true;
}

// ---- workspace section

/**
 * Axes a reopened file does not have: a computed column (an embedding's
 * UMAP1 and UMAP2) lives only as long as the session that made it, and a
 * workspace keeps its index, not its values. Such an axis takes the file's
 * default (first, second parameter) on a linear scale. Returns the saved
 * channel names of the axes dropped, once each.
 */
function dropMissingAxes(states, doc, paramsOf) {
  const lost = [];
  const savedName = (docStack, i, a, index) => docStack?.[i]?.[a]?.channel ?? `P${index + 1}`;
  const fix = (panel, docStack) => {
    const params = paramsOf(panel.isMain ? null : panel.filePath);
    if (!Array.isArray(params) || params.length === 0) return;
    const defaults = { x: 0, y: Math.min(1, params.length - 1) };
    let changed = false;
    const stack = panel.stack.map((v, i) => {
      let next = v;
      for (const a of ['x', 'y']) {
        const index = next[`${a}ParamIndex`];
        if (index < params.length) continue;
        const name = savedName(docStack, i, a, index);
        if (!lost.includes(name)) lost.push(name);
        next = { ...next, [`${a}ParamIndex`]: defaults[a], [`${a}Transform`]: 'linear' };
        delete next[`${a}ScaleChosen`];
        delete next[`${a}TransformParams`];
        changed = true;
      }
      return next;
    });
    if (changed) panel.setStack(stack);
  };
  fix(states.main, doc?.main?.viewStack);
  states.grid.forEach((p, i) => fix(p, doc?.grid?.[i]?.viewStack));
  return lost;
}

/**
 * The workspace's `views` store over the panel settings.
 * @param {PanelStates} states
 * @param {() => any} gates the gate store (for drill paths and repair)
 */
export function viewsSection(states, gates) {
  const forget = () => {
    for (const p of [states.main, ...states.grid]) {
      pickedOn.delete(p);
      leftViews.delete(p);
    }
  };
  return {
    get revision() {
      return states.revision;
    },
    reset: () => {
      forget();
      states.reset();
    },
    serializeSection({ activePath, parametersOf }) {
      const paramsOf = (p) => parametersOf?.(p ?? activePath) ?? [];
      const panel = { layout: states.layout, main: states.plots.main, grid: states.plots.grid };
      const views = writeViews(states.views.viewStack, panel, paramsOf);
      const v = currentView(states.views.viewStack);
      return { views, plotView: { populationGateId: v.populationGateId ?? null, xParamIndex: v.xParamIndex, yParamIndex: v.yParamIndex } };
    },
    /** @returns {string[]} the channels of axes the reopened files no longer have (computed columns) */
    restoreSection(views, plotView, { activePath = null, parametersOf = null } = {}) {
      const g = gates();
      const exists = (id) => !!g?.find?.(id);
      const parentOf = g ? (id) => g.find(id)?.parentId ?? null : null;
      forget();
      // An older document wrote an empty `views`; its `plotView` says what was shown.
      const read = views && (views.main || views.grid) ? readViews(views) : null;
      if (read) {
        states.plots.restore({
          layout: read.layout,
          main: new PanelSettings(read.main),
          grid: read.grid.map((p) => new GridPanel({ ...p, viewStack: repairStack(p.viewStack, exists, parentOf) }))
        });
        states.views.restore(repairStack(read.mainStack, exists, parentOf));
      } else {
        states.plots.reset();
        states.views.restore(readLegacyPlotView(plotView, g));
      }
      const lost = parametersOf ? dropMissingAxes(states, read ? views : null, (p) => parametersOf(p ?? activePath)) : [];
      const v = currentView(states.views.viewStack);
      states.views.requestedParams = { xParamIndex: v.xParamIndex, yParamIndex: v.yParamIndex };
      return lost;
    },
    replaceFilePath(from, to) {
      for (const p of states.plots.grid) if (p.filePath === from) p.filePath = to;
    }
  };
}

registerPageStore('views', viewsSection(panelStates, () => pageStores.gates));
