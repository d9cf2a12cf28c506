import { describe, expect, it } from 'vitest';
import en from './messages/en.js';
import { applyFigureRequest, exportReport, figureReport } from './figureRequests.js';
import { bracketCandidates, bracketKey, coupleOptions, defaultOptions, drawnBrackets } from './options.js';

function t(key, params = {}) {
  const path = key.replace(/^analysis\./, '').split('.');
  let node = en;
  for (const p of path) node = node?.[p];
  if (typeof node !== 'string') return key;
  return node.replace(/\{(\w+)\}/g, (_, n) => String(params[n] ?? `{${n}}`));
}

const files = [
  { id: 'f1', name: 'a.fcs', path: '/data/a.fcs' },
  { id: 'f2', name: 'b.fcs', path: '/data/b.fcs' }
];
const gates = [{ id: 'g1', name: 'Lymphocytes' }];
const sampleGroups = [
  { id: 's1', name: 'Control', fileIds: ['f1'] },
  { id: 's2', name: 'Treated', fileIds: ['f2'] },
  { id: 's3', name: 'Empty', fileIds: [] }
];

function request(extra = {}) {
  return {
    measure: 'parameter',
    parameter_index: 3,
    freq_group_by: 'files',
    groups: [
      { label: 'A', file_path: '/data/a.fcs', gate_id: 'g1' },
      { label: 'B', file_path: '/data/./b.fcs', gate_id: null }
    ],
    condition_gate_id: null,
    chart_type: 'bar',
    center: 'mean',
    error_bars: 'sem',
    test: null,
    post_hoc: null,
    control: null,
    brackets: 'significant',
    bracket_pairs: [],
    label_style: 'stars-p',
    show_n: true,
    show_points: false,
    title: null,
    ...extra
  };
}

function apply(extra, options = coupleOptions(defaultOptions())) {
  let n = 0;
  return applyFigureRequest(request(extra), { options, groups: [{ id: 'old' }] }, { files, gates, sampleGroups, newId: () => `id${++n}`, t });
}

describe('applying a build request', () => {
  it('makes the groups in order, finding files in the normal path form', () => {
    const r = apply({});
    expect(r.ok).toBe(true);
    expect(r.groups).toEqual([
      { id: 'id1', label: 'A', fileIndex: 0, gateId: 'g1' },
      { id: 'id2', label: 'B', fileIndex: 1, gateId: null }
    ]);
    expect(r.options.paramIndex).toBe(3);
    expect(r.options.title).toBe('');
  });

  it.each([
    ['a file that is not open', { groups: [{ label: 'A', file_path: 'C:\\runs\\zz.fcs', gate_id: null }] }, 'file not open: zz.fcs'],
    ['a gate that does not exist', { groups: [{ label: 'CD4', file_path: '/data/a.fcs', gate_id: 'nope' }] }, 'CD4: Selected gate not found.']
  ])('refuses %s', (_, extra, error) => {
    expect(apply(extra)).toEqual({ ok: false, error });
  });

  it.each([
    // [what, request part, starting options part, expected options part]
    ['scatter first sets mean and SD', { chart_type: 'scatter', center: null, error_bars: null }, {}, { chartType: 'scatter', centerType: 'mean', errorBarType: 'sd' }],
    ['scatter then the request centre', { chart_type: 'scatter', center: 'median', error_bars: 'iqr' }, {}, { chartType: 'scatter', centerType: 'median', errorBarType: 'iqr' }],
    ['median with ci95 becomes iqr', { center: 'median', error_bars: 'ci95' }, {}, { centerType: 'median', errorBarType: 'iqr' }],
    ['mean with iqr becomes sd', { center: 'mean', error_bars: 'iqr' }, {}, { errorBarType: 'sd' }],
    ['a frequency falls back to bar', { measure: 'count', chart_type: 'box' }, {}, { chartType: 'bar', errorBarType: 'none' }],
    ['sample groups keep scatter, none becomes sem', { measure: 'count', freq_group_by: 'groups', chart_type: 'scatter', error_bars: 'none' }, {}, { chartType: 'scatter', errorBarType: 'sem' }],
    ['a paired test outside sample groups is unpaired', { test: 'paired-t' }, {}, { testType: 't-test' }],
    ['wilcoxon outside sample groups is mann-whitney', { test: 'wilcoxon' }, {}, { testType: 'mann-whitney' }],
    ['a null test keeps the current one', { test: null }, { testType: 'mann-whitney' }, { testType: 'mann-whitney' }],
    ['a post-hoc goes to the parametric slot', { test: 'anova', post_hoc: 'dunnett' }, {}, { parametricPostHoc: 'dunnett', rankPostHoc: 'dunn-bonferroni' }],
    ['a post-hoc goes to the rank slot', { test: 'kruskal-wallis', post_hoc: 'dunn-holm' }, {}, { rankPostHoc: 'dunn-holm', parametricPostHoc: 'tukey' }],
    ['a null post-hoc keeps both', { post_hoc: null }, { parametricPostHoc: 'fdr-bh' }, { parametricPostHoc: 'fdr-bh' }],
    ['a control naming no group gives none', { control: 'Nobody' }, {}, { controlGroupId: null }],
    ['the control by label', { control: 'B' }, {}, { controlGroupId: 'id2' }],
    ['counts, points and title', { show_n: false, show_points: true, title: 'CD4 by donor' }, {}, { showN: false, showPoints: true, title: 'CD4 by donor' }]
  ])('%s', (_, extra, start, want) => {
    const r = apply(extra, coupleOptions({ ...defaultOptions(), ...start }));
    expect(r.ok).toBe(true);
    expect(r.options).toMatchObject(want);
  });

  it('resolves chosen pairs by label and drops the others', () => {
    const r = apply({ brackets: 'chosen', bracket_pairs: [['A', 'B'], ['A', 'Ghost'], ['B']] });
    expect(r.chosenKeys).toEqual([bracketKey({ id: 'id1' }, { id: 'id2' })]);
    expect(apply({ brackets: 'chosen', bracket_pairs: [['X', 'Y']] }).chosenKeys).toEqual([]);
    expect(apply({ brackets: 'all', bracket_pairs: [['A', 'B']] }).chosenKeys).toBeNull();
  });

  it('names the control and chosen pairs by sample group in sample-group mode', () => {
    const r = apply({ measure: 'percent_of_parent', freq_group_by: 'groups', condition_gate_id: 'g1', control: 'Treated', brackets: 'chosen', bracket_pairs: [['Control', 'Treated'], ['Control', 'Empty']] });
    expect(r.options).toMatchObject({ compareBy: 'groups', conditionGateId: 'g1', controlGroupId: 's2' });
    expect(r.chosenKeys).toEqual([bracketKey({ id: 's1' }, { id: 's2' })]);
  });
});

const twoGroupResults = (test = {}) => ({
  message: '',
  summaries: [
    { label: 'A', count: 120, mean: 10.5, median: 10, std_dev: 2, sem: 0.18, ci95_half_width: 0.36, q1: 9, q3: 12 },
    { label: 'B', count: 80, mean: Number.NaN, median: null, std_dev: Infinity, sem: 0.3, ci95_half_width: 0.6, q1: 1, q3: 2 }
  ],
  groupIds: ['id1', 'id2'],
  testResult: {
    test_name: "Welch's t-test",
    statistic: 3.2,
    degrees_of_freedom: 150.4,
    denominator_degrees_of_freedom: null,
    p_value: 0.0021,
    p_value_formatted: '0.0021',
    significance: '**',
    significant: true,
    method: null,
    group_labels: ['A', 'B'],
    normality: [{ label: 'A', n: 120, w: 0.98, p_value: 0.2, refusal: null }, { label: 'B', n: 80, w: null, p_value: null, refusal: 'too_many' }],
    difference: null,
    ...test
  },
  comparisons: []
});

function reportOf(results, optionsPart = {}) {
  const options = coupleOptions({ ...defaultOptions(), ...optionsPart });
  const candidates = bracketCandidates(results);
  const drawn = drawnBrackets(candidates, options.bracketMode, options.bracketMode === 'chosen' ? (options.chosenBrackets ?? []) : null);
  return figureReport(results, options, drawn, t);
}

describe('the build report', () => {
  it('reports groups, the test and normality, non-finite numbers as null', () => {
    const r = reportOf(twoGroupResults());
    expect(r.ok).toBe(true);
    expect(r.warnings).toEqual([]);
    expect(r.groups[0]).toEqual({ label: 'A', n: 120, mean: 10.5, median: 10, sd: 2, sem: 0.18, ci95_half_width: 0.36, q1: 9, q3: 12 });
    expect(r.groups[1]).toMatchObject({ mean: null, median: null, sd: null });
    expect(r.test).toEqual({ name: "Welch's t-test", statistic: 3.2, df: 150.4, df2: null, p_value: 0.0021, p_formatted: '0.0021', significance: '**', method: null, difference: null });
    expect(r.normality[1]).toEqual({ label: 'B', n: 80, w: null, p_value: null, refusal: 'too_many' });
    expect(r.post_hoc).toBeNull();
    expect(r.brackets).toEqual([{ a: 'A', b: 'B', label: '** (p = 0.0021)' }]);
    expect([r.chart_type, r.center, r.error_bars]).toEqual(['bar', 'mean', 'sem']);
  });

  it.each([
    // [label style, bracket mode, significance, p text, expected brackets]
    ['stars-p', 'significant', 'ns', '0.41', [{ a: 'A', b: 'B', label: 'ns' }]],
    ['stars-p', 'chosen', 'ns', '0.41', []],
    ['stars', 'all', '****', '< 0.0001', [{ a: 'A', b: 'B', label: '****' }]],
    ['p', 'all', '****', '<  0.0001', [{ a: 'A', b: 'B', label: 'p < 0.0001' }]],
    ['stars-p', 'all', '***', '≤0.001', [{ a: 'A', b: 'B', label: '*** (p ≤ 0.001)' }]],
    ['p', 'all', '*', ' 0.03 ', [{ a: 'A', b: 'B', label: 'p = 0.03' }]]
  ])('%s with %s draws the two-group bracket as %j', (labelStyle, bracketMode, significance, p, want) => {
    const r = reportOf(twoGroupResults({ significance, p_value_formatted: p, significant: significance !== 'ns' }), { labelStyle, bracketMode });
    expect(r.brackets).toEqual(want);
  });

  it('reports pairwise comparisons and one warning', () => {
    const results = {
      message: 'No value for C: the gate or its compensation could not be applied to that file, so it is left out rather than drawn as 0.',
      summaries: ['A', 'B', 'C'].map((label) => ({ label, count: 5, mean: 1 })),
      groupIds: ['a', 'b', 'c'],
      testResult: { test_name: 'One-way ANOVA', p_value_formatted: '0.01', significance: '*', normality: [] },
      comparisons: [
        { group_a: 'A', group_b: 'B', group_a_index: 0, group_b_index: 1, p_adjusted: 0.01, p_value_formatted: '0.01', significance: '*', significant: true },
        { group_a: 'A', group_b: 'C', group_a_index: 0, group_b_index: 2, p_adjusted: 0.7, p_value_formatted: '0.7', significance: 'ns', significant: false }
      ],
      method: 'tukey_hsd',
      methodName: "Tukey's HSD"
    };
    const r = reportOf(results);
    expect(r.warnings).toEqual([results.message]);
    expect(r.post_hoc).toEqual({
      method_name: "Tukey's HSD",
      comparisons: [
        { a: 'A', b: 'B', p_adjusted: 0.01, p_formatted: '0.01', significance: '*' },
        { a: 'A', b: 'C', p_adjusted: 0.7, p_formatted: '0.7', significance: 'ns' }
      ]
    });
    expect(r.brackets).toEqual([{ a: 'A', b: 'B', label: '* (p = 0.01)' }]);
    expect(reportOf({ ...results, methodName: null }).post_hoc.method_name).toBe('tukey_hsd');
  });

  it('fails with the notice, or the empty-state text, when nothing was summarised', () => {
    const none = { message: 'Add at least 2 groups to compare', summaries: [], comparisons: [] };
    expect(reportOf(none)).toMatchObject({ ok: false, error: 'Add at least 2 groups to compare', groups: [], test: null, chart_type: null });
    expect(reportOf({ ...none, message: '' }).error).toBe('Configure groups and click "Generate Graph" to see results.');
  });
});

describe('the export report', () => {
  it.each([
    [{ outcome: 'saved', file: 'graph.png' }, { outcome: 'saved', file_name: 'graph.png', error: null }],
    [{ outcome: 'cancelled' }, { outcome: 'cancelled', file_name: null, error: null }],
    [{ outcome: 'failed', error: 'Failed to write PDF: denied' }, { outcome: 'failed', file_name: null, error: 'Failed to write PDF: denied' }]
  ])('%j', (outcome, want) => expect(exportReport(outcome)).toEqual(want));
});
