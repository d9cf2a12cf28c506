// The parameters an axis picker lists for a search text.

/** Parameters whose display name or short name contains the trimmed, lower-cased query. */
export function matchParameters(parameters, query, displayName) {
  const q = String(query ?? '').trim().toLowerCase();
  return parameters
    .map((p, index) => ({ index, name: displayName(index) ?? p.short_name, short: p.short_name }))
    .filter((p) => !q || String(p.name).toLowerCase().includes(q) || String(p.short).toLowerCase().includes(q));
}

/** The suggestion worth offering: the suggested scale when it differs from the current one. */
export function offeredSuggestion(suggestions, index, current) {
  const s = suggestions?.[index];
  return s && s !== current ? s : null;
}
