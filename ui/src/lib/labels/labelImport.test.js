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

import { clusterChoices, markerSelection, canRun, clusterRequest, clusterOrigin } from './clustering.js';

describe('cluster dialog choices', () => {
  const params = [
    { index: 0, short_name: 'FSC-A', long_name: null },
    { index: 1, short_name: 'SSC-H', long_name: '' },
    { index: 2, short_name: 'FL1-A', long_name: ' CD4 FITC ' },
    { index: 3, short_name: 'Time', long_name: null },
    { index: 4, short_name: 'fsc width', long_name: null },
    { index: 5, short_name: 'UMAP1', long_name: 'UMAP 1', derived: true },
    { index: 6, short_name: 'TIMESTAMP', long_name: null },
    { index: 7, short_name: 'HDR-TM', long_name: 'Time' },
    { index: 8, short_name: 'FSC-A', long_name: 'FSC-A' }
  ];
  it('offers measured columns, labelled by the long name, and picks markers by default', () => {
    const c = clusterChoices(params);
    expect(c.map((x) => x.index)).toEqual([0, 1, 2, 3, 4, 6, 7, 8]);
    expect(c[2]).toMatchObject({ label: 'CD4 FITC', short: 'FL1-A' });
    expect(c[0]).toMatchObject({ label: 'FSC-A', short: null });
    expect(c[7]).toMatchObject({ label: 'FSC-A', short: null });
    expect(markerSelection(c)).toEqual([2, 6]);
  });
  it('sends the selection sorted and the run rules', () => {
    expect(clusterRequest('/a.fcs', [6, 2], 'gmm', 4, 7)).toEqual({ fcsPath: '/a.fcs', parameters: [2, 6], algorithm: 'gmm', k: 4, seed: 7 });
    expect(canRun([1], 2, false)).toBe(true);
    expect(canRun([], 12, false)).toBe(false);
    expect(canRun([1], 1, false)).toBe(false);
    expect(canRun([1], 12, true)).toBe(false);
    expect(clusterOrigin('gmm')).toEqual({ kind: 'clustering', tool: 'GMM' });
    expect(clusterOrigin('kmeans')).toEqual({ kind: 'clustering', tool: 'k-means' });
  });
});
