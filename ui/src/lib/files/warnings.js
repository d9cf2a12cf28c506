// Texts of file warnings and the spillover reasons behind them. `tr` is the
// message lookup (t of the page), passed in so the rules test without a page.

// A $NEXTDATA that leads to no further data set, by its problem.
const NEXT_DATA = {
  not_a_whole_number: 'workspace.fileWarnings.nextDataUnreadable',
  past_end: 'workspace.fileWarnings.nextDataPastEnd',
  inside_data_set: 'workspace.fileWarnings.nextDataInside',
  no_data_set: 'workspace.fileWarnings.nextDataNoDataSet'
};

const REASONS = {
  bad_channel_count: ['workspace.fileWarnings.reason.badChannelCount', (p) => ({ value: p.value })],
  wrong_entry_count: ['workspace.fileWarnings.reason.wrongEntryCount', (p) => ({ n: p.n, expected: p.expected, actual: p.actual })],
  non_numeric: ['workspace.fileWarnings.reason.nonNumeric', (p) => ({ value: p.value })],
  unknown_channel: ['workspace.fileWarnings.reason.unknownChannel', (p) => ({ channel: p.channel })],
  duplicate_channel: ['workspace.fileWarnings.reason.duplicateChannel', (p) => ({ channel: p.channel })]
};

/** The reason of a spillover problem, or null for a kind the page does not know. */
export function spilloverReason(tr, problem) {
  const entry = problem && REASONS[problem.kind];
  return entry ? tr(entry[0], entry[1](problem)) : null;
}

/** One line of a warning box. */
export function warningText(tr, w) {
  if (!w || typeof w !== 'object') return '';
  if (w.kind === 'spillover_unreadable') {
    const reason = spilloverReason(tr, w.problem);
    if (reason === null) return w.message ?? '';
    return w.used_instead
      ? tr('workspace.fileWarnings.spilloverUnreadableFallback', { keyword: w.keyword, reason, other: w.used_instead })
      : tr('workspace.fileWarnings.spilloverUnreadable', { keyword: w.keyword, reason });
  }
  if (w.kind === 'legacy_comp_unsupported') return tr('workspace.fileWarnings.legacyComp');
  if (w.kind === 'parameter_keywords_defaulted' && Array.isArray(w.defaulted)) {
    const entries = w.defaulted
      .map((d) => tr(d.value === null || d.value === undefined ? 'workspace.fileWarnings.keywordMissing' : 'workspace.fileWarnings.keywordUnreadable', d))
      .join('; ');
    return tr('workspace.fileWarnings.keywordsDefaulted', { entries });
  }
  if (w.kind === 'multiple_data_sets' && Number.isInteger(w.data_sets)) return tr('workspace.fileWarnings.multipleDataSets', { count: w.data_sets });
  if (w.kind === 'next_data_invalid' && NEXT_DATA[w.problem] && (w.problem !== 'no_data_set' || Number.isInteger(w.offset)))
    return tr(NEXT_DATA[w.problem], { dataSet: w.data_set, value: w.next_data, size: w.file_size, offset: w.offset });
  return w.message ?? '';
}

/** The first warning that leaves the file without readable compensation, or null. */
export function unreadableWarning(warnings) {
  if (!Array.isArray(warnings)) return null;
  return (
    warnings.find(
      (w) => (w?.kind === 'spillover_unreadable' && !w.used_instead) || w?.kind === 'legacy_comp_unsupported'
    ) ?? null
  );
}

/** The reason a badge's tooltip gives for an unreadable matrix. */
export function unreadableReason(tr, w) {
  if (w?.kind === 'legacy_comp_unsupported') return tr('workspace.fileWarnings.reason.legacyComp');
  return spilloverReason(tr, w?.problem) ?? w?.message ?? '';
}

const BADGES = {
  on: { text: 'workspace.fileItem.compOn', tip: 'workspace.fileItem.compOnTip', testId: 'file-comp-on', tone: 'accent' },
  'on*': { text: 'workspace.fileItem.compEdited', tip: 'workspace.fileItem.compEditedTip', testId: 'file-comp-edited', tone: 'accent' },
  mismatch: { text: 'workspace.fileItem.compMismatch', tip: 'workspace.fileItem.compMismatchTip', testId: 'file-comp-mismatch', tone: 'error' },
  unreadable: { text: 'workspace.fileItem.compUnreadable', tip: 'workspace.fileItem.compUnreadableTip', testId: 'file-comp-unreadable', tone: 'warning' }
};

/** What a file item shows for a compensation status: {text, tip, testId, tone} or null. */
export function compensationBadge(tr, status, info) {
  const b = status ? BADGES[status] : null;
  if (!b) return null;
  const tip =
    status === 'unreadable'
      ? tr(b.tip, { reason: unreadableReason(tr, unreadableWarning(info?.warnings)) })
      : tr(b.tip);
  return { text: tr(b.text), tip, testId: b.testId, tone: b.tone };
}
