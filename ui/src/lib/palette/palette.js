// The command palette's entries and their filtering. An entry is an id, the
// message key of its label and what it does; the palette shows the entries
// whose label (in the UI language) or id contains the typed text.

/**
 * @typedef {{id: string, labelKey: string, run: () => void}} PaletteEntry
 */

/** The entries matching a query, in their order; a blank query keeps all. */
export function filterEntries(entries, query, tr) {
  const q = String(query ?? '').trim().toLowerCase();
  if (q === '') return [...entries];
  return entries.filter((e) => tr(e.labelKey).toLowerCase().includes(q) || e.id.includes(q));
}

/** Ctrl+K, or Cmd+K on a Mac, opens the palette. */
export function isPaletteShortcut(e) {
  return (e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && (e.key === 'k' || e.key === 'K');
}
