// Tick lists for figures when the caller has no tick rule of its own: nice
// steps on linear axes, decades on the others.

function niceStep(span, target) {
  const raw = span / Math.max(1, target);
  const mag = Math.pow(10, Math.floor(Math.log10(raw)));
  const f = raw / mag;
  return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * mag;
}

/** Tick text: whole numbers in full up to 1e4, else powers of ten in short form. */
export function tickLabel(v) {
  if (v === 0) return '0';
  const a = Math.abs(v);
  if (a >= 1e4) {
    const e = Math.floor(Math.log10(a));
    const m = v / Math.pow(10, e);
    return Number.isInteger(Math.round(m * 100) / 100) ? `${Math.round(m)}e${e}` : `${Math.round(m * 10) / 10}e${e}`;
  }
  return String(Math.round(v * 1e6) / 1e6);
}

/** @returns {Array<{value: number, label: string}>} */
export function defaultAxisTicks(type, min, max) {
  if (!(Number.isFinite(min) && Number.isFinite(max) && max > min)) return [];
  if (type === 'linear') {
    const step = niceStep(max - min, 6);
    const out = [];
    for (let v = Math.ceil(min / step) * step; v <= max + step * 1e-9; v += step) {
      const r = Math.abs(v) < step * 1e-9 ? 0 : v;
      out.push({ value: r, label: tickLabel(r) });
    }
    return out;
  }
  const out = [];
  if (min <= 0 && max >= 0) out.push({ value: 0, label: '0' });
  for (let e = 0; e <= 9; e++) {
    for (const sign of [1, -1]) {
      const v = sign * Math.pow(10, e);
      if (v >= min && v <= max && (type !== 'log' || v > 0)) out.push({ value: v, label: tickLabel(v) });
    }
  }
  return out.sort((a, b) => a.value - b.value);
}
