import { describe, expect, it } from 'vitest';
import { matchParameters, offeredSuggestion } from './axisPicker.js';

describe('axis picker', () => {
  const params = [{ short_name: 'FSC-A' }, { short_name: 'FL1-A' }, { short_name: 'FL2-A' }];
  const names = { 1: 'CD4 FITC', 2: 'FL2-A' };
  const display = (i) => names[i];
  it('matches display or short names, trimmed and case-blind', () => {
    const cases = [['', [0, 1, 2]], ['  cd4 ', [1]], ['fl1', [1]], ['-a', [0, 1, 2]], ['zzz', []]];
    for (const [q, want] of cases) expect(matchParameters(params, q, display).map((p) => p.index), q).toEqual(want);
    expect(matchParameters(params, '', display)[0]).toEqual({ index: 0, name: 'FSC-A', short: 'FSC-A' });
  });
  it('offers a suggestion only when it differs', () => {
    expect([offeredSuggestion({ 1: 'logicle' }, 1, 'linear'), offeredSuggestion({ 1: 'logicle' }, 1, 'logicle'), offeredSuggestion({}, 1, 'linear')]).toEqual(['logicle', null, null]);
  });
});
