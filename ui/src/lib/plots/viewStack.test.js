import { describe, it, expect } from 'vitest';
import { defaultPanelSettings, defaultPlotView, drillTo, freshGridPanel, setAxes, setScale, goUp, navigateTo, readViews, writeViews, repairStack } from './viewStack.svelte.js';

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
