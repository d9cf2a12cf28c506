import { describe, it, expect } from 'vitest';
import { matrixFitsFile, sameMatrix, splitFilesByFit, compensationStatus, compensationStatusText, modelCompensationCheck } from './matrix.js';

const params = [
  { index: 0, short_name: 'FSC-A' },
  { index: 1, short_name: 'B1', long_name: 'fl1-a' },
  { index: 2, short_name: 'FL2-A', long_name: 'PE' }
];
const m = (channels, values, is_valid = true) => ({ channels, values, size: channels.length, is_valid });
const own = m(['FL1-A', 'FL2-A'], [1, 0.1, 0, 1]);
const unreadable = { parameters: params, warnings: [{ kind: 'spillover_unreadable', keyword: '$SPILLOVER', used_instead: null, problem: { kind: 'non_numeric', value: 'x' } }] };
const fellBack = { parameters: params, warnings: [{ kind: 'spillover_unreadable', keyword: 'SPILL', used_instead: '$SPILLOVER', problem: { kind: 'non_numeric', value: 'x' } }] };
const legacy = { parameters: params, warnings: [{ kind: 'legacy_comp_unsupported' }] };

describe('channel fit', () => {
  it.each([
    [['FL1-A'], true, 'long name, case ignored'],
    [['b1', 'pe'], true, 'short and long names'],
    [['FL3-A'], false, 'unknown channel'],
    [[], true, 'no channels']
  ])('%j → %s (%s)', (channels, fits) => expect(matrixFitsFile(channels, params)).toBe(fits));

  it('splits files in list order', () => {
    const files = [{ path: 'a', info: { parameters: params } }, { path: 'b', info: { parameters: [] } }, { path: 'c', info: { parameters: params } }];
    const [fit, rest] = splitFilesByFit(['PE'], files);
    expect([fit.map((f) => f.path), rest.map((f) => f.path)]).toEqual([['a', 'c'], ['b']]);
  });

  it('same matrix means same channels in order and equal values', () => {
    expect(sameMatrix(own, m(['FL1-A', 'FL2-A'], [1, 0.1, 0, 1], false))).toBe(true);
    expect(sameMatrix(own, m(['FL2-A', 'FL1-A'], [1, 0.1, 0, 1]))).toBe(false);
    expect(sameMatrix(own, m(['FL1-A', 'FL2-A'], [1, 0.1000001, 0, 1]))).toBe(false);
    expect(sameMatrix(own, null)).toBe(false);
  });
});

describe('compensation status', () => {
  const on = (matrix) => ({ matrix, isApplied: true });
  it.each([
    ['own matrix applied', on(own), own, { parameters: params }, 'on', 'on'],
    ['own matrix not known yet', on(own), undefined, { parameters: params }, 'on', 'on'],
    ['edited coefficient', on(m(['FL1-A', 'FL2-A'], [1, 0.2, 0, 1])), own, { parameters: params }, 'on*', 'on*'],
    ['file without own matrix', on(own), null, { parameters: params }, 'on*', 'on*'],
    ['channel the file lacks', on(m(['FL9-A'], [1])), own, { parameters: params }, 'mismatch', 'mismatch'],
    ['off', { matrix: own, isApplied: false }, own, { parameters: params }, null, 'off'],
    ['no state', undefined, null, { parameters: params }, null, 'off'],
    ['unreadable keyword', undefined, null, unreadable, 'unreadable', 'off (file matrix unreadable)'],
    ['unreadable keyword but another used', undefined, own, fellBack, null, 'off'],
    ['legacy $COMP only', { matrix: null, isApplied: false }, null, legacy, 'unreadable', 'off (file matrix unreadable)'],
    ['unreadable but on with another matrix', on(own), null, unreadable, 'on*', 'on*']
  ])('%s', (_, state, ownMatrix, info, status, text) => {
    const s = compensationStatus(state, ownMatrix, info);
    expect(s).toBe(status);
    expect(compensationStatusText(s)).toBe(text);
  });

  it.each([
    ['applied with the own matrix', { matrix: own, isApplied: true }, own, 'ok'],
    ['raw while the own matrix fits', { matrix: own, isApplied: false }, own, 'use-acquisition'],
    ['compensated differently', { matrix: m(['FL1-A', 'FL2-A'], [1, 0.3, 0, 1]), isApplied: true }, own, 'use-acquisition'],
    ['no own matrix, compensated', { matrix: own, isApplied: true }, null, 'use-raw'],
    ['singular own matrix, raw', undefined, m(['FL1-A'], [0], false), 'ok']
  ])('model check: %s', (_, state, ownMatrix, want) => {
    expect(modelCompensationCheck(state, ownMatrix, params)).toBe(want);
  });
});
