// The About dialog's state, its Help menu entry and the facts it shows.
import { t } from '$lib/i18n/index.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';

export const aboutView = $state({ open: false });

addMenuItem('help', { id: 'about', label: () => t('about.menu'), run: () => (aboutView.open = true), order: 100 });

/* global __QV_BUILD__ */
/** The page build's commit and date (set by the build; "unknown" when it had no git history). */
export const buildFacts = typeof __QV_BUILD__ === 'object' && __QV_BUILD__ ? __QV_BUILD__ : { commit: 'unknown', date: '' };

/** The notices file the page ships beside itself. */
export async function fetchNotices(fetcher = globalThis.fetch) {
  const reply = await fetcher('/THIRD_PARTY_NOTICES.md', { cache: 'no-store' });
  if (!reply.ok) throw new Error(`${reply.status} ${reply.statusText}`.trim());
  return reply.text();
}
