import { describe, expect, it, vi } from 'vitest';
import { PlotPointerHandler } from './gestures.js';
import { GateDrawingTool, GateHandleEditor, plotGatesFor } from './drawing.js';
import { PlotTransform } from './transform.js';

// A 100 × 100 data square on a 100 × 100 pixel plot: pixel (x, y) is data (x, 100 − y).
function setup({ dotPlot = true, mode = null, gates = [], population = null } = {}) {
  const transform = new PlotTransform({ xMin: 0, xMax: 100, yMin: 0, yMax: 100 }, { x: 0, y: 0, width: 100, height: 100 });
  const store = {
    drawingMode: mode,
    selectedGateId: null,
    gates,
    selectGate: vi.fn((id) => (store.selectedGateId = id)),
    addGate: vi.fn(() => 'new'),
    addQuadrantGates: vi.fn(() => ['q0', 'q1', 'q2', 'q3']),
    evaluateGate: vi.fn(async () => {}),
    commitGateDrag: vi.fn(async () => {}),
    displayGates: () => gates,
    find: (id) => gates.find((g) => g.id === id)
  };
  const tool = new GateDrawingTool(transform);
  const editor = new GateHandleEditor(transform);
  const drill = vi.fn();
  const g = new PlotPointerHandler({
    store: () => store,
    dotPlot: () => dotPlot,
    tool,
    editor,
    transform,
    entries: () => plotGatesFor(gates, 0, 1, population, {}),
    path: () => '/f.fcs',
    axes: () => ({ x: 0, y: 1 }),
    population: () => population,
    drill,
    redraw: () => {},
    preview: () => {},
    markerNames: () => null
  });
  tool.onGateComplete = (gate) => g.complete(gate);
  g.modeChanged(mode);
  return { g, store, tool, transform, drill };
}
const px = (x, y) => ({ x, y: 100 - y });
const box = { id: 'a', parentId: null, visible: true, color: '#ff0000', name: 'A', gate: { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 20, x_max: 40, y_min: 20, y_max: 40 } };

describe('plot gestures', () => {
  it.each([
    // kind, mode, press taken by the view
    [true, null, false],
    [true, 'rectangle', true],
    [true, 'quadrant', false],
    [true, 'range', false],
    [false, 'quadrant', true],
    [false, 'range', true]
  ])('dot plot %s, mode %s: press taken %s', (dotPlot, mode, taken) => {
    const { g } = setup({ dotPlot, mode });
    expect(g.onPointerDown(px(50, 50))).toBe(taken);
  });

  it('a rectangle drag is stored under the shown population and counted once', async () => {
    const { g, store } = setup({ mode: 'rectangle', population: 'p' });
    g.onPointerDown(px(10, 10));
    g.onPointerMove(px(30, 40));
    g.onPointerUp(px(60, 70));
    await Promise.resolve();
    expect(store.addGate).toHaveBeenCalledTimes(1);
    const [gate, , parent] = store.addGate.mock.calls[0];
    expect(gate).toMatchObject({ type: 'rectangle', x_min: 10, x_max: 60, y_min: 10, y_max: 70 });
    expect(parent).toBe('p');
    await vi.waitFor(() => expect(store.evaluateGate).toHaveBeenCalledWith('new', '/f.fcs'));
  });

  it('quadrants on the dot plot are placed by a click, four gates under the population', async () => {
    const { g, store } = setup({ mode: 'quadrant', population: 'p' });
    expect(g.onPointerDown(px(30, 60))).toBe(false);
    g.onPointerUp(px(30, 60));
    g.onClick(px(30, 60));
    expect(store.addQuadrantGates).toHaveBeenCalledWith(0, 1, 30, 60, 'p', undefined, expect.any(Object));
    await vi.waitFor(() => expect(store.evaluateGate).toHaveBeenCalledTimes(4));
  });

  it('a double click on a gate drills into it; on empty space it resets the zoom', () => {
    const { g, drill, transform } = setup({ gates: [box] });
    expect(g.onDoubleClick(px(30, 30))).toBe('drill');
    expect(drill).toHaveBeenCalledWith('a');
    transform.zoom(2, { x: 50, y: 50 });
    expect(g.onDoubleClick(px(80, 80))).toBe('reset');
    expect(transform.isZoomed()).toBe(false);
  });

  it('a click on a gate selects it without an edit; a drag commits once, in the stored orientation', async () => {
    // stored on (1, 0), shown transposed on (0, 1)
    const swapped = { ...box, gate: { type: 'rectangle', x_param_index: 1, y_param_index: 0, x_min: 20, x_max: 40, y_min: 20, y_max: 40 } };
    const { g, store } = setup({ gates: [swapped] });
    expect(g.onPointerDown(px(30, 30))).toBe(true);
    expect(store.selectedGateId).toBe('a');
    g.onPointerUp(px(30, 30));
    expect(store.commitGateDrag).not.toHaveBeenCalled();
    g.onPointerDown(px(30, 30));
    for (let k = 1; k <= 10; k++) g.onPointerMove(px(30 + k, 30));
    await g.onPointerUp(px(40, 30));
    expect(store.commitGateDrag).toHaveBeenCalledTimes(1);
    const [id, gate] = store.commitGateDrag.mock.calls[0];
    expect(id).toBe('a');
    // moved 10 along the plot's x, which is the stored gate's y
    expect(gate).toMatchObject({ x_param_index: 1, y_param_index: 0, x_min: 20, x_max: 40, y_min: 30, y_max: 50 });
  });
});
