import { describe, it, expect } from 'vitest';
import { ChainEditor, gateInputFor, boundsFor, thresholdText } from './chainEditor.svelte.js';

const scatter = { id: 'scatter:Scatter', label: 'Scatter', population: 'Lymphocytes', parentId: null, kind: 'scatter', xParamIndex: 0, yParamIndex: 1, threshold: null };
const singlets = { id: 'scatter:Singlets', label: 'Singlets', population: 'Lymphocytes', parentId: 'scatter:Scatter', kind: 'scatter', xParamIndex: 0, yParamIndex: 2, threshold: null };
const cut = (id, parentId, threshold, over = {}) => ({ id, label: id.split(':')[0] + '+', population: id, parentId, kind: 'step', marker: id.split(':')[0], direction: 'high', threshold, xParamIndex: 4, yParamIndex: 1, ...over });
const cd3 = cut('CD3:high', 'scatter:Singlets', 1200);
const cd4 = cut('CD4:high', 'CD3:high', 800);
const cd8 = cut('CD8:high', 'CD3:high', 650);
const proposals = () => [
  { population: 'CD4-T', label: 'CD4 T', percentile: 10, steps: [scatter, singlets, cd3, cd4], noStepsReason: null },
  { population: 'CD8-T', label: 'CD8 T', percentile: 10, steps: [scatter, singlets, cd3, cd8], noStepsReason: null },
  { population: 'NK', label: 'NK', percentile: 10, steps: [], noStepsReason: 'no CD56 channel' }
];

function editor(over = {}) {
  const added = [];
  const calls = [];
  let n = 0;
  const gates = {
    addGate: (gate, name, parentId, id, provenance, dp, origin) => (added.push({ gate, name, parentId, provenance, origin }), `g${++n}`),
    evaluateAllGates: async () => {},
    populationGate: (id) => ({ type: 'ref', id })
  };
  const e = new ChainEditor({
    gates,
    invoke: async (cmd, args) => (calls.push([cmd, structuredClone(args)]), proposals()),
    tr: (k, p) => `${k}:${JSON.stringify(p)}`,
    now: () => new Date('2026-01-01T00:00:00Z'),
    ...over
  });
  e.set(proposals(), '/f.fcs');
  return { e, added, calls };
}
const statuses = (e) => Object.fromEntries(e.steps.map((s) => [s.id, e.statusOf(s)]));

describe('chain editor', () => {
  it('merges steps by id, lists unavailable proposals, selects the first step', () => {
    const { e } = editor();
    expect(e.steps.map((s) => s.id)).toEqual(['scatter:Scatter', 'scatter:Singlets', 'CD3:high', 'CD4:high', 'CD8:high']);
    expect(e.unavailable).toEqual([{ label: 'NK', reason: 'no CD56 channel' }]);
    expect(e.selectedStepId).toBe('scatter:Scatter');
    expect(e.describes('/f.fcs')).toBe(true);
    e.clear();
    expect([e.steps.length, e.filePath, e.selectedStepId]).toEqual([0, null, null]);
  });

  it('applies in order: parents first, then both subsets become ready', async () => {
    const { e, added } = editor();
    expect(await e.apply(cd3, '/f.fcs')).toBe(false); // blocked: not ready
    expect(added).toEqual([]);
    // the scatter gates are drawn by hand; here they are accepted as if drawn
    e.accepted = { 'scatter:Scatter': 'drawnA', 'scatter:Singlets': 'drawnB' };
    expect(await e.apply(cd3, '/f.fcs')).toBe(true);
    expect(added[0].parentId).toBe('drawnB');
    expect(added[0].gate).toEqual({ type: 'rectangle', x_param_index: 4, y_param_index: 1, x_min: 1200, x_max: 1e9, y_min: -1e9, y_max: 1e9 });
    expect(added[0].provenance).toMatchObject({ source: 'px-9', population: 'CD3:high', modelProvenance: 'chain step CD3:high', proposedAt: '2026-01-01T00:00:00.000Z' });
    expect(added[0].origin).toEqual({ kind: 'px-9', at: '2026-01-01T00:00:00.000Z', tool: 'chain step' });
    expect(statuses(e)).toMatchObject({ 'CD4:high': 'ready', 'CD8:high': 'ready' });
    expect(e.selectedStepId).toBe('CD4:high');
  });

  it('a scatter step takes the gate drawn by hand, or one already on its axes', () => {
    const modes = [];
    const renamed = [];
    const moved = [];
    const { e } = editor({
      setDrawingMode: (m) => modes.push(m),
      gates: { renameGate: (id, n) => renamed.push([id, n]), reparentGate: (id, p) => moved.push([id, p]), addGate: () => 'x', evaluateAllGates: async () => {} }
    });
    e.draw(scatter);
    expect([e.awaitingDraw, modes]).toEqual(['scatter:Scatter', ['polygon']]);
    expect(e.claimDrawnGate('drawn1')).toBe(true);
    expect(renamed).toEqual([['drawn1', 'Scatter']]);
    expect(moved).toEqual([]); // a top step has no parent gate
    expect(e.selectedStepId).toBe('scatter:Singlets');
    expect(e.claimDrawnGate('stray')).toBe(false); // nothing waits: an ordinary drawing stays as it is
    const list = [{ id: 'drawn1', gate: { x_param_index: 0, y_param_index: 2 } }, { id: 'other', gate: { x_param_index: 0, y_param_index: 2 } }];
    expect(e.existingGateFor(singlets, list).id).toBe('other'); // drawn1 is already Scatter's
    e.useExisting(singlets, 'other');
    expect(e.statusOf(cd3)).toBe('ready');
    e.draw(cd3);
    e.claimDrawnGate('byHand');
    expect(moved).toEqual([['byHand', 'other']]);
  });

  it('skipping orphans the steps below; "Undo skip" brings them back', () => {
    const { e } = editor();
    e.accepted = { 'scatter:Scatter': 'g' };
    e.skip(singlets);
    expect(statuses(e)).toEqual({ 'scatter:Scatter': 'accepted', 'scatter:Singlets': 'skipped', 'CD3:high': 'orphaned', 'CD4:high': 'orphaned', 'CD8:high': 'orphaned' });
    expect(e.skippedAncestorOf(cd8).label).toBe('Singlets');
    expect(e.nextUndecided).toBe(null);
    e.unskip(singlets);
    expect(statuses(e)).toMatchObject({ 'scatter:Singlets': 'ready', 'CD3:high': 'blocked', 'CD8:high': 'blocked' });
    expect(e.selectedStepId).toBe('scatter:Singlets');
  });

  it('a step behind a chain-skipped step stays blocked, waiting on that step', () => {
    const { e } = editor();
    const chainSkipped = { ...singlets, skippedReason: 'no singlet pair on this file' };
    e.set([{ percentile: 10, steps: [scatter, chainSkipped, cd3] }], '/f.fcs');
    e.accepted = { 'scatter:Scatter': 'g' };
    expect(e.statusOf(cd3)).toBe('blocked');
    expect(e.stepById(cd3.parentId).label).toBe('Singlets');
    // the chain-skipped step is never offered; the blocked one is next, to show what it waits on
    expect(e.nextUndecided.id).toBe('CD3:high');
  });

  it('refuses cuts without axes and reports creation failures', async () => {
    const { e } = editor();
    const noAxes = cut('CD19:high', null, 5, { xParamIndex: null });
    e.set([{ percentile: 10, steps: [noAxes] }], '/f.fcs');
    await e.apply(noAxes, '/f.fcs');
    expect(e.error).toBe('px9.chain.noAxes:{"label":"CD19+"}');
    const failing = editor({ gates: { addGate: () => { throw new Error('disk'); }, evaluateAllGates: async () => {} } }).e;
    failing.set([{ percentile: 10, steps: [cut('CD19:high', null, 5)] }], '/f.fcs');
    await failing.apply(failing.steps[0], '/f.fcs');
    expect(failing.error).toBe('px9.chain.couldNotCreate:{"label":"CD19+","error":"disk"}');
    expect(failing.busy).toBe(null);
    // a declined compensation question stops silently
    const declined = editor({ checkCompensation: async () => false });
    declined.e.set([{ percentile: 10, steps: [cut('CD19:high', null, 5)] }], '/f.fcs');
    expect(await declined.e.apply(declined.e.steps[0], '/f.fcs')).toBe(false);
    expect([declined.added.length, declined.e.error]).toEqual([0, null]);
  });

  it('revise keeps earlier overrides; bulk replaces them for not-accepted cuts only', async () => {
    const { e, calls } = editor();
    e.accepted = { 'scatter:Scatter': 'a', 'scatter:Singlets': 'b', 'CD3:high': 'c' };
    await e.revise(cd4, 25, '/f.fcs');
    await e.revise(cd8, 5, '/f.fcs');
    expect(calls.at(-1)).toEqual(['ai_refit_chain', { filePath: '/f.fcs', overrides: { 'CD4:high': 25, 'CD8:high': 5 } }]);
    expect(e.percentileOf(cd4)).toBe(25);
    expect(e.percentileOf(cd3)).toBe(10);
    await e.setBulkStrictness(1, '/f.fcs');
    expect(calls.at(-1)[1].overrides).toEqual({ 'CD4:high': 1, 'CD8:high': 1 });
    expect(e.accepted).toEqual({ 'scatter:Scatter': 'a', 'scatter:Singlets': 'b', 'CD3:high': 'c' });
  });

  it('a failed refit keeps the previous proposals and overrides', async () => {
    const { e } = editor({ invoke: async () => { throw new Error('no chain context for this file'); } });
    e.overrides = { 'CD4:high': 5 };
    await e.revise(cd4, 25, '/f.fcs');
    expect(e.overrides).toEqual({ 'CD4:high': 5 });
    expect(e.error).toBe('px9.chain.couldNotRefitStep:{"label":"CD4+","error":"no chain context for this file"}');
    await e.setBulkStrictness(25, '/f.fcs');
    expect(e.error).toBe('px9.chain.couldNotRefit:{"error":"no chain context for this file"}');
  });

  it.each([
    ['low', 300, -1e9, 300],
    ['high', 300, 300, 1e9],
    ['live', 300, 300, 1e9],
    ['high', null, -1e9, 1e9]
  ])('%s step at %s spans x %s..%s', (direction, threshold, lo, hi) => {
    const s = cut('M:x', null, threshold, { direction });
    expect(gateInputFor(s)).toMatchObject({ x_min: lo, x_max: hi, y_min: -1e9, y_max: 1e9 });
    const b = boundsFor(s);
    expect([b[0][0], b[1][0]]).toEqual(direction === 'low' ? [-1e9, threshold] : [threshold ?? -1e9, 1e9]);
  });

  it('previews inside the applied ancestor, or the proposed cuts above, with the key following the parts', () => {
    const { e } = editor();
    e.selectedStepId = 'CD4:high';
    // nothing applied: CD3's proposed rectangle is a part; the scatter steps have no threshold
    expect(e.previewGrounding('/f.fcs')).toMatchObject({ applied: ['CD3+'], missing: ['Singlets', 'Scatter'] });
    const before = e.previewKey('/f.fcs');
    expect(before.startsWith('CD4:high|1|')).toBe(true);
    e.accepted = { 'scatter:Singlets': 'gB' };
    // CD3 (a proposed part) then the applied Singlets gate, which ends the walk
    expect(e.previewAncestorGate('/f.fcs')).toEqual({ type: 'boolean', operation: 'and', gate_ids: [], operands: [gateInputFor(cd3), { type: 'ref', id: 'gB' }] });
    expect(e.previewKey('/f.fcs')).not.toBe(before);
    expect(e.previewBoundary('/f.fcs', 4, 1)).toEqual(gateInputFor(cd4));
    expect(e.previewBoundary('/f.fcs', 1, 4)).toBe(null);
    expect(e.previewKey('/other.fcs')).toBe('');
  });

  it.each([
    [123456.7, '123,457'],
    [1000, '1,000'],
    [999.6, '1000'],
    [12.4, '12'],
    [3.14159, '3.1'],
    [0.012345, '0.012'],
    [-0.5, '-0.5'],
    [0, '0']
  ])('threshold %s reads %s', (v, want) => {
    expect(thresholdText(v, 'en')).toBe(want);
  });
});
