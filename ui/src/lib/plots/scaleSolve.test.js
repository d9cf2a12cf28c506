// The per-axis logicle and hyperlog solvers (constants worked out once, one
// power of ten per Newton step) place every value exactly where the plain
// per-point solve, kept here as written before, placed it.
import { describe, it, expect } from 'vitest';
import { logicleUnit, hyperlogUnit, logicleToUnit, hyperlogToUnit } from './scales.js';
import { unitFunction } from './transform.js';

const clamp01 = (u) => (u < 0 ? 0 : u > 1 ? 1 : u);
function plainSolve(v, u0, data, slope) {
  let u = u0;
  let converged = false;
  for (let i = 0; i < 200; i++) {
    const d = slope(u);
    if (Math.abs(d) < 1e-30) break;
    const step = (data(u) - v) / d;
    u -= step;
    if (Math.abs(step) < 1e-14) {
      converged = true;
      break;
    }
  }
  if (!converged && Number.isFinite(v)) {
    if (v <= data(0)) return 0;
    if (v >= data(1)) return 1;
    let lo = 0;
    let hi = 1;
    for (let i = 0; i < 200; i++) {
      const mid = 0.5 * (lo + hi);
      if (mid <= lo || mid >= hi) break;
      if (data(mid) < v) lo = mid;
      else hi = mid;
    }
    return 0.5 * (lo + hi);
  }
  if (!Number.isFinite(u)) return v < 0 ? 0 : 1;
  return clamp01(u);
}
function plainLogicle(v, t, w = 0.5, m = 4.5, a = 1.5) {
  const p = Math.pow(10, -2 * w);
  const s = t * Math.pow(10, -m);
  const data = (u) => {
    const e = Math.pow(10, u * (m + a) - a);
    return s * (e - p / e + p - 1);
  };
  const slope = (u) => {
    const e = Math.pow(10, u * (m + a) - a);
    return s * (m + a) * Math.LN10 * (e + p / e);
  };
  let u0;
  if (v > 0) u0 = ((v > 1 ? Math.log10(v / t) + m : w + a) + a) / (m + a);
  else if (v < 0) u0 = 0;
  else u0 = (w + a) / (m + a);
  return plainSolve(v, clamp01(u0), data, slope);
}
function plainHyperlog(v, t, w = 0.5, m = 4.5, a = 1.5) {
  const q = Math.pow(10, -w);
  const s = t * Math.pow(10, -m);
  const data = (u) => {
    const y = u * (m + a) - a;
    return s * (Math.pow(10, y) - 1 + q * y);
  };
  const slope = (u) => s * (m + a) * (Math.pow(10, u * (m + a) - a) * Math.LN10 + q);
  const u0 = v > 0 ? (Math.log10(Math.max(v, 1) / t) + m + a) / (m + a) : a / (m + a);
  return plainSolve(v, clamp01(u0), data, slope);
}

// Edge values, then a spread of 20,000 over the decades either side of zero.
function values() {
  const out = [0, -0, 1, -1, 0.5, 1e-300, -1e-300, 262144, 1e6, 1e30, -1e30, Number.MAX_VALUE, -Number.MAX_VALUE, Infinity, -Infinity, NaN];
  let seed = 7;
  for (let i = 0; i < 20000; i++) {
    seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
    const r = seed / 4294967296;
    const mag = Math.pow(10, -3 + 10 * r);
    out.push(i % 3 === 0 ? -mag / 100 : mag);
  }
  return out;
}

describe('logicle and hyperlog unit positions', () => {
  // tops of real axes, a small one (slow Newton, bisected) and a tiny one
  const tops = [262144, 1048576, 4096, 100, 1.5, 1e-3];
  it.each(tops)('are the plain solve\'s, bit for bit, at top %s', (top) => {
    const lf = logicleUnit(top);
    const hf = hyperlogUnit(top);
    const ul = unitFunction('logicle', 0, top);
    const uh = unitFunction('hyperlog', 0, top);
    let differ = 0;
    for (const v of values()) {
      const l = plainLogicle(v, top);
      const h = plainHyperlog(v, top);
      if (!Object.is(lf(v), l) || !Object.is(ul(v), l) || !Object.is(logicleToUnit(v, top), l)) differ += 1;
      if (!Object.is(hf(v), h) || !Object.is(uh(v), h) || !Object.is(hyperlogToUnit(v, top), h)) differ += 1;
    }
    expect(differ).toBe(0);
  });
});
