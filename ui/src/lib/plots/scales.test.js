import { describe, it, expect } from 'vitest';
import { toUnit, fromUnit, transformToUnit, transformFromUnit, axisTicks, niceStep, formatTickLabel, densifyScaledPolygon, logicleToUnit } from './scales.js';

const axis = (type, max = 262144, min = 0) => ({ type, min, max });

describe('unit positions match the back end', () => {
  it.each([
    ['linear', 15, axis('linear', 10), 1.5],
    ['linear', 3, axis('linear', 5, 5), 0.5],
    ['log', 1000, axis('log'), 0.5],
    ['log', 1, axis('log'), 0],
    ['log', -5, axis('log'), 0],
    ['log', 262144, axis('log'), 0.90309],
    ['logicle', 0, axis('logicle'), 0.25],
    ['logicle', 1, axis('logicle'), 0.257597],
    ['logicle', 10, axis('logicle'), 0.305499],
    ['logicle', 100, axis('logicle'), 0.435495],
    ['logicle', 1000, axis('logicle'), 0.597449],
    ['logicle', 1e4, axis('logicle'), 0.763631],
    ['logicle', 1e5, axis('logicle'), 0.930249],
    ['logicle', 262144, axis('logicle'), 1],
    ['logicle', -100, axis('logicle'), 0],
    ['logicle', NaN, axis('logicle'), 1],
    ['hyperlog', 0, axis('hyperlog'), 0.25],
    ['hyperlog', 1000, axis('hyperlog'), 0.597115],
    ['hyperlog', 1e5, axis('hyperlog'), 0.930242],
    ['hyperlog', -100, axis('hyperlog'), 0],
    ['asinh', 0, axis('asinh'), 0.268721],
    ['asinh', 1000, axis('asinh'), 0.501378],
    ['asinh', -1500, axis('asinh'), 0],
    ['asinh', 262144, axis('asinh'), 1],
    ['asinh', -100, axis('asinh'), 0.212691],
    ['LOG is linear', 5, { type: 'LOG', min: 0, max: 10 }, 0.5]
  ])('%s %s', (_, v, a, want) => {
    expect(toUnit(v, a)).toBeCloseTo(want, 5);
  });

  it('solves small logicle tops by bisection where Newton does not settle', () => {
    // top 1: Newton overshoots and runs out of steps; the answer lies inside the axis
    const u = logicleToUnit(0.79, 1);
    expect(u).toBeGreaterThan(0.9);
    expect(u).toBeLessThan(1);
    expect(fromUnit(u, axis('logicle', 1))).toBeCloseTo(0.79, 9);
  });

  it('inverts every scale', () => {
    for (const type of ['linear', 'log', 'logicle', 'asinh', 'hyperlog']) {
      for (const u of [0.1, 0.37, 0.8]) {
        expect(toUnit(fromUnit(u, axis(type)), axis(type))).toBeCloseTo(u, 9);
        const rec = { type, min: 0, max: 262144 };
        expect(transformToUnit(transformFromUnit(u, rec), rec)).toBeCloseTo(u, 9);
      }
    }
  });

  it('takes the record form parameters and their defaults', () => {
    expect(transformToUnit(1000, { type: 'log', min: 0, max: 1 })).toBeCloseTo(0.75, 12);
    expect(transformToUnit(1000, { type: 'log', decades: 6, offset: 10 })).toBeCloseTo(2 / 6, 12);
    expect(transformToUnit(1000, { type: 'logicle', t: 262144, w: null })).toBeCloseTo(0.597449, 5);
  });
});

describe('ticks', () => {
  it('lists linear, log and symmetric ticks with their labels', () => {
    expect(niceStep(52428.8)).toBe(50000);
    expect(axisTicks('linear', 0, 262144).map((t) => t.label)).toEqual(['0', '50K', '100K', '150K', '200K', '250K']);
    expect(axisTicks('log', 1, 262144).map((t) => t.label)).toEqual(['1', '10', '100', '1K', '10K', '100K']);
    expect(axisTicks('logicle', -50, 5000).map((t) => t.value)).toEqual([-10, 0, 10, 100, 1000]);
    expect(axisTicks('other', 0, 10)).toEqual([]);
    expect(axisTicks('linear', 5, 5)).toEqual([]);
  });
  it.each([[0, '0'], [262144, '262K'], [1500, '2K'], [0.5, '0.50'], [2.5e6, '3M'], [-1000, '-1K'], [42, '42']])('label of %s', (v, s) => {
    expect(formatTickLabel(v)).toBe(s);
  });
});

describe('polygons on scaled axes', () => {
  const square = { type: 'polygon', x_param_index: 2, y_param_index: 3, vertices: [[100, 0], [1000, 0], [1000, 10], [100, 10]], name: 'x' };
  it('follows the on-screen edges with 24 points per edge', () => {
    const g = densifyScaledPolygon({ ...square, scale: { x: { type: 'logicle', min: 0, max: 262144 }, y: { type: 'linear', min: 0, max: 10 } } });
    expect(g.vertices).toHaveLength(96);
    expect(Object.keys(g)).toEqual(['type', 'x_param_index', 'y_param_index', 'vertices']);
    expect(g.vertices[0][0]).toBeCloseTo(100, 6);
    // midpoint of the first edge is the unit-space middle, not the data middle
    const mid = fromUnit((toUnit(100, axis('logicle')) + toUnit(1000, axis('logicle'))) / 2, axis('logicle'));
    expect(g.vertices[12][0]).toBeCloseTo(mid, 6);
    expect(mid).toBeLessThan(550);
  });
  it('returns linear or unscaled polygons as they came', () => {
    const lin = { ...square, scale: { x: { type: 'linear', min: 0, max: 1 }, y: { type: 'linear', min: 0, max: 1 } } };
    expect(densifyScaledPolygon(lin)).toBe(lin);
    expect(densifyScaledPolygon(square)).toBe(square);
  });
});
