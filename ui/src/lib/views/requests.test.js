import { labelSetForFile } from '$lib/labels/labelSets.svelte.js';
import { describe, expect, it } from 'vitest';
import { containsPoints } from '$lib/plots/gateGeometry.js';
import { axisBounds } from '$lib/plots/range.js';
import {
  derivedAxes, descendantGates, gateColors, histogramMemory, histogramRequest,
  parameterColors, rampColor, scatterMemory, scatterRequest
} from './requests.js';

const spill = { spilloverChannels: ['A', 'B'], spilloverValues: [1, 0.1, 0, 1] };

describe('plot requests', () => {
  it('dot plot: command by compensation, gate null for all events, colour index only when asked', () => {
    expect(scatterRequest({ path: '/f', xIndex: 0, yIndex: 1, gate: null, spill: {}, maxEvents: 50000 })).toEqual({
      command: 'get_gated_scatter_data', args: { path: '/f', xIndex: 0, yIndex: 1, gate: null, maxEvents: 50000, labelSetId: null }
    });
    const r = scatterRequest({ path: '/f', xIndex: 0, yIndex: 1, gate: { type: 'rectangle' }, spill, maxEvents: 10, colorIndex: 3 });
    expect(r.command).toBe('get_compensated_scatter_data');
    expect(r.args).toMatchObject({ spilloverChannels: ['A', 'B'], spilloverValues: [1, 0.1, 0, 1], colorIndex: 3 });
  });

  it('request memory changes with what the reply depends on, ancestor gates included', () => {
    const base = { path: '/f', xIndex: 0, yIndex: 1, populationId: 'g2', gate: { type: 'rectangle', x_min: 1 }, spill: {}, labelSetId: null, previewKey: '' };
    const same = [{}, { maxEvents: 5 }];
    const differ = [
      { xIndex: 2 }, { populationId: 'g3' }, { spill }, { labelSetId: 's' }, { previewKey: 'k' }, { colorIndex: 4 },
      // the population's own gate, or an ancestor, edited elsewhere
      { gate: { type: 'boolean', operation: 'and', operands: [{ type: 'rectangle', x_min: 1 }, { type: 'rectangle', x_min: 9 }] } }
    ];
    for (const c of same) expect(scatterMemory({ ...base, ...c })).toBe(scatterMemory(base));
    for (const c of differ) expect(scatterMemory({ ...base, ...c })).not.toBe(scatterMemory(base));
    const h = { path: '/f', paramIndex: 1, spill: {}, scale: 'linear', bins: 256, gate: null };
    expect(histogramMemory({ ...h, bins: 128 })).not.toBe(histogramMemory(h));
    expect(histogramRequest({ ...h, axis: { min: 0, max: 5 } }).args).toMatchObject({ axisMin: 0, axisMax: 5, bins: 256, scale: 'linear' });
    expect(histogramRequest(h).args).not.toHaveProperty('axisMin');
  });

  it('colour ramp and parameter colours', () => {
    const cases = [[0, 0x0000ff], [0.125, 0x0080ff], [0.25, 0x00ffff], [0.5, 0x00ff00], [0.75, 0xffff00], [1, 0xff0000]];
    for (const [f, c] of cases) expect(rampColor(f)).toBe(c);
    expect(parameterColors([0, 10, 20, -5, NaN], 0, 20)).toEqual([0x0000ff, 0x00ff00, 0xff0000, 0x0000ff, 0x00ff00]);
    expect(parameterColors([3, 7], 5, 5)).toEqual([0x00ff00, 0x00ff00]);
  });

  it('containment of every gate kind', () => {
    const xs = [0, 5, 10, 5];
    const ys = [0, 5, 10, 1];
    const cases = [
      [{ type: 'rectangle', x_min: 0, x_max: 5, y_min: 0, y_max: 5 }, [true, true, false, true]],
      [{ type: 'polygon', vertices: [[1, 0], [9, 0], [9, 9], [1, 9]] }, [false, true, false, true]],
      [{ type: 'ellipse', center_x: 5, center_y: 5, radius_x: 1, radius_y: 5, rotation: 0 }, [false, true, false, true]],
      [{ type: 'ellipse', center_x: 5, center_y: 5, radius_x: 5, radius_y: 1, rotation: Math.PI / 2 }, [false, true, false, true]],
      [{ type: 'quadrant', center_x: 5, center_y: 5, quadrant_index: 0 }, [false, true, true, false]],
      [{ type: 'quadrant', center_x: 5, center_y: 5, quadrant_index: 3 }, [false, false, false, true]],
      [{ type: 'range', param_index: 1, min: 1, max: 5 }, [false, true, false, true]],
      [{ type: 'range', param_index: 7, min: 1, max: 5 }, [false, false, false, false]],
      [{ type: 'boolean', operation: 'not', operands: [{ type: 'range', param_index: 0, min: 5, max: 5 }] }, [true, false, true, false]],
      [{ type: 'boolean', operation: 'and', operands: [] }, [false, false, false, false]],
      [{ type: 'label', code: 1 }, [false, false, false, false]]
    ];
    for (const [g, want] of cases) expect(containsPoints(g, xs, ys, 0, 1), JSON.stringify(g)).toEqual(want);
  });

  it('colour by gate: later masks win, swapped axes transposed, label gates last', () => {
    const gates = [
      { id: 'a', parentId: null, color: '#ff0000', gate: { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 0, x_max: 6, y_min: 0, y_max: 6 } },
      // drawn with the axes swapped: x 4..10 on axis 1, y on axis 0
      { id: 'b', parentId: null, color: '#00ff00', gate: { type: 'rectangle', x_param_index: 1, y_param_index: 0, x_min: 4, x_max: 10, y_min: 4, y_max: 10 } },
      { id: 'c', parentId: 'a', color: '#0000ff', gate: { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 0, x_max: 99, y_min: 0, y_max: 99 } },
      { id: 'l', parentId: 'zzz', color: '#ffffff', gate: { type: 'label', code: 2 } }
    ];
    const args = { xs: [0, 5, 10, 5], ys: [0, 5, 10, 1], gates, populationId: null, xIndex: 0, yIndex: 1 };
    expect(gateColors(args)).toEqual([0xff0000, 0x00ff00, 0x00ff00, 0xff0000]);
    expect(gateColors({ ...args, labelCodes: [2, 0, 0, 2] })).toEqual([0xffffff, 0x00ff00, 0x00ff00, 0xffffff]);
    expect(gateColors({ ...args, isVisible: (id) => id !== 'b' })).toEqual([0xff0000, 0xff0000, 0x888888, 0xff0000]);
    expect(gateColors({ ...args, gates: [], labelCodes: null })).toBeNull();
    expect(descendantGates(gates, 'a').map((g) => g.id)).toEqual(['c']);
    expect(descendantGates(gates, null)).toHaveLength(4);
  });

  it('colour by gate with label sets: a set colours only its own file, and only its own gates', () => {
    const label = (id, set, code, color) => ({ id, parentId: null, color, gate: { type: 'label', set_id: set, code } });
    const gates = [label('a1', 'set-a', 0, '#ff0000'), label('b1', 'set-b', 0, '#00ff00'), label('a2', 'set-a', 1, '#0000ff')];
    const fileOf = (id) => ({ 'set-a': '/a.fcs', 'set-b': '/b.fcs' })[id] ?? null;
    expect(labelSetForFile(gates, '/a.fcs', { fileOf })).toBe('set-a');
    expect(labelSetForFile(gates, '/b.fcs', { fileOf })).toBe('set-b');
    // a file that holds no set asks for none, so its plot is not refused
    expect(labelSetForFile(gates, '/c.fcs', { fileOf })).toBeNull();
    expect(labelSetForFile(gates, '/a.fcs', { fileOf, isVisible: (id) => !id.startsWith('a') })).toBeNull();
    // set-a's codes: code 0 is a1's cells, not b1's
    const args = { xs: [0, 0, 0], ys: [0, 0, 0], labelCodes: [0, 1, 7], gates, populationId: null, xIndex: 0, yIndex: 1 };
    expect(gateColors({ ...args, labelSetId: 'set-a' })).toEqual([0xff0000, 0x0000ff, 0x888888]);
  });

  it('axis bounds from the range, else the values', () => {
    expect(axisBounds({ min: 0, max: 10 }, [])).toEqual({ min: 0, max: 10 });
    expect(axisBounds({ min: null, max: null }, [100])).toEqual({ min: 95, max: 105 });
    expect(axisBounds(null, [0.1])).toEqual({ min: -0.4, max: 0.6 });
    expect(axisBounds({ min: 5, max: 5 }, [])).toEqual({ min: 0, max: 1 });
  });

  it.each([
    ['scatter', 11, 12, ['UMAP1', 'UMAP2']],
    ['density', 0, 12, ['UMAP2']],
    ['histogram', 0, 12, []],
    ['histogram', 11, 0, ['UMAP1']],
    ['scatter', 0, 1, []]
  ])('%s on (%i, %i): gating is off on %j', (plotType, xIndex, yIndex, want) => {
    const parameters = [{ index: 0, short_name: 'FSC-A' }, { index: 1, short_name: 'SSC-A' }, { index: 11, short_name: 'UMAP1', derived: true }, { index: 12, short_name: 'UMAP2', derived: true }];
    expect(derivedAxes({ plotType, xIndex, yIndex }, parameters)).toEqual(want);
  });
});
