// The dot plot's many-value placement against the scales' own solve per
// value: the logicle closed form to rounding, the hyperlog table within its
// stated bound, the ends and values the solve alone places kept as it does.
import { describe, it, expect } from 'vitest';
import { HYPERLOG_ERROR_BOUND, hyperlogUnitsInto, logicleUnitsInto } from './pointUnits.js';
import { unitFunction } from './transform.js';

// Edge values, then 30,000 spread over nine and a half decades under the
// top, a third of them negative.
function values(top) {
  const out = [0, -0, 1, -1, 0.5, 1e-300, -1e-300, 5e-324, top, top * 1.0000001, top * 0.9999999, 1e6, 1e30, -1e30, Number.MAX_VALUE, -Number.MAX_VALUE, Infinity, -Infinity, NaN, null];
  let seed = 11;
  for (let i = 0; i < 30000; i++) {
    seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
    const r = seed / 4294967296;
    const mag = top * Math.pow(10, -9 + 9.5 * r);
    out.push(i % 3 === 0 ? -mag / 30 : mag);
  }
  return out;
}

const tops = [262144, 1048576, 4096, 100, 1.5, 1e-3];

describe('placing many values on a compressive axis', () => {
  it.each(tops)('logicle at top %s: the solve\'s place to rounding, its ends and unplaceable values exactly', (top) => {
    const exact = unitFunction('logicle', 0, top);
    const vs = values(top);
    const out = logicleUnitsInto(vs, top, 1, vs.length, new Float64Array(vs.length), exact);
    let worst = 0;
    vs.forEach((v, i) => {
      const want = exact(v);
      if (want === 0 || want === 1 || !Number.isFinite(v)) expect([v, out[i]]).toEqual([v, want]);
      worst = Math.max(worst, Math.abs(out[i] - want));
    });
    expect(worst).toBeLessThan(1e-13);
  });
  it.each(tops)('hyperlog at top %s: within the table\'s bound of the solve, its ends and unplaceable values exactly', (top) => {
    const exact = unitFunction('hyperlog', 0, top);
    const vs = values(top);
    const out = hyperlogUnitsInto(vs, top, 1, vs.length, new Float64Array(vs.length), exact);
    let worst = 0;
    vs.forEach((v, i) => {
      const want = exact(v);
      if (!Number.isFinite(v)) expect([v, out[i]]).toEqual([v, want]);
      worst = Math.max(worst, Math.abs(out[i] - want));
    });
    expect(worst).toBeLessThanOrEqual(HYPERLOG_ERROR_BOUND);
    // a bound far under a pixel, and not so loose that a wrong knot would pass
    expect(HYPERLOG_ERROR_BOUND).toBeLessThan(3e-8);
    expect(worst).toBeGreaterThan(HYPERLOG_ERROR_BOUND / 10);
  });
});
