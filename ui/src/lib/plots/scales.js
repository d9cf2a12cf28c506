// Axis scales of the plots: data value ↔ unit position (0 at the axis start,
// 1 at its end). The formulas and constants are the back end's, so bins,
// points, ticks and gates line up with what the commands count.

export const SCALE_WORDS = ['linear', 'log', 'logicle', 'asinh', 'hyperlog'];

/** The logicle and hyperlog axes' default top, width, decades and extra decades. */
export const BIEX_DEFAULTS = Object.freeze({ t: 262144, w: 0.5, m: 4.5, a: 1.5 });
const DEFAULT_TOP = BIEX_DEFAULTS.t;
const ASINH_COFACTOR = 150;
const ASINH_FLOOR = Math.asinh(-10);

const clamp01 = (u) => (u < 0 ? 0 : u > 1 ? 1 : u);

/** The top the compressive scales use: the axis max when positive, else 2^18. */
export function effectiveTop(max) {
  return Number.isFinite(max) && max > 0 ? max : DEFAULT_TOP;
}

/** Scale word of any input: the five names, everything else linear. */
export function scaleWord(type) {
  return SCALE_WORDS.includes(type) ? type : 'linear';
}

// Newton on S(u) = v, S increasing on [0, 1], from u0; each scale below
// runs the steps itself with its constants worked out once per axis and one
// power of ten per step (the same numbers as evaluating S and S' apart). Small
// tops can overshoot and need more than 200 steps to come back; a finite
// value that did not converge is then bisected on [0, 1], as the back end
// does.
const NEWTON_STEPS = 200;

function finishSolve(v, u, converged, data) {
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

export function linearToUnit(v, min, max) {
  return max === min ? 0.5 : (v - min) / (max - min);
}

export function linearFromUnit(u, min, max) {
  return u * (max - min) + min;
}

export function logToUnit(v, decades = 4, offset = 1) {
  if (v <= offset) return 0;
  return (Math.log10(v) - Math.log10(offset)) / decades;
}

export function logFromUnit(u, decades = 4, offset = 1) {
  return Math.pow(10, u * decades + Math.log10(offset));
}

function logicleData(t, w, m, a) {
  const p = Math.pow(10, -2 * w);
  const s = t * Math.pow(10, -m);
  return (u) => {
    const e = Math.pow(10, u * (m + a) - a);
    return s * (e - p / e + p - 1);
  };
}

/** Data value → unit position on a logicle axis, its constants worked out once. */
export function logicleUnit(t = DEFAULT_TOP, w = BIEX_DEFAULTS.w, m = BIEX_DEFAULTS.m, a = BIEX_DEFAULTS.a) {
  const p = Math.pow(10, -2 * w);
  const s = t * Math.pow(10, -m);
  const k = m + a;
  const sk = s * k * Math.LN10; // S'(u) = sk * (e + p / e)
  const data = logicleData(t, w, m, a);
  return (v) => {
    let u0;
    if (v > 0) u0 = ((v > 1 ? Math.log10(v / t) + m : w + a) + a) / k;
    else if (v < 0) u0 = 0;
    else u0 = (w + a) / k;
    let u = clamp01(u0);
    let converged = false;
    for (let i = 0; i < NEWTON_STEPS; i++) {
      const e = Math.pow(10, u * k - a);
      const d = sk * (e + p / e);
      if (Math.abs(d) < 1e-30) break;
      const step = (s * (e - p / e + p - 1) - v) / d;
      u -= step;
      if (Math.abs(step) < 1e-14) {
        converged = true;
        break;
      }
    }
    return finishSolve(v, u, converged, data);
  };
}

export function logicleToUnit(v, t = DEFAULT_TOP, w = BIEX_DEFAULTS.w, m = BIEX_DEFAULTS.m, a = BIEX_DEFAULTS.a) {
  return logicleUnit(t, w, m, a)(v);
}

export function logicleFromUnit(u, t = DEFAULT_TOP, w = BIEX_DEFAULTS.w, m = BIEX_DEFAULTS.m, a = BIEX_DEFAULTS.a) {
  return logicleData(t, w, m, a)(u);
}

function hyperlogData(t, w, m, a) {
  const q = Math.pow(10, -w);
  const s = t * Math.pow(10, -m);
  return (u) => {
    const y = u * (m + a) - a;
    return s * (Math.pow(10, y) - 1 + q * y);
  };
}

/** Data value → unit position on a hyperlog axis, its constants worked out once. */
export function hyperlogUnit(t = DEFAULT_TOP, w = BIEX_DEFAULTS.w, m = BIEX_DEFAULTS.m, a = BIEX_DEFAULTS.a) {
  const q = Math.pow(10, -w);
  const s = t * Math.pow(10, -m);
  const k = m + a;
  const sk = s * k; // S'(u) = sk * (10^y ln 10 + q)
  const data = hyperlogData(t, w, m, a);
  return (v) => {
    const u0 = v > 0 ? (Math.log10(Math.max(v, 1) / t) + m + a) / k : a / k;
    let u = clamp01(u0);
    let converged = false;
    for (let i = 0; i < NEWTON_STEPS; i++) {
      const y = u * k - a;
      const e = Math.pow(10, y);
      const d = sk * (e * Math.LN10 + q);
      if (Math.abs(d) < 1e-30) break;
      const step = (s * (e - 1 + q * y) - v) / d;
      u -= step;
      if (Math.abs(step) < 1e-14) {
        converged = true;
        break;
      }
    }
    return finishSolve(v, u, converged, data);
  };
}

export function hyperlogToUnit(v, t = DEFAULT_TOP, w = BIEX_DEFAULTS.w, m = BIEX_DEFAULTS.m, a = BIEX_DEFAULTS.a) {
  return hyperlogUnit(t, w, m, a)(v);
}

export function hyperlogFromUnit(u, t = DEFAULT_TOP, w = BIEX_DEFAULTS.w, m = BIEX_DEFAULTS.m, a = BIEX_DEFAULTS.a) {
  return hyperlogData(t, w, m, a)(u);
}

export function asinhToUnit(v, cofactor = ASINH_COFACTOR, top = DEFAULT_TOP) {
  return (Math.asinh(v / cofactor) - ASINH_FLOOR) / (Math.asinh(top / cofactor) - ASINH_FLOOR);
}

export function asinhFromUnit(u, cofactor = ASINH_COFACTOR, top = DEFAULT_TOP) {
  return cofactor * Math.sinh(u * (Math.asinh(top / cofactor) - ASINH_FLOOR) + ASINH_FLOOR);
}

// log10(max) NaN (max negative) keeps D NaN, as Math.max would not.
function logDecades(max) {
  const l = Math.ceil(Math.log10(max));
  return Number.isNaN(l) ? NaN : Math.max(l, 1);
}

/** Forward by scale word and axis ends; equals the back end's scale_to_unit. */
export function toUnit(v, axis) {
  const { min, max } = axis;
  switch (axis.type) {
    case 'log':
      return v <= 1 ? 0 : Math.log10(v) / logDecades(max);
    case 'logicle':
      return logicleToUnit(v, effectiveTop(max));
    case 'hyperlog':
      return hyperlogToUnit(v, effectiveTop(max));
    case 'asinh':
      return asinhToUnit(v, ASINH_COFACTOR, effectiveTop(max));
    default:
      return linearToUnit(v, min, max);
  }
}

export function fromUnit(u, axis) {
  const { min, max } = axis;
  switch (axis.type) {
    case 'log':
      return logFromUnit(u, logDecades(max), 1);
    case 'logicle':
      return logicleFromUnit(u, effectiveTop(max));
    case 'hyperlog':
      return hyperlogFromUnit(u, effectiveTop(max));
    case 'asinh':
      return asinhFromUnit(u, ASINH_COFACTOR, effectiveTop(max));
    default:
      return linearFromUnit(u, min, max);
  }
}

const orDefault = (v, d) => (v === undefined || v === null ? d : v);

/** Forward with an AxisTransform record's own parameters. */
export function transformToUnit(v, tr) {
  switch (tr.type) {
    case 'log':
      return logToUnit(v, orDefault(tr.decades, 4), orDefault(tr.offset, 1));
    case 'logicle':
      return logicleToUnit(v, orDefault(tr.t, DEFAULT_TOP), orDefault(tr.w, BIEX_DEFAULTS.w), orDefault(tr.m, BIEX_DEFAULTS.m), orDefault(tr.a, BIEX_DEFAULTS.a));
    case 'hyperlog':
      return hyperlogToUnit(v, orDefault(tr.t, DEFAULT_TOP), orDefault(tr.w, BIEX_DEFAULTS.w), orDefault(tr.m, BIEX_DEFAULTS.m), orDefault(tr.a, BIEX_DEFAULTS.a));
    case 'asinh':
      return asinhToUnit(v, orDefault(tr.cofactor, ASINH_COFACTOR), tr.max);
    default:
      return linearToUnit(v, tr.min, tr.max);
  }
}

export function transformFromUnit(u, tr) {
  switch (tr.type) {
    case 'log':
      return logFromUnit(u, orDefault(tr.decades, 4), orDefault(tr.offset, 1));
    case 'logicle':
      return logicleFromUnit(u, orDefault(tr.t, DEFAULT_TOP), orDefault(tr.w, BIEX_DEFAULTS.w), orDefault(tr.m, BIEX_DEFAULTS.m), orDefault(tr.a, BIEX_DEFAULTS.a));
    case 'hyperlog':
      return hyperlogFromUnit(u, orDefault(tr.t, DEFAULT_TOP), orDefault(tr.w, BIEX_DEFAULTS.w), orDefault(tr.m, BIEX_DEFAULTS.m), orDefault(tr.a, BIEX_DEFAULTS.a));
    case 'asinh':
      return asinhFromUnit(u, orDefault(tr.cofactor, ASINH_COFACTOR), tr.max);
    default:
      return linearFromUnit(u, tr.min, tr.max);
  }
}

// ---- ticks

export function niceStep(x) {
  const p = Math.pow(10, Math.floor(Math.log10(x)));
  const f = x / p;
  if (f <= 1.5) return p;
  if (f <= 3) return 2 * p;
  if (f <= 7) return 5 * p;
  return 10 * p;
}

export function formatTickLabel(v) {
  if (v === 0) return '0';
  const a = Math.abs(v);
  if (a >= 1e6) return `${(v / 1e6).toFixed(0)}M`;
  if (a >= 1000) return `${(v / 1000).toFixed(0)}K`;
  if (a >= 1) return v.toFixed(0);
  return v.toFixed(2);
}

const LOG_TICKS = [1, 10, 100, 1000, 1e4, 1e5, 1e6];
const SYMMETRIC_TICKS = [-1000, -100, -10, 0, 10, 100, 1000, 1e4, 1e5];

export function axisTicks(type, lower, upper) {
  let values = [];
  if (type === 'linear') {
    const step = niceStep((upper - lower) / 5);
    // A zero, negative or non-finite step would never end.
    if (Number.isFinite(step) && step > 0) {
      const first = Math.ceil(lower / step) * step;
      for (let v = first; v <= upper; v += step) values.push(v);
    }
  } else if (type === 'log') {
    values = LOG_TICKS.filter((v) => v >= lower && v <= upper);
  } else if (type === 'logicle' || type === 'asinh' || type === 'hyperlog') {
    values = SYMMETRIC_TICKS.filter((v) => v >= lower && v <= upper);
  }
  return values.map((value) => ({ value, label: formatTickLabel(value) }));
}

// ---- polygons drawn on scaled axes

export const DENSIFY_STEPS = 24;

/** A polygon with the axes it was drawn on, as data-space vertices following its on-screen edges. */
export function densifyScaledPolygon(gate) {
  const s = gate?.scale;
  if (!s || !Array.isArray(gate.vertices) || gate.vertices.length < 3) return gate;
  const ax = { type: s.x?.type, min: s.x?.min, max: s.x?.max };
  const ay = { type: s.y?.type, min: s.y?.min, max: s.y?.max };
  if (ax.type === 'linear' && ay.type === 'linear') return gate;
  const v = gate.vertices;
  const out = [];
  for (let i = 0; i < v.length; i++) {
    const [x0, y0] = v[i];
    const [x1, y1] = v[(i + 1) % v.length];
    const ux0 = toUnit(x0, ax);
    const uy0 = toUnit(y0, ay);
    const ux1 = toUnit(x1, ax);
    const uy1 = toUnit(y1, ay);
    for (let k = 0; k < DENSIFY_STEPS; k++) {
      const f = k / DENSIFY_STEPS;
      out.push([fromUnit(ux0 + (ux1 - ux0) * f, ax), fromUnit(uy0 + (uy1 - uy0) * f, ay)]);
    }
  }
  return { type: 'polygon', x_param_index: gate.x_param_index, y_param_index: gate.y_param_index, vertices: out };
}
