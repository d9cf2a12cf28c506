import { describe, expect, it } from 'vitest';
import { applyAllSuggestions, applySuggestion, modelFileName, resolveSuggestionParent, suggestionShape } from './gatingSuggestions.js';

// A gate store with what the panel uses.
function fakeStore(initial = []) {
  const store = {
    gates: [...initial],
    added: [],
    evaluations: [],
    find: (id) => store.gates.find((g) => g.id === id) ?? null,
    addGate(gate, name, parentId, id, provenance, dataProvenance, origin) {
      const made = { id: `n${store.added.length + 1}`, name, parentId, gate, origin };
      store.gates.push(made);
      store.added.push(made);
      return made.id;
    },
    removeGate(id) {
      store.gates = store.gates.filter((g) => g.id !== id);
    },
    async evaluateAllGates(path) {
      store.evaluations.push(path);
    }
  };
  return store;
}

function env(store, extra = {}) {
  const state = { applied: {}, errors: [] };
  return {
    state,
    gates: store,
    applied: () => state.applied,
    setApplied: (i, id) => (state.applied = { ...state.applied, [i]: id }),
    setError: (text) => state.errors.push(text),
    tr: (key, params) => `${key}${params ? ' ' + JSON.stringify(params) : ''}`,
    localizeError: (e) => String(e?.message ?? e),
    now: () => new Date('2026-01-02T03:04:05Z'),
    provider: ' Claude (Anthropic) ',
    model: 'C:\\models\\sub/Qwen2.5-7B.Q4.GGUF',
    filePath: '/d/a.fcs',
    ...extra
  };
}

const range = (name, parent, coords = { min: 1, max: 2 }) => ({ name, gate_type: 'range', x_parameter_index: 2, y_parameter_index: null, coordinates: coords, parent_gate_name: parent ?? null, rationale: '' });

describe('resolveSuggestionParent', () => {
  const gates = fakeStore([
    { id: 'g1', name: 'Lymphocytes' },
    { id: 'g2', name: 'Twice' },
    { id: 'g3', name: 'Twice' }
  ]);
  const list = [range('Cells'), range('Dup'), range('Dup'), range('A', 'Cells'), range('B', 'Dup'), range('C', 'Lymphocytes'), range('D', 'Twice'), range('E', 'Nowhere'), range('F')];
  it.each([
    ['top level', 8, {}, { parentId: null }],
    ['an earlier suggestion not yet applied', 3, {}, { unresolved: 'Cells' }],
    ['an earlier suggestion applied as a gate that is gone', 3, { 0: 'gone' }, { unresolved: 'Cells' }],
    ['two earlier suggestions of one name', 4, { 1: 'g1', 2: 'g1' }, { unresolved: 'Dup' }],
    ['one existing gate', 5, {}, { parentId: 'g1' }],
    ['two existing gates', 6, {}, { unresolved: 'Twice' }],
    ['no gate of that name', 7, {}, { unresolved: 'Nowhere' }]
  ])('%s', (_, index, applied, expected) => {
    expect(resolveSuggestionParent(list, index, { applied, gates })).toEqual(expected);
  });

  it('follows the created gate while it exists', () => {
    const store = fakeStore();
    const suggestions = [range('Cells'), range('A', 'Cells')];
    store.gates.push({ id: 'n9', name: 'renamed' });
    expect(resolveSuggestionParent(suggestions, 1, { applied: { 0: 'n9' }, gates: store })).toEqual({ parentId: 'n9' });
    store.removeGate('n9');
    expect(resolveSuggestionParent(suggestions, 1, { applied: { 0: 'n9' }, gates: store })).toEqual({ unresolved: 'Cells' });
  });
});

describe('suggestionShape', () => {
  it('builds each type; a missing or non-finite coordinate is named, never filled in', () => {
    expect(suggestionShape({ gate_type: 'rectangle', x_parameter_index: 3, coordinates: { x_min: 1, x_max: 2, y_min: 3, y_max: 4 } })).toEqual({
      gate: { type: 'rectangle', x_param_index: 3, y_param_index: 1, x_min: 1, x_max: 2, y_min: 3, y_max: 4 }
    });
    expect(suggestionShape({ gate_type: 'rectangle', x_parameter_index: 0, coordinates: { x_min: 1, x_max: 2, y_min: 3 } }).problem.params).toEqual({ field: 'y_max' });
    expect(suggestionShape({ gate_type: 'ellipse', x_parameter_index: 0, y_parameter_index: 1, coordinates: { center_x: 1, center_y: null, radius_x: 1, radius_y: 1 } }).problem.params).toEqual({ field: 'center_y' });
    expect(suggestionShape({ gate_type: 'range', x_parameter_index: 0, coordinates: null }).problem.params).toEqual({ field: 'min' });
    expect(suggestionShape({ gate_type: 'polygon', x_parameter_index: 0, y_parameter_index: 1, coordinates: {} }).problem.key).toBe('copilot.steps.tooFewVertices');
    expect(suggestionShape({ gate_type: 'quadrant', x_parameter_index: 0, coordinates: { center_x: 1, center_y: 1 } }).problem).toEqual({
      key: 'aiPanels.gating.unsupportedGateType',
      params: { type: 'quadrant' }
    });
  });
});

describe('modelFileName', () => {
  it.each([
    ['/opt/models/Llama-3.GGUF', 'Llama-3'],
    ['C:\\m\\x.gguf', 'x'],
    ['claude-sonnet-4', 'claude-sonnet-4'],
    ['a/b.gguf.bak', 'b.gguf.bak'],
    [null, '']
  ])('%s', (model, expected) => expect(modelFileName(model)).toBe(expected));
});

describe('applying suggestions', () => {
  it('one suggestion: the gate, its origin and one evaluation', async () => {
    const store = fakeStore();
    const e = env(store);
    const result = { suggestions: [range('Cells', null, { min: 5, max: 9 })] };
    expect(await applySuggestion(result, 0, e)).toBe('n1');
    expect(store.added[0]).toMatchObject({
      name: 'Cells',
      parentId: null,
      gate: { type: 'range', param_index: 2, min: 5, max: 9 },
      origin: { kind: 'copilot', at: '2026-01-02T03:04:05.000Z', tool: 'AI gating panel', provider: 'Claude (Anthropic)', model: 'Qwen2.5-7B.Q4' }
    });
    expect(e.state.applied).toEqual({ 0: 'n1' });
    expect(store.evaluations).toEqual(['/d/a.fcs']);
  });

  it('a suggestion without coordinates creates nothing and says which value is missing', async () => {
    const store = fakeStore();
    const e = env(store);
    expect(await applySuggestion({ suggestions: [range('Cells', null, { min: 1 })] }, 0, e)).toBeNull();
    expect(store.added).toEqual([]);
    expect(e.state.errors).toHaveLength(1);
    expect(e.state.errors[0]).toMatch(/^aiPanels\.gating\.createGateFailed /);
    expect(e.state.errors[0]).toContain('max');
  });

  it('Apply all resolves parents as it goes: a child listed before its parent is skipped', async () => {
    const store = fakeStore();
    const e = env(store);
    const result = { suggestions: [range('Child', 'Parent'), range('Parent'), range('Grandchild', 'Parent')] };
    const seen = [];
    let ticks = 0;
    await applyAllSuggestions(result, e, (p) => seen.push(p), async () => ticks++);
    expect(store.added.map((g) => [g.name, g.parentId])).toEqual([
      ['Parent', null],
      ['Grandchild', 'n1']
    ]);
    expect(e.state.applied).toEqual({ 1: 'n1', 2: 'n2' });
    expect(ticks).toBe(3);
    expect(store.evaluations).toEqual(['/d/a.fcs']);
    expect(seen.at(-1)).toBeNull();
    expect(seen.at(-2)).toEqual({ current: 3, total: 3, label: 'aiPanels.gating.evaluating' });
    expect(e.state.errors).toEqual([]);

    // A second Apply all takes only the one left, and now its parent exists.
    await applyAllSuggestions(result, e, () => {}, async () => {});
    expect(store.added.map((g) => [g.name, g.parentId]).at(-1)).toEqual(['Child', 'n1']);
  });
});

describe('suggestions made on another file than the active one', () => {
  const made = [
    { index: 0, short_name: 'FSC-A' },
    { index: 1, short_name: 'SSC-A' },
    { index: 2, short_name: 'PacBlu-A', long_name: 'CD4' }
  ];
  const proposedOn = { path: '/d/a.fcs', name: 'a.fcs', parameters: made };
  it.each([
    ['the same file', made, { param_index: 2 }, []],
    ['PacBlu-A in another column', [made[0], { index: 1, short_name: 'PacBlu-A', long_name: 'CD4' }, { index: 2, short_name: 'FL4-H' }], { param_index: 1 }, []],
    ['no PacBlu-A', [made[0], made[1], { index: 2, short_name: 'FL4-H' }], null, ['copilot.steps.channelMissing {"channel":"PacBlu-A","file":"a.fcs"}']]
  ])('%s', async (_, active, gate, errors) => {
    const store = fakeStore();
    const e = env(store, { proposedOn, parameters: () => active });
    const id = await applySuggestion({ suggestions: [range('CD4+')] }, 0, e);
    expect(e.state.errors).toEqual(errors);
    if (gate) expect(store.find(id).gate).toMatchObject({ type: 'range', ...gate, min: 1, max: 2 });
    else expect([id, store.gates]).toEqual([null, []]);
  });
});
