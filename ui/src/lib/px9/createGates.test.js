import { describe, it, expect } from 'vitest';
import { createPx9Gates } from './createGates.js';

function fakeStore(existing = []) {
  const added = [];
  let n = 0;
  return {
    added,
    evaluated: [],
    importedNames(names) {
      const taken = new Set(existing);
      return names.map((name) => {
        if (!taken.has(name)) return taken.add(name), name;
        let k = 2;
        while (taken.has(`${name} (${k})`)) k++;
        taken.add(`${name} (${k})`);
        return `${name} (${k})`;
      });
    },
    addGate(gate, name, parentId, id, provenance, dataProvenance, origin) {
      const gid = `g${++n}`;
      added.push({ gid, gate, name, parentId, provenance, origin });
      return gid;
    },
    async evaluateAllGates(path) {
      this.evaluated.push(path);
    }
  };
}

const g = (population, parent, usable = true) => ({
  population, parent_population: parent, label: population, x_param_index: 0, y_param_index: 1, vertices: [[1, 2], [3, 4], [5, 0]], usable
});

describe('creating the PX-9 gates', () => {
  it('a gate without three usable vertices is not drawn, nor anything under it', async () => {
    const store = fakeStore();
    const broken = { ...g('T', 'Lymphocytes'), vertices: [[1, 2], [3, null], [5, 0]] };
    const short = { ...g('B', 'Lymphocytes'), vertices: [[1, 2], [3, 4]] };
    await createPx9Gates({ gates: [g('Lymphocytes', null), broken, short, g('CD4-T', 'T'), g('NK', 'Lymphocytes')], filePath: '/f.fcs', store });
    expect(store.added.map((a) => a.name)).toEqual(['Lymphocytes', 'NK']);
  });

  it('nests by parent population, skips descendants of an unusable gate, evaluates once', async () => {
    const store = fakeStore(['Lymphocytes']);
    const progress = [];
    const created = await createPx9Gates({
      gates: [g('Lymphocytes', null), g('T', 'Lymphocytes'), g('B', 'Lymphocytes', false), g('B-memory', 'B'), g('CD4-T', 'T')],
      modelProvenance: 'trained on x (human); thresholds fit on y',
      filePath: '/f.fcs',
      store,
      now: () => new Date('2026-01-02T03:04:05Z'),
      onProgress: (label, done, total) => progress.push([label, done, total])
    });
    expect(store.added.map((a) => [a.name, a.parentId])).toEqual([
      ['Lymphocytes (2)', null],
      ['T', 'g1'],
      ['CD4-T', 'g2']
    ]);
    expect([...created.keys()]).toEqual(['Lymphocytes', 'T', 'CD4-T']);
    const first = store.added[0];
    expect(first.gate).toEqual({ type: 'polygon', x_param_index: 0, y_param_index: 1, vertices: [[1, 2], [3, 4], [5, 0]] });
    expect(first.provenance).toEqual({
      source: 'px-9', population: 'Lymphocytes', modelProvenance: 'trained on x (human); thresholds fit on y',
      proposedVertices: [[1, 2], [3, 4], [5, 0]], proposedAt: '2026-01-02T03:04:05.000Z'
    });
    expect(first.origin).toEqual({ kind: 'px-9', at: '2026-01-02T03:04:05.000Z', tool: 'Create these gates' });
    // the stored proposal is its own copy, not the drawn polygon's array
    expect(first.provenance.proposedVertices).not.toBe(first.gate.vertices);
    expect(store.evaluated).toEqual(['/f.fcs']);
    expect(progress.at(0)).toEqual(['Lymphocytes', 0, 4]);
    expect(progress.at(-1)).toEqual(['', 4, 4]);
  });

  it('does nothing for an empty list', async () => {
    const store = fakeStore();
    expect((await createPx9Gates({ gates: [], filePath: '/f', store })).size).toBe(0);
    expect(store.evaluated).toEqual([]);
  });
});

import { px9CompensationCheck } from './createGates.js';

describe('compensation before PX-9 gates', () => {
  const params = [{ short_name: 'FL1' }, { short_name: 'FL2' }];
  const own = { channels: ['FL1', 'FL2'], values: [1, 0.1, 0, 1], size: 2, is_valid: true };
  const other = { ...own, values: [1, 0.2, 0, 1] };
  function comp(state, embedded) {
    const calls = [];
    return {
      calls,
      loadEmbedded: async () => embedded,
      stateOf: () => state,
      useAcquisition: async (p) => (calls.push(['acq', p]), true),
      setAppliedFor: (p, on) => calls.push(['applied', p, on])
    };
  }
  it.each([
    ['own matrix applied', { matrix: own, isApplied: true }, own, null, true, []],
    ['no matrix, uncompensated', { matrix: null, isApplied: false }, null, null, true, []],
    ['other matrix, accepted', { matrix: other, isApplied: true }, own, 'px9.compensation.useAcquisition', true, [['acq', '/f']]],
    ['own matrix off, declined', { matrix: own, isApplied: false }, own, 'px9.compensation.useAcquisition', false, []],
    ['no own matrix, compensated, accepted', { matrix: other, isApplied: true }, null, 'px9.compensation.useRaw', true, [['applied', '/f', false]]]
  ])('%s', async (_, state, embedded, asked, answer, calls) => {
    const c = comp(state, embedded);
    const questions = [];
    const ok = await px9CompensationCheck('/f', { compensation: c, parameters: params, ask: async (d) => (questions.push(d.message), answer) });
    expect(questions).toEqual(asked ? [asked] : []);
    expect(ok).toBe(answer);
    expect(c.calls).toEqual(calls);
  });
});
