import { describe, expect, it } from 'vitest';
import {
  bracketCandidates,
  bracketKey,
  choosePostHoc,
  comparisonKind,
  conditionTestWord,
  controlPosition,
  coupleOptions,
  createGenerations,
  defaultOptions,
  describeValues,
  drawnBrackets,
  errorBarChoices,
  formatDf,
  formatMeasureValue,
  formatShort,
  initialChosenKeys,
  methodKey,
  missingPairs,
  optionsInvalidateResults,
  pairRows,
  populationValue,
  postHocInForce,
  sentTestWord,
  testChoices,
  testNameKey,
  toggleKey
} from './options.js';

const opts = (extra = {}) => ({ ...defaultOptions(), ...extra });

describe('option couplings', () => {
  it.each([
    ['median turns ci95 into iqr', opts({ errorBarType: 'ci95' }), { centerType: 'median' }, { errorBarType: 'iqr' }],
    ['mean turns iqr into sd', opts({ centerType: 'median', errorBarType: 'iqr' }), { centerType: 'mean' }, { errorBarType: 'sd' }],
    ['scatter sets mean and sd', opts({ centerType: 'median', errorBarType: 'iqr' }), { chartType: 'scatter' }, { centerType: 'mean', errorBarType: 'sd' }],
    ['per-file comparison: bar only, no error bars', opts({ chartType: 'violin' }), { measure: 'count' }, { chartType: 'bar', errorBarType: 'none' }],
    ['condition comparison keeps scatter, none becomes sem', opts({ measure: 'count', chartType: 'bar', errorBarType: 'none' }), { compareBy: 'groups', chartType: 'scatter' }, { chartType: 'scatter', errorBarType: 'sd' }],
    ['condition comparison refuses box', opts({ measure: 'count', compareBy: 'groups' }), { chartType: 'box' }, { chartType: 'bar' }],
    ['condition to per-file keeps no error bars', opts({ measure: 'count', compareBy: 'groups', errorBarType: 'sem' }), { compareBy: 'files' }, { errorBarType: 'none' }],
    ['per-file to condition: none becomes sem', opts({ measure: 'count', errorBarType: 'none' }), { compareBy: 'groups' }, { errorBarType: 'sem' }],
    ['paired-t outside a condition comparison', opts({ measure: 'count', compareBy: 'groups', testType: 'paired-t' }), { compareBy: 'files' }, { testType: 't-test' }],
    ['wilcoxon outside a condition comparison', opts({ measure: 'count', compareBy: 'groups', testType: 'wilcoxon' }), { measure: 'parameter' }, { testType: 'mann-whitney' }],
    ['paired tests stay in a condition comparison', opts({ measure: 'count', compareBy: 'groups' }), { testType: 'wilcoxon' }, { testType: 'wilcoxon' }],
    ['title at most 120 characters', opts(), { title: 'x'.repeat(130) }, { title: 'x'.repeat(120) }]
  ])('%s', (_, prev, change, expected) => {
    expect(coupleOptions({ ...prev, ...change }, prev)).toMatchObject(expected);
  });

  it('offers error bars by centre and tests by kind', () => {
    expect(errorBarChoices('mean')).toEqual(['sem', 'sd', 'ci95', 'none']);
    expect(errorBarChoices('median')).toEqual(['sem', 'sd', 'iqr', 'none']);
    expect(testChoices('parameter')).not.toContain('paired-t');
    expect(testChoices('condition')).toContain('wilcoxon');
  });

  it('keeps one post-hoc choice per family', () => {
    let o = choosePostHoc(opts(), 'dunnett');
    o = choosePostHoc(o, 'dunn-holm');
    expect(postHocInForce(o)).toBe('dunnett');
    expect(postHocInForce({ ...o, testType: 'kruskal-wallis' })).toBe('dunn-holm');
    expect(postHocInForce({ ...o, testType: 'paired-t' })).toBe('dunnett');
    expect(postHocInForce({ ...o, testType: 'wilcoxon' })).toBe('dunn-holm');
  });

  it('names the comparison kind and which changes clear results', () => {
    expect(comparisonKind(opts())).toBe('parameter');
    expect(comparisonKind(opts({ measure: 'count' }))).toBe('perFile');
    expect(comparisonKind(opts({ measure: 'percent_of_parent', compareBy: 'groups' }))).toBe('condition');
    expect(optionsInvalidateResults(opts(), opts({ chartType: 'box', title: 'x' }))).toBe(false);
    expect(optionsInvalidateResults(opts(), opts({ measure: 'count' }))).toBe(true);
    expect(optionsInvalidateResults(opts(), opts({ conditionGateId: 'g' }))).toBe(true);
  });
});

describe('test words', () => {
  it.each([
    ['t-test', 2, 't-test'],
    ['t-test', 3, 'anova'],
    ['mann-whitney', 4, 'kruskal-wallis'],
    ['anova', 2, 'anova'],
    ['kruskal-wallis', 3, 'kruskal-wallis']
  ])('%s with %i groups is sent as %s', (test, k, word) => {
    expect(sentTestWord(test, k)).toBe(word);
  });
  it('a condition comparison sends paired tests as chosen', () => {
    expect(conditionTestWord('paired-t', 3)).toBe('paired-t');
    expect(conditionTestWord('t-test', 3)).toBe('anova');
    expect(conditionTestWord('mann-whitney', 2)).toBe('mann-whitney');
  });
  it('finds the control position, 0 when absent', () => {
    expect(controlPosition(['a', 'b', 'c'], 'c')).toBe(2);
    expect(controlPosition(['a', 'b'], 'zz')).toBe(0);
  });
  it('maps result names and methods to message keys', () => {
    expect(testNameKey('Wilcoxon signed-rank')).toBe('analysis.graph.test.wilcoxon');
    expect(testNameKey('Something else')).toBeNull();
    expect(methodKey('tukey_kramer')).toBe('analysis.graph.postHoc.tukeyKramer');
    expect(methodKey('dunn_control_bonferroni')).toBe('analysis.graph.postHoc.dunnControlResult');
  });
});

describe('brackets', () => {
  const summaries = [{ label: 'A' }, { label: 'B' }, { label: 'C' }];
  const comparisons = [
    { group_a: 'B', group_b: 'A', group_a_index: 1, group_b_index: 0, significance: '**', p_value_formatted: '0.0012', significant: true },
    { group_a: 'A', group_b: 'C', group_a_index: 0, group_b_index: 2, significance: 'ns', p_value_formatted: '0.412', significant: false },
    { group_a: 'B', group_b: 'C', group_a_index: 1, group_b_index: 2, significance: '*', p_value_formatted: '0.030', significant: true }
  ];

  it('keys are the two ids in ascending order; ids missing are named by index and label', () => {
    expect(bracketKey({ id: 'z' }, { id: 'a' })).toBe('["a","z"]');
    expect(bracketKey({ id: null, index: 2, label: 'C' }, { id: 'b' })).toBe('["#2:C","b"]');
  });

  it('one candidate per comparison, smaller index first', () => {
    const c = bracketCandidates({ summaries, groupIds: ['g1', 'g2', 'g3'], testResult: { significant: true }, comparisons });
    expect(c.map((x) => [x.a, x.b, x.labelA, x.labelB])).toEqual([[0, 1, 'A', 'B'], [0, 2, 'A', 'C'], [1, 2, 'B', 'C']]);
    expect(c[0].key).toBe('["g1","g2"]');
  });

  it('two groups: the test itself, always shown', () => {
    const result = { group_labels: ['A', 'B'], significance: 'ns', p_value_formatted: '0.5', significant: false };
    const c = bracketCandidates({ summaries: summaries.slice(0, 2), groupIds: ['x', 'y'], testResult: result, comparisons: [] });
    expect(c).toHaveLength(1);
    expect(c[0]).toMatchObject({ a: 0, b: 1, always: true, significant: false });
    expect(drawnBrackets(c, 'significant', null)).toHaveLength(1);
  });

  it.each([
    ['significant', null, [0, 2]],
    ['all', null, [0, 1, 2]],
    ['chosen with nothing ticked yet draws the significant ones', null, [0, 2]],
    ['chosen', ['["g1","g3"]'], [1]],
    ['chosen with everything unticked', [], []]
  ])('%s', (mode, keys, drawn) => {
    const c = bracketCandidates({ summaries, groupIds: ['g1', 'g2', 'g3'], testResult: {}, comparisons });
    const m = mode.startsWith('chosen') ? 'chosen' : mode;
    expect(drawnBrackets(c, m, keys).map((x) => c.indexOf(x))).toEqual(drawn);
  });

  it('ticked keys start at the significant ones and toggle', () => {
    const c = bracketCandidates({ summaries, groupIds: ['g1', 'g2', 'g3'], testResult: {}, comparisons });
    const keys = initialChosenKeys(c);
    expect(keys).toEqual(['["g1","g2"]', '["g2","g3"]']);
    expect(toggleKey(keys, '["g1","g2"]')).toEqual(['["g2","g3"]']);
    expect(toggleKey(keys, '["g1","g3"]')).toHaveLength(3);
  });
});

describe('pairs not compared', () => {
  it.each([
    ['all pairs came back', 3, [[0, 1], [0, 2], [1, 2]], null, []],
    ['a refused pair', 3, [[1, 0], [1, 2]], null, [[0, 2]]],
    ['an empty list', 3, [], null, [[0, 1], [0, 2], [1, 2]]],
    ['against a control', 4, [[2, 0], [2, 3]], 2, [[1, 2]]]
  ])('%s', (_, k, pairs, control, missing) => {
    const comps = pairs.map(([a, b]) => ({ group_a_index: a, group_b_index: b }));
    expect(missingPairs(k, comps, control)).toEqual(missing);
  });
});

describe('generations', () => {
  it('a reply of a superseded generation is not current', () => {
    const g = createGenerations();
    const first = g.begin();
    expect(g.isCurrent(first)).toBe(true);
    g.supersede();
    expect(g.isCurrent(first)).toBe(false);
    const second = g.begin();
    expect(g.isCurrent(second)).toBe(true);
    expect(g.isCurrent(g.begin() - 1)).toBe(false);
  });
});

describe('number formats and values', () => {
  it.each([
    [null, '-'],
    [NaN, '-'],
    [0, '0.0'],
    [0.01234, '0.012'],
    [-0.5, '-0.500'],
    [12.34, '12.3'],
    [1234, '1.2K'],
    [-2500000, '-2.5M']
  ])('short form of %s', (v, text) => {
    expect(formatShort(v)).toBe(text);
  });

  it('measure values, df and population values', () => {
    expect(formatMeasureValue('percent_of_parent', 12.345)).toBe('12.3%');
    expect(formatMeasureValue('count', 15000)).toBe('15.0K');
    expect(formatDf(3)).toBe('3');
    expect(formatDf([2, 17.456])).toBe('2, 17.46');
    expect(populationValue({ count: 5, percent_of_total: 1, percent_of_parent: 2, parent_count: 10 }, 'percent_of_parent')).toBe(2);
    expect(populationValue({ count: 5, percent_of_total: 1, percent_of_parent: 2, parent_count: null }, 'percent_of_parent')).toBe(1);
    expect(populationValue({ count: null }, 'count')).toBeNull();
  });

  it('describes per-file values', () => {
    const d = describeValues([2, 4, NaN, 6]);
    expect(d).toMatchObject({ n: 3, mean: 4, sd: 2, min: 2, max: 6 });
    expect(d.sem).toBeCloseTo(2 / Math.sqrt(3), 14);
    expect(d.cv).toBeCloseTo(50, 12);
    expect(describeValues([0, 0]).cv).toBeNull();
  });

  it('pairs files by position with gaps', () => {
    const rows = pairRows(
      { files: [{ name: 'a1', value: 1 }, { name: 'a2', value: null }, { name: 'a3', value: 3 }] },
      { files: [{ name: 'b1', value: 2 }, { name: 'b2', value: 5 }] }
    );
    expect(rows).toEqual([
      { a: 'a1', b: 'b1', complete: true },
      { a: 'a2', b: 'b2', complete: false },
      { a: 'a3', b: null, complete: false }
    ]);
  });
});
