// Default axis ranges: the 0.1–99.9 percentiles when outliers stretch the
// full range more than threefold, padded by 2 %; the back end's rule.

export const RANGE_DEFAULTS = { lower: 0.001, upper: 0.999, margin: 0.02, outlierFactor: 3 };

export function interpolatedQuantile(sorted, p) {
  const n = sorted.length;
  if (n === 1) return sorted[0];
  const pos = Math.min(1, Math.max(0, p)) * (n - 1);
  const f = Math.floor(pos);
  const c = Math.ceil(pos);
  if (f === c) return sorted[f];
  return sorted[f] + (sorted[c] - sorted[f]) * (pos - f);
}

export function padRange(lo, hi, margin) {
  const d = hi - lo;
  if (d <= 0) {
    const pad = Math.max(Math.abs(lo) * 0.05, 0.5);
    return { min: lo - pad, max: hi + pad };
  }
  return { min: lo - d * margin, max: hi + d * margin };
}

export function robustRange(values, options = {}) {
  const o = { ...RANGE_DEFAULTS, ...options };
  const finite = new Float64Array(values?.length ?? 0);
  let n = 0;
  let min = Infinity;
  let max = -Infinity;
  for (const v of values ?? []) {
    if (!Number.isFinite(v)) continue;
    finite[n++] = v;
    if (v < min) min = v;
    if (v > max) max = v;
  }
  if (n === 0) return { min: 0, max: 1 };
  if (n === 1) return padRange(min, min, o.margin);
  const sorted = finite.subarray(0, n).sort();
  const q1 = interpolatedQuantile(sorted, o.lower);
  const q2 = interpolatedQuantile(sorted, o.upper);
  const full = max - min;
  const span = q2 - q1;
  if (span > 0 && full > span * o.outlierFactor) return padRange(q1, q2, o.margin);
  return padRange(min, max, o.margin);
}

/** The reply's range when usable, else one from the values. */
export function axisBounds(range, values) {
  if (range && Number.isFinite(range.min) && Number.isFinite(range.max) && range.max > range.min) {
    return { min: range.min, max: range.max };
  }
  return robustRange(values ?? []);
}

// ---- marker words for naming quadrants

const INTENSITY = ['bright', 'high', 'dim', 'low', 'neg', 'pos', 'int', 'hi', 'lo'];
const endsWithIntensity = (s) => {
  const l = s.toLowerCase();
  return INTENSITY.some((w) => l.endsWith(w));
};

function plainMarker(text) {
  if (!/^[A-Za-z0-9./]+$/.test(text) || !/[A-Za-z]/.test(text)) return null;
  const cd = /^cd(\d+)([a-z]*)$/i.exec(text);
  if (cd && endsWithIntensity(cd[2])) return null;
  return text;
}

/** A channel or marker name reduced to a marker word, or null. */
export function markerWord(name) {
  const text = String(name ?? '').trim();
  if (!text) return null;
  if (/^[A-Za-z0-9./]+$/.test(text)) return plainMarker(text);
  const m = /^(cd\d+[a-z]*)[ _-]+([A-Za-z][A-Za-z0-9 ./_-]*)$/i.exec(text);
  if (!m) return null;
  const token = plainMarker(m[1]);
  if (!token) return null;
  const second = m[2];
  const first = second.split(/[ _-]+/)[0];
  if (endsWithIntensity(first)) return null;
  if (/^(pos|neg)/i.test(second)) return null;
  return token;
}

/**
 * Marker names of a plot's two axes, or null.
 * @param {Array<{path: string, info?: {parameters?: Array<{index: number, short_name: string}>}}>} files
 * @param {(path: string, index: number, fallback: string) => string} displayName
 */
export function axisMarkerNames(path, xIndex, yIndex, files, displayName) {
  const file = (files ?? []).find((f) => f.path === path);
  const params = file?.info?.parameters;
  if (!params) return null;
  const word = (index) => {
    const p = params.find((q) => q.index === index);
    if (!p) return null;
    const shown = displayName ? displayName(path, index, p.short_name) : p.short_name;
    return markerWord(shown) ?? markerWord(p.short_name);
  };
  const x = word(xIndex);
  const y = word(yIndex);
  return x && y ? { x, y } : null;
}
