import { describe, it, expect } from 'vitest';
import { robustRange, axisBounds, markerWord, axisMarkerNames } from './range.js';

const seq = Array.from({ length: 1000 }, (_, i) => i + 1);

describe('robust ranges', () => {
  it.each([
    ['empty', [], { min: 0, max: 1 }],
    ['only non-finite', [NaN, Infinity, -Infinity], { min: 0, max: 1 }],
    ['one value 100', [100], { min: 95, max: 105 }],
    ['one value 2', [2], { min: 1.5, max: 2.5 }],
    ['all zero', [0, 0, 0], { min: -0.5, max: 0.5 }],
    ['0 and 10', [0, 10], { min: -0.2, max: 10.2 }],
    ['outlier', [...seq, 1e6], { min: -17.96, max: 1019.96 }],
    ['outlier with non-finite', [NaN, ...seq, Infinity, 1e6], { min: -17.96, max: 1019.96 }]
  ])('%s', (_, values, want) => {
    const r = robustRange(values);
    expect(r.min).toBeCloseTo(want.min, 9);
    expect(r.max).toBeCloseTo(want.max, 9);
  });
  it('keeps the full range when the outlier factor exceeds full / span', () => {
    // full 999,999 against span 998: the factor must pass 1002 to keep it
    const r = robustRange([...seq, 1e6], { outlierFactor: 1100 });
    expect(r.max).toBeCloseTo(1e6 + 0.02 * (1e6 - 1), 6);
  });
  it('uses a usable reply range only', () => {
    expect(axisBounds({ min: 5, max: 5 })).toEqual({ min: 0, max: 1 });
    expect(axisBounds({ min: NaN, max: 3 })).toEqual({ min: 0, max: 1 });
    expect(axisBounds({ min: 1, max: 3 }, [100])).toEqual({ min: 1, max: 3 });
  });
});

describe('marker words', () => {
  it.each([
    ['CD4', 'CD4'], ['CD4 FITC', 'CD4'], ['CD3-APC', 'CD3'], ['Live/Dead', 'Live/Dead'],
    ['CD4hi', null], ['CD4 high', null], ['CD8 pos', null], ['FSC-A', null], ['  ', null], ['CD19_PE-Cy7', 'CD19']
  ])('%s', (name, want) => expect(markerWord(name)).toBe(want));

  it('names both axes from display names, falling back to short names', () => {
    const files = [{ path: '/a.fcs', info: { parameters: [{ index: 0, short_name: 'FL1-A' }, { index: 1, short_name: 'CD8' }] } }];
    const names = { 0: 'CD4 FITC', 1: 'FL2 area' };
    const shown = (_, i, f) => names[i] ?? f;
    expect(axisMarkerNames('/a.fcs', 0, 1, files, shown)).toEqual({ x: 'CD4', y: 'CD8' });
    expect(axisMarkerNames('/a.fcs', 0, 5, files, shown)).toBeNull();
    expect(axisMarkerNames('/b.fcs', 0, 1, files, shown)).toBeNull();
  });
});
