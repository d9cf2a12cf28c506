// Display transforms of the plot axes: data value ↔ position 0..1 along the
// axis. Same formulas and constants as the back end's axis scales, so a
// polygon densified here follows the curve the plots draw.
const M = 4.5;
const A = 1.5;
const TEN_TO_MINUS_M = 3.1622776601683795e-5;
const LN10 = Math.LN10;
const LOGICLE_P = 0.1;
const HYPERLOG_Q = 0.31622776601683794;
const DEFAULT_TOP = 262144;
const ASINH_COFACTOR = 150;
const ASINH_FLOOR = Math.asinh(-10);

export const SCALE_TYPES = ['linear', 'log', 'logicle', 'asinh', 'hyperlog'];

function effectiveTop(max) {
  return Number.isFinite(max) && max > 0 ? max : DEFAULT_TOP;
}

const clamp01 = (u) => (u < 0 ? 0 : u > 1 ? 1 : u);

// Newton's method on the scale's data function, with bisection when it does
// not settle (small tops overshoot).
function solveUnit(v, u0, valueAndSlope) {
  let u = u0;
  let converged = false;
  for (let i = 0; i < 200; i++) {
    const [s, d] = valueAndSlope(u);
    if (Math.abs(d) < 1e-30) break;
    const step = (s - v) / d;
    u -= step;
    if (Math.abs(step) < 1e-14) {
      converged = true;
      break;
    }
  }
  if (!converged && Number.isFinite(v)) {
    if (v <= valueAndSlope(0)[0]) return 0;
    if (v >= valueAndSlope(1)[0]) return 1;
    let lo = 0;
    let hi = 1;
    for (let i = 0; i < 200; i++) {
      const mid = 0.5 * (lo + hi);
      if (mid <= lo || mid >= hi) break;
      if (valueAndSlope(mid)[0] < v) lo = mid;
      else hi = mid;
    }
    return 0.5 * (lo + hi);
  }
  if (!Number.isFinite(u)) return v < 0 ? 0 : 1;
  return clamp01(u);
}

/**
 * Forward and inverse transform of one axis.
 * @param {{type: string, min: number, max: number}} scale
 * @param {{decades?: number, top?: number, cofactor?: number}} [params] overrides
 */
export function axisTransform(scale, params = {}) {
  const type = SCALE_TYPES.includes(scale?.type) ? scale.type : 'linear';
  const min = Number(scale?.min ?? 0);
  const max = Number(scale?.max ?? 1);
  switch (type) {
    case 'log': {
      const decades = params.decades ?? Math.max(1, Math.ceil(Math.log10(max)));
      return {
        forward: (v) => (v <= 1 ? 0 : Math.log10(v) / decades),
        inverse: (u) => Math.pow(10, u * decades)
      };
    }
    case 'logicle':
    case 'hyperlog': {
      const top = effectiveTop(params.top ?? max);
      const s = top * TEN_TO_MINUS_M;
      const data =
        type === 'logicle'
          ? (u) => {
              const t = Math.pow(10, 6 * u - 1.5);
              return s * (t - LOGICLE_P / t + LOGICLE_P - 1);
            }
          : (u) => {
              const y = 6 * u - 1.5;
              return s * (Math.pow(10, y) - 1 + HYPERLOG_Q * y);
            };
      const slope =
        type === 'logicle'
          ? (u) => {
              const t = Math.pow(10, 6 * u - 1.5);
              return 6 * s * LN10 * (t + LOGICLE_P / t);
            }
          : (u) => 6 * s * (LN10 * Math.pow(10, 6 * u - 1.5) + HYPERLOG_Q);
      const start = (v) => {
        if (type === 'hyperlog') return v > 0 ? (Math.log10(Math.max(v, 1) / top) + M + A) / (M + A) : 0.25;
        if (v > 1) return (Math.log10(v / top) + M + A) / (M + A);
        if (v > 0) return 3.5 / 6;
        if (v < 0) return 0;
        return 1 / 3;
      };
      return {
        forward: (v) => solveUnit(v, clamp01(start(v)), (u) => [data(u), slope(u)]),
        inverse: data
      };
    }
    case 'asinh': {
      const top = effectiveTop(params.top ?? max);
      const cofactor = params.cofactor ?? ASINH_COFACTOR;
      const den = Math.asinh(top / cofactor) - ASINH_FLOOR;
      return {
        forward: (v) => (Math.asinh(v / cofactor) - ASINH_FLOOR) / den,
        inverse: (u) => cofactor * Math.sinh(u * den + ASINH_FLOOR)
      };
    }
    default: {
      const span = max - min;
      return {
        forward: (v) => (span === 0 ? 0.5 : (v - min) / span),
        inverse: (u) => u * span + min
      };
    }
  }
}
