import { describe, expect, it } from 'vitest';
import { containsPoints, gateContains, gateOnAxes, pointInPolygon, polygonVertices, quadrantOf, transposeGate } from './gateGeometry.js';

describe('gate geometry', () => {
  it.each([
    // point, polygon, inside
    [[5, 5], [[0, 0], [10, 0], [10, 10], [0, 10]], true],
    [[11, 5], [[0, 0], [10, 0], [10, 10], [0, 10]], false],
    // concave: the notch of a U is outside
    [[5, 8], [[0, 0], [10, 0], [10, 10], [7, 10], [7, 3], [3, 3], [3, 10], [0, 10]], false],
    [[1, 8], [[0, 0], [10, 0], [10, 10], [7, 10], [7, 3], [3, 3], [3, 10], [0, 10]], true],
    // self-crossing bow tie: even-odd
    [[5, 2], [[0, 0], [10, 10], [10, 0], [0, 10]], false],
    [[8, 5], [[0, 0], [10, 10], [10, 0], [0, 10]], true],
    [[2, 5], [[0, 0], [10, 10], [10, 0], [0, 10]], true]
  ])('point %j in polygon %j: %s', (p, v, want) => {
    expect(pointInPolygon(p[0], p[1], v)).toBe(want);
  });

  it.each([
    // x, y, centre, quarter (right and up inclusive)
    [6, 6, [5, 5], 0],
    [4, 6, [5, 5], 1],
    [4, 4, [5, 5], 2],
    [6, 4, [5, 5], 3],
    [5, 5, [5, 5], 0],
    [5, 4.9, [5, 5], 3],
    [4.9, 5, [5, 5], 1]
  ])('(%d, %d) about %j lies in quarter %d', (x, y, c, q) => {
    expect(quadrantOf(x, y, c[0], c[1])).toBe(q);
  });

  it('containment of every kind, with range gates on either axis', () => {
    const xs = [0, 5, 10, 5];
    const ys = [0, 5, 10, 1];
    const cases = [
      [{ type: 'rectangle', x_min: 0, x_max: 5, y_min: 0, y_max: 5 }, [true, true, false, true]],
      [{ type: 'ellipse', center_x: 5, center_y: 5, radius_x: 5, radius_y: 1, rotation: Math.PI / 2 }, [false, true, false, true]],
      [{ type: 'quadrant', center_x: 5, center_y: 5, quadrant_index: 2 }, [true, false, false, false]],
      [{ type: 'range', param_index: 1, min: 1, max: 5 }, [false, true, false, true]],
      [{ type: 'range', param_index: 0, min: 1, max: 5 }, [false, true, false, true]],
      [{ type: 'boolean', operation: 'or', operands: [{ type: 'range', param_index: 0, min: 0, max: 0 }, { type: 'range', param_index: 0, min: 10, max: 10 }] }, [true, false, true, false]],
      [{ type: 'polygon', vertices: [[0, 0], [1, 1]] }, [false, false, false, false]]
    ];
    for (const [g, want] of cases) expect(containsPoints(g, xs, ys, 0, 1), JSON.stringify(g)).toEqual(want);
    // without axis indices a range lies along x (histograms, hit tests)
    expect(gateContains({ type: 'range', param_index: 9, min: 1, max: 2 }, 1.5, 99)).toBe(true);
  });

  it('a polygon drawn on a log axis follows its on-screen edge', () => {
    const straight = { type: 'polygon', x_param_index: 0, y_param_index: 1, vertices: [[10, 0], [10000, 0], [10000, 10], [10, 10]] };
    // a triangle whose hypotenuse bends in data space on a log x axis
    const tri = { type: 'polygon', x_param_index: 0, y_param_index: 1, vertices: [[10, 0], [10000, 0], [10000, 10]], scale: { x: { type: 'log', min: 1, max: 10000 }, y: { type: 'linear', min: 0, max: 10 } } };
    expect(polygonVertices(straight)).toBe(straight.vertices);
    expect(polygonVertices(tri).length).toBeGreaterThan(3);
    // (100, 2) lies above the straight data-space edge (y ≈ 0.09 there) but below the edge drawn on screen (y ≈ 3.3)
    expect(gateContains({ ...tri, scale: undefined }, 100, 2)).toBe(false);
    expect(gateContains(tri, 100, 2)).toBe(true);
  });

  it('transposition swaps axes, shapes and bindings, and is its own inverse', () => {
    const gates = [
      { type: 'rectangle', x_param_index: 2, y_param_index: 5, x_min: 1, x_max: 2, y_min: 3, y_max: 4, x_channel: 'A', y_channel: 'B' },
      { type: 'polygon', x_param_index: 2, y_param_index: 5, vertices: [[1, 2], [3, 4], [5, 0]] },
      { type: 'ellipse', x_param_index: 2, y_param_index: 5, center_x: 1, center_y: 2, radius_x: 3, radius_y: 4, rotation: 0.5 },
      { type: 'quadrant', x_param_index: 2, y_param_index: 5, center_x: 1, center_y: 2, quadrant_index: 1 }
    ];
    const t = gates.map(transposeGate);
    expect(t[0]).toMatchObject({ x_param_index: 5, y_param_index: 2, x_min: 3, x_max: 4, y_min: 1, y_max: 2, x_channel: 'B', y_channel: 'A' });
    expect(t[1].vertices).toEqual([[2, 1], [4, 3], [0, 5]]);
    expect(t[2]).toMatchObject({ center_x: 2, center_y: 1, radius_x: 4, radius_y: 3, rotation: -0.5 });
    // left-up becomes right-down
    expect(t[3]).toMatchObject({ center_x: 2, center_y: 1, quadrant_index: 3 });
    t.forEach((g, i) => expect(transposeGate(g)).toEqual(gates[i]));
    // a point keeps its membership when the plot's axes swap
    for (let i = 0; i < gates.length; i++) {
      for (const [a, b] of [[1.5, 3.5], [0.5, 3], [2, 1], [3, 3]]) expect(gateContains(t[i], b, a)).toBe(gateContains(gates[i], a, b));
    }
  });

  it('gates on a plot: their own axes, swapped axes, or none', () => {
    const g = { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 0, x_max: 1, y_min: 2, y_max: 3 };
    expect(gateOnAxes(g, 0, 1)).toBe(g);
    expect(gateOnAxes(g, 1, 0)).toMatchObject({ x_min: 2, y_min: 0 });
    expect(gateOnAxes(g, 0, 2)).toBeNull();
    expect(gateOnAxes({ type: 'range', param_index: 0, min: 0, max: 1 }, 0, 1)).toBeNull();
  });
});
