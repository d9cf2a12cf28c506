// The pure parts of the proliferation dialog: the command's arguments, the
// texts of the metrics, the unassigned line and the table, and the bar
// chart's layout. The dialog and its store only wire these to the page.

export const SLIDER_MIN = 3;
export const SLIDER_MAX = 10;
export const SLIDER_DEFAULT = 8;

/** A parameter as the dye list shows it: short name, else long name, else "P" and its number. */
export function parameterLabel(p, i) {
  const short = typeof p?.short_name === 'string' ? p.short_name.trim() : '';
  if (short) return p.short_name;
  const long = typeof p?.long_name === 'string' ? p.long_name.trim() : '';
  if (long) return p.long_name;
  return `P${i + 1}`;
}

/** What identifies the data a result belongs to: the file and its applied compensation. */
export function dataKey(path, compKey) {
  return JSON.stringify([path ?? null, compKey ?? '']);
}

/**
 * The arguments of analyze_proliferation_cmd, or {error: 'gateNotFound'} when
 * the chosen gate is gone, or {error: 'gateFailed', cause} when it exists but
 * cannot be built on this file (its channel is missing, say); nothing is then
 * sent.
 * @param {{path: string, paramIndex: number, gateId: string|null, maxGenerations: number,
 *   populationGate: (id: string, path: string) => any, spillover: object}} o
 */
export function buildRequest({ path, paramIndex, gateId, maxGenerations, populationGate, spillover }) {
  let gate = null;
  if (gateId) {
    try {
      gate = populationGate(gateId, path) ?? null;
    } catch (e) {
      // The gate's own text names the channel this file lacks.
      return { error: 'gateFailed', cause: e };
    }
    if (!gate) return { error: 'gateNotFound' };
  }
  const args = { path, paramIndex, gate, maxGenerations };
  if (spillover?.spilloverChannels && spillover?.spilloverValues) {
    args.spilloverChannels = spillover.spilloverChannels;
    args.spilloverValues = spillover.spilloverValues;
  }
  return { args };
}

const finite = (v) => typeof v === 'number' && Number.isFinite(v);

/**
 * Number texts; `format(value, options)` is the locale's number format and
 * answers "-" for anything that is not a finite number.
 */
export function fixed(format, v, digits) {
  return finite(v) ? format(unsigned(v, digits), { minimumFractionDigits: digits, maximumFractionDigits: digits }) : '-';
}
// A value that rounds to zero at the digits shown is zero: no "-0" or "-0.000".
const unsigned = (v, digits) => (Math.abs(v) < 0.5 * 10 ** -digits ? 0 : v);
export function percentText(format, v) {
  return finite(v) ? `${fixed(format, v, 1)}%` : '-';
}
export function wholeText(format, v) {
  return finite(v) ? format(unsigned(Math.round(v), 0), { maximumFractionDigits: 0 }) : '-';
}

/** The metric rows: label and tooltip keys and the value's text, in the dialog's order. */
export const METRICS = [
  { key: 'division_index', text: (f, v) => fixed(f, v, 3) },
  { key: 'proliferation_index', text: (f, v) => fixed(f, v, 3) },
  { key: 'percent_divided', text: (f, v) => percentText(f, v) },
  { key: 'expansion_index', text: (f, v) => fixed(f, v, 3) },
  { key: 'replication_index', text: (f, v) => fixed(f, v, 3) },
  { key: 'precursor_count', text: (f, v) => wholeText(f, v) },
  { key: 'peak_ratio', text: (f, v) => fixed(f, v, 3) }
];

export function metricRows(result, format) {
  return METRICS.map((m) => ({
    key: m.key,
    label: `proliferation.metrics.${m.key}.label`,
    tip: `proliferation.metrics.${m.key}.tip`,
    value: m.text(format, result?.[m.key])
  }));
}

/**
 * The line about events dimmer than the last modelled generation, or null
 * when every event was assigned: {last, events, percent, raise}.
 */
export function unassignedLine(result, maxGenerationsUsed, format) {
  const n = result?.unassigned_events;
  if (!finite(n) || n <= 0) return null;
  const total = finite(result.total_events) ? result.total_events : 0;
  return {
    last: (result.generations_modelled ?? 0) - 1,
    events: wholeText(format, n),
    percent: percentText(format, (100 * n) / Math.max(total, 1)),
    raise: (result.generations_modelled ?? 0) >= maxGenerationsUsed
  };
}

/** One table row per generation, texts as shown. */
export function generationRows(result, format) {
  return (result?.generations ?? []).map((g) => ({
    number: g.number,
    events: wholeText(format, g.event_count),
    percent: percentText(format, finite(g.fraction) ? g.fraction * 100 : null),
    peak: wholeText(format, g.peak_intensity),
    mean: wholeText(format, g.mean_intensity),
    sd: g.std_dev === null || g.std_dev === undefined ? '-' : wholeText(format, g.std_dev),
    precursors: wholeText(format, g.precursors)
  }));
}

export const CHART_HEIGHT = 220;
export const CHART_MARGIN = Object.freeze({ top: 30, right: 20, bottom: 40, left: 50 });

/**
 * The bar chart in CSS pixels: bars (x, y, w, h, label, value text, colour)
 * and five axis ticks from 0 % to the scale's top (whole percent).
 */
export function chartLayout(generations, width, palette, format, genLabel = (n) => `Gen ${n}`) {
  const m = CHART_MARGIN;
  const plotW = Math.max(width - m.left - m.right, 1);
  const plotH = CHART_HEIGHT - m.top - m.bottom;
  const gens = generations ?? [];
  const top = Math.max(0.01, ...gens.map((g) => (finite(g.fraction) ? g.fraction : 0)));
  const slot = gens.length > 0 ? plotW / gens.length : plotW;
  const barW = Math.min(slot * 0.7, 50);
  const colours = palette?.length ? palette : ['#888888'];
  const bars = gens.map((g, i) => {
    const frac = finite(g.fraction) ? g.fraction : 0;
    const h = (frac / top) * plotH;
    const cx = m.left + slot * (i + 0.5);
    return {
      number: g.number,
      x: cx - barW / 2,
      y: m.top + plotH - h,
      w: barW,
      h,
      cx,
      label: genLabel(g.number),
      value: percentText(format, frac * 100),
      colour: colours[i % colours.length]
    };
  });
  const ticks = [0, 1, 2, 3, 4].map((k) => ({
    y: m.top + plotH - (k / 4) * plotH,
    text: `${format(Math.round((top * 100 * k) / 4), { maximumFractionDigits: 0 })}%`
  }));
  return { bars, ticks, plot: { x: m.left, y: m.top, w: plotW, h: plotH }, height: CHART_HEIGHT };
}

/** The colour of generation row i, the same as its bar. */
export function rowColour(i, palette) {
  const colours = palette?.length ? palette : ['#888888'];
  return colours[i % colours.length];
}
