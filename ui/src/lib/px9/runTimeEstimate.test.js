import { describe, it, expect } from 'vitest';
import { createRunTimeEstimator, RATE_KEY } from './runTimeEstimate.js';

function memoryStorage(init = {}) {
  const m = new Map(Object.entries(init));
  return { getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => m.set(k, String(v)), map: m };
}

describe('PX-9 run-time estimator', () => {
  it.each([
    // stored, cells, seconds
    [undefined, 0, 0],
    [undefined, 1, 1], // never below one second for a non-empty file
    [undefined, 66165, 24], // 66165 / 2800 = 23.63
    ['10000', 66165, 8],
    ['garbage', 28000, 10], // unreadable stored values fall back to the default
    ['-5', 28000, 10],
    ['0', 28000, 10]
  ])('stored %s: %i cells → %i s', (stored, n, want) => {
    const e = createRunTimeEstimator(memoryStorage(stored === undefined ? {} : { [RATE_KEY]: stored }));
    expect(e.estimateSeconds(n)).toBe(want);
  });

  it('replaces the default once, then blends 0.4 old + 0.6 observed', () => {
    const s = memoryStorage();
    const e = createRunTimeEstimator(s);
    expect(e.calibrated).toBe(false);
    e.record(100000, 10); // observed 10,000/s replaces 3,500 outright
    expect(e.cellsPerSecond).toBe(10000);
    expect(e.calibrated).toBe(true);
    e.record(100000, 50); // observed 2,000
    expect(e.cellsPerSecond).toBeCloseTo(10000 * 0.4 + 2000 * 0.6, 9);
    expect(Number(s.map.get(RATE_KEY))).toBeCloseTo(5200, 9);
  });

  it.each([
    [49999, 10],
    [100000, 0],
    [100000, -1],
    [100000, NaN]
  ])('learns nothing from %i cells in %s s', (n, t) => {
    const s = memoryStorage();
    const e = createRunTimeEstimator(s);
    e.record(n, t);
    expect(s.map.has(RATE_KEY)).toBe(false);
    expect(e.cellsPerSecond).toBe(3500);
  });

  it('works without storage and survives a throwing one', () => {
    expect(createRunTimeEstimator(null).estimateSeconds(3500)).toBe(1);
    const bad = { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('denied'); } };
    const e = createRunTimeEstimator(bad);
    expect(() => e.record(100000, 10)).not.toThrow();
    expect(e.estimateSeconds(28000)).toBe(10);
  });
});

import { elapsedText } from './runTimeEstimate.js';

describe('elapsed text while a run is under way', () => {
  it.each([
    [3, 0, 'aiGating.elapsed'],
    [3, 10, 'aiGating.elapsedOfEstimate'],
    [10, 10, 'aiGating.elapsedOfEstimate'],
    [11, 10, 'aiGating.elapsedOverran']
  ])('%is of ~%is', (elapsed, estimate, key) => {
    expect(elapsedText(elapsed, estimate).key).toBe(key);
  });
});
