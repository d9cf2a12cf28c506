import { describe, expect, it } from 'vitest';
import { PanelStates, connectGateHooks, exportTitle, shownFile } from './panelState.svelte.js';

describe('plot panel settings', () => {
  it('a suggestion applies to new axes but never overrides a chosen scale', () => {
    const s = new PanelStates();
    const p = s.panel(0);
    s.applySuggestions(p, { 0: 'linear', 1: 'logicle' });
    expect([p.xTransform, p.yTransform]).toEqual(['linear', 'logicle']);
    s.setScale(p, 'y', 'log');
    s.applySuggestions(p, { 1: 'logicle' });
    expect(p.yTransform).toBe('log');
    s.setAxis(p, 'y', 1); // picking a parameter again lets suggestions apply
    s.applySuggestions(p, { 1: 'logicle' });
    expect(p.yTransform).toBe('logicle');
  });

  it('layouts: 2x2 gives four independent panels, 1x1 the main settings', () => {
    const s = new PanelStates();
    s.setLayout('2x2');
    expect(s.count).toBe(4);
    s.setPanelFile(2, '/b.fcs');
    expect(s.panel(2).filePath).toBe('/b.fcs');
    expect(s.panel(2)).not.toBe(s.panel(0));
    s.setLayout('1x1');
    expect(s.panel(0)).toBe(s.main);
    s.setLayout('3x3');
    expect(s.layout).toBe('1x1');
    expect([exportTitle('a.fcs', []), exportTitle('a.fcs', ['Lymph', 'CD4'])]).toEqual(['a.fcs', 'a.fcs: Lymph / CD4']);
    expect([shownFile('/x', ['/y'], '/y'), shownFile('/y', ['/y', '/z'], '/z')]).toEqual(['/y', '/y']);
  });

  it('gate hooks: a chosen gate moves the plot to its parent on its axes; a removed population goes back to all events', () => {
    const s = new PanelStates();
    const nodes = {
      a: { id: 'a', parentId: null, gate: { type: 'rectangle', x_param_index: 2, y_param_index: 5 } },
      b: { id: 'b', parentId: 'a', gate: { type: 'range', param_index: 4 } }
    };
    const store = { find: (id) => nodes[id], getAncestorIds: (id) => (id === 'b' ? ['a'] : []) };
    connectGateHooks(store, s);
    store.viewGateHook('b');
    expect([s.main.populationId, s.main.xIndex, s.main.plotType]).toEqual(['a', 4, 'histogram']);
    store.viewGateHook('a');
    expect([s.main.populationId, s.main.xIndex, s.main.yIndex]).toEqual([null, 2, 5]);
    s.main.populationId = 'b';
    s.grid[1].populationId = 'b';
    store.gateDeletedHook('a'); // an ancestor of the shown population
    expect([s.main.populationId, s.grid[1].populationId]).toEqual([null, null]);
  });
});
