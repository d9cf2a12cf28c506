import { describe, expect, it, vi } from 'vitest';
import { GateStore } from '$lib/gates/gateStore.svelte.js';
import { translate } from '$lib/i18n/format.js';
import { messageTables } from '$lib/i18n/tables.js';
import {
  applyAll,
  applyBlocker,
  applyOne,
  coordinateSummary,
  describeStep,
  resolveStepParent,
  shownParameters,
  skipStep,
  stepBadge,
  stepBookOf,
  stepDepth,
  supersededSteps,
  takenByApplyAll
} from './approval.js';
import { gateFromDefinition } from './gateDefinition.js';

const tr = (key, params) => translate(messageTables, 'en', 'en', key, params);
const params = [
  { index: 0, short_name: 'FSC-A' },
  { index: 1, short_name: 'SSC-A' },
  { index: 2, short_name: 'FL1-A', display_name: 'CD4' },
  { index: 3, short_name: 'FL2-A', display_name: 'CD8' }
];
const format = (n) => new Intl.NumberFormat('en', { maximumFractionDigits: 1 }).format(n);

/** A real gate store with two hand-drawn gates, fake compensation and view, and the step book. */
function world({ compensationOn = false, matrix = true, px9Check = async () => true } = {}) {
  let n = 0;
  const gates = new GateStore({
    invoke: vi.fn(async () => ({ count: 1 })),
    openFiles: () => [{ path: '/a.fcs', info: { parameters: params } }],
    activePath: () => '/a.fcs',
    newId: () => `new${++n}`,
    now: () => '2026-01-01T00:00:00.000Z',
    log: { error: () => {} }
  });
  const drawn = { kind: 'drawn', at: '2026-01-01T00:00:00.000Z' };
  gates.addGate({ type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 1, x_max: 9, y_min: 1, y_max: 9 }, 'Lymphs', null, 'h1', undefined, undefined, drawn);
  gates.addGate({ type: 'range', param_index: 2, min: 1, max: 2 }, 'Other', 'h1', 'h2', undefined, undefined, drawn);
  const evaluateAllGates = vi.spyOn(gates, 'evaluateAllGates').mockImplementation(async () => {});
  const comp = { on: compensationOn, valid: matrix };
  const view = { axes: null, transforms: {} };
  const store = { states: {}, errors: {}, created: {} };
  const book = stepBookOf(store, 'm1');
  const env = {
    gates,
    tr,
    now: () => new Date('2026-02-02T10:00:00Z'),
    conversationId: 'conv-1',
    assistant: { provider: 'Anthropic Claude', model: 'claude-x' },
    compensation: { applied: () => comp.on, valid: () => comp.valid, toggle: () => (comp.on = !comp.on) },
    view: { setAxes: (x, y) => (view.axes = [x, y]), setTransform: (axis, t) => (view.transforms[axis] = t) },
    parameters: () => params,
    activePath: () => '/a.fcs',
    localize: (e) => String(e?.message ?? e),
    px9Check
  };
  const snapshot = () => plain({ gates: gates.gates, comp: { ...comp }, view: structuredClone(view) });
  return { gates, comp, view, store, book, env, snapshot, evaluateAllGates };
}

const plain = (x) => JSON.parse(JSON.stringify(x));
const rect = (name, extra = {}, coords = { x_min: 1, x_max: 5, y_min: 2, y_max: 6 }) => ({
  type: 'create_gate',
  definition: { name, gate_type: 'rectangle', x_parameter_index: 0, y_parameter_index: 1, coordinates: coords, ...extra }
});

// One table of step lists; each is shown, described and resolved without a
// change to any store, then approved as the scenario says.
const LISTS = {
  everyType: [
    { type: 'set_plot_parameters', x_parameter: 2, y_parameter: 3 },
    { type: 'set_transform', axis: 'x', transform_type: 'logicle' },
    { type: 'toggle_compensation', enable: true },
    rect('Cells', { gate_id: 'g-aaaaaaaaaaaa', computed_by: 'propose_scatter_gate' }),
    { type: 'create_gate', definition: { name: 'Singlets', gate_type: 'polygon', x_parameter_index: 0, y_parameter_index: 1, parent_gate_name: 'Cells', parent_gate_id: 'g-aaaaaaaaaaaa', coordinates: { vertices: [[1, 1], [4, 1], [4, 4]] }, provenance: { source: 'data-driven', method: 'valley', confidence: 'low', measuredIn: 'Cells', cuts: [{ parameter: 2, value: 3.5 }, { parameter: 'x', value: 1 }] } } },
    { type: 'create_gate', definition: { name: 'CD4', gate_type: 'range', x_parameter_index: 2, parent_gate_name: 'Singlets', coordinates: { min: 1, max: 3 }, confidence: 'low' } },
    { type: 'create_gate', definition: { name: 'Blob', gate_type: 'ellipse', x_parameter_index: 2, y_parameter_index: 3, coordinates: { center_x: 5, center_y: 5, radius_x: 2, radius_y: 1 } } },
    { type: 'create_gate', definition: { name: 'Quads', gate_type: 'quadrant', x_parameter_index: 2, y_parameter_index: 3, parent_gate_name: 'Cells', gate_ids: ['q-1', 'h2', 'q-3', 'q-4'], names: ['CD4+ CD8+', 'CD4- CD8+', 'CD4- CD8-', 'CD4+ CD8-'], quadrant_group_id: 'grp-1', coordinates: { center_x: 2, center_y: 2 } } },
    { type: 'create_gate', definition: { name: 'Both', gate_type: 'boolean', operation: 'or', operand_gate_ids: ['g-aaaaaaaaaaaa', 'q-1'], operand_names: ['Cells', 'CD4+ CD8+'] } },
    { type: 'rename_gate', gate_id: 'h2', new_name: 'Renamed' },
    { type: 'delete_gate', gate_id: 'h1', destructive: true }
  ],
  sameName: [rect('Cells'), rect('Cells', {}, { x_min: 2, x_max: 7, y_min: 2, y_max: 7 })],
  parentFirst: [rect('Parent', { gate_id: 'g-parent' }), rect('Child', { parent_gate_name: 'Parent', parent_gate_id: 'g-parent' })],
  childFirst: [rect('Child', { parent_gate_name: 'Parent' }), rect('Parent')],
  cycle: [rect('A', { parent_gate_name: 'B' }), rect('B', { parent_gate_name: 'A' })],
  operandsEarlier: [
    rect('A', { gate_id: 'h1' }),
    rect('B', { gate_id: 'g-b' }),
    { type: 'create_gate', definition: { name: 'A and B', gate_type: 'boolean', gate_id: 'h2', operand_gate_ids: ['h1', 'g-b'], operand_names: ['A', 'B'] } }
  ],
  malformed: [
    { type: 'create_gate', definition: { name: 'Hex', gate_type: 'hexagon', coordinates: { x_min: 0 } } },
    rect('NoYMax', {}, { x_min: 1, x_max: 2, y_min: 3 }),
    rect('NullYMax', {}, { x_min: 1, x_max: 2, y_min: 3, y_max: null }),
    rect('NoCoords', { coordinates: undefined }),
    { type: 'create_gate', definition: { name: 'TwoVerts', gate_type: 'polygon', coordinates: { vertices: [[0, 0], [1, 1]] } } },
    { type: 'create_gate', definition: { name: 'BadVert', gate_type: 'polygon', coordinates: { vertices: [[0, 0], [1, null], [2, 2]] } } },
    { type: 'create_gate', definition: { name: 'NoRadius', gate_type: 'ellipse', coordinates: { center_x: 1, center_y: 1, radius_x: 2 } } },
    { type: 'create_gate', definition: { name: 'NoCentre', gate_type: 'quadrant', coordinates: { center_x: null, center_y: 1 } } },
    { type: 'create_gate', definition: { name: 'NoMax', gate_type: 'range', coordinates: { min: 1 } } },
    { type: 'create_gate', definition: { name: 'Lonely', gate_type: 'boolean', operand_gate_ids: [] } },
    { type: 'rename_gate', gate_id: 'gone', new_name: 'X' },
    { type: 'delete_gate', gate_id: 'gone' }
  ],
  px9: [rect('Model T', { source: 'px-9' }), rect('Typed')]
};

const EXPECTED_ERRORS = {
  0: 'Unsupported gate type: hexagon',
  1: /y_max/,
  2: /y_max/,
  3: /x_min/,
  4: /three vertices.*has 2/,
  5: /three vertices/,
  6: /radius_y/,
  7: /center_x/,
  8: /max/,
  9: /parent gate/,
  10: /no longer exists/
};

describe('showing, describing and resolving change nothing', () => {
  it.each(Object.keys(LISTS))('%s', (name) => {
    const w = world();
    const steps = LISTS[name];
    const before = w.snapshot();
    const stepsBefore = plain(steps);
    supersededSteps(steps);
    steps.forEach((step, i) => {
      describeStep(step, { tr, parameters: params, gates: w.gates });
      coordinateSummary(step, { tr, parameters: params, format });
      stepBadge(step, { tr });
      stepDepth(steps, i);
      if (step.type === 'create_gate') resolveStepParent(steps, i, { gates: w.gates, createdOf: w.book.createdOf });
      applyBlocker(steps, i, { gates: w.gates, createdOf: w.book.createdOf, tr });
      takenByApplyAll(steps, i, { stateOf: w.book.stateOf });
    });
    expect(w.snapshot()).toEqual(before);
    expect(plain(steps)).toEqual(stepsBefore);
    expect(w.store).toEqual({ states: {}, errors: {}, created: {} });
  });
});

describe('descriptions', () => {
  it('describes every type, names parameters and coordinates', () => {
    const w = world();
    const steps = LISTS.everyType;
    expect(steps.map((s) => describeStep(s, { tr, parameters: params, gates: w.gates }))).toEqual([
      'Change plot axes to CD4 (FL1-A) vs CD8 (FL2-A)',
      'Set X axis transform to logicle',
      'Enable compensation',
      'Create rectangle gate "Cells"',
      'Create polygon gate "Singlets" under Cells',
      'Create range gate "CD4" under Singlets',
      'Create ellipse gate "Blob"',
      'Create quadrant gate "Quads" under Cells',
      'Create boolean gate "Both"',
      'Rename gate to: Renamed',
      'Delete gate: Lymphs'
    ]);
    expect(steps.map((s) => coordinateSummary(s, { tr, parameters: params, format }))).toEqual([
      null, null, null,
      'FSC-A 1 – 5 · SSC-A 2 – 6',
      'FSC-A vs SSC-A, 3 vertices',
      'FL1-A 1 – 3',
      'FL1-A 5 ±2 · FL2-A 5 ±1',
      null, null, null, null
    ]);
    expect(describeStep({ type: 'set_plot_parameters', x_parameter: 9 }, { tr, parameters: params })).toBe('Change plot axes to [9] vs ?');
    expect(describeStep({ type: 'create_gate', definition: { gate_type: 'star' } }, { tr })).toBe('Create star gate "unnamed"');
    expect(describeStep({ type: 'create_gate', definition: {} }, { tr })).toBe('Create gate gate "unnamed"');
    expect(describeStep({ type: 'toggle_compensation' }, { tr })).toBe('Toggle compensation');
    expect(describeStep({ type: 'teleport' }, { tr })).toBe('Unknown action');
    expect(describeStep({ type: 'delete_gate', gate_id: 'gone' }, { tr, gates: w.gates })).toBe('Delete gate: gone');
  });

  it('badges: PX-9, data-driven, low confidence, computed', () => {
    const [, , , computed, dataDriven, low] = LISTS.everyType;
    expect(stepBadge(LISTS.px9[0], { tr })).toEqual({ text: 'PX-9' });
    expect(stepBadge(dataDriven, { tr })).toEqual({
      text: 'data-driven — provisional, review',
      filled: true,
      tooltip: 'Cut by Quarivent from the data in this file (density valley, low confidence), measured in Cells. Provisional — review it on the plot or against a control.'
    });
    expect(stepBadge(low, { tr })).toEqual({ text: 'low confidence — check on the plot' });
    expect(stepBadge(computed, { tr })).toEqual({ text: 'computed from the data' });
    expect(stepBadge(LISTS.px9[1], { tr })).toBeNull();
  });

  it('depth follows proposed parents and stops on a cycle', () => {
    expect(LISTS.everyType.map((_, i) => stepDepth(LISTS.everyType, i))).toEqual([0, 0, 0, 0, 1, 2, 0, 1, 0, 0, 0]);
    expect([0, 1].map((i) => stepDepth(LISTS.cycle, i))).toEqual([0, 1]);
  });
});

describe('applying', () => {
  it('every type: Apply all does all but the destructive delete, which runs only by its own Apply', async () => {
    const w = world();
    const steps = LISTS.everyType;
    await applyAll(steps, w.book, w.env);
    expect(w.store.errors).toEqual({});
    expect(steps.map((_, i) => w.book.stateOf(i))).toEqual([...Array(10).fill('applied'), undefined]);
    expect(w.view).toEqual({ axes: [2, 3], transforms: { x: 'logicle' } });
    expect(w.comp.on).toBe(true);
    const byName = (n) => w.gates.gates.find((g) => g.name === n);
    const cells = byName('Cells');
    expect(cells.id).toBe('g-aaaaaaaaaaaa');
    expect(cells.origin).toEqual({ kind: 'copilot', at: '2026-02-02T10:00:00.000Z', tool: 'propose_scatter_gate', provider: 'Anthropic Claude', model: 'claude-x', conversationId: 'conv-1' });
    expect(byName('Singlets')).toMatchObject({ parentId: cells.id, gate: { type: 'polygon', vertices: [[1, 1], [4, 1], [4, 4]] } });
    expect(byName('Singlets').dataProvenance).toEqual({ source: 'data-driven', tool: 'find_threshold', method: 'valley', confidence: 'low', measuredIn: 'Cells', cuts: [{ parameter: 2, value: 3.5 }] });
    expect(byName('CD4')).toMatchObject({ parentId: byName('Singlets').id, gate: { type: 'range', param_index: 2, min: 1, max: 3 } });
    expect(byName('Blob')).toMatchObject({ parentId: null, gate: { type: 'ellipse', rotation: 0 } });
    const quads = w.gates.gates.filter((g) => g.quadrant_group_id === 'grp-1');
    expect(quads.map((g) => [g.name, g.parentId, g.origin.tool])).toEqual([
      ['CD4+ CD8+', cells.id, 'create_quadrant_gates'],
      ['CD4- CD8+', cells.id, 'create_quadrant_gates'],
      ['CD4- CD8-', cells.id, 'create_quadrant_gates'],
      ['CD4+ CD8-', cells.id, 'create_quadrant_gates']
    ]);
    // a proposed id an existing gate holds is never reused
    expect(quads.map((g) => g.id)).toEqual(['q-1', expect.stringMatching(/^new/), 'q-3', 'q-4']);
    expect(byName('Both').gate).toEqual({ type: 'boolean', operation: 'or', gate_ids: ['g-aaaaaaaaaaaa', 'q-1'] });
    expect(w.gates.find('h2').name).toBe('Renamed');
    expect(w.gates.find('h1')).toBeTruthy();
    expect(w.evaluateAllGates).toHaveBeenCalledTimes(1);

    await applyOne(steps, 10, w.book, w.env);
    expect(w.book.stateOf(10)).toBe('applied');
    expect(w.gates.find('h1')).toBeFalsy();
    expect(w.gates.find('h2').parentId).toBeNull();
  });

  it('each Apply changes just what its step says; Skip nothing', async () => {
    const w = world();
    const steps = LISTS.everyType;
    const before = plain(w.gates.gates);
    skipStep(w.book, 0);
    expect(plain(w.gates.gates)).toEqual(before);
    expect(w.view.axes).toBeNull();
    await applyOne(steps, 6, w.book, w.env);
    const after = plain(w.gates.gates);
    expect(after.slice(0, 2)).toEqual(before);
    expect(after.length).toBe(3);
    expect(after[2]).toMatchObject({ name: 'Blob', parentId: null, origin: { kind: 'copilot', conversationId: 'conv-1' } });
    expect(w.comp.on).toBe(false);
    expect(w.book.stateOf(0)).toBe('skipped');
    // skipped stays skipped: Apply does nothing on it
    await applyOne(steps, 0, w.book, w.env);
    expect(w.view.axes).toBeNull();
  });

  it('two steps with one name: Apply all applies only the later one', async () => {
    const w = world();
    const steps = LISTS.sameName;
    expect([...supersededSteps(steps)]).toEqual([0]);
    await applyAll(steps, w.book, w.env);
    expect(w.book.stateOf(0)).toBeUndefined();
    expect(w.gates.gates.filter((g) => g.name === 'Cells').map((g) => g.gate.x_max)).toEqual([7]);
    // Apply still works on the superseded step, with a unique name
    await applyOne(steps, 0, w.book, w.env);
    expect(w.gates.gates.map((g) => g.name)).toEqual(['Lymphs', 'Other', 'Cells', 'Cells (2)']);
  });

  it('a child waits for its parent and lands under the gate made for it', async () => {
    for (const [name, parentAt, childAt] of [['parentFirst', 0, 1], ['childFirst', 1, 0]]) {
      const w = world();
      const steps = LISTS[name];
      const env = { gates: w.gates, createdOf: w.book.createdOf, tr };
      expect(applyBlocker(steps, childAt, env)).toBe('Apply its parent gate “Parent” first.');
      await applyOne(steps, parentAt, w.book, w.env);
      expect(applyBlocker(steps, childAt, env)).toBeNull();
      await applyOne(steps, childAt, w.book, w.env);
      const parent = w.gates.gates.find((g) => g.name === 'Parent');
      expect(w.gates.gates.find((g) => g.name === 'Child').parentId, name).toBe(parent.id);
    }
  });

  it('a skipped parent keeps its child from landing anywhere', async () => {
    const w = world();
    const steps = LISTS.parentFirst;
    skipStep(w.book, 0);
    expect(applyBlocker(steps, 1, { gates: w.gates, createdOf: w.book.createdOf, tr })).toBe('Apply its parent gate “Parent” first.');
    await applyAll(steps, w.book, w.env);
    expect(w.book.stateOf(1)).toBe('error');
    expect(w.store.errors['m1:1']).toBe('Not created: its parent gate “Parent” has not been applied or no longer exists. A gate is never placed anywhere else than under its parent.');
    expect(w.gates.gates.length).toBe(2);
  });

  it('a parent cycle creates nothing', async () => {
    const w = world();
    await applyAll(LISTS.cycle, w.book, w.env);
    expect([w.book.stateOf(0), w.book.stateOf(1)]).toEqual(['error', 'error']);
    expect(w.gates.gates.length).toBe(2);
  });

  it('boolean operands proposed earlier map to the gates actually created', async () => {
    const w = world();
    await applyAll(LISTS.operandsEarlier, w.book, w.env);
    const a = w.gates.gates.find((g) => g.name === 'A');
    const b = w.gates.gates.find((g) => g.name === 'B');
    expect(a.id).not.toBe('h1');
    expect(b.id).toBe('g-b');
    const both = w.gates.gates.find((g) => g.name === 'A and B');
    expect(both.id).not.toBe('h2');
    expect(both.gate).toEqual({ type: 'boolean', operation: 'and', gate_ids: [a.id, 'g-b'] });
    expect(both.origin.tool).toBe('create_boolean_gate');
  });

  it('malformed definitions fail naming what is missing and create nothing', async () => {
    const w = world();
    const before = plain(w.gates.gates);
    await applyAll(LISTS.malformed, w.book, w.env);
    for (const [i, expected] of Object.entries(EXPECTED_ERRORS)) {
      expect(w.book.stateOf(Number(i)), `step ${i}`).toBe('error');
      if (typeof expected === 'string') expect(w.store.errors[`m1:${i}`]).toBe(expected);
      else expect(w.store.errors[`m1:${i}`], `step ${i}`).toMatch(expected);
    }
    expect(w.book.stateOf(11)).toBe('applied');
    expect(plain(w.gates.gates)).toEqual(before);
    expect(w.evaluateAllGates).not.toHaveBeenCalled();
    // failed steps are not retried
    await applyAll(LISTS.malformed, w.book, w.env);
    expect(plain(w.gates.gates)).toEqual(before);
  });

  it('the gate builder never fills a missing value', () => {
    for (const def of [{ coordinates: { x_min: 0, x_max: 100, y_min: 0, y_max: NaN } }, { gate_type: 'ellipse', coordinates: { center_x: Infinity, center_y: 0, radius_x: 1, radius_y: 1 } }, { gate_type: 'polygon' }, { gate_type: 'quadrant' }]) {
      expect(gateFromDefinition(def).problem, JSON.stringify(def)).toBeTruthy();
    }
    expect(gateFromDefinition({ coordinates: { x_min: 0, x_max: 1, y_min: 0, y_max: 1 } }).gate).toEqual({ type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 0, x_max: 1, y_min: 0, y_max: 1 });
  });

  it.each([
    ['on while off, with a matrix', { compensationOn: false, matrix: true }, true, 'applied', true],
    ['on while on', { compensationOn: true, matrix: true }, true, 'applied', true],
    ['off while off, no matrix', { compensationOn: false, matrix: false }, false, 'applied', false],
    ['on without a matrix', { compensationOn: false, matrix: false }, true, 'error', false],
    ['toggle without a matrix', { compensationOn: false, matrix: false }, null, 'error', false],
    ['toggle with a matrix', { compensationOn: true, matrix: true }, null, 'applied', false]
  ])('toggle_compensation %s', async (_, setup, enable, state, on) => {
    const w = world(setup);
    await applyOne([{ type: 'toggle_compensation', enable }], 0, w.book, w.env);
    expect(w.book.stateOf(0)).toBe(state);
    expect(w.comp.on).toBe(on);
  });

  it('PX-9 steps: origin, held once by a declined check, an erring check stops Apply all', async () => {
    let w = world({ px9Check: async () => true });
    await applyOne(LISTS.px9, 0, w.book, w.env);
    expect(w.gates.gates.at(-1).origin).toEqual({ kind: 'px-9', at: '2026-02-02T10:00:00.000Z', tool: 'apply_model_gates', conversationId: 'conv-1' });

    const check = vi.fn(async () => false);
    w = world({ px9Check: check });
    await applyAll(LISTS.px9, w.book, w.env);
    expect(check).toHaveBeenCalledTimes(1);
    expect([w.book.stateOf(0), w.book.stateOf(1)]).toEqual([undefined, 'applied']);
    await applyOne(LISTS.px9, 0, w.book, w.env);
    expect(w.book.stateOf(0)).toBeUndefined();

    w = world({ px9Check: async () => { throw new Error('matrix unreadable'); } });
    await applyAll(LISTS.px9, w.book, w.env);
    expect([w.book.stateOf(0), w.book.stateOf(1)]).toEqual(['error', undefined]);
    expect(w.store.errors['m1:0']).toBe('matrix unreadable');
    expect(w.gates.gates.length).toBe(2);
  });

  it('a taken name gets the next free number', async () => {
    const w = world();
    w.gates.addGate({ type: 'range', param_index: 2, min: 0, max: 1 }, 'Lymphs (2)');
    await applyOne([rect('Lymphs')], 0, w.book, w.env);
    expect(w.gates.gates.at(-1).name).toBe('Lymphs (3)');
  });
});

// A reply's steps name columns of the file its turn measured. The analyst may
// switch files before approving: the steps keep that file's channels.
describe('a file switch between proposing and approving', () => {
  const channel = (index, short_name, long_name = '') => ({ index, short_name, long_name });
  const FILES = {
    '/d/tube1.fcs': [channel(0, 'FSC-A'), channel(1, 'SSC-A'), channel(2, 'PacBlu-A', 'CD4'), channel(3, 'FL4-H', 'CD8')],
    // the same channels, the two markers in each other's columns
    '/d/tube2.fcs': [channel(0, 'FSC-A'), channel(1, 'SSC-A'), channel(2, 'FL4-H', 'CD8'), channel(3, 'PacBlu-A', 'CD4')],
    // no PacBlu-A and no CD4 anywhere
    '/d/tube3.fcs': [channel(0, 'FSC-A'), channel(1, 'SSC-A'), channel(2, 'FL4-H', 'CD8')]
  };
  const proposedOn = { path: '/d/tube1.fcs', name: 'tube1.fcs', parameters: FILES['/d/tube1.fcs'] };
  const message = { id: 'm1', proposedOn };
  const steps = [
    { type: 'create_gate', definition: { name: 'CD4 box', gate_type: 'rectangle', x_parameter_index: 2, y_parameter_index: 3, coordinates: { x_min: 1200, x_max: 5920, y_min: 10, y_max: 800 } } },
    { type: 'create_gate', definition: { name: 'CD4+', gate_type: 'range', x_parameter_index: 2, coordinates: { min: 1200, max: 5920 } } },
    { type: 'create_gate', definition: { name: 'Q', gate_type: 'quadrant', x_parameter_index: 2, y_parameter_index: 3, coordinates: { center_x: 900, center_y: 300 } } },
    { type: 'set_plot_parameters', x_parameter: 2, y_parameter: 3 },
    { type: 'create_gate', definition: { name: 'Cells', gate_type: 'rectangle', x_parameter_index: 0, y_parameter_index: 1, coordinates: { x_min: 1, x_max: 9, y_min: 1, y_max: 9 } } }
  ];
  const LINES = ['PacBlu-A 1,200 – 5,920 · FL4-H 10 – 800', 'PacBlu-A 1,200 – 5,920', null, null, 'FSC-A 1 – 9 · SSC-A 1 – 9'];
  const missing = 'Proposed on tube1.fcs, and the active file has no PacBlu-A channel. Switch to tube1.fcs to apply it.';

  function switchable(active) {
    let n = 0;
    const at = { path: active };
    const gates = new GateStore({
      invoke: vi.fn(async () => ({ count: 1 })),
      openFiles: () => Object.entries(FILES).map(([path, parameters]) => ({ path, info: { parameters } })),
      activePath: () => at.path,
      newId: () => `new${++n}`,
      now: () => '2026-01-01T00:00:00.000Z',
      log: { error: () => {} }
    });
    vi.spyOn(gates, 'evaluateAllGates').mockImplementation(async () => {});
    const view = { axes: null };
    const store = { states: {}, errors: {}, created: {} };
    const env = {
      gates,
      tr,
      now: () => new Date('2026-02-02T10:00:00Z'),
      conversationId: 'c',
      view: { setAxes: (x, y) => (view.axes = [x, y]), setTransform: () => {} },
      parameters: () => FILES[at.path],
      activePath: () => at.path,
      proposedOn,
      localize: (e) => String(e?.message ?? e),
      px9Check: async () => true
    };
    return { gates, view, store, book: stepBookOf(store, 'm1'), env };
  }
  // What each step made on the active file: the axes' columns and the channel names bound to them.
  const made = (w, i) => {
    if (steps[i].type === 'set_plot_parameters') return w.view.axes;
    const ids = w.book.createdOf(i) ?? [];
    return ids.map((id) => {
      const g = w.gates.find(id).gate;
      return g.type === 'range' ? [g.param_index, g.channel?.name] : [g.x_param_index, g.x_channel?.name, g.y_param_index, g.y_channel?.name];
    })[0];
  };

  const CASES = [
    // active file, then per step: [blocker, what the step made]
    ['/d/tube1.fcs', [null, [2, 'PacBlu-A', 3, 'FL4-H']], [null, [2, 'PacBlu-A']], [null, [2, 'PacBlu-A', 3, 'FL4-H']], [null, [2, 3]], [null, [0, 'FSC-A', 1, 'SSC-A']]],
    ['/d/tube2.fcs', [null, [3, 'PacBlu-A', 2, 'FL4-H']], [null, [3, 'PacBlu-A']], [null, [3, 'PacBlu-A', 2, 'FL4-H']], [null, [3, 2]], [null, [0, 'FSC-A', 1, 'SSC-A']]],
    ['/d/tube3.fcs', [missing, undefined], [missing, undefined], [missing, undefined], [missing, null], [null, [0, 'FSC-A', 1, 'SSC-A']]]
  ];

  it.each(CASES)('active %s: the line names the proposed channels; Apply binds them or is blocked', async (active, ...expected) => {
    const w = switchable(active);
    const shown = shownParameters(message, FILES[active]);
    expect(steps.map((s) => coordinateSummary(s, { tr, parameters: shown, format }))).toEqual(LINES);
    expect(describeStep(steps[3], { tr, parameters: shown })).toBe('Change plot axes to PacBlu-A vs FL4-H');
    const blockers = steps.map((_, i) => applyBlocker(steps, i, { gates: w.gates, createdOf: w.book.createdOf, tr, proposedOn, parameters: FILES[active] }));
    expect(blockers).toEqual(expected.map(([b]) => b));

    // Apply one by one: a blocked step that is pressed anyway fails with the same reason and makes nothing
    for (let i = 0; i < steps.length; i++) await applyOne(steps, i, w.book, w.env);
    steps.forEach((_, i) => {
      expect(w.book.stateOf(i), `step ${i}`).toBe(expected[i][0] ? 'error' : 'applied');
      if (expected[i][0]) expect(w.store.errors[`m1:${i}`]).toBe(missing);
      expect(made(w, i), `step ${i}`).toEqual(expected[i][1]);
    });
    // back on the proposing file, the box approved elsewhere sits on PacBlu-A vs FL4-H again
    const box = w.book.createdOf(0)?.[0];
    if (box) expect(w.gates.displayGate(box, '/d/tube1.fcs').gate).toMatchObject({ x_param_index: 2, y_param_index: 3 });
  });

  it('Apply all on a file without the channel fails those steps alone, with the reason', async () => {
    const w = switchable('/d/tube3.fcs');
    await applyAll(steps, w.book, w.env);
    expect(steps.map((_, i) => w.book.stateOf(i))).toEqual(['error', 'error', 'error', 'error', 'applied']);
    expect(new Set(Object.values(w.store.errors))).toEqual(new Set([missing]));
    expect(w.gates.gates.map((g) => g.name)).toEqual(['Cells']);
  });

  it('a reply without a recorded file is shown and applied on the active file, as before', async () => {
    const w = switchable('/d/tube2.fcs');
    const env = { ...w.env, proposedOn: null };
    expect(shownParameters({ id: 'm0' }, FILES['/d/tube2.fcs'])).toBe(FILES['/d/tube2.fcs']);
    expect(applyBlocker(steps, 0, { gates: w.gates, createdOf: w.book.createdOf, tr, parameters: FILES['/d/tube2.fcs'] })).toBeNull();
    await applyOne(steps, 0, w.book, env);
    expect(made(w, 0)).toEqual([2, 'FL4-H', 3, 'PacBlu-A']);
  });
});
