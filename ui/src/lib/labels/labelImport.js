// Choices and texts of the label-import dialog, apart from the component so
// they can be tested.

/** The column the page picks when none is chosen: few distinct values, more than one. */
export function chooseLabelColumn(preview) {
  const cols = Array.isArray(preview?.columns) ? preview.columns : [];
  let best = null;
  for (const c of cols) {
    const n = c.sample?.length ?? 0;
    if (c.distinctInSample > 1 && c.distinctInSample < n && (best === null || c.distinctInSample < best.distinctInSample)) best = c;
  }
  if (best) return best.index;
  return cols.length > 0 ? cols[cols.length - 1].index : null;
}

/** When the header setting is untouched and the guess differs, follow the guess. */
export function headerToFollow(preview, hasHeader, touched) {
  if (touched || !preview || preview.looksLikeHeader === hasHeader) return null;
  return preview.looksLikeHeader;
}

/** The warning lines under the preview, or none when rows and events match. */
export function mismatchKeys(preview) {
  if (!preview || preview.matchesFile) return [];
  /** @type {Array<{key: string, params: object}>} */
  const keys = [{ key: 'gating.labels.mismatch', params: { rows: preview.rowCount, events: preview.fileEvents } }];
  if (Math.abs(preview.rowCount - preview.fileEvents) === 1) keys.push({ key: 'gating.labels.oneOff', params: {} });
  return keys;
}

export function canCreate(preview, column, busy) {
  return !!preview && preview.matchesFile === true && column !== null && column !== undefined && !busy;
}

/** The last segment of a path. */
export function fileNameOf(path) {
  const parts = String(path ?? '').split(/[\\/]/);
  return parts[parts.length - 1] || String(path ?? '');
}
