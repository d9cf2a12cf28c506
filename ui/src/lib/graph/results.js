// Texts of the Graph Builder's results panel that follow from the results:
// display names of tests and methods, the caption and the line naming the
// pairs a method did not compare.

import { methodKey, missingPairs, testNameKey } from './options.js';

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
