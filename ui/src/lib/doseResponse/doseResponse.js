// The dose-response dialog's rules as pure functions: the data text and its
// parser, the gated readouts, the result lines and notes, the chart's layout
// and the CSV text. `t` gives the texts, `plain` is the page's plain number form.

export const EXAMPLE_PAIRS = [
  [0.01, 95],
  [0.1, 92],
  [1, 78],
  [3, 55],
  [10, 30],
  [30, 12],
  [100, 6],
  [1000, 4]
];

export const plain = (v) => String(v);

/** The dialog's first text: two comment lines and the example pairs. */
export function exampleText(t) {
  return [`# ${t('doseResponse.header')}`, `# ${t('doseResponse.onePerLine')}`, ...EXAMPLE_PAIRS.map(([c, r]) => `${c}, ${r}`)].join('\n');
}

/** Pairs of the text, or null when fewer than four have a concentration above 0. */
export function parseData(text) {
  const points = [];
  for (const raw of String(text ?? '').split(/\r\n|\r|\n/)) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const fields = line.split(/[,\t]+/).map((f) => f.trim());
    if (fields.length < 2) continue;
    const c = parseFloat(fields[0]);
    const r = parseFloat(fields[1]);
    if (Number.isFinite(c) && Number.isFinite(r)) points.push({ c, r });
  }
  return points.filter((p) => p.c > 0).length >= 4 ? points : null;
}

/** The slope word as sent: "auto" is no constraint. */
export const slopeArgument = (choice) => (choice === 'positive' || choice === 'negative' ? choice : null);

/** The readout of one file's statistics reply, or null. */
export function readoutValue(reply, readout, paramIndex, statistic) {
  if (!reply) return null;
  let v;
  if (readout === 'percent_total') v = reply.percent_of_total;
  else if (readout === 'percent_parent') v = reply.parent_count === null || reply.parent_count === undefined ? reply.percent_of_total : reply.percent_of_parent;
  else {
    const entry = (reply.parameter_stats ?? []).find((s) => s.param_index === paramIndex);
    v = entry ? entry[statistic] : null;
  }
  return typeof v === 'number' && !Number.isNaN(v) ? v : null;
}

const STAT_KEYS = { median: 'doseResponse.statMedian', mean: 'doseResponse.statMean', geometric_mean: 'doseResponse.statGeoMean' };

/** The readout's label; `paramName` is the display name, or null when the file lacks the index. */
export function readoutLabel(readout, statistic, paramIndex, paramName, t) {
  if (readout === 'percent_parent') return t('doseResponse.percentParent');
  if (readout === 'percent_total') return t('doseResponse.percentTotal');
  const name = paramName ?? `param ${paramIndex}`;
  return `${t(STAT_KEYS[statistic] ?? STAT_KEYS.median)} ${name}`;
}

/** The response as written into the computed text: 12 significant digits, shortest form. */
export const responseText = (r) => (Number.isFinite(r) ? String(Number(r.toPrecision(12))) : String(r));

/** The computed data text of kept samples {conc, value}, sorted by concentration. */
export function computedText(samples, groupName, label, gateName, t) {
  const sorted = samples.slice().sort((a, b) => a.conc - b.conc);
  return [
    `# ${groupName} — ${label} of "${gateName}"`,
    `# ${t('doseResponse.header')}`,
    ...sorted.map((s) => `${plain(s.conc)}, ${responseText(s.value)}`)
  ].join('\n');
}

/** The error when too few samples were kept. */
export function tooFewSamplesText(got, skipped, t) {
  return skipped > 0 ? t('doseResponse.tooFewSamplesSkipped', { got, skipped }) : t('doseResponse.tooFewSamples', { got });
}

const fixed = (v, d) => (typeof v === 'number' && Number.isFinite(v) ? v.toFixed(d) : '-');
const sig = (v, d) => (typeof v === 'number' && Number.isFinite(v) ? String(Number(v.toPrecision(d))) : '-');

/** R²'s colour word: success above 0.95, warning above 0.8, else error. */
export const r2Tone = (r2) => (r2 > 0.95 ? 'success' : r2 > 0.8 ? 'warning' : 'error');

/** The parameter lines {key, label, value, tone, ci} of a fit. */
export function resultLines(fit, t) {
  const ci = fit.confidence_intervals;
  const interval = (lo, hi, f) => (ci ? `[${f(lo)}, ${f(hi)}]` : null);
  return [
    { key: 'bottom', label: t('doseResponse.bottom'), value: fixed(fit.bottom, 2), ci: interval(ci?.bottom?.ci_lower, ci?.bottom?.ci_upper, (v) => fixed(v, 2)) },
    { key: 'top', label: t('doseResponse.top'), value: fixed(fit.top, 2), ci: interval(ci?.top?.ci_lower, ci?.top?.ci_upper, (v) => fixed(v, 2)) },
    { key: 'ec50', label: t('doseResponse.ec50'), value: sig(fit.ec50, 4), tone: 'accent', ci: interval(ci?.ec50?.lower, ci?.ec50?.upper, (v) => sig(v, 4)) },
    { key: 'log_ec50', label: t('doseResponse.logEc50'), value: fixed(fit.log_ec50, 3), ci: interval(ci?.log_ec50?.ci_lower, ci?.log_ec50?.ci_upper, (v) => fixed(v, 3)) },
    { key: 'hill_slope', label: t('doseResponse.hillSlope'), value: fixed(fit.hill_slope, 3), ci: interval(ci?.hill_slope?.ci_lower, ci?.hill_slope?.ci_upper, (v) => fixed(v, 3)) },
    { key: 'r_squared', label: t('doseResponse.rSquared'), value: fixed(fit.r_squared, 4), tone: r2Tone(fit.r_squared), ci: null },
    {
      key: 'converged',
      label: t('doseResponse.converged'),
      value: t(fit.converged ? 'doseResponse.yesIter' : 'doseResponse.noIter', { count: fit.iterations }),
      tone: fit.converged ? 'success' : 'error',
      ci: null
    }
  ];
}

const CI_REASONS = { too_few_points: 'doseResponse.ciTooFew', not_converged: 'doseResponse.ciNotConverged', singular: 'doseResponse.ciSingular' };

/** The notes under the parameters, in order: {key, text}. */
export function resultNotes(fit, t) {
  const notes = [];
  if (!fit.confidence_intervals && fit.ci_unavailable && CI_REASONS[fit.ci_unavailable]) {
    notes.push({ key: 'ci', text: t(CI_REASONS[fit.ci_unavailable]) });
  }
  const excluded = Array.isArray(fit.excluded) ? fit.excluded : [];
  const zero = excluded.filter((e) => e.reason === 'non_positive_concentration');
  if (zero.length > 0) {
    notes.push({
      key: 'excluded',
      text: t('doseResponse.excludedNote', {
        count: zero.length,
        total: (fit.n_points ?? 0) + excluded.length,
        values: zero.map((e) => plain(e.concentration)).join(', ')
      })
    });
  }
  if (fit.slope_constraint_contradicted) {
    notes.push({ key: 'slope', text: t(fit.hill_slope > 0 ? 'doseResponse.risesButNegative' : 'doseResponse.fallsButPositive') });
  }
  if (fit.r_squared < 0.8) notes.push({ key: 'poor', text: t('doseResponse.poorFit', { r2: fixed(fit.r_squared, 2) }) });
  return notes;
}

const num = (v) => (v === null || v === undefined ? '' : plain(v));

/** The CSV text of a fit and the parsed points it was made from. */
export function csvText(points, fit) {
  const lines = ['Concentration,Response,Fitted,Residual'];
  points.forEach((p, i) => {
    const f = fit.fitted_y?.[i];
    const res = fit.residuals?.[i];
    lines.push(f === null || f === undefined || res === null || res === undefined ? `${plain(p.c)},${plain(p.r)},excluded (concentration <= 0),` : `${plain(p.c)},${plain(p.r)},${plain(f)},${plain(res)}`);
  });
  lines.push('', 'Parameter,Value,Std. Error,95% CI lower,95% CI upper');
  const ci = fit.confidence_intervals;
  const row = (name, value, iv) => (ci && iv ? `${name},${num(value)},${num(iv.std_error)},${num(iv.ci_lower)},${num(iv.ci_upper)}` : `${name},${num(value)},,,`);
  lines.push(row('Bottom', fit.bottom, ci?.bottom));
  lines.push(row('Top', fit.top, ci?.top));
  lines.push(ci ? `EC50,${num(fit.ec50)},,${num(ci.ec50?.lower)},${num(ci.ec50?.upper)}` : `EC50,${num(fit.ec50)},,,`);
  lines.push(row('LogEC50', fit.log_ec50, ci?.log_ec50));
  lines.push(row('Hill Slope', fit.hill_slope, ci?.hill_slope));
  lines.push(`R²,${num(fit.r_squared)}`, `Points fitted,${num(fit.n_points)}`);
  if (ci) lines.push(`Degrees of freedom,${num(ci.degrees_of_freedom)}`);
  else if (fit.ci_unavailable) lines.push(`95% CI,unavailable (${fit.ci_unavailable})`);
  return lines.map((l) => `${l}\n`).join('');
}

export const MARGIN = { top: 25, right: 20, bottom: 40, left: 55 };

/** Where the chart draws: plot box, axis ranges, mappings, ticks and labels. */
export function chartLayout(points, fit, width, height) {
  const plot = { x: MARGIN.left, y: MARGIN.top, w: width - MARGIN.left - MARGIN.right, h: height - MARGIN.top - MARGIN.bottom };
  const pts = points.filter((p) => p.c > 0);
  const xs = [...pts.map((p) => p.c), ...(fit.curve_x ?? [])].filter((v) => Number.isFinite(v) && v > 0);
  const ys = [...pts.map((p) => p.r), ...(fit.curve_y ?? [])].filter(Number.isFinite);
  const lo = Math.log10(0.5 * Math.min(...xs));
  const hi = Math.log10(2 * Math.max(...xs));
  const yMin = Math.min(...ys);
  const yMax = Math.max(...ys);
  const pad = 0.1 * (yMax - yMin);
  const y0 = yMin - pad;
  const y1 = yMax + pad;
  const px = (c) => plot.x + ((Math.log10(c) - lo) / (hi - lo)) * plot.w;
  const py = (r) => plot.y + plot.h - ((r - y0) / (y1 - y0)) * plot.h;
  const yTicks = [0, 0.25, 0.5, 0.75, 1].map((f) => ({ y: plot.y + plot.h - f * plot.h, text: (y0 + f * (y1 - y0)).toFixed(1) }));
  const xTicks = [];
  for (let k = Math.ceil(lo); k <= Math.floor(hi); k++) {
    const x = px(10 ** k);
    if (x < plot.x || x > plot.x + plot.w) continue;
    xTicks.push({ x, text: k >= 0 ? plain(10 ** k) : (10 ** k).toFixed(1 - k) });
  }
  return { plot, lo, hi, y0, y1, px, py, yTicks, xTicks, points: pts };
}
