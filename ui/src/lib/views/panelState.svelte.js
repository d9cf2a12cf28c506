// Settings of the plot panels: the main panel and up to four grid panels,
// each with its own file, population, axes, kind and colouring, and their
// workspace `views` section (written as view stacks, read back from them or
// from an older document's single `plotView`).
import {
  currentView, defaultPlotView, drillTo, readLegacyPlotView, readViews, repairStack, writeViews
} from '$lib/plots/viewStack.svelte.js';
import { pageStores, registerPageStore } from '$lib/stores/registry.svelte.js';
import { bindingFor, channelIndexIn } from '$lib/gates/bindings.js';
export const GRID_LAYOUTS = { '1x1': [1, 1], '1x2': [2, 1], '2x1': [1, 2], '2x2': [2, 2] };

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

export class PanelStates {
  layout = $state('1x1');
  main = $state(defaultPanel());
  grid = $state([defaultPanel(), defaultPanel(), defaultPanel(), defaultPanel()]);
  /** raised by the analyst's edits (the workspace turns dirty); not by drilling, suggestions or restoring */
  revision = $state(0);

  get dims() {
    return GRID_LAYOUTS[this.layout] ?? [1, 1];
  }

  get count() {
    const [c, r] = this.dims;
    return c * r;
  }

  setLayout(layout) {
    if (!GRID_LAYOUTS[layout] || layout === this.layout) return;
    this.layout = layout;
    this.revision += 1;
  }

  /** One setting changed by the analyst. */
  set(settings, key, value) {
    if (settings[key] === value) return;
    settings[key] = value;
    this.revision += 1;
  }

  /** Settings of panel i: the main panel's while one panel is shown. */
  panel(i) {
    return this.count > 1 ? this.grid[i] : this.main;
  }

  setPanelFile(i, path) {
    if (!this.grid[i] || this.grid[i].filePath === path) return;
    Object.assign(this.grid[i], { filePath: path, populationId: null });
    this.revision += 1;
  }

  /** Picking a parameter lets scale suggestions apply to that axis again. */
  setAxis(settings, axis, index) {
    const changed = settings[`${axis}Index`] !== index;
    if (axis === 'x') Object.assign(settings, { xIndex: index, xChosen: false });
    else Object.assign(settings, { yIndex: index, yChosen: false });
    if (changed) this.revision += 1;
  }

  setScale(settings, axis, scale, chosen = true) {
    if (axis === 'x') Object.assign(settings, { xTransform: scale, xChosen: chosen || settings.xChosen });
    else Object.assign(settings, { yTransform: scale, yChosen: chosen || settings.yChosen });
    if (chosen) this.revision += 1;
  }

  reset() {
    this.layout = '1x1';
    this.main = defaultPanel();
    this.grid = [defaultPanel(), defaultPanel(), defaultPanel(), defaultPanel()];
  }

  /** Suggested scales go to axes whose scale the analyst did not choose. */
  applySuggestions(settings, suggestions) {
    const sx = suggestions?.[settings.xIndex];
    const sy = suggestions?.[settings.yIndex];
    if (sx && !settings.xChosen && sx !== settings.xTransform) settings.xTransform = sx;
    if (sy && !settings.yChosen && sy !== settings.yTransform) settings.yTransform = sy;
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

export const panelStates = new PanelStates();

/** Export title: the file's name, then the drilled gates' names. */
export function exportTitle(fileName, gateNames) {
  return gateNames.length ? `${fileName}: ${gateNames.join(' / ')}` : fileName;
}

/** Path of the file shown by a grid panel: its own when still open, else the active file. */
export function shownFile(panelPath, openPaths, activePath) {
  return panelPath && openPaths.includes(panelPath) ? panelPath : activePath;
}

/** Axes a gate is drawn on: [x, y], or [x] for a range; null for other kinds. */
export function gateAxes(gate) {
  if (!gate) return null;
  if (gate.type === 'range') return [gate.param_index];
  if (Number.isInteger(gate.x_param_index) && Number.isInteger(gate.y_param_index)) return [gate.x_param_index, gate.y_param_index];
  return null;
}

/**
 * The plot moves to a gate chosen in the list: its parent population on the
 * gate's own axes. A removed gate that was shown, or an ancestor of it, sends
 * the panels showing it back to all events.
 */
export function connectGateHooks(gateStore, states = panelStates) {
  if (!gateStore) return;
  gateStore.viewGateHook = (id) => {
    const node = gateStore.find(id);
    if (!node) return;
    const s = states.panel(0);
    s.populationId = node.parentId ?? null;
    const axes = gateAxes(node.gate);
    if (axes?.length === 2) Object.assign(s, { xIndex: axes[0], yIndex: axes[1], xChosen: false, yChosen: false });
    else if (axes?.length === 1) Object.assign(s, { xIndex: axes[0], xChosen: false, plotType: s.plotType === 'overlay' ? 'overlay' : 'histogram' });
  };
  gateStore.gateDeletedHook = (id) => {
    for (const s of [states.main, ...states.grid]) {
      if (!s.populationId) continue;
      const chain = [s.populationId, ...gateStore.getAncestorIds(s.populationId)];
      if (chain.includes(id)) s.populationId = null;
    }
  };
}

// ---- workspace section

const SETTING_KEYS = ['plotType', 'colorMode', 'colorParamIndex', 'compareFiles', 'showBackgate', 'densityPalette', 'contourPalette', 'zebraPalette'];

/** A panel's population and axes as a view stack: all events, then the drill path to the population. */
export function panelStack(s, gateStore) {
  const base = defaultPlotView({ xParamIndex: s.xIndex, yParamIndex: s.yIndex, xTransform: s.xTransform, yTransform: s.yTransform });
  if (s.xChosen) base.xScaleChosen = true;
  if (s.yChosen) base.yScaleChosen = true;
  const id = s.populationId;
  if (!id || !gateStore?.find?.(id)) return [base];
  return drillTo([base], [...[...gateStore.getAncestorIds(id)].reverse(), id]);
}

function stackSettings(stack) {
  const v = currentView(stack);
  return {
    populationId: v.populationGateId ?? null,
    xIndex: v.xParamIndex,
    yIndex: v.yParamIndex,
    xTransform: v.xTransform,
    yTransform: v.yTransform,
    xChosen: v.xScaleChosen === true,
    yChosen: v.yScaleChosen === true
  };
}

function settingsOf(s) {
  const o = Object.fromEntries(SETTING_KEYS.map((k) => [k, s[k]]));
  o.zebraBands = s.bandCount;
  return o;
}

function panelFrom(read, stack) {
  const p = defaultPanel();
  for (const k of SETTING_KEYS) if (read[k] !== undefined) p[k] = read[k];
  p.bandCount = read.zebraBands ?? 16;
  return Object.assign(p, stackSettings(stack));
}

/**
 * The workspace's `views` store over the panel settings.
 * @param {PanelStates} states
 * @param {() => any} gates the gate store (for drill paths and repair)
 */
export function viewsSection(states, gates) {
  return {
    get revision() {
      return states.revision;
    },
    reset: () => states.reset(),
    serializeSection({ activePath, parametersOf }) {
      const g = gates();
      const paramsOf = (p) => parametersOf?.(p ?? activePath) ?? [];
      const panel = {
        layout: states.layout,
        main: settingsOf(states.main),
        grid: states.grid.map((s) => ({ ...settingsOf(s), filePath: s.filePath, viewStack: panelStack(s, g) }))
      };
      const views = writeViews(panelStack(states.main, g), panel, paramsOf);
      const m = states.main;
      return { views, plotView: { populationGateId: m.populationId ?? null, xParamIndex: m.xIndex, yParamIndex: m.yIndex } };
    },
    restoreSection(views, plotView) {
      const g = gates();
      const exists = (id) => !!g?.find?.(id);
      const parentOf = g ? (id) => g.find(id)?.parentId ?? null : null;
      // An older document wrote an empty `views`; its `plotView` says what was shown.
      const read = views && (views.main || views.grid) ? readViews(views) : null;
      if (read) {
        states.layout = read.layout;
        states.main = panelFrom(read.main, repairStack(read.mainStack, exists, parentOf));
        const grid = read.grid.map((p) => ({ ...panelFrom(p, repairStack(p.viewStack, exists, parentOf)), filePath: p.filePath }));
        while (grid.length < 4) grid.push(defaultPanel());
        states.grid = grid;
      } else {
        states.reset();
        states.main = panelFrom({}, readLegacyPlotView(plotView, g));
      }
    },
    replaceFilePath(from, to) {
      for (const s of states.grid) if (s.filePath === from) s.filePath = to;
    }
  };
}

registerPageStore('views', viewsSection(panelStates, () => pageStores.gates));
