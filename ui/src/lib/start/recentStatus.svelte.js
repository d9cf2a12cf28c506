import { keptFormat } from '$lib/i18n/format.js';

// Whether the remembered workspaces and files still exist, asked of the back
// end in one call per change of the lists; unknown until it answers.
export const START_WORKSPACES = 5;
export const START_FILES = 5;

export class RecentStatus {
  /** path → true (there) | false (gone); absent while unknown */
  known = $state({});
  #invoke;
  #asked = 0;

  constructor({ invoke }) {
    this.#invoke = invoke;
  }

  /** Asks about these paths; a later call's answer wins over an earlier one. */
  async refresh(paths) {
    const ask = ++this.#asked;
    const unique = [...new Set(paths)];
    if (unique.length === 0) {
      this.known = {};
      return;
    }
    try {
      const reply = await this.#invoke('paths_exist', { paths: unique });
      if (ask !== this.#asked) return;
      const next = {};
      for (const r of Array.isArray(reply) ? reply : []) if (typeof r?.path === 'string') next[r.path] = r.exists === true;
      this.known = next;
    } catch {
      // nothing is marked missing when the check itself failed
      if (ask === this.#asked) this.known = {};
    }
  }

  isMissing(path) {
    return this.known[path] === false;
  }
}

/** "when" of a recent entry in the page's language; the stored text when it is not a date. */
export function openedWhen(iso, locale) {
  const d = new Date(iso);
  if (Number.isNaN(d.getTime())) return String(iso ?? '');
  return keptFormat(Intl.DateTimeFormat, locale || undefined, { dateStyle: 'medium', timeStyle: 'short' }).format(d);
}

/**
 * The entries a start page list shows: while files are listed but none is
 * shown yet the page is about to give way to the plots, so it keeps what it
 * shows instead of building its rows once more just before they go.
 */
export function shownEntries(leaving, next, shown) {
  return leaving && shown !== undefined ? shown : next;
}
