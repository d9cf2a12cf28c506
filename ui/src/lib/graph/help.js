// Help lines and hints of the Graph Builder's controls: what the chosen test,
// post-hoc and bracket mode do, and what each kind of comparison needs.

import { isPaired } from './options.js';

const UPGRADES = { 't-test': 'anova', 'mann-whitney': 'kruskal-wallis' };

/**
 * Lines under the test choice. `groupCount` is the number of groups the
 * comparison would send (builder groups, or sample groups with files).
 */
export function testHelpLines(testType, groupCount, t) {
  const lines = [t(`analysis.graph.help.test.${testType}`)];
  if (isPaired(testType)) lines.push(t('analysis.graph.help.paired'));
  const upgrade = UPGRADES[testType];
  if (upgrade && groupCount > 2) lines.push(t('analysis.graph.help.autoUpgrade', { test: t(`analysis.graph.help.upgradeTarget.${upgrade}`) }));
  return lines;
}

export const postHocHelp = (postHoc, t) => t(`analysis.graph.help.postHoc.${postHoc}`);
export const bracketHelp = (mode, t) => t(`analysis.graph.help.brackets.${mode}`);

/**
 * A text cut around one `{name}` place, so the page can put a button or a
 * link there: [before, after], or [text, null] when the place is missing.
 */
export function splitAtPlace(text, name) {
  const mark = `{${name}}`;
  const at = text.indexOf(mark);
  return at < 0 ? [text, null] : [text.slice(0, at), text.slice(at + mark.length)];
}

/**
 * The hint above the groups: per-file comparisons explain their bars and
 * point at "+ Files"; a condition comparison without two sample groups
 * holding files points at the file list. { text, place } or null; `place`
 * names the control that stands in the text.
 */
export function comparisonHint(kind, measure, sampleGroupsWithFiles, t) {
  if (kind === 'perFile') return { text: t(`analysis.graph.help.perFile.${measure}`), place: 'addFiles' };
  if (kind === 'condition' && sampleGroupsWithFiles < 2) {
    return { text: t(`analysis.graph.help.condition.${measure === 'count' ? 'count' : 'percent'}`), place: 'fileList' };
  }
  return null;
}

/** Lines under the chart choice for the scatter chart. */
export function chartHelpLines(chartType, kind, t) {
  if (chartType !== 'scatter') return [];
  const lines = [t('analysis.graph.help.scatter')];
  if (kind === 'parameter') lines.push(t('analysis.graph.help.scatterPerEvent'));
  return lines;
}
