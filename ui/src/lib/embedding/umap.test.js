import { describe, expect, it } from 'vitest';
import { umapChoices, suggestedSelection, embedRequest, stageKey, percentOf } from './umap.js';

describe('UMAP dialog rules', () => {
  const params = [
    { index: 0, short_name: 'FSC-A', long_name: '' },
    { index: 1, short_name: 'ssc-h' },
    { index: 2, short_name: ' Time ' },
    { index: 3, short_name: 'FL1-A', long_name: ' CD3 ' },
    { index: 4, short_name: 'TIME-1' },
    { index: 5, short_name: 'UMAP1', long_name: 'UMAP 1', derived: true },
    { index: 6, short_name: 'HDR-TM', long_name: 'Time' }
  ];
  it('lists measured parameters and selects markers, leaving out scatter and time', () => {
    const c = umapChoices(params);
    expect(c.map((x) => [x.index, x.label, x.shortName])).toEqual([
      [0, 'FSC-A', null],
      [1, 'ssc-h', null],
      [2, ' Time ', null],
      [3, 'CD3', 'FL1-A'],
      [4, 'TIME-1', null],
      [6, 'Time', 'HDR-TM']
    ]);
    expect(suggestedSelection(c)).toEqual([3, 4]);
  });
  it('sends the sorted indices and numbers', () => {
    expect(embedRequest('/f', [4, 3], { maxPoints: '5000', nNeighbors: 15, seed: 42 }, 'tok')).toEqual({ path: '/f', parameters: [3, 4], maxPoints: 5000, nNeighbors: 15, seed: 42, token: 'tok' });
  });
  it('maps stages and rounds the percentage', () => {
    expect(stageKey('Laying out the embedding')).toBe('embedding.stages.layout');
    expect(stageKey('Something else')).toBeNull();
    expect([percentOf(null), percentOf({ overall: 0.2749 }), percentOf({ overall: 1 })]).toEqual([0, 27, 100]);
  });
});
