// Texts of the Graph Builder's results panel that follow from the results:
// display names of tests and methods, the caption and the line naming the
// pairs a method did not compare.

import { describeValues, formatCv, formatDf, formatMeasureValue, formatShort, methodKey, missingPairs, testNameKey } from './options.js';

/** Display name of a test result's `test_name`. */
export function testDisplayName(testName, t) {
  const key = testNameKey(testName);
  return key ? t(key) : String(testName ?? '');
}

/** Display name of a pairwise result's method; `{control}` is the first comparison's first group. */
export function postHocDisplayName(result, t) {
  if (!result) return '';
  const key = methodKey(result.method);
  const control = result.comparisons?.[0]?.group_a ?? '';
  return key ? t(key, { control }) : String(result.method_name ?? result.method ?? '');
}

/** Caption under the plot: the test, and its post-hoc when there are comparisons. */
export function figureCaption(results, t) {
  if (!results?.testResult) return null;
  const test = testDisplayName(results.testResult.test_name, t);
  if (!(results.comparisons ?? []).length) return test;
  return t('analysis.graph.result.caption', { test, postHoc: postHocDisplayName({ method: results.method, method_name: results.methodName, comparisons: results.comparisons }, t) });
}

/**
 * One line naming the pairs that were asked for but not compared, or null.
 * Without it a short list under "All comparisons" reads as complete.
 */
export function notComparedLine(results, t) {
  const k = results?.summaries?.length ?? 0;
  if (k <= 2 || !results?.pairwiseAsked) return null;
  const missing = missingPairs(k, results.comparisons, results.control ?? null);
  if (!missing.length) return null;
  const label = (i) => results.summaries[i]?.label ?? `#${i + 1}`;
  const pairs = missing.map(([a, b]) => t('analysis.graph.result.versus', { a: label(a), b: label(b) })).join(', ');
  return t('analysis.graph.result.notCompared', { pairs });
}

const P_METHOD_KEYS = { exact: 'analysis.graph.result.exact', normal_approximation: 'analysis.graph.result.approximation' };

/**
 * Rows under the test's heading: statistic, p value with how it was
 * obtained, significance mark, degrees of freedom and, for the paired tests,
 * the difference. Each row is { key, label, value }.
 */
export function testRows(result, measure, t) {
  if (!result) return [];
  const rows = [];
  const stat = result.statistic;
  rows.push({ key: 'statistic', label: t('analysis.graph.result.statistic'), value: Number.isFinite(stat) ? stat.toFixed(4) : '-' });
  const how = P_METHOD_KEYS[result.method];
  const p = result.p_value_formatted ?? '-';
  rows.push({ key: 'p', label: t('analysis.graph.result.pValue'), value: p, remark: how ? t(how) : null });
  rows.push({ key: 'significance', label: t('analysis.graph.result.significance'), value: result.significance ?? '-' });
  const df = formatDf([result.degrees_of_freedom, result.denominator_degrees_of_freedom]);
  if (df) rows.push({ key: 'df', label: t('analysis.graph.result.df'), value: df });
  const labels = result.group_labels ?? [];
  if (Number.isFinite(result.difference) && labels.length === 2) {
    const key = result.test_name === 'Paired t-test' ? 'analysis.graph.result.meanDifference' : 'analysis.graph.result.medianDifference';
    rows.push({ key: 'difference', label: t(key, { a: labels[0], b: labels[1] }), value: formatMeasureValue(measure, result.difference) });
  }
  return rows;
}

/** Rows of the normality table: W and p, or the reason the check was not run. */
export function normalityRows(result, t) {
  return (result?.normality ?? []).map((c) => {
    if (c.refusal) {
      const key = `analysis.graph.result.refusal.${c.refusal}`;
      const text = t(key);
      return { label: c.label, n: c.n, refusal: text === key ? String(c.refusal) : text };
    }
    return {
      label: c.label,
      n: c.n,
      w: Number.isFinite(c.w) ? c.w.toFixed(4) : '-',
      p: c.p_value_formatted ?? '-',
      low: Number.isFinite(c.p_value) && c.p_value < 0.05
    };
  });
}

/** Rows of the pairs table (paired tests on two sample groups): names, "-" for a missing file, the note for an incomplete pair. */
export function pairTableRows(results, t) {
  return (results?.pairs ?? []).map((p) => ({
    a: p.a ?? '-',
    b: p.b ?? '-',
    note: p.complete ? null : `(${t('analysis.graph.result.pairLeftOut')})`
  }));
}

/**
 * The tables shown when no test ran: in a condition comparison the groups'
 * files, mean and SD; in a per-file comparison a description of the
 * per-file values and one row per group. Null when neither applies.
 */
export function noTestTables(kind, results, measure, metric, t) {
  const summaries = results?.summaries ?? [];
  if (results?.testResult || !summaries.length) return null;
  const value = (v) => formatMeasureValue(measure, v);
  if (kind === 'condition') {
    return {
      kind,
      title: t('analysis.graph.result.byGroup', { metric }),
      columns: [t('analysis.graph.result.group'), t('analysis.graph.result.files'), t('analysis.graph.centerType.mean'), t('analysis.graph.result.sd')],
      rows: summaries.map((s) => [s.label, String(s.count ?? '-'), value(s.mean), formatShort(s.std_dev)]),
      line: t('analysis.graph.result.addFilesForTest')
    };
  }
  if (kind === 'perFile') {
    const d = describeValues(summaries.map((s) => s.mean));
    return {
      kind,
      title: t('analysis.graph.result.acrossGroups', { metric }),
      description: [
        [`${t('analysis.graph.result.n')}:`, String(d.n)],
        [t('analysis.graph.result.mean'), value(d.mean)],
        [`${t('analysis.graph.result.sd')}:`, formatShort(d.sd)],
        [`${t('analysis.graph.result.sem')}:`, formatShort(d.sem)],
        [`${t('analysis.graph.result.cv')}:`, formatCv(d.cv)],
        [t('analysis.graph.result.min'), value(d.min)],
        [t('analysis.graph.result.max'), value(d.max)]
      ],
      columns: [t('analysis.graph.result.group'), t('analysis.graph.result.events'), metric],
      rows: summaries.map((s) => [s.label, formatShort(s.count), value(s.mean)])
    };
  }
  return null;
}
