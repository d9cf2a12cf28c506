// Settings of the plot panels: the main panel and up to four grid panels,
// each with its own file, population, axes, kind and colouring.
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
    palette: undefined,
    bandCount: 16,
    compareFiles: false
  };
}

export class PanelStates {
  layout = $state('1x1');
  main = $state(defaultPanel());
  grid = $state([defaultPanel(), defaultPanel(), defaultPanel(), defaultPanel()]);

  get dims() {
    return GRID_LAYOUTS[this.layout] ?? [1, 1];
  }

  get count() {
    const [c, r] = this.dims;
    return c * r;
  }

  setLayout(layout) {
    if (GRID_LAYOUTS[layout]) this.layout = layout;
  }

  /** Settings of panel i: the main panel's while one panel is shown. */
  panel(i) {
    return this.count > 1 ? this.grid[i] : this.main;
  }

  setPanelFile(i, path) {
    Object.assign(this.grid[i], { filePath: path, populationId: null });
  }

  /** Picking a parameter lets scale suggestions apply to that axis again. */
  setAxis(settings, axis, index) {
    if (axis === 'x') Object.assign(settings, { xIndex: index, xChosen: false });
    else Object.assign(settings, { yIndex: index, yChosen: false });
  }

  setScale(settings, axis, scale, chosen = true) {
    if (axis === 'x') Object.assign(settings, { xTransform: scale, xChosen: chosen || settings.xChosen });
    else Object.assign(settings, { yTransform: scale, yChosen: chosen || settings.yChosen });
  }

  /** Suggested scales go to axes whose scale the analyst did not choose. */
  applySuggestions(settings, suggestions) {
    const sx = suggestions?.[settings.xIndex];
    const sy = suggestions?.[settings.yIndex];
    if (sx && !settings.xChosen && sx !== settings.xTransform) settings.xTransform = sx;
    if (sy && !settings.yChosen && sy !== settings.yTransform) settings.yTransform = sy;
  }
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
