// Unit positions of many values on a logicle or hyperlog axis at once (a dot
// plot places up to 100,000 per axis on each reply), without the Newton
// solve per value that the scales' own functions run to match the back end
// bit for bit. Both take the default width and decades, as the plot's axes
// do; values that are not finite are left to the exact solve.
//
// Logicle: S(u) = s·(e − p/e + p − 1) with e = 10^(u·(m+a) − a) solves in
// closed form, e = (r + √(r² + 4p)) / 2 with r = v/s + 1 − p (written without
// the cancellation for r < 0): within a few units in the last place of the
// solve, far under the 32-bit positions the plot uploads.
//
// Hyperlog: S(u) = t·S1(u) has no closed inverse, so one table of S1 at
// KNOTS + 1 even steps serves every top; u = S1⁻¹(v / t) is found by bisecting
// it and interpolating between two knots. On a step of width h, |S1''| ≤ c·S1'
// and S1' changes by at most a factor e^(c·h), with c = (m + a)·ln 10, so the
// interpolated inverse is off by at most h²/8 · c · e^(3c·h) = 2.6e-8 of the
// axis (h = 1/8192, c = 13.8): a 38,000th of a pixel on a 1,000-pixel axis.

import { BIEX_DEFAULTS } from './scales.js';

const { w: W, m: M, a: A } = BIEX_DEFAULTS;
const K = M + A;

export const KNOTS = 8192;

/** The hyperlog table's bound above, for the tests. */
export const HYPERLOG_ERROR_BOUND = (() => {
  const h = 1 / KNOTS;
  const c = K * Math.LN10;
  return ((h * h) / 8) * c * Math.exp(3 * c * h);
})();

/** Logicle unit positions of every stride-th of the first n values into out; exact(v) for values not finite. */
export function logicleUnitsInto(values, t, stride, n, out, exact) {
  const p = Math.pow(10, -2 * W);
  const invS = 1 / (t * Math.pow(10, -M));
  const p4 = 4 * p;
  const p2 = 2 * p;
  const shift = 1 - p;
  for (let i = 0, j = 0; i < n; i += stride, j += 1) {
    const v = values[i];
    if (!Number.isFinite(v)) {
      out[j] = exact(v);
      continue;
    }
    const r = v * invS + shift;
    const d = Math.sqrt(r * r + p4);
    const e = r >= 0 ? 0.5 * (r + d) : p2 / (d - r);
    const u = (Math.log10(e) + A) / K;
    out[j] = u < 0 ? 0 : u > 1 ? 1 : u;
  }
  return out;
}

let hyperlogTable = null;

function hyperlogKnots() {
  if (hyperlogTable) return hyperlogTable;
  const q = Math.pow(10, -W);
  const s = Math.pow(10, -M);
  const table = new Float64Array(KNOTS + 1);
  for (let i = 0; i <= KNOTS; i++) {
    const y = (i / KNOTS) * K - A;
    table[i] = s * (Math.pow(10, y) - 1 + q * y);
  }
  return (hyperlogTable = table);
}

/** Hyperlog unit positions of every stride-th of the first n values into out; exact(v) for values not finite. */
export function hyperlogUnitsInto(values, t, stride, n, out, exact) {
  const table = hyperlogKnots();
  const first = table[0];
  const last = table[KNOTS];
  const inv = 1 / t;
  for (let i = 0, j = 0; i < n; i += stride, j += 1) {
    const v = values[i];
    const x = v * inv;
    if (!Number.isFinite(x)) out[j] = exact(v);
    else if (x <= first) out[j] = 0;
    else if (x >= last) out[j] = 1;
    else {
      // table[lo] <= x < table[hi], hi = lo + 1 at the end
      let lo = 0;
      let hi = KNOTS;
      while (hi - lo > 1) {
        const mid = (lo + hi) >> 1;
        if (table[mid] <= x) lo = mid;
        else hi = mid;
      }
      const a = table[lo];
      out[j] = (lo + (x - a) / (table[hi] - a)) / KNOTS;
    }
  }
  return out;
}
