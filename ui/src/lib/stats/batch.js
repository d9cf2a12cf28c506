// Batch analysis: one statistic over every open file and gate, its shading
// by rank within each gate, the summaries of a gate across files, and the
// matrix and full CSV texts.
import { csvNumber } from './csv.js';

export const METRICS = [
  { key: 'count', label: 'analysis.stat.count', word: 'Count', parameter: false },
  { key: 'percent_of_total', label: 'analysis.stat.percentOfTotal', word: '% of Total', parameter: false },
  { key: 'percent_of_parent', label: 'analysis.stat.percentOfParent', word: '% of Parent', parameter: false },
  { key: 'mean', label: 'analysis.stat.mean', word: 'Mean', parameter: true },
  { key: 'median', label: 'analysis.stat.median', word: 'Median', parameter: true },
  { key: 'geometric_mean', label: 'analysis.stat.geoMean', word: 'Geo Mean', parameter: true },
  { key: 'std_dev', label: 'analysis.stat.stdDev', word: 'Std Dev', parameter: true },
  { key: 'cv', label: 'analysis.stat.cvPercent', word: 'CV%', parameter: true }
];

export const metricOf = (key) => METRICS.find((m) => m.key === key) ?? METRICS[1];

/** A quoted field: double quotes around, inner ones doubled. */
export const quoted = (s) => `"${String(s ?? '').replace(/"/g, '""')}"`;

/**
 * The value of a cell, or null.
 * @param {any} entry merged entry of the file for the gate
 * @param {string} metric
 * @param {number | null} paramIndex the chosen parameter as resolved in this file
 */
export function batchValue(entry, metric, paramIndex) {
  if (!entry || entry.error !== undefined) return null;
  const m = metricOf(metric);
  if (!m.parameter) {
    const v = entry[m.key];
    return typeof v === 'number' ? v : null;
  }
  if (paramIndex === null || paramIndex === undefined) return null;
  const ps = (entry.parameter_stats ?? []).find((p) => p.param_index === paramIndex);
  const v = ps?.[m.key];
  return typeof v === 'number' ? v : null;
}

/** Mean, SD, SEM and CV% in the compact or CSV forms: "-" or ±1.2M, 3.4K, 5.67. */
export function compact(value) {
  if (value === null || value === undefined || !Number.isFinite(value)) return '-';
  const a = Math.abs(value);
  if (a >= 1e6) return `${(value / 1e6).toFixed(1)}M`;
  if (a >= 1e3) return `${(value / 1e3).toFixed(1)}K`;
  return value.toFixed(2);
}

/** The text of a cell for a metric. */
export function batchCellText(metric, entry, value) {
  if (entry?.error !== undefined) return null; // the caller shows "not counted"
  if (!entry) return '-';
  switch (metric) {
    case 'count':
      return value === null ? '-' : value.toLocaleString();
    case 'percent_of_total':
    case 'percent_of_parent':
      return value === null ? '-' : `${value.toFixed(2)}%`;
    case 'cv':
      return value === null || !Number.isFinite(value) ? '-' : `${value.toFixed(1)}%`;
    default:
      return compact(value);
  }
}

/** The cell's background for its rank within its gate, or null when not shaded. */
export function shade(value, columnValues) {
  if (value === null || !Number.isFinite(value)) return null;
  const finite = columnValues.filter((v) => v !== null && Number.isFinite(v));
  if (finite.length === 0) return null;
  const lo = Math.min(...finite);
  const hi = Math.max(...finite);
  if (lo === hi) return null;
  const t = (value - lo) / (hi - lo);
  const a = Math.round(40 * t + 5) / 100;
  return `rgba(79, 195, 247, ${a})`;
}

/** Mean, sample SD (null below two values), SEM and CV% of a column's finite values. */
export function columnSummary(values) {
  const v = values.filter((x) => x !== null && Number.isFinite(x));
  const n = v.length;
  if (n === 0) return { n, mean: null, sd: null, sem: null, cv: null };
  const mean = v.reduce((s, x) => s + x, 0) / n;
  const sd = n >= 2 ? Math.sqrt(v.reduce((s, x) => s + (x - mean) ** 2, 0) / (n - 1)) : null;
  const sem = sd === null ? null : sd / Math.sqrt(n);
  const cv = sd === null || mean === 0 ? null : Math.abs(sd / mean) * 100;
  return { n, mean, sd, sem, cv };
}

/**
 * The matrix CSV.
 * @param {{metric: string, paramName?: string, files: any[], gates: any[],
 *   valueOf: (file: any, gate: any) => number | null, compLabel: (file: any) => string}} p
 */
export function matrixCsv({ metric, paramName, files, gates, valueOf, compLabel }) {
  const m = metricOf(metric);
  const lines = [];
  lines.push(`Batch Analysis - ${m.word}${m.parameter ? ` (${paramName})` : ''}`);
  lines.push(`File${gates.map((g) => `,${quoted(g.name)}`).join('')},Compensation`);
  const columns = gates.map(() => []);
  for (const f of files) {
    const cells = gates.map((g, i) => {
      const v = valueOf(f, g);
      if (v !== null) columns[i].push(v);
      return v === null ? '' : String(v);
    });
    lines.push(`${quoted(f.name)}${cells.map((c) => `,${c}`).join('')},${compLabel(f)}`);
  }
  lines.push('');
  lines.push('Summary');
  lines.push(`Statistic${gates.map((g) => `,${quoted(g.name)}`).join('')}`);
  const summaries = columns.map(columnSummary);
  const row = (label, pick, digits) =>
    `${label}${summaries.map((s) => (s.n === 0 ? ',' : `,${csvNumber(pick(s), digits)}`)).join('')}`;
  lines.push(row('Mean', (s) => s.mean, 4));
  lines.push(row('SD', (s) => s.sd, 4));
  lines.push(row('SEM', (s) => s.sem, 4));
  lines.push(row('CV%', (s) => s.cv, 1));
  return lines.map((l) => `${l}\n`).join('');
}

export const FULL_HEADER = 'File,Gate,Count,% Total,% Parent,Parameter,Mean,Median,Geo Mean,Std Dev,CV,Min,Max,Compensation';

/** The full CSV's lines of one file (each ending with a line feed). */
export function fullCsvLines(file, gates, byGate, compLabel) {
  let out = '';
  for (const g of gates) {
    const e = byGate?.get(g.id);
    if (!e || e.error !== undefined) continue;
    for (const ps of e.parameter_stats ?? []) {
      out += `${[
        quoted(file.name),
        quoted(g.name),
        String(e.count),
        csvNumber(e.percent_of_total, 2),
        csvNumber(e.percent_of_parent, 2),
        quoted(ps.param_name),
        csvNumber(ps.mean, 4),
        csvNumber(ps.median, 4),
        csvNumber(ps.geometric_mean, 4),
        csvNumber(ps.std_dev, 4),
        csvNumber(ps.cv, 2),
        csvNumber(ps.min, 4),
        csvNumber(ps.max, 4),
        compLabel
      ].join(',')}\n`;
    }
  }
  return out;
}
