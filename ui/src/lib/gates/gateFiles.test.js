import { describe, expect, it, vi } from 'vitest';
import { GateStore } from './gateStore.svelte.js';
import { exportGatingMl, exportSpaceFor, exportTemplate, filterParentChains, importGatingMl, importTemplate, reasonText } from './gateFiles.js';

const params = [
  { index: 0, short_name: 'FSC-A', long_name: null },
  { index: 1, short_name: 'FL1-A', long_name: 'CD4' }
];
const file = { path: '/a.fcs', info: { parameters: params } };
const own = { channels: ['FL1-A'], values: [1], size: 1, is_valid: true };
const range = (min = 0) => ({ type: 'range', param_index: 1, min, max: 10 });

function setup({ state = { matrix: null, isApplied: false }, reply, answer = null } = {}) {
  let n = 0;
  const invoke = vi.fn(async (cmd) => {
    if (cmd === 'import_gating_ml' || cmd === 'export_gating_ml' || cmd === 'read_gate_template') return reply;
    return null;
  });
  const gates = new GateStore({ invoke, openFiles: () => [file], activePath: () => file.path, newId: () => `g${++n}` });
  const compensation = {
    loadEmbedded: vi.fn(async () => own),
    stateOf: () => state,
    setAppliedFor: vi.fn(),
    useAcquisition: vi.fn(async () => true),
    useMatrix: vi.fn(async () => true)
  };
  const d = {
    invoke,
    gates,
    compensation,
    activeFile: () => file,
    openDialog: vi.fn(async () => '/in.xml'),
    saveDialog: vi.fn(async () => '/out.xml'),
    showError: vi.fn(async () => {}),
    confirm: vi.fn(async () => answer),
    localize: (e) => String(e?.message ?? e),
    newId: () => `new${++n}`,
    now: () => 'T'
  };
  return { d, gates, invoke, compensation };
}

describe('compensation space of an export', () => {
  const matrix = { channels: ['FL1-A'], values: [1] };
  it.each([
    ['compensation off', { matrix, isApplied: false }, own, 'uncompensated'],
    ['the own matrix', { matrix: { ...own }, isApplied: true }, own, 'acquisition'],
    ['another matrix that fits', { matrix: { channels: ['CD4'], values: [1] }, isApplied: true }, own, 'matrix'],
    ['a matrix naming a missing channel', { matrix: { channels: ['FL9-A'], values: [1] }, isApplied: true }, own, 'mismatch']
  ])('%s', (_, state, ownMatrix, kind) => {
    expect(exportSpaceFor(state, ownMatrix, params).kind).toBe(kind);
  });

  it('refuses to write when the applied matrix names a channel the file lacks', async () => {
    const { d, invoke, gates } = setup({ state: { matrix: { channels: ['FL9-A'], values: [1] }, isApplied: true } });
    gates.addGate(range());
    expect(await exportGatingMl(d)).toMatch(/^Not exported: this file's compensation matrix names channels/);
    expect(d.saveDialog).not.toHaveBeenCalled();
    expect(invoke).not.toHaveBeenCalledWith('export_gating_ml', expect.anything());
  });

  it('sends every gate bound to the file and words the reply', async () => {
    const { d, invoke, gates } = setup({ reply: { written: 1, omitted: ['B: boolean gates are not written'] } });
    const a = gates.addGate(range(), 'A');
    expect(await exportGatingMl(d)).toBe('Wrote 1 gate. Not representable in Gating-ML: B: boolean gates are not written');
    expect(invoke).toHaveBeenCalledWith('export_gating_ml', {
      fcsPath: '/a.fcs',
      outPath: '/out.xml',
      compensation: { kind: 'uncompensated' },
      gates: [{ id: a, name: 'A', parentId: null, gate: range() }]
    });
  });
});

describe('Gating-ML import', () => {
  const g = (id, name, parentId = null) => ({ id, name, parentId, gate: range() });

  it('keeps only gates whose parent chain reaches a root', () => {
    const { kept, skipped } = filterParentChains([g('A', 'A', 'gone'), g('B', 'B', 'A'), g('C', 'C', 'B'), g('R', 'R'), g('S', 'S', 'R'), g('X', 'X', 'Y'), g('Y', 'Y', 'X')]);
    expect(kept.map((x) => x.id)).toEqual(['R', 'S']);
    expect(skipped.map((s) => [s.name, s.reason])).toEqual([
      ['A', { code: 'parentMissing', parent: 'gone' }],
      ['B', { code: 'parentSkipped', parent: 'A' }],
      ['C', { code: 'parentSkipped', parent: 'B' }],
      ['X', { code: 'parentSkipped', parent: 'Y' }],
      ['Y', { code: 'parentSkipped', parent: 'X' }]
    ]);
  });

  it('lists the skipped gates once per reason', async () => {
    const skip = (name, reason) => ({ id: name, name, reason });
    const reply = {
      gates: [g('A', 'Cells')],
      skipped: [skip('S1', { code: 'transformed' }), skip('Q', { code: 'quadrant' }), skip('S2', { code: 'transformed' }), skip('U', { code: 'unknownChannel', channel: 'X' })],
      markerBindings: [],
      switchTo: null,
      switchMatrix: null
    };
    const { d } = setup({ reply });
    expect(await importGatingMl(d)).toBe(
      'Imported 1 of 5 gates. Skipped:\n' +
        'S1, S2: its coordinates are on a transformed scale, which cannot yet be converted to channel values; imported as they are, the gate would be in the wrong place\n' +
        'Q: a Gating-ML quadrant gate (four quadrants around one divider) does not map onto a single gate here\n' +
        'U: this file has no channel named X'
    );
  });

  it.each([
    [{ code: 'parentSkipped', parent: 'FL2P', because: { code: 'quadrant' } },
      'its parent gate, FL2P, was not imported: a Gating-ML quadrant gate (four quadrants around one divider) does not map onto a single gate here'],
    [{ code: 'parentSkipped', parent: 'A', because: null }, 'its parent gate, A, was not imported'],
    [{ code: 'nested', within: 'group' }, 'it sits inside <group> instead of at the top level of the document, where Gating-ML gates are read'],
    [{ code: 'ambiguousChannel', channel: 'FCS' }, 'this file has more than one channel named FCS, so which one the gate was drawn on cannot be told']
  ])('words the reader\'s reason %j', (reason, text) => expect(reasonText(reason)).toBe(text));

  it('adds kept gates under new ids with mapped parents and reports what was skipped', async () => {
    const reply = {
      gates: [g('A', 'Cells'), g('B', 'CD4', 'A'), g('C', 'Lost', 'Q')],
      skipped: [{ id: 'Q', name: 'Q', reason: { code: 'unknownChannel', channel: 'FL7-A' } }],
      markerBindings: [{ gate: 'CD4', marker: 'CD4', channel: 'FL1-A' }],
      switchTo: null,
      switchMatrix: null
    };
    const { d, gates, invoke } = setup({ reply });
    gates.addGate(range(), 'Cells');
    const text = await importGatingMl(d);
    expect(invoke).toHaveBeenCalledWith('import_gating_ml', { fcsPath: '/a.fcs', xmlPath: '/in.xml', currentMatrix: null });
    expect(gates.gates.map((x) => x.name)).toEqual(['Cells', 'Cells (2)', 'CD4']);
    expect(gates.gates[2].parentId).toBe(gates.gates[1].id);
    expect(gates.gates[1].id).not.toBe('A');
    expect(gates.gates[1].origin).toMatchObject({ kind: 'imported', format: 'Gating-ML' });
    // Read in the import's result dialog: one skipped gate per line.
    expect(text).toBe(
      'Imported 2 of 4 gates. Skipped:\nQ: this file has no channel named FL7-A\nLost: its parent gate, Q, is not in the Gating-ML file\n' +
        'Matched by marker ($PnS), because no channel name ($PnN) matched: CD4 → FL1-A (CD4)'
    );
    expect(gates.undoStack.length).toBe(3);
  });

  it('adds nothing when the analyst declines the compensation switch', async () => {
    const reply = { gates: [g('A', 'Cells')], skipped: [], markerBindings: [], switchTo: { kind: 'acquisition' }, switchMatrix: null };
    const { d, gates, compensation } = setup({ reply, answer: 'Cancel' });
    const text = await importGatingMl(d);
    expect(d.confirm.mock.calls[0][1]).toMatch(/^These gates were drawn in the file's own acquisition compensation\. This file is currently counted in uncompensated values\./);
    expect(text).toBe("Nothing was imported. The gates were drawn in the file's own acquisition compensation, and this file stays in its current compensation.");
    expect(gates.gates).toEqual([]);
    expect(compensation.useAcquisition).not.toHaveBeenCalled();
  });

  it('switches and says so when the analyst agrees; a switch that fails imports nothing', async () => {
    const reply = { gates: [g('A', 'Cells')], skipped: [], markerBindings: [], switchTo: { kind: 'acquisition' }, switchMatrix: null };
    const ok = setup({ reply, answer: 'Switch and import' });
    expect(await importGatingMl(ok.d)).toBe("Imported 1 gate. This file is now counted in the file's own acquisition compensation, the compensation the gates were drawn in.");
    const failing = setup({ reply: { ...reply, switchTo: { kind: 'matrix', id: 'm1' } }, answer: 'Switch and import' });
    expect(await importGatingMl(failing.d)).toBe('Nothing was imported: the spillover matrix m1 from the Gating-ML file could not be applied to this file.');
    expect(failing.gates.gates).toEqual([]);
  });
});

describe('template flows', () => {
  it('writes the template as indented JSON and shows a failure in an error dialog', async () => {
    const { d, gates, invoke } = setup();
    gates.addGate(range(), 'A');
    d.saveDialog.mockResolvedValue('/t.qvr');
    expect(await exportTemplate(d)).toBe(true);
    const [, args] = invoke.mock.calls.find(([c]) => c === 'write_gate_template');
    expect(args.path).toBe('/t.qvr');
    expect(args.contents).toBe(JSON.stringify(gates.exportGateTemplate(), null, 2));
    invoke.mockRejectedValueOnce('Gate templates use the .qvr extension: /t.txt');
    expect(await exportTemplate(d)).toBe(false);
    expect(d.showError).toHaveBeenCalledWith('Gate template export', 'Gate template export failed.\n\nGate templates use the .qvr extension: /t.txt');
  });

  it('a template that fails its check changes nothing', async () => {
    const { d, gates } = setup({ reply: '[{"id": 1}]' });
    gates.addGate(range(), 'A');
    expect(await importTemplate(d)).toBe(null);
    expect(gates.gates.length).toBe(1);
    expect(gates.undoStack.length).toBe(1);
    expect(d.showError).toHaveBeenCalledWith('Gate template import', 'Gate template import failed.\n\nGate 1 in the template is incomplete or malformed.');
  });
});
