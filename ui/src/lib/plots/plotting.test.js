import { describe, it, expect, vi } from 'vitest';
// Drawing classes are not exercised here; pixi needs a browser.
vi.mock('$lib/platform/pixi.js', () => ({ Graphics: class {}, Text: class {}, TextStyle: class {}, Sprite: class {}, Texture: {}, Container: class {}, Application: class {}, Buffer: class {}, BufferUsage: {}, Geometry: class {}, Mesh: class {}, Shader: {}, RenderTexture: {}, Rectangle: class {} }));

import { PlotTransform, unitFunction } from './transform.js';
import { thinTickLabels, labelPill, clearOfPills, gatePixelGeometry, ellipseBoundary } from './geometry.js';
import { AxisUnitCache, KEPT_UNITS, axisUnits, fillColor, picturePlacement, pointPlan, unitPositions } from './scatter.js';
import { GateDrawingTool, GateHandleEditor, dragGate, hitTestGates, plotGatesFor } from './drawing.js';
import { gateContains } from './gateGeometry.js';
import { histogramBars, countTicks, oneDimensionalTicks, histogramAxisRecord, HistogramRangeController } from './histogram.js';
import { densityPixels, zebraBand, contourPaths, paletteTable } from './density.js';
import { PlotInteraction } from './interaction.js';

const view = (b = { xMin: 0, xMax: 100, yMin: 0, yMax: 100 }) => new PlotTransform(b, { x: 60, y: 20, width: 400, height: 300 });

describe('PlotTransform', () => {
  it('maps data to pixels and back, y upward', () => {
    const t = view();
    expect(t.dataToPixel(0, 0)).toEqual({ x: 60, y: 320 });
    expect(t.dataToPixel(100, 100)).toEqual({ x: 460, y: 20 });
    const d = t.pixelToData(160, 170);
    expect(d.x).toBeCloseTo(25, 9);
    expect(d.y).toBeCloseTo(50, 9);
    expect(t.dataRectToPixelRect(0, 0, 50, 50)).toEqual({ x: 60, y: 170, width: 200, height: 150 });
  });
  it('maps a constant axis to the middle and log values up to 1 to the edge', () => {
    const t = view({ xMin: 5, xMax: 5, yMin: 0, yMax: 1e4 });
    t.setYTransform('log');
    expect(t.dataToPixel(123, 1).x).toBe(260);
    expect(t.dataToPixel(5, 0.5).y).toBe(320);
  });
  it('keeps the point under the pointer while zooming, within 0.1..100', () => {
    const t = view();
    const at = { x: 200, y: 100 };
    const before = t.pixelToData(at.x, at.y);
    for (let i = 0; i < 60; i++) t.zoom(1.1, at);
    expect(t.getScale().x).toBe(100);
    const after = t.pixelToData(at.x, at.y);
    expect(after.x).toBeCloseTo(before.x, 6);
    expect(after.y).toBeCloseTo(before.y, 6);
    for (let i = 0; i < 100; i++) t.zoom(0.9, at);
    expect(t.getScale()).toEqual({ x: 0.1, y: 0.1 });
    t.reset();
    expect(t.isZoomed()).toBe(false);
  });
  it('batch transformer agrees with dataToPixel on every scale', () => {
    for (const type of ['linear', 'log', 'logicle', 'asinh', 'hyperlog']) {
      const t = view({ xMin: 0, xMax: 262144, yMin: -100, yMax: 262144 });
      t.setXTransform(type);
      t.setYTransform(type);
      t.zoom(1.7, { x: 100, y: 100 });
      const f = t.createBatchTransformer();
      for (const v of [0, 50, 1000, 200000]) {
        const p = t.dataToPixel(v, v);
        const q = f(v, v);
        expect(q.x).toBeCloseTo(p.x, 6);
        expect(q.y).toBeCloseTo(p.y, 6);
      }
    }
  });
});

describe('points', () => {
  it.each([[150000, 2, 1], [20000, 1, 2], [100000, 1, 1], [30000, 1, 2]])('%i points: stride %i, side %i', (n, stride, side) => {
    expect(pointPlan(n)).toEqual({ stride, side });
  });
  it('the points picture follows pan and zoom: placed where the transform puts its points', () => {
    const v = { x: 60, y: 20, width: 400, height: 300 };
    const t = new PlotTransform({ xMin: 0, xMax: 100, yMin: 0, yMax: 100 }, v);
    // the picture is drawn now; its pixel of a data point, mapped by the placement, must land where the transform puts it later
    const s0 = t.getScale();
    const o0 = t.getOffset();
    const inPicture = (x, y) => ({ x: (x / 100) * v.width * s0.x + o0.x + v.width, y: v.height + v.height - o0.y - (y / 100) * v.height * s0.y });
    t.zoom(1.7, { x: 200, y: 100 });
    t.pan({ x: 35, y: -12 });
    const p = picturePlacement(v, s0, o0, t.getScale(), t.getOffset());
    for (const [x, y] of [[0, 0], [25, 75], [100, 100]]) {
      const q = inPicture(x, y);
      const want = t.dataToPixel(x, y);
      expect(p.x + q.x * p.kx).toBeCloseTo(want.x, 6);
      expect(p.y + q.y * p.ky).toBeCloseTo(want.y, 6);
    }
    expect(picturePlacement(v, s0, o0, s0, o0)).toEqual({ x: 60 - 400, y: 20 - 300, kx: 1, ky: 1 });
  });
  it('unit positions by stride, with values a scale cannot place sent off the plot', () => {
    const u = unitPositions([0, 50, 100, NaN], [0, 25, 100, 10], { x: 'linear', y: 'linear' }, { xMin: 0, xMax: 100, yMin: 0, yMax: 100 });
    expect(Array.from(u)).toEqual([0, 0, 0.5, 0.25, 1, 1, -1000, 0.1].map((v) => Math.fround(v)));
    const s = unitPositions([1, 2, 3, 4, 5], [1, 2, 3, 4, 5], { x: 'linear', y: 'linear' }, { xMin: 1, xMax: 5, yMin: 1, yMax: 5 }, 2);
    expect(Array.from(s)).toEqual([0, 0, 0.5, 0.5, 1, 1]);
    const log = unitPositions([1, 1000], [10, 10], { x: 'log', y: 'log' }, { xMin: 1, xMax: 1000, yMin: 1, yMax: 1000 });
    expect(log[0]).toBe(0);
    expect(log[2]).toBeCloseTo(1, 6);
  });
  it('places every stride-th value on a logicle or hyperlog axis where the axis\'s own solve does, to the 32-bit position', () => {
    const vs = Array.from({ length: 3001 }, (_, i) => (i % 4 === 0 ? -1 : 1) * Math.pow(10, -2 + (7 * i) / 3000));
    for (const type of ['logicle', 'hyperlog']) {
      const exact = unitFunction(type, 0, 262144);
      const got = axisUnits(vs, type, -100, 262144, 3, vs.length);
      expect(got).toHaveLength(1001);
      for (let k = 0; k < got.length; k++) expect(Math.abs(got[k] - exact(vs[3 * k]))).toBeLessThan(1e-7);
    }
  });
  it('fills the first count colour triples with one colour and leaves the rest of the buffer', () => {
    for (const count of [0, 1, 2, 3, 7, 64, 100001]) {
      const out = new Float32Array(3 * count + 6).fill(-1);
      fillColor(out, 0x3366cc, count);
      const want = [0x33 / 255, 0x66 / 255, 0xcc / 255].map((v) => Math.fround(v));
      let wrong = 0;
      for (let k = 0; k < 3 * count; k++) if (out[k] !== want[k % 3]) wrong += 1;
      expect([count, wrong, Array.from(out.subarray(3 * count))]).toEqual([count, 0, [-1, -1, -1, -1, -1, -1]]);
    }
  });
  it('sends a value that is not a number off the plot on every scale, where infinities keep their scale\'s place', () => {
    for (const type of ['linear', 'log', 'logicle', 'hyperlog']) {
      const got = axisUnits([NaN, 10, NaN], type, -100, 262144, 1, 3);
      expect(got[0], type).toBeLessThan(-1);
      expect(got[2], type).toBeLessThan(-1);
      expect(got[1], type).toBeGreaterThanOrEqual(0);
    }
    expect(axisUnits([Infinity], 'logicle', -100, 262144, 1, 1)[0]).toBe(1);
  });
  it('keeps an axis\'s unit positions only while its values, scale, bounds and stride stay', () => {
    const c = new AxisUnitCache();
    const first = c.get([1, 10, NaN, 0, 1e4], 'logicle', 0, 1e4, 1, 5);
    expect(Array.from(first)).toEqual(Array.from(axisUnits([1, 10, NaN, 0, 1e4], 'logicle', 0, 1e4, 1, 5)));
    // a new reply with the same values (NaN equal to NaN) reuses them
    expect(c.get([1, 10, NaN, 0, 1e4], 'logicle', 0, 1e4, 1, 5)).toBe(first);
    const cases = [
      [[1, 10, NaN, 0, 10001], 'logicle', 0, 1e4, 1, 5], // one value changed
      [[1, 10, NaN, -0, 1e4], 'logicle', 0, 1e4, 1, 5], // -0 is not 0
      [[1, 10, NaN, 0, 1e4], 'log', 0, 1e4, 1, 5],
      [[1, 10, NaN, 0, 1e4], 'logicle', 0, 2e4, 1, 5],
      [[1, 10, NaN, 0, 1e4], 'logicle', 0, 1e4, 2, 5],
      [[1, 10, NaN, 0, 1e4], 'logicle', 0, 1e4, 1, 4]
    ];
    for (const args of cases) {
      const fresh = new AxisUnitCache();
      fresh.get([1, 10, NaN, 0, 1e4], 'logicle', 0, 1e4, 1, 5);
      const before = fresh.get([1, 10, NaN, 0, 1e4], 'logicle', 0, 1e4, 1, 5);
      const after = fresh.get(...args);
      expect(after).not.toBe(before);
      expect(Array.from(after)).toEqual(Array.from(axisUnits(...args)));
    }
  });
  it('takes back the positions of values shown a few replies ago, and drops the oldest beyond that', () => {
    const c = new AxisUnitCache();
    const files = Array.from({ length: KEPT_UNITS + 1 }, (_, f) => [1 + f, 10, 100, 1e3]);
    const units = files.map((v) => c.get(v, 'logicle', 0, 1e4, 1, 4));
    // a copy of the first file's values: it was dropped for the last one
    const again = c.get([...files[0]], 'logicle', 0, 1e4, 1, 4);
    expect(again).not.toBe(units[0]);
    expect(Array.from(again)).toEqual(Array.from(units[0]));
    // the newest are kept, whichever order they come back in
    for (const f of [KEPT_UNITS, KEPT_UNITS - 1, KEPT_UNITS]) expect(c.get([...files[f]], 'logicle', 0, 1e4, 1, 4)).toBe(units[f]);
    // the same values on another scale are placed anew
    expect(Array.from(c.get([...files[KEPT_UNITS]], 'log', 0, 1e4, 1, 4))).toEqual(Array.from(axisUnits(files[KEPT_UNITS], 'log', 0, 1e4, 1, 4)));
  });
});

describe('labels', () => {
  const box = (x) => ({ x, y: 0, width: 30, height: 10 });
  it('keeps 0 and powers of ten before crowded labels', () => {
    const kept = thinTickLabels([{ value: 0, box: box(0) }, { value: 500, box: box(20) }, { value: 1000, box: box(40) }]);
    expect(kept.map((k) => k.value)).toEqual([0, 1000]);
  });
  it('moves a pill near the corner fully inside the plot area', () => {
    const vp = { x: 60, y: 20, width: 400, height: 300 };
    const p = labelPill({ x: 458, y: 22 }, 40, 12, vp);
    expect(p.x + p.width).toBe(460);
    expect(p.y).toBe(20);
    expect(labelPill({ x: 0, y: 0 }, 0, 12, vp)).toBeNull();
  });
  it('keeps the labels of gates with the same centre apart, inside the plot area', () => {
    const vp = { x: 60, y: 20, width: 400, height: 300 };
    const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    const cases = [
      { name: 'nested gates in mid plot', at: [{ x: 200, y: 150 }, { x: 205, y: 152 }, { x: 198, y: 149 }] },
      { name: 'at the bottom edge', at: [{ x: 200, y: 318 }, { x: 200, y: 318 }, { x: 200, y: 318 }] },
      { name: 'at the top edge', at: [{ x: 200, y: 21 }, { x: 210, y: 21 }] }
    ];
    for (const c of cases) {
      const placed = [];
      for (const at of c.at) {
        const p = clearOfPills(labelPill(at, 60, 26, vp), placed, vp);
        for (const q of placed) expect(overlaps(p, q), c.name).toBe(false);
        expect(p.y, c.name).toBeGreaterThanOrEqual(vp.y);
        expect(p.y + p.height, c.name).toBeLessThanOrEqual(vp.y + vp.height);
        expect(p.textY - p.y, c.name).toBe(p.height / 2);
        placed.push(p);
      }
    }
    // a label with room keeps its place
    const lone = labelPill({ x: 100, y: 100 }, 40, 12, vp);
    expect(clearOfPills(lone, [labelPill({ x: 300, y: 100 }, 40, 12, vp)], vp)).toEqual(lone);
  });
});

describe('ellipse geometry', () => {
  it('draws the rotated boundary the back end counts, on non-linear axes too', () => {
    const g = { type: 'ellipse', x_param_index: 0, y_param_index: 1, center_x: 1000, center_y: 1000, radius_x: 800, radius_y: 200, rotation: 0.7 };
    for (const p of ellipseBoundary(g)) {
      // boundary points lie on the counted edge
      const c = Math.cos(0.7), s = Math.sin(0.7);
      const u = ((p.x - 1000) * c + (p.y - 1000) * s) / 800;
      const w = ((p.y - 1000) * c - (p.x - 1000) * s) / 200;
      expect(u * u + w * w).toBeCloseTo(1, 9);
    }
    const t = view({ xMin: 0, xMax: 262144, yMin: 0, yMax: 262144 });
    t.setXTransform('logicle');
    t.setYTransform('logicle');
    const geo = gatePixelGeometry(g, t);
    const far = ellipseBoundary(g)[0];
    expect(geo.points[0].x).toBeCloseTo(t.dataToPixel(far.x, far.y).x, 9);
  });
});

describe('gate drawing tool', () => {
  const setup = () => {
    const t = view({ xMin: 0, xMax: 1, yMin: 0, yMax: 1 });
    const tool = new GateDrawingTool(t);
    const done = [];
    tool.onGateComplete = (g) => done.push(g);
    tool.setParamIndices(3, 4);
    return { tool, done };
  };
  it('draws a rectangle on a 0..1 parameter (no data-unit minimum)', () => {
    const { tool, done } = setup();
    tool.startDrawing('rectangle');
    tool.handleDrawStart({ x: 100, y: 100 });
    tool.handleDrawMove({ x: 140, y: 160 });
    tool.handleDrawEnd({ x: 140, y: 160 });
    expect(done).toHaveLength(1);
    expect(done[0].x_max - done[0].x_min).toBeCloseTo(0.1, 9);
    expect(tool.state).toBe('drawing');
  });
  it.each([
    ['rectangle click of 4 px', 'rectangle', { x: 104, y: 100 }],
    ['flat rectangle', 'rectangle', { x: 160, y: 100 }],
    ['ellipse click', 'ellipse', { x: 102, y: 102 }]
  ])('%s creates nothing and stays armed', (_, type, end) => {
    const { tool, done } = setup();
    tool.startDrawing(type);
    tool.handleDrawStart({ x: 100, y: 100 });
    tool.handleDrawEnd(end);
    expect(done).toEqual([]);
    expect(tool.state).toBe('drawing');
  });
  it('closes a polygon only with three vertices', () => {
    const { tool, done } = setup();
    tool.startDrawing('polygon');
    tool.handleDrawStart({ x: 100, y: 100 });
    tool.handleDrawStart({ x: 200, y: 100 });
    tool.handleDoubleClick();
    expect(done).toEqual([]);
    tool.handleDrawStart({ x: 200, y: 200 });
    tool.handleDoubleClick();
    expect(done[0].vertices).toHaveLength(3);
  });
});

describe('handles and drags', () => {
  const rect = { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 10, x_max: 50, y_min: 10, y_max: 50 };
  it('stops a dragged corner at the opposite side', () => {
    expect(dragGate(rect, 'corner', 0, { x: 10, y: 50 }, { x: 80, y: 60 })).toMatchObject({ x_min: 50, y_max: 60, x_max: 50 });
    expect(dragGate(rect, 'body', 0, { x: 20, y: 20 }, { x: 25, y: 15 })).toMatchObject({ x_min: 15, x_max: 55, y_min: 5, y_max: 45 });
  });
  it('finds a handle before the body and reports quadrant siblings', () => {
    const t = view();
    const ed = new GateHandleEditor(t);
    const corner = t.dataToPixel(50, 50);
    expect(ed.getHandleAt(rect, { x: corner.x + 3, y: corner.y })).toEqual({ type: 'corner', index: 1 });
    const q = { type: 'quadrant', x_param_index: 0, y_param_index: 1, center_x: 50, center_y: 50, quadrant_index: 0 };
    ed.getQuadrantSiblings = () => [{ id: 'b', gate: { ...q, quadrant_index: 1 } }];
    const seen = [];
    ed.onGateUpdate = (id, g, sib) => seen.push([id, g, sib]);
    ed.startDrag('a', q, t.dataToPixel(50, 50), 'center');
    ed.drag(t.dataToPixel(60, 40));
    expect(seen[0][1].center_x).toBeCloseTo(60, 9);
    expect(seen[0][2][0].gate).toMatchObject({ quadrant_index: 1 });
    expect(seen[0][2][0].gate.center_y).toBeCloseTo(40, 9);
    expect(ed.endDrag().original.center_x).toBe(50);
  });
  it('hit-tests topmost first, rotated ellipses by their counted edge', () => {
    const t = view({ xMin: -10, xMax: 10, yMin: -10, yMax: 10 });
    const e = { type: 'ellipse', center_x: 0, center_y: 0, radius_x: 8, radius_y: 1, rotation: Math.PI / 4 };
    expect(gateContains(e, 4, 4)).toBe(true);
    expect(gateContains(e, 4, -4)).toBe(false);
    const entries = [{ id: 'under', gate: { type: 'rectangle', x_min: -10, x_max: 10, y_min: -10, y_max: 10 } }, { id: 'top', gate: e }];
    expect(hitTestGates(entries, t.dataToPixel(4, 4), t)).toBe('top');
    expect(hitTestGates(entries, t.dataToPixel(4, -4), t)).toBe('under');
  });
  it('shows gates of the shown population, transposed when drawn the other way round', () => {
    const nodes = [
      { id: 'a', name: 'A', color: '#ff0000', parentId: null, gate: { type: 'ellipse', x_param_index: 1, y_param_index: 0, center_x: 1, center_y: 2, radius_x: 3, radius_y: 4, rotation: 0.5 } },
      { id: 'h', name: 'H', visible: false, parentId: null, gate: { ...rect } },
      { id: 'r', name: 'R', parentId: null, gate: { type: 'range', param_index: 0, min: 0, max: 1 } },
      { id: 'c', name: 'C', parentId: 'a', gate: { ...rect } }
    ];
    const out = plotGatesFor(nodes, 0, 1, null, { resultOf: () => ({ percent: 12.345 }), selectedId: 'a' });
    expect(out.map((e) => e.id)).toEqual(['a']);
    expect(out[0].gate).toMatchObject({ x_param_index: 0, center_x: 2, center_y: 1, radius_x: 4, radius_y: 3, rotation: -0.5 });
    expect(out[0].label).toBe('A\n12.3%');
    expect(out[0].selected).toBe(true);
  });
});

describe('histogram', () => {
  it('keeps bars visible at high bin counts', () => {
    const bars = histogramBars(new Array(1024).fill(3), { x: 60, y: 20, width: 400, height: 300 });
    expect(bars[0].width).toBeGreaterThanOrEqual(1);
    const one = histogramBars([0, 5, 0, 0], { x: 0, y: 0, width: 400, height: 300 });
    expect(one[1]).toEqual({ x: 100, y: 0, width: 99, height: 300 });
    expect(countTicks(5)).toEqual([0, 2, 4]);
  });
  it('places one-dimensional ticks along the axis record', () => {
    const rec = histogramAxisRecord('log', 1, 262144);
    expect(rec.decades).toBe(6);
    const ticks = oneDimensionalTicks(rec);
    expect(ticks.map((t) => t.label)).toEqual(['1', '10', '100', '1K', '10K', '100K', '1M']);
    expect(ticks[3].position).toBeCloseTo(0.5, 9);
    expect(histogramAxisRecord('logicle', -1, 0).t).toBe(262144);
  });

  const controller = (gates, mode = null) => {
    const store = {
      drawingMode: mode,
      selectGate: vi.fn(),
      updateGate: vi.fn(),
      evaluateGate: vi.fn(async () => ({})),
      setDrawingMode: vi.fn(),
      addGate: vi.fn(() => 'new')
    };
    const c = new HistogramRangeController({
      gates: () => gates,
      store,
      parentId: () => 'p',
      path: () => '/f.fcs',
      paramIndex: () => 2,
      axis: () => ({ type: 'linear', min: 0, max: 100 }),
      area: () => ({ x: 0, y: 0, width: 100, height: 50 }),
      redraw: () => {}
    });
    return { c, store };
  };
  it('previews a boundary drag and commits it once on release', async () => {
    const gates = [{ id: 'g', gate: { type: 'range', param_index: 2, min: 20, max: 40 } }];
    const { c, store } = controller(gates);
    expect(c.press(21)).toBe(true);
    for (const x of [30, 50, 60]) c.move(x);
    expect(store.updateGate).not.toHaveBeenCalled();
    expect(c.displayed(gates)[0].gate).toMatchObject({ min: 40, max: 40 });
    await c.release();
    expect(store.updateGate).toHaveBeenCalledTimes(1);
    expect(store.updateGate.mock.calls[0][1]).toMatchObject({ type: 'range', param_index: 2, min: 40, max: 40 });
    expect(store.evaluateGate).toHaveBeenCalledWith('g', '/f.fcs');
  });
  it('records nothing for a press and release on a boundary without a move', async () => {
    const { c, store } = controller([{ id: 'g', gate: { type: 'range', param_index: 2, min: 20, max: 40 } }]);
    c.press(40);
    await c.release();
    expect(store.updateGate).not.toHaveBeenCalled();
    expect(store.selectGate).toHaveBeenCalledWith('g');
  });
  it.each([[4, 0], [50, 1]])('a range drag of %i px creates %i gates', async (dx, n) => {
    const { c, store } = controller([], 'range');
    c.press(10);
    c.move(10 + dx);
    await c.release();
    expect(store.addGate).toHaveBeenCalledTimes(n);
    if (n) {
      expect(store.addGate.mock.calls[0][0]).toEqual({ type: 'range', param_index: 2, min: 10, max: 60 });
      expect(store.setDrawingMode).toHaveBeenCalledWith(null);
    }
  });
});

describe('density and contours', () => {
  const grid = (nx, ny, f, max) => {
    const counts = [];
    for (let j = 0; j < ny; j++) for (let i = 0; i < nx; i++) counts.push(f(i, j));
    return { x_bins: nx, y_bins: ny, counts, max_count: max ?? Math.max(...counts), x_min: 0, x_max: nx, y_min: 0, y_max: ny };
  };
  it('puts row 0 at the bottom and leaves empty bins transparent', () => {
    const px = densityPixels(grid(2, 2, (i, j) => (j === 0 && i === 0 ? 9 : 0)));
    expect(px[(1 * 2 + 0) * 4 + 3]).toBe(255);
    expect(px[3]).toBe(0);
    expect(densityPixels(grid(2, 2, () => 0, 0)).every((v) => v === 0)).toBe(true);
  });
  it('bands zebra levels and lightens odd bands', () => {
    expect(zebraBand(0.5, 16)).toBe(8);
    expect(zebraBand(0.45, 16)).toBe(7);
    expect(zebraBand(1, 16)).toBe(15);
    expect(Array.from(paletteTable('jet').slice(0, 4))).toEqual([0, 0, 128, 255]);
  });
  it('closes contours around a cluster, centred on the cluster cell', () => {
    const d = grid(40, 40, (i, j) => Math.round(1000 * Math.exp(-((i - 20) ** 2 + (j - 20) ** 2) / 20)));
    const axes = { x: { type: 'linear', min: 0, max: 40 }, y: { type: 'linear', min: 0, max: 40 } };
    const paths = contourPaths(d, axes);
    expect(paths.length).toBeGreaterThan(0);
    const inner = paths.filter((p) => p.closed).at(-1);
    const cx = inner.points.reduce((s, p) => s + p.x, 0) / inner.points.length;
    const cy = inner.points.reduce((s, p) => s + p.y, 0) / inner.points.length;
    // the peak bin 20 covers 20..21 in data: its centre is 20.5
    expect(cx).toBeCloseTo(20.5, 0);
    expect(cy).toBeCloseTo(20.5, 0);
    expect(contourPaths(grid(4, 4, () => 0, 0), axes)).toEqual([]);
  });
  it('leaves an open contour where the level meets the grid edge', () => {
    const d = grid(30, 30, (i, j) => Math.round(1000 * Math.exp(-(i * i + j * j) / 200)));
    const paths = contourPaths(d, { x: { type: 'linear', min: 0, max: 30 }, y: { type: 'linear', min: 0, max: 30 } });
    expect(paths.some((p) => !p.closed)).toBe(true);
  });
});

describe('PlotInteraction', () => {
  const fakeCanvas = () => {
    const listeners = {};
    return {
      style: {},
      listeners,
      addEventListener: (k, f) => (listeners[k] = f),
      removeEventListener: (k) => delete listeners[k],
      getBoundingClientRect: () => ({ left: 0, top: 0 })
    };
  };
  it('recognises a double click of two quick near clicks; a third starts a new pair', () => {
    let now = 0;
    const canvas = fakeCanvas();
    const dbl = vi.fn();
    new PlotInteraction(canvas, view(), { onDoubleClick: dbl }, () => now);
    const click = (x, at) => {
      now = at;
      canvas.listeners.pointerdown({ clientX: x, clientY: 100 });
      canvas.listeners.pointerup({ clientX: x + 2, clientY: 100 });
    };
    click(100, 0);
    click(103, 300);
    expect(dbl).toHaveBeenCalledTimes(1);
    click(103, 400);
    expect(dbl).toHaveBeenCalledTimes(1);
  });
  it('zooms out by 0.9 on a wheel step down and pans by the drag', () => {
    const canvas = fakeCanvas();
    const t = view();
    const it = new PlotInteraction(canvas, t, {});
    canvas.listeners.wheel({ deltaY: 10, clientX: 200, clientY: 200, preventDefault() {} });
    expect(t.getScale().x).toBeCloseTo(0.9, 12);
    t.reset();
    canvas.listeners.pointerdown({ clientX: 100, clientY: 100 });
    canvas.listeners.pointermove({ clientX: 130, clientY: 90 });
    canvas.listeners.pointerup({ clientX: 130, clientY: 90 });
    expect(t.getOffset()).toEqual({ x: 30, y: 10 });
    it.destroy();
    expect(canvas.listeners).toEqual({});
  });
});
