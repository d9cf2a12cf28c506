import { describe, expect, it } from 'vitest';
import { GateStore } from './gateStore.svelte.js';
import { parseGateTemplate } from './template.js';

const params = [
  { index: 0, short_name: 'FSC-A', long_name: null },
  { index: 1, short_name: 'SSC-A', long_name: null },
  { index: 2, short_name: 'FL1-A', long_name: 'CD4' }
];

function makeStore() {
  let n = 0;
  return new GateStore({
    invoke: async () => ({}),
    openFiles: () => [{ path: '/a.fcs', info: { parameters: params } }],
    activePath: () => '/a.fcs',
    newId: () => `n${++n}`,
    now: () => '2026-01-01T00:00:00.000Z'
  });
}

const rect = { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 0, x_max: 1, y_min: 0, y_max: 1 };

describe('template check', () => {
  it.each([
    ['{', 'The file is not a gate template (it is not valid JSON).'],
    ['{"id": "a"}', 'The file is not a gate template (expected a list of gates).'],
    [JSON.stringify([{ id: 'a', name: 'A', color: '#000000', parentId: null, gate: rect }, { id: 'b', name: 'B', color: '#000000', gate: rect }]), 'Gate 2 in the template is incomplete or malformed.'],
    [JSON.stringify([{ id: 'a', name: 'A', color: '#000000', parentId: 7, gate: rect }]), 'Gate 1 in the template is incomplete or malformed.'],
    [JSON.stringify([{ id: 'a', name: 'A', color: '#000000', parentId: null, gate: { type: 3 } }]), 'Gate 1 in the template is incomplete or malformed.']
  ])('%s is refused', (text, message) => {
    expect(() => parseGateTemplate(text)).toThrow(message);
  });

  it('refuses gates whose shape the back end would not read, naming every one', () => {
    const rec = (name, gate) => ({ id: name, name, color: '#000000', parentId: null, gate });
    const text = JSON.stringify([
      rec('Fine', rect),
      rec('NoMax', { type: 'range', param_index: 0, min: 0 }),
      rec('Frac', { ...rect, x_param_index: 1.5 }),
      rec('Poly', { type: 'polygon', x_param_index: 0, y_param_index: 1, vertices: [[0, 0], [1]] }),
      rec('Quad', { type: 'quadrant', x_param_index: 0, y_param_index: 1, center_x: 0, center_y: 0, quadrant_index: 256 }),
      rec('Bool', { type: 'boolean', operation: 'AND', gate_ids: [] }),
      rec('Star', { type: 'star' }),
      rec('Text', { ...rect, y_max: '5' })
    ]);
    let message = '';
    try {
      parseGateTemplate(text);
    } catch (e) {
      message = e.message;
    }
    expect(message).toBe(
      'Nothing was imported: these gates have an invalid shape: “NoMax” (missing field max); “Frac” (x_param_index is not a whole number in range); ' +
        '“Poly” (its vertices are not pairs of numbers); “Quad” (quadrant_index is not a whole number in range); “Bool” (unknown operation AND); ' +
        '“Star” (unknown gate type star); “Text” (y_max is not a number).'
    );
  });

  it('a workspace with a bad gate leaves the current tree as it was', () => {
    const store = makeStore();
    store.addGate(rect, 'Kept');
    expect(() => store.restoreGates([{ id: 'x', name: 'Bad', color: '#000000', parentId: null, gate: { type: 'ellipse', x_param_index: 0, y_param_index: 1 } }])).toThrow(/“Bad” \(missing field center_x\)/);
    expect(store.gates.map((g) => g.name)).toEqual(['Kept']);
  });
});

describe('template import', () => {
  const template = () => [
    { id: 'root', name: 'Cells', gate: { ...rect }, color: '#111111', parentId: null },
    { id: 'cd4', name: 'CD4', gate: { type: 'range', param_index: 2, min: 1, max: 2 }, color: '#222222', parentId: 'root', visible: false },
    { id: 'orphan', name: 'Orphan', gate: { ...rect }, color: '#333333', parentId: 'elsewhere' },
    { id: 'b', name: 'Both', gate: { type: 'boolean', operation: 'and', gate_ids: ['cd4', 'outside'], operands: [rect] }, color: '#444444', parentId: null }
  ];

  it('imports twice with fresh ids, "(2)" names and booleans on their own copies, one undo step each', () => {
    const store = makeStore();
    const first = store.importGateTemplate(template());
    const second = store.importGateTemplate(template());
    expect(store.gates.length).toBe(8);
    expect(new Set(store.gates.map((g) => g.id)).size).toBe(8);
    expect(second.map((id) => store.find(id).name)).toEqual(['Cells (2)', 'CD4 (2)', 'Orphan (2)', 'Both (2)']);
    const [root2, cd42, orphan2, both2] = second.map((id) => store.find(id));
    expect(cd42.parentId).toBe(root2.id);
    expect(cd42.visible).toBe(false);
    expect(orphan2.parentId).toBe(null);
    expect(both2.gate).toEqual({ type: 'boolean', operation: 'and', gate_ids: [cd42.id, 'outside'] });
    expect(cd42.gate.channel).toEqual({ name: 'FL1-A', marker: 'CD4' });
    expect(cd42.origin).toEqual({ kind: 'imported', at: '2026-01-01T00:00:00.000Z', format: 'gate template' });
    expect(store.colorIndex).toBe(8);
    expect(first).not.toEqual(second);
    store.undo();
    expect(store.gates.length).toBe(4);
  });

  it('an empty template still counts as one step', () => {
    const store = makeStore();
    store.importGateTemplate([]);
    expect(store.undoStack.length).toBe(1);
  });

  it('round-trips through its own export, leaving out provenance and origin', () => {
    const store = makeStore();
    const a = store.addGate(rect, 'A', null, undefined, { source: 'px-9', proposedAt: 'x' }, undefined, { kind: 'drawn', at: 'now', tool: 'rectangle' });
    store.addGate({ type: 'range', param_index: 2, min: 0, max: 1 }, 'B', a);
    const text = JSON.stringify(store.exportGateTemplate(), null, 2);
    expect(text).not.toMatch(/provenance|origin/);
    expect(Object.keys(JSON.parse(text)[0])).toEqual(['id', 'name', 'gate', 'color', 'parentId']);
    const other = makeStore();
    other.importGateTemplate(parseGateTemplate(text));
    expect(other.gates.map((g) => [g.name, g.parentId && other.find(g.parentId).name])).toEqual([
      ['A', null],
      ['B', 'A']
    ]);
  });

  it('groups legacy quadrant gates that form one complete set', () => {
    const q = (id, i, cx = 5) => ({ id, name: `Q${i}`, color: '#000000', parentId: null, gate: { type: 'quadrant', x_param_index: 0, y_param_index: 1, center_x: cx, center_y: 5, quadrant_index: i } });
    const store = makeStore();
    const ids = store.importGateTemplate([q('a', 0), q('b', 1), q('c', 2), q('d', 3), q('e', 0, 9)]);
    const groups = ids.map((id) => store.find(id).quadrant_group_id);
    expect(groups[0]).toBeTruthy();
    expect(new Set(groups.slice(0, 4)).size).toBe(1);
    expect(groups[0]).not.toBe('quadrants-a');
    expect(groups[4]).toBeUndefined();
  });
});
