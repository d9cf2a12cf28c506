import { describe, expect, it, vi } from 'vitest';
import { GateStore, HISTORY_LIMIT } from './gateStore.svelte.js';

const params = [
  { index: 0, short_name: 'FSC-A', long_name: null },
  { index: 1, short_name: 'SSC-A', long_name: null },
  { index: 2, short_name: 'FL1-A', long_name: 'CD4' },
  { index: 3, short_name: 'FL2-A', long_name: 'CD8 APC' }
];

function makeStore({ files = [{ path: '/a.fcs', info: { parameters: params } }], invoke = vi.fn(async () => ({})) } = {}) {
  let n = 0;
  const store = new GateStore({
    invoke,
    openFiles: () => files,
    activePath: () => files[0]?.path ?? null,
    newId: () => `id${++n}`,
    now: () => '2026-01-01T00:00:00.000Z',
    log: { error: () => {} }
  });
  return { store, invoke, files };
}

const rect = (x = 0, y = 1) => ({ type: 'rectangle', x_param_index: x, y_param_index: y, x_min: 0, x_max: 10, y_min: 0, y_max: 10 });
const range = (i = 2, min = 0, max = 5) => ({ type: 'range', param_index: i, min, max });

describe('tree changes', () => {
  it('names, colours and binds new gates', () => {
    const { store } = makeStore();
    const a = store.addGate(rect());
    const b = store.addGate(range(), 'CD4+', a);
    expect(store.find(a)).toMatchObject({ name: 'Gate 1', color: '#3b82f6', parentId: null });
    expect(store.find(a).gate.x_channel).toEqual({ name: 'FSC-A' });
    expect(store.find(b)).toMatchObject({ name: 'CD4+', color: '#059669', parentId: a });
    expect(store.find(b).gate.channel).toEqual({ name: 'FL1-A', marker: 'CD4' });
    store.renameGate(a, 'Gate 7');
    expect(store.addGate(rect())).toBe('id3');
    expect(store.find('id3').name).toBe('Gate 8');
  });

  it('removing a gate lifts its children to its parent and drops dependent results', () => {
    const { store } = makeStore();
    const root = store.addGate(rect(), 'Root');
    const mid = store.addGate(rect(), 'Mid', root);
    const c1 = store.addGate(range(), 'C1', mid);
    const c2 = store.addGate(range(), 'C2', mid);
    const other = store.addGate(range(), 'Other');
    const bool = store.addBooleanGate('or', [mid, other]);
    for (const id of [root, mid, c1, c2, other, bool]) store.results['/a.fcs'] = { ...store.results['/a.fcs'], [id]: { count: 1 } };
    store.removeGate(mid);
    expect(store.find(c1).parentId).toBe(root);
    expect(store.find(c2).parentId).toBe(root);
    expect(Object.keys(store.results['/a.fcs']).sort()).toEqual([other, root].sort());
    expect(store.find(bool).gate.gate_ids).toEqual([mid, other]);
  });

  it('refuses moving a gate under itself or its descendants', () => {
    const { store } = makeStore();
    const a = store.addGate(rect());
    const b = store.addGate(rect(), undefined, a);
    const c = store.addGate(rect(), undefined, b);
    expect(store.reparentGate(a, c)).toBe(false);
    expect(store.reparentGate(a, a)).toBe(false);
    expect(store.find(a).parentId).toBe(null);
    expect(store.reparentGate(c, null)).toBe(true);
    expect(store.find(c).parentId).toBe(null);
  });

  it.each([
    ['two root gates', [null, null], null],
    ['gates with different parents', ['L', 'M'], null],
    ['two children of one gate', ['L', 'L'], 'L']
  ])('a boolean gate of %s', (_, parents, expected) => {
    const { store } = makeStore();
    store.addGate(rect(), 'Lymphocytes', null, 'L');
    store.addGate(rect(), 'Monocytes', null, 'M');
    const a = store.addGate(range(), 'A', parents[0]);
    const b = store.addGate(range(), 'B', parents[1]);
    const id = store.addBooleanGate('and', [a, b]);
    expect(store.find(id)).toMatchObject({ name: 'A AND B', parentId: expected, gate: { type: 'boolean', operation: 'and', gate_ids: [a, b] } });
    expect(store.find(store.addBooleanGate('not', [a])).name).toBe('NOT A');
  });

  it('duplicates a gate without its children', () => {
    const { store } = makeStore();
    const p = store.addGate(rect(), 'Lymphocytes');
    const g = store.addGate(range(), 'CD3+', p);
    store.addGate(range(), 'child', g);
    const copy = store.duplicateGate(g);
    expect(store.find(copy)).toMatchObject({ name: 'CD3+ (copy)', parentId: p, origin: { kind: 'copy', from: 'CD3+' } });
    expect(store.hasChildren(copy)).toBe(false);
  });

  it('names quadrants after marker-like axis names, then dedupes a second placement', () => {
    const { store } = makeStore();
    const ids = store.addQuadrantGates(2, 3, 100, 200);
    expect(ids.map((id) => store.find(id).name)).toEqual(['CD4+ CD8+', 'CD4- CD8+', 'CD4- CD8-', 'CD4+ CD8-']);
    expect(new Set(ids.map((id) => store.find(id).quadrant_group_id)).size).toBe(1);
    expect(ids.map((id) => store.find(id).color)).toEqual(['#3b82f6', '#059669', '#ec4899', '#d27306']);
    const again = store.addQuadrantGates(2, 3, 100, 200);
    expect(store.find(again[0]).name).toBe('CD4+ CD8+ (2)');
    const scatter = store.addQuadrantGates(0, 1, 1, 1);
    expect(scatter.map((id) => store.find(id).name)).toEqual(['Q1: UR', 'Q2: UL', 'Q3: LL', 'Q4: LR']);
  });
});

describe('history', () => {
  it('keeps the last 50 changes; a change after an undo empties redo', () => {
    const { store } = makeStore();
    for (let i = 0; i < HISTORY_LIMIT + 1; i++) store.addGate(range(2, i, i + 1), `G${i}`);
    let undone = 0;
    while (store.canUndo) {
      store.undo();
      undone += 1;
    }
    expect(undone).toBe(HISTORY_LIMIT);
    expect(store.gates.map((g) => g.name)).toEqual(['G0']);
    store.redo();
    store.redo();
    expect(store.gates.length).toBe(3);
    expect(store.canRedo).toBe(true);
    store.renameGate(store.gates[0].id, 'X');
    expect(store.canRedo).toBe(false);
  });

  it('undo restores the list, clears the selection and the counts; visibility saves no step', () => {
    const { store } = makeStore();
    const a = store.addGate(rect(), 'A');
    store.toggleVisibility(a);
    expect(store.isVisible(a)).toBe(false);
    expect(store.undoStack.length).toBe(1);
    store.selectGate(a);
    store.results['/a.fcs'] = { [a]: { count: 3 } };
    store.renameGate(a, 'B');
    store.undo();
    expect(store.find(a).name).toBe('A');
    expect(store.selectedGateId).toBe(null);
    expect(store.getGateResult(a, '/a.fcs')).toBe(null);
    store.redo();
    expect(store.find(a).name).toBe('B');
  });
});

describe('what is sent for a file', () => {
  it('re-binds to the file, strips bindings and wraps the ancestor chain nearest first', () => {
    const files = [
      { path: '/a.fcs', info: { parameters: params } },
      { path: '/b.fcs', info: { parameters: [params[2], params[0], params[1]].map((p, i) => ({ ...p, index: i })) } }
    ];
    const { store } = makeStore({ files });
    const root = store.addGate(rect(0, 1), 'Cells');
    const mid = store.addGate(range(2), 'CD4+', root);
    const leaf = store.addGate(rect(0, 1), 'Leaf', mid);
    expect(store.getPopulationGate(root, '/b.fcs')).toEqual({ ...rect(1, 2) });
    const pop = store.getPopulationGate(leaf, '/b.fcs');
    expect(pop).toEqual({
      type: 'boolean',
      operation: 'and',
      gate_ids: [],
      operands: [rect(1, 2), { type: 'boolean', operation: 'and', gate_ids: [], operands: [range(0), rect(1, 2)] }]
    });
    expect(store.getPopulationGate(null, '/a.fcs')).toBe(null);
    expect(store.getPopulationGate('nope', '/a.fcs')).toBe(null);
  });

  it('builds boolean gates from their ids, each operand with its ancestors', () => {
    const { store } = makeStore();
    const p = store.addGate(rect(), 'P');
    const a = store.addGate(range(2), 'A', p);
    const b = store.addGate(range(3), 'B');
    const bool = store.addBooleanGate('or', [a, b]);
    expect(store.resolveGate(store.find(bool), '/a.fcs')).toEqual({
      type: 'boolean',
      operation: 'or',
      gate_ids: [a, b],
      operands: [{ type: 'boolean', operation: 'and', gate_ids: [], operands: [range(2), rect()] }, range(3)]
    });
    store.removeGate(b);
    expect(() => store.resolveGate(store.find(bool), '/a.fcs')).toThrow(`A boolean gate refers to a gate that no longer exists (${b})`);
  });

  it('an ancestor that cannot be bound stops its descendants with its name', () => {
    const files = [{ path: '/a.fcs', info: { parameters: params } }, { path: '/c.fcs', info: { parameters: [params[0]] } }];
    const { store } = makeStore({ files });
    const p = store.addGate(range(2), 'CD4+');
    const c = store.addGate(range(0), 'Small', p);
    expect(() => store.getAncestorChainGate(c, '/c.fcs')).toThrow('“CD4+” cannot be counted, so neither can the populations inside it.');
  });

  it('densifies a polygon drawn on a log axis and sends a linear one as stored', () => {
    const { store } = makeStore();
    const scale = (yType) => ({ x: { type: 'linear', min: 0, max: 1000 }, y: { type: yType, min: 1, max: 10000 } });
    const poly = (yType, n = 3) => ({ type: 'polygon', x_param_index: 0, y_param_index: 1, vertices: [[10, 10], [500, 10], [500, 5000]].slice(0, n), scale: scale(yType) });
    const lin = store.addGate(poly('linear'));
    const log = store.addGate(poly('log'));
    const two = store.addGate(poly('log', 2));
    expect(store.resolveGate(store.find(lin), '/a.fcs')).toEqual(poly('linear'));
    const dense = store.resolveGate(store.find(log), '/a.fcs');
    expect(Object.keys(dense)).toEqual(['type', 'x_param_index', 'y_param_index', 'vertices']);
    expect(dense.vertices.length).toBe(72);
    expect(dense.vertices[0][0]).toBeCloseTo(10);
    expect(dense.vertices[0][1]).toBeCloseTo(10);
    // Halfway up the vertical edge on a log axis is the geometric mean, not the arithmetic one.
    expect(dense.vertices[24 + 12][1]).toBeCloseTo(Math.sqrt(10 * 5000), 6);
    expect(store.resolveGate(store.find(two), '/a.fcs')).toEqual(poly('log', 2));
  });
});

describe('evaluation', () => {
  it('stores results and binding failures per file', async () => {
    const files = [{ path: '/a.fcs', info: { parameters: params } }, { path: '/c.fcs', info: { parameters: [params[0], params[1]] } }];
    const invoke = vi.fn(async () => ({ count: 5, total: 10, percent: 50, parentCount: null, percentOfParent: null }));
    const { store } = makeStore({ files, invoke });
    const g = store.addGate(range(2));
    await store.evaluateMissing(['/a.fcs', '/c.fcs']);
    expect(store.getGateResult(g, '/a.fcs')).toMatchObject({ count: 5 });
    expect(store.getGateError(g, '/c.fcs')).toMatch(/^Not counted on this file/);
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(invoke.mock.calls[0]).toEqual(['evaluate_gate_with_parent', { path: '/a.fcs', gate: range(2), parentGate: null }]);
    await store.evaluateMissing(['/a.fcs', '/c.fcs']);
    expect(invoke).toHaveBeenCalledTimes(1);
    await expect(store.evaluateGate('nope', '/a.fcs')).rejects.toThrow('Gate nope not found');
  });

  it('drops an answer for a file recompensated while it was on its way', async () => {
    let release;
    const invoke = vi.fn(() => new Promise((r) => (release = r)));
    const { store } = makeStore({ invoke });
    const g = store.addGate(range(2));
    const pending = store.evaluateGate(g, '/a.fcs');
    store.invalidateFile('/a.fcs');
    release({ count: 1 });
    await pending;
    expect(store.getGateResult(g, '/a.fcs')).toBe(null);
    expect(store.isEvaluating).toBe(false);
  });

  it('asks for every gate of a file at once and stays busy until the last answer', async () => {
    const waiting = [];
    const invoke = vi.fn((cmd, args) => new Promise((r) => waiting.push(() => r({ count: args.gate.min, total: 10 }))));
    const { store } = makeStore({ invoke });
    const a = store.addGate(range(2, 1));
    const b = store.addGate(range(3, 2), 'B', a);
    const c = store.addGate(range(2, 3));
    const run = store.evaluateMissing(['/a.fcs']);
    await Promise.resolve();
    // all three requests are out before any answer comes back
    expect(invoke).toHaveBeenCalledTimes(3);
    waiting.shift()();
    await new Promise((r) => setTimeout(r, 0));
    expect(store.isEvaluating).toBe(true);
    waiting.forEach((w) => w());
    await run;
    expect(store.isEvaluating).toBe(false);
    expect([a, b, c].map((g) => store.getGateResult(g, '/a.fcs')?.count)).toEqual([1, 2, 3]);
  });
  it.each([
    ['let go', true, 2],
    ['called off (its file closed)', false, 0]
  ])('a pass held back is under way: the settled-changes pass asks nothing beside it; %s, it asks its gates once', async (_, go, calls) => {
    const invoke = vi.fn(async (cmd, args) => ({ count: args.gate.min, total: 10 }));
    const { store } = makeStore({ invoke });
    store.addGate(range(2, 1));
    store.addGate(range(3, 2));
    let letGo = (v) => void v;
    const held = store.evaluateAllGates('/a.fcs', { after: new Promise((ok) => (letGo = ok)) });
    const missing = store.evaluateMissing(['/a.fcs']);
    await new Promise((r) => setTimeout(r, 10));
    expect(invoke).toHaveBeenCalledTimes(0);
    letGo(go);
    await held;
    expect(invoke).toHaveBeenCalledTimes(calls);
    if (go) {
      // nothing left without an answer: the settled-changes pass asks nothing more
      await missing;
      expect(invoke).toHaveBeenCalledTimes(2);
    }
  });
  it('a pass asked for directly, as a workspace asks its counts, is not asked again beside it; what it left is counted after it', async () => {
    const waiting = [];
    const invoke = vi.fn((cmd, args) => new Promise((r) => waiting.push(() => r({ count: args.gate.min, total: 10 }))));
    const { store } = makeStore({ invoke });
    const a = store.addGate(range(2, 1));
    const b = store.addGate(range(3, 2), 'B', a);
    const direct = store.evaluateAllGates('/a.fcs');
    await Promise.resolve();
    expect(invoke).toHaveBeenCalledTimes(2);
    const missing = store.evaluateMissing(['/a.fcs']);
    await new Promise((r) => setTimeout(r, 0));
    expect(invoke).toHaveBeenCalledTimes(2);
    const c = store.addGate(range(2, 3)); // added while the pass is out
    const answerAll = async () => {
      for (let k = 0; k < 5; k++) {
        waiting.splice(0).forEach((w) => w());
        await new Promise((r) => setTimeout(r, 0));
      }
    };
    await answerAll();
    await direct;
    await answerAll();
    await missing;
    expect(invoke.mock.calls.slice(2).map(([, args]) => args.gate.min)).toContain(3);
    expect([a, b, c].map((g) => store.getGateResult(g, '/a.fcs')?.count)).toEqual([1, 2, 3]);
    expect(store.isEvaluating).toBe(false);
  });
});

describe('editing gates', () => {
  it('marks a proposed gate edited once its shape changes, not when it stays the same', () => {
    const { store } = makeStore();
    const id = store.addGate(range(2), 'T', null, undefined, { source: 'px-9', population: 'T' }, { source: 'data-driven', method: 'valley' });
    store.updateGate(id, { ...store.find(id).gate });
    expect(store.find(id).provenance.editedByUser).toBeUndefined();
    store.updateGate(id, range(2, 1, 6));
    expect(store.find(id).provenance.editedByUser).toBe(true);
    expect(store.find(id).dataProvenance.editedByUser).toBe(true);
    expect(store.find(id).gate.channel).toEqual({ name: 'FL1-A', marker: 'CD4' });
  });

  it('dragging one quadrant moves the whole group and counts the file again', async () => {
    const invoke = vi.fn(async () => ({ count: 1 }));
    const { store } = makeStore({ invoke });
    const ids = store.addQuadrantGates(2, 3, 10, 10);
    const moved = { ...store.find(ids[1]).gate, center_x: 50, center_y: 60 };
    await store.commitGateDrag(ids[1], moved, '/a.fcs');
    expect(ids.map((id) => [store.find(id).gate.center_x, store.find(id).gate.center_y])).toEqual(Array(4).fill([50, 60]));
    expect(invoke).toHaveBeenCalledTimes(4);
  });

  it('evaluation runs once per file however often it is asked while running', async () => {
    let calls = 0;
    const invoke = vi.fn(async () => {
      calls += 1;
      await new Promise((r) => setTimeout(r, 5));
      return { count: 1 };
    });
    const { store } = makeStore({ invoke });
    store.addGate(range(2));
    store.addGate(range(3));
    await Promise.all([store.evaluateMissing(['/a.fcs']), store.evaluateMissing(['/a.fcs'])]);
    expect(calls).toBe(2);
  });
});
