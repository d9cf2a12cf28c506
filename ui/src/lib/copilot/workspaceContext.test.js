import { afterEach, describe, expect, it, vi } from 'vitest';
import { FileStore } from '$lib/files/fileStore.svelte.js';
import { ParameterNameStore } from '$lib/files/parameterNames.svelte.js';
import { GateStore } from '$lib/gates/gateStore.svelte.js';
import { CompensationStore } from '$lib/compensation/compensationStore.svelte.js';
import { makeOrigin } from '$lib/gates/origin.js';
import { CopilotCalls } from './copilotCalls.js';
import { workspaceContextOf } from './workspaceContext.js';

const paramsA = [
  { index: 0, short_name: 'FSC-A' },
  { index: 1, short_name: 'SSC-A' },
  { index: 2, short_name: 'FL1-A', long_name: 'CD4' },
  { index: 3, short_name: 'FL2-A', long_name: 'CD8' }
];
// The same channels in another order, and one missing.
const paramsB = [
  { index: 0, short_name: 'SSC-A' },
  { index: 1, short_name: 'FSC-A' },
  { index: 2, short_name: 'FL2-A', long_name: 'CD8' }
];

const rect = (x, y) => ({ type: 'rectangle', x_param_index: x, y_param_index: y, x_min: 0, x_max: 10, y_min: 0, y_max: 10 });
const range = (i) => ({ type: 'range', param_index: i, min: 1, max: 5 });

function makeStores() {
  const invoke = vi.fn(async () => ({}));
  const names = new ParameterNameStore({ console: { warn() {}, log() {} } });
  const files = new FileStore({ invoke, parameterNames: names });
  files.files = [
    { id: 'fa', name: 'a.fcs', path: '/d/a.fcs', info: { total_events: 100, parameters: paramsA } },
    { id: 'fb', name: 'b.fcs', path: '/d/b.fcs', info: { total_events: 50, parameters: paramsB } }
  ];
  files.groups = [
    { id: 'g-ctrl', name: 'Ctrl', fileIds: ['fb', 'closed'] },
    { id: 'g-empty', name: 'Empty', fileIds: ['gone'] }
  ];
  let n = 0;
  const gates = new GateStore({
    invoke,
    openFiles: () => files.files,
    activePath: () => files.activeFile?.path ?? null,
    newId: () => `id${++n}`,
    now: () => '2026-01-01T00:00:00.000Z',
    log: { error() {} }
  });
  const compensation = new CompensationStore({ invoke });
  return { files, gates, compensation, names };
}

const plot = { xParamIndex: 2, yParamIndex: 3, xTransform: 'logicle', yTransform: 'linear' };

afterEach(() => vi.restoreAllMocks());

describe('buildWorkspaceContext', () => {
  it('sends every gate in store order with the fields the back end reads, in its key order', () => {
    const s = makeStores();
    s.files.activeFileId = 'fa';
    const lymph = s.gates.addGate(rect(0, 1), 'Lymphocytes', null, undefined, undefined, undefined, makeOrigin('drawn', 't'));
    const cd4 = s.gates.addGate(range(2), 'CD4+', lymph, undefined, undefined, undefined,
      makeOrigin('copilot', 't', { provider: 'claude', model: 'm1', conversationId: 'conv-1' }));
    const q = s.gates.addQuadrantGates(2, 3, 5, 5, lymph, ['CD4', 'CD8'], { origin: makeOrigin('drawn', 't', { tool: 'quadrant' }) });
    const both = s.gates.addBooleanGate('and', [cd4, q[0]], 'Both', { origin: makeOrigin('drawn', 't', { tool: 'boolean' }) });
    s.gates.gates.push({ id: 'lab', name: 'Cluster 3', gate: { type: 'label', set_id: 'set-9', code: 3 }, parentId: null, color: '#000', origin: makeOrigin('weird', 't') });
    s.gates.results['/d/a.fcs'] = { [lymph]: { count: 60, percent: 60, percentOfParent: null }, [cd4]: { count: 30, percent: 30, percentOfParent: 50 } };
    s.compensation.sourcePath = '/d/a.fcs';
    s.compensation.matrix = { channels: ['FL1-A', 'FL2-A'], values: [1, 0.1, 0.2, 1], size: 2 };
    s.compensation.isApplied = true;
    s.names.setAlias('/d/a.fcs', 2, 'FL1-A', 'CD4 helper');

    const c = workspaceContextOf({ ...s, plot }, { conversationId: 'conv-1' });
    expect(Object.keys(c)).toEqual(['active_file_path', 'gates', 'current_plot', 'spillover_channels', 'spillover_values', 'parameter_aliases', 'open_files', 'sample_groups']);
    expect(c.active_file_path).toBe('/d/a.fcs');
    expect(c.gates.map((g) => g.name)).toEqual(['Lymphocytes', 'CD4+', 'CD4+ CD8+', 'CD4- CD8+', 'CD4- CD8-', 'CD4+ CD8-', 'Both', 'Cluster 3']);
    const [l, c4] = c.gates;
    expect(Object.keys(l)).toEqual(['id', 'name', 'gate_type', 'parent_id', 'event_count', 'percent_of_parent', 'axes', 'axis_indices', 'population_gate', 'origin', 'this_conversation']);
    expect(l).toMatchObject({ gate_type: 'rectangle', parent_id: null, event_count: 60, percent_of_parent: 60, axes: 'FSC-A vs SSC-A', axis_indices: [0, 1], origin: 'drawn by hand', this_conversation: false });
    expect(c4).toMatchObject({ parent_id: lymph, event_count: 30, percent_of_parent: 50, axes: 'FL1-A', axis_indices: [2], this_conversation: true, origin: 'the Copilot (claude, m1) in an earlier conversation' });
    expect(c4.population_gate).toEqual({ type: 'boolean', operation: 'and', gate_ids: [], operands: [range(2), rect(0, 1)] });
    expect(c.gates[2]).toMatchObject({ gate_type: 'quadrant', axes: 'FL1-A vs FL2-A', axis_indices: [2, 3], event_count: null, percent_of_parent: null, origin: 'drawn by hand (quadrant tool)' });
    expect(c.gates[6]).toMatchObject({ gate_type: 'boolean', axes: null, axis_indices: null, origin: 'made by hand (boolean of other gates)' });
    expect(c.gates[6].population_gate.operands[0].type).toBe('boolean');
    expect(c.gates[7]).toMatchObject({ gate_type: 'label', axes: 'label population 3 of set set-9', axis_indices: null });
    expect('origin' in c.gates[7]).toBe(false);
    expect(c.current_plot).toEqual({ x_parameter: 2, y_parameter: 3, x_transform: 'logicle', y_transform: 'linear' });
    expect(c.spillover_channels).toEqual(['FL1-A', 'FL2-A']);
    expect(c.spillover_values).toEqual([1, 0.1, 0.2, 1]);
    expect(c.parameter_aliases).toEqual([{ index: 2, alias: 'CD4 helper' }]);
    expect(c.open_files).toEqual([{ name: 'a.fcs', path: '/d/a.fcs' }, { name: 'b.fcs', path: '/d/b.fcs' }]);
    expect(c.sample_groups).toEqual([
      { id: 'g-ctrl', name: 'Ctrl', file_paths: ['/d/b.fcs'] },
      { id: 'g-empty', name: 'Empty', file_paths: [] }
    ]);
    expect(JSON.parse(JSON.stringify(c))).toEqual(c);
  });

  it('binds gates to the active file by channel and leaves out what cannot be bound', () => {
    const s = makeStores();
    s.files.activeFileId = 'fa';
    const scatter = s.gates.addGate(rect(0, 1), 'Scatter');
    const cd4 = s.gates.addGate(range(2), 'CD4+', scatter);
    s.files.activeFileId = 'fb';
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const c = workspaceContextOf({ ...s, plot });
    expect(c.gates[0]).toMatchObject({ axes: 'FSC-A vs SSC-A', axis_indices: [1, 0] });
    expect(c.gates[0].population_gate).toMatchObject({ type: 'rectangle', x_param_index: 1, y_param_index: 0 });
    expect(c.gates[1]).toMatchObject({ id: cd4, axes: null, axis_indices: null, population_gate: null });
    expect(warn).toHaveBeenCalledWith(`[workspaceContext] could not resolve population for gate ${cd4}:`, expect.anything());
    expect(c.spillover_channels).toBeNull();
    expect(c.spillover_values).toBeNull();
    expect(c.parameter_aliases).toBeNull();
  });

  it('without an active file lists every gate by its stored indices, with nothing measured', () => {
    const s = makeStores();
    s.files.activeFileId = 'fa';
    const a = s.gates.addGate(rect(0, 3), 'A', null, undefined, undefined, undefined, makeOrigin('drawn', 't', { conversationId: 'x' }));
    s.gates.results['/d/a.fcs'] = { [a]: { count: 5, percent: 5 } };
    s.files.activeFileId = null;
    const c = workspaceContextOf({ ...s, plot }, { includePlot: false, conversationId: '' });
    expect(c.active_file_path).toBeNull();
    expect(c.gates[0]).toMatchObject({ axes: '[0] vs [3]', axis_indices: [0, 3], event_count: null, percent_of_parent: null, population_gate: null, this_conversation: false });
    expect(c.current_plot).toBeNull();
    expect(c.parameter_aliases).toBeNull();
  });

  it('an origin of no recorded kind is the not-recorded text, and only a matching conversation marks a gate', () => {
    const s = makeStores();
    s.files.activeFileId = 'fa';
    s.gates.addGate(rect(0, 1), 'Old');
    s.gates.addGate(rect(0, 1), 'Mine', null, undefined, undefined, undefined, makeOrigin('copilot', 't', { conversationId: 'c2' }));
    const other = workspaceContextOf({ ...s, plot }, { conversationId: 'c1' });
    expect(other.gates.map((g) => [g.origin, g.this_conversation])).toEqual([
      ['not recorded (saved before gates recorded who made them)', false],
      ['the Copilot in an earlier conversation', false]
    ]);
    expect(workspaceContextOf({ ...s, plot }, { conversationId: 'c2' }).gates[1].this_conversation).toBe(true);
    expect(workspaceContextOf({ ...s, plot }).gates[1].this_conversation).toBe(false);
  });
});

describe('namePopulations', () => {
  it('sends the one request argument and hands back the reply or the failure', async () => {
    const invoke = vi.fn(async () => [{ gate_id: 'g1', suggested_name: 'T cells', rationale: 'CD3+' }]);
    const store = new CopilotCalls(invoke);
    const ctx = { gates: [] };
    await expect(store.namePopulations('/d/a.fcs', ['g1'], ctx)).resolves.toEqual([{ gate_id: 'g1', suggested_name: 'T cells', rationale: 'CD3+' }]);
    expect(invoke).toHaveBeenCalledWith('ai_name_populations', { request: { file_path: '/d/a.fcs', gate_ids: ['g1'], workspace_context: ctx } });
    const failing = new CopilotCalls(async () => { throw new Error('No AI provider configured.'); });
    await expect(failing.namePopulations('/d/a.fcs', [], ctx)).rejects.toThrow('No AI provider configured.');
  });
});
