import { describe, it, expect } from 'vitest';
import { PlotPanelStore, ViewStackStore, defaultPanelSettings, defaultPlotView, drillTo, freshGridPanel, setAxes, setScale, goUp, navigateTo, readViews, writeViews, repairStack } from './viewStack.svelte.js';

const gates = {
  nodes: { p: { id: 'p', name: 'P', parentId: null }, c: { id: 'c', name: 'C', parentId: 'p' } },
  find(id) {
    return this.nodes[id] ?? null;
  },
  getAncestorIds(id) {
    const out = [];
    for (let g = this.find(id); g?.parentId; g = this.find(g.parentId)) out.push(g.parentId);
    return out;
  },
  displayGate(id) {
    return { gate: { type: 'range', param_index: 5 } };
  }
};

describe('view stack', () => {
  it('drills through the ancestry once, each level with the axes and scales of the drill', () => {
    const base = setScale([defaultPlotView()], 'x', 'logicle', true);
    const path = [...gates.getAncestorIds('c')].reverse().concat('c');
    const s = drillTo(base, path);
    expect(s.map((v) => v.populationGateId)).toEqual([null, 'p', 'c']);
    expect(s[0].id).toBe(base[0].id);
    expect(s[2]).toMatchObject({ xTransform: 'logicle', xScaleChosen: true });
    expect(drillTo(s, path)).toBe(s);
    expect(navigateTo(s, 1).map((v) => v.populationGateId)).toEqual([null, 'p']);
    expect(navigateTo(s, 0)).toHaveLength(1);
    expect(navigateTo(s, 2)).toBe(s);
  });
  it('keeps the entry id going up from one entry, drops scale choice of a changed axis', () => {
    const one = [defaultPlotView({ populationGateId: 'p', xScaleChosen: true, yScaleChosen: true })];
    const up = goUp(one);
    expect(up[0]).toMatchObject({ id: one[0].id, populationGateId: null });
    const moved = setAxes(one, 4, 1)[0];
    expect(moved.xScaleChosen).toBeUndefined();
    expect(moved.yScaleChosen).toBe(true);
    expect(setAxes(one, 0, 1)).toBe(one);
  });
});

describe('workspace views', () => {
  it('reads bad fields as defaults and writes parameter references', () => {
    const v = readViews({ layout: '3x3', main: { zebraBands: 40, plotType: 'bogus', viewStack: [{ x: { paramIndex: 3, transform: 'log', transformParams: { a: 1, b: 'x' } } }, 5] }, grid: [{ zebraBands: 3.6 }, 7] });
    expect(v.layout).toBe('1x1');
    expect(v.main).toMatchObject({ zebraBands: 32, plotType: 'scatter' });
    expect(v.mainStack[0]).toMatchObject({ xParamIndex: 3, yParamIndex: 1, xTransform: 'log', xTransformParams: { a: 1 } });
    expect(v.mainStack[1].xParamIndex).toBe(0);
    expect(v.grid.map((g) => g.zebraBands)).toEqual([4, 16]);
    const panel = { layout: '1x1', main: { ...defaultPanelSettings(), colorMode: 'parameter' }, grid: [0, 1, 2, 3].map(() => freshGridPanel()) };
    const params = [{ index: 0, short_name: 'FL1-A', long_name: 'CD3' }, { index: 1, short_name: 'FL2-A', long_name: ' ' }];
    const out = writeViews([defaultPlotView()], panel, () => params);
    expect(out.main.colorParam).toEqual({ paramIndex: 0, channel: 'FL1-A', marker: 'CD3' });
    expect(out.main.viewStack[0].y).toEqual({ paramIndex: 1, channel: 'FL2-A', transform: 'linear' });
    expect(out.grid).toHaveLength(4);
  });
  it('repairs a stack against the gate tree', () => {
    const stack = [defaultPlotView(), defaultPlotView({ populationGateId: 'gone' }), defaultPlotView({ populationGateId: 'c' })];
    const exists = (id) => id === 'c' || id === 'p';
    expect(repairStack(stack, exists, (id) => gates.find(id)?.parentId ?? null)).toHaveLength(1);
    expect(repairStack(stack, exists, null)).toHaveLength(1);
  });
});

describe('view-stack store', () => {
  const tree = {
    nodes: {
      a: { id: 'a', name: 'Lymph', parentId: null, gate: { type: 'rectangle', x_param_index: 2, y_param_index: 3 } },
      b: { id: 'b', name: 'T', parentId: 'a', gate: { type: 'range', param_index: 5 } },
      c: { id: 'c', name: 'CD4', parentId: 'b', gate: { type: 'polygon', x_param_index: 6, y_param_index: 7 } }
    },
    find(id) {
      return this.nodes[id] ?? null;
    },
    getAncestorIds(id) {
      const out = [];
      for (let g = this.find(id); g?.parentId; g = this.find(g.parentId)) out.push(g.parentId);
      return out;
    },
    displayGate(id) {
      return this.find(id);
    }
  };
  const store = () => new ViewStackStore(() => tree);
  const levels = (s) => s.viewStack.map((v) => v.populationGateId);

  it('drills through the ancestry, names the levels, and leaves the stack alone for the gate already shown', () => {
    const s = store();
    s.drillDown('c');
    expect(levels(s)).toEqual([null, 'a', 'b', 'c']);
    expect(s.getBreadcrumbs()).toEqual([{ id: null, name: 'All Events' }, { id: 'a', name: 'Lymph' }, { id: 'b', name: 'T' }, { id: 'c', name: 'CD4' }]);
    const before = s.viewStack;
    s.drillDown('c');
    s.drillDown('gone');
    expect(s.viewStack).toBe(before);
    expect(s.currentPopulationGateId).toBe('c');
    expect(s.revision).toBe(0);
  });

  it.each([
    ['the top entry', 'c', [null, 'a', 'b']],
    ['index 2 of four', 'b', [null, 'a']],
    ['the first gate', 'a', [null]],
    ['a gate not shown', 'zz', [null, 'a', 'b', 'c']]
  ])('a deleted gate at %s shows the entry below it', (_, gone, left) => {
    const s = store();
    s.drillDown('c');
    s.handleGateDeleted(gone);
    expect(levels(s)).toEqual(left);
  });

  it('axis and scale edits change only the current level and count as edits; suggestions and requests do not', () => {
    const s = store();
    s.updateParams(1, 2);
    s.updateTransform('x', 'logicle', { chosen: true });
    expect(s.revision).toBe(2);
    s.drillDown('a');
    s.updateParams(4, 5);
    s.updateTransform('y', 'asinh');
    s.updateParams(6, 7, { edit: false });
    expect(s.revision).toBe(3);
    expect(s.currentView).toMatchObject({ xParamIndex: 6, yParamIndex: 7, yTransform: 'asinh' });
    expect(s.currentView.xScaleChosen).toBeUndefined();
    s.goUp();
    expect(s.currentView).toMatchObject({ populationGateId: null, xParamIndex: 1, yParamIndex: 2, xTransform: 'logicle', xScaleChosen: true });
  });

  it('viewing a gate drills to its parent and asks for the gate\'s axes (a range keeps the current y)', () => {
    const s = store();
    s.updateParams(0, 9);
    s.viewGate('c', '/a.fcs');
    expect(levels(s)).toEqual([null, 'a', 'b']);
    expect(s.requestedParams).toEqual({ xParamIndex: 6, yParamIndex: 7 });
    s.viewGate('b', '/a.fcs');
    expect(levels(s)).toEqual([null, 'a']);
    expect(s.requestedParams).toEqual({ xParamIndex: 5, yParamIndex: 9 });
    s.viewGate('a', '/a.fcs');
    expect(levels(s)).toEqual([null]);
    s.restore([]);
    expect(s.viewStack).toHaveLength(1);
  });
});

describe('plot-panel store', () => {
  it('a panel\'s new file starts from one view of the whole file on the shown axes; stacks set by navigation are no edits', () => {
    const p = new PlotPanelStore();
    const stack = drillTo([defaultPlotView()], ['a']);
    p.navigatePanel(1, stack);
    expect(p.grid[1].viewStack).toBe(stack);
    expect(p.revision).toBe(0);
    p.setPanelStack(1, setAxes(stack, 3, 4));
    expect(p.revision).toBe(1);
    p.setPanelFile(1, '/b.fcs');
    // back to the whole file, on the axes it showed (they follow their channels by name)
    expect(p.grid[1].viewStack.map((v) => [v.populationGateId, v.xParamIndex, v.yParamIndex])).toEqual([[null, 3, 4]]);
    p.setPanelFile(1, '/b.fcs');
    p.set(p.main, 'plotType', 'density');
    p.set(p.main, 'plotType', 'density');
    p.setLayout('2x2');
    p.setLayout('2x2');
    expect(p.revision).toBe(4);
    p.restore({ layout: '3x3', main: { zebraBands: 20 }, grid: [{ filePath: '/c.fcs' }, 1, 2, 3, 4, 5] });
    expect([p.layout, p.main.zebraBands, p.grid.length, p.grid[0].filePath]).toEqual(['1x1', 20, 4, '/c.fcs']);
    p.reset();
    expect([p.layout, p.main.plotType, p.grid[0].filePath]).toEqual(['1x1', 'scatter', null]);
  });
});
