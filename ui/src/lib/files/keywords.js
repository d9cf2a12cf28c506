// Rows of the keywords panel: the reply's pairs in order, filtered by a text.

/** The reply of get_fcs_keywords as [keyword, value] rows in reply order. */
export function keywordRows(reply) {
  if (Array.isArray(reply)) {
    return reply.map((r) => (Array.isArray(r) ? [String(r[0]), String(r[1] ?? '')] : [String(r?.key ?? r?.keyword ?? ''), String(r?.value ?? '')]));
  }
  if (reply && typeof reply === 'object') return Object.entries(reply).map(([k, v]) => [k, String(v ?? '')]);
  return [];
}

export function filterKeywordRows(rows, filter) {
  const f = String(filter ?? '').trim().toLowerCase();
  if (f === '') return rows;
  return rows.filter(([k, v]) => k.toLowerCase().includes(f) || v.toLowerCase().includes(f));
}
