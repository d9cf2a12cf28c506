import { describe, expect, it } from 'vitest';
import {
  exampleText,
  parseData,
  slopeArgument,
  readoutValue,
  readoutLabel,
  computedText,
  responseText,
  tooFewSamplesText,
  resultLines,
  resultNotes,
  csvText,
  chartLayout
} from './doseResponse.js';
import { gatherSamples, mixedCompensation } from './gatedSamples.js';
import en from './messages/en.js';

const t = (key, params = {}) =>
  key.split('.').reduce((o, k) => o?.[k], en).replace(/\{(\w+)\}/g, (_, k) => String(params[k]));

describe('data text', () => {
  it('the example parses to its eight pairs', () => {
    const text = exampleText(t);
    expect(text.split('\n').slice(0, 2)).toEqual(['# Concentration, Response', '# (Enter one pair per line)']);
    expect(parseData(text)).toHaveLength(8);
    expect(parseData(text)[3]).toEqual({ c: 3, r: 55 });
  });
  it('splits on runs of commas and tabs, reads leading numbers and keeps c ≤ 0 pairs', () => {
    const text = ' 1 ,, 10 \n2\t\t20uM\n# 3, 30\n\n4,40,extra\n0, 100\nfive, 50\n6\n-1,2\n8e0, 1e1';
    expect(parseData(text)).toEqual([
      { c: 1, r: 10 },
      { c: 2, r: 20 },
      { c: 4, r: 40 },
      { c: 0, r: 100 },
      { c: -1, r: 2 },
      { c: 8, r: 10 }
    ]);
  });
  it.each([
    ['1,1\n2,2\n3,3', null],
    ['1,1\n2,2\n3,3\n0,4\n-2,5', null],
    ['1,1\n2,2\n3,3\n4,x', null],
    ['1,1\n2,2\n3,3\n4,4', 4]
  ])('%j needs four positive concentrations', (text, n) => {
    const p = parseData(text);
    expect(p === null ? null : p.length).toBe(n);
  });
  it('auto is sent as no constraint', () => {
    expect([slopeArgument('auto'), slopeArgument('positive'), slopeArgument('negative')]).toEqual([null, 'positive', 'negative']);
  });
});

describe('gated readouts', () => {
  const reply = { percent_of_total: 12, percent_of_parent: 40, parent_count: 100, parameter_stats: [{ param_index: 3, median: 7, mean: 8, geometric_mean: NaN }] };
  it.each([
    ['percent_total', 'median', 12],
    ['percent_parent', 'median', 40],
    ['mfi', 'median', 7],
    ['mfi', 'mean', 8],
    ['mfi', 'geometric_mean', null]
  ])('%s %s', (readout, stat, v) => expect(readoutValue(reply, readout, 3, stat)).toBe(v));
  it('a root gate under % of Parent takes % of total; a missing MFI entry is none', () => {
    expect(readoutValue({ percent_of_total: 5, percent_of_parent: 9, parent_count: null }, 'percent_parent')).toBe(5);
    expect(readoutValue({ percent_of_total: 5, percent_of_parent: 9 }, 'percent_parent')).toBe(5);
    expect(readoutValue(reply, 'mfi', 4, 'median')).toBeNull();
  });
  it('labels', () => {
    expect(readoutLabel('mfi', 'geometric_mean', 2, 'CD4', t)).toBe('GeoMean CD4');
    expect(readoutLabel('mfi', 'median', 9, null, t)).toBe('Median param 9');
    expect(readoutLabel('percent_total', 'median', 0, null, t)).toBe('% of Total');
  });
  it('the computed text is sorted by concentration with 12 significant digits', () => {
    const text = computedText(
      [
        { conc: 100, value: 1 / 3 },
        { conc: 1, value: 50 }
      ],
      'Titration',
      '% of Parent',
      'Beads',
      t
    );
    expect(text).toBe('# Titration — % of Parent of "Beads"\n# Concentration, Response\n1, 50\n100, 0.333333333333');
    expect(responseText(0.1 + 0.2)).toBe('0.3');
  });
  it('too few samples names the skipped count only when some were skipped', () => {
    expect(tooFewSamplesText(3, 0, t)).toBe('Need at least 4 samples with a positive concentration and a valid readout (got 3).');
    expect(tooFewSamplesText(3, 1, t)).toBe('Need at least 4 samples with a positive concentration and a valid readout (got 3, skipped 1).');
  });

  it('gathers per file, skipping empty concentrations, failures and missing readouts', async () => {
    const files = ['a', 'b', 'c', 'd', 'e'].map((id) => ({ id, path: `/${id}.fcs`, name: `${id}.fcs` }));
    const calls = [];
    const services = {
      invoke: async (cmd, args) => {
        calls.push(args);
        if (args.path === '/c.fcs') throw new Error('unreadable');
        return { percent_of_total: 10, percent_of_parent: args.path === '/d.fcs' ? NaN : 20, parent_count: 5 };
      },
      resolveGate: (g, path) => ({ type: 'range', path }),
      ancestorChain: () => null,
      mapParameter: (f, i) => i,
      spillover: (path) => (path === '/a.fcs' ? { spilloverChannels: ['X'], spilloverValues: [1] } : null),
      compensated: (path) => path === '/a.fcs'
    };
    const out = await gatherSamples(
      { files, conc: { a: '1', b: ' 10 ', c: '100', d: '1000', e: '' }, gate: { id: 'g' }, readout: 'percent_parent', paramIndex: 0, statistic: 'median' },
      services
    );
    expect(out.skipped).toBe(3);
    expect(out.samples).toEqual([
      { conc: 1, value: 20, name: 'a.fcs', compensated: true },
      { conc: 10, value: 20, name: 'b.fcs', compensated: false }
    ]);
    expect(calls.map((c) => c.path)).toEqual(['/a.fcs', '/b.fcs', '/c.fcs', '/d.fcs']);
    expect(calls[0]).toEqual({ path: '/a.fcs', gate: { type: 'range', path: '/a.fcs' }, parentGate: null, parameterIndices: null, spilloverChannels: ['X'], spilloverValues: [1] });
    expect(mixedCompensation(out.samples)).toBe(true);
    expect(mixedCompensation(out.samples.slice(1))).toBe(false);
  });
});

const iv = (value, std_error, ci_lower, ci_upper) => ({ value, std_error, ci_lower, ci_upper });
const fitWithCi = {
  bottom: 3.5,
  top: 96.25,
  log_ec50: 0.5,
  ec50: 3.16227766,
  hill_slope: -1.2345,
  r_squared: 0.99,
  iterations: 12,
  converged: true,
  n_points: 5,
  fitted_y: [95, 80, null, 30, 10, 4],
  residuals: [0.5, -1, null, 0.25, 2, 0],
  excluded: [{ index: 2, concentration: 0, reason: 'non_positive_concentration' }],
  slope_constraint_contradicted: false,
  confidence_intervals: {
    level: 0.95,
    degrees_of_freedom: 1,
    t_critical: 12.7062,
    bottom: iv(3.5, 1, 1.25, 5.75),
    top: iv(96.25, 2, 90, 100.5),
    log_ec50: iv(0.5, 0.1, 0.25, 0.75),
    hill_slope: iv(-1.2345, 0.2, -1.5, -1),
    ec50: { lower: 1.778279, upper: 5.623413 }
  },
  ci_unavailable: null,
  curve_x: [0.005, 2000],
  curve_y: [96, 3.6]
};
const points = [
  { c: 0.01, r: 95.5 },
  { c: 0.1, r: 79 },
  { c: 0, r: 100 },
  { c: 10, r: 30.25 },
  { c: 100, r: 12 },
  { c: 1000, r: 4 }
];

describe('result lines and notes', () => {
  it('formats the parameters and their intervals', () => {
    const lines = resultLines(fitWithCi, t);
    expect(lines.map((l) => [l.label, l.value, l.ci])).toEqual([
      ['Bottom (A):', '3.50', '[1.25, 5.75]'],
      ['Top (D):', '96.25', '[90.00, 100.50]'],
      ['EC50:', '3.162', '[1.778, 5.623]'],
      ['Log₁₀ EC50:', '0.500', '[0.250, 0.750]'],
      ['Hill slope:', '-1.234', '[-1.500, -1.000]'],
      ['R²:', '0.9900', null],
      ['Converged:', 'Yes (12 iter)', null]
    ]);
    expect(lines[5].tone).toBe('success');
  });
  it.each([
    [0.96, 'success'],
    [0.95, 'warning'],
    [0.81, 'warning'],
    [0.8, 'error']
  ])('R² %s is %s', (r2, tone) => expect(resultLines({ ...fitWithCi, r_squared: r2 }, t)[5].tone).toBe(tone));
  it('notes in order: interval reason, exclusion, contradicted slope, poor fit', () => {
    expect(resultNotes(fitWithCi, t).map((n) => n.text)).toEqual([
      'Excluded from the log fit: 1 of 6 data points, at concentration 0. A concentration ≤ 0 has no logarithm, so it has no place on the log axis.'
    ]);
    const bad = { ...fitWithCi, confidence_intervals: null, ci_unavailable: 'singular', slope_constraint_contradicted: true, hill_slope: 0.7, r_squared: 0.5, excluded: [] };
    expect(resultNotes(bad, t).map((n) => n.key)).toEqual(['ci', 'slope', 'poor']);
    expect(resultNotes(bad, t)[1].text.startsWith('The data rise with dose')).toBe(true);
    expect(resultNotes(bad, t)[2].text).toBe('Poor fit (R² 0.50). The data may not follow a dose-response (sigmoidal) trend — treat EC50 and Hill slope as unreliable.');
    expect(resultNotes({ ...bad, hill_slope: -0.7 }, t)[1].text.startsWith('The data fall with dose')).toBe(true);
  });
});

describe('CSV', () => {
  it('with intervals', () => {
    expect(csvText(points, fitWithCi)).toBe(
      [
        'Concentration,Response,Fitted,Residual',
        '0.01,95.5,95,0.5',
        '0.1,79,80,-1',
        '0,100,excluded (concentration <= 0),',
        '10,30.25,30,0.25',
        '100,12,10,2',
        '1000,4,4,0',
        '',
        'Parameter,Value,Std. Error,95% CI lower,95% CI upper',
        'Bottom,3.5,1,1.25,5.75',
        'Top,96.25,2,90,100.5',
        'EC50,3.16227766,,1.778279,5.623413',
        'LogEC50,0.5,0.1,0.25,0.75',
        'Hill Slope,-1.2345,0.2,-1.5,-1',
        'R²,0.99',
        'Points fitted,5',
        'Degrees of freedom,1',
        ''
      ].join('\n')
    );
  });
  it('without intervals names the reason', () => {
    const text = csvText(points, { ...fitWithCi, confidence_intervals: null, ci_unavailable: 'too_few_points' });
    expect(text.split('\n').slice(9, 17)).toEqual([
      'Bottom,3.5,,,',
      'Top,96.25,,,',
      'EC50,3.16227766,,,',
      'LogEC50,0.5,,,',
      'Hill Slope,-1.2345,,,',
      'R²,0.99',
      'Points fitted,5',
      '95% CI,unavailable (too_few_points)'
    ]);
  });
});

describe('chart layout', () => {
  it('spans half the smallest to twice the largest concentration, with 10 % response padding', () => {
    const L = chartLayout(points, fitWithCi, 575, 365);
    expect(L.plot).toEqual({ x: 55, y: 25, w: 500, h: 300 });
    expect(L.lo).toBeCloseTo(Math.log10(0.0025), 12);
    expect(L.hi).toBeCloseTo(Math.log10(4000), 12);
    // the response range is that of the positive-concentration points and the curve (not the excluded 100)
    expect(L.y0).toBeCloseTo(3.6 - 9.24, 12);
    expect(L.y1).toBeCloseTo(96 + 9.24, 12);
    expect(L.points).toHaveLength(5);
    expect(L.xTicks.map((k) => k.text)).toEqual(['0.010', '0.10', '1', '10', '100', '1000']);
    expect(L.yTicks.map((k) => k.text)).toEqual(['-5.6', '22.1', '49.8', '77.5', '105.2']);
    expect(L.yTicks.map((k) => k.y)).toEqual([325, 250, 175, 100, 25]);
    expect(L.px(0.0025)).toBeCloseTo(55, 9);
    expect(L.py(L.y0)).toBeCloseTo(325, 9);
  });
});
