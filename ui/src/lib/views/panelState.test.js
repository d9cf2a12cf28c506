import { describe, expect, it } from 'vitest';
import { PanelStates, exportTitle, shownFile } from './panelState.svelte.js';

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
});
