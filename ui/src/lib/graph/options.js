// Options of the Graph Builder and the rules that tie them together: which
// kind of comparison runs, the couplings between chart, centre, error bars
// and test, the test word sent for more than two groups, bracket candidates
// and their keys, number formats, and the generation counter that lets a
// superseded generation's replies be dropped.

export const MEASURES = Object.freeze(['parameter', 'percent_of_parent', 'percent_of_total', 'count']);
export const CHART_TYPES = Object.freeze(['bar', 'box', 'violin', 'scatter']);
export const TESTS = Object.freeze(['t-test', 'mann-whitney', 'anova', 'kruskal-wallis', 'paired-t', 'wilcoxon']);
export const UNPAIRED_TESTS = Object.freeze(['t-test', 'mann-whitney', 'anova', 'kruskal-wallis']);
export const PARAMETRIC_POST_HOCS = Object.freeze(['tukey', 'dunnett', 'holm-sidak', 'fdr-bh', 'welch-bonferroni']);
export const RANK_POST_HOCS = Object.freeze(['dunn-bonferroni', 'dunn-control', 'dunn-holm', 'mann-whitney-bonferroni']);
export const LABEL_STYLES = Object.freeze(['stars-p', 'stars', 'p']);
export const BRACKET_MODES = Object.freeze(['significant', 'all', 'chosen']);
export const TITLE_MAX = 120;
export const VALUES_PER_GROUP = 500;

export function defaultOptions() {
  return {
    measure: 'parameter',
    compareBy: 'files',
    paramIndex: 0,
    conditionGateId: null,
    chartType: 'bar',
    centerType: 'mean',
    errorBarType: 'sem',
    testType: 't-test',
    parametricPostHoc: 'tukey',
    rankPostHoc: 'dunn-bonferroni',
    controlGroupId: null,
    labelStyle: 'stars-p',
    bracketMode: 'significant',
    chosenBrackets: null,
    showPoints: false,
    showN: true,
    title: ''
  };
}

export const isParametric = (test) => test === 't-test' || test === 'anova' || test === 'paired-t';
export const isPaired = (test) => test === 'paired-t' || test === 'wilcoxon';
export const needsControl = (postHoc) => postHoc === 'dunnett' || postHoc === 'dunn-control';

/** The post-hoc method of the current test's family. */
export function postHocInForce(options) {
  return isParametric(options.testType) ? options.parametricPostHoc : options.rankPostHoc;
}

/** Stores a post-hoc choice in its own family's slot. */
export function choosePostHoc(options, postHoc) {
  if (PARAMETRIC_POST_HOCS.includes(postHoc)) return { ...options, parametricPostHoc: postHoc };
  if (RANK_POST_HOCS.includes(postHoc)) return { ...options, rankPostHoc: postHoc };
  return options;
}

/** "parameter", "perFile" or "condition". */
export function comparisonKind(options) {
  if (options.measure === 'parameter') return 'parameter';
  return options.compareBy === 'groups' ? 'condition' : 'perFile';
}

export function chartChoices(kind) {
  if (kind === 'perFile') return ['bar'];
  if (kind === 'condition') return ['bar', 'scatter'];
  return [...CHART_TYPES];
}

export function errorBarChoices(centerType) {
  return centerType === 'median' ? ['sem', 'sd', 'iqr', 'none'] : ['sem', 'sd', 'ci95', 'none'];
}

export function testChoices(kind) {
  return kind === 'condition' ? [...TESTS] : [...UNPAIRED_TESTS];
}

/**
 * The options after a change from `prev` to `next`, with every coupling
 * applied. `prev` may be null (first application).
 */
export function coupleOptions(next, prev = null) {
  const o = { ...next };
  if (prev && o.chartType === 'scatter' && prev.chartType !== 'scatter') {
    o.centerType = 'mean';
    o.errorBarType = 'sd';
  }
  const kind = comparisonKind(o);
  if (!chartChoices(kind).includes(o.chartType)) o.chartType = 'bar';
  if (kind === 'perFile') o.errorBarType = 'none';
  else if (kind === 'condition' && o.errorBarType === 'none') o.errorBarType = 'sem';
  if (o.centerType === 'median' && o.errorBarType === 'ci95') o.errorBarType = 'iqr';
  if (o.centerType === 'mean' && o.errorBarType === 'iqr') o.errorBarType = 'sd';
  if (kind !== 'condition' && isPaired(o.testType)) o.testType = o.testType === 'paired-t' ? 't-test' : 'mann-whitney';
  if (typeof o.title === 'string' && o.title.length > TITLE_MAX) o.title = o.title.slice(0, TITLE_MAX);
  return o;
}

/** The test word sent for `groupCount` groups: two-group tests become their many-group form. */
export function sentTestWord(test, groupCount) {
  if (groupCount <= 2) return test;
  if (test === 't-test') return 'anova';
  if (test === 'mann-whitney') return 'kruskal-wallis';
  return test;
}

/** The test word of a condition comparison: paired tests are sent as chosen, the back end refuses other than 2 groups. */
export function conditionTestWord(test, groupsWithValues) {
  return groupsWithValues === 2 || isPaired(test) ? test : sentTestWord(test, groupsWithValues);
}

/** The position of the control among the groups (0 when not found). */
export function controlPosition(groupIds, controlId) {
  const i = groupIds.indexOf(controlId);
  return i < 0 ? 0 : i;
}

/** Whether a change of options makes the kept results stale. */
export function optionsInvalidateResults(prev, next) {
  return prev.measure !== next.measure || prev.compareBy !== next.compareBy || prev.conditionGateId !== next.conditionGateId;
}

/**
 * Numbers generations so that replies of one begun before a change of the
 * inputs (measure, compare-by, condition gate, files, compensation) are
 * dropped instead of being shown under the new options.
 */
export function createGenerations() {
  let current = 0;
  return {
    begin() {
      current += 1;
      return current;
    },
    /** Makes every running generation stale (the inputs changed). */
    supersede() {
      current += 1;
    },
    isCurrent(token) {
      return token === current;
    },
    get current() {
      return current;
    }
  };
}

/** Key of a bracket: the JSON text of the two group ids in ascending string order. */
export function bracketKey(groupA, groupB) {
  const name = (g) => (g.id != null && g.id !== '' ? String(g.id) : `#${g.index}:${g.label ?? ''}`);
  const ids = [name(groupA), name(groupB)].sort((x, y) => (x < y ? -1 : x > y ? 1 : 0));
  return JSON.stringify(ids);
}

/**
 * Candidates for brackets from the current results: the test itself for two
 * groups, else one per pairwise comparison.
 */
export function bracketCandidates({ summaries = [], groupIds = [], testResult = null, comparisons = [] }) {
  const group = (i, label) => ({ id: groupIds[i], index: i, label: label ?? summaries[i]?.label });
  if (summaries.length === 2 && testResult) {
    const [la, lb] = testResult.group_labels ?? [summaries[0]?.label, summaries[1]?.label];
    return [
      {
        key: bracketKey(group(0, la), group(1, lb)),
        a: 0,
        b: 1,
        labelA: la,
        labelB: lb,
        significance: testResult.significance,
        pFormatted: testResult.p_value_formatted,
        significant: Boolean(testResult.significant),
        always: true
      }
    ];
  }
  return (comparisons ?? []).map((c) => {
    const swap = c.group_a_index > c.group_b_index;
    const a = swap ? c.group_b_index : c.group_a_index;
    const b = swap ? c.group_a_index : c.group_b_index;
    const labelA = swap ? c.group_b : c.group_a;
    const labelB = swap ? c.group_a : c.group_b;
    return {
      key: bracketKey(group(a, labelA), group(b, labelB)),
      a,
      b,
      labelA,
      labelB,
      significance: c.significance,
      pFormatted: c.p_value_formatted,
      significant: Boolean(c.significant),
      always: false
    };
  });
}

/** Keys ticked at first: the significant and always-shown candidates. */
export function initialChosenKeys(candidates) {
  return candidates.filter((c) => c.significant || c.always).map((c) => c.key);
}

export function toggleKey(keys, key) {
  const list = keys ?? [];
  return list.includes(key) ? list.filter((k) => k !== key) : [...list, key];
}

/** Brackets drawn for the mode; "chosen" before anything was ticked draws the significant ones. */
export function drawnBrackets(candidates, mode, chosenKeys) {
  if (mode === 'all') return [...candidates];
  if (mode === 'chosen' && chosenKeys != null) {
    const set = new Set(chosenKeys);
    return candidates.filter((c) => set.has(c.key));
  }
  return candidates.filter((c) => c.significant || c.always);
}

/**
 * Pairs that were asked for but did not come back: every pair of k groups,
 * or each group against the control when `control` is a position.
 */
export function missingPairs(k, comparisons, control = null) {
  const got = new Set((comparisons ?? []).map((c) => `${Math.min(c.group_a_index, c.group_b_index)}:${Math.max(c.group_a_index, c.group_b_index)}`));
  const out = [];
  if (control != null) {
    for (let i = 0; i < k; i++) {
      if (i === control) continue;
      const [a, b] = [Math.min(i, control), Math.max(i, control)];
      if (!got.has(`${a}:${b}`)) out.push([a, b]);
    }
  } else {
    for (let a = 0; a < k; a++) for (let b = a + 1; b < k; b++) if (!got.has(`${a}:${b}`)) out.push([a, b]);
  }
  return out;
}

/** Short number form of the summary tables; "-" for none. */
export function formatShort(v) {
  if (typeof v !== 'number' || !Number.isFinite(v)) return '-';
  const a = Math.abs(v);
  if (a >= 1e6) return `${(v / 1e6).toFixed(1)}M`;
  if (a >= 1e3) return `${(v / 1e3).toFixed(1)}K`;
  if (a < 1 && v !== 0) return v.toFixed(3);
  return v.toFixed(1);
}

export function formatCv(v) {
  return typeof v === 'number' && Number.isFinite(v) ? v.toFixed(1) : '-';
}

/** Value of a population measure: counts in short form, percentages with one decimal and "%". */
export function formatMeasureValue(measure, v) {
  if (measure === 'count' || measure === 'parameter') return formatShort(v);
  return typeof v === 'number' && Number.isFinite(v) ? `${v.toFixed(1)}%` : '-';
}

/** A whole number as it is, else two decimals; a second value after ", ". */
export function formatDf(df) {
  const one = (d) => (Number.isInteger(d) ? String(d) : Number.isFinite(d) ? d.toFixed(2) : '-');
  if (Array.isArray(df)) return df.filter((d) => d != null).map(one).join(', ');
  return df == null ? null : one(df);
}

/** Value of a population measure from one gate's statistics, or null. */
export function populationValue(stats, measure) {
  if (!stats) return null;
  let v;
  if (measure === 'count') v = stats.count;
  else if (measure === 'percent_of_total' || stats.parent_count == null) v = stats.percent_of_total;
  else v = stats.percent_of_parent;
  return typeof v === 'number' && Number.isFinite(v) ? v : null;
}

/** One-value summary of a per-file comparison group. */
export function singleValueSummary(label, count, value) {
  return {
    label,
    count,
    mean: value,
    median: value,
    min: value,
    max: value,
    q1: value,
    q3: value,
    whisker_low: value,
    whisker_high: value,
    geometric_mean: value,
    std_dev: null,
    sem: null,
    cv: null,
    outliers: []
  };
}

/** n, mean, SD, SEM, CV%, min and max of the finite values (per-file comparison). */
export function describeValues(values) {
  const v = (values ?? []).filter((x) => typeof x === 'number' && Number.isFinite(x));
  const n = v.length;
  if (!n) return { n: 0, mean: null, sd: null, sem: null, cv: null, min: null, max: null };
  const mean = v.reduce((s, x) => s + x, 0) / n;
  const sd = n > 1 ? Math.sqrt(v.reduce((s, x) => s + (x - mean) ** 2, 0) / (n - 1)) : null;
  const sem = sd == null ? null : sd / Math.sqrt(n);
  const cv = sd == null || mean === 0 ? null : Math.abs(sd / mean) * 100;
  return { n, mean, sd, sem, cv, min: Math.min(...v), max: Math.max(...v) };
}

/** Pairs by position of two sample groups: file names (null where shorter) and whether both values exist. */
export function pairRows(groupA, groupB) {
  const len = Math.max(groupA.files.length, groupB.files.length);
  const rows = [];
  for (let i = 0; i < len; i++) {
    const a = groupA.files[i] ?? null;
    const b = groupB.files[i] ?? null;
    rows.push({ a: a?.name ?? null, b: b?.name ?? null, complete: a?.value != null && b?.value != null });
  }
  return rows;
}

// Message keys of the display texts of option words and result methods.
const TEST_NAME_KEYS = {
  "Welch's t-test": 't-test',
  'Mann-Whitney U': 'mann-whitney',
  'One-way ANOVA': 'anova',
  'Kruskal-Wallis': 'kruskal-wallis',
  'Paired t-test': 'paired-t',
  'Wilcoxon signed-rank': 'wilcoxon'
};
const METHOD_KEYS = {
  tukey_hsd: 'tukey',
  tukey_kramer: 'tukeyKramer',
  dunnett: 'dunnettResult',
  holm_sidak: 'holm-sidak',
  fdr_bh: 'fdr-bh',
  welch_bonferroni: 'welch-bonferroni',
  dunn_bonferroni: 'dunn-bonferroni',
  dunn_control_bonferroni: 'dunnControlResult',
  dunn_holm: 'dunn-holm',
  mann_whitney_bonferroni: 'mann-whitney-bonferroni'
};

export const testLabelKey = (word) => `analysis.graph.test.${word}`;
export const postHocLabelKey = (word) => `analysis.graph.postHoc.${word}`;

/** Message key of a result's test name, or null to show the name as it comes. */
export function testNameKey(testName) {
  const word = TEST_NAME_KEYS[testName];
  return word ? testLabelKey(word) : null;
}

/** Message key of a pairwise result's method word, or null to show its name as it comes. */
export function methodKey(method) {
  const word = METHOD_KEYS[method];
  return word ? postHocLabelKey(word) : null;
}

export function metricKey(measure) {
  return { percent_of_parent: 'analysis.stat.percentOfParent', percent_of_total: 'analysis.stat.percentOfTotal', count: 'analysis.graph.eventCount' }[measure] ?? null;
}
