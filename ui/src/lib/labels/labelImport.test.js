import { describe, expect, it, vi } from 'vitest';
import { chooseLabelColumn, headerToFollow, mismatchKeys, canCreate, fileNameOf } from './labelImport.js';
import { GateStore } from '$lib/gates/gateStore.svelte.js';

const col = (index, distinctInSample, n = 8) => ({ index, name: `c${index}`, sample: Array(n).fill('x'), distinctInSample });

describe('label import choices', () => {
  it.each([
    ['fewest distinct values above one', [col(0, 8), col(1, 3), col(2, 2), col(3, 2)], 2],
    ['earliest on a tie', [col(0, 4), col(1, 4)], 0],
    ['the last column when none repeats', [col(0, 8), col(1, 1), col(2, 8)], 2],
    ['a sample of one row never repeats', [col(0, 1, 1), col(1, 1, 1)], 1],
    ['no columns', [], null]
  ])('picks %s', (_, columns, want) => {
    expect(chooseLabelColumn({ columns })).toBe(want);
  });

  it('follows the header guess only while the setting is untouched', () => {
    expect(headerToFollow({ looksLikeHeader: false }, true, false)).toBe(false);
    expect(headerToFollow({ looksLikeHeader: false }, true, true)).toBe(null);
    expect(headerToFollow({ looksLikeHeader: true }, true, false)).toBe(null);
  });

  it('warns on a row-count mismatch and hints at the header when one row off', () => {
    expect(mismatchKeys({ matchesFile: true, rowCount: 5, fileEvents: 5 })).toEqual([]);
    expect(mismatchKeys({ matchesFile: false, rowCount: 6, fileEvents: 5 }).map((k) => k.key)).toEqual([
      'gating.labels.mismatch',
      'gating.labels.oneOff'
    ]);
    expect(mismatchKeys({ matchesFile: false, rowCount: 9, fileEvents: 5 })).toHaveLength(1);
    expect(canCreate({ matchesFile: true }, 0, false)).toBe(true);
    expect(canCreate({ matchesFile: false }, 0, false)).toBe(false);
    expect(canCreate({ matchesFile: true }, null, false)).toBe(false);
    expect(canCreate({ matchesFile: true }, 1, true)).toBe(false);
    expect(fileNameOf('/a/b/labels.csv')).toBe('labels.csv');
    expect(fileNameOf('C:\\x\\y.tsv')).toBe('y.tsv');
  });
});

describe('label gates', () => {
  function makeStore() {
    let n = 0;
    return new GateStore({
      invoke: vi.fn(async () => ({})),
      openFiles: () => [{ path: '/a.fcs', info: { parameters: [] } }],
      activePath: () => '/a.fcs',
      newId: () => `id${++n}`,
      now: () => '2026-01-01T00:00:00.000Z',
      log: { error: () => {} }
    });
  }

  it('replaces the set’s earlier gates in one undo step with unique names', () => {
    const store = makeStore();
    store.addGate({ type: 'range', param_index: 0, min: 0, max: 1 }, 'T');
    const first = store.replaceLabelGates('labels-1', [
      { code: 0, name: 'T' },
      { code: 1, name: 'B' }
    ], { kind: 'imported', format: 'labels' });
    expect(first.map((id) => store.find(id).name)).toEqual(['T (2)', 'B']);
    expect(store.find(first[0]).gate).toEqual({ type: 'label', set_id: 'labels-1', code: 0 });
    expect(store.find(first[0]).origin).toEqual({ kind: 'imported', at: '2026-01-01T00:00:00.000Z', format: 'labels' });
    const again = store.replaceLabelGates('labels-1', [{ code: 0, name: 'NK' }]);
    expect(store.gates.map((g) => g.name)).toEqual(['T', 'NK']);
    expect(store.find(first[0])).toBeFalsy();
    store.undo();
    expect(store.gates.map((g) => g.name)).toEqual(['T', 'T (2)', 'B']);
    expect(again).toHaveLength(1);
  });
});
